/*
 * Tabulates a parametric distribution at 101 sampling values and composes the text that shows such
 * a table. ParametricTable fills the table and tells whether it can be used; ParametricHeading or
 * RdfHeading supplies the lines that ComposeDistReport puts above it. The functions share no state
 * and show nothing on screen, so the caller has to check the result of ParametricTable before it
 * composes a report.
 */
#include "dietary/DistTable.h"

#include <algorithm>
#include <cmath>

#include "common/Distributions.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"

namespace dietary {
namespace {

// In single precision this is still below 1, so the last row stays inside the sampling range.
constexpr float kLastRsv = 0.9999999f;

// A draw that yields no value counts as 0 and therefore passes the finiteness test of
// ParametricTable.
float Sample(int16_t type, float u, float p1, float p2, float p3) {
  return common::DrawEntry(type, u, p1, p2, p3, common::BelowZero::kFloored).value_or(0.0f);
}

std::string Plain(float v) { return numtext::PlainText(v); }

// Pads to two digits: 7 gives 0.07 and 42 gives 0.42. It holds for 0 to 99 only, since 100 would
// read 0.100; the report writes the label of the last row itself.
std::string RsvText(int k) {
  const std::string digits = std::to_string(k);
  return "0." + (k < 10 ? "0" + digits : digits);
}

}  // namespace

bool ParametricTable(int16_t type, float p1, float p2, float p3, DistTable& table) {
  for (int k = 0; k < 100; ++k) {
    float v = Sample(type, DistRsv(k), p1, p2, p3);
    if (type == 4 && v < 0) v = 0;
    table[static_cast<size_t>(k)] = v;
  }
  table[100] = Sample(type, kLastRsv, p1, p2, p3);
  // One infinite or NaN entry rejects the table as a whole, though its entries have been written
  // by then.
  return std::all_of(table.begin(), table.end(), [](float v) { return std::isfinite(v); });
}

std::vector<std::string> ParametricHeading(int16_t type, int row, float p1, float p2, float p3) {
  static const char* const kNames[] = {"", "Uniform", "Pareto", "Triangular", "Normal", "Log-Normal"};
  // The clamp keeps the index inside the six names: a type above 5 is headed Log-Normal and one
  // below 0 gets the empty name. The switch below sees the type unclamped and treats both as mean
  // and standard deviation.
  const std::string first = std::string(kNames[std::clamp<int>(type, 0, 5)]) +
                            " Distribution computed from parameters in row" + std::to_string(row) + " of the RDL";
  std::vector<std::string> lines{first};
  switch (type) {
    case 1:
      lines.push_back("Lower bound =" + Plain(p1));
      // An upper bound of 0 counts as not given and gets no line; the same holds for the third
      // parameter of types 2, 4 and 5.
      if (p2 != 0) lines.push_back("Upper bound =" + Plain(p2));
      break;
    case 2:
      lines.push_back("Location =" + Plain(p1));
      lines.push_back("Shape =" + Plain(p2));
      if (p3 != 0) lines.push_back("Upper bound =" + Plain(p3));
      break;
    case 3:
      lines.push_back("Lower bound =" + Plain(p1));
      lines.push_back("Most likely observation =" + Plain(p2));
      lines.push_back("Upper bound =" + Plain(p3));
      break;
    default:
      lines.push_back("Mean =" + Plain(p1));
      lines.push_back("Standard Deviation =" + Plain(p2));
      if (p3 != 0) lines.push_back("Upper bound =" + Plain(p3));
      break;
  }
  return lines;
}

std::vector<std::string> RdfHeading(const std::string& name, int row, const common::RdfCounts& counts) {
  std::vector<std::string> lines{
      "Distribution computed from RDF file " + name + " as designated in row" + std::to_string(row) + " of the RDL",
      "TOTALZ =" + std::to_string(counts.NZeros),
      "TOTALNZ =" + std::to_string(counts.NNonZero),
  };
  if (counts.NChemicals == 0) {
    lines.push_back("TOTALFREQ =" + std::to_string(counts.NFreqPairs));
    lines.push_back("TOTALLOD =" + std::to_string(counts.NLOD) + "  LODRES =" + Plain(counts.LODValue) + " ppm");
  } else {
    lines.push_back("This RDF file contains cumulative residue data for" + std::to_string(counts.NChemicals) +
                    " chemicals. Only the cumulative (total)");
    lines.push_back("   residue distribution is displayed here. (Note: If this residue file is used in a non-");
    lines.push_back("   cumulative analysis, the chemical-specific (component) residue amounts will be ignored.)");
  }
  return lines;
}

std::string ComposeDistReport(const std::vector<std::string>& heading, const DistTable& table) {
  files::PrintWriter out;
  for (const std::string& line : heading) out.Text(line).EndLine();
  out.EndLine();
  out.Text("Random sampling values (RSV) from 0 to 1.00* and resulting residue values").EndLine();
  out.Tab(5).Text("RSV,").Tab(17).Text("Residue Val").EndLine();
  out.Tab(5).Text("---,").Tab(17).Text("-----------").EndLine();
  for (int k = 0; k < 100; ++k)
    out.Tab(5).Text(RsvText(k) + ",").Tab(17).Number(table[static_cast<size_t>(k)]).EndLine();
  out.Tab(5).Text("1.00,").Tab(17).Number(table[100]).EndLine();
  out.EndLine();
  // The limit itself is still accepted: 1000 gives no warning, the next larger single does.
  if (std::any_of(table.begin(), table.end(), [](float v) { return v > 1000; })) {
    out.Text("WARNING!! The higher residue values derived from this distribution appear to be too high (>1000 ppm).")
        .EndLine();
    out.EndLine();
  }
  out.Text("*highest RSV is actually 0.9999999; 1.0 cannot be generated.").EndLine();
  return out.text();
}

}  // namespace dietary
