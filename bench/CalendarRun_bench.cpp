// The calendar run's hot loop: runs of the quarterly analysis (every
// person-iteration over the 365 days of the year) from the pass file to the
// reports, on a generated installation: a dietary run over the two-day
// survey; a residential run of the sample treatment file on the dermal
// route alone; and the residential run of the sample master list
// (Sample.AGM: Lawn, PetSpot, Indoor) that the settings window sets up as
// a user's run does (analysis type 10, ages 0 to 100) and then runs again
// from the pass file it wrote; and the population count, the walk of the
// survey alone.  Reported: person-days per second and the heap allocations
// per person-day (counted by the replaced global operator new).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/SorvContext.h"
#include "calendar/loading/DistributionSetUp.h"
#include "calendar/run/HostReading.h"
#include "calendar/run/AnalysisPassFile.h"
#include "calendar/run/BodyHeight.h"
#include "calendar/driver/RunExposureAnalysis.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/calendar/RunRows.h"
#include "tools/make-installation/Installation.h"

namespace {
std::atomic<int64_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Kept out of line: inlined into a caller, the free() would be matched
// against the operator new that allocated and warned of as a mismatch.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

/// A generated installation of `persons` two-day participants in a fresh
/// folder, made the current folder.
std::string MakeInstallation(int persons) {
  std::string pattern = (std::filesystem::temp_directory_path() / "calendar-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  installation::Options options;
  options.folder = pattern;
  options.persons = persons;
  options.dataSet = 2;
  const std::string failure = installation::WriteInstallation(options);
  if (!failure.empty()) throw std::runtime_error(failure);
  std::filesystem::current_path(pattern);
  return pattern;
}

calendar::AnalysisPass QuarterlyDietaryPass(const std::string& folder, int16_t iterations) {
  calendar::AnalysisPass p;
  p.g_AnalysisName = "Benchmark";
  p.g_DietaryYN = "Y";
  p.g_ResidueFile = folder + "/residues/Sample.R08";
  p.ReportFileName = "Report.TXT";
  p.g_WorkingFolder = folder + "/";
  p.g_VersionText = "9.14";
  p.g_AnalysisType = 10;
  p.g_Iterations = iterations;
  p.g_RfDOral = 0.01f;
  p.g_MaxExpOral = 1;
  p.IncludeOral = 1;
  p.population.SelectSex = {0, 1, 1};
  p.population.SelectAgeHigh = 120;
  p.population.SelectRace = {0, 1, 1, 1, 1};
  p.population.SelectDivision = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  p.population.SelectNursing = {1, 1, 1};
  p.population.g_PopulationCode = 7;
  return p;
}

/// The residential form of the pass: the sample treatment file checked and
/// its distribution files set up as the run checker does.
bool MakeResidential(const std::string& folder, calendar::SorvData& data, calendar::AnalysisPass& p) {
  const std::vector<calendar::testing::RunRow> rows = {{folder + "/work/Sample.RUD", 2}};
  ui::ScriptedHost host("");
  if (calendar::testing::CheckRows(host, data, rows) != 0) return false;
  data.run.g_NonDietaryYN = "Y";
  int16_t status = 0;
  calendar::ShowOutcomes(host, calendar::SetUpDistributionFiles(data, calendar::HostReadingWindow(host), status));
  if (status != 0) return false;
  p.g_DietaryYN = "N";
  p.g_NonDietaryYN = "Y";
  p.g_AGMFileRun = folder + "/Sample.AGM";
  p.g_NAGMEntries = 1;
  p.rows = {{rows[0].file, 2, 1, {0, 1, 1, 1}, "", 0}};
  p.sizes = data.sizes;
  p.edf = {{}};
  p.cdf = {{}};
  for (int f = 1; f <= data.library.g_NEDFiles.Value(1); ++f) p.edf[0].push_back(data.dist.g_EDF(1, f));
  for (int f = 1; f <= data.library.g_NCDFiles.Value(1); ++f) p.cdf[0].push_back(data.dist.g_CDF(1, f));
  p.IncludeOral = 0;
  p.IncludeDermal = 1;
  p.g_RfDDermal = 1;
  p.g_MaxExpDermal = 10;
  p.g_Seed = 3;
  return true;
}

/// The settings window's steps of a user's residential run of the sample
/// master list: type 10, every age, `iterations` iterations.
std::string MasterListScript(const std::string& folder, int iterations) {
  return "click frmStartUp.mnuCompute\n"
         "type frmZaZi.txtAnalysis \"Sample lawn\"\n"
         "click frmZaZi.chkNonDietary\n"
         "file \"" + folder + "/Sample.AGM\"\n"
         "answer OK\n"
         "click frmZaZi.optOther\n"
         "type frmZaZi.txtOtherYear1 \"0\"\n"
         "type frmZaZi.txtOtherYear2 \"100\"\n"
         "select frmZaZi.cmbType #9\n"
         "type frmZaZi.txtNSIMS \"" + std::to_string(iterations) + "\"\n"
         "click frmZaZi.cmdRun\n"
         "answer Cancel\n"  // no further check of the regions
         "answer OK\n";     // the time-keeper file read
}

/// Person-days per second and allocations, counted over every person of
/// the installation.
void Report(benchmark::State& state, int persons, int iterations, int64_t allocations) {
  const double runs = static_cast<double>(state.iterations());
  const double personDays = static_cast<double>(persons) * iterations * 365;
  state.counters["person_days"] = benchmark::Counter(personDays * runs, benchmark::Counter::kIsRate);
  state.counters["allocs_per_person_day"] = static_cast<double>(allocations) / (personDays * runs);
  state.counters["allocs_per_person_iteration"] =
      static_cast<double>(allocations) / (static_cast<double>(persons) * iterations * runs);
}

/// The timed loop: the run driver on the pass file written, the boxes it
/// shows answered by `answers`, in run mode `mode` (1: the population count).
void TimeRuns(benchmark::State& state, calendar::SorvData& data, const std::string& answers, int persons,
              int iterations, int16_t runMode = 0) {
  int64_t allocations = 0;
  for (auto _ : state) {
    if (state.error_occurred()) break;
    ui::ScriptedHost host(answers);
    int32_t person = 0;
    int16_t target = 0, mode = runMode, status = 0;
    const int64_t before = g_allocations.load();
    calendar::RunExposureAnalysis(host, data, calendar::RunWindows{}, person, target, mode, status);
    allocations += g_allocations.load() - before;
    if (status != 0) state.SkipWithError(host.Transcript().c_str());
  }
  if (runMode == 0) return Report(state, persons, iterations, allocations);
  const double counted = static_cast<double>(persons) * static_cast<double>(state.iterations());
  state.counters["persons"] = benchmark::Counter(counted, benchmark::Counter::kIsRate);
}

/// The run driver's data for the installation in `folder`: its folders and
/// the body-height table.
void SetUpRunData(calendar::SorvData& data, const std::string& folder) {
  data.setup.g_WorkingFolder = folder + "/";
  data.setup.g_ConsumptionFolder = folder + "/consumption/";
  float unused = 0;
  calendar::EstimateBodyHeight(data.heights, 0, 0, 0, 0, 0, unused, 1);
}

void LeaveInstallation(const std::filesystem::path& previous, const std::string& folder) {
  std::filesystem::current_path(previous);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void RunQuarterly(benchmark::State& state, bool residential) {
  const int persons = static_cast<int>(state.range(0));
  const auto iterations = static_cast<int16_t>(state.range(1));
  const std::filesystem::path previous = std::filesystem::current_path();
  const std::string folder = MakeInstallation(persons);
  calendar::SorvData data;
  SetUpRunData(data, folder);
  calendar::AnalysisPass pass = QuarterlyDietaryPass(folder, iterations);
  if ((residential && !MakeResidential(folder, data, pass)) ||
      !calendar::WriteAnalysisPassFile(pass, calendar::PassFileForm::kFull).ok()) {
    state.SkipWithError("the run could not be set up");
    return;
  }
  TimeRuns(state, data, "", persons, iterations);
  LeaveInstallation(previous, folder);
}

/// The user's run of the sample master list through the settings window
/// (not timed), then the run driver again on the pass file and tables that
/// the window's check left, as the timed loop.
void BM_SampleMasterListRun(benchmark::State& state) {
  const int persons = static_cast<int>(state.range(0));
  const auto iterations = static_cast<int16_t>(state.range(1));
  const std::filesystem::path previous = std::filesystem::current_path();
  const std::string folder = MakeInstallation(persons);
  {
    ui::ScriptedHost host(MasterListScript(folder, iterations));
    calendar::SorvContext program(host);
    try {
      calendar::StartSorv(program);
      host.Play();
    } catch (const std::exception& e) {
      state.SkipWithError((std::string(e.what()) + "\n" + host.Transcript()).c_str());
    }
    TimeRuns(state, program, "answer OK\n", persons, iterations);  // the time-keeper file read
  }
  LeaveInstallation(previous, folder);
}

/// The population count of the settings window's Compute Current Pop Size
/// (every age, both sexes): the walk of the intake data sets alone, each
/// person tested against the population.
void BM_PopulationCount(benchmark::State& state) {
  const int persons = static_cast<int>(state.range(0));
  const std::filesystem::path previous = std::filesystem::current_path();
  const std::string folder = MakeInstallation(persons);
  calendar::SorvData data;
  SetUpRunData(data, folder);
  if (!calendar::WriteAnalysisPassFile(QuarterlyDietaryPass(folder, 1), calendar::PassFileForm::kShort).ok()) {
    state.SkipWithError("the count could not be set up");
    return;
  }
  TimeRuns(state, data, "", persons, 1, 1);
  LeaveInstallation(previous, folder);
}

void BM_QuarterlyDietaryRun(benchmark::State& state) { RunQuarterly(state, false); }
void BM_QuarterlyResidentialRun(benchmark::State& state) { RunQuarterly(state, true); }

// 2,000 participants and the full-size sample of 24,621, 1 and 10
// iterations.
constexpr int kFullSize = 24621;
BENCHMARK(BM_QuarterlyDietaryRun)
    ->Args({2000, 1})
    ->Args({2000, 10})
    ->Args({kFullSize, 1})
    ->Args({kFullSize, 10})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuarterlyResidentialRun)->Args({2000, 1})->Args({2000, 10})->Args({kFullSize, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleMasterListRun)->Args({2000, 1})->Args({kFullSize, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopulationCount)->Arg(kFullSize)->Unit(benchmark::kMillisecond);

}  // namespace
