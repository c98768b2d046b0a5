// The survey intake walks alone on the full-size installation (data set 2,
// 24,621 two-day participants in 27,638 households): the acute engine's
// walk of its two daily-total files, every participant handed on and
// nothing computed, and the calendar program's population count, which
// walks its three intake data sets and tests each person against the
// population.  The counters give participants and intake bytes a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "acute/engine/SurveyWalk.h"
#include "calendar/driver/RunExposureAnalysis.h"
#include "calendar/run/AnalysisPassFile.h"
#include "calendar/run/BodyHeight.h"
#include "platform/ui/ScriptedHost.h"
#include "tools/make-installation/CalendarSupportFiles.h"
#include "tools/make-installation/Installation.h"
#include "tools/make-installation/SurveyFiles.h"

namespace {

constexpr int kParticipants = 24621;

// Uses a folder of its own under the temporary directory, written when the named intake file is
// absent and otherwise reused, so the costly generation is paid once and stays out of the timings.
const installation::Options& FullSize() {
  static const installation::Options options = [] {
    installation::Options o;
    o.folder = (std::filesystem::temp_directory_path() / "survey-walk-bench-installation").string();
    o.persons = kParticipants;
    if (!std::filesystem::exists(o.folder + "/consumption/Exp4N3.ran")) installation::WriteInstallation(o);
    return o;
  }();
  return options;
}

// Adds the sizes of the first count names. The folder must end in a slash, since the names are
// appended directly, and a missing file ends in an exception from file_size.
double FileBytes(const std::string& folder, const char* const* names, size_t count) {
  double bytes = 0;
  for (size_t k = 0; k < count; ++k) bytes += static_cast<double>(std::filesystem::file_size(folder + names[k]));
  return bytes;
}

void BM_AcuteSurveyWalk(benchmark::State& state) {
  const std::string folder = FullSize().folder + "/consumption/";
  acute::SurveyWalkSettings settings;
  settings.g_DataSetFlag = 2;
  settings.g_ConsumptionFirst = 1;
  settings.g_ConsumptionLast = 2;
  // Slot 0 is blank because the walk counts its files from 1; slots 1 and 2 are the two files
  // whose sizes are added up below.
  settings.IntakeFileName = {"", installation::kDailyIntakeFiles[0], installation::kDailyIntakeFiles[1], "", ""};
  settings.ConsumptionFolder = folder;
  settings.HouseholdsTotal = 27638;
  int64_t participants = 0;
  acute::SurveyWalkHandlers handlers;
  // Reads a field of each participant, so the walk has to deliver a filled record. The count runs
  // on over all iterations and therefore goes into the rate without the factor for the runs.
  handlers.participant = [&](const acute::SurveyParticipant& p) {
    participants += p.Day1ItemCount >= 0 ? 1 : 0;
    return common::EngineOutcome::Done();
  };
  handlers.cancelRequested = [] { return false; };
  handlers.showProgress = [](const std::string&) {};
  for (auto _ : state) {
    acute::SurveyWalkTotals totals;
    if (!acute::RunSurveyWalk(settings, handlers, totals).ok()) state.SkipWithError("the walk stopped");
    benchmark::DoNotOptimize(totals.PersonsRead);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["participants/s"] = benchmark::Counter(static_cast<double>(participants), benchmark::Counter::kIsRate);
  const double bytes = FileBytes(folder, installation::kDailyIntakeFiles.data(), 2);
  state.counters["bytes/s"] = benchmark::Counter(bytes * runs, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AcuteSurveyWalk)->Unit(benchmark::kMillisecond);

// Runs the calendar program's own entry point on a pass file written beforehand, so the time
// includes whatever that call does around the walk itself.
void BM_CalendarPopulationCount(benchmark::State& state) {
  const std::string folder = FullSize().folder;
  const std::filesystem::path previous = std::filesystem::current_path();
  // The pass file is written without being given a folder, so the working directory is changed
  // first. It belongs to the whole process, which is why the previous one is kept.
  std::filesystem::current_path(folder);
  calendar::AnalysisPass pass;
  pass.g_AnalysisName = "Benchmark";
  // Sex, race and division leave slot 0 at 0 and switch on every slot from 1, while nursing has
  // all three of its slots on. The tests against the population are thus made with none of these
  // choices switched off.
  pass.population.SelectSex = {0, 1, 1};
  pass.population.SelectAgeHigh = 120;
  pass.population.SelectRace = {0, 1, 1, 1, 1};
  pass.population.SelectDivision = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  pass.population.SelectNursing = {1, 1, 1};
  pass.population.g_PopulationCode = 7;
  if (!calendar::WriteAnalysisPassFile(pass, calendar::PassFileForm::kShort).ok()) {
    state.SkipWithError("no pass file");
    return;
  }
  calendar::SorvData data;
  data.setup.g_WorkingFolder = folder + "/";
  data.setup.g_ConsumptionFolder = folder + "/consumption/";
  float unused = 0;
  // Called for what it leaves in data.heights; the estimate goes into a variable nobody reads. It
  // stands before the loop so that it is not timed.
  calendar::EstimateBodyHeight(data.heights, 0, 0, 0, 0, 0, unused, 1);
  for (auto _ : state) {
    // Host, person and the status values are new in each iteration, because the engine takes them
    // by reference and could otherwise carry one run's result into the next.
    ui::ScriptedHost host("");
    int32_t person = 0;
    int16_t target = 0, mode = 1, status = 0;
    // A script failure is turned into status 1, so it takes the same way out as a stop of the
    // engine, with the host's transcript as the message.
    try {
      calendar::RunExposureAnalysis(host, data, calendar::RunWindows{}, person, target, mode, status);
    } catch (const ui::ScriptFailure&) {
      status = 1;
    }
    if (status != 0) {
      state.SkipWithError(host.Transcript().c_str());
      break;
    }
  }
  std::filesystem::current_path(previous);
  const double runs = static_cast<double>(state.iterations());
  // The engine hands back no participant count here, so the rate uses the size of the
  // installation, times the runs.
  state.counters["participants/s"] =
      benchmark::Counter(static_cast<double>(kParticipants) * runs, benchmark::Counter::kIsRate);
  state.counters["bytes/s"] = benchmark::Counter(
      FileBytes(folder + "/consumption/", installation::kCalendarIntakeFiles, 3) * runs, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CalendarPopulationCount)->Unit(benchmark::kMillisecond);

}  // namespace
