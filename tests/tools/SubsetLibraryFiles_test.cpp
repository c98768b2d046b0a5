// The subset libraries of the generated installation loaded as a calendar
// run check loads them: scan, dimension, fill, the constant references
// resolved, and their distribution files set up.
#include "tools/make-installation/SubsetLibraryFiles.h"

#include <gtest/gtest.h>

#include "calendar/inputs/ConstantLibrary.h"
#include "calendar/loading/DistributionSetUp.h"
#include "calendar/loading/LibraryLoaders.h"
#include "calendar/run/HostReading.h"
#include "platform/text/Strings.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

// Loads one contact and one residue subset library in two passes through a shared helper, then
// resolves their constant references and sets up their distribution files. The pass with mode 1
// gathers sizes, the tables are dimensioned from those, and the pass with mode 0 fills them. The
// residue load runs only when the contact load left status at zero, and it receives the contact
// table count so that its own table comes after the contact one. All stages work on the same
// SorvData, so the order of the calls matters.
int16_t Parse(ui::Host& host, calendar::SorvData& data, int16_t mode) {
  int16_t status = 0, cdf = 0, edf = 0, contactTables = 0, residueTables = 0, time = 0;
  calendar::ShowOutcome(host, calendar::LoadContactLibrary(data, 1, mode, cdf, contactTables, status, time));
  if (status == 0) {
    calendar::ShowOutcome(host,
                          calendar::LoadResidueLibrary(data, 1, mode, edf, residueTables, contactTables, status));
  }
  if (mode != 0) calendar::Raise(data.sizes.g_MaxCumDists, static_cast<int16_t>(contactTables + residueTables));
  return status;
}

TEST(SubsetLibraryFilesTest, TheSubsetsLoadTheirRecordsConstantsAndDistributionFiles) {
  testing_support::TempInstallation folder;
  const std::string where = folder.folder().path() + "/";
  ui::ScriptedHost host("");
  calendar::SorvData data;
  data.program.g_AGMFolder = where;
  data.setup.g_WorkingFolder = where;
  data.agm.g_NAGMEntries = 1;
  data.agm.g_RunRUDNames = {"", where + "Lawn.RUD"};
  calendar::DimensionRowTables(data.scenario, 1);
  data.scenario.g_RUDContactLibPath(1) = kContactSubsetLibrary;
  data.scenario.g_RUDResidueLibPath(1) = kResidueSubsetLibrary;
  calendar::DimensionLibraryCounts(data.library, 1);
  // The number of references is not known before the first pass, so the list starts at its maximum
  // size; it is resized to the count found before the second pass.
  calendar::SizeConstRefList(data.library, calendar::kMaxConstRefs);
  ASSERT_EQ(Parse(host, data, 1), 0) << host.Transcript();
  EXPECT_EQ(data.sizes.g_MaxContactIndex, kContactSubsetRecords);
  EXPECT_EQ(data.sizes.g_MaxResidueIndex, kResidueSubsetRecords);
  EXPECT_EQ(data.sizes.g_MaxContactParams, 3);
  // Parse raises this to the sum of both libraries' tables: one contact table and one residue
  // table give 2, the same 2 that the residue parameter holds below.
  EXPECT_EQ(data.sizes.g_MaxCumDists, 2);
  calendar::DimensionLibraryTables(data.library, data.sizes, 1, false);
  calendar::SizeConstRefList(data.library, data.library.g_NConstRefs);
  ASSERT_EQ(Parse(host, data, 0), 0) << host.Transcript();
  // A reference, not a copy: the constant loads below write to data.library, and the later checks
  // through l must see their results.
  const calendar::LibraryTables& l = data.library;
  EXPECT_EQ(l.g_ContactDistType(1, 1), -1);
  EXPECT_EQ(l.g_ContactDistType(1, 15), 14);
  EXPECT_EQ(l.g_ResidueDistType(1, 15), 14);
  EXPECT_EQ(l.g_ResidueParams(1, 8, 1), 2.0f);  // the residue table follows the contact table
  EXPECT_EQ(l.g_CumDistValue(1, 2, 3), 4.0f);
  EXPECT_EQ(l.g_CDFNames(1, 1), where + "Contact1.CDF");
  EXPECT_EQ(l.g_EDFNames(1, 1), where + "Residue1.RDF");
  EXPECT_EQ(l.g_ContactTimeMode, -1);  // record 1 holds TIME@OUT
  ASSERT_EQ(l.g_NConstRefs, 2);

  calendar::DimensionConstRefResults(data.library);
  for (int16_t i = 1; i <= l.g_NConstRefs; ++i) {
    const calendar::EngineOutcome read = calendar::LoadConstantLibrary(data.library, i);
    ASSERT_TRUE(read.ok()) << read.message.text;
  }
  EXPECT_EQ(l.g_ConstRefType[1], -1);
  EXPECT_EQ(l.g_ConstRefParams(1, 1), 0.25f);
  EXPECT_EQ(l.g_ConstRefType[2], 6);
  EXPECT_EQ(l.g_ConstRefDistFile[2], where + "Contact1.CDF");

  int16_t status = 0;
  calendar::ShowOutcomes(host, calendar::SetUpDistributionFiles(data, calendar::HostReadingWindow(host), status));
  ASSERT_EQ(status, 0) << host.Transcript();
  EXPECT_EQ(data.dist.g_CDF(1, 1).NValues, 12);
  EXPECT_EQ(data.dist.g_EDF(1, 1).NValues, 12);
  EXPECT_EQ(data.dist.g_NCLFiles, 1);
  EXPECT_EQ(l.g_ConstRefParams(2, 1), 1.0f);
  EXPECT_EQ(data.dist.g_CL[1].NValuesAll, 12);
  // Both parses and the set-up show their outcomes on this host, so an empty transcript means that
  // none of them displayed a message.
  EXPECT_EQ(host.Transcript(), "");
}

}  // namespace
}  // namespace installation
