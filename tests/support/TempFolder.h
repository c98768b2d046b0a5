// Temporary folders for tests, removed when the test ends.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tools/make-installation/Installation.h"

namespace testing_support {

/// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "files-test-XXXXXX").string();
    // Canonical, so that it compares equal to what the host reports as the
    // current folder inside it.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = std::filesystem::canonical(pattern).string();
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
  std::string File(std::string_view name) const { return *this / name; }

  /// Writes the bytes to the named file (folders created) and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    std::filesystem::path p = *this / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }

  /// The bytes of the named file ("" when there is none).
  std::string Read(std::string_view name) const {
    std::ifstream in(*this / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  /// The names in the folder, sorted.
  std::string Listing() const {
    std::string out;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    for (const auto& n : names) out += n + ";";
    return out;
  }

 private:
  std::string path_;
};

/// Sets the file's last change to a local date and time.
inline void SetLocalModifiedTime(const std::string& path, int year, int month, int day, int hour, int minute,
                                 int second) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_sec = second;
  when.tm_isdst = -1;
  std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::from_sys(
                                             std::chrono::system_clock::from_time_t(std::mktime(&when))));
}

/// A generated installation in a temporary folder that is the current
/// folder while the object lives (the programs find their files there).
class TempInstallation {
 public:
  explicit TempInstallation(int dataSet = 2, int persons = 20, uint32_t seed = 1);
  ~TempInstallation();
  TempInstallation(const TempInstallation&) = delete;
  TempInstallation& operator=(const TempInstallation&) = delete;

  const TempFolder& folder() const { return folder_; }
  const installation::Catalogue& catalogue() const { return catalogue_; }

 private:
  TempFolder folder_;
  std::string previous_;
  installation::Catalogue catalogue_;
};

}  // namespace testing_support
