/*
 * Computes a residue distribution from the grid's current row and delivers it as a report. The
 * row's type decides the source: type 6 loads and sorts the values of an RDF file, types 1 to 5
 * use the numbers typed in the row. Both ways fill the same table and heading, from which the
 * report file is written. Printing, saving and showing all work from that file, so it must be
 * written before the person chooses among them.
 */
#include "dietary/DistComputation.h"

#include <optional>
#include <string>
#include <vector>

#include "dietary/DistTable.h"
#include "dietary/PelqContext.h"
#include "dietary/RdfLoader.h"
#include "dietary/RdlRows.h"
#include "common/RdfFile.h"
#include "common/ReportCopies.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace dietary {
namespace {

const char* const kTypeTitle = "Compute Distribution for specified function";
const char* const kCheckTitle = "Distribution Calculation";
const char* const kBoundTitle = "Uniform Distribution";

// Holds the state of a single run: each stage leaves its result in a member for the next one, and
// a stage that returns false ends the run.
class Computation {
 public:
  explicit Computation(PelqContext& context)
      : context_(context), form_(context.rdlForm), grid_(context.rdlForm.grdExposLib), row_(grid_.Row()) {}

  void Run();

 private:
  bool ReadType();
  bool ReadParameters();
  std::optional<float> Checked(int col, bool optional = false);
  bool Refuse(const std::string& text, const char* title, int col);
  bool ParametricRows();
  bool FileRows();
  bool WriteReport();
  void Serve();

