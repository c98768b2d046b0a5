// The sample installation's library files read back with the manager's
// own reader.
#include "tools/make-installation/LibraryFiles.h"

#include <gtest/gtest.h>

#include <set>

#include "library/LibraryAppend.h"
#include "library/LibraryFile.h"
#include "platform/files/Paths.h"
#include "tests/support/TempFolder.h"

namespace library {
namespace {

// Reads the sample libraries into tables and compares the tables with what the generator promises.
// ReadSample sets up the tables, sets the kind, sizes them and only then reads, returning tables
// and outcome together so that a test can look at both. The master libraries are also encoded
// again and compared with the file's text. The cumulative distribution library takes another path,
// a checking pass followed by a load. Records are numbered from 1 throughout.
struct Read {
  LibraryTables t;
  LibraryReadOutcome outcome;
};

Read ReadSample(const testing_support::TempFolder& folder, const char* name, int16_t kind) {
  Read r;
  InitTables(r.t, "9.01");
  SetLibraryKind(r.t, kind);
  SizeRecordTables(r.t);
  files::ItemReader in;
  // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value. After
  // a failed open the read below still runs, and its outcome reports on that.
  EXPECT_TRUE(in.Open(folder / name).ok()) << name;
  // The last argument is the append flag; false reads the file as a plain open does.
  r.outcome = ReadLibraryText(r.t, in, name, false);
  return r;
}

TEST(LibraryFilesTest, TheMastersHoldEveryTypeAndReadBack) {
  testing_support::TempInstallation installation;
  const testing_support::TempFolder& folder = installation.folder();
  for (int16_t kind : {kContact, kResidue}) {
    const char* name = kind == kContact ? installation::kContactMasterLibrary : installation::kResidueMasterLibrary;
    Read r = ReadSample(folder, name, kind);
    ASSERT_EQ(r.outcome.status, 0) << r.outcome.message;
    EXPECT_EQ(r.outcome.stateFound, kMaster);
    EXPECT_EQ(r.outcome.tables, 2);
    EXPECT_EQ(r.t.g_HighestRecord, installation::kSampleLibraryRecords);
    std::set<int> types;
    std::set<std::string> groups;
    // HighestRecord is itself a record, so the loop includes it.
    for (int rec = 1; rec <= r.t.g_HighestRecord; ++rec) {
      types.insert(r.t.g_LibType[rec]);
      groups.insert(r.t.g_LibGroup[rec]);
      if (r.t.g_LibType[rec] == kTypeFile) {
        const bool shipped = files::FileExists(folder / r.t.g_LibFileRef[rec]);
        const bool missing = r.t.g_LibFileRef[rec] == installation::kMissingContactFile ||
                             r.t.g_LibFileRef[rec] == installation::kMissingResidueFile;
        // Exactly one of the two must be true. A file that exists passes with true and false; a
        // name that is neither on disk nor one of the two missing files gives false and false, and
        // fails.
        EXPECT_NE(shipped, missing) << r.t.g_LibFileRef[rec];
      }
    }
    // The set keeps one entry for each type, so records that share a type do not raise the count.
    EXPECT_EQ(types.size(), 17u);
    EXPECT_GT(groups.size(), 5u);
    // Documentation of several lines is held as one text with CR LF between the lines.
    EXPECT_NE(r.t.g_LibRecDoc[1].find("\r\n"), std::string::npos);
    // The first index is the table, the second the point; 100 shows that the column holds
    // percentages and not fractions.
    EXPECT_EQ(r.t.g_LibCumPct[1][3], 100);
    EXPECT_EQ(r.t.g_LibCumAmt[2][2], 5);
    // Written again, the file is the same.
    r.t.g_LibState = kMaster;
    // Compares the whole text, so quoting, number format and line ends have to survive as well as
    // the values.
    EXPECT_EQ(EncodeLibraryFile(r.t, {1}, r.t.g_LibFileDoc), folder.Read(name)) << name;
  }
  // The loop meets this name only if a record holds it, so its absence is checked separately.
  EXPECT_FALSE(files::FileExists(folder / installation::kMissingContactFile));
  for (const char* rtf : {"ContUnit.rtf", "ResUnits.rtf", "menuhelp.rtf", "gridhelp.rtf", "comdhelp.rtf"})
    EXPECT_TRUE(files::FileExists(folder / rtf)) << rtf;
}

TEST(LibraryFilesTest, TheOldContactFilesReadInTheirLayouts) {
  testing_support::TempInstallation installation;
  const testing_support::TempFolder& folder = installation.folder();
  Read start = ReadSample(folder, installation::kOldStartContactFile, kContact);
  EXPECT_EQ(start.outcome.status, 0) << start.outcome.message;
  // Both old files are read with the same call and kind; the reader itself tells the layouts apart
  // and reports which it found.
  EXPECT_EQ(start.outcome.stateFound, kOldStart);
  EXPECT_EQ(start.t.g_HighestRecord, 4);
  EXPECT_EQ(start.t.g_LibType[2], kTypeCumulative);
  Read lib = ReadSample(folder, installation::kOldLibContactFile, kContact);
  EXPECT_EQ(lib.outcome.status, 0) << lib.outcome.message;
  EXPECT_EQ(lib.outcome.stateFound, kOldContactLib);
  EXPECT_EQ(lib.t.g_LibRecDoc[1], "One line of documentation");
  EXPECT_EQ(lib.outcome.tables, 1);
}

TEST(LibraryFilesTest, TheCumulativeDistributionLibraryPassesItsChecks) {
  testing_support::TempInstallation installation;
  files::ItemReader in;
  ASSERT_TRUE(in.Open(installation.folder() / installation::kCumDistLibraryFile).ok());
  const AppendCheck check = ReadCumDistLibrary(in, installation::kCumDistLibraryFile);
  EXPECT_EQ(check.status, 0) << check.message;
  EXPECT_EQ(check.entries, installation::kSampleCumDistEntries);
  // With entries and highest number equal, distinct numbers counted from 1 leave no gaps.
  EXPECT_EQ(check.highest, installation::kSampleCumDistEntries);
  LibraryTables t;
  InitTables(t, "9.01");
  SizeRecordTables(t);
  // The load takes the reader the check has already used, with no new Open in between, so it
  // depends on the state in which the check leaves it.
  ASSERT_TRUE(LoadCumDistLibrary(t, in));
  EXPECT_EQ(t.g_LibDesc[2], "Old cumulative distribution 2");
  EXPECT_EQ(t.g_LibCumAmt[3][3], 6);
}

}  // namespace
}  // namespace library
