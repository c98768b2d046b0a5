/*
 * Reads a treatment scenario file from front to back, either for a check, which keeps values as
 * written, or for a run's load, which converts them. Run calls the steps in file order, and each
 * takes up the one stream where the step before left it, so none can be skipped or moved. Items
 * pass through a few small readers that note the line for messages and then, where a bound
 * applies, through the bounds check. A failure at any depth is thrown and becomes a failed outcome
 * in Run.
 */
#include "calendar/loading/TreatmentParse.h"

#include "calendar/inputs/InputPaths.h"
#include "calendar/loading/TreatmentScenarioFile.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

constexpr const char* kReadingTitle = "Reading RUD file";
constexpr const char* kModuleTitle = "Sorvane computational module";

}  // namespace

// The load always works in mode 0, whatever mode is passed; only a check can choose another.
TreatmentParse::TreatmentParse(SorvData& data, const std::string& path, int16_t row, bool checker, int16_t mode,
                               int16_t analysedRoute)
    : d_(data), s_(data.scenario), z_(data.sizes), path_(path), t_(row), checker_(checker),
      mode_(checker ? mode : 0), analysed_(analysedRoute), bounds_(path) {}

// A probe that has its answer leaves by ProbeDone and counts as success with status 0. After a
// stop, values already stored in the tables stay there, as nothing is rolled back.
EngineOutcome TreatmentParse::Run(int16_t& status) {
  status = 0;
  try {
    // A run's time-allocation mode says whether any contact library of the
    // run uses time keywords; only the fill loads look at them, so the
    // mode starts afresh with the scans of a check and the fills keep it.
    if (scan()) d_.library.g_ContactTimeMode = 0;
    Open();
    Start();
    Version();
    if (!Header()) return EngineOutcome::Done();
    Sections();
    RouteLoop();
    End();
    return EngineOutcome::Done();
  } catch (const ProbeDone&) {
    return EngineOutcome::Done();
  } catch (const ParseStop& stop) {
    status = stop.status;
    return EngineOutcome::Failed(stop.message);
  }
}

// A check resolves a bare name against the master list's folder, a run against the working folder.
// folder_ comes from the resolved name, because Libraries later puts it in front of bare library
// names.
void TreatmentParse::Open() {
  const std::string& folder = checker_ ? d_.program.g_AGMFolder : d_.setup.g_WorkingFolder;
  resolved_ = InFolder(folder, path_);
  folder_ = FolderOfName(resolved_);
  if (!files::FileExists(resolved_) || !in_.Open(resolved_).ok()) {
    Fail("Can't find file " + resolved_, ui::vbOKOnly, "Warning");
  }
}

// The documentation lines stand before START, which is matched in upper
// case and without trimming.
void TreatmentParse::Start() {
  while (!in_.AtEnd()) {
    if (strings::UpperCase(in_.ReadLine()) == "START") return;
  }
  Fail("Reached end of file without encountering START in " + path_ + ". Can't continue.", ui::vbCritical,
       checker_ ? "Sorvane Computational Module" : kModuleTitle);
}

// Files saved by the editor's version 6.04 already have the current layout.
void TreatmentParse::Version() {
  const std::string line = Line();
  // The number is taken from the ninth character on. The cast to single matters for the next line:
  // 6.04 held in double precision does not equal 6.04f, so the comparison would fail without it.
  float version = static_cast<float>(numtext::LeadingNumber(line.size() > 8 ? line.substr(8) : std::string()));
  if (version == 6.04f) version = 7.0f;
  versionFlag = version >= 7.0f ? 1 : 0;
  if (checker_ && versionFlag == 0) {
    Fail("Sorry. When using the advanced Sorvane computation method you cannot use an old-style RUD file (" +
             resolved_ + ") built with the RUD file editor before version 7.0.",
         ui::vbInformation, "Reading RUD files");
  }
  // Only the current layout is read, so the class is the same whichever
  // parse reads the file.
  At(s_.g_RUDFormatClass, t_) = 4;
}

