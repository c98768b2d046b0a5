// The folder a generated installation is written to, and the first failure
// met while writing it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/files/FileStatus.h"
#include "platform/files/RecordFile.h"

namespace installation {

class Output {
 public:
  explicit Output(const std::string& folder)
      : folder_(std::filesystem::absolute(folder).lexically_normal().string()) {}

  /// The folder, absolute.
  const std::string& folder() const { return folder_; }
  /// A file of the folder, or of one of its subfolders ("residues/x.RDF").
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }

  /// Creates the folder or a subfolder; a failure is kept.
  void CreateFolder(const std::string& name = "") {
    std::error_code error;
    const std::string path = name.empty() ? folder_ : Path(name);
    std::filesystem::create_directories(path, error);
    if (error && failure_.empty()) failure_ = "cannot create " + path + ": " + error.message();
  }

  /// Keeps the first failure, named by `what`.
  void Check(const files::Status& status, const std::string& what) {
    if (!status.ok() && failure_.empty()) failure_ = what + ": " + status.message();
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
