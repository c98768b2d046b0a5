/*
 * Composes the support file and the set-up file from the options and the catalogue, and creates
 * the two folders the set-up file points to. Both settings objects are filled in memory, turned
 * into text and written through WriteText, which hands the outcome to Output. The file writers for
 * residues and intake data put their files into these folders.
 */
#include "tools/make-installation/SupportFiles.h"

#include "common/SetupFile.h"
#include "common/SupportFile.h"
#include "platform/files/PrintWriter.h"

namespace installation {
namespace {

void WriteText(Output& out, const std::string& name, const std::string& text) {
  files::PrintWriter file;
  file.Open(out.Path(name));
  file.Text(text);
  out.Check(file.Commit(), name);
}

common::SupportFileSettings SupportSettings(const Options& options, const Catalogue& c) {
  common::SupportFileSettings s;
  s.g_DataSetFlag = static_cast<int16_t>(options.dataSet);
  s.g_DataBaseVersionId = c.versionId;
  s.g_SurveyLabel = options.dataSet == 0 ? "CSFII 1994-96, 1998"
                                         : "National Health and Nutrition Examination Survey (NHANES) 2003-2008";
  s.g_NamesFileName = kNamesFile;
  s.g_CommodityMasterFileName = kCommodityMasterFile;
  s.g_FoodformMasterFileName = kFoodformMasterFile;
  s.g_SortIndexFileName = kSortIndexFile;
  s.g_CommodityMeanFileName = kCommodityMeanFile;
  s.g_FoodformMeanFileName = kFoodformMeanFile;
  // Named under the same condition under which WriteSurveyFiles writes this file.
  if (options.dataSet == 0) s.g_PersonNumberFileName = kPersonNumberFile;
  s.g_ConsumptionFirst = 1;
  // First and last are one-based numbers covering both intake files of the survey.
  s.g_ConsumptionLast = 2;
  s.g_ConsumptionFilesDaily.assign(kDailyIntakeFiles.begin(), kDailyIntakeFiles.end());
  s.g_ConsumptionFilesOccasion.assign(kOccasionIntakeFiles.begin(), kOccasionIntakeFiles.end());
  s.g_NCommodities = static_cast<int16_t>(c.nCommodities());
  s.g_NMasterCommodities = static_cast<int16_t>(c.nCommodities());
  s.g_NFoodforms = static_cast<int16_t>(c.nFoodforms());
  s.g_NStdPopulations = static_cast<int16_t>(c.populations.size());
  // Element 0 is a blank placeholder, so population n is element n: three populations give four
  // elements but a count of 3.
  s.g_StdPopulationName.assign(1, "");
  s.g_StdPopulationName.insert(s.g_StdPopulationName.end(), c.populations.begin(), c.populations.end());
  return s;
}

common::SetupFileSettings SetupSettings(const Output& out) {
  common::SetupFileSettings s;
  // The folder text carries no closing slash of its own, so it is added here.
  s.g_ResidueFolder = out.folder() + "/residues/";
  s.g_LinesPerPage = 60;
  s.g_PercentileOrder = "D";
  s.g_CompanyName = "Synthetic Installation Inc.";
  s.g_ConsumptionFolder = out.folder() + "/consumption/";
  s.g_PageNumbersYN = "Y";
  s.g_PrintCommentsYN = "Y";
  return s;
}

}  // namespace

void WriteSupportFiles(Output& out, const Options& options, const Catalogue& catalogue) {
  WriteText(out, common::kSupportFileName,
            common::ComposeSupportFile(SupportSettings(options, catalogue),
                                       "PELQ-VIVU support file (synthetic installation)"));
  // CreateFolder does nothing after an earlier failure, so a support file that could not be
  // written leaves both folders uncreated.
  out.CreateFolder("residues");
  out.CreateFolder("consumption");
  WriteText(out, common::kSetupFileName, common::ComposeSetupFile(SetupSettings(out)));
}

}  // namespace installation
