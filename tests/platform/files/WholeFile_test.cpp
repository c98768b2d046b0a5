// Whole-file reads, copies and removals.
#include "platform/files/WholeFile.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace files {
namespace {

TEST(WholeFile, CopyReplacesTheTargetWholeOrLeavesIt) {
  testing_support::TempFolder folder;
  folder.Write("a.tmp", "new\r\ntext");
  folder.Write("B.TXT", "old");
  ASSERT_TRUE(CopyWholeFile(folder / "A.TMP", folder / "b.txt").ok());  // names match without case
  EXPECT_EQ(folder.Read("B.TXT"), "new\r\ntext");
  // Both failures, a missing source and a missing target folder, must leave the earlier copy
  // untouched.
  EXPECT_EQ(CopyWholeFile(folder / "missing.tmp", folder / "B.TXT").kind(), ErrorKind::kNotFound);
  EXPECT_FALSE(CopyWholeFile(folder / "a.tmp", folder / "no folder/b.txt").ok());
  EXPECT_EQ(folder.Read("B.TXT"), "new\r\ntext");
  // The target keeps its existing spelling: no second b.txt appears beside B.TXT, and no partial
  // file is left over.
  EXPECT_EQ(folder.Listing(), "B.TXT;a.tmp;");
}

TEST(WholeFile, RemoveIfPresent) {
  testing_support::TempFolder folder;
  folder.Write("Acute2.tmp", "x");
  // The name matches despite its case, and a second call must be harmless.
  RemoveFileIfPresent(folder / "acute2.tmp");
  RemoveFileIfPresent(folder / "acute2.tmp");  // nothing left to remove
  EXPECT_EQ(folder.Listing(), "");
}

}  // namespace
}  // namespace files
