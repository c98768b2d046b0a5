// A small acute analysis over hand-made intake files: three commodities
// (food forms 1-2, 3, none), the total population, and the settings a test
// changes before it runs the passes.
#pragma once

#include <string>
#include <vector>

#include "acute/engine/AnalysisPasses.h"
#include "acute/engine/RdlMeans.h"
#include "tests/acute/IntakeFixture.h"
#include "tests/support/TempFolder.h"

namespace acute {

class AnalysisFixture {
 public:
  AnalysisFixture() {
    a.walk.g_DataSetFlag = 2;
    a.walk.g_ConsumptionFirst = 1;
    a.walk.g_ConsumptionLast = 1;
    a.walk.ConsumptionFolder = folder.path() + "/";
    a.walk.IntakeFileName[1] = "Intake1";
    a.walk.HouseholdsTotal = 10;
    a.master.g_CommodityNFFMaster = {0, 2, 1, 0};
    a.master.g_CommodityFirstFF = {0, 1, 3, 0};
    a.master.g_FfCode = {0, 101, 102, 201};
    SizeRunResidueTables(3, 3, a.residueTables);
    a.distributions.Resize(0);
    a.values.g_RdfValuesInMemory = 1;
    SelectStandard({1});
  }

  /// The selected standard populations of data set 2.
  void SelectStandard(std::initializer_list<int16_t> populations) {
    std::vector<int16_t> flags(25, 0);
    for (int16_t p : populations) flags[static_cast<size_t>(p)] = 1;
    BuildPopulationCodeTable(2, 24, flags, a.populations);
  }

  /// Food form f carries residue r with factors 1 (its own food-form row).
  void Residue(size_t f, float residue) {
    const size_t c = f <= 2 ? 1 : 2;
    a.residueTables.g_RowNFF[c] = 1;
    a.residueTables.g_FfResidue[f] = residue;
    a.residueTables.g_FfAdj1[f] = 1.0f;
    a.residueTables.g_FfAdj2[f] = 1.0f;
  }

  void Intake(const std::string& bytes) { folder.Write("Intake1", bytes); }

  /// The preparation of a run and its passes.
  EngineOutcome RunPasses() {
    if (a.g_McListCount != 0) {
      EngineOutcome means = ComputeRdlMeans(a.distributions, a.values, rdlMean);
      if (!means.ok()) return means;
    }
    EngineOutcome prepared = PrepareResidueTables(a.residueTables, a.master, a.distributions, rdlMean,
                                                  a.g_McListCount != 0 ? 1 : 0, hold, 0, a.residues);
    if (!prepared.ok()) return prepared;
    PassProgress progress;
    progress.ProgressHeadText = "Residue file: test";
    progress.cancelRequested = [this] { return ++households == cancelAt; };
    progress.showProgress = [this](const std::string& label) { labels.push_back(label); };
    return RunAnalysisPasses(a, progress);
  }

  testing_support::TempFolder folder;
  AcuteAnalysis a;
  std::vector<float> rdlMean;
  int16_t hold = 0;
  int households = 0, cancelAt = -1;
  std::vector<std::string> labels;
};

}  // namespace acute
