/*
 * Replays a numeric trace of a residential exposure run and turns it into the report's text
 * section. The trace is a flat stream with no lookahead, so control follows the codes read: a code
 * picks the branch, and the branch knows which values come next. Write() first loads the list of
 * RUD files, then walks file, contact day and route, and in each route goes from the use decision
 * through the schedule to the applications and their exposures. Post-application exposures come
 * from the trace and are summed here by day, by file and over the files. Values with no place in
 * the text must still be read, or the following reads fall out of step. A code that does not fit
 * throws TraceMismatch.
 */
#include "calendar/reports/ResidentialReport.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/NumberText.h"

namespace calendar {
namespace {

// Slot 0 is blank so that a route number 1..3 from the trace indexes these tables directly;
// kRouteNames is for headings and kRouteWords for use inside a sentence.
constexpr const char* kRouteNames[] = {"", "Inhalation", "Dermal", "Oral"};
constexpr const char* kRouteWords[] = {"", "inhalation", "dermal", "oral"};

using RouteTotals = std::array<float, 4>;  // by route 1..3

/// One treatment block of the trace.
struct TreatFile {
  std::string name, chemical, type;
  // Both arrays are indexed by route 1..3 and leave slot 0 unused.
  std::array<float, 4> potency{};
  // A row of 0 marks a route that this file does not treat.
  std::array<int16_t, 4> rows{};
  // Number of nonzero entries in rows. RouteSlot compares its count of routes read with it to find
  // the last route of a day.
  int16_t treated = 0;
};

/// The words of one block of summary lines.
struct SummaryWords {
  const char* total;    // "Total post-application", followed by the route
  const char* average;  // "Average daily post-app"
  bool wghtForAll;      // "body wght" on every route, not "body wt" on inhalation
};

constexpr SummaryWords kPostWords{"Total post-application", "Average daily post-app", false};
constexpr SummaryWords kApplicatorWords{"Total applicator", "Average daily applicator", true};
constexpr SummaryWords kAllApplicationWords{"Total application", "Average daily application", true};

/// The application of a route being read.
struct Application {
  // j is the application's number, counted from 1. between is the number of days from application
  // to contact, and 0 means contact on the day of application.
  int16_t j = 0, day = 0, between = 0;
};

// Reading and printing are interleaved, so a method's reads must keep their order and number even
// where its text is suppressed. TraceMismatch is not caught in the class; lines already passed to
// the writer are not taken back.
class ResidentialReport {
 public:
  // bodyWeight serves only as a divisor in SummaryLines, and only when perKg() is true.
  ResidentialReport(const SorvData& data, TraceInput& in, files::PrintWriter& out, int16_t days, float bodyWeight)
      : data_(data), in_(in), out_(out), n_(days), bodyWeight_(bodyWeight) {}

  // The list must come first, since it fills files_, which the later steps index. With a single
  // file the summary over all files is left out. Call this once per object: files_ and the
  // all-file totals are never cleared.
  void Write() {
    TreatmentList();
    for (int16_t i = 1; i <= static_cast<int16_t>(files_.size()); ++i) ResultsOfFile(i);
    if (files_.size() > 1) AllFileSummary();
  }

 private:
  void Say(std::string_view text) { out_.Text(text).EndLine(); }
  void Rule(char c, size_t count) { Say(std::string(count, c)); }
  bool perKg() const { return data_.run.g_PerBodyWeight != 0; }
  bool firstDay() const { return d_ == 1; }
  /// A line written on the first route of the day only.
  void FirstRouteSay(std::string_view text) {
    // firstRoute_ stays true until a route with a nonzero row has been handled, so a skipped
    // inhalation slot still lets the dermal route print these lines.
    if (firstRoute_) Say(text);
  }
  void FirstRouteFirstDaySay(std::string_view text) {
    if (firstRoute_ && firstDay()) Say(text);
  }

  // ------------------------------------------------------- treatment list
  void TreatmentList() {
    in_.ExpectItem("g_NAGXFiles");
    const int16_t count = in_.Integer();
    out_.EndLine();
    out_.EndLine();
    Say("Contributions to Residential Exposure");
    out_.Text("Number of RUD files =").Number(count).EndLine();
    out_.EndLine();
    Say("RUD files used in this analysis: ");
    out_.EndLine();
    for (int16_t i = 1; i <= count; ++i) TreatmentBlock(i);
    out_.EndLine();
    Rule('_', 68);
    out_.EndLine();
    Say("Residential Exposure Calculations:");
    out_.EndLine();
    if (count > 1) {
      Say("Note: The residential exposure calculations are shown separately for each RUD file,");
      Say("by contact day and exposure route.");
      out_.EndLine();
    }
  }

  // Overloaded with TreatmentBlock(bool), which reads a treatment inside a route. The argument's
  // type alone picks the method: an int16_t file number comes here, a bool goes there, and a plain
  // int would be ambiguous.
  void TreatmentBlock(int16_t i) {
    in_.ExpectItem("TREAT");
    in_.Expect(i);
    TreatFile f;
    f.name = in_.Item();
    f.chemical = in_.Line();
    f.type = in_.Line();
    applicator_ = in_.Integer() != 0;
    (void)in_.Integer();  // the period's first day, known from the opening
    for (int r = 1; r <= 3; ++r) f.potency[r] = in_.Single();
    // Rows 5, 0, 7 give treated = 2, and only the inhalation and oral potency factors are printed
    // below.
    for (int r = 1; r <= 3; ++r) {
      f.rows[r] = in_.Integer();
      if (f.rows[r] != 0) ++f.treated;
    }
    Say("RUD file #" + numtext::ShortText(i) + ":  " + f.name);
    out_.Text("Chemical Name = ").Text(f.chemical).EndLine();
    out_.Text("Treatment Type = ").Text(f.type).EndLine();
    Say(applicator_ ? "Adult Applicator = Yes" : "Adult Applicator = No");
    Say("Exposure Routes and Potency Factors:");
    static constexpr const char* kPotencyWords[] = {
        "", "Inhalation  Potency Factor = ", "Dermal      Potency Factor = ", "Oral        Potency Factor = "};
    for (int r = 1; r <= 3; ++r) {
      if (f.rows[r] != 0) out_.Text(kPotencyWords[r]).Number(f.potency[r]).EndLine();
    }
    out_.EndLine();
    files_.push_back(f);
  }

