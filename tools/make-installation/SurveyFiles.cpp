#include "tools/make-installation/SurveyFiles.h"

#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"

namespace installation {
namespace {

void WritePersonNumberFile(Output& out, const Options& options) {
  files::RecordFile file;
  out.Check(file.Open(out.Path(kPersonNumberFile), 6, files::RecordMode::kCreate), kPersonNumberFile);
  for (int p = 1; p <= options.persons; ++p) {
    files::RecordBuilder r(6);
    r.SetLong(0, 1000 + (p + 1) / 2).SetInteger(4, static_cast<int16_t>(1 + (p + 1) % 2));
    out.Check(file.Write(p, r.bytes()), kPersonNumberFile);
  }
  out.Check(file.Close(), kPersonNumberFile);
}

}  // namespace

void WriteSurveyFiles(Output& out, const Options& options, const Catalogue&) {
  if (options.dataSet == 0) WritePersonNumberFile(out, options);
}

}  // namespace installation
