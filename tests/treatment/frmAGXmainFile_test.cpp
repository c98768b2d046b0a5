// The File menu of the treatment editor on the sample installation.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/treatment/RouteWindow.h"
#include "tests/treatment/TreatmentFixture.h"
#include "tests/treatment/VarnelScript.h"
#include "treatment/frmAGXmain.h"

namespace treatment {
namespace {

const char* const kOpenSample = "click frmAGXmain.mnuOpen\nfile \"Sample.RUD\"\n";

std::string Saved(const std::string& name) {
  return Box("Confirmation", "none [OK]", "File " + name + " has been saved.") + "answer OK\n";
}

TEST(frmAGXmainFileTest, OpenedAndSavedTheSampleIsTheSameFile) {
  VarnelScript run(std::string(kOpenSample) + "click frmAGXmain.mnuSave\nanswer OK\n");
  const std::string before = run.folder().Read("work/Sample.RUD");
  const std::string transcript = run.Play();
  EXPECT_EQ(transcript.substr(transcript.find("box")), Saved(run.Work() + "Sample.RUD"));
  EXPECT_EQ(run.folder().Read("work/Sample.RUD"), before);
  EXPECT_EQ(run.state().g_TreatmentSaved, 1);
}

// The documentation edited with the keys across its line breaks is saved as
// the box shows it, and the file opens again with it.
TEST(frmAGXmainFileTest, DocumentationEditedAcrossALineBreakIsSavedAsShownAndOpensAgain) {
  const std::string key = "key frmAGXmain.txtDoc ";
  VarnelScript run(std::string(kOpenSample) + key + "Ctrl+End\n" + key + "Left\n" + key + "Q\n" + key + "Home\n" +
                   key + "Backspace\n" + key + "W\nshow frmAGXmain.txtDoc\nclick frmAGXmain.mnuSave\nanswer OK\n"
                   "click frmAGXmain.mnuClose\n" + kOpenSample + "show frmAGXmain.txtDoc\n");
  const std::string shown = "Sample treatment scenarioWof a synthetic installationQ";
  const std::string transcript = run.Play();
  const std::string box = "frmAGXmain.txtDoc:\n  | " + shown + "\n  | \n";
  EXPECT_EQ(transcript.find(box), transcript.find("frmAGXmain.txtDoc")) << transcript;
  EXPECT_NE(transcript.rfind(box), transcript.find(box)) << transcript;
  const std::string saved = run.folder().Read("work/Sample.RUD");
  EXPECT_EQ(saved.substr(0, saved.find("\r\nSTART")), shown);
  EXPECT_EQ(run.main().txtDoc.Text(), shown + "\r\n");
}

TEST(frmAGXmainFileTest, RefusalsWithoutANamedFile) {
  VarnelScript run("click frmAGXmain.mnuSave\nanswer OK\nclick frmAGXmain.mnuSaveAs\nanswer OK\n"
                   "click frmAGXmain.mnuClose\nanswer OK\n" +
                   std::string(kOpenSample) + "click frmAGXmain.mnuNew\nanswer OK\nclick frmAGXmain.mnuOpen\nanswer OK\n");
  const std::string transcript = run.Play();
  EXPECT_EQ(transcript.substr(0, transcript.find("open ")),
            Box("Error", "information [OK]", "No file is currently open") + "answer OK\n" +
                Box("Error", "information [OK]", "No file is currently open") + "answer OK\n" +
                Box("Attention!", "exclamation [OK]", "No RUD file is currently open.") + "answer OK\n");
  EXPECT_EQ(transcript.substr(transcript.find("box", transcript.find("open "))),
            Box("Warning!", "critical [OK]", "Can't open new file until current file is closed. (Use 'File/Close'") +
                "answer OK\n" +
                Box("Warning!", "critical [OK]", "Can't open file until current file is closed. (Use 'File/Close')") +
                "answer OK\n");
}

// A probability the windows cannot hold is damage: the file is refused
// and no file is named, so nothing can be saved from the reading.
TEST(frmAGXmainFileTest, AProbabilityOutsideZeroToOneRefusesTheFile) {
  VarnelScript run(std::string(kOpenSample) + "answer OK\nanswer OK\nclick frmAGXmain.mnuSaveAs\nanswer OK\n");
  std::string text = run.folder().Read("work/Sample.RUD");
  const std::string selfShare = "\r\nSA\r\n .75 \r\n";
  ASSERT_NE(text.find(selfShare), std::string::npos);
  text.replace(text.find(selfShare), selfShare.size(), "\r\nSA\r\n -1 \r\n");
  run.folder().Write("work/Sample.RUD", text);
  const std::string t = run.Play();
  const std::string name = run.Work() + "Sample.RUD";
  EXPECT_EQ(t.substr(t.find("box")),
            Box("Warning", "none [OK]", "In file " + name + " a probability at line 13 lies outside 0 to 1.") +
                "answer OK\n" +
                Box("Warning", "exclamation [OK]",
                    "File " + name + " is not a valid residue file. Try another file name.") +
                "answer OK\n" + Box("Error", "information [OK]", "No file is currently open") + "answer OK\n");
  EXPECT_EQ(run.state().g_TreatmentFileNamed, 0);
  EXPECT_EQ(run.folder().Read("work/Sample.RUD"), text);
}

// While the route scenario window or the library manager opened from it
// is open, the commands that would put another file, or none, under it
// wait until it is closed.
TEST(frmAGXmainFileTest, FileCommandsWaitForTheRouteWindow) {
  const std::string refusal =
      Box("Exposure Scenarios", "information [OK]",
          "The route window of Dermal is open over this file. Close it first ('Exit to RUD Menu' or 'Cancel "
          "Changes').") +
      "answer OK\n";
  RouteWindow run("answer OK\nanswer OK\nanswer OK\nanswer OK\nanswer Yes\nanswer No\n");
  run.Route(kDermal);
  frmAGXmain& m = run.main();
  const size_t from = run.host->Transcript().size();
  m.mnuClose.UserClick();
  m.mnuNew.UserClick();
  m.mnuOpen.UserClick();
  m.mnuAppend.Click();  // enabled only for an older file
  EXPECT_EQ(run.host->Transcript().substr(from), refusal + refusal + refusal + refusal);
  EXPECT_EQ(run.state().g_TreatmentFileNamed, 1);
  EXPECT_EQ(m.lblFileName2.Caption(), "Sample.RUD");
  EXPECT_TRUE(run.w().Visible());
  // Closed, the window lets the file go.
  run.w().cmdCancel.UserClick();
  m.mnuClose.UserClick();
  EXPECT_EQ(run.state().g_TreatmentFileNamed, 0);
}

// Every window that shows part of the open file holds it, the schedule
// windows as the route window: New, Open, Close, Append, Exit and the main
// window's close box are refused with the message naming the window, which
// comes forward, and the file stays open under it.  Exit would otherwise
// save the file without what the window holds and close it unstored.
TEST(frmAGXmainFileTest, FileCommandsWaitForEveryWindowOverTheFile) {
  const std::string close = " is open over this file. Close it first ('Exit to RUD Menu' or 'Cancel Changes').";
  const struct {
    const char* window;
    std::function<ui::Form&(RouteWindow&)> open;
    std::string refusal;
  } kWindows[] = {
      {"route window",
       [](RouteWindow& r) -> ui::Form& {
         r.Route(kDermal);
         return r.w();
       },
       Box("Exposure Scenarios", "information [OK]", "The route window of Dermal" + close)},
      {"self-application schedules (model I)",
       [](RouteWindow& r) -> ui::Form& {
         r.main().mnuAppScenSA.UserClick();
         return r.cx->apps1;
       },
       Box("Application Schedules", "information [OK]", "The schedule window of Self-Application" + close)},
      {"professional schedules (model II)",
       [](RouteWindow& r) -> ui::Form& {
         r.main().mnuAppScenPA.UserClick();
         return r.cx->apps2;
       },
       Box("Application Schedules", "information [OK]", "The schedule window of Professional Application" + close)},
  };
  const struct {
    const char* command;
    std::function<void(frmAGXmain&)> run;
  } kCommands[] = {
      {"New", [](frmAGXmain& m) { m.mnuNew.UserClick(); }},
      {"Open", [](frmAGXmain& m) { m.mnuOpen.UserClick(); }},
      {"Close", [](frmAGXmain& m) { m.mnuClose.UserClick(); }},
      {"Append", [](frmAGXmain& m) { m.mnuAppend.Click(); }},  // enabled only for an older file
      {"Exit", [](frmAGXmain& m) { m.mnuExit.UserClick(); }},
      {"close box", [](frmAGXmain& m) { m.UserClose(); }},
  };
  for (const auto& window : kWindows) {
    for (const auto& command : kCommands) {
      SCOPED_TRACE(std::string(window.window) + ", " + command.command);
      RouteWindow run("answer OK\n");
      ui::Form& w = window.open(run);
      ASSERT_TRUE(w.Visible()) << run.host->Transcript();
      const size_t from = run.host->Transcript().size();
      command.run(run.main());
      EXPECT_EQ(run.host->Transcript().substr(from), window.refusal + "answer OK\n");
      EXPECT_TRUE(run.main().Loaded());
      EXPECT_EQ(run.state().g_TreatmentFileNamed, 1);
      EXPECT_TRUE(w.Visible());
      EXPECT_EQ(run.host->screen().ActiveForm(), &w) << "the window to close is not in front";
    }
  }
  // Left by its Return, a schedule window lets the file go.
  RouteWindow run("answer No\n");  // not saved before the close
  run.main().mnuAppScenSA.UserClick();
  run.cx->apps1.cmdReturn.UserClick();
  ASSERT_FALSE(run.cx->apps1.Visible()) << run.host->Transcript();
  run.main().mnuClose.UserClick();
  EXPECT_EQ(run.state().g_TreatmentFileNamed, 0) << run.host->Transcript();
}

TEST(frmAGXmainFileTest, SaveRefusesATemporaryLibraryName) {
  VarnelScript run("file \"Sample.RUD\"\nanswer OK\nanswer OK\n");
  frmAGXmain& w = run.main();
  w.mnuOpen.UserClick();
  run.model().g_ResidueLibFile[kOral] = run.Work() + "tempres3.srs";
  w.mnuSave.UserClick();
  w.mnuSaveAs.UserClick();
  const std::string t = run.host->Transcript();
  EXPECT_EQ(t.substr(t.find("box")),
            Box("Can't save with temporary filename for Residue Function Library", "information [OK]",
                "You must change the temporary residue library file name (TempResi.SRS) to a permanent file name "
                "before you save this file. Use the menu to go the 'Exposure Schedule' screen and click on 'Edit "
                "File' in the Residue Function Library box; then resave this file with a new file name.") +
                "answer OK\n" +
                Box("Can't save Residue Function Library", "information [OK]",
                    "You must change the temporary residue library file name (TempResi.SRS) to a permanent file "
                    "name before you save this file. Use the menu to go to 'Exposure Scenario/Oral ' screen and "
                    "click on 'Edit Lib' in the Residue Function Library box; then resave this file with a new file "
                    "name.") +
                "answer OK\n");
  // Any letter case counts; the contact library is tested first.
  run.model().g_ContactLibFile[kInhalation] = "TempCon1.SCN";
  VarnelScript other("file \"Sample.RUD\"\nanswer OK\n");
  other.main().mnuOpen.UserClick();
  other.model().g_ContactLibFile[kDermal] = "tempcon1.scn";
  other.main().mnuSave.UserClick();
  EXPECT_NE(other.host->Transcript().find("Can't save with temporary filename for Contact Function Library"),
            std::string::npos);
}

// Opening a version 3 file writes its route's temporary libraries into the
// project folder; New after Close removes them from there.
TEST(frmAGXmainFileTest, NewRemovesTheTemporaryLibrariesOfAConvertedFile) {
  VarnelScript run("file \"v3.RUD\"\nanswer OK\nanswer OK\nfile \"Next.RUD\"\n");
  run.folder().Write("work/v3.RUD", Fixture("rud/v3_inhalation.rud"));
  run.main().mnuOpen.UserClick();
  ASSERT_TRUE(std::filesystem::exists(run.folder() / "work/TempCon1.SCN")) << run.host->Transcript();
  ASSERT_TRUE(std::filesystem::exists(run.folder() / "work/TempRes1.SRS"));
  run.main().mnuClose.UserClick();
  run.main().mnuNew.UserClick();
  EXPECT_FALSE(std::filesystem::exists(run.folder() / "work/TempCon1.SCN")) << run.host->Transcript();
  EXPECT_FALSE(std::filesystem::exists(run.folder() / "work/TempRes1.SRS"));
  EXPECT_EQ(run.state().g_TreatmentFileName, run.Work() + "Next.RUD");
}

TEST(frmAGXmainFileTest, SaveAsAsksBeforeReplacingAFile) {
  VarnelScript run(std::string(kOpenSample) +
                   "click frmAGXmain.mnuSaveAs\nfile \"Dermal.SCN\"\nanswer No\nfile \"Sample.SCN\"\nanswer Cancel\n"
                   "click frmAGXmain.mnuSaveAs\nfile \"Copy.RUD\"\nanswer OK\n");
  const std::string transcript = run.Play();
  const std::string replace = "Warning!\" question Yes/[No]/Cancel: File ";
  EXPECT_NE(transcript.find(replace + run.Work() + "Dermal.SCN already exists. Write over?"), std::string::npos);
  // Save As keeps the title the dialog was last given; the name it starts
  // from is kept only when it ends in ".RUD".
  EXPECT_NE(transcript.find(Dialog("save", "Open Existing RUD File", run.Work(), run.Work() + "Sample.RUD",
                                   "RUD files (*.RUD)|*.RUD")),
            std::string::npos);
  EXPECT_EQ(transcript.substr(transcript.rfind("box")), Saved(run.Work() + "Copy.RUD"));
  EXPECT_EQ(run.folder().Read("work/Copy.RUD"), run.folder().Read("work/Sample.RUD"));
  EXPECT_EQ(run.state().g_TreatmentFileName, run.Work() + "Copy.RUD");
  EXPECT_EQ(run.main().lblFileName2.Caption(), run.Work() + "Copy.RUD");
  EXPECT_EQ(run.main().lblDate2.Caption(), "2/3/2001/4:05:06 AM");
}

TEST(frmAGXmainFileTest, AFailedSaveLeavesTheFileMarkedAsChanged) {
  VarnelScript run("file \"Sample.RUD\"\nanswer OK\n");
  frmAGXmain& w = run.main();
  w.mnuOpen.UserClick();
  w.chkPop(1).UserClick();
  w.chkPop(1).UserClick();
  run.model().g_PostAppMode[kOral][1] = 5;  // a mode the writer refuses
  const std::string before = run.folder().Read("work/Sample.RUD");
  w.mnuSave.UserClick();
  const std::string t = run.host->Transcript();
  EXPECT_EQ(t.substr(t.find("box")),
            Box("Warning", "exclamation [OK]",
                "File " + run.Work() +
                    "Sample.RUD could not be saved (a residue scenario has a post-application mode other than 3 or "
                    "4).") +
                "answer OK\n");
  EXPECT_EQ(run.state().g_TreatmentSaved, 0);
  EXPECT_EQ(run.folder().Read("work/Sample.RUD"), before);
}

// An older file's conversion leaves a scenario's persistence at 0 days when
// its two kinds had different active periods: the save refuses it, as the
// file would not open again, and says where to enter it.
TEST(frmAGXmainFileTest, SaveRefusesAScenarioWithoutItsPersistence) {
  VarnelScript run("file \"Sample.RUD\"\nanswer OK\nanswer OK\n");
  frmAGXmain& w = run.main();
  w.mnuOpen.UserClick();
  run.model().g_MaxPersistDays[kDermal][1] = 0;
  const std::string before = run.folder().Read("work/Sample.RUD");
  w.mnuSave.UserClick();
  w.mnuSaveAs.UserClick();
  const std::string refusal = Box("Warning", "none [OK]",
                                  "The maximum period of residue persistence of Scenario #1 of the Dermal exposure "
                                  "route must be between 1 and 365 days. Enter it under 'Exposure Scenarios' before "
                                  "saving this file.") +
                              "answer OK\n";
  const std::string t = run.host->Transcript();
  EXPECT_EQ(t.substr(t.find("box")), refusal + refusal);
  EXPECT_EQ(run.folder().Read("work/Sample.RUD"), before);
}

// Yes at Close saves through Save As's checks, the header read first.
TEST(frmAGXmainFileTest, CloseAnsweredYesSavesTheEditedHeader) {
  VarnelScript run(std::string(kOpenSample) +
                   "type frmAGXmain.txtChemName \"Newazine\"\nclick frmAGXmain.chkPop(2)\nclick frmAGXmain.chkPop(2)\n"
                   "click frmAGXmain.mnuClose\nanswer Yes\nfile \"Edited.RUD\"\nanswer OK\n"
                   "click frmAGXmain.mnuClose\n");
  const std::string transcript = run.Play();
  EXPECT_NE(transcript.find(Box("Hold on a minute!", "question [Yes]/No/Cancel",
                                "Do you want to save this file before closing it.")),
            std::string::npos);
  EXPECT_EQ(Lines(run.folder().Read("work/Edited.RUD")).end()[-2], "Newazine");
  // The file stayed open after the save; the second Close closed it.
  EXPECT_EQ(run.state().g_TreatmentFileNamed, 0);
  EXPECT_EQ(run.main().lblFileName2.Caption(), "(not yet named)");
  EXPECT_EQ(run.main().txtChemName.Text(), "");
}

TEST(frmAGXmainFileTest, CloseAnsweredCancelOrNo) {
  VarnelScript run(std::string(kOpenSample) +
                   "click frmAGXmain.chkPop(2)\nclick frmAGXmain.mnuClose\nanswer Cancel\n"
                   "click frmAGXmain.mnuClose\nanswer Yes\nfile cancel\n");
  run.Play();
  EXPECT_EQ(run.state().g_TreatmentFileNamed, 1);
  EXPECT_EQ(run.state().g_TreatmentSaved, 0);
  VarnelScript no(std::string(kOpenSample) + "click frmAGXmain.chkPop(2)\nclick frmAGXmain.mnuClose\nanswer No\n");
  no.Play();
  EXPECT_EQ(no.state().g_TreatmentFileNamed, 0);
  EXPECT_EQ(no.state().g_TreatmentSaved, 1);
  EXPECT_EQ(no.model().g_TreatmentChemical, "Sampleazine");  // the model stays until New or Open
}

TEST(frmAGXmainFileTest, ExitAsksOnlyAboutChanges) {
  VarnelScript quiet(std::string(kOpenSample) + "click frmAGXmain.mnuExit\n");
  EXPECT_THROW(quiet.Play(), ui::ProgramEnded);
  EXPECT_FALSE(quiet.main().Loaded());
  VarnelScript kept(std::string(kOpenSample) +
                    "click frmAGXmain.chkPop(2)\nclick frmAGXmain.mnuExit\nanswer Cancel\n"
                    "type frmAGXmain.cmbTreatment \"  \"\nclose frmAGXmain\nanswer Yes\nanswer OK\n");
  const std::string transcript = kept.Play();
  EXPECT_NE(transcript.find(Box("Warning!", "none [Yes]/No/Cancel", "Save file first?")), std::string::npos);
  // Yes saves through Save As's checks: a header readmain refuses keeps the
  // editor open.
  EXPECT_EQ(transcript.substr(transcript.rfind("box")),
            Box("Warning!", "none [OK]", "Can't proceed without treatment name.") + "answer OK\n");
  EXPECT_TRUE(kept.main().Loaded());
  VarnelScript no(std::string(kOpenSample) + "click frmAGXmain.chkPop(2)\nclick frmAGXmain.mnuExit\nanswer No\n");
  EXPECT_THROW(no.Play(), ui::ProgramEnded);
}

// Appending: a dermal file of version 6.5 open, an inhalation file of
// version 3 appended; refused appends leave scenario and route marks.
struct OldDermalOpen : VarnelScript {
  explicit OldDermalOpen(const std::string& answers) : VarnelScript("file \"old.RUD\"\nanswer OK\n" + answers) {
    std::string text = Fixture("rud/v605_dermal.rud");
    folder().Write("work/Old.SCN", "CONTACTSUBSET\r\n1,0,1,\"one\",\"\",\"\",0\r\n");
    folder().Write("work/Old.SRS", "RESIDUESUBSET\r\n5,0,1,\"five\",\"\",\"\",0\r\n");
    folder().Write("work/old.RUD", text);
    folder().Write("work/v3.RUD", Fixture("rud/v3_inhalation.rud"));
    main().mnuOpen.UserClick();
  }
};

const char* const kExplained = "answer OK\n";  // the append's explanation

TEST(frmAGXmainFileTest, AppendAddsAnOldRouteAndKeepsTheHandToMouthValues) {
  // The old format, the persistence the open scenario's share cannot
  // convert, and the applicator amount.
  OldDermalOpen run(std::string(kExplained) + "file \"v3.RUD\"\nanswer OK\nanswer OK\nanswer OK\n");
  run.main().mnuAppend.UserClick();
  EXPECT_EQ(run.main().lblInhalation.Caption(), " X");
  EXPECT_EQ(run.main().lblDermal.Caption(), " X");
  EXPECT_EQ(run.state().g_CurrentRoute, kInhalation);
  EXPECT_EQ(run.model().g_HtMPercent[1], 25);  // the dermal route's, kept
  EXPECT_EQ(run.model().g_HtMIndex[6], 4);
  EXPECT_EQ(run.model().g_ContactLibFile[kInhalation], run.Work() + "TempCon1.SCN");
  EXPECT_NE(run.folder().Read("work/TempRes1.SRS"), "");
  EXPECT_EQ(run.model().g_DocLines[1], "Version 3 file");
  EXPECT_EQ(run.model().g_TreatmentType, "Garden Plants");
  EXPECT_EQ(run.model().g_MaxPersistDays[kInhalation][1], 0);
}

TEST(frmAGXmainFileTest, RefusedAppendsLeaveTheScenarioAsItWas) {
  const struct {
    const char* file;
    std::string answers;
  } cases[] = {
      {"Sample.RUD", "answer OK\n"},                             // version 7 or later
      {"old.RUD", "answer OK\nanswer OK\n"},                    // the same route
      {"pops.RUD", "answer OK\nanswer OK\nanswer OK\n"},        // other populations
  };
  for (const auto& c : cases) {
    OldDermalOpen run(std::string(kExplained) + "file \"" + c.file + "\"\n" + c.answers);
    std::string pops = Fixture("rud/v3_inhalation.rud");
    pops.replace(pops.find(" 1  0  0  0  0  1 "), 18, " 1  1  0  0  0  1 ");
    run.folder().Write("work/pops.RUD", pops);
    const std::string doc = run.model().g_DocLines[1];
    run.main().mnuAppend.UserClick();
    EXPECT_EQ(run.model().g_DocLines[1], doc) << c.file;
    EXPECT_EQ(run.model().g_RouteDone, (std::array<int16_t, 4>{0, 0, 1, 0})) << c.file;
    EXPECT_EQ(run.main().lblInhalation.Caption(), "") << c.file;
    EXPECT_EQ(run.model().g_ResLib.Count, 1) << c.file;
    EXPECT_EQ(run.state().g_CurrentRoute, kDermal) << c.file;
  }
}

// Every header box the person edits marks the file changed: Exit asks
// before the edit is lost.
TEST(frmAGXmainFileTest, AnEditedHeaderBoxIsAskedAboutAtExit) {
  const char* const edits[] = {
      "type frmAGXmain.txtChemName \"Newazine\"\n",
      "type frmAGXmain.txtComment \"Changed comment\"\n",
      "type frmAGXmain.cmbTreatment \"Indoor Foggers\"\n",
      "select frmAGXmain.cmbTreatment \"Garden Plants\"\n",
  };
  for (const char* edit : edits) {
    VarnelScript run(std::string(kOpenSample) + edit + "click frmAGXmain.mnuExit\nanswer Cancel\n");
    const std::string transcript = run.Play();
    EXPECT_TRUE(transcript.ends_with(Box("Warning!", "none [Yes]/No/Cancel", "Save file first?") + "answer Cancel\n"))
        << edit << transcript;
    EXPECT_TRUE(run.main().Loaded()) << edit;
  }
}

// What the route window stores after a save made while it is open is a
// change the file does not hold yet.
TEST(frmAGXmainFileTest, RouteChangesAfterASaveAreAskedAboutAtExit) {
  const char* const changes[] = {
      "type frmContact.txtMaxResPersist \"20\"\nclick frmContact.cmdExit\n",
      "click frmContact.cmdDeleteRoute\nanswer Yes\n",
  };
  for (const char* change : changes) {
    VarnelScript run(std::string(kOpenSample) + "click frmAGXmain.mnuDermal\nclick frmAGXmain.mnuSave\nanswer OK\n" +
                     change + "click frmAGXmain.mnuExit\nanswer Cancel\n");
    const std::string transcript = run.Play();
    EXPECT_NE(transcript.find(Saved(run.Work() + "Sample.RUD")), std::string::npos) << transcript;
    EXPECT_TRUE(transcript.ends_with(Box("Warning!", "none [Yes]/No/Cancel", "Save file first?") + "answer Cancel\n"))
        << change << transcript;
  }
}

// A menu command takes no focus, so the box being typed in has not run
// its own rules yet: Save runs them first and saves what the window shows.
TEST(frmAGXmainFileTest, SaveAppliesTheFocusedBoxsRulesFirst) {
  VarnelScript region(std::string(kOpenSample) +
                      "click frmAGXmain.optByRegion\ntype frmAGXmain.txtRegionProb(1) \"5\"\n"
                      "click frmAGXmain.mnuSave\nanswer OK\n");
  region.Play();
  TreatmentData saved;
  ASSERT_EQ(saved.Read(region.folder().Read("work/Sample.RUD")).status, 0);
  EXPECT_EQ(saved.model->g_TreatProb[0], 0);
  EXPECT_EQ(saved.model->g_TreatProb[1], 5);
  EXPECT_EQ(region.main().txtRegionProb(0).Text(), "");
  VarnelScript share(std::string(kOpenSample) + "type frmAGXmain.txtPrPA \"50\"\nclick frmAGXmain.mnuSave\nanswer OK\n");
  share.Play();
  ASSERT_EQ(saved.Read(share.folder().Read("work/Sample.RUD")).status, 0);
  EXPECT_EQ(saved.model->g_ProbSelfApp, .5f);
  EXPECT_EQ(share.main().txtPrSA.Text(), "50");
}

// A failed save names the file and the system's reason.
TEST(frmAGXmainFileTest, AFailedSaveSaysWhy) {
  VarnelScript run(std::string(kOpenSample) + "click frmAGXmain.mnuSaveAs\nfile \"none/B.RUD\"\nanswer OK\n");
  const std::string transcript = run.Play();
  const std::string box = transcript.substr(transcript.rfind("box"));
  EXPECT_TRUE(box.starts_with("box \"Warning\" exclamation [OK]: File " + run.Work() +
                              "none/B.RUD could not be saved (cannot create "))
      << box;
  EXPECT_TRUE(box.ends_with(": No such file or directory).\nanswer OK\n")) << box;
}

// The listing's "Last saved" is the stamp the file holds: the one written
// by the last save, none for a new file.
TEST(frmAGXmainFileTest, TheSaveStampIsTheOneTheFileHolds) {
  VarnelScript run("clock \"2024-05-06 07:08:09\"\nfile \"Sample.RUD\"\nanswer OK\nfile \"Fresh.RUD\"\n");
  run.main().mnuOpen.UserClick();
  EXPECT_EQ(run.model().g_TreatmentSavedDateTime, "02-03-2001/04:05:06");
  run.main().mnuSave.UserClick();
  EXPECT_EQ(run.model().g_TreatmentSavedDateTime, "05-06-2024/07:08:09");
  EXPECT_EQ(Lines(run.folder().Read("work/Sample.RUD"))[4], "05-06-2024/07:08:09");
  run.main().mnuClose.UserClick();
  run.main().mnuNew.UserClick();
  EXPECT_EQ(run.model().g_TreatmentSavedDateTime, "");
}

}  // namespace
}  // namespace treatment