  // ------------------------------------------------------- files and days
  const TreatFile& file() const { return files_[static_cast<size_t>(i_ - 1)]; }

  // Resets what belongs to one file before any day is read. The schedule fields (applications_,
  // model_, previousDays_, stillActive_) are deliberately not reset here, because a file linked to
  // the previous one goes on with that file's schedule.
  void ResultsOfFile(int16_t i) {
    i_ = i;
    ExpectNumberedLine("RUD=", i);
    filePost_ = {};
    fileApp_ = {};
    notUsed_ = false;
    Say("Results from RUD file #" + numtext::ShortText(i) + ":  " + file().name);
    // The heading's fixed text takes 26 characters, so 28 leaves two for the number, and the rule
    // then grows with the name.
    Rule('-', 28 + file().name.size());
    out_.EndLine();
    out_.EndLine();
    // A refusal on the first route ends the day loop early. The summary is still printed, with
    // totals of 0 when the refusal came on day 1.
    for (d_ = 1; d_ <= n_ && !notUsed_; ++d_) Day();
    FileSummary();
  }

  /// A framing line: `prefix` and the number after it.
  void ExpectNumberedLine(const char* prefix, int16_t number) {
    const std::string line = in_.Line();
    const std::string_view head(prefix);
    // A line shorter than the prefix, even an empty one, compares unequal and is rejected. With
    // prefix "DAY=" and number 12, the line must begin with "DAY=" and have 12 as its leading
    // number.
    if (line.compare(0, head.size(), head) != 0) throw TraceMismatch{};
    if (numtext::LeadingNumber(line.substr(head.size())) != number) throw TraceMismatch{};
  }

  void Day() {
    ExpectNumberedLine("DAY=", d_);
    out_.EndLine();
    out_.Text("Day").Number(d_).Text("of").Number(n_).Text("in this analysis").EndLine();
    Rule('-', 30);
    // Only the day's totals start again from 0; the file totals run on across days.
    dayPost_ = {};
    dayApp_ = {};
    firstRoute_ = true;
    // A finding that the residue period is over holds for the rest of one day, so it is cleared
    // with each new day.
    noFurther_ = false;
    routesRead_ = 0;
    // The loop stops once the file is refused, because the next thing read is then the following
    // file's "RUD=" line and not another route slot.
    for (int16_t r = 1; r <= 3 && !notUsed_; ++r) RouteSlot(r);
  }

  // One of the three route slots of a day. It starts with the row number; 0 means the route has
  // nothing here, and then only one more line is consumed. Otherwise the "ROUTE=" line, the
  // contact day and the decision records follow.
  void RouteSlot(int16_t r) {
    const int16_t row = in_.Integer();
    if (row == 0) {
      (void)in_.Line();
      return;
    }
    ExpectNumberedLine("ROUTE=", r);
    row_ = row;
    // noFurther_ silences the heading but not the reading: the route's records are still in the
    // trace and must be consumed.
    if (!noFurther_) {
      out_.EndLine();
      out_.Text("Exposure calculations for this contact day -- Route = ").Text(kRouteNames[r]).EndLine();
      Rule('-', 65);
    }
    // Counted before the decision, so a later route that is refused still counts towards
    // file().treated and the day's totals are still printed.
    ++routesRead_;
    const int16_t contactDay = in_.Integer();
    if (firstRoute_) out_.Text("Contact Day (of 365) =").Number(contactDay).EndLine();
    const bool notUsed = !Decision();
    // The run moves to the next file only when the first route of a day
    // finds the file not used; a later route's refusal ends that route.
    if (notUsed && firstRoute_) notUsed_ = true;
    // True on the last treated route of the day. With rows 5, 0, 7 treated is 2, so the totals
    // follow the oral slot, when both exposures have been added.
    if (!notUsed_ && routesRead_ == file().treated && !noFurther_) DayTotals();
    firstRoute_ = false;
  }

  void DayTotals() {
    out_.EndLine();
    for (int r = 1; r <= 3; ++r) DayTotalLine("Total post-application ", r, dayPost_[r]);
    if (!applicator_) return;
    for (int r = 1; r <= 3; ++r) DayTotalLine("Total application ", r, dayApp_[r]);
  }

  void DayTotalLine(const std::string& words, int r, float total) {
    out_.Text(words + kRouteWords[r] + " exposure for day").Number(d_).Text("of").Number(n_).Text("days =");
    out_.Number(total).EndLine();
  }

