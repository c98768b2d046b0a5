// The residue file of one chemical, as every program of the suite reads and
// writes it: a header, for Monte Carlo files the residue distribution list,
// the comment and marker lines, then one row per commodity with a residue,
// each followed by the rows of its food forms.
//
// The file is text of number items, quoted items and bare items (see
// platform/files/ItemReader.h and PrintWriter.h); every line ends with CR LF:
//   1  quoted chemical name
//   2  chronic reference dose
//   3  version token (bare), ",", acute reference dose
//   4  "NOEL", ",", chronic NOEL, acute NOEL, Q*   (older files lack it)
//   5  date and time of the save, "mm-dd-yyyy/hh:mm:ss"
//   6  (Monte Carlo) the number of distribution list entries, then one entry
//      line each, in slot order, with its comment line when its flag is 1
//      "-1  " and the quoted file comment, only when there is one
//      999 and the number of pointer pairs per row
//   commodity rows: index, quoted code, ",", quoted crop group, ",", residue,
//      (with a distribution list) the pointer/ratio pairs, factor #1,
//      factor #2, food-form count, quoted name, ", ", quoted comment
//   food-form rows (column 5): code, quoted description, ",", residue, the
//      pairs (two zeros for a food form without residue), factor #1,
//      factor #2, quoted comment
// A version token holding "MC" marks a file with the distribution list;
// rows carry pointer pairs exactly when the list's count is not 0.
//
// The reading procedures read one part each from an item reader and leave
// what they found in a plain struct; they show nothing.  A part that does
// not follow the layout leaves the reader failed (ItemReader::ok() false,
// its status saying where); each program applies its own checks and
// messages on top.  The bounds of the values, which every reader holds the
// file to before it uses it, are common/ResidueFileBounds.h's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/ItemReader.h"
#include "platform/files/PrintWriter.h"

