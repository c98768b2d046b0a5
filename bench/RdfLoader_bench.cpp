// Loading a distribution file of 32,000 values for the distribution
// computation: both passes, the sort and the table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dietary/DistTable.h"
#include "dietary/PelqContext.h"
#include "dietary/RdfLoader.h"
#include "platform/ui/ScriptedHost.h"

namespace {

// Writes a title line, the TOTALZ line and two blank lines, then 32,000 values one to a line.
std::string WriteFile() {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "rdf_loader_bench.RDF";
  std::ofstream out(path, std::ios::binary);
  out << "Benchmark distribution\r\nTOTALZ = 100\r\n\r\n\r\n";
  unsigned x = 12345;
  for (int i = 0; i < 32000; ++i) {
    // A fixed seed and wrapping unsigned arithmetic give the same file every time. The first step
    // yields 3554416254, whose shifted remainder 84438 is written as 84.438; values run from 0 to
    // 99.999, and every tenth line carries a trailing remark.
    x = x * 1103515245u + 12345u;
    out << (x >> 8) % 100000 / 1000.0 << (i % 10 == 0 ? " ' trial\r\n" : "\r\n");
  }
  return path.string();
}

void BM_LoadSortTabulate(benchmark::State& state) {
  const std::string path = WriteFile();
  ui::ScriptedHost host("");
  dietary::PelqContext context(host);
  for (auto _ : state) {
    dietary::RdfLoad load;
    if (dietary::LoadRdfDistribution(context, {path}, load) != 0) state.SkipWithError("the file did not load");
    // The sort covers slots 1 to count, and RdfTable is then given the values in order.
    dietary::QuickSortSingles(load.values, 1, load.count);
    dietary::DistTable table;
    dietary::RdfTable(load.files.front(), load.values, load.count, table);
    benchmark::DoNotOptimize(table);
    context.progressForm.Unload();
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadSortTabulate)->Unit(benchmark::kMillisecond);

}  // namespace
