// Feeds arbitrary bytes to the documentation tool as a distribution file:
// its documentation report (to a file of the scratch folder), then its
// generated distribution.  Either may stop on a fault with its message,
// never crash; a loaded file holds as many values as it says.
#include <cstddef>
#include <cstdint>
#include <string>

#include "distdoc/DistviewContext.h"
#include "distdoc/DocumentFiles.h"
#include "distdoc/GeneratedDistribution.h"
#include "tests/fuzz/AnsweringHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::EnterScratchFolder();
  const std::string setup = "./\r\n";
  fuzzing::WriteFile("SetupPELQNH.txt", reinterpret_cast<const uint8_t*>(setup.data()), setup.size());
  fuzzing::WriteFile("F.RDF", data, size);
  fuzzing::AnsweringHost host;
  distdoc::DistviewContext cx(host);
  cx.main.Load();
  cx.settings.g_ReportDestination = distdoc::kToDiskFile;
  cx.settings.g_ReportFile = "report.txt";
  cx.source.g_FileList = {"", "F.RDF"};
  cx.source.g_FileCount = 1;

  distdoc::DocumentationCall call;
  call.fileCount = 1;
  call.names = cx.source.g_FileList;
  call.kindWord = "RDF";
  for (const int16_t mode : {distdoc::kDocumentMode, distdoc::kLoadValuesMode}) {
    call.mode = mode;
    distdoc::DocumentedValues result;
    const int16_t status = distdoc::DocumentResidueFile(cx, call, result);
    if (status < 0 || status > 2 || cx.settings.g_Busy != 0) __builtin_trap();
    if (mode == distdoc::kLoadValuesMode && status == 0 &&
        result.DistributionValues.size() != static_cast<size_t>(result.NValues) + 1) {
      __builtin_trap();
    }
  }
  distdoc::ReportDistribution(cx);
  if (cx.settings.g_Busy != 0) __builtin_trap();
  return 0;
}
