/*
 * Describes one library record, as shown in a grid row, in several lines of text. DistributionText
 * makes a Composer for the row, which writes the heading, index and description and then the lines
 * for the record's type. Types that combine other records go on to References, which finds each
 * named record through LibraryRowOf. Grid column 0 holds the record number, 1 the description, 2
 * the type and 3 to 5 the parameters, all as text.
 */
#include "treatment/DistributionDisplay.h"

#include <cmath>

#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace treatment {
namespace {

const char* const kLine = "\n\r";

bool Numeric(const std::string& text) { return numtext::IsNumeric(text); }
double Value(const std::string& text) { return numtext::LeadingNumber(text); }

// A parameter that names no record: blank, 0 or not a number.
bool MissingReference(const std::string& text) {
  // Zero counts as missing because records are numbered from 1.
  return strings::Trim(text).empty() || !Numeric(text) || Value(text) == 0;
}

// A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
std::string WholeText(double v) { return numtext::ShortText(numtext::RoundHalfEven(v)); }

class Composer {
 public:
  // Grid and table are held by reference and must outlive the composer; DistributionText uses it
  // within a single expression.
  Composer(const ui::FlexGrid& grid, const LibraryTable& table, int32_t row, bool contact)
      : grid_(grid), table_(table), row_(row), contact_(contact) {}

  std::string Compose(int64_t index) {
    text_ = std::string(contact_ ? "From Contact Function Library: " : "From Residue Function Library: ") + kLine;
    text_ += "Index #" + std::to_string(index) + kLine;
    const std::string description = Cell(1);
    text_ += "Description: " + (strings::Trim(description).empty() ? std::string("(none)") : description) + "\r\n";
    // The type cell is text, so its number is rounded to a whole code. A code outside 0 to 14 adds
    // nothing, leaving just the heading lines.
    Type(static_cast<int>(numtext::RoundHalfEven(Value(Cell(2)))));
    return text_;
  }

 private:
  std::string Cell(int col) const { return grid_.TextMatrix(row_, col); }
  void Line(const std::string& line) { text_ += line + kLine; }
  void Parameter(const std::string& label, int col) { Line(label + Cell(col)); }
  void Checked(const std::string& label, int col) {
    // An entry that is not a number is replaced by the remark, whereas Parameter shows the cell as
    // it stands.
    Line(Numeric(Cell(col)) ? label + Cell(col) : label + " (invalid entry)");
  }

  void Type(int type) {
    switch (type) {
      case 0:
        Line(contact_ ? "Distribution type = 0 (Deterministic)" : "Distribution type = 0 (Constant)");
        Checked(contact_ ? "Deterministic Value =" : "Value =", 3);
        break;
      case 1:
        Line("Distribution type = 1 (Uniform)");
        Parameter("Low value =", 3);
        Parameter("High value =", 4);
        break;
      case 2:
        Line("Distribution type = 2 (pareto)");
        Parameter("Location value =", 3);
        Parameter("Shape value =", 4);
        break;
      case 3:
        Line("Distribution type = 3 (Triangular)");
        Parameter("Low bound =", 3);
        Parameter("Most likely =", 4);
        Parameter("High value =", 5);
        break;
      case 4:
      case 5:
        Line(type == 4 ? "Distribution type = 4 (Normal)" : "Distribution type = 5 (Lognormal)");
        Parameter("Mean =", 3);
        Parameter("Standard Deviation =", 4);
        // The high bound is optional: a blank cell leaves its line out.
        if (strings::Trim(Cell(5)).empty()) break;
        // Only the lognormal type of the residue library has its bound checked; the other cases
        // show the cell unchecked.
        if (type == 5 && !contact_) Checked("High bound =", 5);
        else Parameter("High bound =", 5);
        break;
      case 6:
        Line("Distribution type = 6 (RDF file)");
        Parameter("RDF filename = ", 3);
        break;
      case 7:
        Line("Distribution type = 7 (Cumulative Distribution)");
        Parameter("Cum. Dist. Index =", 3);
        Parameter("Number of Cum. Dist. pairs =", 4);
        break;
      case 8: Line("Distribution type = 8 (Recursive Multiplication)"); References(type, " x "); break;
      case 9: Line("Distribution type = 9 (Recursive Addition)"); References(type, " + "); break;
      case 10: Line("Distribution type = 10 (Recursive Division)"); References(type, " / "); break;
      case 11: Line("Distribution type = 11 (Recursive Exponentiation)"); References(type, " ^ "); break;
      case 12:
        Line("Distribution type = 12 Binary (0 or 1)");
        Parameter("Probability of 'True' =", 3);
        break;
      case 13:
        Line("Distribution type = 13 (Individual Constant)");
        Parameter(contact_ ? "Library Filename = " : "DF filename = ", 3);
        if (contact_) Parameter("Record Number =", 4);
        else Checked("Record Number =", 4);
        break;
      case 14:
        Line("Distribution type = 14 (Either-Or Index)");
        Parameter("Probability of Index #1 =", 3);
        Parameter("Index #1 =", 4);
        Parameter("Index #2 =", 5);
        break;
      default: break;
    }
  }

