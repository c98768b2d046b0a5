// The residue distribution file: the plain-text list of the values of an
// empirical distribution, written by users with a text editor and read by
// the dietary main program's distribution loader, the acute run's reader,
// the calendar program and the documentation tool.  The same grammar serves
// residue (".RDF"), contact (".CDF") and exposure (".EDF") files.
//
// The file, as every reader takes it:
//  - Lines are read whole and looked at with their blanks (spaces) at both
//    ends removed; tabs are not blanks.  Lines are numbered from 1, blank
//    lines included.  Keywords and the comment marker "DOC" are recognised in
//    any mix of upper and lower case.
//  - The header is every line before the first data line: blank lines,
//    comment lines (beginning with "'" or "DOC"), keyword lines (holding a
//    keyword anywhere) and, among lines 1 to 4 only, free text that does not
//    look like data.  The first line after line 4 that is none of these is
//    the first data line; the data block runs from it to the end of the file
//    and may be missing altogether.
//  - Keywords: TOTALZ (zeros not listed), TOTALNZ (declared number of single
//    values or cumulative rows), TOTALFREQ (declared number of pairs),
//    TOTALLOD (residues at the limit of detection, not listed), LODRES (their
//    value), NCHEMICALS (a cumulative file with that many components a row),
//    CHEMICAL(i) = name, POTENCY(i) (accepted, not used).  A keyword's value
//    starts after an "=" standing within the three characters after the
//    keyword (else right after the keyword) and is cut before the first
//    blank, "'" or "DOC"; its leading number is taken (RdfKeywordValueText).
//  - Data lines, with a trailing comment ("'" or "DOC" to the end) cut off:
//    one value; a frequency, a comma and a value (the value occurs frequency
//    times); in a cumulative file, a row of the total and its components
//    separated by commas (or blanks).  The first blank of a data line must
//    follow a comma or a comment marker, or be followed (after its run of
//    blanks) by a comma or a comment marker (RdfBlankRuleHolds).
//  - The distribution is NZeros zeros, NLOD copies of LODValue and the
//    listed values (each single value and each row's total once, each pair's
//    value frequency times).
//
// Each program reads the file in passes over a freshly opened reader: the
// first (ScanRdfFile) checks the file and counts, the second (ReadRdfValues)
// hands over the listed values, and for cumulative files a third
// (CheckRdfRows) checks each row's total against its components.  Every
// failed check ends the pass with status 1 and the message box, with the
// title, text and icon of the reading program, that its caller must show;
// this module shows nothing itself.
//
// Limits beyond the listed checks, refused with messages of their own:
//  - a keyword's whole number that does not fit its count (TOTALFREQ above
//    32767, the others above 2147483647), and a negative TOTALZ or TOTALLOD
//    (kCountRange);
//  - a value, a cumulative total or LODRES beyond the single's range
//    (kNumberRange); numbers too small for a single read as 0;
//  - a pair frequency that rounds to a negative number or above 32767
//    (kFrequencyRange, by the table of common/RdfBounds.h), more than 32767 pairs (kTooManyPairs), more than
//    32767 header lines (kTooManyHeaderLines), a distribution of more than
//    2147483647 residues (kTooManyValues);
//  - in a residue distribution file, a value, a cumulative total, a
//    component of a cumulative row (third pass) or LODRES below 0
//    (kNegativeResidue): residue amounts cannot be negative;
//  - in the acute reader, NCHEMICALS outside 1 to 40 (kChemicalsRange);
//  - a NUL byte in lines 1 to 5 is refused like a code above 127: a file
//    that holds one there is not a text file (a UTF-16 file, a document).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/ItemReader.h"

