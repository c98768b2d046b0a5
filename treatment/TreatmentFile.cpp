/*
 * Composes a whole treatment scenario as text in memory and saves it in one step.
 * TreatmentComposer writes the blocks in a fixed order to one PrintWriter, after checking that
 * every scenario to be written has a known mode. WriteTreatmentFile stores that text and then
 * updates the save stamp and the date shown, while ContentText yields the same text under a
 * constant stamp for comparison. Composing is not free of side effects: shortening a library name
 * can add a final separator to the shared project folder.
 */
#include "treatment/TreatmentFile.h"

#include <algorithm>
#include <cstdio>

#include "library/LibraryReport.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/Strings.h"
#include "treatment/VarnelContext.h"

namespace treatment {
namespace {

// Two is the least width, not the most: 7 gives 07, while 2024 would keep its four digits.
std::string TwoDigits(int v) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", v);
  return text;
}

// A list of whole numbers on one line (" 1  2  3 ").
template <typename Range>
void NumberLine(files::PrintWriter& out, const Range& values, int first, int last) {
  // Both ends are included. When last is below first, as for an empty list, just the line end is
  // written, so the line is still there.
  for (int i = first; i <= last; ++i) out.Number(static_cast<int64_t>(values[i]));
  out.EndLine();
}

// Good for one Compose, since the text builds up in out_. The library tables are not const because
// WrittenLibraryName may change the project folder in them.
class TreatmentComposer {
 public:
  TreatmentComposer(const TreatmentModel& m, const EditorState& state, library::LibraryTables& lib)
      : m_(m), state_(state), lib_(lib) {}

  TreatmentFileText Compose(const ui::DateTime& now) {
    TreatmentFileText result;
    // Tested before the first line is written, so a refusal returns status 2 with empty text.
    if (!ModesValid()) {
      result.status = 2;
      return result;
    }
    Header(now);
    // The two schedule blocks share one number: 0.25 for SA leaves 0.75 for PA. At 0 or 1 one of
    // them gets 0 and is cut down to its heading.
    const float p = m_.g_ProbSelfApp;
    Schedules("SA", kSA, p);
    Schedules("PA", kPA, 1.0f - p);
    Days(p);
    Weeks("WEEKS.SA", kSA);
    Weeks("WEEKS.PA", kPA);
    out_.Text("OCCEXPOS").EndLine();
    for (int r = 1; r <= kRoutes; ++r)
      if (m_.g_RouteDone[r] != 0) Route(r);
    out_.Text(m_.g_TreatmentChemical).EndLine();
    out_.Text(m_.g_Comment).EndLine();
    result.text = out_.text();
    return result;
  }

 private:
  // These limits keep the loops inside the arrays if a count in the model is out of range.
  int Populations() const { return std::clamp<int>(state_.g_NumPopulations, 0, kMaxPopulations); }
  int Scenarios(int r) const { return std::clamp<int>(m_.g_NumResidueScenarios[r], 0, kMaxResidueScenarios); }

  // A scenario of another mode would leave the file cut short in the
  // middle of its block: nothing is written then.
  bool ModesValid() const {
    // Looks at the same routes and scenarios that Compose writes, so an odd mode in a route that
    // is not done does not stop a save.
    for (int r = 1; r <= kRoutes; ++r) {
      if (m_.g_RouteDone[r] == 0) continue;
      for (int s = 1; s <= Scenarios(r); ++s)
        if (m_.g_PostAppMode[r][s] != kModeThroughDays && m_.g_PostAppMode[r][s] != kModeDegradation) return false;
    }
    return true;
  }

  void Header(const ui::DateTime& now) {
    // Empty lines are dropped, so the number of lines ahead of START varies.
    for (int i = 1; i <= kDocLines; ++i)
      if (!m_.g_DocLines[i].empty()) out_.Text(m_.g_DocLines[i]).EndLine();
    out_.Text("START").EndLine();
    out_.Text("Version " + lib_.g_VersionText).EndLine();
    out_.Text(SaveStampText(now)).EndLine();
    out_.Text(m_.g_TreatmentType).EndLine();
    // Element 0 has a line of its own; the regions from 1 on share the next one.
    out_.Number(m_.g_TreatProb[0]).EndLine();
    for (int k = 1; k <= kRegions; ++k) out_.Number(m_.g_TreatProb[k]);
    out_.EndLine();
    ZoneLine(m_.g_RouteDone);
    ZoneLine(m_.g_ContactNormalized);
    NumberLine(out_, m_.g_PopIncluded, 1, Populations());
  }

  // The three route flags, each at the start of a 14-column print zone.
  void ZoneLine(const std::array<int16_t, kRoutes + 1>& flags) {
    for (int r = 1; r <= kRoutes; ++r) {
      if (r > 1) out_.Zone();
      out_.Number(static_cast<int64_t>(flags[r]));
    }
    out_.EndLine();
  }