  // ------------------------------------------------------- decisions
  /// The decision records of a route and what follows them; false when the
  /// file is not used.
  bool Decision() {
    // link_ and state_ describe the tie to the previous file and are read anew for each route.
    // link_ selects the method in LinkDispatch; state_ tells whether the previous file was used
    // and by which kind of application.
    link_ = in_.Item();
    (void)in_.Single();  // the link percent
    state_ = in_.Integer();
    switch (in_.Integer()) {
      case 1: break;
      case 19:
        if (firstRoute_ && firstDay() && i_ > 1) Say("No application linkage to previous RUD file");
        break;
      // Code 2 has a second code after it. Only 99 refuses the file; with another value the
      // records of the link tests come next, as they do after 1 and 19.
      case 2:
        if (in_.Integer() == 99) {
          FirstRouteSay("This is a mutually exclusive treatment from group " + link_ + " not used here because");
          FirstRouteSay("another treatment in the same group has already been used by this individual.");
          return false;
        }
        break;  // 3: the group test follows
      default: throw TraceMismatch{};
    }
    return LinkDispatch();
  }

  /// A draw and the number after it; returns the number.
  int16_t DrawCode() {
    (void)in_.Single();
    return in_.Integer();
  }
  // State 1 stands for a self-application and 2 for a professional one. Other values count as a
  // previous file that was not used.
  bool previousUsed() const { return state_ == 1 || state_ == 2; }
  // Returns false in every case, so a decision can print its reason and refuse the route in one
  // return statement. With always set, the reason is printed for later routes too, not just for
  // the first of the day.
  bool NotUsed(std::string_view text, bool always = false) {
    if (always)
      Say(text);
    else
      FirstRouteSay(text);
    return false;
  }

  bool LinkDispatch() {
    // The order of tests matters: after day 1 the link code no longer counts, and the schedule
    // settled on day 1 is taken up again through LinkOne. Codes other than "1" to "4" lead to the
    // group or regional test.
    if (!firstDay() || link_ == "1") return LinkOne();
    if (link_ == "2") return LinkTwo();
    if (link_ == "3") return LinkThree();
    if (link_ == "4") return LinkFour();
    return GroupOrRegionalTest();
  }

  /// The code read where a link to a numbered row above may stand; a
  /// number below 1 is the draw of the record that follows, for a trace
  /// whose row above had no link code.  Returns `linkCode`, `failCode` or
  /// the code after the draw.
  int16_t AboveRowCode(int16_t linkCode, int16_t failCode) {
    // Read as a float because either a whole code or a fractional draw may stand here; small whole
    // numbers are exact in a float, so == is reliable. For LinkTwo (link code 1, fail code 399),
    // "1 0.35 4" and "0.35 4" both return 4, while "399" returns at once with nothing more read.
    const float value = in_.Single();
    if (value == failCode) return failCode;
    if (value == linkCode) return DrawCode();
    if (value >= 0 && value < 1) return in_.Integer();
    throw TraceMismatch{};
  }

  bool LinkTwo() {
    const char* text = "This RUD file not used due to linkage type 2 to previous RUD file";
    if (previousUsed()) {
      const int16_t code = DrawCode();
      if (code == 299) return NotUsed("This RUD file/route not used", true);
      if (code != 1) throw TraceMismatch{};
      FirstRouteFirstDaySay("Application link type 2 to previous RUD file/route; same application schedule");
      SameScheduleLine();
      // No TreatmentBlock is read on this path, so Applications works with the schedule fields
      // left by the last Schedule() call. The argument is true for a self-application; only state
      // 2 makes it professional.
      return Applications(state_ != 2);
    }
    // When the previous file was not used there is no schedule to share. A pass therefore goes on
    // to TreatmentKind, which reads a schedule of this file's own.
    return AfterUnusedFile(AboveRowCode(1, 399), 399, 499, 4, text);
  }

  bool LinkThree() {
    const char* text = "This RUD file not used due to linkage type 3 to previous RUD file";
    if (previousUsed()) {
      const int16_t code = DrawCode();
      if (code == 599) return NotUsed(text);
      if (code != 5) throw TraceMismatch{};
      // 6 stands for a self-application and 7 for a professional one.
      const int16_t kind = in_.Integer();
      if (kind != 6 && kind != 7) throw TraceMismatch{};
      FirstRouteFirstDaySay("Application link type 3 to previous RUD file; same application schedule");
      // A professional application starts with its (u, "PA") record; a
      // self-application has no kind record here.
      if (kind == 7) return TreatmentKind(true);
      return TreatmentBlock(true);
    }
    return AfterUnusedFile(AboveRowCode(8, 699), 699, 799, 9, text);
  }

  /// A link to a previous file that is not used: the row above's code or
  /// the draw refuses the file, or the draw passes it to the treatment kind.
  bool AfterUnusedFile(int16_t code, int16_t aboveFails, int16_t drawFails, int16_t drawPasses, const char* text) {
    if (code == aboveFails || code == drawFails) return NotUsed(text);
    if (code != drawPasses) throw TraceMismatch{};
    return TreatmentKind();
  }

  bool LinkFour() {
    const char* text = "This RUD file not used due to linkage type 4 to previous RUD file";
    if (previousUsed()) {
      const int16_t code = DrawCode();
      if (code == 899) return NotUsed(text, true);
      if (code != 10) throw TraceMismatch{};
      FirstRouteFirstDaySay("Application link type 4 to previous RUD file; different application schedule");
      return TreatmentKind();
    }
    // With the previous file unused, two code paths meet here: 11 needs a second code, where 12
    // passes and 999 refuses, while 13 passes directly. Both must then also pass a draw, 14 for
    // use and 1099 for refusal.
    int16_t code = in_.Integer();
    if (code == 11) {
      code = in_.Integer();
      if (code == 999) return NotUsed(text);
      if (code != 12) throw TraceMismatch{};
    } else if (code != 13) {
      throw TraceMismatch{};
    }
    FirstRouteSay("Application link type 4. This RUD file can be used; more conditions to be examined");
    code = DrawCode();
    if (code == 1099) return NotUsed(text);
    if (code != 14) throw TraceMismatch{};
    FirstRouteSay("Application link type 4 to previous RUD file. This RUD file/route will be used.");
    return TreatmentKind();
  }

