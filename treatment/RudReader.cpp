/*
 * Reads a treatment file from top to bottom into the model or, when appending, reads past the
 * settings the model already holds to reach the route block. Run chains the sections in file
 * order, and the first one that returns false ends the reading. Field readers fetch a value, check
 * it and only then store it, while Fail puts the status and the message into the outcome. Version
 * has to come before the bounded fields, because it sets up the limits and tells old files from
 * current ones. Record numbers met on the way are collected with their lines for the caller.
 */
#include "treatment/RudReader.h"

#include <algorithm>

#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Constants.h"

namespace treatment {
namespace {

// Keywords are compared without case and only over their own width, so text after them does no
// harm; a shorter line simply fails to match.
std::string Head(const std::string& line, size_t width) { return strings::UpperCase(line.substr(0, width)); }

const char* const kOldFormatWarning =
    "Warning! This is an older RUD file format in which residue values were entered separately by age group and "
    "contact values may have been differentiated by application schedule. \n\r\n\r"
    "Be sure to check the current status of residue and contact values under 'Exposure Scenarios'.";

}  // namespace

TreatmentReadOutcome RudReader::Run() {
  // The && chain keeps the file's order and stops at the first failure. Days needs the
  // self-application share that Schedules(kSA) stores in p_, so those two cannot change places.
  const bool read = Documentation() && Version() && GeneralSettings() && Routes() && Populations() &&
                    Schedules(kSA) && Schedules(kPA) && Days(p_) && (append_ ? SkipToOccexpos() : Weeks()) &&
                    RouteBlocks();
  if (!read) return out_;
  // The two closing lines are looked for only from version 5 on.
  if (version_ >= 5) ChemicalAndComment();
  out_.temporaryLibrariesDue = version_ < 4;
  return out_;
}

// ------------------------------------------------------------ header

bool RudReader::Documentation() {
  for (int k = 1; !in_.AtEnd(); ++k) {
    const std::string line = in_.ReadLine();
    if (strings::UpperCase(line) == "START") {
      // k also counts the START line, so START may stand at kDocLines + 1 at the latest. Later
      // lines are still read to find it.
      if (k > kDocLines + 1) return Fail(InFile() + " more than 10 documentation lines stand before START.");
      return true;
    }
    // Surplus lines are not stored, which keeps the subscript inside the array.
    if (k <= kDocLines) m_.g_DocLines[k] = line;
  }
  return Fail(InFile() + " code START is missing or out of place.");
}

bool RudReader::Version() {
  std::string line;
  if (!Line(line)) return false;
  // The number the version text starts with, after "Version ".
  float v = static_cast<float>(numtext::LenientNumber(line.size() > 8 ? line.substr(8) : ""));
  // Both sides are float and rounded alike; compared with a double 6.01 the test would not hold.
  if (v == 6.01f)
    return Fail("Sorry, this program no longer supports RUD version 6.01.  Can't continue.", ui::vbInformation,
                "Reading RUD file");
  // 6.04 is treated as 7 and so gets neither the old-format reading nor its warning.
  if (v == 6.04f) v = 7;
  if (v < 7) {
    old_ = true;
    Notice(kOldFormatWarning, ui::vbInformation, "Loading RUD file");
  }
  version_ = v;
  m_.g_TreatmentFileVersion = v;
  // The limits depend on old_, so they can be built only now.
  bounds_ = common::TreatmentBounds(name_, old_);
  return true;
}

bool RudReader::GeneralSettings() {
  std::string date, type;
  // The values go into locals first: an append has to read them to move on, but must leave the
  // model's own settings alone.
  std::array<float, kRegions + 1> prob{};
  if (!Line(date) || !Line(type)) return false;
  for (int k = 0; k <= kRegions; ++k)
    if (!Bounded(prob[k], k == 0 ? Field::kNationalPercent : Field::kRegionPercent)) return false;
  if (append_) return true;
  m_.g_TreatmentSavedDateTime = date;
  m_.g_TreatmentType = type;
  m_.g_TreatProb = prob;
  // Cleared before Routes reads the file's flags.
  m_.g_RouteDone.fill(0);
  return true;
}

bool RudReader::Routes() {
  if (append_ && !old_)
    return Fail("RUD file " + name_ +
                    " is not a pre-version 7 file that could only contain a single exposure route. This file cannot "
                    "be appended to the current RUD file.",
                ui::vbInformation, "Appending RUD File", 3);
  if (old_) return OldRoute();
  // The file gives the done flags of all routes first and the normalised flags of all routes after
  // them, hence two loops.
  for (int r = 1; r <= kRoutes; ++r)
    if (!Bounded(m_.g_RouteDone[r], Field::kRouteFlag)) return false;
  for (int r = 1; r <= kRoutes; ++r)
    if (!Bounded(m_.g_ContactNormalized[r], Field::kNormalisedFlag)) return false;
  return true;
}

bool RudReader::Populations() {
  bool differs = false;
  for (int p = 1; p <= NumPopulations(); ++p) {
    int16_t flag = 0;
    if (!Bounded(flag, Field::kPopulationFlag)) return false;
    // An append keeps the master's flags and only compares; the refusal waits until the loop has
    // read them all.
    if (!append_) m_.g_PopIncluded[p] = flag;
    else if (flag != m_.g_PopIncluded[p]) differs = true;
  }
  if (differs)
    return Fail("The age groups included in the appended file do not match the age groups included in the master "
                "file. Can't append this RUD file.",
                ui::vbInformation, "Appending RUD file");
  return true;
}

// ------------------------------------------------------------ schedules

bool RudReader::Schedules(int16_t kind) {
  if (kind == kSA) {
    if (KeywordLine(2) != "SA") return Fail("File " + name_ + ": code SA is missing or out of place.");
  } else if (KeywordLine(2) != "PA") {
    return Fail(InFile() + " code PA is missing or out of place.");
  }
  // The professional probability is read and not used: the writer puts
  // 1 - P there.
  float p = 0;
  if (kind == kSA ? !Bounded(p, Field::kSelfShare) : !Single(p)) return false;
  if (kind == kSA) {
    // Kept for an append too, since it tells which blocks this file contains, while the model's
    // own share stays unchanged.
    p_ = p;
    if (!append_) m_.g_ProbSelfApp = p;
  }
  // With a share of 0 there is no self-application block, with 1 no professional one; a share of
  // 0.3 has both.
  const bool block = kind == kSA ? p_ != 0 : p_ < 1;
  return !block || ScheduleBlock(kind);
}

bool RudReader::ScheduleBlock(int16_t kind) {
  // Appended schedules are read only to get past them, so they go into a scratch set, emptied for
  // each kind.
  if (append_) scratch_ = ApplicationSchedules();
  ApplicationSchedules& s = append_ ? scratch_ : m_.g_Schedules[kind];
  int16_t model = 0, unit = 0, period = 0, same = 0, count = 0;
  // The operands stand in file order, and the period is a field of old files only.
  if (!Bounded(model, Field::kScheduleModel) || !Bounded(unit, Field::kTimeUnit) || (old_ && !Int(period)) ||
      !Bounded(same, Field::kSameWeekday))
    return false;
  s.Model = model;
  s.AppTimeUnits = unit;
  s.SameWeekday = same;
  activePeriod_[kind] = period;
  timeUnit_[kind] = unit;
  if (!Bounded(count, Field::kScheduleCount)) return false;
  s.NumSchedules = count;
  bounds_.Start(Field::kScheduleNumber);
  for (int i = 1; i <= count; ++i) {
    int16_t d = 0, n = 0, named = 0;
    // The schedule number is checked before the same expression uses it as a subscript; the order
    // of these operands must stay.
    if (!Bounded(d, Field::kScheduleNumber) || !Bounded(n, Field::kScheduleN) ||
        !Bounded(s.SchedProb[d], Field::kScheduleShare) || !Bounded(named, Field::kNameFlag))
      return false;
    s.AppsN[d] = n;
    // A name line follows only when its flag is set.
    if (named != 0 && !Line(s.SchedName[d])) return false;
    if (model != 2) continue;
    bounds_.Start(Field::kFollowOn);
    // Only model 2 has follow-on values, and the first application has none: n = 4 reads three,
    // for applications 2, 3 and 4.
    for (int j = 2; j <= n; ++j)
      if (!Bounded(s.FollowOn[d][j], Field::kFollowOn)) return false;
  }
  return true;
}

bool RudReader::Days(float p) {
  if (KeywordLine(4) != "DAYS") return Fail("File " + name_ + ": code DAYS is missing or out of place.");
  for (int16_t kind : {kSA, kPA}) {
    // The same conditions as in Schedules: a kind without a schedule block has no day values
    // either.
    if (kind == kSA ? p == 0 : p >= 1) continue;
    bounds_.Start(Field::kDayShare);
    for (int day = 1; day <= kDays; ++day) {
      float v = 0;
      if (!Bounded(v, Field::kDayShare)) return false;
      if (!append_) m_.g_Schedules[kind].DayProb[day] = v;
    }
    // Each value was checked as it came; End judges the list as a whole.
    if (!Accepted(bounds_.End(Field::kDayShare, lastLine_))) return false;
  }
  return true;
}

bool RudReader::Weeks() {
  // Unlike the day values, both week tables are expected whatever the self-application share is.
  for (int16_t kind : {kSA, kPA}) {
    const std::string keyword = kind == kSA ? "WEEKS.SA" : "WEEKS.PA";
    if (KeywordLine(8) != keyword) return Fail("File " + name_ + ": code " + keyword + " is missing or out of place.");
    ApplicationSchedules& s = m_.g_Schedules[kind];
    if (!Bounded(s.WeekTableRows, Field::kWeekRows)) return false;
    bounds_.Start(Field::kWeekThru);
    // The row count has passed its check before it drives the subscripts.
    for (int i = 1; i <= s.WeekTableRows; ++i)
      if (!Bounded(s.WeekTableThru[i], Field::kWeekThru) || !Bounded(s.WeekTableCumPct[i], Field::kWeekShare))
        return false;
    if (!Accepted(bounds_.End(Field::kWeekShare, lastLine_))) return false;
  }
  // Reads the keyword line itself, as SkipToOccexpos does, so on either path the route data come
  // next.
  if (KeywordLine(9) != "OCCEXPOS") return Fail(InFile() + " code OCCEXPOS is missing or out of place.");
  return true;
}

// Used when appending in place of Weeks: the week tables are passed over unread and unchecked.
bool RudReader::SkipToOccexpos() {
  while (!in_.AtEnd())
    if (Head(in_.ReadLine(), 9) == "OCCEXPOS") return true;
  return Fail(InFile() + " code OCCEXPOS is missing or out of place.");
}

// ------------------------------------------------------------ routes

bool RudReader::RouteBlocks() {
  // An old file has one route, with a layout of its own.
  if (old_) return OldRouteBlock(route_);
  for (int r = 1; r <= kRoutes; ++r) {
    // Only routes flagged as done have a block in the file.
    if (m_.g_RouteDone[r] == 0) continue;
    if (Head(in_.ReadItem(), 5) != "ROUTE") return Fail("File " + name_ + ": ROUTE keyword missing or out of place.");
    if (!RouteBlock(r)) return false;
  }
  return true;
}

// Reads the library names, the contact sets, the residue scenarios and, for the dermal route, the
// hand-to-mouth values. The second contact set is there only when the week mode is not 0.
bool RudReader::RouteBlock(int r) {
  if (!Text(m_.g_ContactLibFile[r]) || !Text(m_.g_ResidueLibFile[r])) return false;
  if (strings::UpperCase(in_.ReadItem()) != "CONTACT")
    return Fail(InFile() + " the CONTACT array is missing or out of place (version 6.0 and higher).");
  if (!Bounded(m_.g_ContactWeekMode[r], Field::kWeekMode)) return false;
  const std::string population = InFile() + " the population code for contact weeks is incorrect.";
  if (!ContactSet(r, 1, true, population)) return false;
  if (m_.g_ContactWeekMode[r] != 0 && !ContactSet(r, 2, true, population)) return false;
  if (!Bounded(m_.g_NumResidueScenarios[r], Field::kScenarioCount)) return false;
  for (int s = 1; s <= m_.g_NumResidueScenarios[r]; ++s)
    if (!Scenario(r, s)) return false;
  return r != kDermal || HandToMouth(false);
}

bool RudReader::ContactSet(int r, int c, bool applicators, const std::string& populationFailure) {
  int16_t& periods = m_.g_NumContactPeriods[r][c];
  if (!Bounded(periods, Field::kContactPeriods)) return false;
  bounds_.Start(Field::kContactThru);
  for (int k = 1; k <= periods; ++k)
    if (!Bounded(m_.g_ContactThruWeek[r][c][k], Field::kContactThru)) return false;
  for (int p = 1; p <= NumPopulations(); ++p) {
    // Excluded populations have no row in the file, so trying to read one would shift everything
    // after it.
    if (!IncludedPopulation(p)) continue;
    int16_t code = 0;
    if (!Int(code)) return false;
    // The row's own code must match, which shows at once when the reading has lost its place.
    if (code != p) return Fail(populationFailure);
    for (int k = 1; k <= periods; ++k) {
      if (!Int(m_.g_ContactIndex[r][c][p][k])) return false;
      // Must directly follow the read, because Named takes the line number from lastLine_.
      Named(r, 1, m_.g_ContactIndex[r][c][p][k]);
    }
  }
  if (!applicators) return true;
  for (int k = 1; k <= periods; ++k) {
    if (!Int(m_.g_ApplicatorContactIndex[r][c][k])) return false;
    Named(r, 1, m_.g_ApplicatorContactIndex[r][c][k]);
  }
  return true;
}

bool RudReader::Scenario(int r, int s) {
  // The operands follow the file's order. The mode has to be known before ThroughDays and the
  // residue row, which are both read according to it.
  if (!AssignLine(s) || !Bounded(m_.g_PostAppMode[r][s], Field::kPostAppMode) || !Assignments(r, s) ||
      !Bounded(m_.g_MaxPersistDays[r][s], Field::kPersistence) || !Int(m_.g_ApplicatorResidueIndex[r][s]))
    return false;
  Named(r, 2, m_.g_ApplicatorResidueIndex[r][s]);
  if (!ThroughDays(r, s)) return false;
  int16_t population = 0;
  if (!Int(population)) return false;
  // There is a single residue row for each scenario, and it carries the code 1.
  if (population != 1) return Fail(AtAssign(s) + " the row of residue values is not ititiated properly.");
  const bool degradation = m_.g_PostAppMode[r][s] == kModeDegradation;
  for (int row = 1; row <= m_.g_NumThroughDayRows[r][s]; ++row) {
    int16_t& index = m_.g_ResidueIndex[r][s][1][row];
    // Under degradation the second entry is the kind of decline.
    if (degradation && row == 2) {
      if (!Bounded(index, Field::kDegradationType)) return false;
      continue;
    }
    if (!Int(index)) return false;
    Named(r, 2, index);
  }
  // Under degradation one more field follows the row, the parameter in days.
  return !degradation || Bounded(m_.g_DegradParam[r][s][1], Field::kDegradationDays);
}

bool RudReader::AssignLine(int s) {
  const std::string line = in_.ReadLine();
  // The scenario's number stands in the two characters after the keyword.
  const double number = numtext::LenientNumber(line.size() > 7 ? line.substr(7, 2) : "");
  if (Head(line, 7) != "ASSIGN." || number != s)
    return Fail(InFile() + " code ASSIGN." + std::to_string(s) + " is missing or out of place.");
  return true;
}

bool RudReader::Assignments(int r, int s) {
  for (int16_t kind : {kSA, kPA}) {
    int16_t& count = m_.g_NumAssigned[kind][r][s];
    if (!Bounded(count, Field::kAssignedCount)) return false;
    for (int k = 1; k <= count; ++k)
      if (!Bounded(m_.g_Assigned[kind][r][s][k], Field::kAssignedSchedule)) return false;
  }
  return true;
}

bool RudReader::ThroughDays(int r, int s) {
  int16_t& rows = m_.g_NumThroughDayRows[r][s];
  if (m_.g_PostAppMode[r][s] == kModeDegradation) {
    // The file gives no row count in this mode; setting it here makes the loop in Scenario read
    // exactly these two entries.
    rows = 2;  // the day-0 record and the degradation type
    return true;
  }
  if (!Bounded(rows, Field::kThroughDayRows)) return false;
  bounds_.Start(Field::kThroughDay);
  for (int row = 1; row <= rows; ++row)
    if (!Bounded(m_.g_ThroughDay[r][s][row], Field::kThroughDay)) return false;
  return true;
}

// Reads one entry for each included population: percent and index from version 4 on, a whole
// distribution record before that.
bool RudReader::HandToMouth(bool old) {
  if (in_.ReadLine() != "ORAL") return Fail(InFile() + " code ORAL is missing or out of place.");
  for (int p = 1; p <= NumPopulations(); ++p) {
    if (!IncludedPopulation(p)) continue;
    int16_t code = 0;
    if (!Int(code)) return false;
    if (code != p) return Fail(InFile() + " at ORAL the population code is incorrect.");
    if (!old || version_ >= 4) {
      if (!Bounded(m_.g_HtMPercent[p], Field::kHandToMouthPercent) || !Int(m_.g_HtMIndex[p])) return false;
      if (!old) Named(kDermal, 1, m_.g_HtMIndex[p]);
      continue;
    }
    // Older files give the transfer as a record; only a fraction (type -1)
    // carries over, as a percent.
    int16_t type = 0, described = 0;
    std::array<float, kMaxParams + 1> values{};
    std::string file, description;
    // The record is read completely whatever its type, so that the next population's code is found
    // in its place.
    if (!Int(type) || !ValueFields(false, type, values, file) || !Int(described)) return false;
    if (described != 0 && !Line(description)) return false;
    // A fraction of 0.25 becomes 25 percent.
    if (type == -1) m_.g_HtMPercent[p] = values[1] * 100.0f;
  }
  return true;
}

// Either line may be absent at the end of the file; the model's text then stays as it was.
void RudReader::ChemicalAndComment() {
  if (!in_.AtEnd()) m_.g_TreatmentChemical = in_.ReadLine();
  if (!in_.AtEnd()) m_.g_Comment = in_.ReadLine();
}

// ------------------------------------------------------------ fields

bool RudReader::Int(int16_t& v) {
  // Taken before the read, so that a message names the line where the field was expected. On
  // failure v keeps its old value.
  lastLine_ = in_.LineNumber();
  const int16_t read = in_.ReadInteger();
  if (!in_.ok()) return FieldFailed();
  v = read;
  return true;
}

// For fields with fixed limits, both of them included, instead of those in bounds_.
bool RudReader::Int(int16_t& v, int low, int high) {
  int16_t read = 0;
  if (!Int(read)) return false;
  if (read < low || read > high) return OutOfBounds(lastLine_);
  v = read;
  return true;
}

bool RudReader::Single(float& v) {
  lastLine_ = in_.LineNumber();
  const float read = in_.ReadSingle();
  if (!in_.ok()) return FieldFailed();
  v = read;
  return true;
}

// v is written only after the value is accepted, so a refused count never reaches a loop or a
// subscript.
bool RudReader::Bounded(int16_t& v, Field field) {
  int16_t read = 0;
  if (!Int(read) || !Accepted(bounds_.Check(field, read, lastLine_))) return false;
  v = read;
  return true;
}

bool RudReader::Bounded(float& v, Field field) {
  float read = 0;
  if (!Single(read) || !Accepted(bounds_.Check(field, read, lastLine_))) return false;
  v = read;
  return true;
}

bool RudReader::Text(std::string& v) {
  lastLine_ = in_.LineNumber();
  std::string read = in_.ReadItem();
  if (!in_.ok()) return FieldFailed();
  v = std::move(read);
  return true;
}

bool RudReader::Line(std::string& v) {
  lastLine_ = in_.LineNumber();
  std::string read = in_.ReadLine();
  if (!in_.ok()) return FieldFailed();
  v = std::move(read);
  return true;
}

std::string RudReader::KeywordLine(size_t width) { return Head(in_.ReadLine(), width); }

// ------------------------------------------------------------ failures

bool RudReader::Fail(const std::string& text, int style, const std::string& title, int16_t status) {
  // Returns false in every case, so that a reader can leave with the message in one statement.
  out_.status = status;
  Notice(text, style, title);
  return false;
}

bool RudReader::FieldFailed() {
  // Turns the kind of read error into a message; a number too large for its type is reported like
  // one beyond the program's limits.
  switch (in_.status().kind()) {
    case files::ErrorKind::kPastEnd:
      return Fail("File " + name_ + " ends before all of its data have been read.");
    case files::ErrorKind::kOutOfRange:
      return OutOfBounds(lastLine_);
    case files::ErrorKind::kNotANumber:
      return Fail(InFile() + " a number is expected at line " + std::to_string(lastLine_) + ".");
    default:
      return Fail(InFile() + " line " + std::to_string(lastLine_) + " cannot be read.");
  }
}

bool RudReader::OutOfBounds(int line) {
  return Fail(InFile() + " a count or code at line " + std::to_string(line) +
              " lies outside the bounds that this program can hold.");
}

// An empty refusal means that the value passed.
bool RudReader::Accepted(const std::string& refusal) { return refusal.empty() || Fail(refusal); }

void RudReader::Named(int r, int16_t kind, int16_t record) {
  // Record 0 is no reference, and numbers from old files are not collected.
  if (record != 0 && !old_) out_.named.push_back({static_cast<int16_t>(r), kind, record, lastLine_});
}

void RudReader::Notice(const std::string& text, int style, const std::string& title) {
  out_.notices.push_back({text, style, title});
}

}  // namespace treatment
