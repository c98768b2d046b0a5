// make-installation DIR [--persons N] [--seed S] [--data-set 0|1|2]: writes a
// synthetic program folder in the installation's file formats.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/files/Paths.h"
#include "tools/make-installation/Installation.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: make-installation DIR [--persons N] [--seed S] [--data-set 0|1|2]\n");
  return 2;
}

bool ParseInt(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') return Usage();
  installation::Options options;
  // The folder is written through the file layer and stored in the
  // installation's files in the programs' text: a name that text cannot
  // spell, or one that those files cannot store, names no folder of theirs.
  const std::optional<std::string> folder = files::ModelName(argv[1]);
  if (!folder || !files::StorableName(*folder)) {
    std::fprintf(stderr,
                 "make-installation: %s cannot be an installation's folder: the programs cannot name a folder whose "
                 "name holds a double quote or a character outside Windows-1252\n",
                 argv[1]);
    return 1;
  }
  options.folder = *folder;
  for (int i = 2; i < argc; i += 2) {
    const std::string flag = argv[i];
    long value = 0;
    if (i + 1 >= argc) return Usage();
    if (flag == "--persons" && ParseInt(argv[i + 1], 1, 1000000, value)) {
      options.persons = static_cast<int>(value);
    } else if (flag == "--seed" && ParseInt(argv[i + 1], 0, 4294967295L, value)) {
      options.seed = static_cast<uint32_t>(value);
    } else if (flag == "--data-set" && ParseInt(argv[i + 1], 0, 2, value)) {
      options.dataSet = static_cast<int>(value);
    } else {
      return Usage();
    }
  }
  const std::string failure = installation::WriteInstallation(options);
  if (!failure.empty()) {
    std::fprintf(stderr, "make-installation: %s\n", files::SystemName(failure).c_str());
    return 1;
  }
  return 0;
}