  void SameScheduleLine() {
    if (state_ == 1)
      FirstRouteFirstDaySay("Same self-application schedule as previous RUD file. ");
    else if (state_ == 2)
      FirstRouteFirstDaySay("Same professional application schedule as previous RUD file. ");
  }

  /// Link code "1", and every day after the first: the schedule of the
  /// previous file, or not used.
  bool LinkOne() {
    // 199 refuses the route and 8 accepts it. On a day after the first, a refusal on the first
    // route ends the whole file, just as it does on day 1.
    const int16_t code = in_.Integer();
    if (code == 199) {
      if (firstRoute_ && firstDay())
        Say("Application link type 1; Not used here because previous RUD file/route was not used.");
      return false;
    }
    if (code != 8) throw TraceMismatch{};
    (void)in_.Integer();  // the contact day
    const int16_t schedule = in_.Integer();
    const int16_t contact = in_.Integer();
    const int16_t residue = in_.Integer();
    // The three numbers above are read in every case; only the printing depends on noFurther_.
    if (!noFurther_) {
      if (firstDay()) out_.Text("Application Schedule #").Number(schedule).EndLine();
      if (contact > 1) out_.Text("Contact Scenario #").Number(contact).EndLine();
      out_.Text("Residue Scenario #").Number(residue).EndLine();
      FirstRouteFirstDaySay("Application link type 1 to previous RUD file/route; same application schedule");
      SameScheduleLine();
    }
    return Applications(state_ != 2);
  }

  bool GroupOrRegionalTest() {
    // The first code names the test and the one after the draw gives its result: after 15 (group),
    // 16 passes and 1199 refuses; after 17 (regional), 18 passes and 1299 refuses.
    const int16_t code = in_.Integer();
    if (code == 15) {
      FirstRouteSay("This RUD file has a mutually exclusive link code, " + link_ +
                    ", which has not yet been used by this individual.");
      const int16_t drawn = DrawCode();
      if (drawn == 1199) return NotUsed("This RUD file not used this time.");
      if (drawn != 16) throw TraceMismatch{};
      FirstRouteSay("This RUD file is used as follows:");
    } else if (code == 17) {
      const int16_t drawn = DrawCode();
      if (drawn == 1299) return NotUsed("Regional test fails; this RUD file not used by this individual");
      if (drawn != 18) throw TraceMismatch{};
      FirstRouteSay("Regional test passes. This RUD file is used as follows:");
    } else {
      throw TraceMismatch{};
    }
    return TreatmentKind();
  }

  /// The kind record (u, "SA" or "PA") and the block it opens; `mustBePA`
  /// where the decision before it named a professional application.
  bool TreatmentKind(bool mustBePA = false) {
    (void)in_.Single();
    // Any word other than "PA" is taken as a self-application.
    const bool self = in_.Item() != "PA";
    if (mustBePA && self) throw TraceMismatch{};
    return TreatmentBlock(self);
  }

  // ------------------------------------------------------- treatment block
  bool TreatmentBlock(bool self) {
    Say(self ? "Self-Application treatment" : "Professional-Application treatment");
    const int16_t period = in_.Integer();
    out_.Text("Maximum Active Residue Period (days) =").Number(period).EndLine();
    (void)in_.Single();
    const int16_t schedule = in_.Integer();
    const int16_t contact = in_.Integer();
    const int16_t residue = in_.Integer();
    (void)in_.Integer();  // the link flag
    (void)in_.Integer();  // the schedule model, read again below
    if (firstDay()) {
      out_.Text("Application Schedule # =").Number(schedule).EndLine();
      if (contact > 1) out_.Text("Contact Schedule # =").Number(contact).EndLine();
      out_.Text(self ? "Residue Schedule # =" : "Resdiue Schedule # =").Number(residue).EndLine();
    }
    int16_t code = in_.Integer();
    // 20 brings a freshly drawn date, with week and weekday each preceded by its draw. 21 brings
    // only a day, shared with the previous file. Both are followed by one more code, which
    // replaces this one for the test against 2299. Without either record, the code just read is
    // tested itself.
    if (code == 20) {
      if (self) out_.EndLine();
      Say("Applications in current year:");
      const int16_t week = DrawCode();
      const int16_t weekday = DrawCode();
      const int16_t day = in_.Integer();
      out_.Text("Week of year for initial application =").Number(week).EndLine();
      out_.Text("Day of week for initial application =").Number(weekday).EndLine();
      out_.Text("Day of year for initial application =").Number(day).EndLine();
      code = in_.Integer();
    } else if (code == 21) {
      const int16_t day = in_.Integer();
      out_.Text("Day of year for initial application =").Number(day);
      out_.Text("  (Same application date as previous RUD file for first application only)").EndLine();
      Say("Follow on applications (if any) dates are determined separatedly per link code 3)");
      code = in_.Integer();
    }
    // The route ends here, with no schedule and no application records to read, so Applications
    // must not be called. The schedule fields keep their earlier values.
    if (code == 2299) {
      BeyondResiduePeriod(self, period);
      return true;
    }
    Schedule();
    return Applications(self);
  }