// Returns false only for a probe whose file lacks route 2; Run then ends successfully without
// reading the sections.
bool TreatmentParse::Header() {
  Line();  // date and time of saving
  At(s_.g_RUDTreatmentType, t_) = Line();
  for (int16_t region = 0; region <= 9; ++region) {
    const float percent = BoundedSingle(region == 0 ? Bound::kNationalPercent : Bound::kRegionPercent);
    // A written 25 stays 25 in a check and becomes 0.25 in a run.
    At(s_.g_RUDRegionProb, t_, region) = checker_ ? percent : percent / 100.0f;
  }
  if (!checker_) {
    // A national share other than 0 replaces all nine regional ones: 40 gives each region 0.4. At
    // 0 the regional values stand.
    const float overall = s_.g_RUDRegionProb(t_, 0);
    if (overall != 0.0f) {
      for (int16_t region = 1; region <= 9; ++region) s_.g_RUDRegionProb(t_, region) = overall;
    }
  }
  for (int16_t route = 1; route <= 3; ++route) s_.g_RouteCompleted(route) = Bounded(Bound::kRouteFlag);
  // All three flags are read whichever route is analysed, to keep the stream in step, but only the
  // analysed route's flag sets the option: 2 for route 1, 1 for route 2, and 0 for route 3
  // regardless.
  float normalised[4] = {};
  for (int route = 1; route <= 3; ++route) normalised[route] = BoundedSingle(Bound::kNormalisedFlag);
  if (analysed_ == 1) At(s_.g_RUDRouteOption, t_) = normalised[1] != 0.0f ? 2 : 0;
  if (analysed_ == 2) At(s_.g_RUDRouteOption, t_) = normalised[2] != 0.0f ? 1 : 0;
  if (analysed_ == 3) At(s_.g_RUDRouteOption, t_) = 0;
  if (!checker_) At(s_.g_RUDRunRoute, t_) = analysed_;
  if (probe() && s_.g_RouteCompleted(2) == 0) return false;
  for (int16_t group = 1; group <= kPopulationGroups; ++group) {
    const int16_t flag = Bounded(Bound::kPopulationFlag);
    // A check keeps the flags per row, while a run has one set that the next load overwrites.
    // IncludedGroup reads back from the same place by the same test.
    if (checker_) {
      At(s_.g_RUDPopulation, t_, group) = flag;
    } else {
      s_.g_RunPopulations[static_cast<size_t>(group)] = flag;
    }
  }
  return true;
}

// The first schedule section must come first: it stores g_ProbSA, which the second section and
// DaySection use to decide whether their data are present.
void TreatmentParse::Sections() {
  ScheduleSection(1);
  ScheduleSection(2);
  DaySection();
  WeekSection(1);
  WeekSection(2);
  Keyword("OCCEXPOS", 8, "In file %s code OCCEXPOS is missing or out of place.", "QA check OCCEXPOS <> ");
}

void TreatmentParse::RouteLoop() {
  // Only routes flagged in the header have a block, and the blocks stand in ascending route order.
  for (int16_t route = 1; route <= 3; ++route) {
    if (s_.g_RouteCompleted(route) == 0) continue;
    // Five characters are compared, so "Route 2" passes as well as "ROUTE".
    if (strings::UpperCase(Field().substr(0, 5)) != "ROUTE") {
      Fail("RUD File " + path_ + " does not have keyword 'ROUTE' in proper location. Can't continue.",
           ui::vbInformation, kReadingTitle);
    }
    RouteBlock(route);
  }
}

void TreatmentParse::End() {
  if (checker_) return;
  // Both closing items are optional; each is tested separately because reading past the end would
  // stop the load.
  if (!in_.AtEnd()) At(s_.g_RUDChemicalName, t_) = Field();
  if (!in_.AtEnd()) At(s_.g_RUDComment, t_) = Field();
}

// A keyword line: its first characters in upper case.  The checker names
// the keyword it missed; the run driver's load names what it found.
void TreatmentParse::Keyword(const char* keyword, size_t compared, const char* checkerText, const char* loaderPrefix) {
  // Text after the compared characters is ignored. checkerText must contain %s, since the
  // replacement below would otherwise throw an exception that Run does not catch. A null
  // loaderPrefix lets a load go on after a mismatch, while a check still stops.
  const std::string head = strings::UpperCase(Line().substr(0, compared));
  if (head == keyword) return;
  if (checker_) {
    std::string text = checkerText;
    text.replace(text.find("%s"), 2, path_);
    Fail(text, ui::vbOKOnly, "Warning");
  }
  if (loaderPrefix == nullptr) return;
  Fail(loaderPrefix + head + " in " + path_ + ". Can't continue.", ui::vbCritical, kModuleTitle);
}

