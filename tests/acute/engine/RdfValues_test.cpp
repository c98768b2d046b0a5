// The run's distribution values: held in memory up to 32,000, else read
// from their file at every pass that draws; and the means of the list.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "acute/engine/RdfValueStore.h"
#include "acute/engine/RdlMeans.h"
#include "tests/support/TempFolder.h"

namespace acute {
namespace {

std::string ValueFile(const testing_support::TempFolder& folder, const std::vector<float>& values) {
  std::string bytes(values.size() * sizeof(float), '\0');
  // An empty vector may return a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!values.empty()) std::memcpy(bytes.data(), values.data(), bytes.size());
  return folder.Write("rdfacute.tmp", bytes);
}

// Values climb from 0.0 to 9.9 and repeat after 100 records. Record r, counted from 1, holds ((r -
// 1) % 100) / 10, so records 32000 and 40000 are both 9.9 and show that the last value arrived.
std::vector<float> Ramp(int32_t n) {
  std::vector<float> v(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<float>(i % 100) / 10;
  return v;
}

TEST(RdfValueStoreTest, UpTo32000ValuesAreHeldInMemory) {
  testing_support::TempFolder folder;
  // Both sides of the limit: 32000 is the last total kept in memory, 32001 the first one left in
  // the file.
  for (int32_t total : {32000, 32001}) {
    const std::string path = ValueFile(folder, Ramp(total));
    RdfValueStore store;
    ASSERT_TRUE(LoadRdfValues(path, total, store).ok());
    const bool inMemory = total <= 32000;
    EXPECT_EQ(store.g_RdfValuesInMemory, inMemory ? 1 : 0) << total;
    // Deleting the file between loading and the pass reveals where the values are: the pass can
    // succeed without it just when they are already in memory.
    std::filesystem::remove(path);
    // Values in memory need the file no more; values left in it do.
    const EngineOutcome pass = OpenRdfValuesForPass(store);
    EXPECT_EQ(pass.ok(), inMemory) << total;
    if (inMemory) {
      // Records are numbered from 1, so 32000 values need 32001 elements.
      ASSERT_EQ(store.RdfValues.size(), 32001u);
      EXPECT_EQ(store.RdfValues[32000], 9.9f);
    } else {
      EXPECT_NE(pass.message.text.find(path), std::string::npos);
    }
  }
}

TEST(RdfValueStoreTest, SpotCheckOfTheFirstValueOfEachEntry) {
  struct Case {
    float record, expected;
    bool passes;
  };
  // Tenths above 1, thousandths down to 0.001, millionths below.
  for (const Case& c : {Case{2.45f, 2.5f, true}, Case{2.3f, 2.5f, false}, Case{2.69f, 2.5f, true},
                        Case{0.5f, 0.502f, true}, Case{0.5f, 0.503f, false}, Case{0.0004f, 0.000401f, true},
                        Case{0.0004f, 0.000402f, false}}) {
    RunDistributionList list;
    list.Resize(2);
    list.g_RdlType[2] = kRdlValues;
    list.g_RdfValueA[2] = c.expected;
    list.RdfCheckRecord[2] = 3;
    // The store is filled directly, without a file: three values held in memory, with element 0 as
    // filler and the record under test at number 3.
    RdfValueStore store{"rdfacute.tmp", 3, 1, {0, 0, 0, c.record}};
    const EngineOutcome outcome = SpotCheckRdfValues(list, store);
    EXPECT_EQ(outcome.ok(), c.passes) << c.record << " for " << c.expected;
    if (!outcome.ok()) {
      // A mismatch asks for the program to end, not just for the run to stop.
      EXPECT_TRUE(outcome.endProgram);
    }
    // With three values held, record 4 must be refused by the range and not looked up.
    list.RdfCheckRecord[2] = 4;  // beyond the values held
    EXPECT_FALSE(SpotCheckRdfValues(list, store).ok());
  }
}

TEST(RdfValueStoreTest, ValuesInTheFileAreReadForEachPassAndReleasedAfter) {
  testing_support::TempFolder folder;
  const std::string path = ValueFile(folder, Ramp(40000));
  RdfValueStore store;
  ASSERT_TRUE(LoadRdfValues(path, 40000, store).ok());
  // Loading 40000 values checks the file but keeps none of them; OpenRdfValuesForPass fills the
  // vector and CloseRdfValues empties it again, so values may be used between those two calls.
  EXPECT_TRUE(store.RdfValues.empty());
  ASSERT_TRUE(OpenRdfValuesForPass(store).ok());
  EXPECT_EQ(store.RdfValues[1], 0.0f);
  EXPECT_EQ(store.RdfValues[40000], 9.9f);
  CloseRdfValues(store);
  EXPECT_TRUE(store.RdfValues.empty());
}

TEST(RdfValueStoreTest, FewerRecordsThanTheTablesSayAndEntriesBeyondThemAreRefused) {
  testing_support::TempFolder folder;
  const std::string path = ValueFile(folder, Ramp(10));
  RdfValueStore store;
  // The file holds 10 floats while 11 are announced, so loading itself fails and names the file.
  const EngineOutcome shortFile = LoadRdfValues(path, 11, store);
  EXPECT_EQ(shortFile.status, 1);
  EXPECT_NE(shortFile.message.text.find(path), std::string::npos);

  ASSERT_TRUE(LoadRdfValues(path, 10, store).ok());
  RunDistributionList list;
  list.Resize(2);
  list.g_RdlType[2] = kRdlValues;
  list.g_RdfFirstRecord[2] = 8;
  // The last record is first + count - 1: 8 + 3 - 1 = 10 just fits the ten values, while a count
  // of 4 reaches 11.
  list.g_RdfNValueRecords[2] = 3;  // records 8..10
  EXPECT_TRUE(CheckRdfRanges(list, store).ok());
  list.g_RdfNValueRecords[2] = 4;  // records 8..11
  EXPECT_EQ(CheckRdfRanges(list, store).status, 1);
}

/// Entry 1: 10 residues, 4 zeros, 2 LODs at 0.01 and the values 1 to 4.
RunDistributionList TenResidues() {
  RunDistributionList list;
  list.Resize(1);
  list.g_RdlType[1] = kRdlValues;
  list.g_RdfFirstRecord[1] = 1;
  list.g_RdfNValueRecords[1] = 4;
  list.g_RdfNLods[1] = 2;
  list.g_RdfLodValue[1] = 0.01f;
  // Six residues are the 4 values plus the 2 LODs; the 10 below adds the 4 zeros and is what the
  // mean is divided by.
  list.g_RdfNResidues[1] = 6;
  list.g_RdfCount7[1] = 10;
  return list;
}

TEST(RdlMeansTest, ValuesOfADistributionFileFromMemoryOrFile) {
  testing_support::TempFolder folder;
  const std::string path = ValueFile(folder, {1, 2, 3, 4});
  RdfValueStore inMemory;
  ASSERT_TRUE(LoadRdfValues(path, 4, inMemory).ok());
  // With the memory flag at 0 and no values, ComputeRdlMeans has to read the file itself; no pass
  // is opened beforehand.
  const RdfValueStore inFile{path, 4, 0, {}};  // as a run with more values leaves them
  for (const RdfValueStore* store : std::vector<const RdfValueStore*>{&inMemory, &inFile}) {
    std::vector<float> means;
    ASSERT_TRUE(ComputeRdlMeans(TenResidues(), *store, means).ok());
    // 1 + 2 + 3 + 4 = 10, plus 2 LODs x 0.01 = 0.02, over 10 residues gives 1.002; the zeros add
    // nothing but count in the divisor.
    EXPECT_EQ(means[1], static_cast<float>((10 + 0.02) / 10)) << store->g_RdfValuesInMemory;
  }
}

TEST(RdlMeansTest, ParametricEntries) {
  RunDistributionList list;
  list.Resize(6);
  // Element 0 is filler, so the types belong to entries 1 to 6; parameters likewise start at slot
  // 1 of their rows.
  list.g_RdlType = {0, kRdlUniform, kRdlConstant, kRdlTriangular, kRdlNormal, kRdlNone, kRdlNormal};
  // Uniform from 2 to 4, so the mean is the midpoint 3.
  list.g_RdlParam[1] = {0, 2, 4, 0};
  list.g_RdlParam[2] = {0, 0.75f, 0, 0};
  list.g_RdlParam[3] = {0, 0, 1, 2};   // symmetric: its ten points average 1
  list.g_RdlParam[4] = {0, 5, 1, 0};   // symmetric about 5
  list.g_RdlParam[6] = {0, -5, 1, 0};  // a negative mean counts 0
  RdfValueStore store;
  // None of these entries draws on a value file, and the flag keeps the calculation from looking
  // for one.
  store.g_RdfValuesInMemory = 1;
  std::vector<float> means;
  ASSERT_TRUE(ComputeRdlMeans(list, store, means).ok());
  ASSERT_EQ(means.size(), 7u);
  EXPECT_EQ(means[1], 3.0f);
  EXPECT_EQ(means[2], 0.75f);
  // Triangular and normal means are averaged from points in floating point, so they are compared
  // with a tolerance, unlike the uniform and constant ones.
  EXPECT_NEAR(means[3], 1.0f, 1e-6);
  EXPECT_NEAR(means[4], 5.0f, 1e-5);
  EXPECT_EQ(means[5], 0.0f);
  EXPECT_EQ(means[6], 0.0f);
}

TEST(RdlMeansTest, AnIllegalTypeAndAMissingValueFileStop) {
  RunDistributionList list;
  list.Resize(1);
  list.g_RdlType[1] = 7;
  RdfValueStore store;
  store.g_RdfValuesInMemory = 1;
  std::vector<float> means;
  EngineOutcome outcome = ComputeRdlMeans(list, store, means);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.message.text,
            "Illegal residue distribution type encountered in residue file. Can't continue with this residue file.");
  EXPECT_EQ(outcome.message.style, ui::vbOKOnly);

  testing_support::TempFolder folder;
  // The flag says the values are in the file, and the fresh folder has no such file.
  store = {folder / "rdfacute.tmp", 40000, 0, {}};
  outcome = ComputeRdlMeans(TenResidues(), store, means);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.message.style, ui::vbCritical);
  // rfind from position 0 tests that the text starts this way, leaving what follows open.
  EXPECT_EQ(outcome.message.text.rfind("Can't find file " + folder / "rdfacute.tmp" + ". Can't continue.", 0), 0u);
}

}  // namespace
}  // namespace acute
