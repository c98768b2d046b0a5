/*
 * Prints a participant's stored matching record: the demographics, then a calendar of 365 matched
 * days. ShowMatchRecord365 needs a loaded documentation file, takes the matching file's name from
 * the same state, and reads the record at the PID. IsGeneratedRecord must accept the record before
 * its text is composed and written. Each failure ends in a message box and status 1.
 */
#include "matching/MatchRecordReport.h"

#include "matching/Cohorts.h"
#include "matching/ParticipantTexts.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace matching {
namespace {

constexpr int kDayColumns[] = {5, 15, 25, 35, 45, 55, 65};

// +p is participant p's first survey day, -p its second.
std::string DayEntry(int16_t entry) {
  // Entry 123 prints as "123-1" and -123 as "123-2". The negation is done in 32 bits, so even the
  // lowest 16-bit value has a positive counterpart.
  return entry > 0 ? std::to_string(entry) + "-1" : std::to_string(-static_cast<int32_t>(entry)) + "-2";
}

void WriteDemographics(files::PrintWriter& out, const common::DietaryMatchRecord& r) {
  out.Text("Demographics for this PID: ").EndLine();
  out.Text("Cohort Code").Number(r.CohortCode).EndLine();
  out.Text("SEQN =").Number(r.Seqn).EndLine();
  WriteAgeLine(out, r.Age, r.BreastFed);
  out.Text(r.Sex == 1 ? "Sex = Male" : "Sex = Female").EndLine();
  // The record holds whole kilograms and centimetres.
  WriteWeightAndHeight(out, r.BodyWeight, r.Height);
  if (r.Bmi > 0) {
    out.Text("Body Mass Index = ").Number(r.Bmi).Text("  Body Mass Tercile = ");
    out.Text(TercileText(GetBodyMassTercile(r.Bmi, r.Age))).EndLine();
  } else {
    out.Text("Body Mass Index not calculable; middle tercile assumed in demographic matching").EndLine();
  }
  out.Text(EthnicityText(r.Ethnicity)).EndLine();
  out.Text("HH Income = ").Text(IncomeText(r.Income)).EndLine();
  out.Text("Stat weight").Number(r.StatWeight).EndLine();
  // The flag is compared with the character '1', not the number 1.
  if (r.Age < 3) out.Text(r.BreastFed == '1' ? "Breast feeding stat = 1" : "Breast feeding stat = 2").EndLine();
}

void WriteCalendar(files::PrintWriter& out, const common::DietaryMatchRecord& r) {
  out.EndLine().Text("Matching PIDs and day (1 or 2) for this individual:").EndLine().EndLine();
  static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  out.Text("Week");
  for (int d = 0; d < 7; ++d) out.Tab(kDayColumns[d] + 1).Text(kDays[d]);
  out.EndLine();
  for (int16_t w = 1; w <= 52; ++w) {
    out.Number(w);
    // Days are stored from 1: week 1 covers days 1 to 7, and week 52 ends at 7 * 51 + 6 + 1 = 364.
    for (int d = 0; d < 7; ++d) out.Tab(kDayColumns[d]).Text(DayEntry(r.Day[static_cast<size_t>(7 * (w - 1) + d + 1)]));
    out.EndLine();
  }
  // The 52 full weeks leave one day, 365, which stands alone in the first column of week 53.
  out.Number(int16_t{53}).Tab(kDayColumns[0]).Text(DayEntry(r.Day[common::kMatchDays])).EndLine();
  out.EndLine();
}

}  // namespace

// A slot can be readable without holding a participant's record, so the values are tested against
// what a filled record must have. A day entry of 0 names neither a first nor a second survey day
// and rejects the record.
bool IsGeneratedRecord(const common::DietaryMatchRecord& r) {
  if (r.Sex != 1 && r.Sex != 2) return false;
  if (r.Ethnicity < 1 || r.Ethnicity > 4) return false;
  // An index of exactly -1 is accepted as "not calculable". The negated comparison also turns away
  // a NaN, which would pass a plain "Bmi <= 0" test.
  if (!(r.Bmi > 0) && r.Bmi != -1.0f) return false;
  for (int d = 1; d <= common::kMatchDays; ++d) {
    if (r.Day[static_cast<size_t>(d)] == 0) return false;
  }
  return true;
}

std::string ComposeMatchRecordReport(int16_t pid, const std::string& matchFileName,
                                     const common::DietaryMatchRecord& record) {
  files::PrintWriter out;
  out.Text("365 days of VIVU dietary intake records for PID #" + numtext::LeadingBlankText(pid)).EndLine();
  out.Text("from Dietary Matching File " + matchFileName).EndLine().EndLine();
  WriteDemographics(out, record);
  WriteCalendar(out, record);
  return out.text();
}

void ShowMatchRecord365(ui::Host& host, const MatchData& data, int16_t pid, int16_t& status) {
  // A name of blanks counts as no documentation file.
  if (strings::Trim(data.doc.g_DocFileName).empty()) {
    host.MsgBox("You cannot show the 365 day PID record until a documentation file is loaded", ui::vbOKOnly,
                kProgramTitle);
    status = 1;
    return;
  }
  const std::string& name = data.doc.g_MatchFileName;
  common::DietaryMatchFileReader file;
  common::DietaryMatchRecord record;
  const bool read = file.Open(name).ok() && file.Read(pid, record).ok();
  // The file is closed before the outcome is judged, so no path below leaves it open.
  file.Close();
  std::string problem;
  // A record that was read but fails the check gets the same message as a failed read.
  if (!read || !IsGeneratedRecord(record)) {
    problem = "Error reading file " + name;
  } else if (WriteParticipantReport(kMatchRecordReportFile, ComposeMatchRecordReport(pid, name, record), problem)) {
    return;
  }
  host.MsgBox(problem, ui::vbOKOnly, kProgramTitle);
  status = 1;
}

}  // namespace matching