namespace common {

/// The program whose reading rules and messages apply.  They differ in the
/// order in which keywords are looked for, in the checks they make and in
/// the wording of the messages:
///  - kDietary: the dietary main program's distribution loader;
///  - kAcute: the acute program's reader; keeps chemical names, takes
///    CHEMICAL( and POTENCY( only in a cumulative file, accepts CHEMICAL
///    indexes 1 to 40 in any order, refuses TOTALFREQ and TOTALLOD in a
///    cumulative file and a cumulative total that is not a number;
///  - kDocumentation: the documentation tool; makes no check of lines 1 to
///    4 for data and knows no POTENCY(; normally with format rules on.
enum class RdfReader { kDietary, kAcute, kDocumentation };

/// What the caller asks of the passes.
struct RdfOptions {
  RdfReader reader = RdfReader::kDietary;
  /// Holds the file to the further rules of the format that the
  /// documentation tool enforces: no "%" in a data line; no single value or
  /// cumulative total of 0 when the header declares TOTALZ (any value); no
  /// TOTALFREQ or TOTALLOD after NCHEMICALS either.  Their messages are the
  /// documentation tool's, whichever reader is named.
  bool formatRules = false;
  /// The values are residues (a residue distribution file, not a contact or
  /// exposure one): a negative value, cumulative total or component, or
  /// LODRES is refused.
  bool residues = true;
};

/// Every check a pass makes.  The first group are the grammar's checks, in
/// the order the first pass meets them; then the limits; then the format
/// rules; then the cumulative row checks of the third pass.
enum class RdfCheck : int16_t {
  kNone = 0,
  kKeyboardCodes,            ///< a code above 127 (or NUL) in lines 1 to 5
  kDataInFirstLines,         ///< lines 1 to 4: a line that looks like data
  kChemicalsWithFreqOrLod,   ///< NCHEMICALS after a TOTALLOD or TOTALFREQ not 0
  kFreqInCumulative,         ///< acute: TOTALFREQ after NCHEMICALS
  kLodInCumulative,          ///< acute: TOTALLOD after NCHEMICALS
  kChemicalsWithoutEquals,   ///< dietary, documentation: NCHEMICALS without "="
  kChemicalsRange,           ///< NCHEMICALS outside 1 to 40
  kChemicalWithoutChemicals, ///< dietary, documentation: CHEMICAL( before NCHEMICALS
  kChemicalIndexForm,        ///< CHEMICAL( index not one or two characters / no ")"
  kChemicalIndexValue,       ///< CHEMICAL( index out of sequence / outside 1 to 40
  kLodResZero,               ///< TOTALLOD 1 or more and LODRES 0
  kBlankRule,                ///< a blank in a data line not set off
  kNoComponents,             ///< cumulative row without comma and blank
  kTotalNotNumber,           ///< acute: cumulative total not a number
  kValueNotNumber,           ///< single value not a number
  kPairNotNumber,            ///< a side of a pair not a number
  kFrequencyZero,            ///< a frequency that rounds to 0
  kTotalNzMismatch,          ///< TOTALNZ declared, not 0, unequal to the count
  kTotalFreqMismatch,        ///< TOTALFREQ declared, not 0, unequal to the count
  kCountRange,               ///< a keyword's whole number out of its range
  kNumberRange,              ///< a number beyond the single's range
  kFrequencyRange,           ///< a frequency below 0 or above 32767
  kTooManyPairs,             ///< more than 32767 pairs
  kTooManyHeaderLines,       ///< more than 32767 header lines
  kTooManyValues,            ///< more than 2147483647 residues in all
  kNegativeResidue,          ///< a residue (value, cumulative total or component, LODRES) below 0
  kFreqAfterChemicals,       ///< format rule: TOTALFREQ after NCHEMICALS
  kLodAfterChemicals,        ///< format rule: TOTALLOD after NCHEMICALS
  kPercentSign,              ///< format rule: "%" in a data line
  kZeroWithTotalZ,           ///< format rule: a value of 0 with TOTALZ declared
  kRowsEndEarly,             ///< third pass: the file ends inside a row
  kRowSum,                   ///< third pass: total unequal to the components' sum
};

/// The icon of a message box.
enum class RdfIcon { kNone, kInformation, kWarning, kError };

/// The message box the reading program shows for a failed check.
struct RdfMessage {
  RdfCheck check = RdfCheck::kNone;
  int32_t line = 0;  ///< the line the check failed on; 0 for a whole-file check
  std::string title;
  std::string text;
  RdfIcon icon = RdfIcon::kNone;
};

/// The message box style (buttons | icon, as MsgBox takes it) of an icon:
/// OK alone, with the icon.
int RdfMessageStyle(RdfIcon icon);

/// The end of a pass.  status 0: done.  status 1: a check failed and
/// `message` says what to show; or the value sink refused a value (no
/// message, check kNone).  A cancel through the progress callback sets
/// `cancelled` and the reading program's cancel status (1 dietary, 2 acute,
/// 1 documentation), with no message.
struct RdfResult {
  int16_t status = 0;
  bool cancelled = false;
  RdfMessage message;
  bool ok() const { return status == 0; }
};

/// The counts that a reader derives from one file.
struct RdfCounts {
  int32_t NZeros = 0;       ///< TOTALZ
  int32_t NNonZero = 0;     ///< single values (in a cumulative file: rows)
  int16_t NFreqPairs = 0;   ///< frequency-residue pairs
  int32_t NLOD = 0;         ///< TOTALLOD
  float LODValue = 0;       ///< LODRES
  int16_t NChemicals = 0;   ///< NCHEMICALS; 0 when the file is not cumulative
  int16_t HeaderLines = 0;  ///< lines before the first data line (all lines without one)
  int32_t NValues = 0;      ///< listed values, pairs expanded
  int32_t NValuesLOD = 0;   ///< NValues + NLOD
  int32_t NValuesAll = 0;   ///< NValuesLOD + NZeros
  int32_t FirstValue = 1;   ///< position of the first listed value: 1 here; a
                            ///< reader with one store for several files sets its own
};

/// True when the counts declare no zero (NZeros), no LOD residue (NLOD) and
/// list no value (NNonZero single values or rows, NFreqPairs pairs): a
/// distribution of nothing, which no residue can be drawn from and no share
/// given to.  Every program that draws from or describes a distribution
/// file refuses such a file.
bool RdfDeclaresNothing(const RdfCounts& counts);

/// The refusal of a file that declares nothing, naming it as given: "File
/// NAME declares no zero or LOD residues and lists no values, so " + what.
std::string RdfDeclaresNothingText(const std::string& file, std::string_view what);

/// The refusal of a negative residue, in every reader's words: "Error in
/// file NAME at line 7. The residue -1 is negative; residue amounts cannot
/// be negative. Can't continue." (`number` as the file writes it).
std::string RdfNegativeResidueText(std::string_view file, int32_t line, std::string_view number);
/// The same refusal for a file of other amounts, named by `amount`
/// ("contact", "exposure"): "… The contact -5.1 is negative; contact
/// amounts cannot be negative. Can't continue."
std::string RdfNegativeAmountText(std::string_view file, int32_t line, std::string_view number,
                                  std::string_view amount);

/// What the first pass learns of one file; the later passes need it.
struct RdfScan {
  RdfCounts counts;
  bool totalZDeclared = false;  ///< the header holds a TOTALZ line (any value)
  /// The name given by CHEMICAL(k), k = 1 to 40 (entry 0 unused): the text
  /// after the ")" by the keyword value rule, a double quote at either end
  /// removed, in the letter case of the file.  Empty for chemicals not named.
  std::array<std::string, 41> chemicalNames;
};

/// Called for every line of the data block with its line number (the first
/// data line first); false cancels the pass.  A reader that reports progress
/// only once a second keeps its own clock.
using RdfProgress = std::function<bool(int32_t line)>;

/// One listed value of the data block, in file order: a single value or a
/// cumulative row's total (times 1, pair false) or a pair (times = its
/// frequency, 1 to 32767).
struct RdfValue {
  float value = 0;
  int32_t times = 1;
  bool pair = false;
  int32_t line = 0;
};
/// Receives the listed values; false stops the pass (status 1, no message).
using RdfValueSink = std::function<bool(const RdfValue& value)>;

/// First pass: reads `file` from its first line to its end, makes the
/// reader's checks and fills `scan` (counts settled: NNonZero and NFreqPairs
/// from the count, NValues from the listed values, NValuesLOD, NValuesAll).
/// The file name in messages is file.name(), the name as opened.  After a
/// failure `scan` holds what was read up to the failing line.
RdfResult ScanRdfFile(files::ItemReader& file, const RdfOptions& options, RdfScan& scan,
                      const RdfProgress& progress = {});

/// Second pass over a freshly opened `file` that ScanRdfFile accepted: skips
/// the header lines and hands every listed value to `sink`, in file order.
/// A line that does not read as the first pass accepted it (the file changed
/// between the passes; in the dietary reader, a cumulative row whose total
/// is not a number) hands over nothing, so the caller can compare the values
/// received with counts.NValues.  With the format rules, a single value or
/// cumulative total of 0 in a file that declares TOTALZ fails.
RdfResult ReadRdfValues(files::ItemReader& file, const RdfScan& scan, const RdfOptions& options,
                        const RdfValueSink& sink, const RdfProgress& progress = {});

/// Third pass over a freshly opened cumulative `file` (nothing to do when
/// counts.NChemicals is 0): skips the header lines and reads counts.NNonZero
/// rows as one stream of fields (separated by commas, blanks, tabs and line
/// ends; blank and comment lines, trailing comments and empty fields passed
/// over; each field's leading number, 0 when it spells none), the
/// total and then NChemicals components for each row.  A row passes when
/// total x 0.9999 <= sum <= total x 1.0001, the sum added and the bounds
/// rounded in single precision.  Fails with kRowSum, kNegativeResidue for a
/// negative component (with options.residues), or kRowsEndEarly when
/// the file ends inside a row.  Messages: the acute reader's for kAcute,
/// the documentation tool's otherwise; the documentation tool's "line"
/// number is HeaderLines plus the row number, as that tool counted it.
RdfResult CheckRdfRows(files::ItemReader& file, const RdfScan& scan, const RdfOptions& options);

/// A row of a cumulative file: its total and its NChemicals components.
struct RdfRow {
  int32_t row = 0;   ///< from 1
  int32_t line = 0;  ///< where its total stands
  float total = 0;
  std::vector<float> components;
  float sum = 0;     ///< set by a sink that refuses the row, for the message
};
/// Receives each row; false refuses it (kRowSum with the row's sum).
using RdfRowSink = std::function<bool(RdfRow& row)>;
/// The rows of the third pass, read as CheckRdfRows reads them, each handed
/// to `sink` (CheckRdfRows is this with the sum check as its sink).
RdfResult ReadCumulativeRows(files::ItemReader& file, const RdfScan& scan, const RdfOptions& options,
                             const RdfRowSink& sink);

// ------------------------------------------------- the grammar's building blocks
// For the readers that apply the grammar with rules and messages of their
// own (the calendar program's reader).

/// The text without blanks (spaces) at either end.
std::string_view RdfTrim(std::string_view text);

/// True when the trimmed line begins with "'" or with "DOC" in any case.
bool IsRdfCommentLine(std::string_view trimmed);

/// The line before its first "'" or first "DOC" (any case), whichever comes
/// first; the whole line when it holds neither.
std::string_view CutRdfComment(std::string_view line);

/// True when the trimmed data line keeps the blank rule: its first blank
/// follows a comma, a "'" or a "DOC", or the run of blanks it starts is
/// followed by a comma, a "'" or a "DOC".  True for a line without blanks.
bool RdfBlankRuleHolds(std::string_view trimmed);

/// The value text of a keyword whose last character is at keywordEnd - 1:
/// after an "=" among the three characters from keywordEnd on, else from
/// keywordEnd; trimmed and cut before its first blank, "'" or "DOC" (any
/// case).  Its leading number (numtext::LeadingNumber) is the keyword's value.
std::string_view RdfKeywordValueText(std::string_view line, size_t keywordEnd);

/// True when the trimmed line reads wholly as a number, or as two texts that
/// each read wholly as a number on either side of its first comma.
bool LooksLikeRdfData(std::string_view trimmed);

}  // namespace common
