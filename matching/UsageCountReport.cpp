/*
 * Measures how evenly a matching file uses the two survey days of each participant and reports the
 * counts against an expected frequency. CountIntakeRecords runs the steps in order: CountDayUse
 * tallies the day entries and cohort averages, ReadSeqns fetches the SEQNs, and
 * ComposeUsageCountReport turns both into text. The per-participant vectors have an unused slot 0
 * so that a PID is its own index. Output is opened only after both inputs have been read.
 */
#include "matching/UsageCountReport.h"

#include <cmath>
#include <limits>

#include "common/DietaryMatchFile.h"
#include "common/SurveyIntakeFile.h"
#include "matching/Cohorts.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/RecordFile.h"
#include "platform/text/DateText.h"
#include "platform/text/NumberText.h"

namespace matching {
namespace {

// Half of 365: without weights, both survey days are expected equally often.
constexpr float kUnweightedExpectation = 182.5f;

// The ratio to three decimals: the quotient in single precision, then
// rounded in double as the platform's mixed arithmetic did.
float Ratio(int16_t count, float expected) {
  // The caller passes an expected value of at least 1, so the division is defined. A count of 200
  // against 182.5 gives 1095.89, which rounds to 1096 and returns 1.096.
  const float quotient = static_cast<float>(count) / expected * 1000.0f;
  return static_cast<float>(std::floor(static_cast<double>(quotient) + 0.5) / 1000.0);
}

float Expected(const DayUse& use, size_t p) {
  if (!use.weightsUsed) return kUnweightedExpectation;
  // The average belongs to the participant's own cohort, so weights are compared only within it.
  const int32_t average = use.averageUnits[static_cast<size_t>(use.cohort[p])];
  if (average <= 0) return 1.0f;
  // With 12 weight units in a cohort averaging 8, 12 * 182.5 / 8 is 273.75 and the expectation
  // 274. Results below 1 are raised to 1, which keeps Ratio from dividing by 0.
  const double expected = std::floor(use.weightUnits[p] * 182.5 / average + 0.5);
  return expected < 1 ? 1.0f : static_cast<float>(expected);
}

void WriteHead(files::PrintWriter& out, const std::string& name, const ui::DateTime& t, bool weights,
               int64_t participants) {
  out.Text("Intake Records Count by PID for DMFN = " + name).EndLine();
  out.Text("Date/Time = " + datetext::DashedDate(t.Year, t.Month, t.Day) + "/" +
           datetext::ClockTime(t.Hour, t.Minute, t.Second))
      .EndLine()
      .EndLine();
  out.Text(weights ? "NHANES Statistical weights were used to match records."
                   : "NHANES Statistical weights were NOT used to allocate records.")
      .EndLine();
  out.Text("This file checks the frequency of use of each of the two days of dietary intake records (N_Day_1 and "
           "N_Day_2)")
      .EndLine();
  out.Text("for each PID (Participant ID, 1 to " + numtext::FormatMask(participants, "#,###") +
           (weights ? " from the 2003-2008 NHANES) in DMFile " : " from the 2003-2008 NHHANES) in DMFile ") + name +
           ",")
      .EndLine();
  if (weights) {
    out.Text("determines an expected frequency (based on the individuals statistical weight), and computes the ratio "
             "of ")
        .EndLine()
        .Text("actual frequency to expected frequency for each day (Ratio_D1 & Ratio_D2).")
        .EndLine()
        .Text("Statistical weights are rounded to nearest 1000 and 0's dropped (but weights less than 500 are rounded "
              "to 1)")
        .EndLine();
  } else {
    out.Text("determines an expected frequency (182.5 = 365/2), and computes the ratio of actual frequency to ")
        .EndLine()
        .Text("expected frequency for each day (Ratio_D1 & Ratio_D2).")
        .EndLine()
        .Text("Ignore statistical weights; they were not used to allocate records")
        .EndLine();
  }
  out.Text("See bottom of file for summary data").EndLine().EndLine();
  // These tab stops belong with those of the rows in ComposeUsageCountReport; a column moved here
  // has to be moved there too.
  out.Text("PID").Tab(7).Text("SEQN").Tab(18).Text("Cohort#").Tab(27).Text("N_Day_1").Tab(36).Text("N_Day_2");
  out.Tab(44).Text("StatWt").Tab(53).Text("Expected").Tab(63).Text("Ratio_D1").Tab(73).Text("Ratio_D2").EndLine();
}

// A print-form number without its trailing blank.
std::string Bare(int64_t v) { return numtext::LeadingBlankText(v); }

// Record p of the index belongs to PID p. The first record that cannot be read ends the work with
// false, leaving the later entries at 0.
bool ReadSeqns(const std::string& index, size_t participants, std::vector<int32_t>& seqn) {
  files::RecordFile file;
  if (!file.Open(index, common::kPidIndexRecordLength, files::RecordMode::kRead).ok()) return false;
  seqn.assign(participants + 1, 0);
  std::vector<uint8_t> bytes(common::kPidIndexRecordLength);
  for (size_t p = 1; p <= participants; ++p) {
    if (!file.Read(static_cast<int64_t>(p), bytes).ok()) return false;
    seqn[p] = common::DecodePidIndexRecord(files::RecordView(bytes)).Seqn;
  }
  return true;
}

}  // namespace

bool CountDayUse(const std::string& matchFileName, int16_t participants, DayUse& use) {
  common::DietaryMatchFileReader file;
  common::DietaryMatchRecord record;
  // Record 1 is read ahead of the loop because the cohort count and the weights flag for the whole
  // file are taken from it. A failure here leaves `use` untouched; later failures leave it partly
  // filled.
  if (!file.Open(matchFileName).ok() || !file.Read(1, record).ok() || record.CohortCount < 0) return false;
  use = DayUse();
  use.cohortCount = record.CohortCount;
  // Only -1 means that weights were used; other values count as no.
  use.weightsUsed = record.StatWeightsUsed == -1;
  // A negative participant count is treated as 0, which leaves just slot 0 in the vectors.
  const size_t n = static_cast<size_t>(participants > 0 ? participants : 0);
  use.dayCount.assign(n + 1, {0, 0, 0});
  use.weightUnits.assign(n + 1, 0);
  use.cohort.assign(n + 1, 0);
  use.cohortCode.assign(n + 1, 0);
  // Cohort numbers run from 0 to the count inclusive, hence one more slot than the count.
  const size_t cohorts = static_cast<size_t>(use.cohortCount) + 1;
  std::vector<int32_t> members(cohorts, 0);
  std::vector<int64_t> unitSum(cohorts, 0);
  for (size_t p = 1; p <= n; ++p) {
    if (!file.Read(static_cast<int64_t>(p), record).ok()) return false;
    // Has to come before the number is used as an index into members and unitSum.
    if (record.CohortNumber < 0 || record.CohortNumber > use.cohortCount) return false;
    use.weightUnits[p] = WeightUnits(record.StatWeight);
    use.cohort[p] = record.CohortNumber;
    use.cohortCode[p] = record.CohortCode;
    ++members[static_cast<size_t>(record.CohortNumber)];
    unitSum[static_cast<size_t>(record.CohortNumber)] += use.weightUnits[p];
    for (int d = 1; d <= common::kMatchDays; ++d) {
      const int32_t e = record.Day[static_cast<size_t>(d)];
      // An entry of 0 names nobody and is not counted.
      if (e == 0) continue;
      const size_t named = static_cast<size_t>(e > 0 ? e : -e);
      // The sign picks the survey day and the size picks the participant: 17 counts for day 1 of
      // PID 17, -17 for day 2. The range check must precede the lookup in dayCount.
      if (named > n) return false;
      int16_t& count = use.dayCount[named][e > 0 ? 1 : 2];
      // Tested before the increment, so the 16-bit count cannot overflow.
      if (count == std::numeric_limits<int16_t>::max()) return false;
      ++count;
    }
  }
  // A cohort without members (a code that no participant has) has no
  // average; no participant refers to it.
  use.averageUnits.assign(cohorts, 0);
  for (size_t c = 0; c < cohorts; ++c) {
    // Ties go to the even number: units of 25 over 2 members average 12.5 and give 12, while 27
    // over 2 give 14.
    if (members[c] > 0)
      use.averageUnits[c] = static_cast<int32_t>(numtext::RoundHalfEven(static_cast<double>(unitSum[c]) / members[c]));
  }
  return true;
}

std::string ComposeUsageCountReport(const std::string& name, const ui::DateTime& now, const DayUse& use,
                                    const std::vector<int32_t>& seqn) {
  files::PrintWriter out;
  // Slot 0 is not a participant, so it is taken off the size.
  const int64_t participants = static_cast<int64_t>(use.dayCount.size()) - 1;
  WriteHead(out, name, now, use.weightsUsed, participants);
  int64_t deviating = 0;
  int16_t smallest = 1000;
  std::vector<size_t> unused;
  for (size_t p = 1; p < use.dayCount.size(); ++p) {
    const float expected = Expected(use, p);
    const int16_t n1 = use.dayCount[p][1], n2 = use.dayCount[p][2];
    const float ratio1 = Ratio(n1, expected), ratio2 = Ratio(n2, expected);
    if (n1 < smallest) smallest = n1;
    if (n2 < smallest) smallest = n2;
    // Both days are judged separately, so one participant can add 2, which is why the summary line
    // gives the total as twice the participants. Ratios of exactly 0.5 or 1.5 do not count.
    // Against 182.5, a count of 91 gives 0.499 and deviates, while 92 gives 0.504 and does not.
    for (float ratio : {ratio1, ratio2}) {
      if (ratio < 0.5f || ratio > 1.5f) ++deviating;
    }
    // A PID is listed once even when both of its days have a ratio of 0.
    if (ratio1 == 0 || ratio2 == 0) unused.push_back(p);
    // A PID beyond the end of seqn prints 0 as its SEQN.
    out.Number(static_cast<int64_t>(p)).Tab(8).Text(std::to_string(p < seqn.size() ? seqn[p] : 0));
    out.Tab(18).Text(std::to_string(use.cohortCode[p])).Tab(26).Number(n1).Tab(36).Number(n2);
    out.Tab(44).Number(use.weightUnits[p]).Tab(53).Number(expected).Tab(63).Number(ratio1).Tab(73).Number(ratio2);
    out.EndLine();
  }
  out.EndLine();
  if (!unused.empty()) {
    out.Text("At least one PID dietary intake record was not used. See pid #'s below:").EndLine();
    for (size_t p : unused) out.Number(static_cast<int64_t>(p)).EndLine();
  } else {
    out.Text("All PID dietary records were used.").EndLine();
    out.Text("No PID dietary record was used less than" + Bare(smallest) + " times.").EndLine();
  }
  out.Text("Number of PID daily records deviating from expected by more than 50% =" + Bare(deviating) + " of " +
           std::to_string(2 * participants))
      .EndLine();
  return out.text();
}

void CountIntakeRecords(ui::Host& host, const MatchData& data, int16_t& status) {
  const std::string& name = data.doc.g_MatchFileName;
  DayUse use;
  std::vector<int32_t> seqn;
  if (!CountDayUse(name, data.support.g_NParticipants, use)) {
    host.MsgBox("Error reading file " + name, ui::vbInformation, "Counting Intake Records");
    status = 1;
    return;
  }
  // Uses the size CountDayUse settled on, less slot 0, so the SEQNs cover the same PIDs as the
  // counts.
  if (!ReadSeqns(data.support.g_PidIndexFile, use.dayCount.size() - 1, seqn)) {
    host.MsgBox("Error reading file " + data.support.g_PidIndexFile, ui::vbInformation, "Counting Intake Records");
    status = 1;
    return;
  }
  files::PrintWriter out;
  out.Open(files::ResolveForWrite(kUsageCountReportFile));
  out.Text(ComposeUsageCountReport(name, host.Now(), use, seqn));
  // A failed commit is reported and sets the status just as a failed read does.
  if (!out.Commit().ok()) {
    host.MsgBox(std::string("The report could not be written to ") + kUsageCountReportFile + " in the program folder.",
                ui::vbInformation, "Counting Intake Records");
    status = 1;
  }
}

}  // namespace matching
