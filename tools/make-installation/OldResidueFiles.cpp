/*
 * Writes two residue files in older layouts for data set 2: a full one with a distribution list,
 * comments and food-form lines, and a short one with two commodity rows. Small builders fill the
 * row, line and list-entry structures, and the shared layout functions put them on file. The order
 * of calls is the file format: header, distribution list if there is one, comment and marker, then
 * each commodity row followed at once by as many food-form lines as it declares.
 */
#include "tools/make-installation/OldResidueFiles.h"

#include <set>
#include <string>

#include "common/ResidueFileLayout.h"
#include "platform/files/PrintWriter.h"

namespace installation {
namespace {

const Commodity& CommodityAt(const Catalogue& c, int index) { return c.commodities[static_cast<size_t>(index - 1)]; }

// firstFoodform counts from 1 and i from 0: with firstFoodform 10, i = 2 reads element 11.
const Foodform& FoodformOf(const Catalogue& c, const Commodity& m, int i) {
  return c.foodforms[static_cast<size_t>(m.firstFoodform - 1 + i)];
}

// The first commodity from `from` on with at least `forms` food forms, all
// of distinct codes, so that a line finds the food form it names.
int16_t FirstWithForms(const Catalogue& c, int from, int forms) {
  for (int index = from; index <= c.nCommodities(); ++index) {
    const Commodity& m = CommodityAt(c, index);
    std::set<int16_t> codes;
    for (int i = 0; i < m.nFoodforms; ++i) codes.insert(FoodformOf(c, m, i).code);
    if (m.nFoodforms >= forms && static_cast<int>(codes.size()) == m.nFoodforms) return m.index;
  }
  return 0;
}

// The lines argument is a promise: the caller must write that many food-form lines right after the
// row.
common::CommodityResidueRow Row(const Commodity& m, float residue, int16_t lines, std::string comment = "") {
  common::CommodityResidueRow row;
  row.index = m.index;
  // The older list's codes had eight digits.
  row.code = m.code.substr(0, 8);
  row.cropGroup = m.cropGroup;
  row.residue = residue;
  row.adj1 = m.adj1;
  row.adj2 = 1.0f;
  row.nFoodforms = lines;
  row.name = m.name;
  row.comment = std::move(comment);
  return row;
}

common::FoodformResidueRow Line(const Catalogue& c, int16_t code, float residue, int16_t pointer,
                                std::string comment = "") {
  common::FoodformResidueRow line;
  line.code = code;
  line.description = c.FoodformDescription(code);
  line.residue = residue;
  // Slot 0 is unused, so the one pointer sits at slot 1. It takes the full ratio of 1, while
  // pointer 0 means no distribution and gets ratio 0.
  line.pointers = {0, pointer, 0, 0, 0, 0};
  line.ratios = {0, pointer != 0 ? 1.0f : 0.0f, 0, 0, 0, 0};
  line.adj1 = 1.0f;
  line.adj2 = 1.0f;
  line.comment = std::move(comment);
  return line;
}

common::RdlEntry Entry(int16_t slot, int16_t type, std::array<float, 4> param, std::string fileName,
                       std::string comment) {
  common::RdlEntry e;
  e.slot = slot;
  e.type = type;
  e.param = param;
  e.fileName = std::move(fileName);
  // Must be read before the next line moves the text away, after which the parameter's content is
  // unspecified.
  e.hasComment = !comment.empty();
  e.comment = std::move(comment);
  return e;
}

void WriteOldFile(Output& out, const Catalogue& c) {
  constexpr int pairs = 2;
  const OldResidueCommodities sample = OldResidueSampleCommodities(c);
  common::ResidueFileHeader header;
  header.chemicalName = "Oldchlor~^~reviewed 2004";
  header.rfdChronic = 0.004f;
  header.versionToken = "VIVUMC1";
  header.rfdAcute = 0.04f;
  header.hasNoel = true;
  header.noelChronic = 0.4f;
  header.noelAcute = 4.0f;
  header.qStar = 0.001f;
  header.date = "03-02-2005/14:05:00";
  files::PrintWriter file;
  file.Open(out.Path(std::string("residues/") + kOldResidueFile));
  common::WriteResidueFileHeader(file, header);
  // Counts the entries, not the highest slot: slots 1, 3 and 4 are filled and 2 is left as a gap,
  // so readers must go by the slot stored in each entry.
  common::WriteRdlCount(file, 3);
  common::WriteRdlEntry(file, Entry(1, 1, {0, 0.01f, 0.1f, 0}, "", "Uniform up to the tolerance"));
  common::WriteRdlEntry(file, Entry(3, 6, {}, kPlainDistributionFile, ""));
  common::WriteRdlEntry(file, Entry(4, 0, {}, "", ""));
  common::WriteCommentAndMarker(file, "Old residue file of the synthetic installation", pairs);

  const Commodity& a = CommodityAt(c, sample.droppedLine);
  common::CommodityResidueRow row = Row(a, 0.5f, 3);
  // Splits the row 0.6 to 0.4 between the distributions in slots 1 and 3; the ratios add up to 1.
  row.pointers = {0, 1, 3, 0, 0, 0};
  row.ratios = {0, 0.6f, 0.4f, 0, 0, 0};
  common::WriteCommodityRow(file, row, pairs);
  // Three lines, as the row declares. The middle one carries an unknown code in place of the
  // second food form, and the lines around it name the commodity's first and third, so a reader
  // has to go on after a line it cannot match.
  common::WriteFoodformRow(file, Line(c, FoodformOf(c, a, 0).code, 0.2f, 1), pairs);
  common::WriteFoodformRow(file, Line(c, kUnknownFoodformCode, 0.1f, 1), pairs);
  common::WriteFoodformRow(file, Line(c, FoodformOf(c, a, 2).code, 0, 0, "no residue found"), pairs);

  // Picked by fixed index, as are 534 and 11 below, so the catalogue must hold at least 534
  // commodities.
  common::WriteCommodityRow(file, Row(CommodityAt(c, 107), 0.7f, 1), pairs);
  common::WriteFoodformRow(file, Line(c, 101, 0.7f, 0), pairs);

  const Commodity& b = CommodityAt(c, sample.droppedFirst);
  common::WriteCommodityRow(file, Row(b, 0, 2), pairs);
  // Here the unknown code comes first and points to slot 3; the line after it matches the
  // commodity's second food form.
  common::WriteFoodformRow(file, Line(c, kUnknownFoodformCode, 0.3f, 3, "dropped first line"), pairs);
  common::WriteFoodformRow(file, Line(c, FoodformOf(c, b, 1).code, 0, 0), pairs);

  common::WriteCommodityRow(file, Row(CommodityAt(c, 534), 0.9f, 0), pairs);
  // Index 11 after 534 shows that rows need not come in ascending order.
  common::WriteCommodityRow(file, Row(CommodityAt(c, 11), 1.5f, 0, "Field trials"), pairs);

  const Commodity& all = CommodityAt(c, sample.allMatched);
  // Declares and writes one line for each of the commodity's food forms, so that each line finds
  // its match.
  common::WriteCommodityRow(file, Row(all, 0.3f, all.nFoodforms), pairs);
  for (int i = 0; i < all.nFoodforms; ++i)
    common::WriteFoodformRow(file, Line(c, FoodformOf(c, all, i).code, 0.15f, 0), pairs);
  out.Check(file.Commit(), "old residue file");
}

// The short case: no distribution list, an empty comment, no NOEL line and two rows that declare
// no food-form lines.
void WriteUnreviewedFile(Output& out, const Catalogue& c) {
  common::ResidueFileHeader header;
  header.chemicalName = "Unreviewed";
  header.rfdChronic = 0.01f;
  header.versionToken = "VIVU";
  header.rfdAcute = 0.1f;
  header.date = "06-30-1999/08:00:00";
  files::PrintWriter file;
  file.Open(out.Path(std::string("residues/") + kUnreviewedResidueFile));
  common::WriteResidueFileHeader(file, header, common::NoelLine::kWhenNamed);
  common::WriteCommentAndMarker(file, "", 1);
  common::WriteCommodityRow(file, Row(CommodityAt(c, 1), 0.25f, 0), 0);
  common::WriteCommodityRow(file, Row(CommodityAt(c, 2), 2.0f, 0), 0);
  out.Check(file.Commit(), "unreviewed residue file");
}

}  // namespace

// Each search starts just after the previous result, so the three commodities differ and ascend.
// The first needs three food forms because WriteOldFile uses its third, the others two. The choice
// depends on the catalogue alone, so a caller can repeat it to learn which rows the file holds.
OldResidueCommodities OldResidueSampleCommodities(const Catalogue& c) {
  OldResidueCommodities s;
  s.droppedLine = FirstWithForms(c, 1, 3);
  s.droppedFirst = FirstWithForms(c, s.droppedLine + 1, 2);
  s.allMatched = FirstWithForms(c, s.droppedFirst + 1, 2);
  return s;
}

void WriteOldResidueFiles(Output& out, const Options& options, const Catalogue& catalogue) {
  if (options.dataSet != 2) return;
  WriteOldFile(out, catalogue);
  WriteUnreviewedFile(out, catalogue);
}

}  // namespace installation
