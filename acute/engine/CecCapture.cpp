/*
 * Picks out the person-day exposures that lie in a critical band and writes each with the foods
 * behind it. The free functions turn the settings and the statistics of a preliminary pass into
 * bands, an iteration limit and an expected record count. CecCapture then either counts hits or
 * collects records. For each person-day the calls run BeginPersonDay, Iteration for the
 * iterations, EndPersonDay; the records wait in day_ until the last of these writes them to `out`.
 */
#include "acute/engine/CecCapture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "common/AlignNumberText.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

std::string Str(float v) { return numtext::LeadingBlankText(v); }
std::string Str(int64_t v) { return numtext::LeadingBlankText(v); }


/// The age as the records show it: years with "Y", months of a child
/// under one with "M".
std::string AgeText(int16_t age) {
  // A negative age holds months: 5 reads as 5Y, -7 as 7M and 0 as 0M.
  return age >= 1 ? Str(int64_t{age}) + "Y" : Str(int64_t{std::abs(age)}) + "M";
}

}  // namespace

std::string CecExposureText(float e) { return (e < 0 ? "" : " ") + numtext::RoundTripText(e); }

CecRunSettings CecSettingsOf(const PassCecSettings& pass, int16_t cumulativeCec) {
  CecRunSettings s;
  s.CecRequested = pass.CecRequested;
  s.CecMaxPrinted = pass.CecMaxPrinted;
  s.CecMinContribution = static_cast<float>(pass.CecMinContribution);
  s.CecFileName = pass.CecFileName;
  s.CecBasis = pass.CecBasis;
  s.CecExcel = pass.CecExcel;
  s.CecSuppressWarning = pass.CecSuppressWarning;
  s.g_CumulativeCec = cumulativeCec;
  if (s.CecBasis == 1) {
    s.CecLowArg = s.CecLowAmount = pass.CecLowArg;
    s.CecHighArg = s.CecHighAmount = pass.CecHighArg;
  } else {
    // Percentiles 95 and 100 become 5 and 0, and InCecBand reads a CecHighArg of 0 as no upper
    // bound. The two amounts stay 0 on this basis.
    s.CecLowArg = 100 - pass.CecLowArg;
    s.CecHighArg = 100 - pass.CecHighArg;
  }
  return s;
}

// Integer division drops the remainder: n = 65 gives 45 / 10 + 20 = 24, and n = 1000 gives 900 /
// 10 + 40 = 130. Without Monte Carlo one iteration is run whatever n is.
int32_t CecCalibrationIterations(int16_t monteCarlo, int32_t n) {
  if (monteCarlo == 0) return 1;
  if (n <= 20) return n;
  if (n <= 100) return (n - 20) / 10 + 20;
  return (n - 100) / 10 + 40;
}

int64_t ExpectedCecRecords(int32_t n, int32_t calibrationCount, int32_t calibrationIterations) {
  if (calibrationIterations <= 0) return 0;
  // With 12 hits in 130 iterations and n = 1000 this is 92.3, so 92 records. The product is formed
  // in double because n times the count can pass the 32-bit range.
  return static_cast<int64_t>(
      numtext::RoundHalfEven(static_cast<double>(n) * calibrationCount / calibrationIterations));
}

CecExposureTable ExposureTableOf(const PassStatistics& stats, int p, const CumulativeExceedance& cumulative) {
  CecExposureTable t;
  t.TopBin = static_cast<int16_t>(cumulative.TopBin);
  t.MeanPerUser = stats.MeanPerUser[static_cast<size_t>(p)];
  // Both vectors end up with TopBin + 1 entries, which lets CecBoundsFromBins index them by bin
  // without a size check.
  for (int b = 0; b <= t.TopBin; ++b) {
    t.BinUpperBound.push_back(stats.UpperBound(p, b));
    const size_t i = static_cast<size_t>(b);
    t.CumExceedCapita.push_back(i < cumulative.CumExceedCapita.size() ? cumulative.CumExceedCapita[i] : 0.0);
  }
  return t;
}

CecBand CecBoundsFromBins(const CecExposureTable& t, float lowArg, float highArg) {
  auto bound = [&](int b) { return t.BinUpperBound[static_cast<size_t>(b)]; };
  int low = 0, high = 0;  // each bound its own cursor
  return {static_cast<float>(InterpolateTarget(low, t.TopBin, t.CumExceedCapita, lowArg, bound)),
          static_cast<float>(InterpolateTarget(high, t.TopBin, t.CumExceedCapita, highArg, bound))};
}

