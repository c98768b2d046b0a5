/*
 * Merges the chemicals of the residue distribution files into one numbered list, and records for
 * each list entry which file column holds each chemical. Entry 1 seeds the list and later
 * non-empty entries are matched against it. The result is false once more than kMaxChemicals are
 * needed, with the tables then incomplete.
 */
#include "acute/inputs/CumulativeChemicals.h"

#include "acute/inputs/AcuteRdfFiles.h"
#include "platform/text/Strings.h"

namespace acute {

bool BuildCumulativeChemicals(const AcuteRdfTables& rdf, const std::vector<int16_t>& rdlType, int16_t highestRdl,
                              AcuteCumulativeChemicals& c) {
  const size_t entries = static_cast<size_t>(std::max<int16_t>(highestRdl, 0)) + 1;
  c = AcuteCumulativeChemicals{};
  c.g_ChemicalColumn.assign(entries, {});
  for (std::vector<int16_t>& in : c.g_ChemicalInRdl) in.assign(entries, 0);
  if (highestRdl < 1 || rdf.g_RdfNChemicals.size() < entries || rdf.g_RdfChemicalName.size() < entries) return true;
  for (size_t i = 1; i < entries; ++i) {
    if (i > 1 && (i >= rdlType.size() || rdlType[i] == 0)) continue;
    const int16_t columns = std::min(rdf.g_RdfNChemicals[i], kMaxChemicals);
    for (int16_t j = 1; j <= columns; ++j) {
      const std::string& name = rdf.g_RdfChemicalName[i][static_cast<size_t>(j)];
      // The first entry's chemicals are taken as its file lists them.
      int16_t k = i == 1 ? static_cast<int16_t>(c.g_NChemicals + 1) : int16_t{1};
      // Case is ignored: if entry 1 holds A and B, then "b" in column 1 of entry 2 becomes
      // chemical 2, and a new C becomes 3.
      while (k <= c.g_NChemicals &&
             strings::UpperCase(c.g_ChemicalList[static_cast<size_t>(k)]) != strings::UpperCase(name))
        ++k;
      if (k > c.g_NChemicals) {
        if (c.g_NChemicals == kMaxChemicals) return false;
        k = ++c.g_NChemicals;
        c.g_ChemicalList[static_cast<size_t>(k)] = name;
      }
      c.g_ChemicalColumn[i][static_cast<size_t>(k)] = j;
      c.g_ChemicalInRdl[static_cast<size_t>(k)][i] = 1;
    }
  }
  return true;
}

}  // namespace acute
