#include "tools/make-installation/ResidueFiles.h"

#include <string>

#include "common/DataSet.h"
#include "common/MasterLists.h"
#include "common/ResidueFileLayout.h"
#include "platform/files/PrintWriter.h"

namespace installation {
namespace {

common::RdlEntry Entry(int16_t slot, int16_t type, std::array<float, 4> param, std::string comment = "") {
  common::RdlEntry e;
  e.slot = slot;
  e.type = type;
  e.param = param;
  e.hasComment = !comment.empty();
  e.comment = std::move(comment);
  return e;
}

void WriteDistributionList(files::PrintWriter& out) {
  common::WriteRdlCount(out, 3);
  common::WriteRdlEntry(out, Entry(1, 1, {0, 0.01f, 0.1f, 0}, "Uniform between the detection limit and the tolerance"));
  common::WriteRdlEntry(out, Entry(2, 5, {0, 0.02f, 0.01f, 0.5f}));
  common::WriteRdlEntry(out, Entry(4, -1, {0, 0.03f, 0, 0}));
}

void WriteRows(files::PrintWriter& out, const Catalogue& c, bool monteCarlo) {
  const int pairs = monteCarlo ? 2 : 0;
  // Indices: with all food forms, without food forms (11 has none in the
  // master list), one whose 7-character code is written with its "0".
  const struct { int index; float residue; bool foodforms; } rows[] = {
      {1, 0.25f, true}, {2, 1.5f, false}, {11, 0.01f, false}, {12, 0.3f, true}, {40, 2.0f, false}};
  for (const auto& entry : rows) {
    const Commodity& m = c.commodities[static_cast<size_t>(entry.index - 1)];
    common::CommodityResidueRow row;
    row.index = m.index;
    row.code = common::NormalCommodityCode(m.code);
    row.cropGroup = m.cropGroup;
    row.residue = entry.residue;
    row.pointers = {0, 1, 2, 0, 0, 0};
    row.ratios = {0, 0.6f, 0.4f, 0, 0, 0};
    row.adj1 = m.adj1;
    row.adj2 = 1.0f;
    row.nFoodforms = entry.foodforms ? m.nFoodforms : int16_t{0};
    row.name = m.name;
    row.comment = entry.index == 2 ? "Field trials" : "";
    common::WriteCommodityRow(out, row, pairs);
    for (int16_t f = 0; f < row.nFoodforms; ++f) {
      const Foodform& form = c.foodforms[static_cast<size_t>(m.firstFoodform - 1 + f)];
      common::FoodformResidueRow line;
      line.code = form.code;
      line.description = c.FoodformDescription(form.code);
      // Every other food form keeps residue 0; its pairs are then zeros.
      line.residue = f % 2 == 0 ? entry.residue / 2 : 0.0f;
      line.pointers = {0, 4, 0, 0, 0, 0};
      line.ratios = {0, 1.0f, 0, 0, 0, 0};
      line.adj1 = form.adj1;
      line.adj2 = 1.0f;
      common::WriteFoodformRow(out, line, pairs);
    }
  }
}

void WriteResidueFile(Output& out, const Options& options, const Catalogue& c, bool monteCarlo) {
  const common::DataSet dataSet = common::DataSetOf(static_cast<int16_t>(options.dataSet));
  const std::string name = std::string("residues/") + (monteCarlo ? "SampleMC." : "Sample.") +
                           common::FactsOf(dataSet).residueExtension;
  common::ResidueFileHeader header;
  header.chemicalName = monteCarlo ? "Samplechlor (Monte Carlo)" : "Samplechlor";
  header.rfdChronic = 0.005f;
  header.versionToken = common::ResidueVersionToken(dataSet, c.versionId, monteCarlo);
  header.rfdAcute = 0.05f;
  header.noelChronic = 0.5f;
  header.noelAcute = 5.0f;
  header.date = "01-15-2024/09:30:00";
  files::PrintWriter file;
  file.Open(out.Path(name));
  common::WriteResidueFileHeader(file, header);
  if (monteCarlo) WriteDistributionList(file);
  common::WriteCommentAndMarker(file, "Sample residue file of the synthetic installation", monteCarlo ? 2 : 1);
  WriteRows(file, c, monteCarlo);
  out.Check(file.Commit(), "residue file");
}

}  // namespace

void WriteResidueFiles(Output& out, const Options& options, const Catalogue& catalogue) {
  WriteResidueFile(out, options, catalogue, false);
  WriteResidueFile(out, options, catalogue, true);
}

}  // namespace installation
