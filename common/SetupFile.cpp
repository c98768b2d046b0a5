/*
 * Loads the user's set-up file into a settings struct and writes it back as text lines. Reading
 * checks the whole text before any item is taken from it, then goes through the lines in their
 * fixed order. A missing file counts as success, so a caller that needs to know must ask
 * SetupFileExists.
 */
#include "common/SetupFile.h"

#include "common/SetupFileText.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"

namespace common {

bool SetupFileExists() { return files::FileExists(kSetupFileName); }

files::Status ReadSetupFile(SetupFileSettings& settings) {
  if (!SetupFileExists()) return files::Status::Ok();
  std::string text;
  if (files::Status opened = files::ReadWholeFile(kSetupFileName, text); !opened.ok()) return opened;
  if (files::Status checked = CheckSetupText(kSetupFileName, text, {9, {1, 5}}); !checked.ok()) return checked;
  files::ItemReader reader = files::ItemReader::FromText(std::move(text), kSetupFileName);
  // The lines go into a copy, handed over only at the end, so a failure halfway leaves the
  // caller's settings as they were.
  SetupFileSettings s = settings;
  s.g_ResidueFolder = reader.ReadLine();
  s.g_LinesPerPage = numtext::ToInt16(reader.ReadNumber()).value_or(0);
  // A damaged line 2 must not stop the other settings from being read.
  reader.ClearStatus();
  s.g_PercentileOrder = reader.ReadLine();
  s.g_CompanyName = reader.ReadLine();
  s.g_ConsumptionFolder = reader.ReadLine();
  s.g_SetupItem6 = reader.ReadLine();
  s.g_PageNumbersYN = reader.ReadLine();
  s.g_SetupItem8 = reader.ReadLine();
  s.g_SetupItem9 = reader.ReadLine();
  if (!reader.ok())
    return files::Status::Error(reader.status().kind(), std::string(kSetupFileName) + " ends before its line 9");
  // Older set-up files have nine lines; they keep the print-comments setting.
  if (!reader.AtEnd()) s.g_PrintCommentsYN = reader.ReadLine();
  settings = s;
  return files::Status::Ok();
}

std::string ComposeSetupFile(const SetupFileSettings& s) {
  files::PrintWriter out;
  out.Text(s.g_ResidueFolder).EndLine();
  out.Number(s.g_LinesPerPage).EndLine();
  // The list's order is the file's line order and must match the reads in ReadSetupFile, since no
  // line carries a name.
  for (const std::string* line : {&s.g_PercentileOrder, &s.g_CompanyName, &s.g_ConsumptionFolder,
                                  &s.g_SetupItem6, &s.g_PageNumbersYN, &s.g_SetupItem8,
                                  &s.g_SetupItem9, &s.g_PrintCommentsYN})
    out.Text(*line).EndLine();
  return out.text();
}

files::Status WriteSetupFile(const SetupFileSettings& s) {
  files::PrintWriter out;
  out.Open(files::ResolveForWrite(kSetupFileName));
  out.Text(ComposeSetupFile(s));
  return out.Commit();
}

}  // namespace common
