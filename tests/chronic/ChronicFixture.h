// A generated installation for the chronic program's tests, with a support
// file of the test's own populations, hand-made residue files and
// mean-consumption records of known values, read the way the program reads
// it at start-up.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "chronic/ChronicData.h"
#include "chronic/ChronicTables.h"
#include "chronic/MeanConsumptionFile.h"
#include "common/DataSet.h"
#include "common/ResidueFileLayout.h"
#include "common/SupportFile.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/RecordFile.h"
#include "platform/ui/ProgramRunner.h"
#include "tests/support/TempFolder.h"

namespace chronic {

/// A food form of a hand-made residue row: its position among the
/// commodity's master food forms (or a code of its own when `code` is set).
struct HandFoodform {
  HandFoodform(int position, float residue, float adj1 = 1, float adj2 = 1, int16_t code = 0, std::string comment = "")
      : position(position), residue(residue), adj1(adj1), adj2(adj2), code(code), comment(std::move(comment)) {}
  int position;
  float residue;
  float adj1;
  float adj2;
  int16_t code;
  std::string comment;
};

/// A commodity row of a hand-made residue file.
struct HandRow {
  HandRow(int16_t index, float residue, float adj1 = 1, float adj2 = 1, std::vector<HandFoodform> foodforms = {},
          std::string comment = "")
      : index(index), residue(residue), adj1(adj1), adj2(adj2), foodforms(std::move(foodforms)),
        comment(std::move(comment)) {}
  int16_t index;
  float residue;
  float adj1;
  float adj2;
  std::vector<HandFoodform> foodforms;
  std::string comment;
};

struct ChronicFixture {
  explicit ChronicFixture(int dataSet = 2, std::vector<std::string> populations = {"Everyone", "Children", "Adults"})
      : installation(dataSet) {
    common::ReadSupportSettings(common::kSupportFileName, support);
    support.g_NStdPopulations = static_cast<int16_t>(populations.size());
    support.g_StdPopulationName.assign(1, "");
    for (std::string& name : populations) support.g_StdPopulationName.push_back(std::move(name));
    WriteSupport();
  }

  /// Writes `support` as the installation's support file.
  void WriteSupport() const {
    installation.folder().Write(common::kSupportFileName, common::ComposeSupportFile(support, "test support"));
  }

  const installation::Catalogue& catalogue() const { return installation.catalogue(); }
  const installation::Commodity& commodity(int index) const {
    return catalogue().commodities[static_cast<size_t>(index - 1)];
  }
  /// The food-form master record of a commodity's food form at `position`.
  int FoodformRecord(int index, int position) const { return commodity(index).firstFoodform + position; }
  std::string Residues() const { return installation.folder().path() + "/residues/"; }

  /// Writes a residue file into the residue folder; returns its full name.
  std::string WriteResidueFile(const std::string& name, const std::vector<HandRow>& rows, float rfd = 0.05f,
                               const std::string& token = "", const std::string& comment = "") const {
    const common::DataSet dataSet = common::DataSetOf(support.g_DataSetFlag);
    common::ResidueFileHeader header;
    header.chemicalName = "Handchlor";
    header.rfdChronic = rfd;
    header.versionToken = token.empty() ? common::ResidueVersionToken(dataSet, support.g_DataBaseVersionId, false) : token;
    header.noelChronic = 0.5f;
    header.qStar = 0.05f;
    header.date = "03-04-2005/06:07:08";
    files::PrintWriter out;
    common::WriteResidueFileHeader(out, header);
    common::WriteCommentAndMarker(out, comment, 1);
    for (const HandRow& hand : rows) {
      const installation::Commodity& m = commodity(hand.index);
      common::CommodityResidueRow row;
      row.index = hand.index;
      row.code = common::NormalCommodityCode(m.code);
      row.cropGroup = m.cropGroup;
      row.residue = hand.residue;
      row.adj1 = hand.adj1;
      row.adj2 = hand.adj2;
      row.nFoodforms = static_cast<int16_t>(hand.foodforms.size());
      row.name = m.name;
      row.comment = hand.comment;
      common::WriteCommodityRow(out, row, 0);
      for (const HandFoodform& f : hand.foodforms) {
        common::FoodformResidueRow line;
        line.code = f.code != 0 ? f.code
                                : catalogue().foodforms[static_cast<size_t>(m.firstFoodform - 1 + f.position)].code;
        line.description = catalogue().FoodformDescription(line.code);
        line.residue = f.residue;
        line.adj1 = f.adj1;
        line.adj2 = f.adj2;
        line.comment = f.comment;
        common::WriteFoodformRow(out, line, 0);
      }
    }
    return installation.folder().Write("residues/" + name, out.text());
  }

  /// Replaces record `record` of mean-consumption file 1 (commodities) or 2
  /// (food forms).
  void SetMean(int file, int record, const std::string& code, int16_t foodformCode,
               const std::vector<float>& consumption) const {
    const std::string name = file == 1 ? support.g_CommodityMeanFileName : support.g_FoodformMeanFileName;
    files::RecordFile out;
    out.Open(name, MeanConsumptionLayoutOf(support.g_DataSetFlag).recordLength, files::RecordMode::kReadWrite);
    out.Write(record, EncodeMeanConsumptionRecord(support.g_DataSetFlag, {0, foodformCode, code, consumption}));
    out.Close();
  }
  /// A commodity's record in file 1 with its own code.
  void SetCommodityMean(int index, const std::vector<float>& consumption) const {
    SetMean(1, index, commodity(index).code, 0, consumption);
  }
  /// The record of a commodity's food form at `position` in file 2.
  void SetFoodformMean(int index, int position, const std::vector<float>& consumption) const {
    const int record = FoodformRecord(index, position);
    SetMean(2, record, commodity(index).code, catalogue().foodforms[static_cast<size_t>(record - 1)].code,
            consumption);
  }

  /// The program's data as its start-up leaves it.
  ChronicData Loaded() const {
    ChronicData data;
    ReadChronicSupportFile(data);
    ReadCodeTables(data);
    ReadFoodAttributes(data);
    FillPopulationColumns(data);
    common::SetPadRows(data.support.g_DataSetFlag, data.pad);
    data.pad.g_PadValue.assign(static_cast<size_t>(data.support.g_NStdPopulations) + 1, 0.0f);
    return data;
  }

  testing_support::TempInstallation installation;
  common::SupportFileSettings support;
};

/// The transcript line of a message box.
inline std::string Box(const std::string& title, const std::string& iconAndButtons, const std::string& text) {
  return "box \"" + title + "\" " + iconAndButtons + ": " + text + "\n";
}

/// The lines of a text, without their CR LF ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

}  // namespace chronic
