/*
 * Rewrites the slot numbers held in the pointer tables of the residue data set. One path replaces
 * a single value for commodities in use and their food forms; the other derives a plan from the
 * stored slot types and maps pointers through it, in the tables or in grid text. The plan must be
 * made while the list still has its gaps, because it reads the slot types as they stand.
 */
#include "dietary/RdlPointers.h"

#include <algorithm>

#include "platform/text/NumberText.h"

namespace dietary {
namespace {

template <typename T>
bool Has(const std::vector<T>& table, int i) {
  return i >= 0 && static_cast<size_t>(i) < table.size();
}

void Renumber(PointerArray& pointers, int shown, double from, int16_t to) {
  for (int k = 1; k <= shown; ++k)
    if (pointers[static_cast<size_t>(k)] == from) pointers[static_cast<size_t>(k)] = to;
}

}  // namespace

void RenumberPointers(ResidueDataSet& data, const common::Catalogue& catalogue, int nCommodities, double from, int16_t to) {
  // The clamp keeps the loop in Renumber inside the pointer array whatever the stored count is.
  const int shown = std::clamp<int>(data.g_NPointerColumnsShown, 0, kPointerPairs);
  for (int c = 1; c <= nCommodities; ++c) {
    // Stops rather than skips: once an index is past the end of a table, all higher ones are too.
    if (!Has(data.g_CommodityResidue, c) || !Has(data.g_CommodityRdlPointer, c)) break;
    if (!(data.g_CommodityResidue[static_cast<size_t>(c)] > 0)) continue;
    Renumber(data.g_CommodityRdlPointer[static_cast<size_t>(c)], shown, from, to);
    if (!Has(data.g_CommodityNFF, c) || data.g_CommodityNFF[static_cast<size_t>(c)] == 0) continue;
    if (!Has(catalogue.g_CommodityFirstFF, c) || !Has(catalogue.g_CommodityNFFMaster, c)) continue;
    // A commodity's food forms are consecutive rows: first 10 and count 3 cover rows 10 to 12.
    const int first = catalogue.g_CommodityFirstFF[static_cast<size_t>(c)];
    const int count = catalogue.g_CommodityNFFMaster[static_cast<size_t>(c)];
    for (int f = first; f < first + count; ++f)
      if (Has(data.g_FoodformRdlPointer, f))
        Renumber(data.g_FoodformRdlPointer[static_cast<size_t>(f)], shown, from, to);
  }
}

RdlCloseUp PlanCloseUp(const ResidueDataSet& data) {
  RdlCloseUp plan;
  for (size_t i = 1; i <= static_cast<size_t>(kRdlSlots); ++i) {
    if (data.g_RdlType[i] == 0) continue;
    // With slots 1, 3 and 4 defined, the map holds 1, 2 and 3 for them, defined is 3, last is 4
    // and gap is true. Empty slots after the last defined one make no gap.
    plan.map[i] = ++plan.defined;
    plan.last = static_cast<int16_t>(i);
    if (i > 1 && data.g_RdlType[i - 1] == 0) plan.gap = true;
  }
  return plan;
}

int16_t RemapPointer(int16_t pointer, const RdlCloseUp& plan) {
  if (pointer < 1 || pointer > kRdlSlots) return pointer;
  const int16_t mapped = plan.map[static_cast<size_t>(pointer)];
  return mapped != 0 ? mapped : int16_t{-1};
}

std::string RemapPointerText(const std::string& cell, const RdlCloseUp& plan) {
  const double value = numtext::LeadingNumber(cell);
  // The range is tested before the cast below, so the value fits 16 bits. A fraction such as 12.5
  // leaves the cell as it is.
  if (value < 1 || value > kRdlSlots || value != numtext::Int(value)) return cell;
  return std::to_string(RemapPointer(static_cast<int16_t>(value), plan));
}

void RemapStoredPointers(ResidueDataSet& data, const RdlCloseUp& plan) {
  // Covers all pairs, not just those shown. Apply a plan once only: with the map 3 to 2 and 4 to
  // 3, a second pass would move a pointer from 4 on to 2.
  for (std::vector<PointerArray>* table : {&data.g_CommodityRdlPointer, &data.g_FoodformRdlPointer})
    for (size_t row = 1; row < table->size(); ++row)
      for (size_t k = 1; k <= static_cast<size_t>(kPointerPairs); ++k)
        (*table)[row][k] = RemapPointer((*table)[row][k], plan);
}

}  // namespace dietary
