// The matching-file generator's engine on the full-size installation (data
// set 2, 24,621 two-day participants): the cohort size calculation (the
// walk of the three intake files, "piddemog.tmp" and the size report) and
// the generation of the matching file, without criteria (8 cohorts) and
// with sex, ethnicity, income and body mass for every age group (440
// cohorts), with statistical weights.  The counter gives participants a
// second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "matching/MatchContext.h"
#include "platform/ui/ScriptedHost.h"
#include "tools/make-installation/Installation.h"

namespace {

using namespace matching;

constexpr int kParticipants = 24621;

const installation::Options& FullSize() {
  static const installation::Options options = [] {
    installation::Options o;
    o.folder = (std::filesystem::temp_directory_path() / "matching-bench-installation").string();
    o.persons = kParticipants;
    if (!std::filesystem::exists(o.folder + "/consumption/Exp4N3.ran")) installation::WriteInstallation(o);
    return o;
  }();
  return options;
}

void BM_CohortMatching(benchmark::State& state, bool allCriteria) {
  const std::string previous = std::filesystem::current_path().string();
  std::filesystem::current_path(FullSize().folder);
  const int16_t mode = static_cast<int16_t>(state.range(0));
  for (auto _ : state) {
    // The generation's completion message and the documentation's.
    ui::ScriptedHost host(mode == 3 ? "answer OK\nanswer OK\n" : "");
    MatchContext context(host);
    context.mainForm.Show();
    for (int16_t i = 0; i < 40 && allCriteria; ++i) {
      if (i % 5 != 2) context.mainForm.chkGroup(i).SetValue(ui::vbChecked);
    }
    context.doc.g_DocFileName = context.folders.g_WorkingFolder + "Bench.DMXN";
    int16_t status = 0;
    if (mode == 3) {
      state.PauseTiming();
      context.mainForm.RunCohortMatching(1, status);
      state.ResumeTiming();
    }
    context.mainForm.RunCohortMatching(mode, status);
    if (status != 0) state.SkipWithError("the engine stopped");
  }
  state.counters["participants/s"] =
      benchmark::Counter(static_cast<double>(kParticipants) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  std::filesystem::current_path(previous);
}

BENCHMARK_CAPTURE(BM_CohortMatching, NoCriteria, false)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_CohortMatching, AllCriteria, true)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
