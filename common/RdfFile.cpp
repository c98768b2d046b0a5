/*
 * Reads residue distribution text in up to three passes and turns a broken rule into a refusal
 * worded for the calling reader. FirstPass walks the header, checks the data lines and settles the
 * counts in RdfScan; ReadRdfValues and ReadCumulativeRows rely on those counts, so a successful
 * scan has to come first. Each pass counts from the file's first line, so the reader must stand
 * there again before the next one. The first two passes classify data lines with the same
 * functions and so agree on what a line means. Refusals travel as an RdfResult, whose text Failure
 * takes from the kWordings table.
 */
#include "common/RdfFile.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "common/RdfBounds.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Constants.h"

namespace common {

bool RdfDeclaresNothing(const RdfCounts& counts) {
  // Widening the first operand makes the whole sum 64-bit, so large declared counts cannot
  // overflow it.
  return int64_t{counts.NZeros} + counts.NLOD + counts.NNonZero + counts.NFreqPairs <= 0;
}

std::string RdfDeclaresNothingText(const std::string& file, std::string_view what) {
  return "File " + file + " declares no zero or LOD residues and lists no values, so " + std::string(what);
}

int RdfMessageStyle(RdfIcon icon) {
  switch (icon) {
    case RdfIcon::kInformation:
      return ui::vbInformation;
    case RdfIcon::kWarning:
      return ui::vbExclamation;
    case RdfIcon::kError:
      return ui::vbCritical;
    // Leaves the switch for the plain OK box, which shows no icon.
    case RdfIcon::kNone:
      break;
  }
  return ui::vbOKOnly;
}


namespace {

// Upper bound both for NCHEMICALS and for an index stored into chemicalNames.
constexpr int32_t kMaxChemicals = 40;
// The pair count is narrowed to 16 bits in SettleCounts, so a 32768th pair has to be refused
// before that.
constexpr int32_t kMaxPairs = 32767;
// The header length is narrowed to 16 bits in Run and would wrap beyond this.
constexpr int32_t kMaxHeaderLines = 32767;
// Bounds listed, LOD and zero values together, because their sum is kept in 32 bits.
constexpr int64_t kMaxValues = std::numeric_limits<int32_t>::max();

// ------------------------------------------------------------ characters

bool IsBlank(char c) { return c == ' '; }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Upper case as the platform made it on a Windows-1252 system: the messages
// that quote a line "in capitals" show accented letters capitalised too.
char Upper1252(char c) {
  // A plain char may be signed; without the cast the codes from 0x80 up could compare as negative
  // and miss every range below.
  const auto u = static_cast<unsigned char>(c);
  // In this range a capital lies 0x20 below its small letter, so 0xE9 becomes 0xC9. 0xF7 is the
  // division sign, not a letter, and is left out.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
  switch (u) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return AsciiUpper(c);
  }
}

// Works byte for byte and keeps the length, so a position found in the capitals is also valid in
// the line they were made from. Chemical relies on this when it takes the name from the line as
// written.
std::string Upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), Upper1252);
  return out;
}

// The length test comes first, so the three reads stay within the text. Case does not matter, and
// neither does what stands around the letters.
bool IsDocAt(std::string_view s, size_t at) {
  return at + 3 <= s.size() && AsciiUpper(s[at]) == 'D' && AsciiUpper(s[at + 1]) == 'O' &&
         AsciiUpper(s[at + 2]) == 'C';
}

size_t FindDoc(std::string_view s) {
  for (size_t i = 0; i + 3 <= s.size(); ++i) {
    if (IsDocAt(s, i)) return i;
  }
  return std::string_view::npos;
}

// A mark that is absent gives npos, the largest size_t, so the minimum is the earlier mark, or
// npos when the line has neither.
size_t CommentStart(std::string_view s) { return std::min(s.find('\''), FindDoc(s)); }

// Lines 1 to 5 must be plain keyboard text.  A NUL byte there is refused
// with codes above 127: no editor puts one in a text file, and a UTF-16 file
// (a NUL after every letter) would otherwise read as four lines of free text.
bool HasNonKeyboardCodes(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    return c == '\0' || static_cast<unsigned char>(c) > 127;
  });
}

// ---------------------------------------------------------------- numbers

// The single nearest to v; nullopt beyond the single's range (the platform's
// overflow), where a value that rounds to the largest single still counts.
std::optional<float> ToSingle(double v) {
  // The limit lies half a step above the largest single: singles there are 2^104 apart, hence
  // 2^103. A value below it rounds down to FLT_MAX, one at or above it is out of range.
  const double limit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
  // Written as a negated "less than" so that a NaN is refused too.
  if (!(std::fabs(v) < limit)) return std::nullopt;
  // Takes the strip between FLT_MAX and the limit. 3.4028235E+38 is slightly above FLT_MAX (about
  // 3.40282347E+38) and becomes FLT_MAX here, because a direct cast of a double beyond the
  // single's range is undefined.
  if (std::fabs(v) > FLT_MAX) return v > 0 ? FLT_MAX : -FLT_MAX;
  return static_cast<float>(v);
}

