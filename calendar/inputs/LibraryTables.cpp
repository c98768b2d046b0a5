#include "calendar/inputs/LibraryTables.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace calendar {
namespace {

// The parameters of a record of the type that hold record numbers of the
// same library: first and last.
std::pair<int, int> ReferenceParams(int16_t type) {
  switch (type) {
    case 8:
    case 9: return {1, 3};
    case 10:
    case 11:
    case 15:
    case 16: return {1, 2};
    case 14: return {2, 3};
    default: return {1, 0};
  }
}

}  // namespace

void DimensionLibraryCounts(LibraryTables& t, int16_t rows) {
  t.g_NEDFiles.Dim({{1, rows}});
  t.g_NCDFiles.Dim({{1, rows}});
}

void DimensionLibraryTables(LibraryTables& t, const ScenarioTableSizes& s, int16_t rows, bool timeTags) {
  t.g_ResidueDistType.Dim({{1, rows}, {0, s.g_MaxResidueIndex}});
  t.g_ContactDistType.Dim({{1, rows}, {0, s.g_MaxContactIndex}});
  if (s.g_MaxResidueIndex != 0) t.g_ResidueParams.Dim({{1, rows}, {0, s.g_MaxResidueIndex}, {1, s.g_MaxResidueParams}});
  if (s.g_MaxContactIndex != 0) t.g_ContactParams.Dim({{1, rows}, {0, s.g_MaxContactIndex}, {1, s.g_MaxContactParams}});
  if (timeTags) {
    t.g_ContactTimeKind.Dim({{1, rows}, {0, s.g_MaxContactIndex}});
    t.g_RUDLibFlag.Dim({{1, rows}});
  }
  t.g_CumDistNPoints.Dim({{1, rows}, {1, s.g_MaxCumDists}});
  t.g_CumDistProb.Dim({{1, rows}, {1, s.g_MaxCumDists}, {1, s.g_MaxCumPoints}});
  t.g_CumDistValue.Dim({{1, rows}, {1, s.g_MaxCumDists}, {1, s.g_MaxCumPoints}});
  t.g_EDFNames.Dim({{1, rows}, {1, s.g_MaxEDFFiles}});
  t.g_CDFNames.Dim({{1, rows}, {1, s.g_MaxCDFFiles}});
}

void SizeConstRefList(LibraryTables& t, int16_t count) {
  const size_t n = static_cast<size_t>(count < 0 ? 0 : count) + 1;
  t.g_ConstRefFile.assign(n, "");
  t.g_ConstRefRecord.assign(n, 0);
  t.g_NConstRefs = 0;
}

void DimensionConstRefResults(LibraryTables& t) {
  const size_t n = static_cast<size_t>(t.g_NConstRefs < 0 ? 0 : t.g_NConstRefs) + 1;
  t.g_ConstRefType.assign(n, 0);
  t.g_ConstRefDistFile.assign(n, "");
  t.g_ConstRefParams.Dim({{0, static_cast<int32_t>(n) - 1}, {1, 3}});
}

UndefinedRecord FindUndefinedRecord(const LibraryTables& t, int16_t row, bool contact, int32_t record) {
  const DimArray<int16_t, 2>& types = contact ? t.g_ContactDistType : t.g_ResidueDistType;
  const DimArray<float, 3>& params = contact ? t.g_ContactParams : t.g_ResidueParams;
  // Records still to visit, each with the record that names it; a record
  // is visited once, so records that name each other end the walk too.
  std::vector<std::pair<int32_t, int32_t>> pending;
  std::vector<int32_t> visited;
  if (record != 0) pending.emplace_back(record, 0);
  while (!pending.empty()) {
    const auto [r, via] = pending.back();
    pending.pop_back();
    if (std::find(visited.begin(), visited.end(), r) != visited.end()) continue;
    visited.push_back(r);
    const int16_t type = types.Value(row, r);
    if (type == 0) return {r, via};
    const auto [first, last] = ReferenceParams(type);
    // Pushed last first, so that the parameters are visited in order.
    for (int k = last; k >= first; --k) {
      // Held so that a number far beyond any record stays beyond them.
      const double value = std::clamp<double>(std::nearbyint(params.Value(row, r, k)), -1e6, 1e6);
      const int32_t named = static_cast<int32_t>(value);
      if (named != 0) pending.emplace_back(named, r);
    }
  }
  return {};
}

}  // namespace calendar
