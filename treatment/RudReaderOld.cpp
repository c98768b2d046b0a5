// The layouts of treatment files older than version 7: one route without
// its "ROUTE" line, the old schedule header, residue rows by population,
// contact values inside each scenario, the applicator section and, before
// version 4, the route's libraries and cumulative distributions inside the
// file.  What they hold is converted into the current model as it is read.
#include <algorithm>

#include "platform/text/NumberText.h"
#include "platform/ui/Constants.h"
#include "treatment/RudReader.h"

namespace treatment {
namespace {

// These two select a library table through Library(kind). They are a separate numbering from the
// application kinds kSA and kPA, which index activePeriod_ and timeUnit_ in ConvertPersistence.
constexpr int16_t kContactKind = 1;
constexpr int16_t kResidueKind = 2;
// In days, so the cap is applied after a period given in weeks has been converted.
constexpr int kMaxPersistence = 365;

}  // namespace

// Settles the route for the rest of an old file, which carries one route only. The steps that
// follow rely on handToMouth_ and g_OldFileRoute being set here.
bool RudReader::OldRoute() {
  int16_t code = 0;
  if (!Int(code, 1, 4)) return false;
  // Code 4 was the dermal route with hand-to-mouth transfer.
  const int16_t route = code == 4 ? kDermal : code;
  handToMouth_ = code == 4;
  m_.g_OldFileRoute = route;
  // This test must precede setting g_RouteDone below, or each append would refuse itself. Because
  // code 4 has already become dermal, an appended code 4 file also collides with a dermal route
  // read earlier.
  if (append_ && m_.g_RouteDone[route] != 0)
    return Fail("The exposure route (" + st_.RouteName(route) + ") in the RUD file to be appended (" + name_ +
                    ") is the same as the exposure route in the current RUD file. This RUD file cannot be appended.",
                ui::vbInformation, "Appending RUD file", 3);
  route_ = route;
  st_.g_CurrentRoute = route;
  m_.g_RouteDone[route] = 1;
  return Int(m_.g_ContactNormalized[route]);
}

// Reads the route's sections strictly in file order, since no step can seek back.
// ConvertPersistence consumes no fields, but it needs the scenario count, so it runs after the
// scenarios.
bool RudReader::OldRouteBlock(int r) {
  // From version 4 the libraries are named by file; from 0.21 up to 4 their records are embedded;
  // older files go straight to CUMDIST. The literals compared with version_ need their f suffix:
  // 0.21 as a float lies slightly below 0.21 as a double, so a double literal would make a version
  // 0.21 file skip its embedded libraries.
  if (version_ >= 4) {
    if (!Text(m_.g_ContactLibFile[r]) || !Text(m_.g_ResidueLibFile[r])) return false;
  } else if (version_ >= 0.21f) {
    if (!EmbeddedRecords(kContactKind, m_.g_OldConLibCount) || !EmbeddedRecords(kResidueKind, m_.g_OldResLibCount))
      return false;
  }
  // The check on cumulative records has to wait until here, because the file gives the library
  // records before the distributions they refer to.
  if (version_ < 4 && (!CumulativeDistributions() || !EmbeddedTablesHeld())) return false;
  if (!Int(m_.g_NumResidueScenarios[r], 0, kMaxResidueScenarios)) return false;
  for (int s = 1; s <= m_.g_NumResidueScenarios[r]; ++s)
    if (!OldScenario(r, s)) return false;
  ConvertPersistence(r);
  if (!Applicators(r)) return false;
  return !handToMouth_ || HandToMouth(true);
}

// Record i of the file becomes row i of the kind's library table.
bool RudReader::EmbeddedRecords(int16_t kind, int16_t& count) {
  LibraryTable& t = m_.Library(kind);
  if (kind == kContactKind) t.MaxRec = 0;
  t.Size(kMaxLibRecords, 0);
  t.Count = 0;
  if (!Int(count, 0, kMaxLibRecords)) return false;
  for (int i = 1; i <= count; ++i) {
    // Record numbers are limited to 1..kMaxLibRecords because they index RowOfRec below. The type
    // has only a lower limit, and ValueFields reads nothing for a type it does not list.
    int16_t record = 0, type = 0, described = 0;
    if (!Int(record, 1, kMaxLibRecords) || !Int(type, -1, INT16_MAX) ||
        !ValueFields(kind == kContactKind, type, t.Param[i], t.FileName[i]) || !Int(described))
      return false;
    if (described != 0 && !Line(t.Desc[i])) return false;
    t.RecNo[i] = record;
    // Rows follow file order while records keep their own numbers: if the third entry is record
    // 12, RowOfRec[12] becomes 3. When a number is repeated, the later row is the one found.
    t.RowOfRec[record] = static_cast<int16_t>(i);
    t.Type[i] = type;
    t.MaxRec = std::max(t.MaxRec, record);
    // Raised row by row, so after a failed read Count covers only rows that were read completely.
    t.Count = static_cast<int16_t>(i);
  }
  return true;
}

// The type alone decides how many fields are consumed, so a wrong count here would shift every
// later field of the file. With contact false, types 0 and 8 to 13 take no fields at all; the
// applicator section is read that way too.
bool RudReader::ValueFields(bool contact, int16_t type, std::array<float, kMaxParams + 1>& p, std::string& file) {
  auto params = [&](int n) {
    for (int k = 1; k <= n; ++k)
      if (!Single(p[k])) return false;
    return true;
  };
  switch (type) {
    case -1: case 7: return params(1);
    case 0: case 12: return !contact || params(1);
    case 1: case 2: return params(2);
    case 3: return params(3);
    // Types 4 and 5 gained their third parameter after version 2.1.
    case 4: case 5: return params(version_ > 2.1f ? 3 : 2);
    case 6: return Text(file);
    case 8: case 9: case 10: case 11: return !contact || params(3);
    // The file name stands in place of the first parameter, so the number after it goes to p[2]
    // and p[1] is left as it was.
    case 13: return !contact || (Text(file) && Single(p[2]));
    default: return true;
  }
}

// The keyword must be present even when the count after it is 0. Distributions may come in any
// order, as each is stored under its own number n and marked in held_ for EmbeddedTablesHeld.
bool RudReader::CumulativeDistributions() {
  if (KeywordLine(7) != "CUMDIST") return Fail(InFile() + " code CUMDIST is missing or out of place.");
  if (!Int(m_.g_OldCumDistCount, 0, kMaxOldCumDists)) return false;
  for (int i = 1; i <= m_.g_OldCumDistCount; ++i) {
    int16_t n = 0, pairs = 0, described = 0;
    if (!Int(n, 1, kMaxOldCumDists) || !Int(pairs, 0, kMaxCumPairs) || !Int(described)) return false;
    if (described != 0 && !Line(m_.g_OldCumDistDesc[n])) return false;
    m_.g_OldCumDistPairs[n] = pairs;
    held_[n] = true;
    for (int j = 1; j <= pairs; ++j)
      if (!Single(m_.g_OldCumDistPct[n][j]) || !Single(m_.g_OldCumDistAmt[n][j])) return false;
  }
  return true;
}

// Every cumulative record must name a distribution of the file: the
// temporary libraries copy its pairs.
bool RudReader::EmbeddedTablesHeld() {
  for (int16_t kind : {kContactKind, kResidueKind}) {
    const LibraryTable& t = m_.Library(kind);
    for (int i = 1; i <= t.Count; ++i) {
      if (t.Type[i] != 7) continue;
      // The distribution number is stored as a float parameter, so it is rounded first, with
      // halves going to the even number: 2.5 names distribution 2. The range test must come before
      // the lookup because the number indexes held_ directly.
      const double n = numtext::RoundHalfEven(t.Param[i][1]);
      if (n < 1 || n > kMaxOldCumDists || !held_[static_cast<int>(n)])
        return Fail(InFile() + " record " + std::to_string(t.RecNo[i]) + " names cumulative distribution " +
                    numtext::ShortText(n) + ", which the file does not hold.");
    }
  }
  return true;
}

bool RudReader::OldScenario(int r, int s) {
  if (!AssignLine(s) || !Int(m_.g_PostAppMode[r][s], kModeThroughDays, kModeDegradation) || !Assignments(r, s) ||
      !ThroughDays(r, s))
    return false;
  // One row per population; the model keeps one row for all of them, so
  // the last population's row stays.
  for (int p = 1; p <= NumPopulations(); ++p) {
    // Excluded populations have no row in the file, so nothing may be read for them. The code
    // check below then catches a row that is missing or out of order.
    if (!IncludedPopulation(p)) continue;
    int16_t code = 0, contact = 0;
    if (!Int(code)) return false;
    if (code != p) return Fail(AtAssign(s) + " the population code is incorrect.");
    // Up to version 2.1 the contact value sits between the population code and the residue
    // indices, so it must be read here although it is stored further down.
    if (version_ <= 2.1f && !Int(contact)) return false;
    for (int row = 1; row <= m_.g_NumThroughDayRows[r][s]; ++row)
      if (!Int(m_.g_ResidueIndex[r][s][1][row])) return false;
    if (m_.g_PostAppMode[r][s] == kModeDegradation && !Single(m_.g_DegradParam[r][s][1])) return false;
    // The single old contact value becomes one contact period lasting through week kWeeks. Unlike
    // the residue row, it is kept separately for each population p.
    if (version_ <= 2.1f) {
      m_.g_NumContactPeriods[r][1] = 1;
      m_.g_ContactThruWeek[r][1][1] = kWeeks;
      m_.g_ContactIndex[r][1][p][1] = contact;
    }
  }
  // Later old versions hold contact values by week in a block after all population rows, so this
  // can only be read once the loop is done.
  if (version_ > 2.1f && version_ < 7)
    return ContactSet(r, 1, false, AtAssign(s) + " the population code for contact weeks is incorrect.");
  return true;
}

// The old files gave a maximum active exposure period per application kind;
// the model has one persistence per scenario.
void RudReader::ConvertPersistence(int r) {
  // Unit 2 means weeks. For example, 60 weeks give 420 days, which are cut to 365. The product is
  // formed in 32 bits because a large 16-bit period times 7 would not fit in 16.
  auto days = [&](int16_t kind) {
    int32_t d = activePeriod_[kind];
    if (timeUnit_[kind] == 2) d *= 7;
    return static_cast<int16_t>(std::min(d, kMaxPersistence));
  };
  const int16_t sa = days(kSA), pa = days(kPA);
  const float p = m_.g_ProbSelfApp;
  const int scenarios = m_.g_NumResidueScenarios[r];
  int16_t persistence = pa;
  // With self-application certain, only its period counts; with a probability of 0, the
  // professional period chosen above stands. In between, both apply and must agree after
  // conversion, so 2 weeks and 14 days are no conflict.
  if (p == 1) {
    persistence = sa;
  } else if (p > 0) {
    if (sa != pa) {
      Notice("Warning! The variable(s) labeled 'Maximum Active Exposure Period' in the old RUD file cannot be "
             "converted to 'Maximum Period of Residue Persistence' in this RUD file because different values were "
             "used for Self-application (" +
                 numtext::LeadingBlankText(sa) + ") and Professional-application (" +
                 numtext::LeadingBlankText(pa) + "). You must update these variables on each of the " +
                 numtext::LeadingBlankText(scenarios) + " residue scenarios.",
             ui::vbInformation, "Converting older RUD file to new RUD file format");
      // The read goes on after this notice, with g_MaxPersistDays left untouched for the user to
      // fill in.
      return;
    }
    persistence = sa;
  }
  for (int s = 1; s <= scenarios; ++s) m_.g_MaxPersistDays[r][s] = persistence;
}

// Must follow the scenarios, since the indices are spread over the contact periods and residue
// scenarios counted there. Amounts have no place in the model and are only reported in the closing
// notice.
bool RudReader::Applicators(int r) {
  if (KeywordLine(7) != "APEXPOS") return Fail(InFile() + " code APEXPOS is missing or out of place.");
  float contactAmount = 0, residueAmount = 0;
  if (version_ >= 4) {
    int16_t contactIndex = 0, residueIndex = 0;
    if (!Single(contactAmount) || !Int(contactIndex)) return false;
    // An index of 0 means none is given and leaves the model's entries as they are.
    if (contactIndex != 0)
      for (int k = 1; k <= m_.g_NumContactPeriods[r][1]; ++k) m_.g_ApplicatorContactIndex[r][1][k] = contactIndex;
    if (!Single(residueAmount) || !Int(residueIndex)) return false;
    if (residueIndex != 0)
      for (int s = 1; s <= m_.g_NumResidueScenarios[r]; ++s) m_.g_ApplicatorResidueIndex[r][s] = residueIndex;
  } else {
    int16_t count = 0;
    if (!Int(count)) return false;
    for (int i = 1; i <= count; ++i) {
      int16_t code = 0, kind = 0, type = 0, described = 0;
      std::array<float, kMaxParams + 1> values{};
      std::string file, description;
      if (!Int(code) || !Int(kind) || !Int(type) || !ValueFields(false, type, values, file) || !Int(described))
        return false;
      if (described != 0 && !Line(description)) return false;
      // Filtered only after the whole record has been read, so that the next one starts at the
      // right field. Only type -1 carries a plain amount, in values[1]; if several records match,
      // the last one counts.
      if (type != -1 || code != m_.g_OldFileRoute) continue;
      if (kind == 1) contactAmount = values[1];
      else if (kind == 2 || kind == 3) residueAmount = values[1];
    }
  }
  if (contactAmount > 0 || residueAmount > 0)
    Notice("Warning: In file " + name_ + " the values for Applicator Residue Amount (" +
               numtext::LeadingBlankText(residueAmount) + ") and/or Applicator Contact Amount (" +
               numtext::LeadingBlankText(contactAmount) +
               ") cannot be transferred to the current RUD file format (versions 6.0 and later). Only Applicator "
               "Residue Indices and Applicator Contact Indices can now be used in an RUD file. Please convert the "
               "amounts to index-based values using distribution type 0 (constant) in the appropriate Residue and "
               "Contact libraries.",
           ui::vbExclamation, "Reading old-style RUD file");
  return true;
}

}  // namespace treatment
