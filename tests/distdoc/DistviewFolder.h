// A program folder of the documentation tool written by hand, current while
// the object lives: the dietary set-up file, whose first line names the
// data folder "data/" beside it, and that folder.  The tool's context runs
// on a scripted host that takes the test's script.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "distdoc/DistviewContext.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"

namespace distdoc {

class DistviewFolder {
 public:
  explicit DistviewFolder(bool withSetupFile = true) {
    std::filesystem::create_directories(folder.File("data"));
    if (withSetupFile) folder.Write("SetupPELQNH.txt", DataFolder() + "\r\n 60 \r\nD\r\n");
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(folder.path());
  }
  ~DistviewFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  DistviewFolder(const DistviewFolder&) = delete;
  DistviewFolder& operator=(const DistviewFolder&) = delete;

  /// The data folder with its final separator, as the set-up file names it.
  std::string DataFolder() const { return folder.File("data") + "/"; }
  /// Writes a file of the data folder and returns its full name.
  std::string Write(const std::string& name, const std::string& text) const {
    return folder.Write("data/" + name, text);
  }
  std::string Read(const std::string& name) const { return folder.Read(name); }

  testing_support::TempFolder folder;

 private:
  std::string previous_;
};

/// The tool in a folder of its own, its answers from `script`; its window
/// loaded (the start-up has run) but not shown.
struct Distview {
  explicit Distview(const std::string& script = "") : host(script), cx(std::make_unique<DistviewContext>(host)) {
    cx->main.Load();
  }

  const std::string& Play() {
    host.Play();
    return host.Transcript();
  }

  DistviewFolder folder;
  ui::ScriptedHost host;
  std::unique_ptr<DistviewContext> cx;  // declared last: goes first
};

}  // namespace distdoc
