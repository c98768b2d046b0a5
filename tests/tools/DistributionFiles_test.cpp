// The distribution-file family of the generated installation, read back
// with the suite's distribution file reader.
#include <gtest/gtest.h>

#include "common/RdfFile.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

// Reads the generated distribution files in two passes: a scan that gathers counts and chemical
// names, then a second read that takes the scan's results. The first test uses default options and
// compares the counts and the first value delivered. The second uses acute options, compares the
// chemical names and has the rows checked. File names are relative to the installation, so the
// folder object has to exist before the first Open.
TEST(DistributionFilesTest, EachFileReadsWithItsCounts) {
  testing_support::TempInstallation folder(2);
  struct Case {
    const char* name;
    int32_t values;  // listed, pairs expanded
    int32_t all;     // with zeros and LOD residues
    float firstValue;
  };
  // Only the zeros and LOD file has two different counts: 100 values in all less 70 listed leaves
  // 30 zeros and LOD residues.
  for (const Case& c : {Case{kPlainDistributionFile, 25, 25, 0.004f}, Case{kFrequencyDistributionFile, 28, 28, 0.01f},
                        Case{kZerosLodDistributionFile, 70, 100, 0.015f},
                        Case{kCumulativeDistributionFile, 6, 6, 0.5f},
                        Case{kCumulativeDistributionFile2, 4, 4, 0.4f}}) {
    const std::string name = std::string("residues/") + c.name;
    files::ItemReader file;
    ASSERT_TRUE(file.Open(name).ok()) << name;
    common::RdfScan scan;
    ASSERT_TRUE(common::ScanRdfFile(file, {}, scan).ok()) << name;
    EXPECT_EQ(scan.counts.NValues, c.values) << name;
    EXPECT_EQ(scan.counts.NValuesAll, c.all) << name;
    // The scan has already read through the file, so it is opened again for the second pass to
    // start from the top.
    ASSERT_TRUE(file.Open(name).ok());
    std::vector<float> values;
    ASSERT_TRUE(common::ReadRdfValues(file, scan, {}, [&](const common::RdfValue& v) {
                  values.push_back(v.value);
                  return true;
                }).ok());
    // Stops the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(values.empty());
    // An exact comparison works because the expected numbers are float literals; a double 0.004
    // would not equal the float read.
    EXPECT_EQ(values.front(), c.firstValue) << name;
  }
}

TEST(DistributionFilesTest, CumulativeFilesNameTheirChemicalsAndAddUp) {
  testing_support::TempInstallation folder(2);
  const common::RdfOptions acute{common::RdfReader::kAcute, false};
  struct Case {
    const char* name;
    const char* first;
    const char* second;
  };
  // Otherchlor stands in both files in different case, and the comparison expects each file's own
  // spelling back.
  for (const Case& c : {Case{kCumulativeDistributionFile, "Samplechlor", "Otherchlor"},
                        Case{kCumulativeDistributionFile2, "OTHERCHLOR", "Thirdchlor"}}) {
    const std::string name = std::string("residues/") + c.name;
    files::ItemReader file;
    ASSERT_TRUE(file.Open(name).ok());
    common::RdfScan scan;
    ASSERT_TRUE(common::ScanRdfFile(file, acute, scan).ok()) << name;
    EXPECT_EQ(scan.counts.NChemicals, 2);
    EXPECT_EQ(scan.chemicalNames[1], c.first);
    EXPECT_EQ(scan.chemicalNames[2], c.second);
    ASSERT_TRUE(file.Open(name).ok());
    EXPECT_TRUE(common::CheckRdfRows(file, scan, acute).ok()) << name;
  }
}

}  // namespace
}  // namespace installation