int16_t CecIterationLimit(const PassStatistics& preliminary, int32_t iterations, float lowArg, float highArg) {
  // Also the result when no population has person-days or the band has no width; as the upper
  // limit it keeps the value within int16_t.
  double most = 5000;
  const double band = std::fabs(static_cast<double>(lowArg) - highArg) / 100;
  for (int p = 1; p <= preliminary.populations; ++p) {
    const double days = preliminary.PopPersonDays[static_cast<size_t>(p)];
    if (days == 0 || band == 0 || iterations <= 0) continue;
    // days / iterations is the person-days of one iteration, and times the band it is the records
    // expected from one. With 8000 person-days per iteration and arguments 5 and 0, the band is
    // 0.05, 400 records are expected, and the limit is 40000 / 400 = 100 iterations.
    const double limit = std::floor(40000 / (days / iterations * band));
    if (limit < most) most = limit;
  }
  return static_cast<int16_t>(most);
}

// Both bounds belong to the band, and an exposure of 0 is in none. On the amounts basis `low` and
// `high` are not read, so the counting pass can hand in zeros.
bool InCecBand(const CecRunSettings& s, float e, float low, float high) {
  if (e == 0) return false;
  if (s.CecBasis == 1) return e >= s.CecLowAmount && (e <= s.CecHighAmount || s.CecHighAmount == 0);
  return e >= low && (e <= high || s.CecHighArg == 0);
}

bool CecCapture::InBand(float e, const Membership& membership) const {
  // One matching population is enough, so an exposure in several bands still gives one record. A
  // population past the end of the bound vectors gets bounds of 0, which on the percentile basis
  // leaves it out.
  for (int16_t p : membership.members) {
    const size_t i = static_cast<size_t>(p);
    const float low = i < CecLowBound.size() ? CecLowBound[i] : 0.0f;
    const float high = i < CecHighBound.size() ? CecHighBound[i] : 0.0f;
    // A population with no band (mean 0 in the preliminary pass) captures
    // nothing.
    if (settings_.CecBasis == 0 && low == 0 && high == 0) continue;
    if (InCecBand(settings_, e, low, high)) return true;
  }
  return false;
}

// Resets just the count; the entries of day_ stay allocated and are overwritten by later
// person-days.
void CecCapture::BeginPersonDay() { dayCount_ = 0; }

EngineOutcome CecCapture::Iteration(int32_t iteration, float e, const SurveyParticipant& participant, int16_t day,
                                    const PersonDayScratch& scratch, const Membership& membership) {
  if (counting_) {
    if (settings_.CecBasis == 1 && InCecBand(settings_, e, 0, 0)) ++CecCalibrationCount;
    return EngineOutcome::Done();
  }
  if (iteration > MaxCecIterations || !InBand(e, membership)) return EngineOutcome::Done();
  for (size_t k = 0; k < dayCount_; ++k) {
    // Compares bit patterns, so only the identical single is a duplicate. The first record keeps
    // its own food lines even if other foods led to the same exposure later.
    if (std::bit_cast<uint32_t>(day_[k].exposure) == std::bit_cast<uint32_t>(e)) {
      ++day_[k].duplicates;
      return EngineOutcome::Done();
    }
  }
  if (dayCount_ == day_.size()) day_.emplace_back();
  DayRecord& record = day_[dayCount_++];
  // Raised before NewRecord, which prints it as the record number; the first record is therefore
  // number 1.
  ++CecRecordCount;
  return NewRecord(e, participant, day, scratch, membership, record);
}

