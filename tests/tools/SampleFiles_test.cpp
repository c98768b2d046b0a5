// The sample installation read by the programs that use it, as a person
// would: each master list saved unchanged in the list editor, the sample
// treatment file set up for a run with its libraries, and tap water given
// a residue with the drinking-water series.  Every sample file passes the
// checks of its programs.
#include <gtest/gtest.h>

#include <string>

#include "calendar/inputs/CalendarSupportFile.h"
#include "calendar/inputs/LookupFiles.h"
#include "calendar/loading/DistributionSetUp.h"
#include "calendar/run/HostReading.h"
#include "calendar/run/RunResidueTables.h"
#include "platform/files/WholeFile.h"
#include "tests/calendar/RunRows.h"
#include "tests/calendar/shell/SorvScript.h"
#include "tests/treatment/VarnelScript.h"
#include "tools/make-installation/CalendarSetupFile.h"
#include "tools/make-installation/TreatmentFiles.h"
#include "tools/make-installation/TreatmentListFiles.h"

namespace installation {
namespace {

// The list editor's open dialog starts in the working folder; the lists
// lie in the program folder above it.
TEST(SampleFilesTest, EachMasterListSavesUnchangedInTheListEditor) {
  for (const char* list : {kTreatmentList, kTreatmentList67, kTreatmentList6, kTreatmentListOldest}) {
    SCOPED_TRACE(list);
    calendar::SorvScript run("click frmStartUp.mnuAGM\nclick frmAGM.mnuOpen\nfile \"../" + std::string(list) +
                             "\"\nclick frmAGM.mnusave\nanswer OK\n");
    // The editor checks the links on the treatment files themselves.
    run.cx->scanTreatmentFile = calendar::ScanTreatmentScenarioFile;
    const std::string transcript = run.Play();
    EXPECT_EQ(transcript.find("box "), transcript.find("box \"Sorvane AGM File Editor\" information [OK]: AGM file saved as "))
        << transcript;
    EXPECT_NE(transcript.find("AGM file saved as "), std::string::npos) << transcript;
  }
}

// The treatment editor loads each treatment file with its libraries and
// saves it as it was.
TEST(SampleFilesTest, EachTreatmentFileSavesUnchangedInTheTreatmentEditor) {
  for (const std::string name : {"../Lawn.RUD", "../PetSpot.RUD", "../Indoor.RUD", "Sample.RUD"}) {
    SCOPED_TRACE(name);
    treatment::VarnelScript run("click frmAGXmain.mnuOpen\nfile \"" + name + "\"\nclick frmAGXmain.mnuSave\nanswer OK\n");
    const std::string file = run.Work() + name;
    std::string before, after;
    ASSERT_TRUE(files::ReadWholeFile(file, before).ok());
    const std::string transcript = run.Play();
    EXPECT_EQ(transcript.find("box "), transcript.find("box \"Confirmation\" none [OK]: File " + file + " has been saved."))
        << transcript;
    ASSERT_TRUE(files::ReadWholeFile(file, after).ok());
    EXPECT_EQ(after, before);
  }
}

// The sample treatment files, checked and set up as a run's rows: the
// working folder's file on each of its routes (its libraries name records
// of other libraries beside them), and the master list's files as the run
// checker lays them out.
TEST(SampleFilesTest, TheSampleTreatmentFilesSetUpForARun) {
  testing_support::TempInstallation folder;
  const std::string top = folder.folder().path() + "/", work = top + kWorkingFolder + "/";
  const std::vector<std::vector<calendar::testing::RunRow>> runs = {
      {{work + kSampleTreatmentFile, 1}},
      {{work + kSampleTreatmentFile, 2}},
      {{work + kSampleTreatmentFile, 3}},
      {{top + "Lawn.RUD", 1}, {top + "Lawn.RUD", 2}, {top + "PetSpot.RUD", 2}, {top + "Indoor.RUD", 1},
       {top + "Indoor.RUD", 3}},
  };
  for (const std::vector<calendar::testing::RunRow>& rows : runs) {
    SCOPED_TRACE(rows.front().file + " " + std::to_string(rows.front().route));
    calendar::SorvData data;
    data.setup.g_WorkingFolder = work;
    ui::ScriptedHost host("");
    ASSERT_EQ(calendar::testing::CheckRows(host, data, rows), 0) << host.Transcript();
    data.run.g_NonDietaryYN = "Y";
    int16_t status = 0;
    calendar::ShowOutcomes(host, calendar::SetUpDistributionFiles(data, calendar::HostReadingWindow(host), status));
    EXPECT_EQ(status, 0) << host.Transcript();
    EXPECT_EQ(host.Transcript(), "");
  }
}

// Direct water by source runs from tap water's first food form to bottled
// water's: a residue on tap water with the drinking-water series is taken
// for the series, with its note.
TEST(SampleFilesTest, TapWaterWithTheDrinkingWaterSeriesIsTakenWithItsNote) {
  testing_support::TempInstallation folder;
  const Catalogue& c = folder.catalogue();
  EXPECT_GT(c.commodities[kFirstDirectWaterSource].nFoodforms, 0);  // bottled water
  calendar::SorvData data;
  ASSERT_TRUE(calendar::ReadCalendarSupportFile("SorvSupport.txt", data.support,
                                                folder.folder().path() + "/consumption/")
                  .ok());
  calendar::LoadLookupFiles(data.support, data.lookup);
  EXPECT_EQ(data.support.g_WaterFFDirectBottled, c.commodities[kFirstDirectWaterSource].firstFoodform);
  const std::string residues = folder.folder().Write(
      "residues/Tap.R08", "\"Tapazine\"\r\n .01 \r\n05-10-aNH2, .05 \r\nNOEL,         1  2  3 \r\n"
                          "01-15-2024/09:30:00\r\n 999  0 \r\n 549 \"8601100000\",\"\", .3  1  1  0 \"Tap water\", \"\"\r\n");
  data.run.g_DietaryYN = "Y";
  data.run.g_ResidueFile = residues;
  data.run.g_NWaterYears = 1;
  calendar::RunSettings settings;
  calendar::RunResidueTables t;
  calendar::MarkWaterFoodforms(data.support, data.run.g_NWaterYears, t);
  ui::ScriptedHost host("answer OK\n");
  int16_t status = 0;
  calendar::BuildRunResidueTables(host, data, settings, t, status);
  EXPECT_EQ(status, 0) << host.Transcript();
  EXPECT_EQ(host.Transcript().rfind("box \"Note:\" information [OK]: PRZM-EXAMS residue data will be used", 0), 0u)
      << host.Transcript();
  EXPECT_EQ(data.run.g_PEDirectApplied, 2);
}

// Whatever the seed and data set: bottled water has a food form, and the
// direct-water sources' food forms stay one run in commodity order.
TEST(SampleFilesTest, EveryCatalogueGivesBottledWaterAFoodformAmongTheOtherSources) {
  for (int dataSet : {0, 1, 2}) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      Options options;
      options.dataSet = dataSet;
      options.seed = seed;
      const Catalogue c = MakeCatalogue(options);
      const Commodity* tap = &c.commodities[kFirstDirectWaterSource - 1];
      EXPECT_EQ(tap[1].nFoodforms, 1) << dataSet << " " << seed;
      int next = tap[0].firstFoodform;
      for (int i = 0; i < 4; ++i) {
        if (tap[i].nFoodforms == 0) continue;
        EXPECT_EQ(tap[i].firstFoodform, next) << dataSet << " " << seed << " " << i;
        next += tap[i].nFoodforms;
      }
      EXPECT_EQ(next, c.commodities[kFirstIndirectWaterSource - 1].firstFoodform) << dataSet << " " << seed;
    }
  }
}

}  // namespace
}  // namespace installation
