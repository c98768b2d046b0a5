/*
 * Runs ReadDistributionFiles over small residue files written to a temporary folder.
 * ReaderTest::Read creates the value store, lets the reader work against a host with scripted
 * answers, and leaves the statistics, record counter, window labels and summary text in fixture
 * members for the tests to compare, while Stored reopens the store for the values. ExpectRefused
 * handles files that must be rejected, checking status 1 and the exact message box. Cancelling is
 * driven from the label callback, in the middle of a read. DistributionShortName needs none of
 * this and is checked separately at the end.
 */
#include "calendar/inputs/DistributionFiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "calendar/run/HostReading.h"
#include "platform/files/RecordView.h"
#include "tests/calendar/inputs/InputsFixture.h"
#include "tests/support/TickingHost.h"

namespace calendar {
namespace {

using testing::Box;
using testing::InputsTest;
using testing::OkBox;

// The boxes for a TOTALNZ mismatch and for word-processing codes carry other titles, which is why
// ExpectRefused takes the title as an argument.
constexpr const char* kTitle = "Error reading RDF/EDF/CDF files";
const std::string kFourTitleLines = "Residues of X\r\n\r\n\r\n\r\n";

using testing_support::TickingHost;

struct ReaderTest : InputsTest {
  // Reads the named files (index 0 unused) into a fresh store.
  int16_t Read(const std::vector<std::string>& names, const std::string& script = "", int32_t start = 0,
               bool ticking = false, DistributionKind kind = DistributionKind::kRDF) {
    // A new host for each read keeps the boxes of earlier reads out of Transcript().
    host = ticking ? std::make_unique<TickingHost>(script) : std::make_unique<ui::ScriptedHost>(script);
    files::RecordFile store;
    EXPECT_TRUE(store.Open("store.ran", kValueRecordLength, files::RecordMode::kCreate).ok());
    files::PrintWriter summary;
    DistributionReading reading{store, summary, Folder(), "c:\\res\\chem.R08", cancel,
                                HostReadingWindow(*host, [this](const std::string& l) {
                                  labels.push_back(l);
                                  // The callback runs while the reader is at work, so setting
                                  // cancel here acts like a user who stops the read at a chosen
                                  // label.
                                  if (cancelAtLabel != 0 && static_cast<int>(labels.size()) == cancelAtLabel) cancel = 1;
                                })};
    // Sized like names, including the unused index 0, so stats[i] belongs to names[i] and no
    // figures survive from an earlier read.
    stats.assign(names.size(), DistributionFileStats());
    // The number of the last record already taken: with start 10 the first new value goes to
    // record 11.
    counter = start;
    // No test expects -1, so a status the reader leaves unset shows up as a failure.
    int16_t status = -1;
    ShowOutcome(*host, ReadDistributionFiles(reading, kind, counter,
                                             static_cast<int16_t>(names.size() - 1), names, stats, "Source.RUD", status));
    // Closed before the return because Stored opens the same file again.
    EXPECT_TRUE(store.Close().ok());
    block = summary.text();
    return status;
  }
  // Records are numbered from 1, so record r lands at index r - 1. A store that cannot be opened
  // gives an empty vector.
  std::vector<float> Stored() {
    files::RecordFile store;
    std::vector<float> values;
    if (!store.Open("store.ran", kValueRecordLength, files::RecordMode::kRead).ok()) return values;
    for (int64_t r = 1; r <= store.RecordCount(); ++r) values.push_back(files::RecordView(store.Read(r).value).Single(0));
    return values;
  }
  // The script holds one answer and the whole transcript must equal one box, so a second message
  // or a different icon also fails.
  void ExpectRefused(const std::string& text, const std::string& title, const std::string& icon,
                     const std::string& message) {
    folder.Write("x.rdf", text);
    EXPECT_EQ(Read({"", "x.rdf"}, "answer OK\n"), 1) << message;
    EXPECT_EQ(Transcript(), OkBox(title, icon, message));
  }