// Goes over the items twice: first to compute the contributions and count the lines that reach the
// minimum, then to format those lines. The count must be known in between, since both heading
// lines print it and too high a count stops the run.
EngineOutcome CecCapture::NewRecord(float e, const SurveyParticipant& participant, int16_t day,
                                    const PersonDayScratch& scratch, const Membership& membership,
                                    DayRecord& record) {
  const RunResidueTables& t = *foods_.residues;
  const MasterListTables& m = *foods_.master;
  const size_t n = scratch.items.size();
  percent_.assign(n, 0.0f);
  std::vector<float> contribution(n, 0.0f);
  int16_t nf = 0;
  for (size_t k = 0; k < n; ++k) {
    const size_t f = static_cast<size_t>(scratch.items[k].foodform);
    float c = scratch.items[k].grams * scratch.iteration.ItemResidue[k] * t.g_FfAdj1[f];
    if (c != 0) {
      if (foods_.g_DivideByBodyWeight == 1) c /= participant.BodyWeightKg;
      if (foods_.g_SecondAdjFactor != 0) c *= t.g_FfAdj2[f];
    }
    // The contribution lacks the 1/1000 of grams x ppm that the exposure
    // carries.
    float percent = c / e / 10;
    // With c = 50 and e = 0.2 the percentage is 50 / 0.2 / 10 = 25, or 12.5 under the two-day
    // average. InCecBand has already turned away an exposure of 0, so e is not 0 here.
    if (foods_.g_TwoDayAverage != 0) percent /= 2;
    contribution[k] = c;
    percent_[k] = percent;
    if (percent >= settings_.CecMinContribution) ++nf;
  }
  if (nf > kMaxCecFoodLines) {
    return EngineOutcome::Failed(
        "A critical exposure contribution record of participant " + std::to_string(participant.PersonsRead) +
        " would list " + std::to_string(nf) + " foods; a record lists at most " + std::to_string(kMaxCecFoodLines) +
        ". Please choose a larger minimum exposure contribution.");
  }
  record.exposure = e;
  record.duplicates = 0;
  record.demographics = Str(int64_t{CecRecordCount}) + ",  " + Str(int64_t{participant.PersonsRead}) + ", " +
                        Str(int64_t{participant.HouseholdId}) + ",  " + Str(int64_t{day}) + ",  " +
                        std::string(1, participant.SexLetter) + ",  " + AgeText(participant.Age) + ",  " +
                        Str(participant.BodyWeightKg) + ",  " + Str(int64_t{nf});
  record.totals = CecExposureText(e) + ", " + Str(int64_t{participant.Weight}) + ", " + Str(int64_t{nf}) + ", " +
                  Str(static_cast<int64_t>(membership.members.size()));
  for (int16_t p : membership.members) record.totals += ", " + Str(int64_t{p});
  record.foodLines.clear();
  for (size_t k = 0; k < n; ++k) {
    // The same test as in the count above, so the lines agree with the printed NF. Its negated
    // form also drops an undefined percentage, which the count leaves out as well.
    if (!(percent_[k] >= settings_.CecMinContribution)) continue;
    const size_t f = static_cast<size_t>(scratch.items[k].foodform);
    // Without a second adjustment the column prints 1.00, so the number of columns does not
    // change. The contribution is divided by 1000 to bring it to the unit of the exposure.
    std::string line = "    " + common::AlignedNumber("###", int64_t{m.FoodformCommodity[f]}) + ", " +
                       common::AlignedNumber("###", int64_t{m.g_FfCode[f]}) + ", " +
                       common::AlignedNumber("#####.#", scratch.items[k].grams) + ", " +
                       common::AlignedNumber("#####.######", scratch.iteration.ItemResidue[k]) + ", " +
                       common::AlignedNumber("##.##", t.g_FfAdj1[f]) + ", " +
                       (foods_.g_SecondAdjFactor != 0 ? common::AlignedNumber("##.##", t.g_FfAdj2[f]) : " 1.00") +
                       ",  " + numtext::ShortText(contribution[k] / 1000) + ", " +
                       common::AlignedNumber("###.##", percent_[k]);
    // BeginIteration clears these two item entries only for a cumulative CEC; without the flag
    // they may be left over from an earlier iteration.
    if (settings_.g_CumulativeCec == 1) {
      line += "," + common::AlignedNumber("###", int64_t{scratch.iteration.ItemRdl[k]}) + "," +
              common::AlignedNumber("#######", int64_t{scratch.iteration.ItemRecordIndex[k]});
    }
    record.foodLines.push_back(std::move(line));
  }
  return EngineOutcome::Done();
}

// Writing waits until now because the last demographic field, 1 + duplicates, can grow up to the
// last iteration: an exposure met four times has 3 duplicates and prints 4. Only the first
// dayCount_ entries belong to this day.
void CecCapture::EndPersonDay() {
  for (size_t k = 0; k < dayCount_; ++k) {
    const DayRecord& r = day_[k];
    out.Text(r.demographics + ", " + common::AlignedNumber("####", int64_t{1 + r.duplicates})).EndLine();
    out.Text(r.totals).EndLine();
    for (const std::string& line : r.foodLines) out.Text(line).EndLine();
    out.EndLine();
  }
  dayCount_ = 0;
}

}  // namespace acute