  PelqContext& context_;
  frmRDL& form_;
  ui::FlexGrid& grid_;
  // Taken once at the start, so every stage works on the same row even though the checks move the
  // grid's current cell. It is initialized from grid_ and must stay declared after it.
  const int32_t row_;
  int16_t type_ = 0;
  // Indexed 1 to 3 like the grid's parameter columns; element 0 is not used.
  float p_[4] = {0, 0, 0, 0};
  DistTable table_{};
  std::vector<std::string> heading_;
};

// The stages show their own messages, so a failure only has to stop here. Type 6 must skip
// ReadParameters, because its first parameter cell holds a file name and would be refused as
// non-numeric.
void Computation::Run() {
  if (!ReadType()) return;
  if (type_ == 6 ? !FileRows() : !(ReadParameters() && ParametricRows())) return;
  if (!WriteReport()) return;
  Serve();
  form_.BringForward();
}

// Accepts what rounds to 1 to 6, halves going to the even number, so 2.5 gives type 2. The upper
// limit is tested before rounding: 6.4 is refused although it would round to 6. A value such as
// 0.5 or -0.4 rounds to 0 and gets the message on constants, while -0.6 rounds to -1 and is out of
// bounds.
bool Computation::ReadType() {
  const std::string text = strings::Trim(grid_.TextMatrix(row_, kRdlColType));
  const double value = numtext::LeadingNumber(text);
  const double type = numtext::RoundHalfEven(value);
  if (text.empty()) {
    form_.MsgBox("There is no distribution type entered in this row.", ui::vbExclamation, kTypeTitle);
  } else if (value == 0 || type == 0) {
    form_.MsgBox("Distribution type '0' generates a constant, not a distribution .", ui::vbInformation, kTypeTitle);
  } else if (value > 6 || type < 0) {
    form_.MsgBox("Distribution type is out of bounds (0-6 only).", ui::vbExclamation, kTypeTitle);
  } else {
    type_ = static_cast<int16_t>(type);
    return true;
  }
  return false;
}

// A checked cell is made current; a blank optional cell is no cap.
std::optional<float> Computation::Checked(int col, bool optional) {
  grid_.SetRow(row_);
  grid_.SetCol(col);
  const std::string text = strings::Trim(grid_.TextMatrix(row_, col));
  if (text.empty() && optional) return 0.0f;
  const std::optional<float> value = RdlSingle(text);
  // The order matters: a blank cell gets its own message, and the value is read only once it is
  // known to be there. Zero passes.
  const char* problem = text.empty() ? "Mandatory data entry field."
                        : !value     ? "Non-numeric values not acceptable."
                        : *value < 0 ? "Negative values not acceptable."
                                     : nullptr;
  if (problem == nullptr) return value;
  Refuse(problem, kCheckTitle, col);
  return std::nullopt;
}

// Makes the faulty cell current, which need not be the one checked last, and returns false so that
// a caller can refuse and leave in one statement.
bool Computation::Refuse(const std::string& text, const char* title, int col) {
  form_.MsgBox(text, ui::vbInformation, title);
  grid_.SetVisible(true);
  grid_.SetRow(row_);
  grid_.SetCol(col);
  if (grid_.CanTakeFocus()) grid_.SetFocus();
  return false;
}

bool Computation::ReadParameters() {
  std::optional<float> p1 = Checked(kRdlColParam1);
  if (!p1) return false;
  std::optional<float> p2 = Checked(kRdlColParam2);
  if (!p2) return false;
  p_[1] = *p1;
  p_[2] = *p2;
  // Type 1 has only two bounds; a third cell is not read and p_[3] stays 0. Equal bounds are
  // accepted.
  if (type_ == 1) {
    if (p_[2] < p_[1])
      return Refuse("Upper value must be >= lower value. Fix and try again.", kBoundTitle, kRdlColParam2);
    return true;
  }
  if (type_ == 3 && p_[2] < p_[1])
    return Refuse("Middle value must be >= lower value. Fix and try again.", kBoundTitle, kRdlColParam2);
  // The third value is mandatory for type 3 only. Since Checked has refused negative numbers, the
  // Pareto test further down needs to look for 0 alone.
  std::optional<float> p3 = Checked(kRdlColParam3, type_ != 3);
  if (!p3) return false;
  p_[3] = *p3;
  if (type_ == 3 && p_[3] < p_[2])
    return Refuse("Upper value must be >= middle value. Fix and try again.", kBoundTitle, kRdlColParam3);
  // A Pareto draw divides by its shape.
  if (type_ == 2 && p_[2] == 0)
    return Refuse("The shape (Param #2) of a Pareto distribution must be greater than 0. Fix and try again.",
                  kCheckTitle, kRdlColParam2);
  return true;
}

// The table is filled before the heading, so parameters whose values overflow a single leave no
// heading and no report.
bool Computation::ParametricRows() {
  if (!ParametricTable(type_, p_[1], p_[2], p_[3], table_)) {
    form_.MsgBox("The parameters in row " + std::to_string(row_) +
                     " give residue values too large to be computed (beyond 3.4E+38). No distribution was "
                     "computed; fix the parameters and try again.",
                 ui::vbInformation, kCheckTitle);
    return false;
  }
  heading_ = ParametricHeading(type_, row_, p_[1], p_[2], p_[3]);
  return true;
}

bool Computation::FileRows() {
  // The name keeps the case it was typed in; only its extension is compared
  // without case.
  std::string name = strings::Trim(grid_.TextMatrix(row_, kRdlColParam1));
  if (!files::HasExtension(name, "RDF")) {
    name += ".RDF";
    // The completed name goes back into the grid, so the row shows the file that is looked for:
    // "abc" becomes "abc.RDF".
    grid_.SetTextMatrix(row_, kRdlColParam1, name);
  }
  const std::string path = RdfPathInFolder(context_.data.g_ResidueFileFolder, name);
  if (!files::FileExists(path)) {
    form_.MsgBox("Can't find RDF file " + path + ". Please check the path or filename.", ui::vbInformation,
                 "RDF file specification error");
    return false;
  }
  context_.g_CancelRun = 0;
  RdfLoad load;
  const int16_t status = LoadRdfDistribution(context_, {name}, load);
  // The values are stored from index 1, hence the bounds; an empty load has nothing to sort.
  if (status == 0 && load.count > 0) {
    context_.progressForm.Report("Sorting");
    QuickSortSingles(load.values, 1, load.count);
  }
  // Done before the status is tested, so that the form is usable again after a failed load too.
  context_.progressForm.Unload();
  form_.SetEnabled(true);
  if (status != 0) {
    form_.BringForward();
    return false;
  }
  // One name was passed, so the first entry is this file's. It is read only after the status test,
  // since a failed load need not have an entry.
  const common::RdfCounts& counts = load.files.front();
  if (common::RdfDeclaresNothing(counts)) {
    form_.MsgBox("RDF file " + path + " holds no residue values; there is no distribution to compute.",
                 ui::vbInformation, kCheckTitle);
    return false;
  }
  RdfTable(counts, load.values, load.count, table_);
  heading_ = RdfHeading(files::FilePart(name), row_, counts);
  return true;
}

// Each step runs only if the one before succeeded, so a report is committed only when it was
// written in full, and any failure ends in the one message below.
bool Computation::WriteReport() {
  files::AtomicFile file;
  files::Status status = file.Open(kDistReportFileName);
  if (status.ok()) status = file.Write(ComposeDistReport(heading_, table_));
  if (status.ok()) status = file.Commit();
  if (status.ok()) return true;
  form_.MsgBox(std::string("The distribution report ") + kDistReportFileName +
                   " cannot be written in the program folder. No distribution was computed.",
               ui::vbInformation, kCheckTitle);
  return false;
}

void Computation::Serve() {
  switch (context_.printOptionForm.Choose()) {
    case kPrintToPrinter: {
      ui::Printer& printer = context_.host.printer();
      const float previous = printer.FontSize();
      printer.SetDocName("Distribution report");
      const bool printed = common::PrintReportFile(printer, kDistReportFileName, 8);
      // The font size is put back whether or not printing succeeded, rounded to a whole number:
      // 8.25 comes back as 8.
      printer.SetFontSize(static_cast<float>(numtext::RoundHalfEven(previous)));
      if (printed) {
        printer.Tell("Distribution sent to printer.", ui::vbInformation, "Progress report:");
      } else {
        printer.Tell("The distribution could not be printed: the printer reported a failure.", ui::vbExclamation,
                     "Printing failed");
      }
      break;
    }
    case kPrintToTextFile: {
      std::string name;
      int16_t cancelled = 0;
      context_.Editor().SaveAs(name, 3, cancelled);
      // Leaves only this method; Run still brings the form forward.
      if (cancelled != 0) return;
      form_.BringForward();
      if (common::CopyReportFile(kDistReportFileName, name).ok()) {
        form_.MsgBox("Distribution report saved to file " + name, ui::vbInformation, "Distribution file saved.");
      } else {
        form_.MsgBox("The distribution report could not be saved to file " + name + ".", ui::vbInformation,
                     "File save error");
      }
      break;
    }
    case kPrintToScreen:
      context_.reportForm.ShowReport("Calculated Residue Distribution", kDistReportFileName);
      break;
    default:
      break;
  }
}

}  // namespace

// The object lives for this call only, so each call reads the current row afresh.
void ComputeDistribution(PelqContext& context) { Computation(context).Run(); }

}  // namespace dietary
