/*
 * Moves the six set-up values between a SorvSetupValues and their lines of text. Lines fixes which
 * member belongs to which line, and both the reader and the composer go through it. Reading checks
 * the raw text first, then fills a copy of the caller's values and hands that over at the end;
 * writing composes the whole text before it is committed.
 */
#include "common/SorvSetupFile.h"

#include <algorithm>
#include <array>

#include "common/SetupFileText.h"
#include "platform/files/ItemReader.h"
#include "platform/files/ItemWriter.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/WholeFile.h"
#include "platform/text/Strings.h"

namespace common {
namespace {

// The order here is the file format: changing it changes reading and writing together. The
// pointers lead into `v`, so they hold only as long as `v` lives.
std::array<std::string*, 6> Lines(SorvSetupValues& v) {
  return {&v.g_WorkingFolder, &v.g_ConsumptionFolder, &v.g_CompanyName,
          &v.g_PrintSourcesYN, &v.g_PercentileOrder, &v.g_DefaultDMF};
}

// A value that the item readers would split at its comma, or take for a
// quoted item, is written quoted; every other value stands bare.
std::string LineOf(const std::string& value) {
  if (value.find_first_of(",\"") == std::string::npos) return value;
  return files::QuotedItem(value);
}

}  // namespace

bool SorvSetupFileExists() { return files::FileExists(kSorvSetupFileName); }

files::Status ReadSorvSetupFile(SorvSetupValues& values, const std::string& path, int lines) {
  std::string text;
  if (files::Status opened = files::ReadWholeFile(path, text); !opened.ok()) return opened;
  // A count outside the file's six lines is pulled to the nearest limit: 0 reads one line, 9 reads
  // six.
  lines = std::clamp(lines, 1, 6);
  if (files::Status checked = CheckSetupText(path, text, {lines, {1, 2}}); !checked.ok()) return checked;
  files::ItemReader in = files::ItemReader::FromText(std::move(text), path);
  // Items go into a copy, so a read that fails part way leaves the caller's `values` untouched.
  SorvSetupValues read = values;
  const std::array<std::string*, 6> fields = Lines(read);
  for (int k = 0; k < lines; ++k) *fields[static_cast<size_t>(k)] = strings::Trim(in.ReadItem());
  read.g_PrintSourcesYN = strings::UpperCase(read.g_PrintSourcesYN);
  read.g_PercentileOrder = strings::UpperCase(read.g_PercentileOrder);
  if (!in.ok()) return in.status();
  values = read;
  return files::Status::Ok();
}

std::string ComposeSorvSetupFile(const SorvSetupValues& values) {
  SorvSetupValues copy = values;
  files::PrintWriter out;
  for (const std::string* value : Lines(copy)) out.Text(LineOf(*value)).EndLine();
  return out.text();
}

files::Status WriteSorvSetupFile(const SorvSetupValues& values, const std::string& path) {
  files::PrintWriter out;
  out.Open(files::ResolveForWrite(path));
  out.Text(ComposeSorvSetupFile(values));
  return out.Commit();
}

}  // namespace common
