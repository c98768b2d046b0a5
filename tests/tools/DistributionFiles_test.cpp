// The distribution-file family of the generated installation, read back
// with the suite's distribution file reader.
#include <gtest/gtest.h>

#include "common/RdfFile.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

TEST(DistributionFilesTest, EachFileReadsWithItsCounts) {
  testing_support::TempInstallation folder(2);
  struct Case {
    const char* name;
    int32_t values;  // listed, pairs expanded
    int32_t all;     // with zeros and LOD residues
    float firstValue;
  };
  for (const Case& c : {Case{kPlainDistributionFile, 25, 25, 0.004f}, Case{kFrequencyDistributionFile, 28, 28, 0.01f},
                        Case{kZerosLodDistributionFile, 70, 100, 0.015f}}) {
    const std::string name = std::string("residues/") + c.name;
    files::ItemReader file;
    ASSERT_TRUE(file.Open(name).ok()) << name;
    common::RdfScan scan;
    ASSERT_TRUE(common::ScanRdfFile(file, {}, scan).ok()) << name;
    EXPECT_EQ(scan.counts.NValues, c.values) << name;
    EXPECT_EQ(scan.counts.NValuesAll, c.all) << name;
    ASSERT_TRUE(file.Open(name).ok());
    std::vector<float> values;
    ASSERT_TRUE(common::ReadRdfValues(file, scan, {}, [&](const common::RdfValue& v) {
                  values.push_back(v.value);
                  return true;
                }).ok());
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), c.firstValue) << name;
  }
}

}  // namespace
}  // namespace installation