bool TreatmentParse::IncludedGroup(int16_t group) const {
  if (checker_) return s_.g_RUDPopulation.Value(t_, group) != 0;
  return s_.g_RunPopulations[static_cast<size_t>(group)] != 0;
}

int16_t TreatmentParse::Int() {
  // The line is noted before the read, which may move the stream on; later bounds messages use it
  // too.
  itemLine_ = in_.LineNumber();
  const int16_t value = in_.ReadInteger();
  if (!in_.ok()) ReadFailure();
  return value;
}

float TreatmentParse::Single() {
  itemLine_ = in_.LineNumber();
  const float value = in_.ReadSingle();
  if (!in_.ok()) ReadFailure();
  return value;
}

std::string TreatmentParse::Line() {
  itemLine_ = in_.LineNumber();
  std::string line = in_.ReadLine();
  if (!in_.ok()) ReadFailure();
  return line;
}

std::string TreatmentParse::Field() {
  itemLine_ = in_.LineNumber();
  std::string field = in_.ReadItem();
  if (!in_.ok()) ReadFailure();
  return field;
}

int16_t TreatmentParse::Bounded(Bound field) {
  const int16_t value = Int();
  // A failed read has already thrown, so the bounds see only values that were really read.
  Judged(bounds_.Check(field, value, itemLine_));
  return value;
}

float TreatmentParse::BoundedSingle(Bound field) {
  const float value = Single();
  Judged(bounds_.Check(field, value, itemLine_));
  return value;
}

void TreatmentParse::Judged(const std::string& refusal) {
  if (!refusal.empty()) Fail(refusal, ui::vbInformation, kReadingTitle);
}

// Never returns, so callers need no return after it; Run hands the status on to its caller.
void TreatmentParse::Fail(const std::string& text, int style, const std::string& title, int16_t status) {
  throw ParseStop{InputMessage{text, style, title}, status};
}

void TreatmentParse::ReadFailure() {
  const files::ErrorKind kind = in_.status().kind();
  // OutOfBounds throws, so the tests below see only the other kinds of error.
  if (kind == files::ErrorKind::kOutOfRange) OutOfBounds(itemLine_);
  if (kind == files::ErrorKind::kPastEnd || kind == files::ErrorKind::kUnterminatedQuote) {
    Fail("File " + path_ + " ends before all of its data have been read.", ui::vbInformation, kReadingTitle);
  }
  Fail("In file " + path_ + " a number is expected at line " + numtext::ShortText(itemLine_) + ".",
       ui::vbInformation, kReadingTitle);
}

// ScheduleLine also calls this when a day offset does not fit 16 bits: 4682 weeks make 32774 days,
// above 32767.
void TreatmentParse::OutOfBounds(int line) {
  Fail("In file " + path_ + " a count or code at line " + numtext::ShortText(line) +
           " lies outside the bounds that this program can hold.",
       ui::vbInformation, kReadingTitle);
}

EngineOutcome ScanTreatmentScenarioFile(SorvData& data, const std::string& path, int16_t row, int16_t mode,
                                        int16_t analysedRoute, int16_t& versionFlag, int16_t& status) {
  TreatmentParse parse(data, path, row, true, mode, analysedRoute);
  EngineOutcome outcome = parse.Run(status);
  // Copied whatever the outcome, so a check refused for an old layout still hands back 0.
  versionFlag = parse.versionFlag;
  return outcome;
}

EngineOutcome LoadTreatmentScenarioFile(SorvData& data, const std::string& path, int16_t row, int16_t analysedRoute,
                                        int16_t& status) {
  TreatmentParse parse(data, path, row, false, 0, analysedRoute);
  return parse.Run(status);
}

}  // namespace calendar
