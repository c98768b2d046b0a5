// Treatment files older than version 7, read and converted; the fixtures
// under rud/ are hand-made in each older layout.
#include <gtest/gtest.h>

#include "platform/ui/Constants.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"
#include "tests/treatment/TreatmentFixture.h"
#include "treatment/TreatmentReader.h"
#include "treatment/VarnelContext.h"

namespace treatment {
namespace {

// Compared whole, line breaks included, with the first notice that reading an older file gives.
const char* const kOldFormat =
    "Warning! This is an older RUD file format in which residue values were entered separately by age group and "
    "contact values may have been differentiated by application schedule. \n\r\n\r"
    "Be sure to check the current status of residue and contact values under 'Exposure Scenarios'.";

// Changes the first occurrence only, so callers add neighbouring characters or the next line to
// `from` until it picks out the one they mean. If `from` is not found the test is marked failed,
// but the text comes back unchanged and the test runs on.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(TreatmentConversionTest, AVersion605DermalFileWithHandToMouth) {
  TreatmentData d;
  const TreatmentReadOutcome o = d.Read(Fixture("rud/v605_dermal.rud"), 0, "Old.RUD");
  EXPECT_EQ(o.status, 0) << LastNotice(o);
  ASSERT_EQ(o.notices.size(), 1u);
  EXPECT_EQ(o.notices[0].text, kOldFormat);
  EXPECT_EQ(o.notices[0].title, "Loading RUD file");
  EXPECT_EQ(o.notices[0].style, ui::vbInformation);
  // This file's route has a library name, Old.SCN, so nothing has to be written out for it. The
  // version 3 file further down sets the flag.
  EXPECT_FALSE(o.temporaryLibrariesDue);
  const TreatmentModel& m = *d.model;
  // The suffix matters: 6.05 has no exact binary form, so a float read from the file would not
  // equal the double 6.05.
  EXPECT_EQ(m.g_TreatmentFileVersion, 6.05f);
  // Route code 4 is the dermal route, with its ORAL section.
  EXPECT_EQ(m.g_RouteDone, (std::array<int16_t, 4>{0, 0, 1, 0}));
  // The model numbers its routes 1 to 3 and leaves slot 0 unused, so the file's code 4 ends up as
  // index 2. A file's route code must not be used as an index directly.
  EXPECT_EQ(m.g_OldFileRoute, kDermal);
  EXPECT_EQ(d.state.g_CurrentRoute, kDermal);
  EXPECT_EQ(m.g_ContactNormalized[kDermal], 1);
  EXPECT_EQ(m.g_ContactLibFile[kDermal], "Old.SCN");
  // Each ORAL row gives a population, a percentage and an index. The rows " 1  25  0 " and " 6  0
  // 4 " set the percentage for population 1 and the index for population 6.
  EXPECT_EQ(m.g_HtMPercent[1], 25);
  EXPECT_EQ(m.g_HtMIndex[6], 4);
  // The old schedule header: the active periods feed the persistence; 60
  // weeks are capped at 365 days, the PA period is 365 days.
  EXPECT_EQ(m.g_Schedules[kSA].Model, 1);
  EXPECT_EQ(m.g_Schedules[kPA].SameWeekday, 1);
  EXPECT_EQ(m.g_Schedules[kPA].FollowOn[1][2], 30);
  // 60 weeks are 420 days, cut to 365. That equals the professional period, so the two agree and
  // one persistence value can stand for both.
  EXPECT_EQ(m.g_MaxPersistDays[kDermal][1], 365);
  // The last population's residue row stays; the scenario's contact block
  // is the route's set 1; the applicator indices come from APEXPOS.
  EXPECT_EQ(m.g_ResidueIndex[kDermal][1][1][1], 7);
  EXPECT_EQ(m.g_ResidueIndex[kDermal][1][1][2], 8);
  EXPECT_EQ(m.g_NumContactPeriods[kDermal][1], 1);
  // The subscripts are route, contact set, population and period: population 6 has contact record
  // 4 in the first period.
  EXPECT_EQ(m.g_ContactIndex[kDermal][1][6][1], 4);
  EXPECT_EQ(m.g_ApplicatorContactIndex[kDermal][1][1], 2);
  EXPECT_EQ(m.g_ApplicatorResidueIndex[kDermal][1], 9);
  EXPECT_EQ(m.g_TreatmentChemical, "Chemical X");
  EXPECT_EQ(m.g_Comment, "A comment");
  // The converted scenario writes in the current layout and reads back.
  TreatmentData again;
  // The second reading starts from an empty model. A converted value that the current layout wrote
  // in one way and read in another would make the second text differ from the first.
  const std::string text = d.Compose();
  EXPECT_EQ(again.Read(text).status, 0);
  EXPECT_EQ(again.Compose(), text);
}

TEST(TreatmentConversionTest, RouteCodeTwoHasNoOralSection) {
  std::string text = Fixture("rud/v605_dermal.rud");
  // The line breaks on both sides pick the line that holds nothing but the route code.
  text = Replaced(text, "\n 4 \n", "\n 2 \n");
  // Despite the variable's name, the text it reads has its ORAL section cut out. With code 2 the
  // reader goes straight on to what follows, which the chemical name, still read correctly,
  // confirms.
  TreatmentData withOral;
  EXPECT_EQ(withOral.Read(Replaced(text, "ORAL\n 1  25  0 \n 6  0  4 \n", "")).status, 0);
  EXPECT_EQ(withOral.model->g_HtMPercent[1], 0);
  EXPECT_EQ(withOral.model->g_TreatmentChemical, "Chemical X");
  TreatmentData missing;
  // The unchanged fixture has code 4, for which the section is required, so a misspelt keyword
  // refuses the file.
  const TreatmentReadOutcome o =
      missing.Read(Replaced(Fixture("rud/v605_dermal.rud"), "ORAL\n", "ORALS\n"), 0, "Old.RUD");
  EXPECT_EQ(LastNotice(o), "In file Old.RUD code ORAL is missing or out of place.");
}

TEST(TreatmentConversionTest, DifferentActivePeriodsLeaveThePersistenceToTheUser) {
  // In these schedule headers the third number is the active period and the second its unit, 1 for
  // days and 2 for weeks. Self-application keeps its 60 weeks, cut to 365 days, against 21 days
  // here, so the periods no longer agree.
  const std::string text = Replaced(Fixture("rud/v605_dermal.rud"), " 2  1  365  1 ", " 2  1  21  1 ");
  TreatmentData d;
  const TreatmentReadOutcome o = d.Read(text);
  EXPECT_EQ(o.status, 0);
  // The notice about the older format comes first; the one about the persistence is added to it.
  // Neither stops the reading, and the status stays 0.
  ASSERT_EQ(o.notices.size(), 2u);
  EXPECT_EQ(o.notices[1].text,
            "Warning! The variable(s) labeled 'Maximum Active Exposure Period' in the old RUD file cannot be "
            "converted to 'Maximum Period of Residue Persistence' in this RUD file because different values were "
            "used for Self-application ( 365) and Professional-application ( 21). You must update these variables "
            "on each of the  1 residue scenarios.");
  EXPECT_EQ(o.notices[1].title, "Converting older RUD file to new RUD file format");
  // No choice is made between 365 and 21: the value stays 0 until the user enters one.
  EXPECT_EQ(d.model->g_MaxPersistDays[kDermal][1], 0);
  // Four weeks and 28 days are the same period.
  TreatmentData same;
  // `text` already holds the 21 days put in above, so that is what becomes 28, and 60 weeks become
  // 4. Since 4 x 7 = 28, only the notice about the older format is left.
  const TreatmentReadOutcome s =
      same.Read(Replaced(Replaced(text, " 1  2  60  0 ", " 1  2  4  0 "), " 2  1  21  1 ", " 2  1  28  1 "));
  EXPECT_EQ(s.notices.size(), 1u);
  EXPECT_EQ(same.model->g_MaxPersistDays[kDermal][1], 28);
}

TEST(TreatmentConversionTest, AVersion3FileWritesItsLibrariesBesideTheScenario) {
  testing_support::TempFolder folder;
  TreatmentData d;
  const TreatmentReadOutcome o = d.Read(Fixture("rud/v3_inhalation.rud"), 0, "V3.RUD");
  EXPECT_EQ(o.status, 0) << LastNotice(o);
  // The library records of so old a file are held in the model alone. The flag tells the caller to
  // write them out with WriteTemporaryLibraries, as done below.
  EXPECT_TRUE(o.temporaryLibrariesDue);
  ASSERT_EQ(o.notices.size(), 2u);
  EXPECT_EQ(o.notices[1].text,
            "Warning: In file V3.RUD the values for Applicator Residue Amount ( 0) and/or Applicator Contact Amount "
            "( .5) cannot be transferred to the current RUD file format (versions 6.0 and later). Only Applicator "
            "Residue Indices and Applicator Contact Indices can now be used in an RUD file. Please convert the "
            "amounts to index-based values using distribution type 0 (constant) in the appropriate Residue and "
            "Contact libraries.");
  EXPECT_EQ(o.notices[1].title, "Reading old-style RUD file");
  EXPECT_EQ(o.notices[1].style, ui::vbExclamation);
  const TreatmentModel& m = *d.model;
  EXPECT_EQ(m.g_MaxPersistDays[kInhalation][1], 28);  // self-application only: 4 weeks
  EXPECT_EQ(m.g_Assigned[kSA][kInhalation][1][1], -1);
  // The residue records keep their file order: rows 1 to 3.
  EXPECT_EQ(m.g_ResLib.Count, 3);
  EXPECT_EQ(m.g_ResLib.RecNo[1], 5);
  EXPECT_EQ(m.g_ResLib.RecNo[3], 12);
  // The records 5, 9 and 12 take rows 1, 2 and 3. RowOfRec leads from a record number to its row,
  // RecNo back again.
  EXPECT_EQ(m.g_ResLib.RowOfRec[9], 2);
  EXPECT_EQ(m.g_ResLib.MaxRec, 12);
  // The old layout's type -1 is kept as read; it turns into type 0 only when the library is
  // written, as the first record of TempCon1.SCN shows.
  EXPECT_EQ(m.g_ConLib.Type[1], -1);
  EXPECT_EQ(m.g_OldCumDistDesc[3], "Contact table");

  // The folder is given without its final separator, and gains it.
  std::string project = folder.path();
  // The result is the name of the file that could not be written, and is empty on success.
  const std::string failed = WriteTemporaryLibraries(*d.model, project);
  EXPECT_EQ(failed, "");
  EXPECT_EQ(project, folder.path() + "/");
  // The digit in the name is the route's number, 1 for inhalation and 3 for oral, so the routes do
  // not overwrite each other's files. The model's library names are set to the full paths written.
  EXPECT_EQ(d.model->g_ContactLibFile[kInhalation], folder / "TempCon1.SCN");
  EXPECT_EQ(d.model->g_ResidueLibFile[kInhalation], folder / "TempRes1.SRS");
  // Cumulative tables are numbered afresh in the written library. Record 2 names distribution 3 in
  // the old file and goes out with table 1, and record 4 with table 2; the record numbers
  // themselves, with the gap at 3, are unchanged.
  EXPECT_EQ(folder.Read("TempCon1.SCN"),
            "CONTACTSUBSET\r\n"
            "1,0,2.5,\"Fraction contact\",\"\",\"\",0\r\n"
            "2,7,1,2,0,1,1,3,\"\",\"\",\"\",0\r\n"
            "4,7,2,2,0,1,1,3,\"Second cumulative\",\"\",\"\",0\r\n");
  EXPECT_EQ(folder.Read("TempRes1.SRS"),
            "RESIDUESUBSET\r\n"
            "5,0,0,\"\",\"\",\"\",0\r\n"
            "9,1,.1,.2,\"Uniform residue\",\"\",\"\",0\r\n"
            "12,6,\"Residue1.RDF\",\"\",\"\",\"\",0\r\n");
}

TEST(TreatmentConversionTest, AVersion21FileCarriesContactsInItsResidueRows) {
  TreatmentData d;
  const TreatmentReadOutcome o = d.Read(Fixture("rud/v21_oral.rud"));
  EXPECT_EQ(o.status, 0) << LastNotice(o);
  const TreatmentModel& m = *d.model;
  EXPECT_EQ(m.g_RouteDone[kOral], 1);
  // The contacts found in the residue rows become one contact set of a single period that runs
  // through week 52, with an index for each population: 7 for population 1 and 8 for population 2.
  EXPECT_EQ(m.g_NumContactPeriods[kOral][1], 1);
  EXPECT_EQ(m.g_ContactThruWeek[kOral][1][1], 52);
  EXPECT_EQ(m.g_ContactIndex[kOral][1][1][1], 7);
  EXPECT_EQ(m.g_ContactIndex[kOral][1][2][1], 8);
  EXPECT_EQ(m.g_ResidueIndex[kOral][1][1][2], 2);
  EXPECT_EQ(m.g_DegradParam[kOral][1][1], 4.5f);
  EXPECT_EQ(m.g_MaxPersistDays[kOral][1], 21);  // no self-application: 3 weeks of PA
  // Types 4 and 5 had two parameters up to version 2.1.
  EXPECT_EQ(m.g_ConLib.Param[1][2], 2);
  EXPECT_EQ(m.g_ResLib.Type[1], 5);
  // A two-parameter type fills the first two slots and leaves the third at 0. Reading three values
  // here would take the next field of the row as a parameter and shift what follows.
  EXPECT_EQ(m.g_ResLib.Param[1][2], .2f);
  EXPECT_EQ(m.g_ResLib.Param[1][3], 0);
}

TEST(TreatmentConversionTest, AVersion02FileHasNoLibraryRecords) {
  testing_support::TempFolder folder;
  TreatmentData d;
  const TreatmentReadOutcome o = d.Read(Fixture("rud/v02_oral.rud"));
  EXPECT_EQ(o.status, 0) << LastNotice(o);
  // With no residue scenarios and no records the written libraries consist of their keyword line
  // alone, and the writing still counts as a success.
  EXPECT_EQ(d.model->g_NumResidueScenarios[kOral], 0);
  std::string project = folder.path() + "/";
  EXPECT_EQ(WriteTemporaryLibraries(*d.model, project), "");
  EXPECT_EQ(folder.Read("TempCon3.SCN"), "CONTACTSUBSET\r\n");
  EXPECT_EQ(folder.Read("TempRes3.SRS"), "RESIDUESUBSET\r\n");
  // The folder does not exist. The name returned is that of the contact library and not of the
  // residue library, with the missing separator put in.
  std::string missing = folder / "none";
  EXPECT_EQ(WriteTemporaryLibraries(*d.model, missing), folder / "none/TempCon3.SCN");
}

TEST(TreatmentConversionTest, OldContentOutsideTheModelIsRefused) {
  const std::string v3 = Fixture("rud/v3_inhalation.rud");
  const std::string bounds = " lies outside the bounds that this program can hold.";
  // Each case alters one place in a file that otherwise reads, so the message can come from that
  // place alone. Distribution 4 is a possible number, but the file does not define it, so it gets
  // a message naming the record instead of a line. Type -1 belongs to this layout, while -2 is
  // refused.
  const struct {
    std::string from, to, message;
  } cases[] = {
      {"\n 1 \n 0 \n 1  0  0", "\n 5 \n 0 \n 1  0  0", "In file V3.RUD a count or code at line 8" + bounds},
      {" 3  2  1 ", " 101  2  1 ", "In file V3.RUD a count or code at line 40" + bounds},
      {" 3  2  1 ", " 3  21  1 ", "In file V3.RUD a count or code at line 40" + bounds},
      {" 2  7  3  0 ", " 2  7  4  0 ",
       "In file V3.RUD record 2 names cumulative distribution 4, which the file does not hold."},
      {" 1 -1  2.5  1 ", " 1 -2  2.5  1 ", "In file V3.RUD a count or code at line 26" + bounds},
      {" 3 \n 1 -1", " 1001 \n 1 -1", "In file V3.RUD a count or code at line 25" + bounds},
      {"CUMDIST", "CUMDIS", "In file V3.RUD code CUMDIST is missing or out of place."},
      {"APEXPOS", "APEX", "In file V3.RUD code APEXPOS is missing or out of place."},
      {" 6  9 ", " 5  9 ", "In file V3.RUD at ASSIGN.1 the population code is incorrect."},
      {" 6  4 \nAPEXPOS", " 5  4 \nAPEXPOS",
       "In file V3.RUD at ASSIGN.1 the population code for contact weeks is incorrect."},
  };
  for (const auto& c : cases) {
    TreatmentData d;
    const TreatmentReadOutcome o = d.Read(Replaced(v3, c.from, c.to), 0, "V3.RUD");
    EXPECT_EQ(o.status, 1) << c.from;
    EXPECT_EQ(LastNotice(o), c.message);
  }
}

TEST(TreatmentConversionTest, AppendingAddsTheOldRouteAndReplacesTheFirstDocumentationLines) {
  TreatmentData d;
  TreatmentModel& m = *d.model;
  for (int i = 1; i <= 5; ++i) m.g_DocLines[i] = "open " + std::to_string(i);
  // The same populations as in the file, 1 and 6. An append with other populations is refused, as
  // the next test shows.
  m.g_PopIncluded = {0, 1, 0, 0, 0, 0, 1};
  m.g_RouteDone[kInhalation] = 1;
  m.g_ProbSelfApp = 1;  // the open scenario's share decides the persistence
  // A mark in a slot of the open scenario. Afterwards the 7 must still be there and AppsN[1] still
  // 0, so the file's own schedules have been read past without being stored.
  m.g_Schedules[kSA].AppsN[2] = 7;
  const TreatmentReadOutcome o = d.Read(Fixture("rud/v605_dermal.rud"), 1, "Old.RUD");
  EXPECT_EQ(o.status, 0) << LastNotice(o);
  EXPECT_EQ(m.g_DocLines[1], "Old dermal file");
  EXPECT_EQ(m.g_DocLines[3], "third line");
  EXPECT_EQ(m.g_DocLines[4], "open 4");
  EXPECT_EQ(m.g_DocLines[5], "open 5");
  EXPECT_EQ(m.g_RouteDone, (std::array<int16_t, 4>{0, 1, 1, 0}));
  EXPECT_EQ(d.state.g_CurrentRoute, kDermal);
  EXPECT_EQ(m.g_ProbSelfApp, 1);
  EXPECT_EQ(m.g_Schedules[kSA].AppsN[2], 7);  // the open scenario's schedules stay
  EXPECT_EQ(m.g_Schedules[kSA].AppsN[1], 0);
  EXPECT_EQ(m.g_TreatmentType, "");
  EXPECT_EQ(m.g_MaxPersistDays[kDermal][1], 365);
  EXPECT_EQ(m.g_TreatmentChemical, "Chemical X");
}

// Two different refusals: status 3 when the route is already present, 1 when the populations
// differ. The first model has matching populations, and the second has no route done, so each
// meets only its own refusal.
TEST(TreatmentConversionTest, AppendRefusals) {
  TreatmentData same;
  same.model->g_PopIncluded = {0, 1, 0, 0, 0, 0, 1};
  same.model->g_RouteDone[kDermal] = 1;
  const TreatmentReadOutcome route = same.Read(Fixture("rud/v605_dermal.rud"), 1, "Old.RUD");
  EXPECT_EQ(route.status, 3);
  EXPECT_EQ(LastNotice(route),
            "The exposure route (Dermal) in the RUD file to be appended (Old.RUD) is the same as the exposure route in "
            "the current RUD file. This RUD file cannot be appended.");
  EXPECT_EQ(route.notices.back().title, "Appending RUD file");
  TreatmentData other;
  other.model->g_PopIncluded = {0, 1, 1, 0, 0, 0, 1};
  const TreatmentReadOutcome pops = other.Read(Fixture("rud/v605_dermal.rud"), 1, "Old.RUD");
  EXPECT_EQ(pops.status, 1);
  EXPECT_EQ(LastNotice(pops),
            "The age groups included in the appended file do not match the age groups included in the master file. "
            "Can't append this RUD file.");
  EXPECT_EQ(pops.notices.back().style, ui::vbInformation);
}

// The editor's reader reads an append into a copy: a refusal leaves the
// scenario as it was, documentation lines and route marks included.
TEST(TreatmentConversionTest, ARefusedAppendLeavesTheScenarioAsItWas) {
  testing_support::TempFolder folder;
  const std::string name = folder.Write("Old.RUD", Fixture("rud/v605_dermal.rud"));
  ui::ScriptedHost host("answer OK\nanswer OK\nanswer OK\n");
  auto cx = std::make_unique<VarnelContext>(host);
  FillNameTables(cx->state);
  InitTreatmentModel(cx->model, 6);
  cx->model.g_DocLines[1] = "mine";
  cx->model.g_PopIncluded = {0, 1, 0, 0, 0, 0, 1};
  cx->model.g_RouteDone[kDermal] = 1;
  int16_t status = 0;
  ReadTreatmentFile(*cx, name, 1, status);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(cx->model.g_DocLines[1], "mine");
  // The refused file is a dermal one; its route must not become the current route either.
  EXPECT_EQ(cx->state.g_CurrentRoute, 0);
  // Reset so that the value checked next can only come from the second call.
  status = 0;
  ReadTreatmentFile(*cx, folder / "none.RUD", 0, status);
  EXPECT_EQ(status, 1);
  const std::string transcript = host.Transcript();
  EXPECT_NE(transcript.find("box \"Appending RUD file\" information [OK]: The exposure route (Dermal)"),
            std::string::npos);
  // The last box in the transcript belongs to the missing file; the search from the end skips the
  // refusal shown before it.
  EXPECT_EQ(transcript.substr(transcript.rfind("box")),
            "box \"Warning\" none [OK]: Can't find file " + folder / "none.RUD" + "\nanswer OK\n");
}

}  // namespace
}  // namespace treatment
