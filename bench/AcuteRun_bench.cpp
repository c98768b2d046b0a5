// Whole acute runs through the run driver on the full-size installation
// (data set 2, 24,621 two-day participants): a deterministic run of the
// sample residue file, and Monte Carlo runs of 1,000 iterations a
// person-day, of the sample Monte Carlo file (a few commodities) and of a
// file in which every commodity draws its residue from one distribution
// file of 40,000 values (left in the value file, as beyond 32,000).  Each
// run is its calibration pass, its main pass and its reports; the counters
// give the main pass's person-days and food items per second of the whole
// run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "acute/AcuteContext.h"
#include "acute/AcuteFileCommands.h"
#include "acute/AcuteRdfReading.h"
#include "common/DataSet.h"
#include "common/ResidueFileLayout.h"
#include "common/WaterCommodities.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "acute/engine/AcutePassFile.h"
#include "acute/run/AcuteRun.h"
#include "acute/run/AcuteRunContext.h"
#include "platform/files/RecordFile.h"
#include "platform/ui/ScriptedHost.h"
#include "tools/make-installation/Installation.h"
#include "tools/make-installation/SurveyFiles.h"

namespace {

using namespace acute;

constexpr const char* kEveryFoodFile = "EveryFood.R08";

/// A residue file in which every food commodity row has residue 1 and one
/// pointer to entry 1, a distribution file of 40,000 values.
void WriteEveryFoodFile(const installation::Options& o) {
  files::PrintWriter values;
  values.Open(o.folder + "/residues/Wide.RDF");
  values.Text("Forty thousand values").EndLine().EndLine().EndLine().EndLine();
  for (int i = 1; i <= 40000; ++i) values.Text(numtext::ShortText(0.001f * static_cast<float>(i % 997))).EndLine();
  values.Commit();

  const installation::Catalogue c = installation::MakeCatalogue(o);
  files::PrintWriter file;
  file.Open(o.folder + "/residues/" + kEveryFoodFile);
  common::ResidueFileHeader header;
  header.chemicalName = "Everychlor";
  header.versionToken = common::ResidueVersionToken(common::DataSet::kNhanesTwoDay, c.versionId, true);
  header.rfdAcute = 0.05f;
  header.noelAcute = 5.0f;
  header.date = "01-15-2024/09:30:00";
  common::WriteResidueFileHeader(file, header);
  common::WriteRdlCount(file, 1);
  common::RdlEntry entry;
  entry.slot = 1;
  entry.type = 6;
  entry.fileName = "Wide.RDF";
  common::WriteRdlEntry(file, entry);
  common::WriteCommentAndMarker(file, "", 1);
  for (const installation::Commodity& m : c.commodities) {
    // Drinking water all sources and tap or bottled water cannot be taken
    // together; the foods are.
    if (common::IsDirectWater(m.index)) continue;
    common::CommodityResidueRow row;
    row.index = m.index;
    row.code = m.code.substr(0, m.code.find_last_not_of(' ') + 1);
    row.cropGroup = m.cropGroup;
    row.residue = 1;
    row.pointers = {0, 1, 0, 0, 0, 0};
    row.ratios = {0, 1, 0, 0, 0, 0};
    row.adj1 = 1;
    row.adj2 = 1;
    row.name = m.name;
    common::WriteCommodityRow(file, row, 1);
  }
  file.Commit();
}

const installation::Options& FullSize() {
  static const installation::Options options = [] {
    installation::Options o;
    o.folder = (std::filesystem::temp_directory_path() / "acute-run-bench-installation").string();
    o.persons = 24621;
    if (!std::filesystem::exists(o.folder + "/consumption/Acuto2.1")) installation::WriteInstallation(o);
    if (!std::filesystem::exists(o.folder + "/residues/" + kEveryFoodFile)) WriteEveryFoodFile(o);
    return o;
  }();
  return options;
}

/// Food items of the survey's daily-total files, each day counted.
double SurveyItems() {
  static const double items = [] {
    double n = 0;
    const installation::Options& o = FullSize();
    for (const auto& file : installation::MakeSurvey(o, installation::MakeCatalogue(o)).files) {
      for (const installation::SurveyHousehold& h : file) {
        for (const installation::SurveyPerson& p : h.persons) {
          n += static_cast<double>(p.dailyItems[0].size() + p.dailyItems[1].size());
        }
      }
    }
    return n;
  }();
  return items;
}

/// The residue file opened and its distribution files read, as the main
/// window does before its launch; then the pass file of the total
/// population.
void PrepareRun(AcuteContext& c, const std::string& residueFile, int16_t iterations) {
  c.names.g_ResFl = c.setup.g_ResidueFolder + residueFile;
  int16_t failure = 0;
  ReadAcuteResidueFile(c, 4, failure);
  AcutePassFile pass;
  pass.g_ResFl = c.names.g_ResFl;
  pass.ResidueFolder = c.setup.g_ResidueFolder;
  pass.g_DivideByBodyWeight = 1;
  pass.g_MonteCarlo = iterations > 1 ? 1 : 0;
  pass.Iterations = iterations;
  pass.g_Seed = 11;
  pass.g_PadValue.assign(41, 0.0f);
  pass.StdPopulationSelected.assign(static_cast<size_t>(c.support.g_NStdPopulations) + 1, 0);
  pass.StdPopulationSelected[1] = 1;
  if (pass.g_MonteCarlo != 0) {
    const int16_t highest = c.residue.tables.g_HighestRDL;
    c.rdf.Size(highest);
    files::RecordFile values;
    values.Open(kRdfTempFileName, 4, files::RecordMode::kCreate);
    int32_t records = 0;
    ReadRdfFiles(c, c.residue.rdl, highest, values, records, c.names.g_ResFl);
    values.Close();
    pass.list = PassListOf(c.residue.rdl, c.rdf, highest);
  }
  WriteAcutePassFile(pass, c.handOff.g_PadFirstPopulation);
}

void BM_AcuteRun(benchmark::State& state, const char* residueFile) {
  const installation::Options& options = FullSize();
  const std::string previous = std::filesystem::current_path().string();
  std::filesystem::current_path(options.folder);
  const int16_t iterations = static_cast<int16_t>(state.range(0));
  double personDays = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ui::ScriptedHost host("answer OK\n");
    AcuteContext context(host);
    context.acuteForm.Show();
    PrepareRun(context, residueFile, iterations);
    state.ResumeTiming();
    try {
      if (RunAcuteAnalysis(context, 0) != 0) state.SkipWithError("the run did not complete");
    } catch (const ui::ScriptFailure&) {
      state.SkipWithError(host.Transcript().c_str());
      break;
    }
    personDays = context.lastRun->analysis.stats.PopPersonDays[1];
  }
  std::filesystem::current_path(previous);
  const double runs = static_cast<double>(state.iterations());
  state.counters["person-days/s"] = benchmark::Counter(personDays * runs, benchmark::Counter::kIsRate);
  state.counters["items/s"] = benchmark::Counter(SurveyItems() * iterations * runs, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_AcuteRun, Deterministic, "Sample.R08")->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AcuteRun, MonteCarloSample, "SampleMC.R08")->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AcuteRun, MonteCarloEveryFood, kEveryFoodFile)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
