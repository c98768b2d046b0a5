/*
 * Sizes the scenario tables and reads the header of one RUD file into them. SizeScanTables has to
 * run first, because ScanTreatmentFileHeader stores a value only where the table contains its
 * index. The header is read strictly in order after the START line, so each item must be consumed
 * even when it is not kept. Failure sets status to 1, but success never clears it, so the caller
 * must pass it in as 0.
 */
#include "calendar/shell/TreatmentScan.h"

#include "calendar/inputs/InputPaths.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {

void SizeScanTables(ScenarioTables& tables, int16_t files) {
  tables.g_RUDRegionProb.Dim({{0, files}, {0, 9}});
  tables.g_RUDHandToMouth.Dim({{0, files}});
  // Unlike the other tables this one has no file dimension: it holds the route flags of the file
  // scanned last.
  tables.g_RouteCompleted.Dim({{0, 3}});
  tables.g_NSASchedules.Dim({{0, files}});
  tables.g_NPASchedules.Dim({{0, files}});
  tables.g_SAScheduleN.Dim({{0, files}, {0, kMostSchedules}});
  tables.g_PAScheduleN.Dim({{0, files}, {0, kMostSchedules}});
}

void ScanTreatmentFileHeader(ui::Host& host, SorvData& data, const std::string& path, int16_t row, int16_t /*mode*/,
                             int16_t /*route*/, int16_t& versionFlag, int16_t& status) {
  const std::string resolved = InFolder(data.program.g_AGMFolder, path);
  files::ItemReader in;
  if (!files::FileExists(resolved) || !in.Open(resolved).ok()) {
    host.MsgBox("Can't find file " + resolved, ui::vbOKOnly, "Warning");
    status = 1;
    return;
  }
  // The START line is matched whole, upper-cased and not trimmed.
  bool found = false;
  while (!found && !in.AtEnd()) found = strings::UpperCase(in.ReadLine()) == "START";
  if (!found) {
    host.MsgBox("Reached end of file without encountering START in " + path + ". Can't continue.", ui::vbCritical,
                "Sorvane Computational Module");
    status = 1;
    return;
  }
  const std::string versionLine = in.ReadLine();
  // The first eight characters of the line are skipped and the number is read from the ninth on.
  float version = static_cast<float>(numtext::LeadingNumber(versionLine.size() > 8 ? versionLine.substr(8) : ""));
  // 6.04 counts as 7 and is accepted, while 6.03 is refused. The constant is a float like version;
  // against the double 6.04 the comparison would fail through rounding.
  if (version == 6.04f) version = 7;
  versionFlag = version >= 7 ? 1 : 0;
  if (versionFlag == 0) {
    host.MsgBox("Sorry. When using the advanced Sorvane computation method you cannot use an old-style RUD file (" +
                    resolved + ") built with the RUD file editor before version 7.0.",
                ui::vbInformation, "Reading RUD files");
    status = 1;
    return;
  }
  // These two lines are not used, but must be read to reach the region values.
  in.ReadLine();  // saved at
  in.ReadLine();  // treatment type
  ScenarioTables& t = data.scenario;
  for (int region = 0; region <= 9; ++region) {
    // Read before the index is tested, so the reader stays in step when the row lies outside the
    // table.
    const float p = in.ReadSingle();
    if (t.g_RUDRegionProb.Contains(row, region)) t.g_RUDRegionProb(row, region) = p;
  }
  for (int r = 1; r <= 3; ++r) {
    // Same order as above: the flag is consumed whether or not it can be stored.
    const int16_t flag = in.ReadInteger();
    if (t.g_RouteCompleted.Contains(r)) t.g_RouteCompleted(r) = flag;
  }
  if (!in.ok()) status = 1;  // a header that does not read: the caller says the format is not valid
}

}  // namespace calendar