  void BeyondResiduePeriod(bool self, int16_t period) {
    const int16_t elapsed = in_.Integer();
    (void)in_.Integer();
    if (!firstDay()) return;
    Say(self ? "Contact date is beyond the last day of the Maximum Active Residue Period for the last treatment this "
               "year."
             : "Contact date is beyond the last day of the Maximum Active Residue Period for the last treatment this "
               "year. ");
    out_.Text("(Based on: elapsed days to last application =").Number(elapsed);
    out_.Text(" Active residue period (days) =").Number(period).Text(")").EndLine();
    Say("No further computation necessary for other routes in this RUD file.");
    // Silences the headings of the day's remaining routes and its totals; RouteSlot goes on
    // reading those routes.
    noFurther_ = true;
  }

  /// The schedule after the 22 record: the follow-on list and the schedule
  /// model with the previous year's days.
  void Schedule() {
    // Sets applications_, model_ and previousDays_ together. Applications and PreviousYear rely on
    // them agreeing, also on later days and in linked files that do not come through here again.
    applications_ = in_.Integer();
    int16_t code = in_.Integer();
    if (code == 23) {
      // Starts at 2 because the first application's day belongs to the 20 or 21 record. After each
      // entry, 26 announces another and 2699 ends the list early. With applications_ = 1 nothing
      // is read in the loop.
      for (int16_t j = 2; j <= applications_; ++j) {
        in_.Expect(j);
        const int16_t day = in_.Integer();
        (void)in_.Integer();
        if (firstDay()) {
          if (j == 2) Say("Follow-on application schedule (day of year):");
          out_.Text("Application #").Number(j).Text("  Day").Number(day).EndLine();
        }
        code = in_.Integer();
        if (code == 2699) break;
        if (code != 26) throw TraceMismatch{};
      }
      code = in_.Integer();
    } else {
      code = in_.Integer();  // no follow-on list: the model comes next
    }
    model_ = code;
    // One slot per application plus the unused slot 0, so 3 applications give indexes 0..3. A
    // negative count is raised to 0 before sizing. The assignment also wipes the days of an
    // earlier schedule.
    previousDays_.assign(static_cast<size_t>(std::max<int16_t>(applications_, 0)) + 1, 0);
    if (model_ == 1) {
      in_.Expect(2599);
      // Model 1 gives only the number of last year's applications still active; their days come
      // later, in PreviousYear.
      stillActive_ = in_.Integer();
      if (stillActive_ != 0) {
        (void)in_.Integer();
        (void)in_.Integer();
      }
    } else if (model_ == 2) {
      // Model 2 lists last year's days from the last application down to the first. 2799 ends the
      // list, and the slots not reached stay 0.
      for (int16_t j = applications_; j >= 1; --j) {
        code = in_.Integer();
        if (code == 2799) break;
        if (code != 27) throw TraceMismatch{};
        in_.Expect(j);
        const int16_t day = in_.Integer();
        // 2499 in place of a day leaves the slot at 0, which PreviousYear takes as nothing to
        // list.
        if (day != 2499) previousDays_[static_cast<size_t>(j)] = day;
      }
    } else {
      throw TraceMismatch{};
    }
  }

  // ------------------------------------------------------- applications
  bool Applications(bool self) {
    const size_t row = static_cast<size_t>(row_);
    const auto& version7 = data_.agm.g_RunRUDVersion7;
    // Only rows flagged in g_RunRUDVersion7 have this extra number in the trace. A row past the
    // end of the vector counts as not flagged.
    if (row < version7.size() && version7[row] != 0) (void)in_.Integer();  // the contact period
    const int16_t code = in_.Integer();
    if (code == 100) {
      if (firstDay() && !(self && noFurther_)) {
        Say(self ? "No application made for this individual in this route" : "No application made for this individual");
      }
      return true;
    }
    if (code != 101) throw TraceMismatch{};
    if (!self && firstDay()) {
      out_.EndLine();
      Say("Exposure from applications in current year:");
    }
    for (int16_t j = 1; j <= applications_; ++j) {
      // The record that reports an application after the contact day closes the list, so no
      // records are expected for the higher numbers.
      if (!CurrentYearApplication(self, j)) break;
    }
    PreviousYear(self);
    return true;
  }

  /// Application j of this year; false when it falls after the contact day.
  bool CurrentYearApplication(bool self, int16_t j) {
    // Code and day stand together in both kinds of record, so both are read before the code is
    // tested.
    int16_t code = in_.Integer();
    const int16_t day = in_.Integer();
    if (code == 102) {
      if (!self) Say("Applications after end of contact period do not need to be checked.");
      return false;
    }
    if (code != 103) throw TraceMismatch{};
    if (!self && firstDay()) out_.Text("App #").Number(j).Text("App day").Number(day).EndLine();
    code = in_.Integer();
    // 105 leaves this application without exposure records, yet the loop must go on to the next
    // one, hence true.
    if (code == 105) return true;
    if (code != 104) throw TraceMismatch{};
    const Application a{j, day, ApplicationValues()};
    out_.Text("For application #").Number(j).Text("on day").Number(day).Text("there were").Number(a.between);
    out_.Text(self ? "days between application and this contact day." : "days between application and contact.");
    out_.EndLine();
    Say("This is considered an 'active use' event.");
    Say("Post-App Exposure for this contact day calculated as follows:");
    Exposure(a, "Post-App Exposure for this application on day");
    // Applicator exposure is read for self-applications of the current year only; PreviousYear
    // does not call this.
    if (self) ApplicatorRecords();
    return true;
  }

  /// The five application values; returns the days between application
  /// and contact.
  int16_t ApplicationValues() {
    const int16_t between = in_.Integer();
    for (int k = 0; k < 4; ++k) (void)in_.Integer();
    return between;
  }

