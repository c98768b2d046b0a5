#include "calendar/inputs/LibraryTables.h"

namespace calendar {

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

}  // namespace calendar
