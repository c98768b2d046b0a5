// The support file "SorvSupport.txt" that comes with an installation of the
// calendar program and the matching-file generator, in the program folder:
// the make code, the survey intake data files, the survey's identifier
// ranges and record counts, the four lookup files and the food-form
// positions of drinking water.  No program writes it.
//
// The file is read line by line and everything in it is found by keys,
// sought one after another in a fixed order (SorvKey), each in the lines
// after the line where the previous key was found:
//  - a line carries a key when the line, in lower case, holds the key's
//    search word anywhere (inside a comment too), so keys are found in any
//    letter case and a key standing before the previous key is not found;
//  - the value is the lower-cased line after its first "=" (the whole line
//    without one), cut before the first "'", blanks trimmed: text values
//    are lower case;
//  - a number is the value's leading number rounded half to even (0 when
//    the value begins with none).
// The search word of g_NRAC ("nrac") is part of that of g_NRACFF, so the
// g_NRAC line must stand before the g_NRACFF line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/FileStatus.h"

namespace common {

inline constexpr const char* kSorvSupportFileName = "SorvSupport.txt";

/// The keys in the order they are sought.  kExp4Fl stands on one line per
/// intake data set, kFlx on four lines.
enum class SorvKey {
  kMakeCode,
  kNSetsIntakeData,
  kExp4Fl,
  kFirstHHIDNHANES,
  kLastHHIDNHANES,
  kFirstPIDNHANES,
  kLastPIDNHANES,
  kSurveyName,
  kHighRACIndex,
  kNRAC,
  kNRACFF,
  kFlx,
  kWaterFFDirectAll,
  kWaterFFIndirectAll,
  kNFFWaterIndirect,
  kWaterFFDirectTap,
  kWaterFFDirectBottled,
};

/// The lower-case word a key's line holds ("g_makecode$", "nracff").
const char* SorvKeySearchWord(SorvKey key);
/// The key's name in messages ("g_MakeCode", "g_FirstHHIDNHANES&"); for the
/// list keys with the entry sought: "g_Exp4Fl$(3)", "g_Flx$(2)".
std::string SorvKeyName(SorvKey key, int entry = 0);

/// The values of the keys.  Lists are indexed from 1 (entry 0 unused).
struct SorvSupportValues {
  std::string g_MakeCode;
  int16_t g_NSetsIntakeData = 0;
  std::vector<std::string> g_Exp4Fl;  ///< [1..g_NSetsIntakeData]
  int32_t g_FirstHHIDNHANES = 0;
  int32_t g_LastHHIDNHANES = 0;
  int32_t g_FirstPIDNHANES = 0;
  int32_t g_LastPIDNHANES = 0;
  std::string g_SurveyName;  ///< upper case
  int16_t g_HighRACIndex = 0;
  int16_t g_NRAC = 0;
  int16_t g_NRACFF = 0;
  std::vector<std::string> g_Flx;  ///< [1..4]
  int16_t g_WaterFFDirectAll = 0;
  int16_t g_WaterFFIndirectAll = 0;
  int16_t g_NFFWaterIndirect = 0;
  int16_t g_WaterFFDirectTap = 0;
  int16_t g_WaterFFDirectBottled = 0;
};

/// Why a read stopped; every one of them ends the reading program after
/// its message.
enum class SorvSupportFailure {
  kNone,
  kCannotOpen,   ///< the file cannot be read at all
  kMissingKey,   ///< a key was not found before the end of the file
  kQuotes,       ///< the make code holds a double quote
  kTooFewSets,   ///< g_NSetsIntakeData below 3
  kOutOfRange,   ///< a number that does not fit its member
};

/// The message box a failed read shows (the readers' common wording).
struct SorvSupportMessage {
  std::string text;
  std::string title;  ///< empty: the program's own title
  int style = 0;      ///< buttons | icon, as MsgBox takes it
};

struct SorvSupportRead {
  SorvSupportFailure failure = SorvSupportFailure::kNone;
  std::string keyName;  ///< the key that failed (kMissingKey, kOutOfRange)
  bool ok() const { return failure == SorvSupportFailure::kNone; }
  /// The message to show; `path` names the file for kCannotOpen.
  SorvSupportMessage Message(const std::string& path) const;
};

/// Reads the keys of `text` into `values`, up to the fourth g_Flx line or,
/// with `drinkingWaterKeys`, to the last key.  On a failure the values read
/// before it are kept.
SorvSupportRead ReadSorvSupportText(const std::string& text, bool drinkingWaterKeys, SorvSupportValues& values);

/// Reads the named file (path rules of platform/files) the same way.
SorvSupportRead ReadSorvSupportFile(const std::string& path, bool drinkingWaterKeys, SorvSupportValues& values);

/// The lookup files 1..4 that the current folder lacks, each followed by
/// two blanks ("" when all are there), as the required-file messages list
/// them.
std::string MissingLookupFiles(const SorvSupportValues& values);
/// The intake data files 1..g_NSetsIntakeData that are not found as
/// `consumptionFolder` followed directly by their names, each preceded by
/// two blanks ("" when all are there).
std::string MissingIntakeFiles(const SorvSupportValues& values, const std::string& consumptionFolder);

/// A support file's text for the values: a title comment, then one
/// "key = value" line a key in the reading order (the key spelt as its
/// message name), with comments between groups; lines end with CR LF.
std::string ComposeSorvSupportFile(const SorvSupportValues& values, const std::string& title);

}  // namespace common
