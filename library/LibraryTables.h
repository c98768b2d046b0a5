// The library manager's module data: one library of numbered distribution
// records in memory, its kind and state, and the distribution type
// vocabulary.  The same tables serve the stand-alone manager and the
// revision that the treatment editor runs in-process; the revision is a
// value of the tables (g_Embedded), never a separate copy of the code.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/LibraryRecordLayout.h"

namespace library {

inline constexpr int kMaxRecords = 1000;
inline constexpr int kMaxParams = 3;
inline constexpr int kMaxCumTables = common::kLibraryCumTables;
inline constexpr int kMaxPairs = common::kLibraryCumPairs;
inline constexpr int kMaxFileDocLines = 1000;
inline constexpr int kMaxRecordDocLines = 100;

/// Library kinds (g_LibKind).
inline constexpr int16_t kContact = 1;
inline constexpr int16_t kResidue = 2;

/// Library states (g_LibState).
inline constexpr int16_t kNoState = 0;
inline constexpr int16_t kOldStart = common::kLibraryLayoutStart;  ///< old contact file headed "START" (while reading)
inline constexpr int16_t kOldContactLib = common::kLibraryLayoutContactLib;  ///< headed "CONTACTLIB" (while reading)
inline constexpr int16_t kMaster = common::kLibraryLayoutMaster;
inline constexpr int16_t kSubset = common::kLibraryLayoutSubset;

/// The empty slot of g_LibType.
inline constexpr int16_t kEmpty = -1;

/// Distribution types that name other records of the same library.
inline constexpr int16_t kTypeFile = common::kLibraryTypeFile;
inline constexpr int16_t kTypeCumulative = common::kLibraryTypeCumulative;
inline constexpr int16_t kTypeIndividualConstant = common::kLibraryTypeIndividualConstant;

struct LibraryTables {
  /// The treatment editor's revision: types 0 to 14, its own texts.
  bool g_Embedded = false;

  int16_t g_LibKind = kContact;
  std::string g_LibKindName = "Contact";
  int16_t g_LibState = kNoState;
  std::vector<std::string> g_MasterExt;  ///< index 1..3
  std::vector<std::string> g_SubsetExt;
  std::vector<std::string> g_DistTypeNames;  ///< 0..16 (embedded 0..14)

  // Record tables, indexed 1..1000 (element 0 unused); empty until sized.
  std::vector<int16_t> g_LibType;
  std::vector<std::array<float, kMaxParams + 1>> g_LibParam;  ///< [r][k], k = 1..3
  std::vector<std::string> g_LibFileRef;
  std::vector<std::string> g_LibDesc;
  std::vector<std::string> g_LibGroup;
  std::vector<std::string> g_LibSource;
  std::vector<std::string> g_LibRecDoc;
  std::vector<int16_t> g_LibExtract;
  std::vector<int16_t> g_RowOfRecord;
  /// Cumulative tables [t][j], t = 1..500, j = 1..20; percent 0..100.
  std::vector<std::array<float, kMaxPairs + 1>> g_LibCumPct;
  std::vector<std::array<float, kMaxPairs + 1>> g_LibCumAmt;
  int16_t g_NumCumDists = 0;

  int16_t g_HighestRecord = 0;
  std::string g_LibFileDoc;
  std::string g_LibraryFileName;
  std::string g_LibraryFolder;
  std::string g_ProjectFolder;
  std::string g_ProgramFolder;
  std::string g_VersionText;
  int16_t g_LibOpen = 0;
  int16_t g_LibFileSaved = 0;
  int16_t g_LibrarySavedThisSession = 0;
  int16_t g_ManagerFromEditor = 0;
  int16_t g_SubsetConfirmPending = 0;
  /// The answers of the subset confirmation frame's buttons.
  int16_t g_SubsetYes = 0;
  int16_t g_SubsetNo = 0;
  int16_t g_SubsetCancel = 0;
  /// Folder of the distribution file picked last since the program started.
  std::string g_LastDistFileFolder;

  /// The highest distribution type of the revision: 16, embedded 14.
  int16_t MaxDistType() const { return g_Embedded ? 14 : 16; }
  /// True once the record tables have been sized.
  bool Sized() const { return !g_LibType.empty(); }
  /// True for a record number 1..1000 whose slot holds a record.
  bool InUse(int r) const { return r >= 1 && r <= kMaxRecords && Sized() && g_LibType[r] >= 0; }
  /// The master or subset extension of the current kind for a state.
  const std::string& ExtensionFor(int16_t state) const;
};

/// The list text of type 6 for a kind and revision.
std::string FileTypeText(int16_t kind, bool embedded);

/// The version text of captions: major, ".", minor and revision run
/// together (9, 0, 1 give "9.01").
std::string VersionText(int16_t major, int16_t minor, int16_t revision);

/// Kind contact (the embedded revision leaves the kind to its caller), the
/// version text, the type list (type 6 "6 - CDF File") and the extension
/// tables.
void InitTables(LibraryTables& t, const std::string& versionText);

/// Sets the kind: its name, and the type-6 text of the list.
void SetLibraryKind(LibraryTables& t, int16_t kind);

/// Sizes every record table anew (emptying it) and sets every row entry
/// to its record number.  The types are left 0: New Master and the reader
/// mark the slots empty themselves.
void SizeRecordTables(LibraryTables& t);

/// Empties record r: type -1, parameters 0, texts empty.  Its extract mark
/// and cumulative table stay.
void ClearRecord(LibraryTables& t, int r);

}  // namespace library
