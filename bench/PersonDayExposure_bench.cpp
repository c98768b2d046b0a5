// Person-day exposure, the acute engine's inner loop: one day of 17 food
// items under Monte Carlo iterations, and a main pass over a generated
// full-size survey (24,621 two-day participants) where every food form
// draws from a distribution file of 30,000 values held in memory; and the
// survey walk of a pass alone, over the same files.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "acute/engine/AnalysisPasses.h"
#include "acute/engine/ExposureBins.h"
#include "acute/engine/RdlMeans.h"
#include "acute/engine/SurveyWalk.h"
#include "common/SurveyIntakeWalk.h"
#include "tools/make-installation/Installation.h"
#include "tools/make-installation/SurveyFiles.h"

namespace {

using namespace acute;

/// Every commodity with residue 1 and one pointer column to entry 1, the
/// values of a distribution file.
struct EveryFoodformDraws {
  // Builds by hand the state a pass needs, counted from 1 throughout: slot 0 of each table is a
  // filler, so the commodity tables start with one 0 and the code table is one longer than the
  // number of food forms.
  explicit EveryFoodformDraws(const installation::Catalogue& c) {
    a.master.g_CommodityNFFMaster.assign(1, 0);
    a.master.g_CommodityFirstFF.assign(1, 0);
    for (const installation::Commodity& m : c.commodities) {
      a.master.g_CommodityNFFMaster.push_back(m.nFoodforms);
      a.master.g_CommodityFirstFF.push_back(m.firstFoodform);
    }
    a.master.g_FfCode.assign(static_cast<size_t>(c.nFoodforms()) + 1, 0);
    SizeRunResidueTables(static_cast<int16_t>(c.nCommodities()), static_cast<int16_t>(c.nFoodforms()), a.residueTables);
    a.residueTables.g_NPointerColumns = 1;
    // Starts at 1 to leave the filler row alone. Each real row gets residue 1 and adjustment 1, so
    // the drawn value is not scaled by them.
    for (size_t i = 1; i < a.residueTables.g_RowResidue.size(); ++i) {
      a.residueTables.g_RowResidue[i] = 1;
      a.residueTables.g_RowAdj1[i] = 1;
      // Slot 0 is unused; slot 1 points to entry 1 with ratio 1, which agrees with the single
      // pointer column set above. More columns would need both arrays filled to the same depth.
      a.residueTables.g_RowRdlPointer[i] = {0, 1, 0, 0, 0, 0};
      a.residueTables.g_RowRdlRatio[i] = {0, 1, 0, 0, 0, 0};
    }
    a.distributions.Resize(1);
    // Entry 1 is described as records 1 to 30000 of the values. The counts here have to agree with
    // the value vector below, which holds 30,001 floats because its slot 0 is not a record.
    a.distributions.g_RdlType[1] = kRdlValues;
    a.distributions.g_RdfFirstRecord[1] = 1;
    a.distributions.g_RdfNValueRecords[1] = 30000;
    a.distributions.g_RdfNResidues[1] = 30000;
    a.distributions.g_RdfCount7[1] = 40000;
    a.values = {"rdfacute.tmp", 30000, 1, std::vector<float>(30001, 0.5f)};
    a.g_McListCount = 1;
    a.g_Seed = 1;
    // Twenty-five slots for codes 1 to 24 with slot 0 unused. Code 1 alone is selected, which is
    // why the benchmarks read their statistics at index 1.
    std::vector<int16_t> selected(25, 0);
    selected[1] = 1;
    BuildPopulationCodeTable(2, 24, selected, a.populations);
    std::vector<float> means;
    // The order of these three calls matters: the means are an input of PrepareResidueTables, and
    // ComputeFoodFactors goes on working on the residues that call prepares.
    ComputeRdlMeans(a.distributions, a.values, means);
    PrepareResidueTables(a.residueTables, a.master, a.distributions, means, 1, 0, 0, a.residues);
    ComputeFoodFactors(a.residueTables, a.master, 0, a.residues);
  }
  AcuteAnalysis a;
};

// Times ProcessParticipant alone, so the statistics, bin bounds, seed and intake record that a
// survey pass would supply are set up by hand before the timed loop.
void BM_PersonDayIterations(benchmark::State& state) {
  installation::Options options;
  const installation::Catalogue catalogue = installation::MakeCatalogue(options);
  EveryFoodformDraws run(catalogue);
  AcuteAnalysis& a = run.a;
  ResetPassStatistics(1, a.stats);
  // Has to be set before SetBinBounds, which takes the scale to lay the bounds in the statistics.
  // Slot 0 is a filler here too.
  a.BinScale = {0, 0.05f};
  SetBinBounds(a.BinScale, a.stats);
  a.residues.RdfValues = a.values.RdfValues;
  a.draws.Seed(false, 1, 0);
  const int32_t iterations = static_cast<int32_t>(state.range(0));
  PersonDayScratch scratch;
  PersonDayPass pass{a.residues, a.draws, a.stats, a.BinScale, iterations, false};
  // Seventeen items of a day, read from a small intake record.
  std::string bytes;
  // The first field runs 1, 98, 195 and so on up to 1 + 97 * 16 = 1553, so the seventeen items are
  // all different and lie far apart instead of sharing neighbouring table rows.
  for (int k = 0; k < 17; ++k) {
    const std::vector<uint8_t> item = common::EncodeFoodItem({static_cast<int16_t>(1 + 97 * k), 50.0f, 0}, false);
    bytes.append(item.begin(), item.end());
  }
  const files::ByteReader file = files::ByteReader::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  // The 17 is the number of items encoded above; change both together, and the factor 17 in the
  // rate below, or the reader and the counter no longer fit the record.
  SurveyParticipant participant{1, 1, 1, 30, 'M', 1000, 70, 17, 0, {}, IntakeItemReader(file, 1, false)};
  Membership membership;
  // Membership is written directly instead of being tested against a population, and names the one
  // population selected in the setup.
  membership.AnyMember = 1;
  membership.members = {1};
  PersonDaySettings settings;
  settings.g_TwoDayAverage = 1;  // one day pass of the 17 items
  for (auto _ : state) {
    ProcessParticipant(participant, membership, settings, pass, scratch);
    benchmark::DoNotOptimize(a.stats.SumExposure[1]);
  }
  // One benchmark iteration handles 17 items under each Monte Carlo iteration: with the argument
  // 1000 that is 17,000 items.
  state.counters["items/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * iterations * 17,
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PersonDayIterations)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// The full-size installation of the acute benchmarks, written once.
const installation::Options& FullSize() {
  // The static makes the check run once per process. A folder left by an earlier run is reused as
  // it stands if this one intake file is there, so a change to the generator shows only after the
  // folder is deleted.
  static const installation::Options options = [] {
    installation::Options o;
    o.folder = (std::filesystem::temp_directory_path() / "acute-bench-installation").string();
    o.persons = 24621;
    if (!std::filesystem::exists(o.folder + "/consumption/Acut2.1")) installation::WriteInstallation(o);
    return o;
  }();
  return options;
}

/// The walk of its two daily-total files, as the run driver sets it up.
SurveyWalkSettings FullSizeWalk() {
  SurveyWalkSettings walk;
  walk.g_DataSetFlag = 2;
  walk.g_ConsumptionFirst = 1;
  walk.g_ConsumptionLast = 2;
  // Indexed by consumption file number: slot 0 is blank, and slots 1 and 2 are the range given by
  // g_ConsumptionFirst and g_ConsumptionLast.
  walk.IntakeFileName = {"", installation::kDailyIntakeFiles[0], installation::kDailyIntakeFiles[1], "", ""};
  walk.ConsumptionFolder = FullSize().folder + "/consumption/";
  walk.HouseholdsTotal = 27638;
  walk.SurveySize = common::SurveySizeOfSupportFile(FullSize().persons);
  return walk;
}

// Times RunSurveyPass as a whole, reading the intake files included. The argument is the number of
// Monte Carlo iterations per person-day, so comparing 10 with 100 separates the cost of the walk
// from that of the draws.
void BM_MainPassFullSize(benchmark::State& state) {
  const installation::Options& options = FullSize();
  EveryFoodformDraws run(installation::MakeCatalogue(options));
  AcuteAnalysis& a = run.a;
  a.walk = FullSizeWalk();
  a.BinScale = {0, 0.05f};
  a.g_IterationsThisPass = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    RunSurveyPass(a, "Computing Exposure", {});
    benchmark::DoNotOptimize(a.stats.SumExposure[1]);
  }
  // Multiplied by the runs below, so it is taken as the count of a single pass; that relies on
  // each pass starting its statistics afresh.
  const double personDays = a.stats.PopPersonDays[1];
  double items = 0;
  // The pass does not report its items, so the survey is made again in memory, outside the timed
  // loop, and the items of both days are added up. The total fits the files on disk as long as the
  // same options give the same survey.
  for (const auto& file : installation::MakeSurvey(options, installation::MakeCatalogue(options)).files) {
    for (const installation::SurveyHousehold& h : file) {
      for (const installation::SurveyPerson& p : h.persons) items += static_cast<double>(p.dailyItems[0].size() + p.dailyItems[1].size());
    }
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["person-days/s"] = benchmark::Counter(personDays * runs, benchmark::Counter::kIsRate);
  state.counters["items/s"] = benchmark::Counter(items * a.g_IterationsThisPass * runs, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MainPassFullSize)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

/// The survey walk alone: every participant handed on, nothing computed.
/// Counted: participants and intake bytes a second.
void BM_SurveyWalkFullSize(benchmark::State& state) {
  const SurveyWalkSettings walk = FullSizeWalk();
  int64_t participants = 0;
  SurveyWalkHandlers handlers;
  // Adds up over all benchmark iterations, because the counter lives outside the timed loop.
  handlers.participant = [&](const SurveyParticipant&) {
    ++participants;
    return EngineOutcome::Done();
  };
  handlers.cancelRequested = [] { return false; };
  handlers.showProgress = [](const std::string&) {};
  for (auto _ : state) {
    SurveyWalkTotals totals;
    if (!RunSurveyWalk(walk, handlers, totals).ok()) state.SkipWithError("the walk stopped");
    benchmark::DoNotOptimize(totals.PersonsRead);
  }
  double bytes = 0;
  for (const char* name : installation::kDailyIntakeFiles) {
    bytes += static_cast<double>(std::filesystem::file_size(walk.ConsumptionFolder + name));
  }
  const double runs = static_cast<double>(state.iterations());
  // Already the total of all runs, so it is not multiplied by them; the bytes are those of one
  // walk and are.
  state.counters["participants/s"] = benchmark::Counter(static_cast<double>(participants), benchmark::Counter::kIsRate);
  state.counters["bytes/s"] = benchmark::Counter(bytes * runs, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SurveyWalkFullSize)->Unit(benchmark::kMillisecond);

}  // namespace
