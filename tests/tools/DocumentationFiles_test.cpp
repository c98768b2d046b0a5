// What the sample installation holds for the documentation tool, read back
// with the tool's own readers: the older residue file's list, and the
// distribution files that the sample treatment file's libraries name,
// documented where the tool looks for them.
#include "tools/make-installation/DocumentationFiles.h"

#include <gtest/gtest.h>

#include "distdoc/DistributionFileNames.h"
#include "distdoc/DistviewContext.h"
#include "distdoc/DocumentFiles.h"
#include "platform/text/Strings.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"
#include "tools/make-installation/CalendarSetupFile.h"
#include "tools/make-installation/LibraryFiles.h"
#include "tools/make-installation/TreatmentFiles.h"

namespace distdoc {
namespace {

// Documents the listed names to a disk file; the answer takes its notice.
int16_t Document(DistviewContext& cx, const DocumentSource& source) {
  // Carries what the list readers left in the source over to the call, so a list must have been
  // read into it first.
  DocumentationCall call;
  call.fileCount = source.g_FileCount;
  call.names = source.g_FileList;
  call.sourceFile = source.g_SourceFile;
  call.kindWord = source.g_FileType;
  DocumentedValues documented;
  // Only the status goes back to the test; the documented values are dropped with this function.
  return DocumentResidueFile(cx, call, documented);
}

TEST(DocumentationFilesTest, TheOlderResidueFileListsFilesOfTheResidueFolder) {
  testing_support::TempInstallation installation;
  ui::ScriptedHost host("answer OK\n");
  DistviewContext cx(host);
  cx.main.Load();
  // The closing slash matters, since file names are joined to this text by plain concatenation.
  const std::string residues = installation.folder() / "residues/";
  DocumentSource& source = cx.source;
  ASSERT_EQ(ReadResidueFileRDFList(host, residues + installation::kOlderResidueFile, source), 0) << host.Transcript();
  const std::vector<std::string> names = installation::OlderResidueFileNames();
  // The count leaves out the unused slot 0, so it equals the number of names and not the length of
  // g_FileList.
  ASSERT_EQ(source.g_FileCount, static_cast<int16_t>(names.size()));
  // Names start at slot 1, so slot 0 is skipped. Comparing whole lists also proves that nothing
  // follows the last name: for n names the list has n + 1 elements.
  EXPECT_EQ(FileList(source.g_FileList.begin() + 1, source.g_FileList.end()), names);
  // The settings are filled only now because the list reader above takes the full path and no
  // settings. Documenting needs the kind, the folder and the report's destination.
  cx.settings.g_SourceKind = kRDFinRS7;
  cx.settings.g_DefaultPath = residues;
  cx.settings.g_ReportDestination = kToDiskFile;
  cx.settings.g_ReportFile = residues + "older.txt";
  EXPECT_EQ(Document(cx, source), 0) << host.Transcript();
}

TEST(DocumentationFilesTest, TheTreatmentFilesDistributionFilesLieBesideItsLibraries) {
  testing_support::TempInstallation installation;
  const std::string work = installation.folder() / (std::string(installation::kWorkingFolder) + "/");
  for (const int16_t kind : {kRDFinRUD, kCDFinRUD}) {
    // Host, context and source are new for each kind, so neither the scripted answer nor the names
    // of the first round carry over to the second.
    ui::ScriptedHost host("answer OK\n");
    DistviewContext cx(host);
    cx.main.Load();
    cx.settings.g_SourceKind = kind;
    cx.settings.g_DefaultPath = work;
    cx.settings.g_ReportDestination = kToDiskFile;
    cx.settings.g_ReportFile = work + "names.txt";
    // The word has to agree with g_SourceKind, as Document passes it on as the call's kindWord.
    cx.source.g_FileType = kind == kRDFinRUD ? "RDF" : "CDF";
    // The treatment file is given by its bare name; its folder appears only in g_DefaultPath,
    // which is therefore set beforehand.
    ASSERT_EQ(ReadRUDFileNames(host, cx.settings, installation::kSampleTreatmentFile, cx.source), 0)
        << host.Transcript();
    // Has to hold before slot 1 is read below.
    ASSERT_EQ(cx.source.g_FileCount, 1);
    // The name comes back with the working folder in front: the residue distribution file for the
    // RDF round, the contact one for the CDF round.
    EXPECT_EQ(cx.source.g_FileList[1],
              work + (kind == kRDFinRUD ? installation::kResidueDistributionFile
                                        : installation::kContactDistributionFile));
    EXPECT_EQ(Document(cx, cx.source), 0) << host.Transcript();
  }
}

}  // namespace
}  // namespace distdoc