// For places that compare instead of refusing: an overflow becomes an infinity of the same sign,
// which still orders correctly against finite singles.
float SingleOrInfinity(double v) {
  std::optional<float> f = ToSingle(v);
  if (f) return *f;
  return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

// -------------------------------------------------------------- messages

enum ReaderBits : unsigned { kD = 1, kA = 2, kT = 4, kAll = 7 };

unsigned BitOf(RdfReader reader) {
  switch (reader) {
    case RdfReader::kDietary: return kD;
    case RdfReader::kAcute: return kA;
    case RdfReader::kDocumentation: return kT;
  }
  return kD;
}

// The texts that fill a message's insertions: {file} as opened; {line},
// {declared}, {row}, {chemicals}, {sum}, {total} with one leading blank (or
// the minus sign); {count} and {max} without blanks; {text} and {keyword}
// as given.
struct Inserts {
  std::string_view file;
  int32_t line = 0;
  int64_t count = 0;
  int64_t declared = 0;
  std::string_view text;
  std::string_view keyword;
  int64_t row = 0;
  int64_t chemicals = 0;
  float sum = 0;
  float total = 0;
  int64_t max = 0;
};

// One row of the message table: the check, the readers it speaks to, and the box to show them. The
// text is a template for Fill.
struct Wording {
  RdfCheck check;
  unsigned readers;
  const char* title;
  RdfIcon icon;
  const char* text;
};

using enum RdfCheck;
constexpr RdfIcon kNoIcon = RdfIcon::kNone;
constexpr RdfIcon kInformation = RdfIcon::kInformation;
constexpr RdfIcon kWarning = RdfIcon::kWarning;
constexpr RdfIcon kError = RdfIcon::kError;

constexpr const char* kKeyboardCodesText =
    "The RDF file {file} appears to have word-processing codes in it (codes that cannot be "
    "entered from the keyboard). This RDF file cannot be used. It needs to be saved as a text "
    "file using only characters from the keyboard.";
constexpr const char* kChemicalsWithFreqOrLodText =
    "Error in file {file}: keyword NCHEMICALS can't be used in same RDF file with keywords "
    "TOTALLOD or TOTALFREQ. Can't continue.";
constexpr const char* kChemicalsWithoutEqualsText =
    "Error in file {file}: keyword NCHEMICALS shown without '= x'  . Can't continue.";
constexpr const char* kChemicalsRangeText =
    "Error in file {file}: keyword NCHEMICALS shown with number as {text}; Number of chemicals "
    "must be between 1 and 40. Can't continue.";
constexpr const char* kChemicalWithoutChemicalsText =
    "Error in file {file}: keyword CHEMICAL(X) used without keyword NCHEMICALS. Can't continue.";
constexpr const char* kChemicalIndexFormText =
    "Error in file {file} keyword shown as {text} does not have proper index numbering (should "
    "be 'CHEMICAL(i) = FILENAME.RDF'). Can't continue.";
constexpr const char* kChemicalIndexValueText =
    "Error in file {file} keyword shown as {text} index numbering is out of sequence. Can't "
    "continue.";
constexpr const char* kLodResZeroText = "Error in RDF file {file}: LODRES set to 0.";
constexpr const char* kBlankRuleText =
    "In RDF file {file} there are comments or some other characters which are not set off with "
    "a (') or (DOC).";
constexpr const char* kNoComponentsText =
    "Error in file {file} at line{line}. This file is designated as containing cumulative "
    "residue data but can't find chemical-specific residues on this line .";
constexpr const char* kValueNotNumberText =
    "Error in file {file} at line {line}. There is a non-numeric character where a residue "
    "value is expected.";
constexpr const char* kPairNotNumberText =
    "Error in file {file} at line {line}. There is a non-numeric character where a "
    "frequency-residue pair is expected. Can't Continue.";
constexpr const char* kFrequencyZeroText =
    "Error in RDF file {file} at line {line}: At least one residue frequency value set to 0.";
constexpr const char* kTotalNzMismatchText =
    "Error in RDF file {file}: the number of residues without frequencies ({count}) does not "
    "equal declared value (TOTALNZ ={declared})";
constexpr const char* kTotalFreqMismatchText =
    "Error in {file}: the number of frequency-residue pairs ({count}) does not equal declared "
    "value (TOTALFREQ ={declared})";
// The limits' own messages, in the manner of the checks beside them.
constexpr const char* kCountRangeText =
    "Error in file {file}: keyword {keyword} shown with number as {text}; the number must be "
    "between 0 and {max}. Can't continue.";
constexpr const char* kNumberRangeText =
    "Error in file {file} at line{line}. The number {text} is beyond the range of residue "
    "values (largest 3.402823E+38). Can't continue.";
constexpr const char* kNegativeAmountText =
    "Error in file {file} at line{line}. The {keyword} {text} is negative; {keyword} amounts cannot be "
    "negative. Can't continue.";
constexpr const char* kNegativeResidueText =
    "Error in file {file} at line{line}. The residue {text} is negative; residue amounts cannot be "
    "negative. Can't continue.";
// The rule's words come from the bounds table in RdfBounds, which also supplies the test, so a
// changed bound needs no second edit here.
constexpr const char* kFrequencyRangeText =
    "Error in RDF file {file} at line{line}: {frequency rule}.";
constexpr const char* kTooManyPairsText =
    "Error in RDF file {file} at line{line}: there are more than 32767 frequency-residue pairs "
    "in this file.";
constexpr const char* kTooManyHeaderLinesText =
    "Error in RDF file {file}: there are more than 32767 lines before the first residue value.";
constexpr const char* kTooManyValuesText =
    "Error in RDF file {file}: the distribution holds more than 2147483647 residues.";
constexpr const char* kRowsEndEarlyText =
    "Error reading cumulative RDF file {file} at line {row} (from top of file). File end is "
    "reached while still trying to read cumulative residue data. Can't continue.";
constexpr const char* kRowSumText =
    "Error reading cumulative RDF file {file} at line {row} (from top of file). Sum of "
    "component residues on this line ({sum}) do not add up to the cumulative residue in the "
    "first column ({total}). (Tolerance = 0.01%.) Can't continue.";

// For each check, the message of each reader that makes it; the first entry
// whose reader bits hold the reader is taken.
constexpr Wording kWordings[] = {
    {kKeyboardCodes, kD | kA, "Problem reading RDF file", kInformation, kKeyboardCodesText},
    {kKeyboardCodes, kT, "Problem reading RDF file", kError, kKeyboardCodesText},
    {kDataInFirstLines, kD | kA, "Compute RDF distribution", kInformation,
     "It appears that there are residue values located in the first four lines of RDF file "
     "{file}. The first four lines are reserved for comments and keywords. You should review "
     "this rdf file and remove anything that looks like residue values from the first four "
     "lines (e.g., a single numeric value or two numeric values separated by a comma)."},
    {kChemicalsWithFreqOrLod, kD, "Reading Residue File", kInformation,
     kChemicalsWithFreqOrLodText},
    {kChemicalsWithFreqOrLod, kT, "Distview", kError, kChemicalsWithFreqOrLodText},
    {kChemicalsWithFreqOrLod, kA, "RDF file error", kInformation,
     "RDF file {file} .  You cannot use keywords TOTALLOAD and or TOTALFREQ with NCHEMICALS in "
     "the same rdf file."},
    {kFreqInCumulative, kA, "RDF file error", kInformation,
     "In RDF file {file}, you can't use keyword TOTALFREQ with cumulative rdf files."},
    {kLodInCumulative, kA, "RDF file error", kInformation,
     "RDF file {file} .  You cannot use keywords TOTALLOD and NChemicals in the same rdf file."},
    {kChemicalsWithoutEquals, kD, "Reading Residue File", kInformation,
     kChemicalsWithoutEqualsText},
    {kChemicalsWithoutEquals, kT, "Distview", kError, kChemicalsWithoutEqualsText},
    {kChemicalsRange, kD, "Reading Residue File", kInformation, kChemicalsRangeText},
    {kChemicalsRange, kT, "Distview", kError, kChemicalsRangeText},
    {kChemicalsRange, kA, "RDF file error", kInformation,
     "In RDF file {file} .  Number of chemicals must be in range 1-40."},
    {kChemicalWithoutChemicals, kD, "Reading Residue File", kInformation,
     kChemicalWithoutChemicalsText},
    {kChemicalWithoutChemicals, kT, "Distview", kError, kChemicalWithoutChemicalsText},
    {kChemicalIndexForm, kD, "Reading Residue File", kInformation, kChemicalIndexFormText},
    {kChemicalIndexForm, kT, "Distview", kError, kChemicalIndexFormText},
    {kChemicalIndexForm, kA, "RDF file error", kInformation,
     "In RDF file {file} .  In keyword 'CHEMICAL' there is no closing parenthesis."},
    {kChemicalIndexValue, kD, "Reading Residue File", kInformation, kChemicalIndexValueText},
    {kChemicalIndexValue, kT, "Distview", kError, kChemicalIndexValueText},
    {kChemicalIndexValue, kA, "RDF file error", kInformation,
     "In RDF file {file} .  Chemical number must be in range 1-40."},
    {kLodResZero, kD, "Can't continue.", kInformation, kLodResZeroText},
    {kLodResZero, kA, "Can't continue.", kNoIcon, kLodResZeroText},
    {kLodResZero, kT, "Distview", kError, "Error in file {file}: LODRES set to 0. Can't continue."},
    {kBlankRule, kD | kA, "RDF file error", kInformation, kBlankRuleText},
    {kBlankRule, kT, "RDF file error", kError,
     "In RDF file {file} at line {line} there are comments or some other characters which are "
     "not set off with a (') or (DOC)."},
    {kNoComponents, kD, "Can't continue", kInformation, kNoComponentsText},
    {kNoComponents, kT, "Can't continue", kError, kNoComponentsText},
    {kNoComponents, kA, "RDF file error", kInformation,
     "Error in file {file} at line {line}. There are no cumulative residue components on this "
     "line."},
    {kTotalNotNumber, kA, "RDF file error", kInformation, kValueNotNumberText},
    {kValueNotNumber, kD | kA, "RDF file error", kInformation, kValueNotNumberText},
    {kValueNotNumber, kT, "Distview file error", kError,
     "Error in file {file} at line{line}. There is a non-numeric character string where a "
     "residue value is expected. Can't continue."},
    {kPairNotNumber, kD | kA, "RDF file error", kInformation, kPairNotNumberText},
    {kPairNotNumber, kT, "Distview file error", kError,
     "Error in file {file} at line{line}. There is a non-numeric character string where a "
     "frequency-residue pair is expected. Can't continue."},
    {kFrequencyZero, kD, "Can't continue", kInformation, kFrequencyZeroText},
    {kFrequencyZero, kA, "Can't continue", kNoIcon, kFrequencyZeroText},
    {kFrequencyZero, kT, "Can't continue", kError,
     "Error in file {file} at line{line}. The residue (or contact or exposure) frequency value "
     "is set to 0."},
    {kTotalNzMismatch, kD, "RDF file error", kInformation, kTotalNzMismatchText},
    {kTotalNzMismatch, kA, "Can't continue", kNoIcon, kTotalNzMismatchText},
    {kTotalNzMismatch, kT, "Can't continue", kError,
     "Error in file {file}: The number of residues without frequencies ({count}) does not equal "
     "declared value (TOTALNZ ={declared})"},
    {kTotalFreqMismatch, kD, "RDF file error", kInformation, kTotalFreqMismatchText},
    {kTotalFreqMismatch, kA, "Can't continue", kNoIcon, kTotalFreqMismatchText},
    {kTotalFreqMismatch, kT, "Can't continue", kError,
     "Error in file {file}: The number of frequency-residue pairs ({count}) does not equal "
     "declared value (TOTALFREQ ={declared})"},
    {kCountRange, kD, "Reading Residue File", kInformation, kCountRangeText},
    {kCountRange, kT, "Distview", kError, kCountRangeText},
    {kCountRange, kA, "RDF file error", kInformation,
     "In RDF file {file} .  Keyword {keyword} must be a whole number between 0 and {max}."},
    {kNumberRange, kD | kA, "RDF file error", kInformation, kNumberRangeText},
    {kNumberRange, kT, "Distview file error", kError, kNumberRangeText},
    {kNegativeResidue, kD | kA, "RDF file error", kInformation, kNegativeResidueText},
    {kNegativeResidue, kT, "Distview file error", kError, kNegativeResidueText},
    {kFrequencyRange, kD | kA, "Can't continue", kInformation, kFrequencyRangeText},
    {kFrequencyRange, kT, "Can't continue", kError, kFrequencyRangeText},
    {kTooManyPairs, kD | kA, "Can't continue", kInformation, kTooManyPairsText},
    {kTooManyPairs, kT, "Can't continue", kError, kTooManyPairsText},
    {kTooManyHeaderLines, kD | kA, "Can't continue", kInformation, kTooManyHeaderLinesText},
    {kTooManyHeaderLines, kT, "Can't continue", kError, kTooManyHeaderLinesText},
    {kTooManyValues, kD | kA, "Can't continue", kInformation, kTooManyValuesText},
    {kTooManyValues, kT, "Can't continue", kError, kTooManyValuesText},
    {kFreqAfterChemicals, kAll, "Distview", kError,
     "Error in file {file}: keyword NCHEMICALS can't be used in same RDF file with keyword "
     "TOTALFREQ. Can't continue."},
    {kLodAfterChemicals, kAll, "Distview", kError,
     "Error in file {file}: keyword NCHEMICALS can't be used in same RDF file with keywords "
     "TOTALLOD. Can't continue."},
    {kPercentSign, kAll, "Distview file error", kError,
     "Error in file {file} at line{line}. The residue (or contact or exposure) value has a '%' "
     "sign attached. This is not permitted. Can't continue."},
    {kZeroWithTotalZ, kAll, "Distview program", kInformation,
     "If you declare TOTALZ in header of file, you cannot place zero values in the list of "
     "residues. {file} is an invalid file. Please edit."},
    {kRowsEndEarly, kA, "RDF file error", kInformation,
     "In rdf file {file} in row {row} the file ends before the{chemicals} residue values that "
     "follow the total residue value in column 1."},
    {kRowsEndEarly, kD | kT, "Cumulative RDF file error", kWarning, kRowsEndEarlyText},
    {kRowSum, kA, "RDF file error", kInformation,
     "In rdf file {file} in row {row} the total residue value in column 1 does not equal the "
     "sum of the {chemicals} residue values that follow in that row."},
    {kRowSum, kD | kT, "Cumulative RDF file error", kWarning, kRowSumText},
};

std::string InsertText(std::string_view name, const Inserts& in) {
  if (name == "file") return std::string(in.file);
  if (name == "line") return numtext::LeadingBlankText(in.line);
  if (name == "count") return numtext::ShortText(in.count);
  if (name == "declared") return numtext::LeadingBlankText(in.declared);
  if (name == "text") return std::string(in.text);
  if (name == "keyword") return std::string(in.keyword);
  if (name == "row") return numtext::LeadingBlankText(in.row);
  if (name == "chemicals") return numtext::LeadingBlankText(in.chemicals);
  if (name == "sum") return numtext::LeadingBlankText(in.sum);
  if (name == "total") return numtext::LeadingBlankText(in.total);
  if (name == "max") return numtext::ShortText(in.max);
  if (name == "frequency rule") return BoundOf(RdfBound::kFrequency).rule;
  // An unknown name is shown without its braces, so a misspelt placeholder appears in the message
  // as a bare word.
  return std::string(name);
}

// One pass over the template: inserted texts (a file name may hold braces)
// are never looked at again.
std::string Fill(std::string_view tmpl, const Inserts& in) {
  std::string out;
  size_t at = 0;
  while (at < tmpl.size()) {
    const size_t open = tmpl.find('{', at);
    // When there is no "{", close takes over npos, so the one test below covers both a missing "{"
    // and a missing "}". The rest of the template is then copied as it stands.
    const size_t close = open == std::string_view::npos ? open : tmpl.find('}', open);
    if (close == std::string_view::npos) {
      out.append(tmpl.substr(at));
      break;
    }
    out.append(tmpl.substr(at, open - at));
    out.append(InsertText(tmpl.substr(open + 1, close - open - 1), in));
    at = close + 1;
  }
  return out;
}

// Starts with a general message and replaces it by the first table row that fits both check and
// reader. A check without a row for this reader therefore still gives status 1 and a readable
// text. The inserts are copied into the message here, so their views need to live only until this
// returns.
RdfResult Failure(RdfReader reader, RdfCheck check, const Inserts& in) {
  RdfResult result;
  result.status = 1;
  result.message.check = check;
  result.message.line = in.line;
  result.message.title = "RDF file error";
  result.message.text = Fill("Error in RDF file {file}.", in);
  result.message.icon = RdfIcon::kInformation;
  for (const Wording& w : kWordings) {
    if (w.check == check && (w.readers & BitOf(reader)) != 0) {
      result.message.title = w.title;
      result.message.text = Fill(w.text, in);
      result.message.icon = w.icon;
      break;
    }
  }
  return result;
}

// Carries no message. The cancelled flag tells this apart from a refusal, since for readers other
// than the acute one the status is 1 in both cases.
RdfResult Cancelled(RdfReader reader) {
  RdfResult result;
  result.cancelled = true;
  result.status = reader == RdfReader::kAcute ? 2 : 1;
  return result;
}

// ------------------------------------------------------------ data lines

// The text of a data line that the checks look at: the trimmed line with
// its comment cut off.  The documentation tool trims it once more, so that
// a cumulative row followed by a comment still needs its components.
std::string_view DataText(std::string_view trimmed, RdfReader reader) {
  std::string_view text = CutRdfComment(trimmed);
  // For "5.2 'note" the cut leaves "5.2 ". ClassifyRow takes that last blank as a sign of
  // components, while the trimmed "5.2" is refused with kNoComponents.
  return reader == RdfReader::kDocumentation ? RdfTrim(text) : text;
}

// A cumulative row's total: the text before its first comma or first blank.
std::string_view RowTotalText(std::string_view text) {
  // With neither separator the find gives npos and the minimum picks the whole text. "12.5, 3"
  // gives "12.5".
  return text.substr(0, std::min(text.size(), text.find_first_of(", ")));
}

// What one data line means, filled by the Classify functions and used by the first two passes. The
// views point into the caller's line and are valid only as long as that line is. A failure other
// than kNone means the value must not be used.
struct DataLine {
  enum class Kind { kRow, kSingle, kPair } kind = Kind::kSingle;
  RdfCheck failure = RdfCheck::kNone;
  std::string_view failedText;  ///< the number that is out of range
  std::string_view valueText;   ///< the value's number as written
  bool hasValue = false;        ///< false: a row whose total is not a number
  float value = 0;
  // Single values and cumulative rows keep this 1, so they count once wherever frequencies are
  // added up.
  int32_t frequency = 1;
};

// The line with its number as the single to store, or refused beyond the
// single's range.
DataLine WithValue(DataLine d, double number, std::string_view text) {
  // Narrowing comes before the residue bound is tested, so both passes judge the single that is
  // stored and not the double that was read.
  const std::optional<float> value = ToSingle(number);
  if (!value) {
    d.failure = RdfCheck::kNumberRange;
    d.failedText = RdfTrim(text);
    return d;
  }
  d.hasValue = true;
  d.value = *value;
  d.valueText = RdfTrim(text);
  return d;
}

// Looks at the total alone. The components are only shown to exist, by a comma or blank in the
// text; their values are read in ReadCumulativeRows.
DataLine ClassifyRow(std::string_view text, RdfReader reader) {
  DataLine d;
  d.kind = DataLine::Kind::kRow;
  if (text.find_first_of(", ") == std::string_view::npos) {
    d.failure = RdfCheck::kNoComponents;
    return d;
  }
  const std::string_view total = RowTotalText(text);
  const std::optional<double> number = numtext::ParseNumber(total);
  if (!number) {
    // Only the acute reader looks at the total in its first pass; the
    // dietary loader finds out by counting what its second pass stores.
    if (reader == RdfReader::kAcute) d.failure = RdfCheck::kTotalNotNumber;
    // Without a failure and with hasValue false, the row still counts in the first pass but yields
    // no value in the second.
    return d;
  }
  return WithValue(d, *number, total);
}

// Splits at the first comma, so everything after it has to read as one number. "3,0.5" gives
// frequency 3 and value 0.5.
DataLine ClassifyPair(std::string_view text, size_t comma) {
  DataLine d;
  d.kind = DataLine::Kind::kPair;
  const std::optional<double> frequency = numtext::ParseNumber(text.substr(0, comma));
  if (!frequency) {
    d.failure = RdfCheck::kPairNotNumber;
    return d;
  }
  // Rounding comes before both tests: 2.5 becomes 2 and is accepted, 0.4 becomes 0 and is refused
  // as a zero frequency.
  const double rounded = numtext::RoundHalfEven(*frequency);
  // Has to stand before the range test, which would also refuse 0 but with the other message.
  if (rounded == 0) {
    d.failure = RdfCheck::kFrequencyZero;
    return d;
  }
  if (!RdfFrequencyHolds(rounded)) {
    d.failure = RdfCheck::kFrequencyRange;
    return d;
  }
  // The bound has held, so the whole number fits in 32 bits.
  d.frequency = static_cast<int32_t>(rounded);
  const std::string_view valueText = text.substr(comma + 1);
  const std::optional<double> number = numtext::ParseNumber(valueText);
  if (!number) {
    d.failure = RdfCheck::kPairNotNumber;
    return d;
  }
  return WithValue(d, *number, valueText);
}

DataLine ClassifyDataLine(std::string_view text, bool cumulative, RdfReader reader) {
  // Cumulative rows hold commas too and would be taken for pairs if this test came later.
  if (cumulative) return ClassifyRow(text, reader);
  const size_t comma = text.find(',');
  if (comma != std::string_view::npos) return ClassifyPair(text, comma);
  DataLine d;
  const std::optional<double> number = numtext::ParseNumber(text);
  if (!number) {
    d.failure = RdfCheck::kValueNotNumber;
    return d;
  }
  return WithValue(d, *number, text);
}

// Reads and drops the header lines; gives the number of the last of them,
// from which the data block's lines are counted.
int32_t SkipHeader(files::ItemReader& file, int16_t headerLines) {
  // Needs the reader at the file's first line. Lines are counted as in the first pass, blank and
  // comment lines included, so that line numbers in later messages agree.
  int32_t line = 0;
  while (line < headerLines && !file.AtEnd()) {
    file.ReadLine();
    ++line;
  }
  return headerLines;
}

// ------------------------------------------------------------ first pass

enum class Keyword { kTotalNZ, kTotalZ, kNChemicals, kChemical, kPotency, kTotalFreq, kTotalLod,
                     kLodRes };

struct KeywordSpelling {
  Keyword keyword;
  std::string_view text;
};

// "CHEMICAL(" and "POTENCY(" include the parenthesis. Without it, a search for CHEMICAL would also
// hit inside NCHEMICALS.
constexpr KeywordSpelling kSpellings[] = {
    {Keyword::kTotalNZ, "TOTALNZ"},     {Keyword::kTotalZ, "TOTALZ"},
    {Keyword::kNChemicals, "NCHEMICALS"}, {Keyword::kChemical, "CHEMICAL("},
    {Keyword::kPotency, "POTENCY("},    {Keyword::kTotalFreq, "TOTALFREQ"},
    {Keyword::kTotalLod, "TOTALLOD"},   {Keyword::kLodRes, "LODRES"},
};

std::string_view Spelling(Keyword k) {
  // A linear search over eight entries; an empty view would mean that a keyword has no spelling in
  // the table.
  for (const KeywordSpelling& s : kSpellings) {
    if (s.keyword == k) return s.text;
  }
  return {};
}

// The order in which each reader looks for the keywords; the first found
// anywhere in the line decides.
constexpr Keyword kDietaryOrder[] = {Keyword::kTotalNZ,   Keyword::kNChemicals, Keyword::kChemical,
                                     Keyword::kPotency,   Keyword::kTotalZ,     Keyword::kTotalFreq,
                                     Keyword::kTotalLod,  Keyword::kLodRes};
// TOTALLOD stands before LODRES in all three orders, because KeywordLine reads LODRES as well when
// both are on one line; the other way round the TOTALLOD count would be lost.
constexpr Keyword kAcuteOrder[] = {Keyword::kTotalNZ,   Keyword::kTotalZ,    Keyword::kNChemicals,
                                   Keyword::kChemical,  Keyword::kPotency,   Keyword::kTotalFreq,
                                   Keyword::kTotalLod,  Keyword::kLodRes};
constexpr Keyword kDocumentationOrder[] = {Keyword::kTotalNZ,   Keyword::kNChemicals,
                                           Keyword::kChemical,  Keyword::kTotalZ,
                                           Keyword::kTotalFreq, Keyword::kTotalLod,
                                           Keyword::kLodRes};

// Holds the state of one scan: the header decides how data lines are read, and the tallies are
// settled at the end. The checking methods return false after storing a refusal in result_, and
// the callers stop at the first one. Made for a single Run, as the tallies are not reset.
class FirstPass {
 public:
  FirstPass(files::ItemReader& file, const RdfOptions& options, RdfScan& scan,
            const RdfProgress& progress)
      : file_(file), options_(options), scan_(scan), counts_(scan.counts), progress_(progress) {}

  RdfResult Run();

 private:
  // kData ends the header, and the line that gave it is then checked again as data. kFailed means
  // result_ already holds the refusal.
  enum class Verdict { kHeader, kData, kFailed };

  Verdict HeaderLine(std::string_view trimmed, int32_t line);
  bool Recognised(Keyword k) const;
  bool KeywordLine(Keyword k, size_t at, std::string_view trimmed, const std::string& upper,
                   int32_t line);
  bool WholeNumber(Keyword k, std::string_view upper, size_t end, int32_t line, int64_t low,
                   int64_t high, int32_t& out);
  bool LodRes(std::string_view upper, int32_t line);
  bool NChemicals(std::string_view upper, size_t end, int32_t line);
  bool Chemical(size_t at, std::string_view trimmed, const std::string& upper, int32_t line);
  bool DataLineOk(std::string_view raw, int32_t line);
  bool SettleCounts();

  // Turns true at the NCHEMICALS line, so keywords above that line are judged by other rules than
  // those below it.
  bool Cumulative() const { return counts_.NChemicals != 0; }
  RdfReader Reader() const { return options_.reader; }
  // Returns false so that a check can store its refusal and leave in one statement. The file name
  // is put in here, so callers need not set it.
  bool Fail(RdfCheck check, Inserts in) {
    in.file = file_.name();
    result_ = Failure(Reader(), check, in);
    return false;
  }
  bool Fail(RdfCheck check, int32_t line) {
    Inserts in;
    in.line = line;
    return Fail(check, in);
  }

  files::ItemReader& file_;
  const RdfOptions& options_;
  RdfScan& scan_;
  // Refers to the counts inside scan_. The reset in Run assigns in place, so the reference stays
  // valid.
  RdfCounts& counts_;
  const RdfProgress& progress_;
  RdfResult result_;
  // Zero also stands for "not declared": SettleCounts then makes no comparison. The same holds for
  // declaredFreq_.
  int32_t declaredNonZero_ = 0;
  int32_t declaredFreq_ = 0;
  // Counts the CHEMICAL( lines seen so far, which is also the index the next check expects.
  int32_t chemicalLines_ = 0;
  // 64 bits, so that counting a very long file cannot overflow before SettleCounts tests the
  // total.
  int64_t singles_ = 0;  // single values or cumulative rows
  int32_t pairs_ = 0;
  int64_t listed_ = 0;   // listed values, pairs expanded
};

// Goes through the header until HeaderLine reports data, checks the limits that need the whole
// header, then checks the data lines and settles the counts. A file without data lines is all
// header and still goes through SettleCounts, so a TOTALNZ of 5 in it is refused.
RdfResult FirstPass::Run() {
  // Clears what an earlier scan may have left in the caller's object.
  scan_ = RdfScan();
  int32_t line = 0;
  int32_t firstDataLine = 0;
  std::string firstData;
  while (!file_.AtEnd()) {
    std::string raw = file_.ReadLine();
    ++line;
    const Verdict verdict = HeaderLine(RdfTrim(raw), line);
    if (verdict == Verdict::kFailed) return result_;
    if (verdict == Verdict::kData) {
      firstDataLine = line;
      // The reader does not step back, so the first data line is kept here to be checked as data
      // after the header is settled.
      firstData = std::move(raw);
      break;
    }
  }
  const int32_t headerLines = firstDataLine != 0 ? firstDataLine - 1 : line;
  // Has to come before the narrowing below, which could turn a large count into a negative one.
  if (headerLines > kMaxHeaderLines) {
    Fail(RdfCheck::kTooManyHeaderLines, 0);
    return result_;
  }
  counts_.HeaderLines = static_cast<int16_t>(headerLines);
  // Tested only after the last header line, because LODRES may stand on a later line than
  // TOTALLOD. A LODRES that is absent counts as 0 here.
  if (counts_.NLOD >= 1 && counts_.LODValue == 0) {
    Fail(RdfCheck::kLodResZero, 0);
    return result_;
  }
  if (firstDataLine != 0) {
    if (!DataLineOk(firstData, firstDataLine)) return result_;
    while (!file_.AtEnd()) {
      const std::string raw = file_.ReadLine();
      ++line;
      if (!DataLineOk(raw, line)) return result_;
    }
  }
  // The return value is not needed: on a mismatch the method has already put the refusal in
  // result_.
  SettleCounts();
  return result_;
}

FirstPass::Verdict FirstPass::HeaderLine(std::string_view trimmed, int32_t line) {
  if (trimmed.empty()) return Verdict::kHeader;
  if (line <= 5 && HasNonKeyboardCodes(trimmed)) {
    Fail(RdfCheck::kKeyboardCodes, line);
    return Verdict::kFailed;
  }
  if (IsRdfCommentLine(trimmed)) return Verdict::kHeader;
  const std::string upper = Upper(trimmed);
  std::span<const Keyword> order = kDietaryOrder;
  if (Reader() == RdfReader::kAcute) order = kAcuteOrder;
  if (Reader() == RdfReader::kDocumentation) order = kDocumentationOrder;
  for (Keyword k : order) {
    if (!Recognised(k)) continue;
    // The position is used on both the capitals and the line as written, which are of equal
    // length.
    const size_t at = upper.find(Spelling(k));
    if (at == std::string::npos) continue;
    return KeywordLine(k, at, trimmed, upper, line) ? Verdict::kHeader : Verdict::kFailed;
  }
  if (line > 4) return Verdict::kData;
  if (Reader() != RdfReader::kDocumentation && LooksLikeRdfData(trimmed)) {
    Fail(RdfCheck::kDataInFirstLines, line);
    return Verdict::kFailed;
  }
  return Verdict::kHeader;
}

// POTENCY( is a header line only once the file is cumulative; the acute
// reader does not know CHEMICAL( before that either.
bool FirstPass::Recognised(Keyword k) const {
  if (k == Keyword::kPotency) return Cumulative();
  if (k == Keyword::kChemical && Reader() == RdfReader::kAcute) return Cumulative();
  return true;
}

// Reads the keyword found at position `at`; `end` is the place just after its spelling, where the
// value rule starts. The allowed range differs by keyword, and a value outside it is refused in
// WholeNumber.
bool FirstPass::KeywordLine(Keyword k, size_t at, std::string_view trimmed,
                            const std::string& upper, int32_t line) {
  const size_t end = at + Spelling(k).size();
  constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();
  switch (k) {
    case Keyword::kTotalNZ:
      // Negative numbers pass this range, but SettleCounts then reports a mismatch, because the
      // tally it compares with cannot be below 0.
      return WholeNumber(k, upper, end, line, kMin32, kMax32, declaredNonZero_);
    case Keyword::kTotalZ:
      // Set for a declared 0 too, so "TOTALZ = 0" also makes the second pass refuse single zero
      // values under the format rules.
      scan_.totalZDeclared = true;
      return WholeNumber(k, upper, end, line, 0, kMax32, counts_.NZeros);
    case Keyword::kNChemicals:
      return NChemicals(upper, end, line);
    case Keyword::kChemical:
      return Chemical(at, trimmed, upper, line);
    case Keyword::kPotency:
      return true;
    case Keyword::kTotalFreq:
      // The acute reader refuses this whatever the options say; the others do so only under the
      // format rules.
      if (Cumulative() && Reader() == RdfReader::kAcute) return Fail(RdfCheck::kFreqInCumulative, line);
      if (Cumulative() && options_.formatRules) return Fail(RdfCheck::kFreqAfterChemicals, line);
      return WholeNumber(k, upper, end, line, std::numeric_limits<int16_t>::min(), kMaxPairs,
                         declaredFreq_);
    case Keyword::kTotalLod:
      if (Cumulative() && Reader() == RdfReader::kAcute) return Fail(RdfCheck::kLodInCumulative, line);
      if (Cumulative() && options_.formatRules) return Fail(RdfCheck::kLodAfterChemicals, line);
      // For "TOTALLOD=5 LODRES=0.01" the value text ends at the blank, so 5 is stored here and
      // LodRes then finds its own keyword and reads 0.01.
      if (!WholeNumber(k, upper, end, line, 0, kMax32, counts_.NLOD)) return false;
      // The one line that may hold two keywords.
      return upper.find("LODRES") == std::string::npos || LodRes(upper, line);
    case Keyword::kLodRes:
      return LodRes(upper, line);
  }
  return true;
}

// Rounds half to even before the range test, so 2.5 counts as 2. `out` is written only on success.
// The range lies within 32 bits for the callers in KeywordLine, which makes the final cast exact.
bool FirstPass::WholeNumber(Keyword k, std::string_view upper, size_t end, int32_t line,
                            int64_t low, int64_t high, int32_t& out) {
  const std::string_view text = RdfKeywordValueText(upper, end);
  const double value = numtext::RoundHalfEven(numtext::LeadingNumber(text));
  // The negated form refuses a NaN as well, since both comparisons are false for it.
  if (!(value >= static_cast<double>(low) && value <= static_cast<double>(high))) {
    Inserts in;
    in.line = line;
    in.keyword = Spelling(k);
    in.text = text;
    in.max = high;
    return Fail(RdfCheck::kCountRange, in);
  }
  out = static_cast<int32_t>(value);
  return true;
}

bool FirstPass::LodRes(std::string_view upper, int32_t line) {
  // Searches for itself because the TOTALLOD case calls it with a line where the keyword found
  // first is another one. The 6 below is the length of "LODRES".
  const size_t at = upper.find("LODRES");
  const std::string_view text = RdfKeywordValueText(upper, at + 6);
  const std::optional<float> value = ToSingle(numtext::LeadingNumber(text));
  if (!value) {
    Inserts in;
    in.line = line;
    in.text = text;
    return Fail(RdfCheck::kNumberRange, in);
  }
  // The sign matters in residue files only; with options_.residues off, a negative amount is
  // stored.
  if (options_.residues && !RdfResidueHolds(*value)) {
    Inserts in;
    in.line = line;
    in.text = text;
    return Fail(RdfCheck::kNegativeResidue, in);
  }
  counts_.LODValue = *value;
  return true;
}

bool FirstPass::NChemicals(std::string_view upper, size_t end, int32_t line) {
  // Catches the keywords that came before NCHEMICALS; KeywordLine catches those that come after
  // it. A declared 0 is the same as none here.
  if (declaredFreq_ != 0 || counts_.NLOD != 0) return Fail(RdfCheck::kChemicalsWithFreqOrLod, line);
  std::string_view text;
  if (Reader() == RdfReader::kAcute) {
    text = RdfKeywordValueText(upper, end);
  } else {
    // The dietary loader and the documentation tool want "= n" and read
    // everything after the "=" up to the comment.
    const std::string_view cut = upper.substr(0, CommentStart(upper));
    // The cut can be shorter than `end` when the keyword itself stands behind a comment mark.
    // Searching from there is then skipped and the "=" counts as missing.
    const size_t equals = end <= cut.size() ? cut.find('=', end) : std::string_view::npos;
    if (equals == std::string_view::npos) return Fail(RdfCheck::kChemicalsWithoutEquals, line);
    // "NCHEMICALS = 3 'three" is cut to "NCHEMICALS = 3 " and gives "3".
    text = RdfTrim(cut.substr(equals + 1));
    // Gives the range refusal below a number to quote when nothing follows the "=".
    if (text.empty()) text = "0";
  }
  // Rounded before the range test: 40.5 becomes 40 and passes, 0.5 becomes 0 and is refused.
  const double count = numtext::RoundHalfEven(numtext::LeadingNumber(text));
  if (!(count >= 1 && count <= kMaxChemicals)) {
    Inserts in;
    in.line = line;
    in.text = text;
    return Fail(RdfCheck::kChemicalsRange, in);
  }
  counts_.NChemicals = static_cast<int16_t>(count);
  return true;
}

// The name after the index: the keyword value rule, then a double quote at
// either end removed.
std::string ChemicalName(std::string_view trimmed, size_t afterClose) {
  // Takes the line as written, not the capitals, so the name keeps its case. CHEMICAL(1) = "A.rdf"
  // gives A.rdf; a name ends at its first blank, even inside quotes.
  std::string_view name = RdfKeywordValueText(trimmed, afterClose);
  if (!name.empty() && name.front() == '"') name.remove_prefix(1);
  if (!name.empty() && name.back() == '"') name.remove_suffix(1);
  return std::string(name);
}

// Stores the file name of one chemical under its index. The readers differ in how they find the
// parentheses and in which index they accept, but both branches leave `close` at the ")" after
// which the name is read. Refusals quote the whole line in capitals.
bool FirstPass::Chemical(size_t at, std::string_view trimmed, const std::string& upper,
                         int32_t line) {
  Inserts in;
  in.line = line;
  in.text = upper;
  size_t open = 0;
  size_t close = 0;
  int32_t index = 0;
  if (Reader() == RdfReader::kAcute) {
    // Any index 1 to 40, in any order; the ")" within three characters.
    open = at + Spelling(Keyword::kChemical).size() - 1;
    close = upper.find(')', open + 1);
    // With "(" at position 8, ")" may be at 11 at the latest, which leaves room for two digits.
    if (close == std::string::npos || close > open + 3) return Fail(RdfCheck::kChemicalIndexForm, in);
    const double i = numtext::RoundHalfEven(
        numtext::LeadingNumber(std::string_view(upper).substr(open + 1, close - open - 1)));
    if (!(i >= 1 && i <= kMaxChemicals)) return Fail(RdfCheck::kChemicalIndexValue, in);
    index = static_cast<int32_t>(i);
  } else {
    // Numbered 1, 2, 3 ... in order, the index between the line's first
    // "(" and first ")" one or two characters long.
    if (!Cumulative()) return Fail(RdfCheck::kChemicalWithoutChemicals, in);
    // Counted before the comparison, so the first such line must hold index 1.
    ++chemicalLines_;
    open = upper.find('(');
    close = upper.find(')');
    // The lower limit refuses "()" and also a ")" that stands before the "(".
    if (close == std::string::npos || close < open + 2 || close > open + 3) {
      return Fail(RdfCheck::kChemicalIndexForm, in);
    }
    const double i =
        numtext::LeadingNumber(std::string_view(upper).substr(open + 1, close - open - 1));
    // Compared without rounding, so the number has to equal the running count exactly.
    if (i != chemicalLines_) return Fail(RdfCheck::kChemicalIndexValue, in);
    index = chemicalLines_;
  }
  // The sequence check has no upper limit of its own: a 41st line numbered 41 passes it, and this
  // test keeps its name from being stored past the last index.
  if (index <= kMaxChemicals) scan_.chemicalNames[index] = ChemicalName(trimmed, close + 1);
  return true;
}

// Checks one data line and adds it to the tallies. The order of the checks decides which message a
// line with several faults gets. Blank and comment lines pass without being counted, though they
// do count in the line numbers.
bool FirstPass::DataLineOk(std::string_view raw, int32_t line) {
  // The callback may be empty; when set, it is asked before each data line, and false stops the
  // scan.
  if (progress_ && !progress_(line)) {
    result_ = Cancelled(Reader());
    return false;
  }
  const std::string_view trimmed = RdfTrim(raw);
  if (trimmed.empty() || IsRdfCommentLine(trimmed)) return true;
  // Given the line with its comment still on, because the rule has to see the mark that sets the
  // comment off.
  if (!RdfBlankRuleHolds(trimmed)) return Fail(RdfCheck::kBlankRule, line);
  const std::string_view text = DataText(trimmed, Reader());
  // Stands before the classification, which would otherwise be free to report a value such as "5%"
  // as not a number and hide the more exact message.
  if (options_.formatRules && text.find('%') != std::string_view::npos) {
    return Fail(RdfCheck::kPercentSign, line);
  }
  const DataLine d = ClassifyDataLine(text, Cumulative(), Reader());
  if (d.failure != RdfCheck::kNone) {
    Inserts in;
    in.line = line;
    in.text = d.failedText;
    return Fail(d.failure, in);
  }
  // A row whose total is not a number has no value to test, hence hasValue. Only the total is
  // tested here; the components wait for ReadCumulativeRows.
  if (options_.residues && d.hasValue && !RdfResidueHolds(d.value)) {
    Inserts in;
    in.line = line;
    in.text = d.valueText;
    return Fail(RdfCheck::kNegativeResidue, in);
  }
  if (d.kind == DataLine::Kind::kPair) {
    // Counts first, so the 32767th pair passes and the next one is refused.
    if (++pairs_ > kMaxPairs) return Fail(RdfCheck::kTooManyPairs, line);
    // The pair "3,0.5" adds 3 here but only 1 to pairs_.
    listed_ += d.frequency;
  } else {
    ++singles_;
    ++listed_;
  }
  return true;
}

// Compares the declared counts with the tallies and derives the totals. Four single values with
// the pairs "3,0.5" and "2,1" give NNonZero 4, NFreqPairs 2 and NValues 9; with TOTALLOD 5 and
// TOTALZ 10, NValuesLOD is 14 and NValuesAll 24.
bool FirstPass::SettleCounts() {
  Inserts in;
  // TOTALNZ is compared with single values and cumulative rows; pairs do not count towards it.
  if (declaredNonZero_ != 0 && declaredNonZero_ != singles_) {
    in.count = singles_;
    in.declared = declaredNonZero_;
    return Fail(RdfCheck::kTotalNzMismatch, in);
  }
  counts_.NNonZero = static_cast<int32_t>(singles_);
  if (declaredFreq_ != 0 && declaredFreq_ != pairs_) {
    in.count = pairs_;
    in.declared = declaredFreq_;
    return Fail(RdfCheck::kTotalFreqMismatch, in);
  }
  // DataLineOk has held the pairs to 32767, so the narrowing keeps the number.
  counts_.NFreqPairs = static_cast<int16_t>(pairs_);
  // Summed in 64 bits and tested before the 32-bit totals below are formed, which this keeps from
  // overflowing.
  if (listed_ + counts_.NLOD + counts_.NZeros > kMaxValues) {
    return Fail(RdfCheck::kTooManyValues, 0);
  }
  counts_.NValues = static_cast<int32_t>(listed_);
  counts_.NValuesLOD = counts_.NValues + counts_.NLOD;
  counts_.NValuesAll = counts_.NValuesLOD + counts_.NZeros;
  counts_.FirstValue = 1;
  return true;
}

// ------------------------------------------------------------ third pass

// The fields of a cumulative data block, one after the other across lines.
class FieldStream {
 public:
  // A number together with the line it came from, so that a refusal can name that line even when a
  // row runs over several.
  struct Field {
    float value = 0;
    int32_t line = 0;
  };

  // `line` is the number of the last line already read, so the first line read here gets the next
  // one.
  FieldStream(files::ItemReader& file, int32_t line) : file_(file), line_(line) {}

  // Gives the next field, reading further lines as needed, or nullopt at the end of the file. Line
  // ends carry no meaning: with two chemicals, "5, 2" followed by "3" is the row with total 5 and
  // components 2 and 3.
  std::optional<Field> Next() {
    for (;;) {
      const size_t start = text_.find_first_not_of(kSeparators, at_);
      if (start != std::string::npos) {
        // A field that runs to the end of the line has no separator after it, and the minimum then
        // gives the line's length.
        const size_t end = std::min(text_.size(), text_.find_first_of(kSeparators, start));
        at_ = end;
        const std::string_view field = std::string_view(text_).substr(start, end - start);
        // Nothing is refused here: text is read by its leading number, and a number beyond the
        // single's range becomes an infinity.
        return Field{SingleOrInfinity(numtext::LeadingNumber(field)), line_};
      }
      if (file_.AtEnd()) return std::nullopt;
      const std::string raw = file_.ReadLine();
      ++line_;
      const std::string_view trimmed = RdfTrim(raw);
      // Copied, because `raw` ends with this turn of the loop while the fields are handed out over
      // several calls.
      text_ = IsRdfCommentLine(trimmed) ? std::string() : std::string(CutRdfComment(trimmed));
      at_ = 0;
    }
  }

  int32_t line() const { return line_; }

 private:
  // A run of separators counts as one, so "5,,2" holds two fields and not an empty third.
  static constexpr const char* kSeparators = ", \t";
  files::ItemReader& file_;
  int32_t line_;
  std::string text_;
  size_t at_ = 0;
};

}  // namespace

