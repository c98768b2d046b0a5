#include "tools/make-installation/SubsetLibraryFiles.h"

#include <vector>

#include "library/LibraryFile.h"
#include "platform/files/AtomicFile.h"
#include "tools/make-installation/LibraryFiles.h"

namespace installation {
namespace {

// Record r of type r - 1.  Records of types 8 to 11 and 14 to 16 name
// records 1 to 6 of the same library; record 14 (type 13) names a record of
// the other kind's master library: the contact subset its point value
// (record 1), the residue subset its distribution file (record 7).
std::vector<SampleRecord> Records(bool contact) {
  std::vector<SampleRecord> records = {
      {0, .5f, 0, 0, "", contact ? "Hours outdoors TIME@OUT" : "Point value", "A", "S1", ""},
      {1, 1, 3, 0, "", "Uniform 1 to 3", "A", "S1", ""},
      {2, 1.5f, 2, 0, "", "Pareto", "B", "S2", ""},
      {3, 0, 1, 2.5f, "", "Triangular", "B", "S2", ""},
      {4, 10, 2, 0, "", "Normal, no cap", "C", "S3", ""},
      {5, 5, 1.5f, 20, "", "Lognormal with cap", "C", "S3", "Capped at 20"},
      {6, 0, 0, 0, contact ? kContactDistributionFile : kExposureDistributionFile, "Values from a file", "D", "S4", ""},
      {7, 0, 3, 0, "", "Cumulative table", "D", "S4", ""},
      {8, 1, 2, 0, "", "Product of 1 and 2", "E", "", ""},
      {9, 1, 2, 3, "", "Sum of 1, 2 and 3", "E", "", ""},
      {10, 5, 6, 0, "", "5 divided by 6", "F", "", ""},
      {11, 2, 3, 0, "", "2 to the power 3", "F", "", ""},
      {12, .3f, 0, 0, "", "Binary", "G", "S5", ""},
      {13, 0, contact ? 1.0f : 7.0f, 0, contact ? kResidueMasterLibrary : kContactMasterLibrary,
       "Constant of a master library", "G", "", ""},
      {14, .4f, 1, 2, "", "Either 1 or 2", "H", "", ""},
  };
  if (contact) {
    records.push_back({15, 1, 2, 0, "", "2 minus 1", "H", "", ""});
    records.push_back({16, 4, 5, 0, "", "Hand-to-mouth balance", "I", "", ""});
  }
  return records;
}

void Write(Output& out, int16_t kind, const char* name, const char* doc) {
  const library::LibraryTables t = SampleLibrary(kind, library::kSubset, Records(kind == library::kContact), doc);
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
