// The value of a contact or residue library record on the person-day: a
// distribution drawn with a uniform value, or a record that combines or
// chooses between other records, evaluated at most four levels below the
// record asked for.  The two libraries follow one set of rules and differ
// only in their tables, their distribution-file store, the types they take
// (subtraction and the hand-to-mouth mass balance are contact types), the
// numbers of their recursion messages and, for contacts, the capture of
// the records marked with time inside or outside.
#include <cmath>

#include "calendar/residential/PersonDayCall.h"
#include "calendar/residential/Sampling.h"
#include "common/Distributions.h"
#include "platform/text/NumberText.h"

namespace calendar {
namespace {

int16_t Whole(float v) { return static_cast<int16_t>(std::nearbyint(v)); }

// A shared value: 0 is "none", a drawn 0 is kept as -1.
float Encoded(float v) { return v == 0.0f ? -1.0f : v; }
float Decoded(float v) { return v == -1.0f ? 0.0f : v; }

// The parameters of one record of a row, found once: parameter k reads as
// the table's Value(t, record, k) does, 0 where the table holds none.
class RecordParams {
 public:
  RecordParams(const DimArray<float, 3>& params, int16_t t, int16_t record) {
    if (!params.Allocated()) return;
    const DimRange rows = params.Bounds(0), records = params.Bounds(1), slots = params.Bounds(2);
    if (t < rows.low || t > rows.high || record < records.low || record > records.high) return;
    const int64_t first = ((int64_t{t} - rows.low) * records.Count() + (record - records.low)) * slots.Count();
    values_ = params.Elements().data() + first;
    low_ = slots.low;
    high_ = slots.high;
  }
  float operator[](int32_t k) const { return k >= low_ && k <= high_ ? values_[k - low_] : 0.0f; }

