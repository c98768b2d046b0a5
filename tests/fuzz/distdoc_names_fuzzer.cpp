// Feeds arbitrary bytes to the documentation tool's readers of source
// files: the first byte chooses the residue file reader, the walk of a
// treatment scenario file (for residue or contact files; the libraries it
// may name, "A.SRS" and "A.SCN", lie beside it), or the library reader
// alone.  They may refuse the file with a message, never crash, and the
// list they leave stays within its room.
#include <cstddef>
#include <cstdint>
#include <string>

#include "distdoc/DistributionFileNames.h"
#include "tests/fuzz/AnsweringHost.h"

namespace {

constexpr const char* kResidueLibrary =
    "RESIDUESUBSET\r\n1,6,\"R1.RDF\",\"a\",\"\",\"\",0\r\n2,7,1,2,0,.5,1,1,\"b\",\"\",\"\",1\r\n\"doc\"\r\n";
constexpr const char* kContactLibrary = "CONTACTSUBSET\r\n1,6,\"C1.CDF\",\"a\",\"\",\"\",0\r\n";

void WriteText(const std::string& name, const char* text) {
  fuzzing::WriteFile(name, reinterpret_cast<const uint8_t*>(text), std::char_traits<char>::length(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzzing::EnterScratchFolder();
  WriteText("A.SRS", kResidueLibrary);
  WriteText("A.SCN", kContactLibrary);
  const uint8_t choice = data[0] % 4;
  fuzzing::AnsweringHost host;
  distdoc::DistviewSettings settings;
  settings.g_DefaultPath = "";
  distdoc::DocumentSource source;
  int16_t status = 0;
  size_t limit = 0;
  if (choice == 0) {
    fuzzing::WriteFile("S.R08", data + 1, size - 1);
    status = distdoc::ReadResidueFileRDFList(host, "S.R08", source);
    limit = distdoc::kMaxListSlots;
  } else if (choice == 3) {
    fuzzing::WriteFile("L.SRS", data + 1, size - 1);
    std::string library = "L.SRS";
    source.g_FileType = "RDF";
    status = distdoc::ReadLibraryFileNames(host, distdoc::kRDFinRUD, "S.RUD", library, "RDF", source);
    limit = distdoc::kMaxScenarioNames;
  } else {
    fuzzing::WriteFile("S.RUD", data + 1, size - 1);
    settings.g_SourceKind = choice == 1 ? distdoc::kRDFinRUD : distdoc::kCDFinRUD;
    source.g_FileType = choice == 1 ? "RDF" : "CDF";
    status = distdoc::ReadRUDFileNames(host, settings, "S.RUD", source);
    limit = distdoc::kMaxScenarioNames;
  }
  if (status < 0 || status > 2) __builtin_trap();
  if (source.g_FileCount < 0 || static_cast<size_t>(source.g_FileCount) > limit) __builtin_trap();
  if (source.g_FileList.size() < static_cast<size_t>(source.g_FileCount) + 1) __builtin_trap();
  return 0;
}
