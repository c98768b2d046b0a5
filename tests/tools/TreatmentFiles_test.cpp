// The sample installation's treatment file read back with the editor's own
// reader, and its libraries with the library manager's.
#include "tools/make-installation/TreatmentFiles.h"

#include <gtest/gtest.h>

#include "library/LibraryFile.h"
#include "tests/support/TempFolder.h"
#include "treatment/TreatmentFile.h"
#include "treatment/TreatmentReader.h"

namespace treatment {
namespace {

// Reads the sample treatment file and its libraries back with the programs' own readers. The first
// test takes the file through the reader into a model, compares that model with the sample
// scenario, and composes it again to the same bytes. The second reads three libraries and checks
// that each is marked as a subset and ends at the expected record number.
TEST(TreatmentFilesTest, TheSampleFileReadsBackAndWritesTheSameBytes) {
  testing_support::TempInstallation installation;
  const testing_support::TempFolder& folder = installation.folder();
  const std::string work = std::string(installation::kWorkingFolder) + "/";
  const std::string name = folder / (work + installation::kSampleTreatmentFile);
  const std::string text = folder.Read(work + installation::kSampleTreatmentFile);
  ASSERT_FALSE(text.empty());
  auto model = std::make_unique<TreatmentModel>();
  EditorState state;
  FillNameTables(state);
  // The model is initialised with the population count in state, so the name tables are filled
  // before this call.
  InitTreatmentModel(*model, state.g_NumPopulations);
  files::ItemReader in;
  ASSERT_TRUE(in.Open(name).ok());
  const TreatmentReadOutcome read = ReadTreatmentText(*model, state, std::move(in), name, 0);
  ASSERT_EQ(read.status, 0) << (read.notices.empty() ? "" : read.notices.back().text);
  EXPECT_TRUE(read.notices.empty());
  // What the reader holds is the scenario the installation was made from.
  const std::unique_ptr<TreatmentModel> sample = installation::SampleTreatment();
  // Comparing with the sample as well as the text matters: a value lost by both the reader and the
  // composer could leave the bytes equal.
  EXPECT_EQ(model->g_RouteDone, sample->g_RouteDone);
  EXPECT_EQ(model->g_ContactIndex, sample->g_ContactIndex);
  EXPECT_EQ(model->g_ResidueIndex, sample->g_ResidueIndex);
  EXPECT_EQ(model->g_Assigned, sample->g_Assigned);
  EXPECT_EQ(model->g_HtMPercent, sample->g_HtMPercent);
  EXPECT_EQ(model->g_ContactLibFile, sample->g_ContactLibFile);
  library::LibraryTables lib;
  // The version, project folder and stamp are inputs to the composed text, so they are set here to
  // fixed values for the comparison with the file.
  lib.g_VersionText = "9.02";
  lib.g_ProjectFolder = folder / work;
  EXPECT_EQ(ComposeTreatmentFile(*model, state, lib, installation::kSampleStamp).text, text);
}

// The expected figure is compared with the highest record number, not with a count of the records
// read. Each library gets fresh tables, so no kind or size is left from the one before.
TEST(TreatmentFilesTest, TheRoutesLibrariesAreSubsets) {
  testing_support::TempInstallation installation;
  const std::string work = installation.folder() / installation::kWorkingFolder;
  const struct {
    const char* name;
    int16_t kind;
    int16_t records;
  } kLibraries[] = {{installation::kSampleContactLibrary, library::kContact, 9},
                    {installation::kDermalContactLibrary, library::kContact, 3},
                    {installation::kSampleResidueLibrary, library::kResidue, 8}};
  for (const auto& l : kLibraries) {
    library::LibraryTables t;
    library::InitTables(t, "9.02");
    // The kind is set before the record tables are sized, and both steps precede the read that
    // fills them.
    library::SetLibraryKind(t, l.kind);
    library::SizeRecordTables(t);
    files::ItemReader in;
    ASSERT_TRUE(in.Open(work + "/" + l.name).ok()) << l.name;
    const library::LibraryReadOutcome o = library::ReadLibraryText(t, in, l.name, false);
    EXPECT_EQ(o.status, 0) << o.message;
    EXPECT_EQ(o.stateFound, library::kSubset) << l.name;
    EXPECT_EQ(t.g_HighestRecord, l.records) << l.name;
  }
}

}  // namespace
}  // namespace treatment
