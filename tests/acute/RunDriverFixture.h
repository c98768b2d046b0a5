// The acute program on a generated installation with a residue file open,
// its distribution files read into the run's value file and a pass file
// written as the main window's launch writes it; then the engine's call.
#pragma once

#include <cctype>
#include <string>

#include "acute/AcuteFileCommands.h"
#include "acute/AcuteRdfReading.h"
#include "acute/engine/AcutePassFile.h"
#include "acute/inputs/AcuteRdfFiles.h"
#include "acute/run/AcuteRun.h"
#include "acute/run/AcuteRunContext.h"
#include "platform/files/RecordFile.h"
#include "tests/acute/AcuteProgram.h"

namespace acute {

class RunDriverFixture {
 public:
  explicit RunDriverFixture(const std::string& script, int persons = 20, uint32_t seed = 1)
      : p(script, 2, persons, seed), c(*p.context) {}

  /// Opens a residue file of the residue folder as the File menu does, and
  /// reads its distribution files into "rdfacute.tmp".
  void Open(const std::string& name) {
    c.names.g_ResFl = p.Residues() + name;
    int16_t failure = 0;
    ReadAcuteResidueFile(c, 4, failure);
    ASSERT_EQ(failure, 0) << p.Transcript();
    const int16_t highest = c.residue.tables.g_HighestRDL;
    if (c.residue.tables.g_NRdlEntries == 0) return;
    c.rdf.Size(highest);
    files::RecordFile values;
    ASSERT_TRUE(values.Open(kRdfTempFileName, 4, files::RecordMode::kCreate).ok());
    int32_t records = 0;
    ASSERT_EQ(ReadRdfFiles(c, c.residue.rdl, highest, values, records, c.names.g_ResFl), 0) << p.Transcript();
    ASSERT_TRUE(values.Close().ok());
  }

  /// The pass file of a single run of the open residue file: total
  /// population, exposure per kg body weight, the residue file's doses.
  AcutePassFile SingleRun(int16_t monteCarlo = 0, int16_t iterations = 1, int16_t seed = 0) {
    AcutePassFile pass;
    pass.g_ResFl = c.names.g_ResFl;
    pass.ResidueFolder = p.Residues();
    pass.g_DivideByBodyWeight = 1;
    pass.g_MonteCarlo = monteCarlo;
    pass.Iterations = iterations;
    pass.g_Seed = seed;
    pass.g_ARfD = c.residue.tables.g_ARfD;
    pass.g_AcuteNoel = c.residue.tables.g_AcuteNoel;
    pass.g_PadValue.assign(41, 0.0f);
    pass.RunCommentLine = PassFileCommentLine("Test run");
    pass.StdPopulationSelected.assign(static_cast<size_t>(c.support.g_NStdPopulations) + 1, 0);
    pass.StdPopulationSelected[1] = 1;
    if (monteCarlo != 0) pass.list = PassListOf(c.residue.rdl, c.rdf, c.residue.tables.g_HighestRDL);
    return pass;
  }

  /// The chemicals of a cumulative analysis, as the main window builds them
  /// when every list entry is a cumulative distribution file: in order of
  /// first appearance, names compared without case.
  void TakeChemicals() {
    AcuteCumulativeChemicals& chem = c.chemicals;
    const int16_t highest = c.residue.tables.g_HighestRDL;
    chem = {};
    chem.g_ChemicalList.assign(41, "");
    chem.g_ChemicalColumn.assign(static_cast<size_t>(highest) + 1, {});
    auto same = [](std::string a, std::string b) {
      for (char& ch : a) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      for (char& ch : b) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return a == b;
    };
    for (size_t i = 1; i <= static_cast<size_t>(highest); ++i) {
      if (c.residue.rdl.g_RdlType[i] == 0) continue;
      for (int16_t j = 1; j <= c.rdf.g_RdfNChemicals[i]; ++j) {
        const std::string& name = c.rdf.g_RdfChemicalName[i][static_cast<size_t>(j)];
        int16_t k = 1;
        while (k <= chem.g_NChemicals && !same(chem.g_ChemicalList[static_cast<size_t>(k)], name)) ++k;
        if (k > chem.g_NChemicals) chem.g_ChemicalList[static_cast<size_t>(++chem.g_NChemicals)] = name;
        chem.g_ChemicalColumn[i][static_cast<size_t>(k)] = j;
      }
    }
  }

  /// Writes the pass file and calls the engine as the launch does.
  int16_t Run(const AcutePassFile& pass) {
    EXPECT_TRUE(WriteAcutePassFile(pass, c.handOff.g_PadFirstPopulation).ok());
    return RunAcuteAnalysis(c, 0);
  }

  /// The last run's state.
  const AcuteRunContext& last() const { return *c.lastRun; }
  const PassStatistics& stats() const { return c.lastRun->analysis.stats; }

  AcuteProgram p;
  AcuteContext& c;
};

}  // namespace acute
