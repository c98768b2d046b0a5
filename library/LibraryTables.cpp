/*
 * Prepares and resets the library's tables in memory. InitTables sets the names and extensions
 * that SetLibraryKind and ExtensionFor rely on, and SizeRecordTables must run before ClearRecord,
 * which indexes the record tables unchecked.
 */
#include "library/LibraryTables.h"

namespace library {

// A state other than subset, kNoState included, uses the master table; a kind outside the table,
// or a table still empty, gives the static empty text.
const std::string& LibraryTables::ExtensionFor(int16_t state) const {
  const std::vector<std::string>& table = state == kSubset ? g_SubsetExt : g_MasterExt;
  static const std::string none;
  return g_LibKind >= 1 && g_LibKind < static_cast<int>(table.size()) ? table[g_LibKind] : none;
}

std::string FileTypeText(int16_t kind, bool embedded) {
  if (kind != kResidue) return "6 - CDF File";
  return embedded ? "6 - RDF File" : "6 - RDF/EDF File";
}

std::string VersionText(int16_t major, int16_t minor, int16_t revision) {
  return std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
}

void InitTables(LibraryTables& t, const std::string& versionText) {
  if (!t.g_Embedded) {
    t.g_LibKind = kContact;
    t.g_LibKindName = "Contact";
  }
  t.g_VersionText = versionText;
  static const char* const kNames[] = {
      "0 - Deterministic",    "1 - Uniform",         "2 - Pareto",
      "3 - Triangular",       "4 - Normal",          "5 - Lognormal",
      "6 - CDF File",         "7 - Cumulative",      "8 - Multiplicative",
      "9 - Additive",         "10 - Division",       "11 - Exponent",
      "12 - Binary (0 or 1)", "13 - Individual Constant", "14 - Either-Or Index",
      "15 - Subtraction",     "16 - 'HtM Mass Balance'"};
  // Copies names 0 to 16, or 0 to 14 when g_Embedded is set, so that flag must be set before the
  // call.
  t.g_DistTypeNames.assign(kNames, kNames + t.MaxDistType() + 1);
  t.g_MasterExt = {"", ".MCN", ".MRS", ".MHM"};
  t.g_SubsetExt = {"", ".SCN", ".SRS", ".SHM"};
}

void SetLibraryKind(LibraryTables& t, int16_t kind) {
  t.g_LibKind = kind;
  t.g_LibKindName = kind == kResidue ? "Residue" : "Contact";
  if (t.g_DistTypeNames.size() > kTypeFile) t.g_DistTypeNames[kTypeFile] = FileTypeText(kind, t.g_Embedded);
}

void SizeRecordTables(LibraryTables& t) {
  const size_t n = kMaxRecords + 1;
  // Type 0 is a real type, so InUse reports a freshly sized slot as a record until it is marked
  // kEmpty.
  t.g_LibType.assign(n, 0);
  t.g_LibParam.assign(n, {});
  t.g_LibFileRef.assign(n, "");
  t.g_LibDesc.assign(n, "");
  t.g_LibGroup.assign(n, "");
  t.g_LibSource.assign(n, "");
  t.g_LibRecDoc.assign(n, "");
  t.g_LibExtract.assign(n, 0);
  t.g_RowOfRecord.assign(n, 0);
  for (int r = 1; r <= kMaxRecords; ++r) t.g_RowOfRecord[r] = static_cast<int16_t>(r);
  t.g_LibCumPct.assign(kMaxCumTables + 1, {});
  t.g_LibCumAmt.assign(kMaxCumTables + 1, {});
}

// g_HighestRecord is left as it is, even when r was the highest.
void ClearRecord(LibraryTables& t, int r) {
  t.g_LibType[r] = kEmpty;
  t.g_LibParam[r] = {};
  for (auto* text : {&t.g_LibFileRef, &t.g_LibDesc, &t.g_LibRecDoc, &t.g_LibGroup, &t.g_LibSource}) (*text)[r].clear();
}

}  // namespace library
