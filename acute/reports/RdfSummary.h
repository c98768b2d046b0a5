// The summary of the distribution files that the open residue file's list
// names, "rdf.tmp": per entry its file and the counts read from it, and
// for a cumulative analysis the chemicals over all files.
#pragma once

#include <cstdint>
#include <string>

namespace acute {

struct AcuteCumulativeChemicals;
struct AcuteRdfTables;
struct AcuteRdlTable;

inline constexpr const char* kRdfSummaryFileName = "rdf.tmp";

/// What the summary lists; the tables must outlive the call.
struct RdfSummaryInputs {
  const std::string& residueFileName;  ///< the full name in the title line
  const AcuteRdlTable& rdl;
  int16_t highestRdl = 0;
  const AcuteRdfTables& rdf;
  const AcuteCumulativeChemicals& chemicals;
  bool cumulative = false;  ///< with the chemicals' column and section
};

/// The name of a distribution file as the summary shows it: without its
/// folder, a name without an extension whole.
std::string RdfSummaryFileName(const std::string& name);

/// The summary's text, lines ended by CR LF.
std::string ComposeRdfSummary(const RdfSummaryInputs& in);

}  // namespace acute
