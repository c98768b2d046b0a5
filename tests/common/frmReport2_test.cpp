/*
 * Checks a report viewer that opens a text file without blocking its caller. A readable file
 * replaces the text shown and the call returns true; an unreadable one brings up a message box,
 * leaves the viewer hidden and returns false.
 */
#include "common/frmReport2.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/ui/ScriptedHost.h"

namespace common {
namespace {

class Owner : public ui::Form {
 public:
  explicit Owner(ui::Host& host) : ui::Form(host, "frmOwner") {}
};

TEST(frmReport2Test, ShownWithoutWaitingAndWithoutEscape) {
  const std::string path = (std::filesystem::temp_directory_path() / "frmReport2_test.txt").string();
  // Binary mode keeps the CR LF pairs as written, and the temporary stream closes at the end of
  // the statement, so the file is complete before the viewer reads it.
  std::ofstream(path, std::ios::binary) << "line one\r\nline two\r\n";
  ui::ScriptedHost host("");
  Owner owner(host);
  owner.Show();
  frmReport2 viewer(host, false, "frmReport3");
  viewer.SetCaption("A report");
  EXPECT_TRUE(viewer.ShowFileWithoutWaiting(path, &owner));  // returns at once: no script line is taken
  EXPECT_TRUE(viewer.Visible());
  EXPECT_EQ(viewer.Owner(), &owner);
  EXPECT_EQ(viewer.rtbreport.Text(), "line one\r\nline two\r\n");
  // Key 27 is Escape, which must leave this viewer open.
  viewer.rtbreport.UserKey(27, 0, 27);
  EXPECT_TRUE(viewer.Visible());

  std::ofstream(path, std::ios::binary) << "replaced";
  // The same viewer is used again while still visible, this time with no owner.
  EXPECT_TRUE(viewer.ShowFileWithoutWaiting(path, nullptr));
  EXPECT_EQ(viewer.rtbreport.Text(), "replaced");
  std::remove(path.c_str());
  EXPECT_EQ(host.Transcript(), "");
}

TEST(frmReport2Test, AFileThatCannotBeReadShowsNoViewer) {
  ui::ScriptedHost host("answer OK\n");
  frmReport2 viewer(host, false, "frmReport3");
  viewer.SetCaption("Report");
  EXPECT_FALSE(viewer.ShowFileWithoutWaiting("/no/such/file.txt", nullptr));
  EXPECT_FALSE(viewer.Visible());
  EXPECT_EQ(host.Transcript(),
            "box \"Report\" information [OK]: The report file /no/such/file.txt cannot be read.\nanswer OK\n");
}

}  // namespace
}  // namespace common
