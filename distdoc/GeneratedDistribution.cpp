/*
 * Turns one distribution file into a printed table of residue values against random sampling
 * values. ReportDistribution drives the work in a fixed order: load the file, sort its values,
 * refuse an empty distribution, compute the table, open the report, write it and deliver it. An
 * early return leaves the later steps undone, so a report is opened only once there is a table to
 * put in it. The counts and the table then pass to WriteDistributionReport, which only formats
 * them.
 */
#include "distdoc/GeneratedDistribution.h"

#include "distdoc/DistviewContext.h"
#include "distdoc/DocumentationReport.h"
#include "common/RdfFile.h"
#include "platform/text/NumberText.h"

namespace distdoc {
namespace {

// The text brings its own leading place for the sign, so the labels joined to it end without a
// space.
std::string Signed(int64_t v) { return numtext::LeadingBlankText(v); }
std::string Signed(float v) { return numtext::LeadingBlankText(v); }

std::string ViewerCaption(int16_t kind) {
  switch (kind) {
    case kSingleRDF: return "RDF file distribution";
    case kSingleCDF: return "CDF file distribution";
    case kSingleEDF: return "EDF file distribution";
    default: return "";
  }
}

}  // namespace

void WriteDistributionReport(files::PrintWriter& out, const std::string& designated, const DocumentedValues& loaded,
                             const common::DistTable& table) {
  const DistributionFileCounts& c = loaded.counts;
  const int16_t chemicals = c.NChemicals[1];
  out.Text("Distribution computed from RDF file " + designated).EndLine();
  out.Text("Total declared zeros =" + Signed(int64_t{c.TotalZ[1]})).EndLine();
  if (chemicals != 0) {
    out.Text("This file contains chemical-specific residue data for" + Signed(int64_t{chemicals}) +
             " chemicals to be used for cumulative analysis.")
        .EndLine();
    out.Text("Total cumulative residue values =" + Signed(int64_t{loaded.NValues}) +
             " (not counting chemical-specific residue contributions.)")
        .EndLine();
  } else {
    out.Text("Total declared LOD values =" + Signed(int64_t{c.TotalLOD[1]}));
    // The limit value joins the count's line only when such residues were declared; the line is
    // ended in both cases.
    if (c.TotalLOD[1] != 0) out.Text("  LODRES =" + Signed(c.LodRes[1]) + " ppm");
    out.EndLine();
    out.Text("Total declared residue values =" + Signed(int64_t{loaded.NValues})).EndLine();
  }
  out.EndLine();
  out.Text("Random sampling values (RSV) from 0 to 1.00* and resulting residue values").EndLine();
  out.Tab(5).Text("RSV,").Tab(17).Text("Residue Val").EndLine();
  out.Tab(5).Text("---,").Tab(17).Text("-----------").EndLine();
  for (int k = 0; k < 100; ++k) {
    // Entry k holds the value for RSV k / 100: k = 25 prints the row for 0.25 with table[25].
    out.Tab(5).Text(numtext::FormatMask(k / 100.0, "0.#0") + ",").Tab(17).Number(table[static_cast<size_t>(k)]).EndLine();
  }
  const float last = table[100];
  out.Tab(5).Text("1.00,").Tab(17).Number(last).EndLine();
  out.EndLine();
  // Only the last table entry is tested, and exactly 1000 gives no warning.
  if (last > 1000) {
    out.Text("WARNING!! The higher residue values derived from this distribution appear to be too high (>1000 ppm).")
        .EndLine();
    out.EndLine();
  }
  out.Text("*Highest RSV is actually 0.9999999; 1.0 cannot be generated.").EndLine();
  out.Text("Note that residue data from this file have been sorted in ascending order before computing this "
           "distribution. ")
      .EndLine();
  out.Text("Residue sorting is not performed during a Monte Carlo analysis in PELQ and Sorvane.").EndLine();
}

void ReportDistribution(DistviewContext& cx) {
  DistviewSettings& s = cx.settings;
  DocumentationCall call;
  call.mode = kLoadValuesMode;
  call.fileCount = 1;
  call.names = cx.source.g_FileList;
  call.kindWord = cx.source.g_FileType;
  DocumentedValues loaded;
  if (DocumentResidueFile(cx, call, loaded) != 0) return;
  // The table gives out the listed values in ascending order, so positions 1 to NValues must be
  // sorted before RdfTable runs.
  SortResidues(s, loaded.DistributionValues, 1, loaded.NValues);
  const DistributionFileCounts& c = loaded.counts;
  common::RdfCounts counts;
  counts.NZeros = c.TotalZ[1];
  counts.NLOD = c.TotalLOD[1];
  counts.LODValue = c.LodRes[1];
  // With 20 zeros, 10 LOD values and 70 listed values the total is 100.
  counts.NValuesAll = c.TotalZ[1] + c.TotalLOD[1] + loaded.NValues;
  // The conditional yields a temporary string, which the reference keeps alive until the function
  // ends; a list without position 1 gives an empty name.
  const std::string& designated = cx.source.g_FileList.size() > 1 ? cx.source.g_FileList[1] : std::string();
  counts.NNonZero = loaded.NValues;  // the listed values, pairs expanded
  if (common::RdfDeclaresNothing(counts)) {
    // No shares can be given to a distribution of nothing.
    cx.main.lblprogress.SetVisible(false);
    cx.host.MsgBox(common::RdfDeclaresNothingText(designated, "no distribution can be generated from it."),
                   ui::vbExclamation, kProgramTitle);
    return;
  }
  common::DistTable table;
  common::RdfTable(counts, loaded.DistributionValues, loaded.NValues, table);
  files::PrintWriter out;
  if (!OpenReportFile(cx, out)) return;
  WriteDistributionReport(out, designated, loaded, table);
  DeliverReport(cx, out, ViewerCaption(s.g_SourceKind));
}

}  // namespace distdoc