namespace common {

/// Slots of the residue distribution list, and pointer pairs per row.
constexpr int kRdlSlots = 500;
constexpr int kPointerPairs = 5;

/// Pointer/ratio pairs 1..5 of one commodity or food form (index 0 unused).
using PointerArray = std::array<int16_t, kPointerPairs + 1>;
using RatioArray = std::array<float, kPointerPairs + 1>;

struct ResidueFileHeader {
  std::string chemicalName;
  float rfdChronic = 0;
  std::string versionToken;
  float rfdAcute = 0;
  bool hasNoel = false;  ///< line 4 was there
  float noelChronic = 0;
  float noelAcute = 0;
  float qStar = 0;
  std::string date;
};

/// One entry of the residue distribution list.
struct RdlEntry {
  int16_t slot = 0;
  /// -1 constant, 1 uniform, 2 Pareto, 3 triangular, 4 normal, 5 lognormal,
  /// 6 values of a distribution file, 7 cumulative library index.
  int16_t type = 0;
  std::array<float, 4> param{};  ///< parameters 1..3 by type
  std::string fileName;          ///< type 6
  bool hasComment = false;
  std::string comment;           ///< the whole comment line
};

/// The parameters an entry of a type carries: 2 for type 1, 3 for types 2
/// to 5, 1 for -1 and 7, none for any other type (type 6 carries a name).
int RdlParameterCount(int16_t type);

struct CommodityResidueRow {
  int16_t index = 0;
  std::string code;
  std::string cropGroup;
  float residue = 0;
  PointerArray pointers{};
  RatioArray ratios{};
  float adj1 = 0;
  float adj2 = 0;
  int16_t nFoodforms = 0;
  std::string name;
  std::string comment;
  int32_t residueLine = 0;  ///< the line its residue stood on, for messages
};

struct FoodformResidueRow {
  int16_t code = 0;
  std::string description;
  float residue = 0;
  PointerArray pointers{};
  RatioArray ratios{};
  float adj1 = 0;
  float adj2 = 0;
  std::string comment;
  int32_t residueLine = 0;  ///< the line its residue stood on, for messages
};

/// True when a version token marks a file with a distribution list.
bool IsMonteCarloToken(std::string_view token);

// ---- reading

/// Lines 1 to 3 up to the version token: name, chronic dose, token.
void ReadResidueFileStart(files::ItemReader& in, ResidueFileHeader& header);

/// How the item after the acute dose is taken.
enum class NoelLine {
  kWhenNamed,  ///< line 4 only when its first item is "NOEL" (older files lack it)
  kAlways,     ///< line 4 always: its first item is dropped whatever it says
};

/// The acute dose after the token, line 4 by `noel`, and the date.
void ReadResidueFileHeaderRest(files::ItemReader& in, ResidueFileHeader& header,
                               NoelLine noel = NoelLine::kWhenNamed);

/// The count line of the distribution list.
int16_t ReadRdlCount(files::ItemReader& in);

/// One entry: slot and type, the parameters or the file name by type, the
/// flag, and the comment line when the flag is not 0.
void ReadRdlEntry(files::ItemReader& in, RdlEntry& entry);
/// The same in two steps, for a reader that checks the slot before it reads
/// on: the slot and the type, then the rest of the entry by its type.
void ReadRdlEntrySlot(files::ItemReader& in, RdlEntry& entry);
void ReadRdlEntryRest(files::ItemReader& in, RdlEntry& entry);

/// One entry passed over as its lines: the entry's line whole, then its
/// comment line when the number its last two characters make is not 0 (the
/// entry's comment flag). For readers that keep no distribution list.
void SkipRdlEntryLines(files::ItemReader& in);

/// The optional comment line ("-1" and the quoted comment, empty without
/// it) and the marker line, whose 999 is not looked at; returns the number
/// of pointer pairs per row.
int16_t ReadCommentAndMarker(files::ItemReader& in, std::string& comment);

/// The pairs of one row: `pairs` pointer/ratio pairs into 1..pairs (pairs
/// above kPointerPairs are read and dropped).
void ReadPointerPairs(files::ItemReader& in, int pairs, PointerArray& pointers, RatioArray& ratios);

/// A commodity row after its index (read by the caller, which decides what
/// an index means): `pairs` is 0 for a file without a distribution list.
void ReadCommodityRowRest(files::ItemReader& in, int pairs, CommodityResidueRow& row);

/// What ReadCommodityRow found.
enum class CommodityRowRead {
  kRow,      ///< a row of a commodity 1..last; its index in row.index
  kNoIndex,  ///< an index below 1 (an empty line): nothing more was read
  kRefused,  ///< an index that is not whole or above the last, or a row off the layout
};

/// A commodity row from its index on: an index below 1 names no row; one
/// that is not whole or exceeds `lastIndex`, a row that does not follow
/// the layout and a negative food-form count refuse it.
CommodityRowRead ReadCommodityRow(files::ItemReader& in, int lastIndex, int pairs, CommodityResidueRow& row);

/// A food-form row: `pairs` is 0 for a file without a distribution list.
void ReadFoodformRow(files::ItemReader& in, int pairs, FoodformResidueRow& row);
/// The same in two steps, for a reader that looks the code up before it
/// reads on: the code and the description, then the residue, the pairs,
/// the factors and the comment.
void ReadFoodformRowStart(files::ItemReader& in, FoodformResidueRow& row);
void ReadFoodformRowRest(files::ItemReader& in, int pairs, FoodformResidueRow& row);

// ---- writing

/// The date line of a save: "mm-dd-yyyy/hh:mm:ss".
std::string ResidueFileDate(int year, int month, int day, int hour, int minute, int second);

/// Lines 1 to 5: line 4 always, or by kWhenNamed only when header.hasNoel
/// (as files made before that line, which the sample installation holds).
void WriteResidueFileHeader(files::PrintWriter& out, const ResidueFileHeader& header,
                            NoelLine noel = NoelLine::kAlways);
void WriteRdlCount(files::PrintWriter& out, int16_t count);
void WriteRdlEntry(files::PrintWriter& out, const RdlEntry& entry);
/// The comment line (only when `comment` is not empty), opened by `lead`,
/// and the marker line.  The editors open it with "-1  ", the residue file
/// converter with "-1 ".
void WriteCommentAndMarker(files::PrintWriter& out, const std::string& comment, int16_t pairs,
                           std::string_view lead = "-1  ");
/// `pairs` is 0 for a file without a distribution list.
void WriteCommodityRow(files::PrintWriter& out, const CommodityResidueRow& row, int pairs);
/// A food form without residue writes its pairs as zeros.
void WriteFoodformRow(files::PrintWriter& out, const FoodformResidueRow& row, int pairs);

}  // namespace common
