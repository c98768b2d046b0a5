/*
 * Starts the acute program in temporary installations and checks what it takes from the support
 * and set-up files, and how it ends when one of them is absent or damaged. Most tests change or
 * remove files in the installation folder first and then start the program or call one function,
 * because the files are read at that moment. LocateSetupFile and CheckSupportFiles are also called
 * directly on a context that has already started. The transcripts record boxes, answers and, for
 * whole program runs, the closing \"end\".
 */
#include "acute/inputs/AcuteSupport.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "acute/AcuteStartUp.h"
#include "platform/ui/ProgramRunner.h"
#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

using testing_support::TempFolder;
using testing_support::TempInstallation;

ui::ScriptedRun RunAcuteScript(const std::string& script) { return ui::RunScriptText(script, RunAcute); }

TEST(AcuteStartUpTest, StartsWithTheInstallationsCaptionAndExtensions) {
  // The installation has to exist before the form is shown, since showing it loads the names and
  // settings checked below.
  TempInstallation folder(0);
  std::string caption;
  const ui::ScriptedRun run = ui::RunScriptText("", [&](ui::Host& host) {
    AcuteContext context(host);
    context.acuteForm.Show();
    // The context lives only inside the lambda, so the caption is copied out for the check after
    // the run.
    caption = context.acuteForm.Caption();
    EXPECT_EQ(context.names.g_ResidueExt, "R98");
    EXPECT_EQ(context.names.g_BatchExt, "B98");
    EXPECT_EQ(context.names.g_VersionText, "3.15");
    EXPECT_EQ(context.setup.g_CompanyName, "Synthetic Installation Inc.");
    EXPECT_EQ(context.support.g_PersonNumberFileName, "PersNum.ran");
  });
  EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
  EXPECT_EQ(caption, "PELQ-VIVU Acute Analysis (3.15, VIVU 1998) CSFII 1994-96, 1998");
}

TEST(AcuteStartUpTest, EachMissingFileEndsTheProgramWithItsMessage) {
  struct Case {
    std::vector<const char*> remove;
    std::string box;
  };
  const Case cases[] = {
      {{"RacSort.ran", "Pelqnames.txt"},
       "box \"Fatal error!\" critical [OK]: The following support file(s) are missing from the PELQ directory:  "
       "Pelqnames.txt RacSort.ran.   Can't continue.\n"},
      {{"SetupPELQNH.txt"},
       "box \"Missing Set Up File\" information [OK]: Can't find file setupPELQNH.txtin ZEVURUDU folder. Run "
       "ZEVURUDU and use File|Setup feature to create this file.\n"},
  };
  for (const Case& c : cases) {
    TempInstallation folder(2);
    for (const char* name : c.remove) std::filesystem::remove(name);
    const ui::ScriptedRun run = RunAcuteScript("answer OK\n");
    // Ending the program after a fatal message is a normal finish for the script; only the
    // transcript shows that it stopped early.
    EXPECT_EQ(run.status, ui::kScriptOk) << run.transcript;
    EXPECT_EQ(run.transcript, c.box + "answer OK\nend\n");
  }
}

TEST(AcuteStartUpTest, DamagedSupportAndSetUpFilesEndTheProgramNamingTheFile) {
  {
    TempInstallation folder(2);
    // The reason after \"used: \" is left unchecked, so only the title and the named file are
    // fixed. The block ends the installation's life before the next one is set up.
    folder.folder().Write("PelqSupport.txt", "title\r\nDataSet=2\r\n05-10-a\r\n");
    const ui::ScriptedRun run = RunAcuteScript("answer OK\n");
    EXPECT_NE(run.transcript.find("box \"Fatal error!\" critical [OK]: The support file PelqSupport.txt cannot be "
                                  "used: "),
              std::string::npos)
        << run.transcript;
    EXPECT_NE(run.transcript.find("answer OK\nend\n"), std::string::npos);
  }
  {
    TempInstallation folder(2);
    folder.folder().Write("SetupPELQNH.txt", "c:\\res\\\r\n 60 \r\nD\r\n");
    const ui::ScriptedRun run = RunAcuteScript("answer OK\n");
    EXPECT_NE(run.transcript.find("box \"Fatal error!\" critical [OK]: The set-up file setupPELQNH.txt cannot be "
                                  "used: SetupPELQNH.txt ends before its line 9.   Can't continue.\n"),
              std::string::npos)
        << run.transcript;
  }
  {
    // Garbage where the residue folder stands names the set-up file, not a
    // residue file in a garbled folder.
    TempInstallation folder(2);
    folder.folder().Write("SetupPELQNH.txt", "Dkfj3 zzq\r\n60\r\nD\r\nCo\r\nc\\\r\n\r\nN\r\n\r\n\r\n");
    const ui::ScriptedRun run = RunAcuteScript("answer OK\n");
    EXPECT_NE(run.transcript.find("box \"Fatal error!\" critical [OK]: The set-up file setupPELQNH.txt cannot be "
                                  "used: line 1 of SetupPELQNH.txt holds no folder name ending in \\ or /.   Can't "
                                  "continue.\n"),
              std::string::npos)
        << run.transcript;
  }
}

