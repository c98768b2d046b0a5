/*
 * Composes one batch file in the residues folder that pairs each of three sample residue files
 * with a report name. The data set's facts supply both extensions, so the batch names files of its
 * own data set.
 */
#include "tools/make-installation/BatchFiles.h"

#include <string>

#include "common/BatchFileLayout.h"
#include "common/DataSet.h"
#include "platform/files/PrintWriter.h"

namespace installation {

void WriteBatchFiles(Output& out, const Options& options) {
  const common::DataSetFacts& facts = common::FactsOf(static_cast<int16_t>(options.dataSet));
  // The extensions come without a dot, so it is added here and in the batch name below.
  const std::string residue = std::string(".") + facts.residueExtension;
  const std::string name = std::string("residues/") + kSampleBatchFile + "." + facts.batchExtension;
  files::PrintWriter file;
  file.Open(out.Path(name));
  file.Text(common::ComposeBatchFile({"Sample batch of the synthetic installation",
                                      "The three sample residue files, one report each"},
                                     {{kSampleResidueFile + residue, "SampleRpt"},
                                      {kSampleMonteCarloFile + residue, "SampleMCRpt"},
                                      {kSampleCumulativeFile + residue, "SampleCumRpt"}}));
  out.Check(file.Commit(), "batch file");
}

}  // namespace installation