  void Schedules(const char* keyword, int16_t kind, float p) {
    const ApplicationSchedules& s = m_.g_Schedules[kind];
    out_.Text(keyword).EndLine();
    out_.Number(p).EndLine();
    // With a share of 0 the block ends after that number. Days leaves out its line by the same
    // test, so the two have to stay alike.
    if (p == 0) return;
    out_.Number(static_cast<int64_t>(s.Model))
        .Number(static_cast<int64_t>(s.AppTimeUnits))
        .Number(static_cast<int64_t>(s.SameWeekday))
        .EndLine();
    // Announces how many schedules follow. The loop below writes those with a nonzero AppsN, and
    // the two must agree.
    out_.Number(static_cast<int64_t>(SchedulesInUse(s))).EndLine();
    for (int d = 1; d <= kMaxSchedules; ++d) {
      const int n = s.AppsN[d];
      if (n == 0) continue;
      const bool named = !s.SchedName[d].empty();
      // The slot number is written because unused slots are skipped: with slots 1 and 4 in use,
      // the lines start with 1 and 4.
      out_.Number(static_cast<int64_t>(d)).Number(static_cast<int64_t>(n)).Number(s.SchedProb[d]);
      // The flag tells whether a line with the name comes next, as an unnamed schedule has no such
      // line.
      out_.Number(static_cast<int64_t>(named ? 1 : 0)).EndLine();
      if (named) out_.Text(s.SchedName[d]).EndLine();
      // Starts at entry 2, so three applications give two numbers, entries 2 and 3; a single
      // application gives no line.
      if (s.Model == 2 && n > 1) NumberLine(out_, s.FollowOn[d], 2, std::min(n, kMaxApplications));
    }
  }

  void Days(float p) {
    out_.Text("DAYS").EndLine();
    for (int16_t kind : {kSA, kPA}) {
      if ((kind == kSA ? p : 1.0f - p) == 0) continue;
      for (int day = 1; day <= kDays; ++day) out_.Number(m_.g_Schedules[kind].DayProb[day]);
      out_.EndLine();
    }
  }

  void Weeks(const char* keyword, int16_t kind) {
    // The week table is written whatever the share of the kind is, unlike its schedules and day
    // line.
    const ApplicationSchedules& s = m_.g_Schedules[kind];
    out_.Text(keyword).EndLine();
    out_.Number(static_cast<int64_t>(s.WeekTableRows)).EndLine();
    for (int i = 1; i <= std::min<int>(s.WeekTableRows, kWeeks); ++i)
      out_.Number(static_cast<int64_t>(s.WeekTableThru[i])).Number(s.WeekTableCumPct[i]).EndLine();
  }

  void Route(int r) {
    out_.Text("ROUTE: " + state_.RouteName(r)).EndLine();
    out_.Quoted(WrittenLibraryName(m_.g_ContactLibFile[r], lib_.g_ProjectFolder)).EndLine();
    out_.Quoted(WrittenLibraryName(m_.g_ResidueLibFile[r], lib_.g_ProjectFolder)).EndLine();
    out_.Text("CONTACT").EndLine();
    out_.Number(static_cast<int64_t>(m_.g_ContactWeekMode[r])).EndLine();
    ContactSet(r, 1);
    // Mode 0 has one contact set; any other value is followed by a second.
    if (m_.g_ContactWeekMode[r] != 0) ContactSet(r, 2);
    out_.Number(static_cast<int64_t>(m_.g_NumResidueScenarios[r])).EndLine();
    for (int s = 1; s <= Scenarios(r); ++s) Scenario(r, s);
    // This block belongs to the dermal route alone and lists the included populations, each line
    // led by its number since excluded ones leave gaps.
    if (r == kDermal) {
      out_.Text("ORAL").EndLine();
      for (int p = 1; p <= Populations(); ++p) {
        if (m_.g_PopIncluded[p] == 0) continue;
        out_.Number(static_cast<int64_t>(p)).Number(m_.g_HtMPercent[p]);
        out_.Number(static_cast<int64_t>(m_.g_HtMIndex[p])).EndLine();
      }
    }
  }

  void ContactSet(int r, int c) {
    const int periods = std::clamp<int>(m_.g_NumContactPeriods[r][c], 0, kMaxContactPeriods);
    // No line end here: the count and the week numbers that follow share one line.
    out_.Number(static_cast<int64_t>(m_.g_NumContactPeriods[r][c]));
    NumberLine(out_, m_.g_ContactThruWeek[r][c], 1, periods);
    for (int p = 1; p <= Populations(); ++p) {
      if (m_.g_PopIncluded[p] == 0) continue;
      out_.Number(static_cast<int64_t>(p));
      NumberLine(out_, m_.g_ContactIndex[r][c][p], 1, periods);
    }
    for (int k = 1; k <= periods; ++k)
      out_.Number(static_cast<int64_t>(m_.g_ApplicatorContactIndex[r][c][k])).EndLine();
  }

