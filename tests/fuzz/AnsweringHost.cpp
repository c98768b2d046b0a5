/*
 * Gives the fuzz tests a scratch folder of their own and writes input bytes to files by name,
 * aborting if a folder or file cannot be made.
 */
#include "tests/fuzz/AnsweringHost.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fuzzing {

void EnterScratchFolder() {
  static bool entered = false;
  if (entered) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "calendar-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in place, so chdir sees the finished name.
  if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) std::abort();
  entered = true;
}

void WriteFile(const std::string& name, const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

}  // namespace fuzzing
