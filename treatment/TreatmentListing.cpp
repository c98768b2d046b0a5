/*
 * Composes a readable text listing of the scenario in memory and delivers it as a file, on the
 * printer or in the report viewer. ListingWriter gathers the text section by section, and Write
 * fixes the order of the sections. The schedule code runs twice, once per application kind, with
 * the wording taken from a table indexed by kind. A completed route whose block fails ends the
 * composition, so WriteTreatmentListing composes the whole text before it opens the output file.
 */
#include "treatment/TreatmentListing.h"

#include "common/AlignNumberText.h"
#include "common/ReportCopies.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "treatment/ListingWriter.h"
#include "treatment/VarnelContext.h"

namespace treatment {

// FormatMask turns the value into digits by the mask, then AlignNumberText fits that text to the
// same mask, so both steps must be given one and the same mask.
std::string Masked(double v, std::string_view mask) {
  return common::AlignNumberText(mask, numtext::FormatMask(v, mask));
}
std::string Masked(float v, std::string_view mask) {
  return common::AlignNumberText(mask, numtext::FormatMask(v, mask));
}
std::string Masked(int64_t v, std::string_view mask) {
  return common::AlignNumberText(mask, numtext::FormatMask(v, mask));
}
// Takes a fraction of 1, so 0.125 is shown as 12.5. Values the model already holds as percents go
// to Masked instead, or they would come out a hundred times too large.
std::string Percent(float fraction, std::string_view mask) { return Masked(100.0f * fraction, mask); }

namespace {


// What differs between the self- and professional-application sections.
struct KindTexts {
  const char* probability;
  const char* noSchedules;
  const char* count;
  const char* forEach;
  const char* weekMask;
  const char* percentMask;
};

// Indexed by kSA (1) and kPA (2), so entry 0 is only a blank placeholder. The initializers follow
// the field order of KindTexts.
const KindTexts kKindTexts[] = {
    {},
    {"Probability of Self Application =", "No Self-application schedules", "Number of Self-Application Schedules =",
     "For each Self-Application Schedule:", "##", "###.###"},
    {"Probability of Profession Application =", "No Professional-application schedules",
     "Number of Professional Application schedules =", "For each Professional Application Schedule:", " ##",
     " ###.##"},
};

}  // namespace

ListingWriter::ListingWriter(VarnelContext& cx) : cx_(cx), m_(cx.model) {}

// Returns false as soon as a completed route's block fails. The text gathered up to then stays in
// the writer, and the caller must not use it.
bool ListingWriter::Write() {
  Header();
  Routes();
  Documentation();
  TreatmentProbability();
  Populations();
  Line("Application Schedules:");
  Line("Self-Application (Occupant applied)");
  ScheduleSection(kSA);
  Line();
  Line();
  Line("Professional Application:");
  ScheduleSection(kPA);
  Line();
  Line("Contact and Residue Index Assignments by Exposure Route and Scenario");
  Line(std::string(68, '-'));
  // Routes not marked done are skipped, so their libraries cannot stop the listing.
  for (int r = 1; r <= kRoutes; ++r)
    if (m_.g_RouteDone[r] != 0 && !RouteBlock(r)) return false;
  return true;
}

void ListingWriter::Header() {
  Line("File name: " + cx_.state.g_TreatmentFileName);
  Line("Last saved: " + m_.g_TreatmentSavedDateTime);
  Line("Chemical name: " + m_.g_TreatmentChemical);
  Line("Treatment name: " + m_.g_TreatmentType);
  // A comment of nothing but blanks counts as no comment and gets no line.
  if (!strings::Trim(m_.g_Comment).empty()) Line("Comment: " + m_.g_Comment);
  Line();
}

void ListingWriter::Routes() {
  out_.Text("Exposure Routes in this file: ");
  for (int r = 1; r <= kRoutes; ++r)
    if (m_.g_RouteDone[r] != 0) out_.Text(kListingRouteLabels[r]);
  out_.EndLine();
  Line();
}

void ListingWriter::Documentation() {
  // The heading and the closing blank line appear only when at least one documentation line has
  // text; empty lines between filled ones are dropped.
  bool any = false;
  for (int i = 1; i <= kDocLines; ++i) any = any || !m_.g_DocLines[i].empty();
  if (!any) return;
  Line("Documentation notes:");
  for (int i = 1; i <= kDocLines; ++i)
    if (!m_.g_DocLines[i].empty()) Line(m_.g_DocLines[i]);
  Line();
}

// A nonzero entry 0 is the national percent and stands for all regions; the regional entries 1 to
// 9 are listed only when it is 0. These values are percents already, hence Masked and not Percent.
void ListingWriter::TreatmentProbability() {
  if (m_.g_TreatProb[0] != 0) {
    Line("Prob of treatment for all U.S. = " + Masked(m_.g_TreatProb[0], "###.##") + "%");
    return;
  }
  Line("Prob of treatment by region: ");
  // Three printed rows of up to four regions each. A null label marks an unused cell, which the
  // loop skips.
  static const struct {
    const char* label;
    int region;
  } kLines[3][4] = {{{"New Eng =", 1}, {"Mid Atl =", 2}, {"EN Cent =", 3}, {nullptr, 0}},
                    {{"WN Cent =", 4}, {" S Atl  =", 5}, {"ES Cent =", 6}, {"WS Cent =", 7}},
                    {{"Mountain=", 8}, {"Pacific =", 9}, {nullptr, 0}, {nullptr, 0}}};
  for (const auto& line : kLines) {
    for (const auto& entry : line)
      if (entry.label) out_.Text(std::string("  ") + entry.label + Masked(m_.g_TreatProb[entry.region], "###.##") + "% ");
    out_.EndLine();
  }
  // The populations heading then begins with two blanks.
  out_.Text("  ");
}

void ListingWriter::Populations() {
  Line("Populations for which exposure-related functions will be included:");
  Line("Population");
  // Bounded by the table limit as well as the editor's population count, since g_PopIncluded has
  // no entries beyond kMaxPopulations.
  for (int p = 1; p <= cx_.state.g_NumPopulations && p <= kMaxPopulations; ++p)
    if (m_.g_PopIncluded[p] != 0) Line(cx_.state.PopulationName(p));
  Line();
}

void ListingWriter::ScheduleSection(int16_t kind) {
  const KindTexts& x = kKindTexts[kind];
  const ApplicationSchedules& s = m_.g_Schedules[kind];
  const float p = m_.g_ProbSelfApp;
  // One stored probability serves both kinds, professional application being the remainder: with
  // 0.3 stored, the self section shows 30 and the professional section 70.
  const float percent = kind == kSA ? 100.0f * p : 100.0f - 100.0f * p;
  Line(x.probability + Masked(percent, "###.##") + "%");
  // The kind has no share at all when the stored probability is 0 for self-application or 1 for
  // professional application; its schedules are then left out even if the model holds some.
  if (kind == kSA ? p == 0 : p == 1) {
    Line(x.noSchedules);
    return;
  }
  Line(std::string("Schedule type: ") + (s.Model == 1 ? "Regular weekly application intervals all year"
                                                      : "Irregular application intervals or seasonal applications"));
  out_.Text(x.count).Number(static_cast<int64_t>(s.NumSchedules)).EndLine();
  // Days apply only when the unit is 1 and the model is not the regular one; regular intervals are
  // always in weeks.
  const std::string unitWord = s.AppTimeUnits == 1 && s.Model != 1 ? "days" : "weeks";
  if (s.Model == 2) Line("Time units assigned = " + unitWord);
  Line(std::string("Re-Application always on same day of week: ") + (s.SameWeekday != 0 ? "Yes" : "No"));
  Line();
  Line(x.forEach);
  // Goes through all schedule numbers instead of stopping at NumSchedules, because the numbers in
  // use may have gaps; N of 0 marks an unused one.
  for (int d = 1; d <= kMaxSchedules; ++d)
    if (s.AppsN[d] != 0) ScheduleLine(s, d, unitWord);
  DayProbabilities(s);
  WeekTable(kind);
}

// The meaning of N depends on the model: for model 1 it is the interval in weeks, otherwise the
// number of applications per year. Only model 2 with more than one application has follow-on
// intervals to list.
void ListingWriter::ScheduleLine(const ApplicationSchedules& s, int d, const std::string& unitWord) {
  const int n = s.AppsN[d];
  out_.Text("Schedule #" + std::to_string(d));
  if (!s.SchedName[d].empty()) out_.Text(" (" + s.SchedName[d] + ")");
  if (s.Model == 1) {
    out_.Text(" Freq of application and probability: " + numtext::LeadingBlankText(n) + " (weeks) " +
              Percent(s.SchedProb[d], "###.###") + "%");
  } else {
    out_.Text(" N applications/yr and probability: " + numtext::LeadingBlankText(n) + ", " +
              Percent(s.SchedProb[d], "###.###") + "%");
  }
  out_.EndLine();
  if (s.Model != 2 || n <= 1) return;
  Line("For each application after #1, interval (in " + unitWord + ") from previous application:");
  bool ended = false;
  for (int j = 2; j <= n && j <= kMaxApplications; ++j) {
    out_.Text("#" + std::to_string(j) + "=" + std::to_string(s.FollowOn[d][j]) + "  ");
    // A row ends after each multiple of 10, so the first holds #2 to #10 and later ones up to ten
    // entries. With N = 20 the row is already closed after #20, and the flag prevents an extra
    // blank line; with N = 12 the final EndLine closes the row of #11 and #12.
    ended = j % 10 == 0;
    if (ended) out_.EndLine();
  }
  if (!ended) out_.EndLine();
}

void ListingWriter::DayProbabilities(const ApplicationSchedules& s) {
  Line();
  Line("Application day-of-week probabilities: ");
  Line("  Sun       Mon       Tue       Wed       Thu       Fri      Sat");
  for (int day = 1; day <= kDays; ++day) out_.Text(Percent(s.DayProb[day], "###.###") + "%  ");
  out_.EndLine();
  Line();
}

void ListingWriter::WeekTable(int16_t kind) {
  const ApplicationSchedules& s = m_.g_Schedules[kind];
  // Regular weekly intervals ignore any stored week table, and a table without rows means equal
  // weeks.
  if (s.WeekTableRows == 0 || s.Model == 1) {
    Line("Application week-of-year probabilities: All weeks have equal probability");
    return;
  }
  out_.Text("Application week-of-year probabilities: Number of probabilities = ")
      .Number(static_cast<int64_t>(s.WeekTableRows))
      .EndLine();
  Line("Thru   Cum Prob");
  Line("Week     (%)");
  // Each row gives the last week it covers and the cumulative probability up to it. The stored
  // value is a fraction despite the field's name, so 0.25 prints as 25.
  for (int i = 1; i <= s.WeekTableRows && i <= kWeeks; ++i)
    Line(Masked(static_cast<int64_t>(s.WeekTableThru[i]), kKindTexts[kind].weekMask) + "     " +
         Percent(s.WeekTableCumPct[i], kKindTexts[kind].percentMask) + "%");
}

// Cuts or pads the name to exactly 12 characters so that what follows it lines up: a name of 5
// characters gets 7 blanks.
void ListingWriter::NameField(const std::string& name) {
  std::string field = name.substr(0, 12);
  field.resize(12, ' ');
  out_.Text(field);
}

// `text` is assigned only on success; after a failure the caller's string is unchanged.
bool ComposeTreatmentListing(VarnelContext& cx, std::string& text) {
  ListingWriter writer(cx);
  if (!writer.Write()) return false;
  text = writer.text();
  return true;
}

// The printer and viewer branches read kListingFile, not `path`, so for those destinations the
// caller must pass kListingFile as the path.
void WriteTreatmentListing(VarnelContext& cx, const std::string& path, int16_t destination) {
  std::string text;
  // A library that cannot be read stops the listing: nothing is delivered
  // and no file is left half-written.
  if (!ComposeTreatmentListing(cx, text)) return;
  files::PrintWriter file;
  file.Open(path);
  file.Text(text);
  // The commit must succeed before delivery, because the printer and the viewer read the text back
  // from disk.
  if (!file.Commit().ok()) {
    cx.host.MsgBox("The annotated RUD file listing could not be written to " + path + ".", ui::vbExclamation,
                   "Annotated RUD file listing");
    return;
  }
  if (destination == kListingFileDestination) {
    cx.host.MsgBox("Annotated RUD file saved as file " + path, ui::vbInformation, "FYI");
  } else if (destination == kListingPrinter) {
    cx.host.printer().SetDocName("Annotated RUD file listing");
    if (!common::PrintReportFile(cx.host.printer(), kListingFile, 8)) {
      cx.host.printer().Tell("The annotated RUD file listing could not be printed: the printer failed.",
                             ui::vbExclamation, "Printer");
      return;
    }
    // Reached only when printing succeeded; a failure has already shown its own message and
    // returned.
    cx.host.printer().Tell("Annotated RUD file sent to printer.", ui::vbInformation, "FYI");
  } else {
    // Any destination other than file or printer ends up here, not just kListingScreen.
    common::frmReport2& viewer = cx.shelvo.report3;
    viewer.SetWidth(12000);
    viewer.SetHeight(8400);
    viewer.SetCaption("Annotated RUD file listing");
    // A fixed-pitch font keeps the columns, which are spaced with blanks, in line.
    viewer.rtbreport.SetFontName("Courier New");
    viewer.ShowFileWithoutWaiting(kListingFile, &cx.main);
  }
}

}  // namespace treatment
