// A library manager window on a scripted host with a library of records
// laid out by the test, open as if it had been read.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "library/ShelvoContext.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/library/ShelvoScript.h"
#include "tests/support/TempFolder.h"

namespace library {

/// A scripted host that counts the program's DoEvents.
class CountingHost : public ui::ScriptedHost {
 public:
  using ui::ScriptedHost::ScriptedHost;
  void DoEvents() override {
    ++doEvents;
    ui::ScriptedHost::DoEvents();
  }
  int doEvents = 0;
};

class ShelvoFixture : public ::testing::Test {
 protected:
  /// The window on a host that plays `script` for its boxes and dialogs.
  void Start(const std::string& script = "") {
    cx_.reset();  // the old window goes while its host is still there
    host_ = std::make_unique<CountingHost>(script);
    cx_ = std::make_unique<ShelvoContext>(*host_);
    StartShelvo(*cx_);
    LibraryTables& t = cx_->lib;
    SizeRecordTables(t);
    for (int r = 1; r <= kMaxRecords; ++r) t.g_LibType[r] = kEmpty;
    t.g_LibState = kMaster;
    t.g_LibraryFileName = installation_.folder() / "Lib.MCN";
  }

  /// Record r of the type with its parameters and a description.
  void Put(int r, int16_t type, float p1 = 0, float p2 = 0, float p3 = 0) {
    LibraryTables& t = cx_->lib;
    t.g_LibType[r] = type;
    t.g_LibParam[r] = {0, p1, p2, p3};
    t.g_LibDesc[r] = "record " + std::to_string(r);
    if (r > t.g_HighestRecord) t.g_HighestRecord = static_cast<int16_t>(r);
  }
  /// The library open and shown in the grid, the window as an open leaves it.
  void Open() {
    cx_->lib.g_LibOpen = 1;
    cx_->shelvo.FillLibraryGrid(0);
    cx_->shelvo.fraQuickFind.SetVisible(true);
    cx_->shelvo.cmdXAll.SetEnabled(true);
    cx_->shelvo.cmdXOff.SetEnabled(true);
  }
  /// A click on the record's row: the record in the entry frame.
  void Click(int row) { ASSERT_EQ(w().grdLib.UserCellClick(row, 1), ui::UserResult::Done); }

  frmShelvo& w() { return cx_->shelvo; }
  LibraryTables& lib() { return cx_->lib; }
  std::string Transcript() { return WithFolderAsAt(host_->Transcript(), installation_.folder().path()); }
  /// The transcript since the last call.
  std::string Boxes() {
    const std::string all = Transcript();
    std::string fresh = all.substr(seen_);
    seen_ = all.size();
    return fresh;
  }

  testing_support::TempInstallation installation_;
  std::unique_ptr<CountingHost> host_;
  std::unique_ptr<ShelvoContext> cx_;
  size_t seen_ = 0;
};

}  // namespace library