  /// The calculation blocks, the exposure line and the route share.
  void Exposure(const Application& a, const char* words) {
    const std::optional<float> read = ComputeC(a);
    // ComputeC may already have consumed the exposure while looking for the end of its block.
    // Reading again in that case would take the code that follows for the exposure.
    const float e = read ? *read : in_.Single();
    out_.Text(words).Number(d_).Text("=").Number(e).EndLine();
    const int16_t code = in_.Integer();
    // 801 means nothing is to be added, so neither a share record nor the four closing values
    // follow.
    if (code == 801) return;
    if (code != 800) throw TraceMismatch{};
    RouteShare(e);
    for (int k = 0; k < 4; ++k) (void)in_.Single();
  }

  // The route credited comes from the record, not from the slot being read. 700 gives the whole
  // exposure to one route. 701 splits it between dermal and oral: an exposure of 0.2 with ratios
  // 0.75 and 0.25 adds 0.15 to route 2 and 0.05 to route 3.
  void RouteShare(float e) {
    const int16_t code = in_.Integer();
    if (code == 700) {
      const int16_t route = in_.Integer();
      (void)in_.Integer();
      // The route is used as an array index in AddPost, so it is checked before that.
      if (route < 1 || route > 3) throw TraceMismatch{};
      AddPost(route, e);
    } else if (code == 701) {
      const float dermal = in_.Single();
      const float htom = in_.Single();
      AddPost(2, e * dermal);
      AddPost(3, e * htom);
      out_.Text("Dermal and HtoM shared exposure: Dermal ratio =").Number(dermal).Text("  HtoM ratio =");
      out_.Number(htom).EndLine();
    } else {
      throw TraceMismatch{};
    }
  }

  void AddPost(int route, float e) {
    // Day and file totals are raised together, so a file's total stays the sum of its days.
    dayPost_[static_cast<size_t>(route)] += e;
    filePost_[static_cast<size_t>(route)] += e;
  }

  void ApplicatorRecords() {
    const int16_t code = in_.Integer();
    if (code == 111) return;
    if (code != 110) throw TraceMismatch{};
    const int16_t kind = in_.Integer();
    if (kind == 3101) return;
    if (kind != 3102) throw TraceMismatch{};
    (void)in_.Integer();  // the contact week
    out_.EndLine();
    Say("Applicator Exposure Calculations (day of application only) calculated as follows:");
    // Called to consume the block and print its lines; the amount used below is the one after code
    // 1001.
    ContactCalcs();
    in_.Expect(1001);
    const float c = in_.Single();
    // A contact amount of 0 ends the records here, so no residue block may be read.
    if (c == 0) {
      Say("Contact amount = 0");
      Say("Applicator Exposure = 0");
      return;
    }
    const float r = ExposCalcs(false);
    in_.Expect(1002);
    const int16_t route = in_.Integer();
    (void)in_.Single();
    out_.Text("Contact amount =").Number(c).Text("  Residue amount =").Number(r).EndLine();
    // The product is formed here from the two amounts read: contact 2 and residue 0.05 give 0.1.
    const float e = c * r;
    out_.Text("Applicator Exposure =").Number(e).EndLine();
    // The range test keeps a route outside 1..3 from indexing the totals; such an exposure is
    // printed but not added.
    if (e != 0 && route >= 1 && route <= 3) {
      dayApp_[static_cast<size_t>(route)] += e;
      fileApp_[static_cast<size_t>(route)] += e;
    }
  }

  void PreviousYear(bool self) {
    out_.EndLine();
    Say("Exposure from applications made in previous calendar year");
    const char* words = self ? "Exposure for this application on day" : "Post-App Exposure for this application on day";
    if (model_ == 1) {
      out_.Text(self ? "Number of applications in previous calendar year still active in current year (if any) ="
                     : "Number of applications in previous calendar year still active in current year =");
      out_.Number(stillActive_).EndLine();
      // Bounded by the count from the schedule and by the number of applications, whichever is
      // smaller.
      for (int16_t j = 1; j <= stillActive_ && j <= applications_; ++j) {
        in_.Expect(121);
        in_.Expect(j);
        const int16_t day = in_.Integer();
        out_.Text("#").Number(j).Text("  Day of application =").Number(day).EndLine();
        const int16_t code = in_.Integer();
        // 120 means the residue has expired and no values follow; 122 is followed by the
        // application values and an exposure.
        if (code == 120) {
          if (self) Say("No exposure because the Maximum Active Residue Period for this application has expired.");
          continue;
        }
        if (code != 122) throw TraceMismatch{};
        Exposure(Application{j, day, ApplicationValues()}, words);
      }
      return;
    }
    // From here on model 2 applies. The days known from the schedule are listed first, without
    // touching the trace; a second pass then reads the records for this contact day.
    Say("Applications in previous calendar year still active (if any):");
    for (int16_t j = applications_; j >= 1; --j) {
      const int16_t day = previousDays_[static_cast<size_t>(j)];
      if (day != 0)
        out_.Text("App #")
            .Number(j)
            .Text(self ? "  App day in previous year =" : "   App day in previous year =")
            .Number(day)
            .EndLine();
    }
    for (int16_t j = applications_; j >= 1; --j) {
      // The closing 2699 record has the same three numbers as an application record, so all three
      // are read before the code is tested.
      const int16_t code = in_.Integer();
      const int16_t day = in_.Integer();
      (void)in_.Integer();
      if (code == 2699) {
        Say(self ? "No more applications in previous year still active on this contact day."
                 : "No more applications in previous year still active this day.");
        return;
      }
      if (code != 126) throw TraceMismatch{};
      const int16_t next = in_.Integer();
      // 130 means no exposure from this application, and the next record is that of the
      // application before it.
      if (next == 130) continue;
      if (next != 131) throw TraceMismatch{};
      Exposure(Application{j, day, ApplicationValues()}, words);
    }
  }