// ---------------------------------------------------------- the passes

RdfResult ScanRdfFile(files::ItemReader& file, const RdfOptions& options, RdfScan& scan,
                      const RdfProgress& progress) {
  // The pass object lives for this one call, so the references it keeps do not outlast the
  // arguments.
  return FirstPass(file, options, scan, progress).Run();
}

// The second pass: hands each usable value to the sink, in file order, with its frequency. For a
// cumulative file this is the row's total. The file must be the one the scan came from, read again
// from its first line, because the header length and the cumulative setting are taken from the
// scan.
RdfResult ReadRdfValues(files::ItemReader& file, const RdfScan& scan, const RdfOptions& options,
                        const RdfValueSink& sink, const RdfProgress& progress) {
  const bool cumulative = scan.counts.NChemicals != 0;
  int32_t line = SkipHeader(file, scan.counts.HeaderLines);
  int64_t stored = 0;
  while (!file.AtEnd()) {
    const std::string raw = file.ReadLine();
    ++line;
    if (progress && !progress(line)) return Cancelled(options.reader);
    const std::string_view trimmed = RdfTrim(raw);
    if (trimmed.empty()) continue;
    const std::string_view text = DataText(trimmed, options.reader);
    // Comment lines end here, as cutting the comment leaves them empty.
    if (RdfTrim(text).empty()) continue;
    const DataLine d = ClassifyDataLine(text, cumulative, options.reader);
    // Lines the first pass would have refused are skipped without a message, as are rows whose
    // total is not a number. A caller that needs every row has to compare what it stored with the
    // scan's counts.
    if (d.failure != RdfCheck::kNone || !d.hasValue) continue;
    if (options.residues && !RdfResidueHolds(d.value)) continue;  // refused by the first pass
    const bool pair = d.kind == DataLine::Kind::kPair;
    Inserts in;
    in.file = file.name();
    in.line = line;
    // Only single values and row totals are refused; a pair with value 0 is let through.
    if (options.formatRules && scan.totalZDeclared && !pair && d.value == 0) {
      return Failure(options.reader, RdfCheck::kZeroWithTotalZ, in);
    }
    // Tested before the sink is called, so the frequencies handed out never add up to more than
    // 2147483647.
    if (stored + d.frequency > kMaxValues) {
      // The limit concerns the file as a whole, so the message carries no line.
      in.line = 0;
      return Failure(options.reader, RdfCheck::kTooManyValues, in);
    }
    if (!sink(RdfValue{d.value, d.frequency, pair, line})) {
      // The reason is known to the sink alone; the result has a failing status and no message text
      // from here.
      RdfResult refused;
      refused.status = 1;
      return refused;
    }
    stored += d.frequency;
  }
  return RdfResult();
}

