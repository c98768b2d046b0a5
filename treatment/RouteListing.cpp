// The route blocks of the annotated listing: each completed route's
// libraries (read again, unless an earlier route named the same one),
// contact assignments, residue scenarios and, for the dermal route, the
// hand-to-mouth settings.
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "treatment/ListingWriter.h"
#include "treatment/SubsetLibraryImport.h"
#include "treatment/TreatmentFile.h"
#include "treatment/VarnelContext.h"

namespace treatment {
namespace {

// The kind selects the library name in LibraryName and the table that ImportLibrary fills and
// Library returns.
constexpr int16_t kContactKind = 1;
constexpr int16_t kResidueKind = 2;
// In the heading line of LibraryPart the word Description starts at this column, counted from 1.
constexpr int kDescriptionColumn = 50;


// n must not be negative, since the cast would turn it into an enormous length.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

std::string& LibraryName(TreatmentModel& m, int r, int16_t kind) {
  return kind == kResidueKind ? m.g_ResidueLibFile[r] : m.g_ContactLibFile[r];
}

}  // namespace

// Population 6 is "Adult 18+", so applicator lines need both a chance of self-application and
// included adults.
bool ListingWriter::ApplicatorRows() const { return m_.g_ProbSelfApp > 0 && m_.g_PopIncluded[6] != 0; }

// Each library is listed before the assignments that refer to its record numbers. A library that
// cannot be read ends the block at once with false, and the text written up to then stays in the
// writer.
bool ListingWriter::RouteBlock(int r) {
  const std::string& route = cx_.state.RouteName(r);
  Line();
  Line("Exposure Route = " + route);
  Line(std::string(37, '-'));
  Line();
  if (!LibraryPart(r, kContactKind)) return false;
  ContactAssignments(r);
  Line();
  if (!LibraryPart(r, kResidueKind)) return false;
  ResidueScenarios(r);
  if (r == kDermal) HandToMouth();
  Line("End of Exposure Route = " + route);
  Line();
  return true;
}

// Writes the library's heading and then either its records or a reference to the earlier route
// with the same name. The reference is enough because the assignment tables print index numbers
// from the model and do not look into the library table.
bool ListingWriter::LibraryPart(int r, int16_t kind) {
  const bool contact = kind == kContactKind;
  std::string& name = LibraryName(m_, r, kind);
  // The path the import opens: a bare name is the project folder's.
  const std::string& project = cx_.lib().g_ProjectFolder;
  const std::string path =
      name.find_first_of(":\\/") != std::string::npos ? name : files::WithFinalSeparator(project) + name;
  out_.Text(std::string(contact ? "Contact" : "Residue") + " Function Library = " + path);
  if (files::FileExists(path)) out_.Text("  Last saved " + FileDateTime(path));
  out_.EndLine();
  // The same library as an earlier route's (names compare without case):
  // not read again.
  for (int k = 1; k < r; ++k) {
    if (strings::UpperCase(name) != strings::UpperCase(LibraryName(m_, k, kind))) continue;
    Line(std::string("This ") + (contact ? "Contact" : "Residue") + " Library same as used above with Exposure Route = " +
         kListingRouteLabels[k]);
    return true;
  }
  // Any result but 0 is a failure and stops the listing. The table is fetched by kind alone, so it
  // has to be listed before another route's library of that kind is imported.
  if (ImportLibrary(cx_, kind, name, true) != 0) return false;
  const LibraryTable& t = m_.Library(kind);
  out_.Text("Number of functions in library =").Number(static_cast<int64_t>(t.Count)).EndLine();
  Line();
  Line("Index  Type  Param #1    Param #2    Param #3    Description");
  // Every record number up to the highest read, so that a library out of
  // record order loses no record.
  for (int n = 1; n <= t.MaxRec && n <= kMaxLibRecords; ++n)
    if (t.RowOfRec[n] != 0) RecordLine(t, kind, n);
  if (contact) Line();
  return true;
}

// Prints one record under the headings of LibraryPart. Index and type take 4 + 4 + 2 + 3 = 13
// characters, which puts the first parameter under "Param #1"; each parameter column is 12
// characters wide.
void ListingWriter::RecordLine(const LibraryTable& t, int16_t kind, int n) {
  const int row = t.RowOfRec[n];
  const int16_t type = t.Type[row];
  const auto& p = t.Param[row];
  // Type -1 is shown as 0, while the switch below still works with the signed type.
  out_.Text(Masked(static_cast<int64_t>(n), "####") + Blanks(4) + Masked(static_cast<int64_t>(type < 0 ? 0 : type), "##") +
            Blanks(3));
  const std::string decimal = "###.######";
  const std::string whole = "####";
  switch (type) {
    case 0: case 12:
      out_.Text(Masked(p[1], decimal));
      break;
    case -1: case 1: case 2: case 3: case 4: case 5:
      // A decimal field is 10 characters and 2 blanks follow, which makes the 12 of a column.
      out_.Text(Masked(p[1], decimal) + "  " + Masked(p[2], decimal) + "  ");
      // Types 3, 4 and 5 have a third parameter; -1, 1 and 2 stop after the second.
      if (type >= 3) out_.Text(Masked(p[3], decimal));
      break;
    case 6:
      if (kind == kContactKind) {
        // The name is cut or padded to the three parameter columns, 3 x 12 = 36, so the line is 13
        // + 36 = 49 characters long and the description can start at column 50.
        std::string field = t.FileName[row].substr(0, 36);
        field.resize(36, ' ');
        out_.Text(field);
      } else {
        out_.Text(t.FileName[row]);
      }
      break;
    case 7:
      // Whole numbers take 4 characters and 8 blanks, again 12 to a column.
      out_.Text(Masked(p[1], whole) + Blanks(8) + Masked(p[2], whole) + Blanks(8));
      break;
    case 8: case 9:
      out_.Text(Masked(p[1], whole) + Blanks(8) + Masked(p[2], whole) + Blanks(8) + Masked(p[3], whole));
      break;
    case 10: case 11:
      out_.Text(Masked(p[1], whole) + Blanks(8) + Masked(p[2], whole));
      break;
    case 13:
      out_.Text(t.FileName[row] + "  Rec #").Number(p[2]);
      break;
    case 14:
      // The first column is 2 + 6 + 4 = 12 characters, so the whole numbers after it stay in line
      // with those of the other types.
      out_.Text(Blanks(2) + Masked(p[1], "#.####") + Blanks(4) + Masked(p[2], whole) + Blanks(8) + Masked(p[3], whole));
      break;
    default:
      // A type without a case leaves its parameters blank but still gets its description.
      break;
  }
  out_.Tab(kDescriptionColumn).Text(t.Desc[row]).EndLine();
}

// Set 1 holds the week days, or all days when there is no weekend mode; set 2 is printed only in
// weekend mode. The count in the heading is that of set 1, and ContactTable takes the count of the
// set it prints.
void ListingWriter::ContactAssignments(int r) {
  Line();
  out_.Text("Contact Index Assignments for all schedules: Number of weekly periods = ")
      .Number(static_cast<int64_t>(m_.g_NumContactPeriods[r][1]))
      .EndLine();
  const bool weekends = m_.g_ContactWeekMode[r] != 0;
  Line(weekends ? "Contact Assignments for week days:" : "Contact Assignments are for all days of week");
  Line();
  ContactTable(r, 1);
  if (!weekends) return;
  Line("Contact Assignments for weekends:");
  Line();
  ContactTable(r, 2);
}

void ListingWriter::ContactTable(int r, int c) {
  // The count is held to the array size, so the loops below cannot run past the period arrays.
  const int periods = std::min<int>(m_.g_NumContactPeriods[r][c], kMaxContactPeriods);
  out_.Text("  Thru week: ");
  // The label has 13 characters and the week 3, so the first number ends at 16, as it does in the
  // rows below with a name field of 12 and an index of 4. Each further period adds 10 in both: 7 +
  // 3 here, 6 + 4 there.
  for (int k = 1; k <= periods; ++k) out_.Text(Masked(static_cast<int64_t>(m_.g_ContactThruWeek[r][c][k]), "###") + Blanks(7));
  out_.EndLine();
  for (int p = 1; p <= cx_.state.g_NumPopulations && p <= kMaxPopulations; ++p) {
    if (m_.g_PopIncluded[p] == 0) continue;
    NameField(cx_.state.PopulationName(p));
    for (int k = 1; k <= periods; ++k)
      out_.Text(Masked(static_cast<int64_t>(m_.g_ContactIndex[r][c][p][k]), "####") + Blanks(6));
    out_.EndLine();
  }
  if (ApplicatorRows()) {
    NameField("Applicator");
    for (int k = 1; k <= periods; ++k)
      out_.Text(Masked(static_cast<int64_t>(m_.g_ApplicatorContactIndex[r][c][k]), "####") + Blanks(6));
    out_.EndLine();
  }
  Line();
  Line();
}

void ListingWriter::ResidueScenarios(int r) {
  Line();
  Line(cx_.state.RouteName(r) + " Residue Scenarios:");
  for (int s = 1; s <= m_.g_NumResidueScenarios[r] && s <= kMaxResidueScenarios; ++s) ResidueScenario(r, s);
  Line();
}

// Writes the schedules the scenario is assigned to, then its residue functions in the form its
// post-application mode calls for.
void ListingWriter::ResidueScenario(int r, int s) {
  const std::string& route = cx_.state.RouteName(r);
  Line();
  out_.Text(route + " Residue Scenario #").Number(static_cast<int64_t>(s)).EndLine();
  const struct {
    int16_t kind;
    const char* assigned;
    const char* all;
    const char* none;
  } kKinds[] = {{kSA, "  g_Assign to Self-Application schedules: ", "All", "  Not assigned to Self-Application schedules"},
                {kPA, "  g_Assign to Professional Application schedules: ", "  All",
                 "  Not assigned to Professional Application schedules"}};
  for (const auto& k : kKinds) {
    const int count = std::min<int>(m_.g_NumAssigned[k.kind][r][s], kMaxSchedules);
    if (count <= 0) {
      Line(k.none);
      continue;
    }
    out_.Text(k.assigned);
    for (int i = 1; i <= count; ++i) {
      const int16_t d = m_.g_Assigned[k.kind][r][s][i];
      // The entry -1 stands for all schedules; other entries are schedule numbers.
      if (d == -1) out_.Text(k.all);
      else out_.Number(static_cast<int64_t>(d));
    }
    out_.EndLine();
  }
  Line();
  out_.Text("  Residue Scenario Assignments for " + route + "; Scenario #").Number(static_cast<int64_t>(s)).EndLine();
  out_.Text("  Maximum residue persistence (in days) =").Number(static_cast<int64_t>(m_.g_MaxPersistDays[r][s])).EndLine();
  if (ApplicatorRows())
    out_.Text("  Applicator Residue Index: ").Number(static_cast<int64_t>(m_.g_ApplicatorResidueIndex[r][s])).EndLine();
  Line();
  // Residue indexes are kept once per scenario, under population 1, and not by age group.
  const auto& index = m_.g_ResidueIndex[r][s][1];
  // By days, each row pairs a day with the record used for it. Under degradation the same index
  // array has another meaning: entry 1 is the record, entry 2 the type of decline, and the days
  // come from g_DegradParam.
  if (m_.g_PostAppMode[r][s] == kModeThroughDays) {
    const int rows = std::min<int>(m_.g_NumThroughDayRows[r][s], kMaxDayRows);
    Line("         Residue functions after application");
    Line("            Residue Scenario Assignments: ");
    out_.Text("  Day        ");
    for (int row = 1; row <= rows; ++row) out_.Text(Masked(static_cast<int64_t>(m_.g_ThroughDay[r][s][row]), "####") + Blanks(6));
    out_.EndLine();
    out_.Text("  Index      ");
    for (int row = 1; row <= rows; ++row) out_.Text(Masked(static_cast<int64_t>(index[row]), "####") + Blanks(6));
    out_.EndLine();
  } else {
    Line("         Post-App Residue Degradation Model");
    Line("            ApplDay   Degrad    Parameter ");
    Line("             Index     Type      (days)");
    out_.Text("  Index      ");
    // In a mode that is neither of the two, the index line stays empty under its headings.
    if (m_.g_PostAppMode[r][s] == kModeDegradation)
      out_.Text(Masked(static_cast<int64_t>(index[1]), "####") + Blanks(6) + Masked(static_cast<int64_t>(index[2]), "####") +
                Blanks(6) + Masked(m_.g_DegradParam[r][s][1], "###.#"));
    out_.EndLine();
  }
  Line();
  out_.Text("End Residue Scenario #").Number(static_cast<int64_t>(s)).EndLine();
}

void ListingWriter::HandToMouth() {
  const int populations = std::min<int>(cx_.state.g_NumPopulations, kMaxPopulations);
  bool anyIndex = false;
  for (int p = 1; p <= populations; ++p) anyIndex = anyIndex || m_.g_HtMIndex[p] != 0;
  if (!anyIndex) return;
  Line();
  Line();
  Line("Hand-to-Mouth transfer percentage (or distribution) for use with dermal");
  Line("Population  Percent  or Contact");
  Line("            (0-100)     Index  ");
  for (int p = 1; p <= populations; ++p) {
    if (m_.g_PopIncluded[p] == 0) continue;
    NameField(cx_.state.PopulationName(p));
    // An index takes precedence over the percentage. It ends at 12 + 13 + 4 = 29, below the end of
    // the heading "Index"; the percentage starts right after the name field.
    if (m_.g_HtMIndex[p] != 0) out_.Text(Blanks(13) + Masked(static_cast<int64_t>(m_.g_HtMIndex[p]), "####"));
    else out_.Text(Masked(m_.g_HtMPercent[p], "###.######"));
    out_.EndLine();
  }
}

}  // namespace treatment