  // ------------------------------------------------------- calculation blocks
  /// The "COMPUTEC" block; the application's exposure when the block's
  /// end was found by reading it.
  std::optional<float> ComputeC(const Application& a) {
    in_.ExpectItem("COMPUTEC");
    int16_t code = in_.Integer();
    // 202 reuses the contact amount of an earlier application, so no week or contact block is
    // read, only the residue part.
    if (code == 202) {
      out_.Text("Contact amount used for this day (same as from previous appl) =").Number(in_.Single()).EndLine();
      ResiduePart(a);
      return std::nullopt;
    }
    if (code != 201) throw TraceMismatch{};
    const int16_t week = in_.Integer();
    // 207 stands in the place of the week number and ends the block. The exposure is then still
    // unread, and Exposure() fetches it.
    if (week == 207) {
      Say("Contact on this day is outside the contact weeks defined for this age group. No exposure possible");
      return std::nullopt;
    }
    out_.Text("Contact week number = ").Number(week).EndLine();
    code = in_.Integer();
    if (code == 211) {
      // No contact library for the week: the engine goes on with no contact.
      Say("Contact amount = 0");
    } else if (code == 210) {
      const float value = ContactCalcs();
      if (value == 0) {
        // A block value of 0 usually ends the block, and the exposure
        // follows.  A time of kind TIME@IN drawn as 0 is taken as 1 by the
        // engine, which goes on with 220 or 221 and a residue part.
        const float next = in_.Single();
        if (next != 220 && next != 221) {
          Say("Contact amount = 0");
          return next;
        }
        code = static_cast<int16_t>(next);
      } else {
        code = in_.Integer();
      }
      if (code == 220) {
        out_.Text("Contact amount before body factor adjustment =").Number(value).EndLine();
        // The adjusted amount precedes the factor in the trace, while the report prints them the
        // other way round.
        const float adjusted = in_.Single();
        const float factor = in_.Single();
        out_.Text("Body factor adjustment for this individual =").Number(factor).EndLine();
        out_.Text("Adjusted contact amount used =").Number(adjusted).EndLine();
      } else if (code == 221) {
        out_.Text("Contact amount =").Number(value).EndLine();
      } else {
        throw TraceMismatch{};
      }
    } else {
      throw TraceMismatch{};
    }
    (void)in_.Single();  // the contact amount used
    ResiduePart(a);
    return std::nullopt;
  }

  /// Returns the block's value.
  float ContactCalcs() {
    in_.ExpectItem("CONTACTCALCS");
    // After 410 only the amount follows; after 411 come the library index, the distribution type
    // and then the amount.
    const int16_t code = in_.Integer();
    if (code == 410) {
      Say("Same contact amount as in last route");
      return in_.Single();
    }
    if (code != 411) throw TraceMismatch{};
    lastIndex_ = in_.Integer();
    const int16_t type = in_.Integer();
    out_.Text("Contact library index =").Number(lastIndex_).Text("  Contact distribution type =").Number(type);
    out_.EndLine();
    return in_.Single();
  }

  void ResiduePart(const Application& a) {
    const int16_t code = in_.Integer();
    const std::string head = "Residue amount for application";
    // 203 gives a residue valid for the contact day itself, so no degradation follows. 204 gives
    // the residue of the application day, newly computed (205) or taken from before (206).
    if (code == 203) {
      out_.Text(head).Number(a.j).Text("computed directly for day of contact:").EndLine();
      (void)ExposCalcs(true);
      return;
    }
    if (code != 204) throw TraceMismatch{};
    float residue = 0;
    const int16_t kind = in_.Integer();
    if (kind == 205) {
      out_.Text(head).Number(a.j);
      out_.Text(a.between != 0 ? "computed at day of application and degraded to day of contact:"
                               : "computed at day of application:")
          .EndLine();
      residue = ExposCalcs(true);
    } else if (kind == 206) {
      residue = in_.Single();
      out_.Text("Initial Residue amount for application").Number(a.j).Text("previously computed:").Number(residue);
      out_.EndLine();
    } else {
      throw TraceMismatch{};
    }
    // A degradation block is present only when there is residue left to degrade and time has
    // passed. Residue 0.4 with 0 days between is used as it is, and expecting a block there would
    // put the reading out of step.
    if (residue != 0 && a.between != 0) Degradation();
  }

  /// Returns the residue; 0 for a block ended by its first code.
  float ExposCalcs(bool postApplication) {
    in_.ExpectItem("EXPOSCALCS");
    int16_t code = in_.Integer();
    // After an application the block opens with a code of its own: 401 to 403 end it without a
    // residue line, and 404 leads on to the library code. For the applicator the library code
    // comes first.
    if (postApplication) {
      if (code == 401 || code == 402 || code == 403) return 0;
      if (code != 404) throw TraceMismatch{};
      (void)in_.Integer();
      code = in_.Integer();
    }
    float residue = 0;
    if (code == 411) {
      lastIndex_ = in_.Integer();
      lastResidueType_ = in_.Integer();
      residue = in_.Single();
    } else if (code == 410) {
      residue = in_.Single();
    } else {
      throw TraceMismatch{};
    }
    out_.Text("Residue library index =").Number(lastIndex_).Text("  Residue distribution type =");
    out_.Number(lastResidueType_).Text("Initial Residue amount =").Number(residue).EndLine();
    return residue;
  }

