/*
 * Plays scripted set-up sessions and checks the inputs of a dietary analysis: the residue file,
 * the matching file and the potency. Each test writes the files its script names before PlayAll,
 * because the dialogs and checks look for them on disk. Accepted values are then read from the run
 * parameters or the form, and refusals from the transcript. Where Print Check List is clicked, its
 * result decides the answer in the script: OK closes a refusal, No follows an accepted check.
 */
#include <gtest/gtest.h>

#include "tests/calendar/inputs/InputsFixture.h"
#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

// The title of the check's refusal boxes; the accepted cases look for its absence.
const char* const kTitle = "Checking status of run parameters";

/// A point-estimate residue file of one commodity, with the version text
/// given.
std::string ResidueFile(const std::string& version) {
  // The version text goes into the header, the only part that varies; the commodity line is the
  // same for each test.
  return testing::ResidueHeader(version) + " 999  0 \r\n 7 \"0700000000\",\"2\", 1.25  1  1  0 \"Apricot\", \"\"\r\n";
}

// The opening steps of most scripts: they name the analysis, tick the dietary part and pick the
// residue file. A test that uses them has to write chem.R08 itself.
const char* const kDietary = "type frmZaZi.txtAnalysis \"Diet\"\nclick frmZaZi.chkDietary\nfile \"chem.R08\"\n";