// The third pass: builds each row's total and components from the stream of fields and hands it to
// the sink. It reads as many rows as the first pass counted and leaves the file untouched when it
// is not cumulative. A sink that returns false causes the row sum refusal, which shows the sum the
// sink has put in the row.
RdfResult ReadCumulativeRows(files::ItemReader& file, const RdfScan& scan, const RdfOptions& options,
                             const RdfRowSink& sink) {
  const RdfCounts& counts = scan.counts;
  if (counts.NChemicals == 0) return RdfResult();
  FieldStream fields(file, SkipHeader(file, counts.HeaderLines));
  const bool acute = options.reader == RdfReader::kAcute;
  Inserts in;
  in.file = file.name();
  in.chemicals = counts.NChemicals;
  RdfRow r;
  // One row object serves the whole pass and its components are overwritten each time, so a sink
  // must copy what it wants to keep.
  r.components.resize(static_cast<size_t>(counts.NChemicals));
  for (int32_t row = 1; row <= counts.NNonZero; ++row) {
    // The documentation tool counts its "line" from the end of the header,
    // one a row; the acute program names the row.
    in.row = acute ? row : int64_t{counts.HeaderLines} + row;
    const std::optional<FieldStream::Field> total = fields.Next();
    if (!total) {
      in.line = fields.line();
      return Failure(options.reader, RdfCheck::kRowsEndEarly, in);
    }
    // Fills the components in column order. A file that ends in the middle of a row is refused
    // just like one that ends between rows.
    for (float& value : r.components) {
      const std::optional<FieldStream::Field> component = fields.Next();
      if (!component) {
        in.line = fields.line();
        return Failure(options.reader, RdfCheck::kRowsEndEarly, in);
      }
      value = component->value;
      // A component is a chemical's residue, held to the residues' rule.
      if (options.residues && !RdfResidueHolds(value)) {
        // Needs a name of its own because in.text is only a view; the string has to live until
        // Failure has built the message.
        const std::string number = numtext::ShortText(value);
        in.line = component->line;
        in.text = number;
        return Failure(options.reader, RdfCheck::kNegativeResidue, in);
      }
    }
    r.row = row;
    r.total = total->value;
    // The line on which the total stood, even if the components ran on to later lines.
    r.line = total->line;
    if (!sink(r)) {
      in.line = r.line;
      in.sum = r.sum;
      in.total = r.total;
      return Failure(options.reader, RdfCheck::kRowSum, in);
    }
  }
  return RdfResult();
}

