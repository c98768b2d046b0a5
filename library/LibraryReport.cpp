/*
 * Builds a text report of the library held in memory and returns it as one string, leaving the
 * tables unchanged. LibraryReportText writes the header, then walks the record numbers upward and
 * writes a line for each slot in use. ParameterField fills the space between the type and column
 * 50 in a layout chosen by type, and CumulativeTable adds the pairs of a cumulative record below
 * its line. Masks, gaps, tab stops and heading texts share one column layout, so they must be
 * changed together.
 */
#include "library/LibraryReport.h"

#include "common/AlignNumberText.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace library {
namespace {

template <typename Number>
std::string Masked(Number v, const char* mask) {
  return common::AlignNumberText(mask, numtext::FormatMask(v, mask));
}

std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// A code left-aligned in 9 characters, cut to 9.
std::string Code(const std::string& code) {
  std::string out = code.substr(0, 9);
  out.resize(9, ' ');
  return out;
}

// Types 6 and 13 aside, a listed type fills three columns of 12 characters, 36 in all, provided
// Masked returns text as wide as its mask: 10 + 2 for a real, 4 + 8 for a record number. Unlisted
// types write nothing and rely on the caller's tab.
void ParameterField(const LibraryTables& t, int r, files::PrintWriter& out) {
  const auto& p = t.g_LibParam[r];
  const std::string gap8(8, ' ');
  const std::string gap12(12, ' ');
  auto reference = [&](float v) { out.Text(Masked(v, "####") + gap8); };
  auto real = [&](float v) { out.Text(Masked(v, "###.######") + "  "); };
  switch (t.g_LibType[r]) {
    case 0: case 12:
      out.Text(Masked(p[1], "###.######") + std::string(26, ' '));
      break;
    case 1: case 2:
      real(p[1]);
      real(p[2]);
      out.Text(gap12);
      break;
    case 3: case 4: case 5:
      real(p[1]);
      real(p[2]);
      real(p[3]);
      break;
    case 6:
      out.Text(t.g_LibFileRef[r]);
      break;
    case 8: case 9:
      reference(p[1]);
      reference(p[2]);
      reference(p[3]);
      break;
    case 7: case 10: case 11: case 15: case 16:
      reference(p[1]);
      reference(p[2]);
      out.Text(gap12);
      break;
    case 13:
      // The second parameter starts at column 26: 13 characters of number and type, then 12 for
      // the first parameter.
      out.Text(t.g_LibFileRef[r]).Tab(26).Text(Masked(p[2], "####"));
      break;
    case 14:
      if (t.g_Embedded) out.Text(Masked(p[1], ".####") + std::string(7, ' '));
      else out.Text("  " + Masked(p[1], "#.####") + "    ");
      reference(p[2]);
      reference(p[3]);
      break;
    default:
      break;
  }
}

void CumulativeTable(const LibraryTables& t, int r, files::PrintWriter& out) {
  // For a cumulative record, parameter 1 is the number of its table and parameter 2 its count of
  // pairs; both are held as singles and rounded before use as integers.
  const int table = static_cast<int>(numtext::RoundHalfEven(t.g_LibParam[r][1]));
  const int pairs = static_cast<int>(numtext::RoundHalfEven(t.g_LibParam[r][2]));
  const std::string margin(13, ' ');
  out.Text(margin + "Cumulative Distribution for record " + std::to_string(r) + ":").EndLine();
  out.Text(margin + "Percent       Amount").EndLine();
  // A table number out of range leaves the two heading lines without pairs; the cap on the count
  // below keeps j inside the table's 20 slots.
  if (table < 1 || table > kMaxCumTables) return;
  for (int j = 1; j <= std::min(pairs, kMaxPairs); ++j)
    out.Text(margin + Masked(t.g_LibCumPct[table][j], "###.###") + "    " +
             Masked(t.g_LibCumAmt[table][j], "####.######"))
        .EndLine();
}

}  // namespace