// With the dietary part alone, the run must hold no AGM entries and the printed list must not
// mention an AGM file. The potency and the oral maximum are not typed, so 1.0 and 100 are what the
// form supplies by itself.
TEST(RunCheckInputsTest, ADietaryOnlyAnalysisChecks) {
  SetUpScript run(std::string(kDietary) + "show frmZaZi.txtPotency\nclick frmZaZi.cmdCheck\nanswer No\n");
  run.WorkFile("chem.R08", ResidueFile("05-10-aNH2"));
  const std::string transcript = run.PlayAll();
  EXPECT_NE(transcript.find("frmZaZi.txtPotency: 1.0\n"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find(kTitle), std::string::npos) << transcript;
  const RunParameters& p = run.cx->run;
  EXPECT_EQ(p.g_DietaryYN, "Y");
  EXPECT_EQ(p.g_NonDietaryYN, "N");
  EXPECT_EQ(p.g_ResidueFile, run.Work() + "chem.R08");
  EXPECT_EQ(run.cx->agm.g_NAGMEntries, 0);
  // The check list is read back from the file the check wrote, with CR LF around each line, so
  // that only whole lines match.
  const std::string list = run.ProgramFile("SorvRunP.fil");
  EXPECT_NE(list.find("\r\nInclude non-dietary analysis: No\r\n"), std::string::npos) << list;
  EXPECT_NE(list.find("\r\nMaximum daily exposure amounts: Oral = 100 mg/kg-BodyWt/day\r\n"), std::string::npos)
      << list;
  EXPECT_EQ(list.find("AGM file"), std::string::npos);
}

// The residue file's extension is its own name's: a dot of a folder or of
// the stem is none.
TEST(RunCheckInputsTest, AResidueFileUnderAFolderWithADotChecks) {
  // The first name has a dot in a folder only. The second has one in the folder and one in the
  // stem, and its extension is in lower case.
  for (const char* name : {"Study 2.1/pelq/Sample.R08", "v2.0 study/v1.0 run.r08"}) {
    SCOPED_TRACE(name);
    SetUpScript run("type frmZaZi.txtAnalysis \"Diet\"\nclick frmZaZi.chkDietary\nfile \"" + std::string(name) +
                    "\"\nclick frmZaZi.cmdCheck\nanswer No\n");
    run.WorkFile(name, ResidueFile("05-10-aNH2"));
    const std::string transcript = run.PlayAll();
    EXPECT_EQ(transcript.find(kTitle), std::string::npos) << transcript;
    // The path is stored as picked, behind the working folder, with its case and blanks kept.
    EXPECT_EQ(run.cx->run.g_ResidueFile, run.Work() + name);
  }
}

// A matching-file name typed without an extension gets ".DMFN", under a
// folder with a dot as under any other.
TEST(RunCheckInputsTest, AMatchingFileNameWithoutAnExtensionGetsItsOwn) {
  for (const char* folder : {"Study 2.1", "plain"}) {
    SCOPED_TRACE(folder);
    // Moving the focus to another box is what completes the name; no check is run here.
    SetUpScript run(std::string(kDietary) + "click frmZaZi.chkDMF\ntype frmZaZi.txtDMF \"" + folder +
                    "/match\"\nfocus frmZaZi.txtAnalysis\n");
    run.WorkFile("chem.R08", ResidueFile("05-10-aNH2"));
    const std::string transcript = run.PlayAll();
    EXPECT_EQ(transcript.find("Dietary Matching File"), std::string::npos) << transcript;
    EXPECT_EQ(run.cx->analysis.zaziForm.txtDMF.Text(), std::string(folder) + "/match.DMFN");
  }
}

// The file is refused as soon as it is picked: the script answers the box without clicking Print
// Check List. The other tests use the version text "05-10-aNH2", which is accepted. After the
// refusal the dietary tick and the file name are both taken back, so no half-chosen input remains.
TEST(RunCheckInputsTest, AResidueFileWithoutTheMakeCodeIsRefused) {
  SetUpScript run(std::string(kDietary) + "answer OK\n");
  run.WorkFile("chem.R08", ResidueFile("04-01-bNH2"));
  const std::string transcript = run.PlayAll();
  EXPECT_NE(transcript.find("04-01-bNH2"), std::string::npos) << transcript;
  const frmZaZi& w = run.cx->analysis.zaziForm;
  EXPECT_EQ(w.chkDietary.Value(), ui::vbUnchecked);
  EXPECT_EQ(w.txtResFile.Text(), "");
}

// The pass file carries the names in quotes, which have no escape for a
// double quote: a typed name with one is refused, though its file exists.
TEST(RunCheckInputsTest, AMatchingFileNameThePassFileCannotStoreIsRefused) {
  // Inside a script text a doubled quote stands for one quote, so the name typed is Ana
  // "best".DMFN.
  SetUpScript run(std::string(kDietary) +
                  "click frmZaZi.chkDMF\ntype frmZaZi.txtDMF \"Ana \"\"best\"\".DMFN\"\nclick frmZaZi.cmdCheck\nanswer OK\n");
  run.WorkFile("chem.R08", ResidueFile("05-10-aNH2"));
  run.folder().Write("Ana \"best\".DMFN", "");
  const std::string transcript = run.PlayAll();
  EXPECT_NE(transcript.find(Box(kTitle, "exclamation [OK]",
                                "The name Ana \"best\".DMFN cannot be used: the program's files cannot store a name "
                                "that holds a double quote (\") or a character outside the Western European character "
                                "set.")),
            std::string::npos)
      << transcript;
}

// Only a name is typed and no part is ticked, so the check must stop with its own title rather
// than the one used for wrong values.
TEST(RunCheckInputsTest, NothingIncludedIsRefused) {
  SetUpScript run("type frmZaZi.txtAnalysis \"None\"\nclick frmZaZi.cmdCheck\nanswer OK\n");
  EXPECT_NE(run.PlayAll().find(Box("Insufficient information to procede", "exclamation [OK]",
                                   "At a minimum you must include Dietary, Advanced Water, or Non-dietary analysis.")),
            std::string::npos);
}

// The text is read as a leading number: blanks before it are skipped and letters after it ignored,
// so "3x" gives 3. "abc" has no number and is refused like 0.
TEST(RunCheckInputsTest, TheDietaryPotency) {
  struct Case {
    const char* typed;
    float stored;  ///< 0: refused
  };
  for (const Case& c : {Case{"0", 0}, Case{"-2", 0}, Case{"abc", 0}, Case{"  2.5", 2.5f}, Case{"3x", 3}}) {
    SCOPED_TRACE(c.typed);
    // A stored value of 0 marks a refusal, which works because the check accepts no potency of 0.
    SetUpScript run(std::string(kDietary) + "type frmZaZi.txtPotency \"" + c.typed + "\"\nclick frmZaZi.cmdCheck\n" +
                    (c.stored == 0 ? "answer OK\n" : "answer No\n"));
    run.WorkFile("chem.R08", ResidueFile("05-10-aNH2"));
    const std::string transcript = run.PlayAll();
    if (c.stored == 0)
      EXPECT_NE(transcript.find(Box(kTitle, "exclamation [OK]", "Dietary residue potency value must be greater than 0.")),
                std::string::npos)
          << transcript;
    else
      EXPECT_EQ(run.cx->run.g_DietaryPotency, c.stored) << transcript;
  }
}

}  // namespace
}  // namespace calendar
