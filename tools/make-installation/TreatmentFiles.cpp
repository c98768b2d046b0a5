/*
 * Builds one sample treatment scenario in memory and writes it together with the libraries it
 * refers to. Fixed record tables pass through SubsetText to become the subset libraries.
 * SampleTreatment initializes a model, lets Schedules and Routes fill it, and hands it over for
 * composing. The parts are tied together by number: Routes names library records by their place in
 * the record tables and schedules by the numbers set in Schedules, so a change in one place must
 * be followed in the other.
 */
#include "tools/make-installation/TreatmentFiles.h"

#include <vector>

#include "library/LibraryFile.h"
#include "library/LibraryTables.h"
#include "tools/make-installation/LibraryFiles.h"
#include "tools/make-installation/TreatmentScenarios.h"
#include "treatment/EditorState.h"
#include "treatment/TreatmentFile.h"
#include "treatment/TreatmentModel.h"

namespace installation {
namespace {

using treatment::kPA;
using treatment::kSA;
using treatment::TreatmentModel;

// One library record before encoding. What p1 to p3 mean depends on the type: values, record
// numbers or a pair count.
struct SubsetRecord {
  int16_t type;
  float p1, p2, p3;
  const char* file;
  const char* desc;
};

// The subset libraries' records, numbered from 1.  A type-7 record's
// pairs are a table of its own, 0 to 100 percent.
const std::vector<SubsetRecord>& ContactRecords() {
  // The order matters: the contact sets of routes 1 and 3 name these records by position. New
  // records belong at the end, since an insertion would shift the numbers after it.
  static const std::vector<SubsetRecord> records = {
      {0, .5f, 0, 0, "", "Resting breathing rate"},
      {1, 1, 3, 0, "", "Uniform 1 to 3"},
      {3, 0, 1, 2.5f, "", "Triangular"},
      {5, 5, 1.5f, 20, "", "Lognormal with cap"},
      {6, 0, 0, 0, "Contact1.CDF", "Contact rates from a file"},
      {0, 1.2f, 0, 0, "", "Light activity"},
      {7, 0, 3, 0, "", "Cumulative contact table"},
      {2, 1.5f, 2, 0, "", "Pareto"},
      {14, .4f, 1, 2, "", "Either 1 or 2"},
  };
  return records;
}

const std::vector<SubsetRecord>& DermalRecords() {
  // Numbered separately from the other contact library: record 1 in a dermal contact set is the
  // hand surface fraction, not the breathing rate.
  static const std::vector<SubsetRecord> records = {
      {0, .25f, 0, 0, "", "Hand surface fraction"},
      {4, 10, 2, 0, "", "Normal, no cap"},
      {12, .3f, 0, 0, "", "Binary contact"},
  };
  return records;
}

const std::vector<SubsetRecord>& ResidueRecords() {
  // Types 8 and 9 name other records of this same table, so the sixth record multiplies records 1
  // and 2 and the seventh adds records 1, 2 and 3. Reordering would change those results as well
  // as the scenarios that use them.
  static const std::vector<SubsetRecord> records = {
      {0, .1f, 0, 0, "", "Day of application"},
      {1, .01f, .02f, 0, "", "First week"},
      {5, .05f, 1.5f, .5f, "", "Lognormal residue"},
      {6, 0, 0, 0, "Residue1.RDF", "Residues from a file"},
      {7, 0, 3, 0, "", "Cumulative residue table"},
      {8, 1, 2, 0, "", "Product of 1 and 2"},
      {9, 1, 2, 3, "", "Sum of 1, 2 and 3"},
      {13, 0, 2, 0, "Sample.MRS", "Constant of the master"},
  };
  return records;
}

std::string SubsetText(int16_t kind, const std::vector<SubsetRecord>& records, const char* doc) {
  library::LibraryTables t;
  library::InitTables(t, "9.02");
  library::SetLibraryKind(t, kind);
  t.g_LibState = library::kSubset;
  library::SizeRecordTables(t);
  for (size_t i = 0; i < records.size(); ++i) {
    // The library tables count records from 1, the vector from 0.
    const int r = static_cast<int>(i) + 1;
    const SubsetRecord& s = records[i];
    t.g_LibType[r] = s.type;
    // Slot 0 is a placeholder, so that parameter n stands at subscript n.
    t.g_LibParam[r] = {0, s.p1, s.p2, s.p3};
    t.g_LibFileRef[r] = s.file;
    t.g_LibDesc[r] = s.desc;
    if (s.type == library::kTypeCumulative) {
      const int table = ++t.g_NumCumDists;
      // The table number replaces the 0 given as p1. For contact record 7, the first cumulative
      // one, the parameters become 1, 3, 0: table 1 with three pairs. The p2 of a type-7 record
      // must therefore stay equal to the number of pairs stored below.
      t.g_LibParam[r][1] = static_cast<float>(table);
      const float pct[] = {0, 50, 100};
      const float amt[] = {.5f, 1, 2};
      for (int j = 1; j <= 3; ++j) {
        t.g_LibCumPct[table][j] = pct[j - 1];
        t.g_LibCumAmt[table][j] = amt[j - 1];
      }
    }
  }
  t.g_HighestRecord = static_cast<int16_t>(records.size());
  return library::EncodeLibraryFile(t, {1}, doc);
}

void Schedules(TreatmentModel& m) {
  // Self-application: regular intervals, schedules 1 and 3 (2 deleted).
  treatment::ApplicationSchedules& sa = m.g_Schedules[kSA];
  sa.Model = 1;
  sa.AppTimeUnits = 2;
  // Numbers 1 and 3 leave a gap at 2, while NumSchedules counts the schedules present, not the
  // highest number. Their probabilities add up to 1.
  SetSchedule(sa, 1, 4, .5f, "Monthly");
  SetSchedule(sa, 3, 13, .5f, "");
  sa.NumSchedules = 2;
  // Slot 0 is unused; the seven day values after it add up to 1, as they do for the professional
  // schedules.
  sa.DayProb = {0, .1f, .1f, .1f, .2f, .2f, .2f, .1f};
  // Professional application: seasonal, in days, on the same weekday.
  treatment::ApplicationSchedules& pa = m.g_Schedules[kPA];
  pa.Model = 2;
  pa.AppTimeUnits = 1;
  pa.SameWeekday = 1;
  SetSchedule(pa, 1, 3, .6f, "Spring and fall");
  // Schedule 1 has three applications, so entries 2 and 3 are filled; schedule 2 has a single
  // application and needs none.
  pa.FollowOn[1][2] = 30;
  pa.FollowOn[1][3] = 150;
  SetSchedule(pa, 2, 1, .4f, "");
  pa.NumSchedules = 2;
  pa.DayProb = {0, 0, .2f, .2f, .2f, .2f, .2f, 0};
  pa.WeekTableRows = 2;
  pa.WeekTableThru[1] = 13;
  // Cumulative fractions: a quarter falls in weeks 1 to 13, and the remaining 0.75 in weeks 14 to
  // 52, where the last row must reach 1.
  pa.WeekTableCumPct[1] = .25f;
  pa.WeekTableThru[2] = 52;
  pa.WeekTableCumPct[2] = 1;
}

// The included populations of the sample, in the order of the contact
// lists.
const std::vector<int> kPopulations = {1, 2, 4, 6};

void Routes(TreatmentModel& m) {
  using treatment::kDermal;
  using treatment::kInhalation;
  using treatment::kOral;
  // Subscript 0 is unused in these route arrays; routes run from 1 to 3.
  m.g_RouteDone = {0, 1, 1, 1};
  m.g_ContactNormalized = {0, 0, 1, 0};
  m.g_ContactLibFile = {"", kSampleContactLibrary, kDermalContactLibrary, kSampleContactLibrary};
  m.g_ResidueLibFile = {"", kSampleResidueLibrary, kSampleResidueLibrary, kSampleResidueLibrary};
  // Inhalation: weekday and weekend sets, a through-day and a degradation
  // scenario.
  m.g_ContactWeekMode[kInhalation] = 1;
  // Two periods, through week 26 and through week 52, so each list has two records: population 1
  // uses record 1 in the first period and record 2 in the second. The applicator uses record 5 in
  // both.
  SetContactSet(m, kInhalation, 1, {26, 52}, kPopulations, {{1, 2}, {1, 2}, {3, 3}, {4, 4}}, {5, 5});
  SetContactSet(m, kInhalation, 2, {52}, kPopulations, {{6}, {6}, {6}, {6}}, {7});
  // The scenario setters do not count, so the number of scenarios is stored here and must match
  // the calls that follow.
  m.g_NumResidueScenarios[kInhalation] = 2;
  // Residue record 1 holds through day 0, record 2 through day 7 and record 3 through day 30, the
  // last row ending on the maximum persistence of 30 days.
  SetThroughDayScenario(m, kInhalation, 1, 30, 7, {{0, 1}, {7, 2}, {30, 3}});
  AssignSchedules(m, kInhalation, 1, kSA, {1, 3});
  // Day-0 residue from record 4 with a half-life of 7.5 days; the 60 days of persistence span
  // eight half-lives.
  SetDegradationScenario(m, kInhalation, 2, 60, 0, 4, 1, 7.5f);
  AssignSchedules(m, kInhalation, 2, kPA, {-1});
  // Dermal: one set, every schedule in one scenario, hand-to-mouth by a
  // contact record for infants and by a percent for young children.
  SetContactSet(m, kDermal, 1, {52}, kPopulations, {{1}, {1}, {2}, {2}}, {3});
  m.g_NumResidueScenarios[kDermal] = 1;
  SetThroughDayScenario(m, kDermal, 1, 14, 5, {{0, 5}, {14, 6}});
  AssignSchedules(m, kDermal, 1, kSA, {-1});
  AssignSchedules(m, kDermal, 1, kPA, {-1});
  m.g_HtMIndex[1] = 3;
  m.g_HtMPercent[2] = 12.5f;
  // Oral: one set, a degradation scenario of the straight-line type.
  SetContactSet(m, kOral, 1, {52}, kPopulations, {{8}, {8}, {8}, {8}}, {0});
  m.g_NumResidueScenarios[kOral] = 1;
  SetDegradationScenario(m, kOral, 1, 90, 0, 1, 2, 45);
  AssignSchedules(m, kOral, 1, kSA, {1, 3});
  AssignSchedules(m, kOral, 1, kPA, {1, 2});
}

}  // namespace

std::unique_ptr<TreatmentModel> SampleTreatment() {
  auto made = std::make_unique<TreatmentModel>();
  TreatmentModel& m = *made;
  // Initialization comes before any field is set, because Schedules and Routes write straight into
  // the model's tables.
  treatment::InitTreatmentModel(m, 6);
  m.g_DocLines[1] = "Sample treatment scenario";
  m.g_DocLines[2] = "of a synthetic installation";
  m.g_TreatmentType = "Residential Lawns";
  m.g_TreatProb[0] = 12.5f;
  // The flags at 1, 2, 4 and 6 must agree with kPopulations, whose numbers Routes uses as
  // subscripts for the contact lists.
  m.g_PopIncluded = {0, 1, 1, 0, 1, 0, 1};
  m.g_ProbSelfApp = .75f;
  m.g_TreatmentChemical = "Sampleazine";
  m.g_Comment = "For tests only";
  Schedules(m);
  Routes(m);
  return made;
}

void WriteTreatmentFiles(Output& out) {
  // The folder has to exist before the files below are written into it.
  out.CreateFolder(kWorkingFolder);
  const std::string folder = std::string(kWorkingFolder) + "/";
  out.WriteText(folder + kSampleContactLibrary,
                SubsetText(library::kContact, ContactRecords(), "Sample contact subset"));
  out.WriteText(folder + kDermalContactLibrary,
                SubsetText(library::kContact, DermalRecords(), "Sample dermal contact subset"));
  out.WriteText(folder + kSampleResidueLibrary,
                SubsetText(library::kResidue, ResidueRecords(), "Sample residue subset"));
  // The residue subset's type-13 record names a record of the master, which
  // lies beside it as the record's bare name says.
  WriteMasterLibrary(out, library::kResidue, folder + kResidueMasterLibrary);
  // The project folder passed here is the one the libraries were written to, which lets the
  // composed file name them without a path.
  out.WriteText(folder + kSampleTreatmentFile, ComposeScenarioFile(*SampleTreatment(), out.Path(folder)));
}

}  // namespace installation
