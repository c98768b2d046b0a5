// The residential exposure engine's hot loop: persons over the year of the
// sample installation's run (three treatment files, five run rows in three
// run entries), one call per person, entry, day and route, as the run
// driver makes them.  Reports the time of one person-day call.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "calendar/residential/Sampling.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/calendar/residential/DriverLoop.h"
#include "tests/calendar/residential/SampleRun.h"
#include "tools/make-installation/Installation.h"

// The replacement allocation functions below pair malloc with free, which
// the compiler cannot see through where it inlines the standard library.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Every allocation of the process is counted, so that the benchmark shows
// what the person-days allocate (nothing, when the engine keeps its rule).
std::atomic<int64_t> g_allocations{0};

}  // namespace

void* operator new(size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

void BM_ResidentialPersonYear(benchmark::State& state) {
  installation::Options options;
  options.folder = (std::filesystem::temp_directory_path() / "residential-bench-installation").string();
  options.persons = 10;
  installation::WriteInstallation(options);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(options.folder);
  ui::ScriptedHost host("answer OK\nanswer OK\nanswer OK\n");
  calendar::testing::SampleRun run;
  const std::string failed = calendar::testing::PrepareSampleRun(host, options.folder + "/", run);
  if (!failed.empty()) {
    state.SkipWithError(("the sample run could not be prepared: " + failed).c_str());
    std::filesystem::current_path(previous);
    return;
  }
  calendar::AppexposArgs args;
  calendar::testing::PersonDays p;
  int64_t calls = 0;
  int16_t status = 0;
  double total = 0;
  int person = 0;
  const int64_t allocationsBefore = g_allocations.load();
  for (auto _ : state) {
    p.isApplicator = static_cast<int16_t>(person % 2);
    p.person[2] = static_cast<int16_t>(1 + person % 9);
    ++person;
    calendar::SampleDistributionSet(run.data, run.state, status);
    calendar::testing::WalkPerson(host, run.data, run.state, args, run.entries, p, [&](int16_t, int16_t) {
      ++calls;
      total += args.ResExposure[0];
    });
  }
  const int64_t allocations = g_allocations.load() - allocationsBefore;
  benchmark::DoNotOptimize(total);
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations));
  state.counters["calls"] = benchmark::Counter(static_cast<double>(calls));
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  std::filesystem::current_path(previous);
}
BENCHMARK(BM_ResidentialPersonYear)->Unit(benchmark::kMicrosecond);

}  // namespace
