/*
 * Checks the loading of residue distribution files into one array of values, and the sort used on
 * such arrays. LoadRdfDistribution works in two passes: the first checks and counts the files, the
 * second stores the values, so a refusal in the first pass leaves nothing stored. It returns 0
 * when loaded, 1 when a check fails or the person cancels, and 2 when files are missing. The
 * values count from 1, and each entry of load.files tells where that file's values begin and how
 * many there are.
 */
#include "dietary/RdfLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dietary/PelqContext.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TickingHost.h"

namespace dietary {
namespace {

using testing_support::TempFolder;

// Four title lines, so that the data block starts at line 5.
const std::string kTitle = "Residues of X\r\n\r\n\r\n\r\n";

using testing_support::TickingHost;

// Each Load call builds a new host and context, so the transcript covers that call alone. The load
// member is kept between calls, so tests that load twice also check that old results are replaced.
struct LoaderTest : ::testing::Test {
  // The list window is open when the loader runs.
  int16_t Load(const std::vector<std::string>& names, const std::string& script = "", bool ticking = false) {
    context.reset();  // the old context refers to the old host
    host = ticking ? std::make_unique<TickingHost>(script) : std::make_unique<ui::ScriptedHost>(script);
    context = std::make_unique<PelqContext>(*host);
    // File names are joined directly to this folder, so it needs its final "/".
    context->data.g_ResidueFileFolder = folder.path() + "/";
    context->rdlForm.Show();
    return LoadRdfDistribution(*context, names, load);
  }
  // Element 0 of the value array is unused, so the copy starts at element 1 and takes count
  // values.
  std::vector<float> Values() const { return {load.values.begin() + 1, load.values.begin() + 1 + load.count}; }