TEST(AcuteStartUpTest, ANineLineSetUpFileLeavesPrintCommentsEmpty) {
  AcuteProgram p("");
  EXPECT_EQ(p.context->setup.g_PrintCommentsYN, "Y");
  // Nine lines are enough to start; the print comments setting is the tenth and becomes empty,
  // with no message. The comma in the company name shows that the line is taken whole.
  p.installation.folder().Write("SetupPELQNH.txt", "r\\\r\n55\r\nA\r\nAcme, Inc.\r\nc\\\r\n\r\nN\r\n\r\n\r\n");
  ui::ScriptedHost host("");
  // The second context reads the rewritten file, while the one in p keeps the values it loaded
  // before.
  AcuteContext nine(host);
  nine.acuteForm.Show();
  EXPECT_EQ(nine.setup.g_PrintCommentsYN, "");
  EXPECT_EQ(nine.setup.g_CompanyName, "Acme, Inc.");
  EXPECT_EQ(nine.setup.g_PageNumbersYN, "N");
  EXPECT_EQ(host.Transcript(), "");
}

TEST(LocateSetupFileTest, AsksForTheFolderAndKeepsTheStartUpPageSettings) {
  TempFolder other;
  // The name differs in case from the one in the messages, and the file must still be found.
  other.Write("setuppelqnh.TXT", "d:\\other\\res\\\r\n 55 \r\nA\r\nAcme, Inc.\r\nd:\\food\\\r\nsix\r\nN\r\n\r\n\r\nN\r\n");
  // The first folder doesn't exist, so the question is asked twice before the second answer is
  // accepted.
  AcuteProgram p("input \"" + other.path() + "/none\"\nanswer OK\ninput \"" + other.path() + "\"\n");
  std::filesystem::remove("SetupPELQNH.txt");
  LocateSetupFile(*p.context);
  const std::string question =
      "inputbox \"Directory problem\" default \"\\PELQ\": Can't find setupPELQNH.txt file in current directory. "
      "Enter directory location of \\PELQ or press cancel to end.\n";
  EXPECT_EQ(p.Transcript(), question + "input \"" + other.path() + "/none\"\n" +
                                "box \"Error\" none [OK]: Invalid directory\nanswer OK\n" + question + "input \"" +
                                other.path() + "\"\n");
  const AcuteContext& c = *p.context;
  EXPECT_EQ(c.names.g_ProgramFolder, other.path());
  EXPECT_EQ(c.setup.g_ResidueFolder, "d:\\other\\res\\");
  EXPECT_EQ(c.setup.g_CompanyName, "Acme, Inc.");
  EXPECT_EQ(c.setup.g_PrintCommentsYN, "N");
  // The file found says 55 and A, but these two settings keep their values from start-up, while
  // the folders, company and print comments settings are replaced.
  EXPECT_EQ(c.setup.g_LinesPerPage, 60);
  EXPECT_EQ(c.setup.g_PercentileOrder, "D");
  EXPECT_EQ(c.acuteForm.lblDefault.Caption(), "d:\\other\\res\\");
}

TEST(LocateSetupFileTest, ABlankAnswerEndsTheProgram) {
  AcuteProgram p("input cancel\n");
  std::filesystem::remove("SetupPELQNH.txt");
  // The call is made outside the script runner, so the end of the program reaches the test as an
  // exception.
  EXPECT_THROW(LocateSetupFile(*p.context), ui::ProgramEnded);
}

TEST(CheckSupportFilesTest, TheRunsFilesByBasisAndTheParticipantFileOfDataSet0) {
  AcuteProgram p("", 0);
  const common::SupportFileSettings& support = p.context->support;
  RunDataFiles run;
  // Basis 1 takes the intake files by occasion and basis 0 the daily ones. The same run object
  // serves both calls, so the second has to overwrite the first one's names.
  ASSERT_TRUE(CheckSupportFiles(support, 1, run).ok());
  EXPECT_EQ(run.supportList[1], "RacMaster.ran");
  EXPECT_EQ(run.supportList[3], "setupPELQNH.txt");
  EXPECT_EQ(run.supportList[4], "Pelqnames.txt");
  EXPECT_EQ(run.supportList[5], "");
  EXPECT_EQ(run.supportList[6], "PersNum.ran");
  for (int i = support.g_ConsumptionFirst; i <= support.g_ConsumptionLast; ++i)
    EXPECT_EQ(run.intakeFiles[static_cast<size_t>(i)],
              support.g_ConsumptionFilesOccasion[static_cast<size_t>(i - support.g_ConsumptionFirst)]);
  EXPECT_EQ(run.intakeCounts, (std::array<int16_t, 5>{0, 1, 1, 1, 1}));
  ASSERT_TRUE(CheckSupportFiles(support, 0, run).ok());
  EXPECT_EQ(run.intakeFiles[static_cast<size_t>(support.g_ConsumptionFirst)], support.g_ConsumptionFilesDaily[0]);

  std::filesystem::remove("PersNum.ran");
  std::filesystem::remove("FFMaster.ran");
  const EngineOutcome missing = CheckSupportFiles(support, 0, run);
  // The function shows no box; it hands back the message and the request to end, and the caller
  // acts on them. The missing names come in list order, each followed by a semicolon and a blank,
  // the last one included.
  EXPECT_TRUE(missing.endProgram);
  EXPECT_EQ(missing.message.title, "PELQ");
  EXPECT_EQ(missing.message.style, ui::vbCritical);
  EXPECT_EQ(missing.message.text,
            "The following PELQ-VIVU support files are missing in the PELQ folder: FFMaster.ran; PersNum.ran; ");
}

}  // namespace
}  // namespace acute