std::string DateTimeText(const ui::DateTime& w) {
  // Hours 0 and 12 both show as 12: 0:05:09 becomes 12:05:09 AM and 12:05:09 becomes 12:05:09 PM,
  // while hour 15 becomes 3 PM.
  const int hour12 = w.Hour % 12 == 0 ? 12 : w.Hour % 12;
  return std::to_string(w.Month) + "/" + std::to_string(w.Day) + "/" + std::to_string(w.Year) + " " +
         std::to_string(hour12) + ":" + Two(w.Minute) + ":" + Two(w.Second) + (w.Hour < 12 ? " AM" : " PM");
}

std::optional<ui::DateTime> LastModified(const std::string& name) {
  const std::optional<files::FileTime> t = files::FileModifiedTime(name);
  if (!t) return std::nullopt;
  return ui::DateTime{static_cast<int16_t>(t->year),   static_cast<int16_t>(t->month),
                      static_cast<int16_t>(t->day),    static_cast<int16_t>(t->hour),
                      static_cast<int16_t>(t->minute), static_cast<int16_t>(t->second)};
}

std::string LibraryReportText(const LibraryTables& t, const ui::DateTime& now,
                              const std::optional<ui::DateTime>& lastSaved) {
  files::PrintWriter out;
  const int highest = std::min<int>(t.g_HighestRecord, kMaxRecords);
  int count = 0;
  // Counts slots in use, not the highest number: records 1, 2 and 5 give 3.
  for (int r = 1; r <= highest; ++r) count += t.InUse(r) ? 1 : 0;
  const std::string date = Two(now.Month) + "-" + Two(now.Day) + "-" + std::to_string(now.Year);
  const std::string time = Two(now.Hour) + ":" + Two(now.Minute) + ":" + Two(now.Second);
  out.Text(t.g_LibKindName + " Function Library = " + t.g_LibraryFileName);
  if (t.g_Embedded && lastSaved) out.Text("  Last saved " + DateTimeText(*lastSaved));
  out.EndLine();
  out.Text("Number of functions in library =" + numtext::LeadingBlankText(count) + " ").EndLine();
  if (!t.g_Embedded && lastSaved) out.Text("File last saved " + DateTimeText(*lastSaved)).EndLine();
  if (t.g_Embedded) out.Text("File reported as of " + time + "  " + date).EndLine();
  else out.Text("Library status as of " + date + "  " + time).EndLine();
  out.EndLine();
  if (!strings::Trim(t.g_LibFileDoc).empty()) {
    out.Text("File Documentation:").EndLine();
    out.TextLines(t.g_LibFileDoc).EndLine();
  } else {
    out.Text("No File-level Documentation").EndLine();
  }
  out.EndLine();
  out.Text("Record Dist.   Param       Param       Param     Group     Source ").EndLine();
  out.Text("  #    Type      #1          #2          #3      Code       Code     Description").EndLine();
  out.Text("------ ----  ----------  ----------  ----------  -----     ------    -----------").EndLine();
  for (int r = 1; r <= highest; ++r) {
    if (!t.InUse(r)) continue;
    out.Text(Masked(r, "####") + "    " + Masked(t.g_LibType[r], "##") + "   ");
    ParameterField(t, r, out);
    // The tab puts the codes at column 50 even when ParameterField wrote nothing; two codes of 9,
    // each followed by a blank, put the description at column 70.
    out.Tab(50).Text(Code(t.g_LibGroup[r]) + " " + Code(t.g_LibSource[r]) + " " + t.g_LibDesc[r]).EndLine();
    if (t.g_LibType[r] == kTypeCumulative) CumulativeTable(t, r, out);
    if (!strings::Trim(t.g_LibRecDoc[r]).empty()) {
      // The prefix is joined to the whole text, so only the first line of the documentation
      // carries it.
      out.TextLines("   Doc: " + t.g_LibRecDoc[r]).EndLine();
    }
  }
  out.EndLine();
  return out.text();
}

}  // namespace library
