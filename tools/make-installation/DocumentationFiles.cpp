/*
 * Writes an older-layout residue file whose list names three distribution files, then two sample
 * distribution files in the working folder. The names come from one function that callers can also
 * use, so the list in the file and the list they expect cannot drift apart.
 */
#include "tools/make-installation/DocumentationFiles.h"

#include "common/ResidueFileLayout.h"
#include "platform/files/PrintWriter.h"
#include "tools/make-installation/CalendarSetupFile.h"
#include "tools/make-installation/Catalogue.h"
#include "tools/make-installation/LibraryFiles.h"

namespace installation {

std::vector<std::string> OlderResidueFileNames() {
  return {kPlainDistributionFile, kFrequencyDistributionFile, kZerosLodDistributionFile};
}

namespace {

// The five header lines of a residue file (from before the NOEL line),
// then the count of names and each name on its line.
void WriteOlderResidueFile(Output& out) {
  common::ResidueFileHeader header;
  header.chemicalName = "Olderchlor";
  header.rfdChronic = 0.002f;
  header.versionToken = "NEWMCN";
  header.rfdAcute = 0.02f;
  header.date = common::ResidueFileDate(1997, 6, 30, 8, 0, 0);
  files::PrintWriter file;
  const std::string name = std::string("residues/") + kOlderResidueFile;
  file.Open(out.Path(name));
  // The header sets no NOEL values, and kWhenNamed then leaves that line out, as the older layout
  // requires.
  common::WriteResidueFileHeader(file, header, common::NoelLine::kWhenNamed);
  const std::vector<std::string> names = OlderResidueFileNames();
  // The count is taken from the list itself, so it stays right when a name is added.
  file.Number(static_cast<int16_t>(names.size())).EndLine();
  for (const std::string& listed : names) file.Quoted(listed).EndLine();
  out.Check(file.Commit(), name);
}

}  // namespace

void WriteDocumentationFiles(Output& out) {
  WriteOlderResidueFile(out);
  const std::string work = std::string(kWorkingFolder) + "/";
  // Same titles and values as the copies WriteLibraryFiles puts in the main folder; only the
  // folder differs.
  WriteSampleDistributionFile(out, work + kContactDistributionFile, "Sample contact distribution (cm2/hr)");
  WriteSampleDistributionFile(out, work + kResidueDistributionFile, "Sample residue distribution (ug/cm2)");
}

}  // namespace installation
