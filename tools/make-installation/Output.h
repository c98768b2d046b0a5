// The folder a generated installation is written to, and the first failure
// met while writing it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/files/FileStatus.h"
#include "platform/files/Paths.h"
#include "platform/files/RecordFile.h"

namespace installation {

class Output {
 public:
  /// `folder` in the programs' text; a relative one lies in the current
  /// folder, which the programs must be able to name too.
  explicit Output(const std::string& folder) {
    std::string absolute = folder;
    if (!files::IsFullPath(folder)) {
      const std::string current = files::CurrentFolder();
      if (current.empty())
        failure_ = "the current folder " + files::CurrentFolderShown() +
                   " cannot be named in the programs' text: give the installation's folder in full";
      absolute = files::JoinPath(current, folder);
    }
    // Separators and dots are ASCII, so the bytes normalise as they are.
    folder_ = std::filesystem::path(files::ToHostPath(absolute)).lexically_normal().string();
    if (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
  }

  /// The folder, absolute.
  const std::string& folder() const { return folder_; }
  /// A file of the folder, or of one of its subfolders ("residues/x.RDF").
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  /// Creates the folder or a subfolder; a failure is kept.  Nothing is
  /// created after a failure.
  void CreateFolder(const std::string& name = "") {
    if (failure_.empty()) Check(files::CreateFolders(name.empty() ? folder_ : Path(name)), name);
  }

  /// Keeps the first failure, named by `what`.
  void Check(const files::Status& status, const std::string& what) {
    if (!status.ok() && failure_.empty()) failure_ = what.empty() ? status.message() : what + ": " + status.message();
  }

  /// Writes a file of the folder whole; a failure is kept.
  void WriteText(const std::string& name, const std::string& text) {
    files::AtomicFile file;
    files::Status status = file.Open(Path(name));
    if (status.ok()) status = file.Write(text);
    if (status.ok()) status = file.Commit();
    Check(status, name);
  }

  /// Writes a record file of the folder whole: records[i] is record i + 1,
  /// each `length` bytes; a failure is kept.
  void WriteRecords(const std::string& name, size_t length, const std::vector<std::vector<uint8_t>>& records) {
    files::RecordFile file;
    Check(file.Open(Path(name), length, files::RecordMode::kCreate), name);
    int64_t number = 0;
    for (const std::vector<uint8_t>& record : records) Check(file.Write(++number, record), name);
    Check(file.Close(), name);
  }

  /// Empty while everything was written.
  const std::string& failure() const { return failure_; }

 private:
  std::string folder_;
  std::string failure_;
};

}  // namespace installation