  int16_t cancel = 0;
  // Counts labels from 1; at 0 the read is not cancelled.
  int cancelAtLabel = 0;
  // Read appends without clearing, so a test that counts the labels of a second read must clear
  // this first.
  std::vector<std::string> labels;
  std::vector<DistributionFileStats> stats;
  int32_t counter = 0;
  std::string block;
};

// The lines "5" and "0.5, 2" look like data but fall within the four header lines, so they must
// not be stored. The data lines then give 1 + 3 + 2 + 1 = 7 values, with the blank line and the
// comment line adding none.
TEST_F(ReaderTest, TheFirstFourLinesAreHeaderAndTheValuesAreStoredInFileOrder) {
  folder.Write("a.rdf", "Title line\r\n\r\n5\r\n0.5, 2\r\n0.25\r\n3, 0.5 ' three of them\r\n\r\n' a comment\r\n"
                        "2 ,1.5\r\n0.125 DOC the last\r\n");
  EXPECT_EQ(Read({"", "a.rdf"}, "", 10), 0);
  EXPECT_EQ(Transcript(), "");
  const std::vector<float> stored = Stored();
  ASSERT_EQ(stored.size(), 17u);
  EXPECT_EQ(std::vector<float>(stored.begin() + 10, stored.end()),
            (std::vector<float>{0.25f, 0.5f, 0.5f, 0.5f, 1.5f, 1.5f, 0.125f}));
  const DistributionFileStats& s = stats[1];
  // Starting from 10, the seven values take records 11 to 17, and the counter ends on the last one
  // used. NNonZero is 2 because it counts the lines without a frequency, 0.25 and 0.125, and not
  // the stored values.
  EXPECT_EQ(s.FirstRecord, 11);
  EXPECT_EQ(s.NValues, 7);
  EXPECT_EQ(s.NNonZero, 2);
  EXPECT_EQ(s.NValuesAll, 7);
  EXPECT_EQ(counter, 17);
  EXPECT_EQ(labels.front(), "Reading " + folder.File("a.rdf") + "\r\nFirst Pass");
  EXPECT_EQ(block,
            "\r\n"
            "   Summary of Residue Distribution Files (RDF) listed in c:\\res\\chem.R08\r\n"
            "\r\n"
            " RDF      File        N residues   N residues   N LODs      LOD       N Zeros\r\n"
            "  #       Name         w freq's    w/o freq's              Value             \r\n"
            " ----  ------------   ----------   ----------   ------   ----------   -------\r\n"
            "  1    a.rdf              2            2          0       0             0 \r\n");
}

TEST_F(ReaderTest, KeywordValuesFollowTheKeywordOrAnEqualsSignWithinThreeCharacters) {
  std::string twelve;
  for (int i = 1; i <= 12; ++i) twelve += std::to_string(i) + "\r\n";
  // Twelve lines without a frequency follow the header, matching the declared 12; a declared count
  // such as 5 would be refused as a mismatch.
  for (const std::string& line : {std::string("TOTALNZ=12"), std::string("totalnz = 12"), std::string("TOTALNZ 12"),
                                  std::string("' comment TOTALNZ=12 after the mark")}) {
    folder.Write("k.rdf", line + "\r\n\r\n\r\n\r\n" + twelve);
    EXPECT_EQ(Read({"", "k.rdf"}), 0) << line;
  }
  // Four blanks before the "=": 0, not declared, so the count stands.
  folder.Write("k.rdf", "TOTALNZ    = 5\r\n\r\n\r\n\r\n" + twelve);
  EXPECT_EQ(Read({"", "k.rdf"}), 0);
  EXPECT_EQ(stats[1].NNonZero, 12);
  // Two keywords share the first line. The single listed value plus 3 LOD residues gives
  // NValuesLOD = 4, and the 4 zeros bring NValuesAll to 8.
  folder.Write("k.rdf", "LODRES = 0.005 TOTALLOD = 3\r\nTOTALZ = 4\r\n\r\n\r\n1\r\n");
  EXPECT_EQ(Read({"", "k.rdf"}), 0);
  EXPECT_EQ(stats[1].NLOD, 3);
  EXPECT_EQ(stats[1].LODValue, 0.005f);
  EXPECT_EQ(stats[1].NZeros, 4);
  EXPECT_EQ(stats[1].NValuesLOD, 4);
  EXPECT_EQ(stats[1].NValuesAll, 8);
}

TEST_F(ReaderTest, AFileOfHeaderLinesOnlyStoresNothing) {
  // Declared zeros are enough for a file to be accepted. They count in NValuesAll but take no
  // records, so FirstRecord is 5, the next free number, although nothing is written there.
  folder.Write("z.rdf", "TOTALZ = 10\r\n");
  EXPECT_EQ(Read({"", "z.rdf"}, "", 4), 0);
  EXPECT_EQ(stats[1].NValues, 0);
  EXPECT_EQ(stats[1].FirstRecord, 5);
  EXPECT_EQ(stats[1].NValuesAll, 10);
  ExpectRefused("TOTALZ = 10\r\nTOTALNZ = 5\r\n", "Can't continue", "none",
                "Error in RDF file " + folder.File("x.rdf") +
                    ": the number of residues without frequencies (0) does not equal declared value (TOTALNZ = 5)");
}

TEST_F(ReaderTest, AnEmptyNameKeepsItsStatisticsAtZeroAndHasNoSummaryRow) {
  folder.Write("b.rdf", kFourTitleLines + "2, 7\r\n");
  EXPECT_EQ(Read({"", "", "b.rdf"}, "", 3), 0);
  EXPECT_EQ(stats[1], DistributionFileStats());
  // The empty name uses no records, so the second file starts right after the 3 already taken. Its
  // summary row still shows 2, the index in names, and not its position among the files read.
  EXPECT_EQ(stats[2].FirstRecord, 4);
  EXPECT_EQ(stats[2].NValues, 2);
  EXPECT_EQ(block.find("\r\n  1    "), std::string::npos);
  EXPECT_NE(block.find("\r\n  2    b.rdf              1            0 "), std::string::npos) << block;
}

TEST_F(ReaderTest, MissingFilesAreNamedInOneMessage) {
  // The relative name is reported with the folder in front, the absolute path as given. Both
  // appear in one box, so the search goes on after the first missing file.
  EXPECT_EQ(Read({"", "gone.rdf", "/nowhere/also.rdf"}, "answer OK\n"), 1);
  EXPECT_EQ(Transcript(), Box(kTitle, "exclamation", "[OK]",
                              "Can't find the following file(s): " + folder.File("gone.rdf") +
                                  "/nowhere/also.rdf Can't continue."));
}

TEST_F(ReaderTest, EachCheckOfTheFirstPassHasItsMessage) {
  const std::string name = folder.File("x.rdf");
  ExpectRefused("TOTALLOD = 2\r\n", kTitle, "none", "Error in RDF file " + name + ": LODRES set to 0. Can't continue.");
  ExpectRefused("NCHEMICALS = 2\r\n", kTitle, "exclamation",
                "Sorvane cannot read RDF files containing the keyword 'NCHEMICALS'.");
  // The byte 0xE9 lies outside ASCII, and one such byte, even in a title line, is enough for
  // refusal.
  ExpectRefused("Caf\xe9 residues\r\n", "Reading RDF/CDF/EDF files.", "information",
                "File " + name + " appears to have word-processing codes in it (codes that can not be entered from the "
                                 "standard keyboard).  This file cannot be used. RDF/CDF/EDF files must be saved as a "
                                 "text (flat ASCII) file using only standard keyboard characters.");
  // Without a comma "3 0.5" is not a pair, so the text after the first number is treated as an
  // unmarked comment.
  ExpectRefused(kFourTitleLines + "3 0.5\r\n", kTitle, "exclamation",
                "In RDF file " + name + " there are comments or some other characters which are not set off with a (') "
                                        "or (DOC).");
  ExpectRefused(kFourTitleLines + "1\r\n0, 0.5\r\n", kTitle, "none",
                "Error in file " + name + " at line 6. At least one residue frequency value set to 0. Can't continue.");
  for (const char* line : {",5", "5,", "x"}) {
    ExpectRefused(kFourTitleLines + line + "\r\n", kTitle, "none",
                  "Error in file " + name + " at line 5. Non-numeric character where a frequency-residue pair is "
                                            "expected. Can't continue.");
  }
  // TOTALFREQ is compared with the number of pairs, here 1, and not with the 2 values that the
  // pair stands for.
  ExpectRefused("TOTALFREQ = 3\r\n\r\n\r\n\r\n2, 1\r\n", kTitle, "none",
                "Error in " + name + ": the number of frequency-residue pairs (1) does not equal declared value "
                                     "(TOTALFREQ = 3). Can't continue.");
  // A frequency keeps the bound every reader of the format holds.
  for (const char* pair : {"40000, 1", "-2, 0.6"}) {
    ExpectRefused(kFourTitleLines + pair + "\r\n", kTitle, "none",
                  "Error in RDF file " + name +
                      " at line 5: a residue frequency must be a whole number from 1 to 32767.");
  }
  // 1e300 is a valid double but far beyond the largest single, about 3.4e38, and the store holds
  // singles.
  ExpectRefused(kFourTitleLines + "1e300\r\n", kTitle, "none",
                "Error in file " + name + " at line 5. The value is too large. Can't continue.");
  // A file that declares no zero, no LOD residue and no value has nothing
  // to draw.
  for (const std::string& nothing : {std::string(), kFourTitleLines, std::string("TOTALZ = 0\r\nTOTALLOD = 0\r\n")}) {
    ExpectRefused(nothing, kTitle, "none",
                  "File " + name + " declares no zero or LOD residues and lists no values, so no value can be drawn "
                                   "from it. Can't continue.");
  }
  ExpectRefused("TOTALZ = -3\r\n", kTitle, "none",
                "Error in file " + name + ": keyword TOTALZ shown with number as -3; the number must be between 0 and "
                                          "2147483647. Can't continue.");
}

// Every family's values are amounts that cannot be negative; the refusal
// names them as the family holds them.
TEST_F(ReaderTest, ANegativeResidueIsRefusedWithItsLine) {
  const std::string name = folder.File("x.rdf");
  const std::string tail = "; residue amounts cannot be negative. Can't continue.";
  // The message quotes the residue as the file writes it, so the LODRES case further down expects
  // "-.5" and not "-0.5".
  ExpectRefused(kFourTitleLines + ".5\r\n-1\r\n", kTitle, "none",
                "Error in file " + name + " at line 6. The residue -1 is negative" + tail);
  ExpectRefused(kFourTitleLines + "1, .5\r\n2, -1 ' hand-edited\r\n", kTitle, "none",
                "Error in file " + name + " at line 6. The residue -1 is negative" + tail);
  ExpectRefused("TOTALLOD = 1 LODRES = -.5\r\n\r\n\r\n\r\n1\r\n", kTitle, "none",
                "Error in file " + name + " at line 1. The residue -.5 is negative" + tail);
  EXPECT_EQ(stats[1].NValues, 0);

  // The files a library names: a residue library's hold residues, a
  // contact library's contacts, the constant library's either.
  folder.Write("x.cdf", kFourTitleLines + "1\r\n2, -0.5\r\n");
  const struct {
    DistributionKind kind;
    const char* amount;
  } kinds[] = {{DistributionKind::kEDF, "residue"},
               {DistributionKind::kCDF, "contact"},
               {DistributionKind::kCL, "distribution"}};
  // The kind alone selects the noun in the message; the file stays the same. Read's default, kRDF,
  // is covered by the refusals above.
  for (const auto& k : kinds) {
    EXPECT_EQ(Read({"", "x.cdf"}, "answer OK\n", 0, false, k.kind), 1);
    EXPECT_EQ(Transcript(), OkBox(kTitle, "none",
                                  "Error in file " + folder.File("x.cdf") + " at line 6. The " + k.amount +
                                      " -0.5 is negative; " + k.amount +
                                      " amounts cannot be negative. Can't continue."));
  }
}

TEST_F(ReaderTest, ACancelWhileCheckingGivesTwoAndWhileStoringOne) {
  folder.Write("c.rdf", kFourTitleLines + "1\r\n2\r\n3\r\n");
  cancelAtLabel = 1;  // asked for while the first label is shown
  EXPECT_EQ(Read({"", "c.rdf"}, "", 0, true), 2);
  EXPECT_EQ(Transcript(), "");
  // The first label, one update a data line, then the second pass.
  cancelAtLabel = 5;
  // cancel still holds 1 from the first read, and the five labels expected next require that this
  // leftover does not stop the second read at once.
  labels.clear();
  EXPECT_EQ(Read({"", "c.rdf"}, "", 0, true), 1);
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[1], "Reading " + folder.File("c.rdf") + "\r\nFirst pass\r\nAt line 5");
  EXPECT_EQ(labels[4], "Reading " + folder.File("c.rdf") + "\r\nSecond Pass\r\nAt line 5");
  EXPECT_EQ(block, "");
}

// Backslash, slash and a drive colon each end the folder part. Without an extension the path comes
// back whole, and a dot in a folder name, as in "my.dir", does not count as one.
TEST(DistributionShortNameTest, TheFileWithoutItsFolderWhenItHasAnExtension) {
  EXPECT_EQ(DistributionShortName("a.rdf"), "a.rdf");
  EXPECT_EQ(DistributionShortName("C:\\DIR\\SUB\\FILE.RDF"), "FILE.RDF");
  EXPECT_EQ(DistributionShortName("/data/my.dir/file.v2.rdf"), "file.v2.rdf");
  EXPECT_EQ(DistributionShortName("C:FILE.RDF"), "FILE.RDF");
  EXPECT_EQ(DistributionShortName("C:\\DIR\\NODOT"), "C:\\DIR\\NODOT");
  EXPECT_EQ(DistributionShortName("/data/my.dir/NODOT"), "/data/my.dir/NODOT");
}

}  // namespace
}  // namespace calendar
