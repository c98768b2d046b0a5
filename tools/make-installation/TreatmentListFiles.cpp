#include "tools/make-installation/TreatmentListFiles.h"

#include <string>

#include "platform/files/AtomicFile.h"
#include "platform/files/ItemWriter.h"

namespace installation {
namespace {

void Write(Output& out, const char* name, const std::string& marker,
           void (*entry)(files::ItemWriter&, const char* file, int position)) {
  files::ItemWriter documentation;
  documentation.Text("Sample master list of treatment files").EndLine();
  documentation.Text("synthetic installation").EndLine();
  files::ItemWriter entries;
  int position = 0;
  for (const char* file : kListedTreatmentFiles) entry(entries, file, ++position);
  // The marker is the one bare item of the list.
  files::AtomicFile file;
  files::Status status = file.Open(out.Path(name));
  if (status.ok()) status = file.Write(documentation.text() + marker + "\r\n" + entries.text());
  if (status.ok()) status = file.Commit();
  out.Check(status, name);
}

// The second file is linked to the first (code 2, 40 percent); the third
// stands alone.
const char* LinkCode(int position) { return position == 2 ? "2" : ""; }

}  // namespace

void WriteTreatmentListFiles(Output& out) {
  Write(out, kTreatmentList, "START7", [](files::ItemWriter& w, const char* file, int p) {
    w.Text(file).Text(LinkCode(p)).Number(p == 2 ? 40.0f : 0.0f).Number(1.0f).Number(p == 3 ? 0.5f : 1.0f);
    w.Number(1.0f).EndLine();
  });
  Write(out, kTreatmentList67, "START67", [](files::ItemWriter& w, const char* file, int p) {
    w.Text(file).Text(LinkCode(p)).Number(p == 2 ? 40.0f : 0.0f).Number(1.0f).EndLine();
  });
  Write(out, kTreatmentList6, "START6", [](files::ItemWriter& w, const char* file, int p) {
    w.Text(file).Number(static_cast<int16_t>(p == 2 ? 2 : 0)).Number(1.0f).EndLine();
  });
  Write(out, kTreatmentListOldest, "START", [](files::ItemWriter& w, const char* file, int p) {
    w.Text(file).Text(LinkCode(p)).EndLine();
  });
}

}  // namespace installation
