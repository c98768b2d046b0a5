/*
 * Checks how a batch file is parsed, listed and opened. The first tests feed text straight to the
 * parser through ReadText and compare the failure flag, the message and the filled list; temporary
 * folders come in where residue files have to be found on disk or a listing has to be written. The
 * OpenBatchFileTest group uses a scripted program instead, going from the file dialog through the
 * parser to the residue files, and looks at the transcript and at the state left in the context
 * and the main form. The lists are one-based, with an empty element at index 0.
 */
#include "acute/AcuteFileCommands.h"
#include "acute/inputs/BatchFile.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/acute/AcuteProgram.h"

namespace acute {
namespace {

using testing_support::TempFolder;

// Plain text, not a file on disk. Messages quote it whole, and the folder taken from it runs
// through the last backslash: c:\runs\.
constexpr const char* kName = "c:\\runs\\b.B08";

// Parses from memory, with R08 as the extension the residue files must have. Slot 0 is used where
// the named residue files don't exist on disk; the tests that depend on their presence pass slot 4
// and the path of a real batch file.
BatchReadOutcome ReadText(const std::string& text, AcuteBatchList& list, int16_t slot = 0,
                          const std::string& name = kName) {
  return ReadBatchText(files::ItemReader::FromText(text, name), name, "R08", slot, list);
}

// Each text breaks one rule, so the expected message also shows which check answers. Title and
// text are compared exactly, double blanks included.
TEST(BatchFileTest, RefusalsAndTheirMessages) {
  struct Case {
    std::string text;
    const char* title;
    std::string message;
  };
  const std::string readError1 = "Error reading batch file in line  1 after START keyword. Can't continue.";
  const std::string extension = "All residue files in the batchfile must have the extension R08. Can't use this batch file.";
  const std::string noExtension = std::string("Batch file: ") + kName +
                                  "  The output file name for reports cannot have a file extension. It will be "
                                  "assigned an extention during the analysis.";
  const Case cases[] = {
      {"some notes\r\nno keyword here\r\n", "Warning", std::string("Can't find START keyword in batch file ") + kName},
      {"START\r\n 0 \r\na.R08, r\r\n", "Warning",
       std::string("Stated number of files in batch file ") + kName + " must > 0."},
      {"START\r\ntwo\r\na.R08, r\r\n", "Warning", readError1},
      {"START\r\n-1 \r\n", "Warning", readError1},
      {"START\r\n", "Warning", readError1},
      {"START\r\n 3 \r\na.R08, r\r\nb.R08, s\r\n", "Warning",
       "Error reading batch file in line  4 after START keyword. Can't continue."},
      {"START\r\n 1 \r\na.r98, r\r\n", "Warning", extension},
      {"START\r\n 1 \r\nR08, r\r\n", "Warning", extension},
      {"START\r\n 1 \r\nsub\\a.R08, r\r\n", "Batch file error",
       "Residue file sub\\a.R08 contains path; paths not allowed in batch file."},
      {"START\r\n 1 \r\na.R08, old.Mcl\r\n", "Warning",
       std::string("Batch file: ") + kName + " PELQ-VIVU Acute cannot use batch files with MCL files."},
      {"START\r\n 1 \r\na.R08, a.R08\r\n", "Warning", noExtension},
      {"START\r\n 1 \r\na.R08, rep.txt\r\n", "Warning", noExtension},
      {"START\r\n 1 \r\na.R08, d:rep\r\n", "Batch file error",
       "Report filename d:rep contains path; paths not allowed in batch file."},
      // A "/" is a separator of this host as well.
      {"START\r\n 1 \r\nsub/a.R08, r\r\n", "Batch file error",
       "Residue file sub/a.R08 contains path; paths not allowed in batch file."},
      {"START\r\n 1 \r\na.R08, out/rep\r\n", "Batch file error",
       "Report filename out/rep contains path; paths not allowed in batch file."},
      {"START\r\n 1 \r\na.R08,\r\n\r\n", "Warning",
       std::string("Batch file: ") + kName + "  You must specify a common report file name with each residue file name."},      // Two entries of one report name, compared without case.
      {"START\r\n 3 \r\na.R08, Day\r\nb.R08, Night\r\nc.R08, day\r\n", "Warning",
       std::string("Batch file: ") + kName +
           "  Entries 1 (a.R08, Day) and 3 (c.R08, day) both name the report file day: the reports of entry 3 would "
           "replace those of entry 1. Each entry needs a report file name of its own."},
  };
  for (const Case& c : cases) {
    // A fresh list for each case, so nothing taken in by an earlier text can influence the next.
    AcuteBatchList list;
    const BatchReadOutcome read = ReadText(c.text, list);
    EXPECT_EQ(read.failure, 1) << c.text;
    EXPECT_EQ(read.message.title, c.title) << c.text;
    EXPECT_EQ(read.message.text, c.message) << c.text;
  }
}

// Covers the tolerant side of the parser: notes before the keyword, extensions in either case, an
// entry split over two lines, blanks around names and lines beyond the stated count.
TEST(BatchFileTest, DocumentationEntriesAndWhatTheyMayLookLike) {
  AcuteBatchList list;
  // "restarted" contains "start", so the notes end there and " 3 " is read as the count.
  // "SECOND.R08," takes its report name from the following line, and "v1.0 run.R08" shows that an
  // earlier dot does not spoil the extension. The fourth entry lies past the count of 3 and is
  // left out.
  const BatchReadOutcome read =
      ReadText("Runs of May\r\nrestarted after the review\r\n 3 \r\nfirst.r08, One\r\nSECOND.R08,\r\nTwo\r\n"
               "v1.0 run.R08 ,  Three  \r\nignored.R08, Four\r\n",
               list);
  ASSERT_EQ(read.failure, 0) << read.message.text;
  // A line holding the letters of the keyword inside a word ends the notes.
  EXPECT_EQ(read.documentation, "\r\nRuns of May");
  EXPECT_EQ(list.g_BatchFolder, "c:\\runs\\");
  ASSERT_EQ(list.g_BatchCount, 3);
  EXPECT_EQ(list.g_BatchResidueFile, (std::vector<std::string>{"", "first.r08", "SECOND.R08", "v1.0 run.R08"}));
  EXPECT_EQ(list.g_BatchReportName, (std::vector<std::string>{"", "One", "Two", "Three"}));

  // One residue file in two entries, each with its own reports, is taken.
  AcuteBatchList twice;
  EXPECT_EQ(ReadText("START\r\n 2 \r\na.R08, Low\r\na.R08, High\r\n", twice).failure, 0);

  // A name with a drive but no backslash: the folder is then the text through the colon.
  AcuteBatchList drive;
  EXPECT_EQ(ReadText("START\r\n 1 \r\na.R08, r\r\n", drive, 0, "d:b.B08").failure, 0);
  EXPECT_EQ(drive.g_BatchFolder, "d:");
}

// Residue files are looked up beside the batch file, not in the current directory. The current
// directory holds a b.R08 and runs/ does not, so a lookup relative to the process would wrongly
// succeed.
TEST(BatchFileTest, ResidueFilesMustBeInTheBatchFolder) {
  TempFolder folder;
  const std::string batch = folder.Write("runs/b.B08", "");
  folder.Write("runs/a.R08", "x");
  folder.Write("b.R08", "x");
  // Kept for the end of the test: the current directory belongs to the whole process, and this one
  // is inside a temporary folder.
  const std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  AcuteBatchList list;
  // The entry says A.r08 and the file is a.R08, so the lookup has to ignore case even on a host
  // whose file system does not.
  const BatchReadOutcome found = ReadText("START\r\n 1 \r\nA.r08, a\r\n", list, 4, batch);
  EXPECT_EQ(found.failure, 0) << found.message.text;
  const BatchReadOutcome elsewhere = ReadText("START\r\n 2 \r\na.R08, a\r\nb.R08, b\r\n", list, 4, batch);
  EXPECT_EQ(elsewhere.failure, 1);
  EXPECT_EQ(elsewhere.message.text, "Can't find residue file " + folder.path() +
                                        "/runs/b.R08. Use Batch File Editor to correct filename.");
  // With the residue file present a report named like a residue file is
  // taken for one.
  const BatchReadOutcome residueName = ReadText("START\r\n 1 \r\na.R08, a.r08\r\n", list, 4, batch);
  // The slot 0 case "a.R08, a.R08" is refused for its file extension instead; here the report name
  // matches a file that exists, and that gives a different message.
  EXPECT_EQ(residueName.message.text,
            "Batch file: " + batch + "  You must specify a common report file name with each residue file name.");
  // The checks above are EXPECT and not ASSERT, so a failed one still reaches this line.
  std::filesystem::current_path(previous);
}

// Report names start at column 40, after 39 characters of residue file name and padding. A residue
// file name too long for that gets a line to itself.
TEST(BatchFileTest, TheListingPutsTheReportNamesAtColumn40) {
  TempFolder folder;
  AcuteBatchList list;
  list.g_BatchCount = 2;
  // The second name has 40 + 4 = 44 characters, more than the 39 available, so its report name
  // moves to the next line behind 39 blanks.
  list.g_BatchResidueFile = {"", "A.R08", std::string(40, 'L') + ".R08"};
  list.g_BatchReportName = {"", "first", "second"};
  ASSERT_TRUE(WriteBatchFileReport(list, "c:\\runs\\b.B08", folder.File("batch.tmp")).ok());
  // "A.R08" has 5 characters, which leaves 34 blanks up to column 40.
  const std::string pad = std::string(39 - 5, ' ');
  EXPECT_EQ(folder.Read("batch.tmp"),
            "Batch File Name: c:\\runs\\b.B08\r\n"
            "\r\n"
            "Residue Files" + std::string(26, ' ') + "Output Files\r\n"
            "-----------------" + std::string(22, ' ') + "-----------------------\r\n"
            "A.R08" + pad + "first\r\n" +
            std::string(40, 'L') + ".R08\r\n" + std::string(39, ' ') + "second\r\n");
}

const char* const kBatchFilter = "Batch files (*.B08)|*.B08";

TEST(OpenBatchFileTest, TheSampleBatchOpensWithItsResidueFiles) {
  // The click opens the file dialog and the second line of the script answers it.
  AcuteProgram p("click frmAcute.mnuOpenBatch\nfile \"Sample.B08\"\n");
  p.Play();
  // Comparing the whole transcript also proves that no message box came up on the way.
  EXPECT_EQ(p.Transcript(), OpenDialog("Open New Batch File", p.Residues(), "", kBatchFilter) + "file \"Sample.B08\"\n");
  const AcuteContext& c = *p.context;
  EXPECT_EQ(c.options.g_FileOpen, 1);
  EXPECT_EQ(c.options.g_BatchRun, 1);
  EXPECT_EQ(c.batch.g_BatchFileName, p.Residues() + "Sample.B08");
  EXPECT_EQ(c.batch.g_BatchFolder, p.Residues());
  EXPECT_EQ(c.batch.g_BatchCount, 3);
  const frmAcute& form = c.acuteForm;
  EXPECT_EQ(form.lblResfl2.Caption(), "Sample.B08");
  EXPECT_FALSE(form.lblChemName2.Visible());
  EXPECT_TRUE(form.cmdBatch.Visible());
  EXPECT_FALSE(form.cmdPrintAnalysis.Visible());
  EXPECT_EQ(form.BatchFileLoaded, 1);
  EXPECT_TRUE(form.fraLineItem.Visible());
  EXPECT_EQ(form.txtComment.Text(),
            "\r\nSample batch of the synthetic installation\r\nThe three sample residue files, one report each");
  // The tables hold the last entry's residue file.
  EXPECT_EQ(c.names.g_ResFl, p.Residues() + "SampleCum.R08");
  // This is a value from inside the residue file, so it shows that opening the batch read the file
  // and did not just note its name.
  EXPECT_EQ(c.residue.tables.g_ChemicalName, "Samplechlor and Otherchlor (cumulative)");
}

// The first entry is readable and the second is not; one refused entry is enough to close the
// whole batch and clear the form.
TEST(OpenBatchFileTest, AnEntryThatIsRefusedClosesTheBatch) {
  AcuteProgram p("click frmAcute.mnuOpenBatch\nfile \"Two.B08\"\nanswer OK\n");
  // Empty.R08 exists, so the batch file itself passes and the refusal comes from the residue file
  // reader.
  p.WriteResidueFolderFile("Two.B08", "START\r\n 2 \r\nSample.R08, one\r\nEmpty.R08, two\r\n");
  p.WriteResidueFolderFile("Empty.R08", "");
  p.Play();
  EXPECT_NE(p.Transcript().find(Box("Reading Residue File", "information [OK]",
                                    "File " + p.Residues() +
                                        "Empty.R08 is not a valid residue file: it ends inside its header, an entry "
                                        "or a row. Can't use this residue file.")),
            std::string::npos)
      << p.Transcript();
  const AcuteContext& c = *p.context;
  EXPECT_EQ(c.options.g_FileOpen, 0);
  EXPECT_EQ(c.options.g_BatchRun, 0);
  EXPECT_FALSE(c.acuteForm.fraResFile.Visible());
  EXPECT_EQ(c.acuteForm.lblResfl2.Caption(), "");
}

// Calls OpenBatchFile directly, so the script has no menu click, just the answers to the dialog
// and to the warning box.
TEST(OpenBatchFileTest, ARefusedBatchFileEmptiesItsName) {
  AcuteProgram p("file \"Bad.B08\"\nanswer OK\n");
  p.WriteResidueFolderFile("Bad.B08", "START\r\n 0 \r\n");
  std::string folder;
  // Starts at 0 so that the 1 expected below must come from the call.
  int16_t failure = 0;
  OpenBatchFile(*p.context, 4, folder, failure);
  EXPECT_EQ(failure, 1);
  EXPECT_EQ(p.context->batch.g_BatchFileName, "");
  EXPECT_NE(p.Transcript().find(Box("Warning", "none [OK]",
                                    "Stated number of files in batch file " + p.Residues() + "Bad.B08 must > 0.")),
            std::string::npos)
      << p.Transcript();
}

}  // namespace
}  // namespace acute
