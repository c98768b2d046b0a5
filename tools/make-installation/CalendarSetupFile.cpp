/*
 * Creates the working and consumption folders, then writes the set-up file that names both by
 * their paths in the output, each with a slash added at the end.
 */
#include "tools/make-installation/CalendarSetupFile.h"

namespace installation {

void WriteCalendarSetupFile(Output& out) {
  out.CreateFolder(kWorkingFolder);
  out.CreateFolder("consumption");
  common::SorvSetupValues values;
  values.g_WorkingFolder = out.Path(kWorkingFolder) + "/";
  values.g_ConsumptionFolder = out.Path("consumption") + "/";
  values.g_CompanyName = "Synthetic Installation Inc.";
  values.g_PrintSourcesYN = "Y";
  values.g_PercentileOrder = "D";
  out.Check(common::WriteSorvSetupFile(values, out.Path(kCalendarSetupFile)), kCalendarSetupFile);
}

}  // namespace installation