  void Degradation() {
    in_.ExpectItem("DEGRADATION");
    const int16_t code = in_.Integer();
    // The degraded residue is only printed. It is not multiplied out here, and the exposure is
    // read from the trace afterwards.
    if (code == 301 || code == 302) {
      const float factor = in_.Single();
      in_.Expect(303);
      const float residue = in_.Single();
      out_.Text("Degradation factor =").Number(factor).Text("  Residue amount on day of contact =").Number(residue);
      out_.EndLine();
    } else if (code == 304) {
      out_.Text("No degradation assigned. Residue amount on day of contact =").Number(in_.Single()).EndLine();
    } else {
      throw TraceMismatch{};
    }
  }

  // ------------------------------------------------------- summaries
  void FileSummary() {
    out_.EndLine();
    Say("Summary for RUD file #" + numtext::ShortText(i_) + ":  " + file().name);
    out_.EndLine();
    for (int r = 1; r <= 3; ++r) {
      const float t = filePost_[static_cast<size_t>(r)];
      // The weight must be applied per file, before adding up, since each file has its own potency
      // factors. Totals of 2 and 1 with factors 0.5 and 3 give an unweighted sum of 3 and a
      // weighted sum of 4.
      const float w = t * file().potency[static_cast<size_t>(r)];
      SummaryLines(kPostWords, r, t, w);
      allPost_[static_cast<size_t>(r)] += t;
      allPostW_[static_cast<size_t>(r)] += w;
    }
    if (applicator_) {
      for (int r = 1; r <= 3; ++r) {
        const float t = fileApp_[static_cast<size_t>(r)];
        const float w = t * file().potency[static_cast<size_t>(r)];
        SummaryLines(kApplicatorWords, r, t, w);
        if (t != 0) {
          allApp_[static_cast<size_t>(r)] += t;
          allAppW_[static_cast<size_t>(r)] += w;
        }
      }
    }
    Rule('_', 68);
    out_.EndLine();
    out_.EndLine();
  }

  // Works on sums that FileSummary has built up, so it must run after the last file.
  void AllFileSummary() {
    out_.EndLine();
    Say("Summary Exposure for all RUD files:");
    out_.EndLine();
    for (int r = 1; r <= 3; ++r)
      SummaryLines(kPostWords, r, allPost_[static_cast<size_t>(r)], allPostW_[static_cast<size_t>(r)]);
    if (!applicator_) return;
    for (int r = 1; r <= 3; ++r) {
      SummaryLines(kAllApplicationWords, r, allApp_[static_cast<size_t>(r)], allAppW_[static_cast<size_t>(r)]);
    }
  }

  /// The total of route r over the period and, when not 0, its averages;
  /// w is the potency-weighted total.
  void SummaryLines(const SummaryWords& words, int r, float t, float w) {
    const std::string route = std::string(" ") + kRouteWords[r] + " exposure for";
    out_.Text(words.total + route).Number(n_).Text("days =").Number(t).EndLine();
    // Nothing but the total line is printed for 0. A nonzero total also implies that at least one
    // day was read, so days is not 0 in the divisions below.
    if (t == 0) return;
    const std::string average = words.average + route;
    const float days = static_cast<float>(n_);
    out_.Text(average).Number(n_).Text("days =").Number(t / days).EndLine();
    if (perKg()) {
      const char* body = words.wghtForAll || r != 1 ? "wght" : "wt";
      // With a total of 6 over 10 days and a body weight of 60, the plain average is 0.6 and the
      // scale is 600, giving 0.01 per unit of body weight; a weighted total of 3 gives 0.005.
      const float scale = days * bodyWeight_;
      out_.Text(average)
          .Number(n_)
          .Text(std::string("days (divided by body ") + body + ") =")
          .Number(t / scale)
          .EndLine();
      out_.Text(average).Number(n_).Text(std::string("days (divided by body ") + body + ", potency wghtd) =");
      out_.Number(w / scale).EndLine();
    } else {
      out_.Text(average).Number(n_).Text("days (potency weighted) =").Number(w / days).EndLine();
    }
  }

  // The data, the input and the writer are held by reference and not owned, so they must outlive
  // the report.
  const SorvData& data_;
  TraceInput& in_;
  files::PrintWriter& out_;
  const int16_t n_;
  const float bodyWeight_;

  std::vector<TreatFile> files_;
  bool applicator_ = false;
  // Cleared per day (day...) or per file (file...), and indexed by route 1..3.
  RouteTotals dayPost_{}, dayApp_{}, filePost_{}, fileApp_{};
  // Sums over all files, with the W arrays holding the potency-weighted ones. They are never
  // cleared.
  RouteTotals allPost_{}, allPostW_{}, allApp_{}, allAppW_{};

  // File number and day count from 1; row_ is the row of the route being read and indexes the
  // version 7 flags.
  int16_t i_ = 0, d_ = 0, row_ = 0, routesRead_ = 0;
  bool firstRoute_ = false, noFurther_ = false, notUsed_ = false;
  std::string link_;
  int16_t state_ = 0;
  // The current schedule, set by Schedule() and kept across routes, days and files until the next
  // one is read.
  int16_t applications_ = 0, model_ = 0, stillActive_ = 0;
  std::vector<int16_t> previousDays_;
  int16_t lastIndex_ = 0, lastResidueType_ = 0;
};

}  // namespace

// Builds a fresh report for each call, so no totals or schedules carry over from one section to
// the next. A TraceMismatch passes through to the caller.
void WriteResidentialSection(const SorvData& data, TraceInput& in, files::PrintWriter& out, int16_t days,
                             float bodyWeight) {
  ResidentialReport(data, in, out, days, bodyWeight).Write();
}

}  // namespace calendar