  void Scenario(int r, int s) {
    out_.Text("ASSIGN." + std::to_string(s)).EndLine();
    const int16_t mode = m_.g_PostAppMode[r][s];
    out_.Number(static_cast<int64_t>(mode)).EndLine();
    for (int16_t kind : {kSA, kPA}) {
      const int k = m_.g_NumAssigned[kind][r][s];
      out_.Number(static_cast<int64_t>(k));
      NumberLine(out_, m_.g_Assigned[kind][r][s], 1, std::clamp(k, 0, kMaxSchedules));
    }
    out_.Number(static_cast<int64_t>(m_.g_MaxPersistDays[r][s])).EndLine();
    out_.Number(static_cast<int64_t>(m_.g_ApplicatorResidueIndex[r][s])).EndLine();
    // The last index is fixed at 1, so both modes below take their residue indexes from the first
    // set.
    const auto& index = m_.g_ResidueIndex[r][s][1];
    // Through-day rows take two lines: the count with its days, then a 1 with the residue index of
    // each row. The other mode fits on one line: a 1, two indexes and the degradation parameter.
    // ModesValid has ruled out a third mode, so the else branch needs no test.
    if (mode == kModeThroughDays) {
      const int rows = std::clamp<int>(m_.g_NumThroughDayRows[r][s], 0, kMaxDayRows);
      out_.Number(static_cast<int64_t>(m_.g_NumThroughDayRows[r][s]));
      NumberLine(out_, m_.g_ThroughDay[r][s], 1, rows);
      out_.Number(int64_t{1});
      NumberLine(out_, index, 1, rows);
    } else {
      out_.Number(int64_t{1}).Number(static_cast<int64_t>(index[1])).Number(static_cast<int64_t>(index[2]));
      out_.Number(m_.g_DegradParam[r][s][1]).EndLine();
    }
  }

  const TreatmentModel& m_;
  const EditorState& state_;
  library::LibraryTables& lib_;
  files::PrintWriter out_;
};

}  // namespace

std::string WrittenLibraryName(const std::string& name, std::string& projectFolder) {
  const size_t last = name.find_last_of(":\\/");
  if (last == std::string::npos) return name;
  // The folder cut from the name keeps its final separator, so the project folder needs one too
  // for the two to match. The change is made in the caller's string.
  projectFolder = files::WithFinalSeparator(projectFolder);
  const std::string folder = name.substr(0, last + 1);
  const bool same = strings::UpperCase(files::ToHostPath(folder)) ==
                    strings::UpperCase(files::ToHostPath(projectFolder));
  return same ? name.substr(last + 1) : name;
}

TreatmentFileText ComposeTreatmentFile(const TreatmentModel& m, const EditorState& state,
                                       library::LibraryTables& lib, const ui::DateTime& now) {
  return TreatmentComposer(m, state, lib).Compose(now);
}

std::string SaveStampText(const ui::DateTime& t) {
  // The year is not padded; month 3 and day 7 start the text with 03-07-.
  return TwoDigits(t.Month) + "-" + TwoDigits(t.Day) + "-" + std::to_string(t.Year) + "/" + TwoDigits(t.Hour) + ":" +
         TwoDigits(t.Minute) + ":" + TwoDigits(t.Second);
}

std::string ContentText(const TreatmentModel& m, const EditorState& state, library::LibraryTables& lib) {
  // Every stamp alike, so that only the content counts.
  return ComposeTreatmentFile(m, state, lib, ui::DateTime{}).text;
}

void WriteTreatmentFile(VarnelContext& cx, const std::string& name, int16_t& status, std::string& problem) {
  problem.clear();
  // Taken once, so the stamp in the file and the one kept in the model are the same second.
  const ui::DateTime now = cx.host.Now();
  const TreatmentFileText composed = ComposeTreatmentFile(cx.model, cx.state, cx.lib(), now);
  if (composed.status != 0) {
    // Status is written on failure only; the caller has to set it to 0 beforehand.
    status = composed.status;
    problem = "a residue scenario has a post-application mode other than 3 or 4";
    return;
  }
  // Written beside the file and renamed over it: a failed write leaves the
  // file on disk as it was.
  files::AtomicFile file;
  // Each step runs only if the one before it succeeded, so Commit is not reached after a failed
  // write.
  files::Status written = file.Open(name);
  if (written.ok()) written = file.Write(composed.text);
  if (written.ok()) written = file.Commit();
  if (!written.ok()) {
    status = 1;
    problem = written.message();
    return;
  }
  // Reached after a successful commit, so a failed save keeps the earlier stamp and caption. The
  // caption shows the modification time of the file on disk, which is why it is read after the
  // commit.
  cx.model.g_TreatmentSavedDateTime = SaveStampText(now);
  cx.main.lblDate2.SetCaption(FileDateTime(name));
}

std::string FileDateTime(const std::string& name) {
  // No time for the file gives an empty text, so the caption goes blank.
  const std::optional<ui::DateTime> t = library::LastModified(name);
  return t ? library::DateTimeText(*t) : "";
}

}  // namespace treatment
