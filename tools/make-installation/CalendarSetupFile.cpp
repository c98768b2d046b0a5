#include "tools/make-installation/CalendarSetupFile.h"

#include "platform/files/PrintWriter.h"

namespace installation {

void WriteCalendarSetupFile(Output& out) {
  out.CreateFolder(kWorkingFolder);
  out.CreateFolder("consumption");
  // Working folder, intake data folder, company name, print sources,
  // percentile order, default dietary matching file: one bare value a line.
  const char* const values[] = {"", "", "Synthetic Installation Inc.", "Y", "D", ""};
  files::PrintWriter file;
  file.Open(out.Path(kCalendarSetupFile));
  for (int i = 0; i < 6; ++i) {
    const std::string value = i == 0 ? out.Path(kWorkingFolder) + "/" : i == 1 ? out.Path("consumption") + "/" : values[i];
    file.Text(value).EndLine();
  }
  out.Check(file.Commit(), kCalendarSetupFile);
}

}  // namespace installation
