/*
 * Turns the texts of the entry form into a checked record and stores it in the library's tables.
 * CheckRecord parses the texts into a CheckedRecord and returns the first refusal it meets, with
 * message, title, style and the field to go to, or nothing when the record may be saved. It takes
 * the tables as const, so a refusal leaves the library as it was. StoreRecord repeats none of the
 * tests and must be given the entry and the CheckedRecord that CheckRecord has just accepted for
 * the same r. MissingFileWarning stands apart: it returns a text and refuses nothing.
 */
#include "library/RecordEntry.h"

#include <algorithm>
#include <cmath>

#include "common/Distributions.h"
#include "common/LibraryRecordLayout.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Constants.h"

namespace library {
namespace {

// Which parameters a type reads: 0 not read, 1 required, 2 optional.
struct ParamUse {
  // Indexed by parameter number 1 to 3; element 0 is a filler.
  int use[4];
};

ParamUse UseOf(int16_t type) {
  switch (type) {
    case 0: case 12: return {{0, 1, 0, 0}};
    case 1: case 10: case 11: case 15: case 16: return {{0, 1, 1, 0}};
    case 2: case 4: case 5: case 8: case 9: return {{0, 1, 1, 2}};
    case 3: case 14: return {{0, 1, 1, 1}};
    case 13: return {{0, 0, 1, 0}};
    // Types 6 and 7 come here because their data are a file name and a list of pairs. Type 13
    // above reads only parameter 2 as a number, since its first parameter is a file name.
    default: return {{0, 0, 0, 0}};
  }
}

bool IsRecursive(int16_t type) { return type >= 8 && type <= 11; }
// Types 15 and 16 are kept out of IsRecursive because the embedded revision ends at type 14;
// CheckRecord picks between the two tests by revision.
bool NamesRecords(int16_t type) { return IsRecursive(type) || type == 15 || type == 16; }

int Nearest(float v) { return static_cast<int>(numtext::RoundHalfEven(v)); }

// The single a numeric text gives; none for a text that is no number or
// one beyond the single's range.
std::optional<float> SingleOf(const std::string& text) {
  const std::optional<double> v = numtext::ParseNumber(text);
  // The test follows the cast because a text such as 1E39 fits a double but becomes infinite as a
  // single.
  if (!v || !std::isfinite(static_cast<float>(*v))) return std::nullopt;
  return static_cast<float>(*v);
}

// InUse rejects numbers outside 1 to 1000, so 0 or 1001 counts as empty and does not index past
// the tables.
bool Empty(const LibraryTables& t, float record) {
  const int r = Nearest(record);
  return !t.InUse(r);
}

EntryRefusal Refuse(std::string message, std::string title, int style, EntryField field) {
  return EntryRefusal{std::move(message), std::move(title), style, field, 0, 0};
}

EntryRefusal PairRefusal(std::string message, int row, int col) {
  return EntryRefusal{std::move(message), "Cumulative Distribution", ui::vbInformation, EntryField::PairCell, row, col};
}

// Element 0 repeats Param1 so that the array can be indexed directly by parameter number 1 to 3.
const EntryField kParamField[] = {EntryField::Param1, EntryField::Param1, EntryField::Param2, EntryField::Param3};

// The entry form's message, title and focus for each bound the library
// format keeps (common::CheckRecordBounds tests them, in the form's order).
EntryRefusal FormRefusal(common::RecordBound bound, bool embedded) {
  using common::RecordBound;
  const std::string gap = embedded ? " " : "";
  const std::string limit = std::to_string(kMaxRecords);
  const int style = ui::vbInformation;
  const char* const ordinal[] = {"1st", "2nd", "3rd"};
  switch (bound) {
    case RecordBound::kHolds:
    // kNegative leaves the switch for the message after it. CheckRecord does not call this
    // function with kHolds.
    case RecordBound::kNegative:
      break;
    case RecordBound::kRecordsRange:
      return Refuse("Records(1) and (2) must be between 1 and" + gap + limit + ".", "Entering Record", style,
                    EntryField::Param1);
    case RecordBound::kThirdRecordRange:
      return Refuse("Record(3) (optional) must be zero or between 1 and" + gap + limit + ".", "Entering Record", style,
                    EntryField::Param3);
    case RecordBound::kSelfReference1:
    case RecordBound::kSelfReference2:
    case RecordBound::kSelfReference3: {
      // Relies on the three self-reference values being consecutive in the enumeration:
      // kSelfReference2 gives k = 1, hence "2nd" and the field of parameter 2.
      const int k = static_cast<int>(bound) - static_cast<int>(RecordBound::kSelfReference1);
      return Refuse(std::string("Self-reference of ") + ordinal[k] + " distribution record.  Can't save this record.",
                    "Save Record", style, kParamField[k + 1]);
    }
    case RecordBound::kUniformOrder:
      return Refuse("With uniform distribution, High value must be >= Low Value", "Entering Record", style,
                    EntryField::Param2);
    case RecordBound::kTriangularHigh:
      return Refuse("With triangular distribution, High value must be >= Low Value", "Entering Record", style,
                    EntryField::Param3);
    case RecordBound::kTriangularMode:
      return Refuse("With triangular distribution, Most Likely Value must be >= Low Value and <= High Value",
                    "Entering Record", style, EntryField::Param2);
    case RecordBound::kCapBelowMean:
      return Refuse("The (optional) maximum value for this distribution must be at least as large as its mean value "
                    "(or set to zero/left blank).",
                    "Entering Record", style, EntryField::Param3);
    case RecordBound::kProbability:
      return Refuse("Parameter 1 (probability) must be between 0 and 1, cannot be 0 or 1 as these are deterministic",
                    "Entering Record", style, EntryField::Param1);
    case RecordBound::kEitherOrRange:
      return Refuse("Parameter #2 and Parameter #3 must both be between 1 and" + limit, "Entering Library Record", style,
                    EntryField::Param1);
    case RecordBound::kConstantFile:
      return Refuse("Parameter #1 must be a valid *.SRS/*.SCN/*.MRS/*.MCN filename, with path if not in current "
                    "default path.",
                    "Entering Record", style, EntryField::Param1);
    case RecordBound::kConstantRecordRange:
      return Refuse("Parameter #2 cannot be set to values < 0 or >" + limit +
                        (embedded ? ", the highest line record number allowed in any library file."
                                  : " (the highest line record number allowed in any library file)."),
                    "Entering Record", style, EntryField::Param2);
  }
  return Refuse("Parameters cannot be set to values < 0.", "Entering Record", style, EntryField::Param1);
}

// The records that a record of types 8 to 11 (and 15, 16) names must be in
// use: the file's bounds cannot see the open library's tables.
std::optional<EntryRefusal> CheckReferencedRecords(const LibraryTables& t, const CheckedRecord& c) {
  const auto& p = c.p;
  const char* const ordinal[] = {"", "1st", "2nd", "3rd"};
  for (int k = 1; k <= 3; ++k) {
    // A third reference that is not above 0 counts as none given, so only a positive one is looked
    // up.
    if (k == 3 && !(p[3] > 0)) break;
    if (Empty(t, p[k]))
      return Refuse(std::string("Reference to non-existant distribution by ") + ordinal[k] +
                        " parameter.  Can't save this record.",
                    "Save Record", ui::vbInformation, kParamField[k]);
  }
  return std::nullopt;
}

std::optional<EntryRefusal> CheckIndividualConstant(const LibraryTables& t, int r, const RecordEntry& e,
                                                   const CheckedRecord& c) {
  const float p2 = c.p[2];
  // Only the library in memory can be looked into, so a reference to another file passes here
  // without a test of its record.
  if (!NamesThisLibrary(t, e.param[1])) return std::nullopt;
  const std::string title = "Enter Distribution Record";
  if (p2 == static_cast<float>(r))
    return Refuse("Sorry. Distribution type 13 error: you cannot self reference the current record in the current "
                  "library file.",
                  title, ui::vbInformation, EntryField::Param2);
  if (Empty(t, p2))
    return Refuse("Sorry. Distribution type 13 error: there is no distribution at record #" + numtext::ShortText(p2) +
                      " in this library file.",
                  title, ui::vbInformation, EntryField::Param2);
  // The index is within the table because Empty has just refused numbers outside 1 to 1000 and
  // unused slots.
  const int16_t other = t.g_LibType[Nearest(p2)];
  // Types that name other records are left out, type 13 among them, so a constant cannot lead to a
  // second constant in the same library.
  if (!((other >= 1 && other <= 6) || other == 12))
    return Refuse("Sorry. Distribution type 13 error: the reference to another distribution in the same library file "
                  "must be to a record with a distribution type between 1 and 6 or 12.",
                  title, ui::vbInformation, EntryField::Param2);
  return std::nullopt;
}

std::optional<EntryRefusal> CheckCumulative(const LibraryTables& t, int r, const RecordEntry& e, CheckedRecord& c) {
  // The limit concerns only a record that is not cumulative yet, since StoreRecord gives a table
  // to such a record and lets an existing one keep its own. With 500 tables in use a new one would
  // be number 501 and is refused.
  if (t.g_LibType[r] != kTypeCumulative && t.g_NumCumDists + 1 > kMaxCumTables)
    return Refuse("Sorry. The maximum number of cumulative distributions that can currently be included in a Library "
                  "file is currently set at " + std::to_string(kMaxCumTables) +
                      ". This record exceeds this limit. The cumulative distribution data will not be saved. Please "
                      "notify the program's supplier if this is a problem.",
                  "Saving Cumulative Distribution", ui::vbCritical, EntryField::PairCell);
  c.pairs = 0;
  for (int row = 1; row <= kMaxPairs; ++row) {
    const std::optional<double> pct = numtext::ParseNumber(e.pairs[row][1]);
    // A row whose percent is not a number is skipped and the later ones move up: form rows 1, 2
    // and 4 become pairs 1, 2 and 3.
    if (!pct) continue;
    const std::optional<double> amt = numtext::ParseNumber(e.pairs[row][2]);
    ++c.pairs;
    c.pct[c.pairs] = static_cast<float>(*pct);
    // A blank or unreadable amount beside a valid percent is taken as 0.
    c.amt[c.pairs] = amt ? static_cast<float>(*amt) : 0.0f;
    // Catches an amount too large for a single. An infinite percent needs no test here, because it
    // fails the rules for 0, 100 and rising order below.
    if (!std::isfinite(c.amt[c.pairs])) return PairRefusal("Invalid entry for cumulative amount.", c.pairs, 2);
  }
  const int n = c.pairs;
  // No pair at all fails where the first pair would.
  if (n == 0 || c.pct[1] != 0) return PairRefusal("First cumulative percentile must be 0.", 1, 1);
  // A single pair fails here, because its percent has just been held to 0; an accepted table
  // therefore has at least two pairs.
  if (c.pct[n] != 100) return PairRefusal("Last cumulative percentile must be 100.", n, 1);
  for (int j = 2; j <= n; ++j) {
    // Percents must rise strictly while amounts may repeat: percents 0, 50, 100 with amounts 2, 2,
    // 7 pass, but percents 0, 50, 50, 100 are refused at pair 3.
    if (c.pct[j] <= c.pct[j - 1])
      return PairRefusal("Each cumulative percentile (after first) must greater than previous entry.", j, 1);
    if (c.amt[j] < c.amt[j - 1])
      return PairRefusal("Each cumulative amount (after first) must greater than (or same as) previous entry.", j, 2);
  }
  // An amount is a parameter of the record: none is below 0, as every
  // reader of libraries holds a table.  Amounts never fall, so the first
  // is the least.
  if (c.amt[1] < 0)
    return EntryRefusal{"Parameters cannot be set to values < 0.", "Entering Record", ui::vbInformation,
                        EntryField::PairCell, 1, 2};
  return std::nullopt;
}

// Runs last in CheckRecord, on a record that already keeps the format's bounds. Types without a
// case have no further rule and pass; the cumulative case also fills the pairs of c, which
// StoreRecord needs.
std::optional<EntryRefusal> CheckTypeRules(const LibraryTables& t, int r, const RecordEntry& e, CheckedRecord& c) {
  const auto& p = c.p;
  const int style = ui::vbInformation;
  switch (c.type) {
    case 2: {
      // A draw is location / (1 - u)^(1 / shape): a small shape takes it
      // past what a single holds.  The record is checked as the runs draw
      // it, location in parameter 1 and shape in parameter 2.
      const bool held = common::DrawsAreHeld([&](float u) {
        return *common::DrawEntry(common::kDrawPareto, u, p[1], p[2], 0, common::BelowZero::kKept);
      });
      // How fast a small shape grows: location 1 and shape 0.1 at u = 0.9999 give 1 / 0.0001^10 =
      // 1E40, while a single ends near 3.4E38.
      if (!held)
        return Refuse("With Pareto distribution, these parameters give values too large to be held (above 1E+38). "
                      "Enter a smaller location (parameter 1) or a larger shape (parameter 2).",
                      "Entering Record", style, EntryField::Param1);
      break;
    }
    case 14:
      // Type 14 is not covered by CheckReferencedRecords because its first parameter is a
      // probability and not a record number; its two references are looked up here.
      if (Empty(t, p[2]))
        return Refuse("With Distribution type 14, parameter #2 must point to a valid distribution.",
                      "Entering Library Record", style, EntryField::Param2);
      if (Empty(t, p[3]))
        return Refuse("With Distribution type 14, parameter #3 must point to a valid distribution.",
                      "Entering Library Record", style, EntryField::Param3);
      break;
    case kTypeIndividualConstant:
      return CheckIndividualConstant(t, r, e, c);
    case kTypeCumulative:
      return CheckCumulative(t, r, e, c);
    default:
      break;
  }
  return std::nullopt;
}

// The path a type-6 or type-13 file is looked for under.
std::string LookedForPath(const LibraryTables& t, const std::string& name, int16_t type) {
  // One separator anywhere in the name is enough to take it as a path and return it without a
  // folder in front.
  for (char ch : name)
    if (files::IsSeparator(ch)) return name;
  // Only a type-6 file of a library that is not a master is looked for in the library's folder;
  // type 13, and type 6 in a master, use the project folder.
  const std::string& base = type == kTypeFile && t.g_LibState != kMaster ? t.g_LibraryFolder : t.g_ProjectFolder;
  return files::WithFinalSeparator(base) + name;
}

}  // namespace

int16_t TypeOfText(const std::string& typeText) {
  // Two characters hold the number of each list text: "13 - Individual Constant" is cut to "13"
  // and "6 - CDF File" to "6 ". The list texts must therefore keep their number in front.
  return static_cast<int16_t>(numtext::LeadingNumber(typeText.substr(0, 2)));
}

std::optional<EntryRefusal> CheckRecord(const LibraryTables& t, int r, const RecordEntry& e, CheckedRecord& c) {
  // Clears what an earlier check left in c, so parameters that this type does not read, and old
  // pairs, cannot reach StoreRecord.
  c = CheckedRecord{};
  c.type = TypeOfText(e.typeText);
  if (strings::Trim(e.desc).empty())
    return Refuse("Some descriptive material must be entered in the description field", "Entering Record",
                  ui::vbExclamation, EntryField::Description);
  const ParamUse use = UseOf(c.type);
  for (int k = 1; k <= 3; ++k) {
    // Text left in a field that the type does not use is neither parsed nor refused.
    if (use.use[k] == 0) continue;
    const std::string text = strings::Trim(e.param[k]);
    // An optional parameter may be blank, but once it holds text it must be a valid number like a
    // required one.
    if (use.use[k] == 2 && text.empty()) continue;
    // A number beyond the single's range would be stored as infinite,
    // which the library file cannot hold.
    const std::optional<float> v = SingleOf(text);
    if (!v)
      return Refuse("Invalid entry for Parameter #" + std::to_string(k), "Enter data", ui::vbExclamation,
                    kParamField[k]);
    c.p[k] = *v;
  }
  // The bounds every reader of a library holds a record to, then what only
  // the open library can tell.
  const common::RecordBound bound = common::CheckRecordBounds(c.type, c.p, r, e.param[1]);
  // Bounds come before the lookups so that a record number out of range gets its range message and
  // not the one for a missing record.
  if (bound != common::RecordBound::kHolds) return FormRefusal(bound, t.g_Embedded != 0);
  const bool references = t.g_Embedded ? IsRecursive(c.type) : NamesRecords(c.type);
  if (references)
    if (std::optional<EntryRefusal> refusal = CheckReferencedRecords(t, c)) return refusal;
  return CheckTypeRules(t, r, e, c);
}

// Expects sized tables and r within 1 to 1000. The cumulative branch must see the record's old
// type and parameters, so the new type is written only after it.
void StoreRecord(LibraryTables& t, int r, const RecordEntry& e, const CheckedRecord& c) {
  auto& p = t.g_LibParam[r];
  if (c.type == kTypeCumulative) {
    int table = Nearest(p[1]);
    // Parameter 1 is a table number only if the record was already cumulative; in another type it
    // is an ordinary value and could point at a different record's table. With 4 tables in use, a
    // normal record turned cumulative gets table 5 and keeps it when saved again.
    if (t.g_LibType[r] != kTypeCumulative || table < 1 || table > kMaxCumTables) table = ++t.g_NumCumDists;
    p[1] = static_cast<float>(table);
    p[2] = static_cast<float>(c.pairs);
    // Slots past the new count keep their old values; parameter 2 tells how many pairs are valid.
    for (int j = 1; j <= c.pairs; ++j) {
      t.g_LibCumPct[table][j] = c.pct[j];
      t.g_LibCumAmt[table][j] = c.amt[j];
    }
  } else if (c.type == kTypeFile) {
    t.g_LibFileRef[r] = e.param[1];
    p[1] = 0;
  } else if (c.type == kTypeIndividualConstant) {
    t.g_LibFileRef[r] = e.param[1];
    // The library name goes to g_LibFileRef, so parameter 1 stays 0 and only the record number in
    // parameter 2 is kept.
    p = {0, 0, c.p[2], 0};
  } else {
    t.g_LibFileRef[r].clear();
    // A third parameter that is not above 0 is stored as plain 0, which CheckReferencedRecords
    // treats as none.
    p = {0, c.p[1], c.p[2], c.p[3] > 0 ? c.p[3] : 0.0f};
  }
  t.g_LibType[r] = c.type;
  t.g_LibDesc[r] = e.desc;
  t.g_LibGroup[r] = e.group;
  t.g_LibSource[r] = e.source;
  t.g_LibRecDoc[r] = e.doc;
  // Saving can raise the highest record number but does not lower it.
  if (r > t.g_HighestRecord) t.g_HighestRecord = static_cast<int16_t>(r);
}

// Compares file names alone, ignoring folders and case, so "LIB.MCN" matches an open "lib.mcn" in
// whatever folder it lies. NamesThisFile is the stricter test when a path is given.
bool NamesThisLibrary(const LibraryTables& t, const std::string& libraryName) {
  return strings::UpperCase(files::FilePart(strings::Trim(libraryName))) ==
         strings::UpperCase(files::FilePart(t.g_LibraryFileName));
}

bool NamesThisFile(const LibraryTables& t, const std::string& libraryName) {
  const std::string name = strings::Trim(libraryName);
  const bool bare = !files::IsFullPath(name) && std::none_of(name.begin(), name.end(), files::IsSeparator);
  // A name without a folder gives nothing to resolve, so the comparison by file name decides.
  if (bare) return NamesThisLibrary(t, name);
  const std::string path = files::ResolveInFolder(t.g_ProjectFolder, name);
  // Textually one name also for a library not yet saved; else one file on
  // disk, however the two names spell it.
  return path == files::ToHostPath(t.g_LibraryFileName) || files::SameFile(path, t.g_LibraryFileName);
}

// Returns "" for types that name no file and for a file that is found. The path tested comes from
// LookedForPath, and the same path is shown in the warning.
std::string MissingFileWarning(const LibraryTables& t, const RecordEntry& e, int16_t type) {
  if (type != kTypeFile && type != kTypeIndividualConstant) return "";
  const std::string path = LookedForPath(t, e.param[1], type);
  if (files::FileExists(path)) return "";
  return "Can't find file " + path + " . This may be a path problem. Before you can run Sorvane with this " +
         t.g_LibKindName + " distribution you will need to create this file or change the path.";
}

}  // namespace library