  TempFolder folder;
  std::unique_ptr<ui::ScriptedHost> host;
  // Declared after the host it refers to, so it is destroyed before it.
  std::unique_ptr<PelqContext> context;
  RdfLoad load;
};

// A pair is a count and a residue: "2, 0.5" gives two values of 0.5 and "3, 0.1" three of 0.1,
// five in all. On success the list window stays disabled and the progress window stays open.
TEST_F(LoaderTest, PairsAreExpandedInFileOrderAndTheWindowsAreLeftForTheCaller) {
  folder.Write("pairs.rdf", kTitle + "2, 0.5\r\n3, 0.1\r\n");
  EXPECT_EQ(Load({"pairs.rdf"}), 0);
  EXPECT_EQ(Values(), (std::vector<float>{0.5f, 0.5f, 0.1f, 0.1f, 0.1f}));
  ASSERT_EQ(load.files.size(), 1u);
  EXPECT_EQ(load.files[0].NFreqPairs, 2);
  EXPECT_EQ(load.files[0].FirstValue, 1);
  EXPECT_EQ(load.files[0].NValues, 5);
  EXPECT_EQ(load.files[0].NValuesAll, 5);
  EXPECT_EQ(load.chemicals, 0);
  EXPECT_FALSE(context->rdlForm.Enabled());
  EXPECT_TRUE(context->progressForm.Visible());
  EXPECT_EQ(context->progressForm.Owner(), &context->rdlForm);
  EXPECT_EQ(context->progressForm.txtProgress.BackColor(), ui::vbWhite);
  EXPECT_EQ(host->Transcript(), "");
}

// Zeros and residues below the LOD add to the totals but take no place in the value array. In
// lod.rdf the one stored value and 3 LOD residues make NValuesLOD 4, and the 2 zeros bring
// NValuesAll to 6. FirstValue is 1 even for a file that stores nothing.
TEST_F(LoaderTest, ZerosAndLodResiduesAreCountsOnly) {
  folder.Write("zeros.rdf", "TOTALZ = 100\r\n");
  EXPECT_EQ(Load({"zeros.rdf"}), 0);
  EXPECT_EQ(load.count, 0);
  EXPECT_EQ(load.files[0].FirstValue, 1);
  EXPECT_EQ(load.files[0].NValues, 0);
  EXPECT_EQ(load.files[0].NValuesAll, 100);

  folder.Write("lod.rdf", "TOTALZ = 2\r\nTOTALLOD = 3 LODRES = 0.005\r\n\r\n\r\n0.25\r\n");
  EXPECT_EQ(Load({"lod.rdf"}), 0);
  EXPECT_EQ(Values(), std::vector<float>{0.25f});
  EXPECT_EQ(load.files[0].NLOD, 3);
  EXPECT_EQ(load.files[0].LODValue, 0.005f);
  EXPECT_EQ(load.files[0].NValuesLOD, 4);
  EXPECT_EQ(load.files[0].NValuesAll, 6);
}

// With two chemicals a row holds the total and then one column per chemical, here 0.5 = 0.2 + 0.3.
// Just the total is kept, and a blank before a comma does no harm.
TEST_F(LoaderTest, CumulativeRowsGiveTheirTotals) {
  folder.Write("cumul.rdf",
               "NCHEMICALS = 2\r\nCHEMICAL(1) = A\r\nCHEMICAL(2) = B\r\n\r\n"
               "0.5, 0.2, 0.3\r\n0.5 ,0.2 ,0.3\r\n0.5,0.2,0.3\r\n");
  EXPECT_EQ(Load({"cumul.rdf"}), 0);
  EXPECT_EQ(Values(), (std::vector<float>{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(load.chemicals, 2);
}

// An empty name loads nothing but keeps its entry, so load.files stays in step with the list of
// names. The two values of a.rdf fill places 1 and 2, and b.rdf therefore starts at 3.
TEST_F(LoaderTest, ValuesOfSeveralFilesFollowOneAnother) {
  folder.Write("a.rdf", kTitle + "1\r\n2\r\n");
  folder.Write("b.rdf", kTitle + "2, 7\r\n");
  EXPECT_EQ(Load({"a.rdf", "", "b.rdf"}), 0);
  EXPECT_EQ(Values(), (std::vector<float>{1, 2, 7, 7}));
  ASSERT_EQ(load.files.size(), 3u);
  EXPECT_EQ(load.files[2].FirstValue, 3);
  EXPECT_EQ(load.files[2].NValues, 2);
}

// The names are looked up before any reading starts, and one message lists all that are missing.
// The existing file is not loaded either.
TEST_F(LoaderTest, MissingFilesAreListedAsWrittenBeforeAnyWindowIsTouched) {
  folder.Write("here.rdf", kTitle + "1\r\n");
  const std::string full = folder.File("gone.rdf");
  EXPECT_EQ(Load({"here.rdf", "none.rdf", full}, "answer OK\n"), 2);
  EXPECT_EQ(host->Transcript(),
            "box \"PELQ Acute Module\" information [OK]: Error: Can't find the following RDF "
            "file(s): none.rdf  " +
                full + "   Can't continue.\nanswer OK\n");
  EXPECT_TRUE(context->rdlForm.Enabled());
  EXPECT_FALSE(context->progressForm.Loaded());
  EXPECT_EQ(load.count, 0);
}

// The data line lacks the comma between count and residue. The message shows the full path, unlike
// the one for missing files, which repeats the name as given.
TEST_F(LoaderTest, AFailedCheckShowsTheDietaryMessageWithTheNameAsOpened) {
  folder.Write("bad.rdf", kTitle + "3 0.25\r\n");
  EXPECT_EQ(Load({"bad.rdf"}, "answer OK\n"), 1);
  EXPECT_EQ(host->Transcript(), "box \"RDF file error\" information [OK]: In RDF file " + folder.File("bad.rdf") +
                                    " there are comments or some other characters which are not set off with a (') "
                                    "or (DOC).\nanswer OK\n");
}

// A negative residue in the second file stops the load before any value
// of either file is kept.
TEST_F(LoaderTest, ANegativeResidueIsRefusedWithItsLine) {
  folder.Write("good.rdf", kTitle + "0.5\r\n");
  folder.Write("freq.rdf", kTitle + "1, 0.5\r\n2, -1\r\n");
  EXPECT_EQ(Load({"good.rdf", "freq.rdf"}, "answer OK\n"), 1);
  EXPECT_EQ(host->Transcript(), "box \"RDF file error\" information [OK]: Error in file " + folder.File("freq.rdf") +
                                    " at line 6. The residue -1 is negative; residue amounts cannot be negative. "
                                    "Can't continue.\nanswer OK\n");
  EXPECT_EQ(load.count, 0);
}

// The total "x5" gets through the first pass and fails when the second reads it as a number; the
// box has the critical icon instead of information. Just the start of the message is compared,
// since rfind with position 0 is a starts-with test.
TEST_F(LoaderTest, ACumulativeTotalThatIsNoNumberFailsTheReadBack) {
  folder.Write("cumul.rdf", "NCHEMICALS = 2\r\n\r\n\r\n\r\n0.5, 0.2, 0.3\r\nx5, 0.2, 0.3\r\n");
  EXPECT_EQ(Load({"cumul.rdf"}, "answer OK\n"), 1);
  EXPECT_EQ(host->Transcript().rfind(
                "box \"RDF file error\" critical [OK]: Error reading RDF file " + folder.File("cumul.rdf") + ". ", 0),
            0u)
      << host->Transcript();
}

// 1600 lines of 32767 residues make 52427200, above the limit of 50000000. A short file can ask
// for a huge array, so the counts have to be added up before the values are expanded.
TEST_F(LoaderTest, FrequenciesBeyondWhatMemoryShouldHoldAreRefused) {
  std::string text = kTitle;
  for (int i = 0; i < 1600; ++i) text += "32767, 1\r\n";  // 52 million residues
  folder.Write("huge.rdf", text);
  EXPECT_EQ(Load({"huge.rdf"}, "answer OK\n"), 1);
  EXPECT_EQ(host->Transcript(),
            "box \"RDF file error\" information [OK]: The RDF file(s) hold 52427200 residue "
            "values; a distribution computation can take at most 50000000. Can't continue.\n"
            "answer OK\n");
}

TEST_F(LoaderTest, ProgressShowsTheLineOnceASecondHasPassed) {
  folder.Write("three.rdf", kTitle + "1\r\n2\r\n3\r\n");
  EXPECT_EQ(Load({"three.rdf"}, "", true), 0);
  EXPECT_EQ(context->progressForm.txtProgress.Text(),
            "Reading " + folder.File("three.rdf") + "\r\nSecond pass\r\nAt line 7");
}

TEST_F(LoaderTest, CancelStopsEitherPassWithoutAMessage) {
  folder.Write("three.rdf", kTitle + "1\r\n2\r\n3\r\n");
  const std::string question =
      "box \"Cancel Confirmation\" question [Yes]/No: Are you sure that you want to cancel "
      "this distribution calculation\nanswer Yes\n";
  // Events run as each pass starts and at each update (lines 6 and 7 of the
  // first pass here). The Cancel clicked as the first pass starts stops it at
  // its next update; clicked as the second starts, it stops that pass after
  // one value.
  EXPECT_EQ(Load({"three.rdf"}, "during click frmProgress.cmdCancel\nanswer Yes\n", true), 1);
  EXPECT_EQ(host->Transcript(), question);
  EXPECT_EQ(load.count, 0);
  EXPECT_EQ(Load({"three.rdf"},
                 "during wait\nduring wait\nduring wait\nduring click frmProgress.cmdCancel\n"
                 "answer Yes\n",
                 true),
            1);
  EXPECT_EQ(host->Transcript(), question);
  // The count is 1 here and 0 above because values are stored in the second pass only. A caller
  // must not use the array after a result other than 0.
  EXPECT_EQ(load.count, 1);
  // A No leaves the flag alone.
  EXPECT_EQ(Load({"three.rdf"}, "during click frmProgress.cmdCancel\nanswer No\n", true), 0);
}

// Loads the three generated sample files in one call. In the third, 20 zeros, 10 LOD residues and
// 70 other values make 100, but the total count takes just the 70.
TEST(InstallationRdfTest, TheSampleDistributionFilesLoad) {
  testing_support::TempInstallation installation(2);
  ui::ScriptedHost host("");
  PelqContext context(host);
  context.data.g_ResidueFileFolder = installation.folder().path() + "/residues/";
  RdfLoad load;
  ASSERT_EQ(LoadRdfDistribution(context,
                                {installation::kPlainDistributionFile, installation::kFrequencyDistributionFile,
                                 installation::kZerosLodDistributionFile},
                                load),
            0)
      << host.Transcript();
  ASSERT_EQ(load.files.size(), 3u);
  EXPECT_EQ(load.files[0].NValuesAll, 25);
  EXPECT_EQ(load.files[1].NFreqPairs, 5);
  EXPECT_EQ(load.files[1].NValues, 28);
  EXPECT_EQ(load.files[2].NZeros, 20);
  EXPECT_EQ(load.files[2].NLOD, 10);
  EXPECT_EQ(load.files[2].LODValue, 0.01f);
  EXPECT_EQ(load.files[2].NNonZero, 70);
  EXPECT_EQ(load.files[2].NValuesAll, 100);
  EXPECT_EQ(load.count, 25 + 28 + 70);
}

// The sorted range is 1 to size, so element 0 must keep its value and place; size 0 gives the
// empty range 1 to 0. Rounding to quarters leaves at most 41 different values, so the array of
// 1000 is full of equal keys. The fixed seed makes a failure repeatable.
TEST(QuickSortSinglesTest, SortsTheRangeAndTouchesNothingOutsideIt) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> any(-5, 5);
  for (int size : {0, 1, 2, 3, 10, 1000}) {
    std::vector<float> values(static_cast<size_t>(size) + 1);
    for (float& v : values) v = std::round(any(random) * 4) / 4;  // many equal keys
    std::vector<float> expected = values;
    std::sort(expected.begin() + 1, expected.end());
    QuickSortSingles(values, 1, size);
    EXPECT_EQ(values, expected) << size;
  }
  std::vector<float> values{9, 3, 2, 1, 0};
  QuickSortSingles(values, 1, 3);
  EXPECT_EQ(values, (std::vector<float>{9, 1, 2, 3, 0}));
  // Bounds outside the array are cut to 0 and 4, so this time element 0 is sorted as well.
  QuickSortSingles(values, -4, 99);  // cut to the array
  EXPECT_EQ(values, (std::vector<float>{0, 1, 2, 3, 9}));
}

// The first call gets the values 32000 down to 1, the second the sorted result. Ordered input is
// where a quicksort with a badly chosen pivot becomes slow and recurses deeply.
TEST(QuickSortSinglesTest, AscendingAndDescendingRunsOfManyValues) {
  std::vector<float> values(32001);
  for (size_t i = 1; i < values.size(); ++i) values[i] = static_cast<float>(values.size() - i);
  QuickSortSingles(values, 1, 32000);
  EXPECT_TRUE(std::is_sorted(values.begin() + 1, values.end()));
  QuickSortSingles(values, 1, 32000);
  EXPECT_TRUE(std::is_sorted(values.begin() + 1, values.end()));
}

}  // namespace
}  // namespace dietary