 private:
  const float* values_ = nullptr;
  int32_t low_ = 0;
  int32_t high_ = -1;
};

bool Combining(int16_t type, bool contact) {
  return (type >= 8 && type <= 11) || (contact && (type == 15 || type == 16));
}

}  // namespace

// Which route stores the day's draws of the run entry's shared library and
// which reuses them.
void PersonDayCall::SetSharing(Library lib) {
  const std::vector<int16_t>& codes = lib == kContact ? st_.g_ContactLibShare : st_.g_ResidueLibShare;
  const size_t entry = static_cast<size_t>(a_.RunEntry);
  const int16_t code = entry < codes.size() ? codes[entry] : 0;
  bool store = false;
  bool reuse = false;
  switch (code) {
    case 1:
      store = a_.FirstRouteCall == 1;
      reuse = !store;
      break;
    case 2:
      store = a_.Route == 1;
      reuse = a_.Route == 2;
      break;
    case 3:
      store = a_.Route == 1;
      reuse = a_.Route == 3;
      break;
    case 4:
      store = a_.Route == 2;
      reuse = a_.Route == 3;
      break;
    default: break;
  }
  storeShared_[lib] = store;
  reuseShared_[lib] = reuse;
}

float PersonDayCall::CONTACTCALCS(int16_t record) {
  trace_("CONTACTCALCS");
  SetSharing(kContact);
  chain_[kContact][0] = record;
  StampedTable& shared = st_.g_ContactSample;
  if (reuseShared_[kContact] && shared.Get(record) != 0.0f) {
    const float value = Decoded(shared.Get(record));
    trace_(410, kZone, value);
    return CaptureTime(record, value, false);
  }
  const int16_t type = lib_.g_ContactDistType.Value(t_, record);
  if (type > 0) u = Draw();
  const float value = ValueByType(kContact, 0, record, type);
  trace_(411, record, type, kZone, value);
  if (storeShared_[kContact]) shared.Set(record, Encoded(value));
  return CaptureTime(record, value, true);
}

// The time inside or outside of a record marked for it: the first capture
// after the contact computation's reset counts.  A time inside of 0 on the
// inhalation route would divide the person's hours; it counts as 1.
float PersonDayCall::CaptureTime(int16_t record, float value, bool inhalationRule) {
  if (lib_.g_ContactTimeMode != -1) return value;
  const int16_t kind = lib_.g_ContactTimeKind.Value(t_, record);
  if (kind == 1 && TimeInValue == -1.0f) {
    if (inhalationRule && a_.Route == 1 && value == 0.0f) {
      TimeInValue = 1.0f;
      return 1.0f;
    }
    TimeInValue = value;
  } else if (kind == 2 && TimeOutValue == -1.0f) {
    TimeOutValue = value;
  }
  return value;
}

void PersonDayCall::DrawResidueValue() {
  SetSharing(kResidue);
  const int16_t record = ResidueRecord;
  chain_[kResidue][0] = record;
  StampedTable& shared = st_.g_ResidueSample;
  if (reuseShared_[kResidue] && shared.Get(record) != 0.0f) {
    DayValue = Decoded(shared.Get(record));
    trace_(410, kZone, DayValue);
    return;
  }
  const int16_t type = lib_.g_ResidueDistType.Value(t_, record);
  if (type >= 1) u = Draw();
  DayValue = ValueByType(kResidue, 0, record, type);
  if (storeShared_[kResidue]) shared.Set(record, Encoded(DayValue));
  trace_(411, record, type, DayValue);
}

// A record reached through a combining or either-or record: one uniform
// value per record and call, whichever record refers to it.
float PersonDayCall::EvaluateReference(Library lib, int16_t level, int16_t record, int16_t type) {
  chain_[lib][static_cast<size_t>(level)] = record;
  StampedTable& shared = lib == kContact ? st_.g_ContactSample : st_.g_ResidueSample;
  if (reuseShared_[lib] && shared.Get(record) != 0.0f) return Decoded(shared.Get(record));
  if (type > 0) {
    StampedTable& uniforms = lib == kContact ? st_.contactRefUniform : st_.residueRefUniform;
    const float kept = uniforms.Get(record);
    if (kept != 0.0f) {
      u = Decoded(kept);
    } else {
      u = Draw();
      uniforms.Set(record, Encoded(u));
    }
  }
  const float value = ValueByType(lib, level, record, type);
  if (storeShared_[lib]) shared.Set(record, Encoded(value));
  return value;
}

// The run's check of the libraries holds every parametric record; a
// record that combines others can still pass the single range, and stops
// the run at its first such value.
float PersonDayCall::ValueByType(Library lib, int16_t level, int16_t record, int16_t type) {
  const float value = RecordValue(lib, level, record, type);
  if (!(std::fabs(value) <= common::kLargestDraw)) Stop(LibraryDrawsNotHeld(d_, lib == kContact, t_, record));
  return value;
}

float PersonDayCall::RecordValue(Library lib, int16_t level, int16_t record, int16_t type) {
  const bool contact = lib == kContact;
  const RecordParams params(contact ? lib_.g_ContactParams : lib_.g_ResidueParams, t_, record);
  const float p1 = params[1];
  const float p2 = params[2];
  const float p3 = params[3];
  if (Combining(type, contact)) {
    if (level == kMaxLevel) RecursionLimit(lib, false);
    return Combine(lib, level, record, type);
  }
  // A contact Pareto record has no cap.
  if (float value = 0; ParametricValue(type, u, p1, p2, p3, contact ? 0.0f : p3, value)) return value;
  switch (type) {
    case 6: return contact ? DrawContactDistributionFile(Whole(p1)) : DrawResidueDistributionFile(Whole(p1));
    case 7: return InterpolateEmpiricalDistribution(u, t_, Whole(p1), lib_);
    case 12: return u < p1 ? 1.0f : 0.0f;
    case 13: {
      const size_t n = static_cast<size_t>(Whole(p1));
      return n < st_.g_ConstRefValue.size() ? st_.g_ConstRefValue[n] : 0.0f;
    }
    case 14: {
      if (level == kMaxLevel) RecursionLimit(lib, true);
      const int16_t chosen = u < p1 ? Whole(p2) : Whole(p3);
      const int16_t chosenType = (contact ? lib_.g_ContactDistType : lib_.g_ResidueDistType).Value(t_, chosen);
      return EvaluateReference(lib, static_cast<int16_t>(level + 1), chosen, chosenType);
    }
    default: return 0.0f;
  }
}

// The records that the parameters name, each drawn one level down and
// combined in parameter order; a parameter naming no record is passed
// over.  Each step is held as a single.
float PersonDayCall::Combine(Library lib, int16_t level, int16_t record, int16_t type) {
  const bool contact = lib == kContact;
  const RecordParams params(contact ? lib_.g_ContactParams : lib_.g_ResidueParams, t_, record);
  const DimArray<int16_t, 2>& types = contact ? lib_.g_ContactDistType : lib_.g_ResidueDistType;
  const int16_t slots = contact ? d_.sizes.g_MaxContactParams : d_.sizes.g_MaxResidueParams;
  float v = type == 8 ? 1.0f : 0.0f;
  for (int16_t k = 1; k <= slots; ++k) {
    const int16_t named = Whole(params[k]);
    const int16_t namedType = types.Value(t_, named);
    if (namedType == 0) continue;
    const double w = EvaluateReference(lib, static_cast<int16_t>(level + 1), named, namedType);
    const bool first = k == 1;
    switch (type) {
      case 8: v = static_cast<float>(v * w); break;
      case 9: v = static_cast<float>(v + w); break;
      case 10: v = first ? static_cast<float>(w) : (w != 0 ? static_cast<float>(v / w) : 0.0f); break;
      case 11: v = first ? static_cast<float>(w) : (v > 0.0f ? static_cast<float>(std::pow(double{v}, w)) : 0.0f); break;
      case 15:
        v = first ? static_cast<float>(w) : static_cast<float>(w - v);
        if (v < 0.0f) {
          Stop(common::EngineOutcome::Failed("Error with subtraction distribution type 15 in RUD file " + RowName() +
                                                 ".  Negative result. Can't continue until this is corrected.",
                                             ui::vbInformation, kProgramTitle));
        }
        break;
      default: {  // 16: the share of a transfer repeated w times
        if (first) {
          v = static_cast<float>(w);
        } else {
          const float kept = static_cast<float>(std::pow(1.0 - v, w));
          v = static_cast<float>(1.0 - kept);
        }
        break;
      }
    }
  }
  return v;
}

float PersonDayCall::DrawContactDistributionFile(int16_t file) {
  return DrawStoredValue(u, d_.dist.g_CDF.Value(t_, file), st_.stores.cdf);
}

float PersonDayCall::DrawResidueDistributionFile(int16_t file) {
  return DrawStoredValue(u, d_.dist.g_EDF.Value(t_, file), st_.stores.edf);
}

void PersonDayCall::RecursionLimit(Library lib, bool eitherOr) {
  const std::array<int16_t, kMaxLevel + 1>& chain = chain_[lib];
  std::string text = "In RUD file " + RowName() + " ";
  if (lib == kContact) {
    text += eitherOr ? "contact distribution with 'Either-Or Index' is limited to three levels. The following "
                       "recursion sequence will not pass this test: record "
                     : "Contact distribution recursion is limited to four levels. The following recursion sequence "
                       "will not pass this test:  record ";
  } else {
    text += eitherOr ? "residue distribution with 'Either-Or Index' is limited to three levels. The following "
                       "recursion sequence will not pass this test: record "
                     : "residue distribution recursion is limited to four levels. The following recursion sequence "
                       "will not pass this test: record ";
  }
  text += numtext::ShortText(chain[0]);
  for (size_t level = 1; level <= kMaxLevel; ++level) text += " refers to record " + numtext::ShortText(chain[level]);
  ErrorBlock(text);
}

}  // namespace calendar