  void References(int type, const char* op) {
    // Just contact types 8 to 10 stop here on a missing reference. Exponentiation and the residue
    // library go on to the lines below with whatever the cells hold.
    if (contact_ && type <= 10 && (MissingReference(Cell(3)) || MissingReference(Cell(4)))) {
      Line("First and/or second parameters are missing or invalid.");
      return;
    }
    // Products and sums may take a third record. With cells 1, 2 and 3, type 9 joins three numbers
    // and adds three Doc lines; type 10 uses the first two and ignores the third.
    const bool third = (type == 8 || type == 9) && Numeric(Cell(5));
    std::string line = "Contact indices:" + numtext::LeadingBlankText(Value(Cell(3))) + op +
                       numtext::LeadingBlankText(Value(Cell(4)));
    if (third) line += op + Cell(5);
    Line(line);
    for (int col = 3; col <= (third ? 5 : 4); ++col) {
      const double record = Value(Cell(col));
      // The lookup uses the rounded number, as does the label below, so both speak of the same
      // record.
      const int32_t row = LibraryRowOf(grid_, table_, numtext::RoundHalfEven(record));
      // A record the library does not hold has no description to show.
      Line("Doc(" + WholeText(record) + ") = " + (row != 0 ? grid_.TextMatrix(row, 1) : std::string()));
    }
  }

  const ui::FlexGrid& grid_;
  const LibraryTable& table_;
  int32_t row_;
  bool contact_;
  std::string text_;
};

}  // namespace

// Finds the grid row of a record number, or 0 when there is none; 0 is free for this because a row
// below 1 is never accepted.
int32_t LibraryRowOf(const ui::FlexGrid& grid, const LibraryTable& table, double index) {
  // Written as a negated range so that a NaN also fails. It must precede the conversion and the
  // subscript, which rely on a number from 1 to kMaxLibRecords.
  if (!(index >= 1 && index <= kMaxLibRecords)) return 0;
  const int record = static_cast<int>(index);
  const int32_t row = table.RowOfRec[record];
  // The table may point past the rows the grid has now, so the row is checked before its text is
  // read.
  if (row < 1 || row >= grid.Rows()) return 0;
  // The grid shows the table row by row; a cleared grid holds no record.
  if (numtext::LeadingNumber(grid.TextMatrix(row, 0)) != record) return 0;
  return row;
}

std::string DistributionText(const ui::FlexGrid& grid, const LibraryTable& table, int32_t row, int64_t index,
                             bool contact) {
  // The row alone selects the record; the index is merely printed in the heading, so the caller
  // must pass a matching pair.
  return Composer(grid, table, row, contact).Compose(index);
}

}  // namespace treatment
