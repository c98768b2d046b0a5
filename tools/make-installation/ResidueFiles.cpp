/*
 * Writes one residue file for each Kind from fixed sample values, so the same catalogue and
 * options give the same contents. The Kind decides the file name, the header texts, whether a
 * distribution list is written and how many pointer pairs a row gets. The order on disk is header,
 * list if there is one, comment with marker, then commodity rows, each followed by its food-form
 * lines. The pointers refer to slots of the distribution list, so list and pointers must be
 * changed together.
 */
#include "tools/make-installation/ResidueFiles.h"

#include <string>
#include <vector>

#include "common/DataSet.h"
#include "common/MasterLists.h"
#include "common/ResidueFileLayout.h"
#include "platform/files/PrintWriter.h"

namespace installation {
namespace {

// The comment is tested for emptiness before it is moved from, since a moved-from string has no
// specified content. An empty comment therefore counts as no comment.
common::RdlEntry Entry(int16_t slot, int16_t type, std::array<float, 4> param, std::string comment = "") {
  common::RdlEntry e;
  e.slot = slot;
  e.type = type;
  e.param = param;
  e.hasComment = !comment.empty();
  e.comment = std::move(comment);
  return e;
}

// Type 6 takes its data from the named file, so its four parameters stay zero.
common::RdlEntry FileEntry(int16_t slot, const char* fileName, std::string comment = "") {
  common::RdlEntry e = Entry(slot, 6, {0, 0, 0, 0}, std::move(comment));
  e.fileName = fileName;
  return e;
}

enum class Kind { kPlain, kMonteCarlo, kCumulative };

// Slots are numbers of their own, not positions in the list: the Monte Carlo list leaves out slot
// 3, so its six entries reach up to slot 7.
std::vector<common::RdlEntry> DistributionList(Kind kind) {
  if (kind == Kind::kCumulative)
    return {FileEntry(1, kCumulativeDistributionFile, "Two chemicals"), FileEntry(2, kCumulativeDistributionFile2)};
  return {Entry(1, 1, {0, 0.01f, 0.1f, 0}, "Uniform between the detection limit and the tolerance"),
          Entry(2, 5, {0, 0.02f, 0.01f, 0.5f}),
          Entry(4, -1, {0, 0.03f, 0, 0}),
          FileEntry(5, kPlainDistributionFile),
          FileEntry(6, kFrequencyDistributionFile, "Field trials with frequencies"),
          FileEntry(7, kZerosLodDistributionFile)};
}

// The pointer pairs of a commodity row and of its food forms by file.
struct Pointers {
  // Pointer k goes with ratio k, and element 0 is left zero in both arrays.
  common::PointerArray row;
  common::RatioArray rowRatios;
  common::PointerArray foodform;
  common::RatioArray foodformRatios;
};

// Each pointer that is set names a slot of DistributionList for the same kind, and the ratios of a
// set add up to 1, as 0.6 and 0.4 for slots 1 and 2. The plain kind gets pointers too, but
// WriteRows passes a pair count of 0 for it.
Pointers PointersOf(Kind kind, int index) {
  if (kind == Kind::kCumulative)
    return {{0, 1, 2, 0, 0, 0}, {0, 0.5f, 0.5f, 0, 0, 0}, {0, 2, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}};
  // Two rows take their residues from distribution files.
  if (index == 11) return {{0, 7, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {}, {}};
  // The food-form pairs can stay empty because WriteRows gives commodities 11 and 40 no food-form
  // lines.
  if (index == 40) return {{0, 5, 6, 0, 0, 0}, {0, 0.5f, 0.5f, 0, 0, 0}, {}, {}};
  return {{0, 1, 2, 0, 0, 0}, {0, 0.6f, 0.4f, 0, 0, 0}, {0, 4, 0, 0, 0, 0}, {0, 1.0f, 0, 0, 0, 0}};
}

void WriteRows(files::PrintWriter& out, const Catalogue& c, Kind kind) {
  const int pairs = kind == Kind::kPlain ? 0 : 2;
  // Indices: with all food forms, without food forms (11 has none in the
  // master list), one whose 7-character code is written with its "0".
  const struct { int index; float residue; bool foodforms; } rows[] = {
      {1, 0.25f, true}, {2, 1.5f, false}, {11, 0.01f, false}, {12, 0.3f, true}, {40, 2.0f, false}};
  for (const auto& entry : rows) {
    const Pointers pointers = PointersOf(kind, entry.index);
    // Catalogue indices start at 1, so index 40 is element 39 and the catalogue must hold at least
    // 40 commodities.
    const Commodity& m = c.commodities[static_cast<size_t>(entry.index - 1)];
    common::CommodityResidueRow row;
    row.index = m.index;
    row.code = common::NormalCommodityCode(m.code);
    row.cropGroup = m.cropGroup;
    row.residue = entry.residue;
    row.pointers = pointers.row;
    row.ratios = pointers.rowRatios;
    row.adj1 = m.adj1;
    row.adj2 = 1.0f;
    // This count also bounds the loop below, which keeps the number stated in the row equal to the
    // number of lines after it.
    row.nFoodforms = entry.foodforms ? m.nFoodforms : int16_t{0};
    row.name = m.name;
    row.comment = entry.index == 2 ? "Field trials" : "";
    common::WriteCommodityRow(out, row, pairs);
    for (int16_t f = 0; f < row.nFoodforms; ++f) {
      // The food forms of a commodity lie side by side in the catalogue: with a one-based
      // firstFoodform of 5, the line for f = 2 takes element 6.
      const Foodform& form = c.foodforms[static_cast<size_t>(m.firstFoodform - 1 + f)];
      common::FoodformResidueRow line;
      line.code = form.code;
      line.description = c.FoodformDescription(form.code);
      // Every other food form keeps residue 0, its pairs then zeros; in the
      // cumulative file every food form has its residue.
      line.residue = f % 2 == 0 || kind == Kind::kCumulative ? entry.residue / 2 : 0.0f;
      line.pointers = pointers.foodform;
      line.ratios = pointers.foodformRatios;
      line.adj1 = form.adj1;
      line.adj2 = 1.0f;
      common::WriteFoodformRow(out, line, pairs);
    }
  }
}

void WriteResidueFile(Output& out, const Options& options, const Catalogue& c, Kind kind) {
  const common::DataSet dataSet = common::DataSetOf(static_cast<int16_t>(options.dataSet));
  const bool monteCarlo = kind != Kind::kPlain;
  const char* const base = kind == Kind::kPlain        ? kSampleResidueFile
                           : kind == Kind::kMonteCarlo ? kSampleMonteCarloFile
                                                       : kSampleCumulativeFile;
  const std::string name = std::string("residues/") + base + "." + common::FactsOf(dataSet).residueExtension;
  common::ResidueFileHeader header;
  header.chemicalName = kind == Kind::kPlain        ? "Samplechlor"
                        : kind == Kind::kMonteCarlo ? "Samplechlor (Monte Carlo)"
                                                    : "Samplechlor and Otherchlor (cumulative)";
  header.rfdChronic = 0.005f;
  header.versionToken = common::ResidueVersionToken(dataSet, c.versionId, monteCarlo);
  header.rfdAcute = 0.05f;
  header.noelChronic = 0.5f;
  header.noelAcute = 5.0f;
  header.date = "01-15-2024/09:30:00";
  files::PrintWriter file;
  // The folder "residues" is not made here; WriteSupportFiles creates it.
  file.Open(out.Path(name));
  common::WriteResidueFileHeader(file, header);
  if (monteCarlo) {
    const std::vector<common::RdlEntry> entries = DistributionList(kind);
    // The count is the number of entries, 6 or 2, and not the highest slot.
    common::WriteRdlCount(file, static_cast<int16_t>(entries.size()));
    for (const common::RdlEntry& entry : entries) common::WriteRdlEntry(file, entry);
  }
  common::WriteCommentAndMarker(file, "Sample residue file of the synthetic installation", monteCarlo ? 2 : 1);
  WriteRows(file, c, kind);
  out.Check(file.Commit(), "residue file");
}

}  // namespace

void WriteResidueFiles(Output& out, const Options& options, const Catalogue& catalogue) {
  // A failure does not end the loop; Output keeps the first one.
  for (const Kind kind : {Kind::kPlain, Kind::kMonteCarlo, Kind::kCumulative})
    WriteResidueFile(out, options, catalogue, kind);
}

}  // namespace installation
