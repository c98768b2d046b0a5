#include "tools/make-installation/SubsetLibraryFiles.h"

#include <vector>

#include "library/LibraryFile.h"
#include "platform/files/AtomicFile.h"
#include "tools/make-installation/LibraryFiles.h"

namespace installation {
namespace {

// The master's records of types 0 to 14, all that the treatment editor
// loads from a subset of either kind; the first contact record carries a time
// keyword, and the type-13 record names a record of the other kind's
// master: the contact subset its point value (record 1), the residue subset
// its distribution file (record 7).
std::vector<SampleRecord> Records(int16_t kind) {
  const bool contact = kind == library::kContact;
  std::vector<SampleRecord> records = SampleRecords(kind);
  records.resize(contact ? kContactSubsetRecords : kResidueSubsetRecords);
  if (contact) records[0].desc = "Hours outdoors TIME@OUT";
  records[13].p2 = contact ? 1.0f : 7.0f;
  return records;
}

void Write(Output& out, int16_t kind, const char* name, const char* doc) {
  const library::LibraryTables t = SampleLibrary(kind, library::kSubset, Records(kind), doc);
  files::AtomicFile file;
  files::Status status = file.Open(out.Path(name));
  if (status.ok()) status = file.Write(library::EncodeLibraryFile(t, {1}, t.g_LibFileDoc));
  if (status.ok()) status = file.Commit();
  out.Check(status, name);
}

}  // namespace

void WriteSubsetLibraryFiles(Output& out) {
  Write(out, library::kContact, kContactSubsetLibrary, "Sample contact subset library\r\nsynthetic installation\r\n");
  Write(out, library::kResidue, kResidueSubsetLibrary, "Sample residue subset library\r\nsynthetic installation\r\n");
}

}  // namespace installation
