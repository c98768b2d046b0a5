/*
 * Composes the summary as fixed-column text. The first table walks the list entries 1..highestRdl
 * and uses the entry number as the index into both the list and the count tables. A cumulative run
 * adds a column to it and a second section, which turns the view round: per chemical, the entries
 * it occurs in.
 */
#include "acute/reports/RdfSummary.h"

#include "acute/inputs/AcuteRdfFiles.h"
#include "acute/inputs/AcuteResidueFile.h"
#include "acute/inputs/CumulativeChemicals.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"

namespace acute {

std::string RdfSummaryFileName(const std::string& name) {
  return files::HasExtension(name) ? files::FilePart(name) : name;
}

std::string ComposeRdfSummary(const RdfSummaryInputs& in) {
  files::PrintWriter out;
  const AcuteRdfTables& r = in.rdf;
  out.EndLine();
  out.Text("   Summary of Residue Distribution Files (RDF) listed in " + in.residueFileName).EndLine();
  out.EndLine();
  out.Text(" RDF      File        N residues   N residues  N LODs     LOD      N Zeros");
  if (in.cumulative) out.Text("  N Chems");
  out.EndLine();
  out.Text("  #       Name         w freq's    w/o freq's            Value            ").EndLine();
  out.Text(" ----  ------------   ----------   ----------  ------  ----------  -------");
  if (in.cumulative) out.Text("  -------");
  out.EndLine();
  for (int16_t i = 1; i <= in.highestRdl; ++i) {
    const size_t e = static_cast<size_t>(i);
    // Ends the table at the first entry outside these vectors. Of the count tables only
    // g_RdfNZeros is checked, so the others must be at least as long.
    if (e >= in.rdl.g_RdlType.size() || e >= in.rdl.g_RdlRdfName.size() || e >= r.g_RdfNZeros.size()) break;
    // Skipped entries keep their number: with entry 2 unused, the rows read 1 and 3.
    if (in.rdl.g_RdlType[e] == 0 || in.rdl.g_RdlRdfName[e].empty()) continue;
    out.Tab(2).Number(i).Tab(8).Text(RdfSummaryFileName(in.rdl.g_RdlRdfName[e]));
    out.Tab(25).Number(r.g_RdfNFreqPairs[e]).Tab(36).Number(r.g_RdfNNoFreq[e]).Tab(48).Number(r.g_RdfNLods[e]);
    out.Tab(56).Number(r.g_RdfLodValue[e]).Tab(70).Number(r.g_RdfNZeros[e]);
    if (in.cumulative) out.Tab(80).Number(r.g_RdfNChemicals[e]);
    out.EndLine();
  }
  if (!in.cumulative) return out.text();
  const AcuteCumulativeChemicals& c = in.chemicals;
  out.EndLine().EndLine();
  out.Text("Summary of chemicals included in one or more of these RDF files (for cumulative analysis):").EndLine();
  out.Text("Index Name").EndLine();
  for (int16_t k = 1; k <= c.g_NChemicals && k <= kMaxChemicals; ++k) {
    const std::vector<int16_t>& in_rdl = c.g_ChemicalInRdl[static_cast<size_t>(k)];
    out.Number(k).Tab(7).Text(c.g_ChemicalList[static_cast<size_t>(k)]).Text(" in RDF #");
    // Only a flag of exactly 1 counts, and slot 0 is not read. Flags {0, 1, 0, 1} with highestRdl
    // 5 print " 1 3", the loop ending at the vector's size.
    for (int16_t i = 1; i <= in.highestRdl && static_cast<size_t>(i) < in_rdl.size(); ++i)
      if (in_rdl[static_cast<size_t>(i)] == 1) out.Text(" " + std::to_string(i));
    out.EndLine();
  }
  out.EndLine();
  return out.text();
}

}  // namespace acute