// Runs the third pass with a sink that checks sums only. For a total of 10 the limits are about
// 9.999 and 10.001, so components adding up to 9.9995 pass and 9.998 is refused. A total of 0
// needs a sum of exactly 0.
RdfResult CheckRdfRows(files::ItemReader& file, const RdfScan& scan, const RdfOptions& options) {
  return ReadCumulativeRows(file, scan, options, [](RdfRow& r) {
    float sum = 0;
    for (float value : r.components) sum += value;
    // Stored before the comparison, because the refusal quotes it.
    r.sum = sum;
    const float low = SingleOrInfinity(static_cast<double>(r.total) * 0.9999);
    // Near the largest single the product can leave the single's range; the limit then becomes an
    // infinity and the comparison still works.
    const float high = SingleOrInfinity(static_cast<double>(r.total) * 1.0001);
    return low <= sum && sum <= high;
  });
}

std::string RdfNegativeResidueText(std::string_view file, int32_t line, std::string_view number) {
  return RdfNegativeAmountText(file, line, number, "residue");
}

// Fills the template outside kWordings, so the wording does not depend on a reader. `amount`
// appears twice in it: "The residue -0.5 is negative; residue amounts cannot be negative."
std::string RdfNegativeAmountText(std::string_view file, int32_t line, std::string_view number,
                                  std::string_view amount) {
  Inserts in;
  in.file = file;
  in.line = line;
  in.text = number;
  in.keyword = amount;
  return Fill(kNegativeAmountText, in);
}

// --------------------------------------------------- the grammar's building blocks

std::string_view RdfTrim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // Spaces alone are removed. A tab stays, so a line holding just a tab is not empty to the
  // callers. The result is a view into the text passed in.
  return text;
}

// Expects trimmed text: with a leading blank neither mark would be found at the front.
bool IsRdfCommentLine(std::string_view trimmed) {
  return !trimmed.empty() && (trimmed.front() == '\'' || IsDocAt(trimmed, 0));
}

std::string_view CutRdfComment(std::string_view line) {
  // Blanks before the comment mark stay in the result; a caller that minds them has to trim again.
  return line.substr(0, std::min(line.size(), CommentStart(line)));
}

// Judges the first blank alone. "3, 0.5" passes because a comma stands before it and "0.5 'note"
// because a comment follows it, while "0.5 note" and "0.5 0.2" are refused.
bool RdfBlankRuleHolds(std::string_view trimmed) {
  const size_t blank = trimmed.find(' ');
  if (blank == std::string_view::npos || blank == 0) return true;
  const char before = trimmed[blank - 1];
  if (before == ',' || before == '\'') return true;
  // The length test keeps the subtraction from wrapping below zero.
  if (blank >= 3 && IsDocAt(trimmed, blank - 3)) return true;
  const size_t next = trimmed.find_first_not_of(' ', blank);
  if (next == std::string_view::npos) return true;
  return trimmed[next] == ',' || trimmed[next] == '\'' || IsDocAt(trimmed, next);
}

// Gives the value after a keyword. In "TOTALNZ = 12 'n" the keyword ends at 7 and the "=" is found
// at 8; the rest is trimmed to "12 'n" and cut at its first blank to "12". Without an "=" in the
// three characters after the keyword, the value starts right behind it, so "TOTALNZ 12" gives 12
// too.
std::string_view RdfKeywordValueText(std::string_view line, size_t keywordEnd) {
  if (keywordEnd > line.size()) return {};
  size_t start = keywordEnd;
  for (size_t k = keywordEnd; k < keywordEnd + 3 && k < line.size(); ++k) {
    if (line[k] == '=') {
      start = k + 1;
      break;
    }
  }
  std::string_view text = RdfTrim(line.substr(start));
  // The text's own length is among the three, so the cut is valid when there is neither a blank
  // nor a comment.
  const size_t cut = std::min({text.size(), text.find(' '), CommentStart(text)});
  return text.substr(0, cut);
}

// Tells a stray value or pair from free text: either the whole line is numeric, or both sides of
// the first comma are.
bool LooksLikeRdfData(std::string_view trimmed) {
  if (numtext::IsNumeric(trimmed)) return true;
  const size_t comma = trimmed.find(',');
  return comma != std::string_view::npos && numtext::IsNumeric(trimmed.substr(0, comma)) &&
         numtext::IsNumeric(trimmed.substr(comma + 1));
}

}  // namespace common
