/*
 * Checks the reading of RDF residue files as three reading programs do it, each with its own
 * wording and its own differences in the grammar. A first pass scans header and data into counts
 * and chemical names; a second hands the values to a sink; a third, for some readers, adds up the
 * rows of cumulative files. The later passes depend on the scan, and each pass needs a reader
 * standing at the top of the file. Tables of damaged texts go through one helper that compares
 * check, line, title, icon and full message, and the remaining tests look at counts and values.
 */
#include "common/RdfFile.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/ItemReader.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::string_literals;
using common::CheckRdfRows;
using common::RdfCheck;
using common::RdfIcon;
using common::RdfOptions;
using common::RdfReader;
using common::RdfResult;
using common::RdfScan;
using common::RdfValue;
using common::ReadRdfValues;
using common::ScanRdfFile;

// The same text can be accepted by one reader and refused by another, so a test has to say which
// reader it means.
constexpr RdfReader kDietary = RdfReader::kDietary;
constexpr RdfReader kAcute = RdfReader::kAcute;
constexpr RdfReader kDoc = RdfReader::kDocumentation;

// The name as the reading program opened it; messages quote it whole.
constexpr std::string_view kFile = "C:\\RES\\A.RDF";

// Four header lines (a title, then blanks), so that what follows is line 5,
// the first line that can be data.
const std::string kTitle = "Residues of X in apples\n\n\n\n";

// Builds a reader over text in memory under the fixed file name. A pass uses the reader up, so
// ReadAll asks for a new one before each pass.
files::ItemReader Reader(std::string_view text) {
  return files::ItemReader::FromText(std::string(text), std::string(kFile));
}

// What the reading programs do with one file: the first pass, the second,
// and the third where the program makes it (the acute program, and the
// documentation tool's format rules).
struct Outcome {
  // Belongs to the last pass that ran: the passes stop at the first failure, so a failed scan
  // leaves its own message here and the list below empty.
  RdfResult result;
  // Filled by the first pass and handed unchanged to the others, which take the header length and
  // the declared chemicals from it.
  RdfScan scan;
  // One entry for each data line that the second pass delivers, not for each residue: a pair stays
  // one entry with its frequency in times.
  std::vector<RdfValue> listed;

  // Writes each entry out as often as its frequency says, so that the line "2, 0.5" gives 0.5
  // twice and a single value appears once.
  std::vector<float> Values() const {
    std::vector<float> out;
    for (const RdfValue& v : listed) out.insert(out.end(), v.times, v.value);
    return out;
  }
};

// Runs the passes in the order in which the programs run them, since each relies on the one before
// having accepted the file.
Outcome ReadAll(std::string_view text, RdfOptions options) {
  Outcome o;
  files::ItemReader file = Reader(text);
  o.result = ScanRdfFile(file, options, o.scan);
  if (!o.result.ok()) return o;
  file = Reader(text);
  // The sink returns true to ask for the next value; false would end the pass early.
  o.result = ReadRdfValues(file, o.scan, options, [&](const RdfValue& v) {
    o.listed.push_back(v);
    return true;
  });
  // The dietary reader without format rules ends here, so a row whose parts do not add up goes
  // unreported for it. The acute reader goes on whether or not the rules are set.
  if (!o.result.ok() || !(options.reader == kAcute || options.formatRules)) return o;
  file = Reader(text);
  o.result = CheckRdfRows(file, o.scan, options);
  return o;
}

// Short form for the tests that do not care about the third option, which keeps its default.
Outcome ReadAll(std::string_view text, RdfReader reader, bool rules = false) {
  return ReadAll(text, RdfOptions{reader, rules});
}

// "<F>" stands for the file name in the expected texts.
std::string WithFile(std::string_view text) {
  std::string out(text);
  for (size_t at = out.find("<F>"); at != std::string::npos; at = out.find("<F>", at)) {
    // The mark is three characters long and the name is longer, so the search position has to move
    // on by the length of the name, not of the mark. It then continues behind the inserted text
    // and does not look into it again.
    out.replace(at, 3, kFile);
    at += kFile.size();
  }
  return out;
}

// Builds the big inputs for the limit and timing tests. The count must not be negative, because it
// is multiplied as an unsigned size in the reservation.
std::string Lines(int n, std::string_view line) {
  std::string out;
  out.reserve(n * (line.size() + 1));
  for (int i = 0; i < n; ++i) out.append(line).append("\n");
  return out;
}

// ---------------------------------------------------------------- messages

struct MessageCase {
  // Shown by the trace when a case fails; it plays no part in the reading.
  const char* what;
  RdfReader reader;
  // Switches on the further format rules, and with them the third pass for a reader other than the
  // acute one.
  bool rules;
  // A string rather than a character pointer, because one case holds a NUL in the middle and a
  // pointer would end the text there.
  std::string text;
  RdfCheck check;
  // Counted from 1 at the top of the file. It is 0 for checks that judge the file as a whole, such
  // as a declared total that does not match.
  int32_t line;
  const char* title;
  RdfIcon icon;
  // The complete expected text, with the mark in place of the file name.
  const char* message;
  bool residues = true;  ///< a residue distribution file, not a contact or exposure one
};

constexpr RdfIcon kInfo = RdfIcon::kInformation;
// Some messages of the acute reader carry no icon, and the tables keep that apart from the
// information icon that the dietary reader shows with the same text.
constexpr RdfIcon kNoIcon = RdfIcon::kNone;
constexpr RdfIcon kErr = RdfIcon::kError;
constexpr RdfIcon kWarn = RdfIcon::kWarning;

// The three readers share this wording; only the icon differs, which is an error for the
// documentation tool and information for the others.
const char* const kCodesText =
    "The RDF file <F> appears to have word-processing codes in it (codes that cannot be entered "
    "from the keyboard). This RDF file cannot be used. It needs to be saved as a text file using "
    "only characters from the keyboard.";
// Expected from the dietary and acute readers alone: the documentation tool accepts a bare number
// in the first four lines as header text.
const char* const kFirstLinesText =
    "It appears that there are residue values located in the first four lines of RDF file <F>. "
    "The first four lines are reserved for comments and keywords. You should review this rdf "
    "file and remove anything that looks like residue values from the first four lines (e.g., a "
    "single numeric value or two numeric values separated by a comma).";
// Used for the dietary reader and the documentation tool. The acute reader has a text of its own
// for the same check, written out in its case.
const char* const kWithFreqOrLod =
    "Error in file <F>: keyword NCHEMICALS can't be used in same RDF file with keywords TOTALLOD "
    "or TOTALFREQ. Can't continue.";
// The texts are compared character by character, so the two blanks before the full stop belong to
// the expected message. Tidying the spacing here would make the cases fail.
const char* const kWithoutEquals =
    "Error in file <F>: keyword NCHEMICALS shown without '= x'  . Can't continue.";
const char* const kWithoutChemicals =
    "Error in file <F>: keyword CHEMICAL(X) used without keyword NCHEMICALS. Can't continue.";
const char* const kNoComponentsText =
    "Error in file <F> at line 5. This file is designated as containing cumulative residue data "
    "but can't find chemical-specific residues on this line .";
// Two blanks stand before the 5 because the number is printed with a place for its sign, blank
// when positive. The same habit gives "row  2" and, for a negative count, "=-1" in other cases.
const char* const kNotNumeric =
    "Error in file <F> at line  5. There is a non-numeric character where a residue value is "
    "expected.";
// Differs from the documentation tool's text below in the blanks before the line number, in
// "character" against "character string" and in the capital of the last word. The two cannot be
// merged.
const char* const kPairNotNumeric =
    "Error in file <F> at line  5. There is a non-numeric character where a frequency-residue "
    "pair is expected. Can't Continue.";
const char* const kDocPairNotNumeric =
    "Error in file <F> at line 5. There is a non-numeric character string where a "
    "frequency-residue pair is expected. Can't continue.";
// Also expected for a frequency of 0.5, which rounds to 0, and not just for a written 0.
const char* const kFrequencyZeroText =
    "Error in RDF file <F> at line  5: At least one residue frequency value set to 0.";
// The 2 is what the scan counted and the 3 is what the header declared. The cases therefore need
// exactly two single values under TOTALNZ = 3.
const char* const kTotalNzText =
    "Error in RDF file <F>: the number of residues without frequencies (2) does not equal "
    "declared value (TOTALNZ = 3)";
// Counts lines with a pair, not residues: the line "3, 0.5" is one pair although it stands for
// three residues.
const char* const kTotalFreqText =
    "Error in <F>: the number of frequency-residue pairs (1) does not equal declared value "
    "(TOTALFREQ = 2)";

const std::string kCumulativeHeader = "NCHEMICALS = 2\n\n\n\n";

// Every check of the grammar, with each reader's title, icon and text.
const MessageCase kGrammarCases[] = {
    {"code above 127 in line 1", kDietary, false, "Title \xE9t\xE9\n5\n",
     RdfCheck::kKeyboardCodes, 1, "Problem reading RDF file", kInfo, kCodesText},
    {"code above 127 in line 5", kAcute, false, kTitle + "0.5 \x93\n", RdfCheck::kKeyboardCodes,
     5, "Problem reading RDF file", kInfo, kCodesText},
    {"NUL in line 3", kDietary, false, "T\n\nTOTALZ\0=3\n"s,
     RdfCheck::kKeyboardCodes, 3, "Problem reading RDF file", kInfo, kCodesText},
    {"code above 127, documentation", kDoc, true, "\x80\n", RdfCheck::kKeyboardCodes, 1,
     "Problem reading RDF file", kErr, kCodesText},

    {"a value in line 3", kDietary, false, "T\n\n1.5\n", RdfCheck::kDataInFirstLines, 3,
     "Compute RDF distribution", kInfo, kFirstLinesText},
    {"a pair in line 2", kAcute, false, "T\n5, 0.12\n", RdfCheck::kDataInFirstLines, 2,
     "Compute RDF distribution", kInfo, kFirstLinesText},

    {"NCHEMICALS after TOTALFREQ", kDietary, false, "TOTALFREQ = 2\nNCHEMICALS = 2\n",
     RdfCheck::kChemicalsWithFreqOrLod, 2, "Reading Residue File", kInfo, kWithFreqOrLod},
    {"NCHEMICALS after TOTALLOD", kAcute, false,
     "TOTALLOD = 1 LODRES = .1\nNCHEMICALS = 2\n", RdfCheck::kChemicalsWithFreqOrLod, 2,
     "RDF file error", kInfo,
     "RDF file <F> .  You cannot use keywords TOTALLOAD and or TOTALFREQ with NCHEMICALS in the "
     "same rdf file."},
    {"NCHEMICALS after TOTALFREQ, documentation", kDoc, true, "TOTALFREQ=1\nNCHEMICALS=2\n",
     RdfCheck::kChemicalsWithFreqOrLod, 2, "Distview", kErr, kWithFreqOrLod},

    {"TOTALFREQ in a cumulative file", kAcute, false, "NCHEMICALS = 2\nTOTALFREQ = 0\n",
     RdfCheck::kFreqInCumulative, 2, "RDF file error", kInfo,
     "In RDF file <F>, you can't use keyword TOTALFREQ with cumulative rdf files."},
    {"TOTALLOD in a cumulative file", kAcute, false,
     "NCHEMICALS = 2\nTOTALLOD = 1 LODRES = 0.1\n", RdfCheck::kLodInCumulative, 2,
     "RDF file error", kInfo,
     "RDF file <F> .  You cannot use keywords TOTALLOD and NChemicals in the same rdf file."},

    {"NCHEMICALS without =", kDietary, false, "NCHEMICALS 2\n",
     RdfCheck::kChemicalsWithoutEquals, 1, "Reading Residue File", kInfo, kWithoutEquals},
    {"NCHEMICALS with = only in its comment", kDoc, true, "NCHEMICALS 2 ' = 2\n",
     RdfCheck::kChemicalsWithoutEquals, 1, "Distview", kErr, kWithoutEquals},

    {"NCHEMICALS 41", kDietary, false, "NCHEMICALS = 41\n", RdfCheck::kChemicalsRange, 1,
     "Reading Residue File", kInfo,
     "Error in file <F>: keyword NCHEMICALS shown with number as 41; Number of chemicals must be "
     "between 1 and 40. Can't continue."},
    {"NCHEMICALS text, quoted in capitals", kDietary, false, "nchemicals = x2 ' two\n",
     RdfCheck::kChemicalsRange, 1, "Reading Residue File", kInfo,
     "Error in file <F>: keyword NCHEMICALS shown with number as X2; Number of chemicals must be "
     "between 1 and 40. Can't continue."},
    {"NCHEMICALS = nothing reads 0", kDoc, true, "NCHEMICALS =\n", RdfCheck::kChemicalsRange, 1,
     "Distview", kErr,
     "Error in file <F>: keyword NCHEMICALS shown with number as 0; Number of chemicals must be "
     "between 1 and 40. Can't continue."},
    {"NCHEMICALS 0, acute", kAcute, false, "NCHEMICALS = 0\n", RdfCheck::kChemicalsRange, 1,
     "RDF file error", kInfo, "In RDF file <F> .  Number of chemicals must be in range 1-40."},
    {"NCHEMICALS 99999, acute", kAcute, false, "NCHEMICALS 99999\n", RdfCheck::kChemicalsRange,
     1, "RDF file error", kInfo, "In RDF file <F> .  Number of chemicals must be in range 1-40."},

    {"CHEMICAL( before NCHEMICALS", kDietary, false, "CHEMICAL(1) = A.RDF\n",
     RdfCheck::kChemicalWithoutChemicals, 1, "Reading Residue File", kInfo, kWithoutChemicals},
    {"CHEMICAL( before NCHEMICALS, documentation", kDoc, true, "T\nchemical(1) = a.rdf\n",
     RdfCheck::kChemicalWithoutChemicals, 2, "Distview", kErr, kWithoutChemicals},

    {"CHEMICAL index of three characters", kDietary, false,
     "NCHEMICALS = 2\nChemical(123) = a.rdf\n", RdfCheck::kChemicalIndexForm, 2,
     "Reading Residue File", kInfo,
     "Error in file <F> keyword shown as CHEMICAL(123) = A.RDF does not have proper index "
     "numbering (should be 'CHEMICAL(i) = FILENAME.RDF'). Can't continue."},
    {"CHEMICAL without )", kDoc, true, "NCHEMICALS = 1\nCHEMICAL(1 = a\n",
     RdfCheck::kChemicalIndexForm, 2, "Distview", kErr,
     "Error in file <F> keyword shown as CHEMICAL(1 = A does not have proper index numbering "
     "(should be 'CHEMICAL(i) = FILENAME.RDF'). Can't continue."},
    {"CHEMICAL ) too far, acute", kAcute, false, "NCHEMICALS = 2\nCHEMICAL(1  ) = a\n",
     RdfCheck::kChemicalIndexForm, 2, "RDF file error", kInfo,
     "In RDF file <F> .  In keyword 'CHEMICAL' there is no closing parenthesis."},

    {"CHEMICAL(2) first, after line 5", kDietary, false,
     "NCHEMICALS = 2\n\n\n\n\nCHEMICAL(2) = b\xE9.rdf\n", RdfCheck::kChemicalIndexValue, 6, "Reading Residue File", kInfo,
     "Error in file <F> keyword shown as CHEMICAL(2) = B\xC9.RDF index numbering is out of "
     "sequence. Can't continue."},
    {"CHEMICAL(41), acute", kAcute, false, "NCHEMICALS = 2\nCHEMICAL(41) = x\n",
     RdfCheck::kChemicalIndexValue, 2, "RDF file error", kInfo,
     "In RDF file <F> .  Chemical number must be in range 1-40."},
    {"CHEMICAL(0), acute", kAcute, false, "NCHEMICALS = 2\nCHEMICAL(0) = x\n",
     RdfCheck::kChemicalIndexValue, 2, "RDF file error", kInfo,
     "In RDF file <F> .  Chemical number must be in range 1-40."},

    {"TOTALLOD without LODRES", kDietary, false, "TOTALLOD = 4\n", RdfCheck::kLodResZero, 0,
     "Can't continue.", kInfo, "Error in RDF file <F>: LODRES set to 0."},
    {"LODRES = 0, acute", kAcute, false, "TOTALLOD = 4\nLODRES = 0\n", RdfCheck::kLodResZero, 0,
     "Can't continue.", kNoIcon, "Error in RDF file <F>: LODRES set to 0."},
    {"LODRES too small for a single", kDoc, true, "TOTALLOD = 4 LODRES = 1E-50\n",
     RdfCheck::kLodResZero, 0, "Distview", kErr,
     "Error in file <F>: LODRES set to 0. Can't continue."},

    {"value and pair separated by a blank", kDietary, false, kTitle + "5 0.12\n",
     RdfCheck::kBlankRule, 5, "RDF file error", kInfo,
     "In RDF file <F> there are comments or some other characters which are not set off with a "
     "(') or (DOC)."},
    {"a title as line 5", kAcute, false, kTitle + "Residues of X\n", RdfCheck::kBlankRule, 5,
     "RDF file error", kInfo,
     "In RDF file <F> there are comments or some other characters which are not set off with a "
     "(') or (DOC)."},
    {"blank rule, documentation", kDoc, true, kTitle + "5 0.12\n", RdfCheck::kBlankRule, 5,
     "RDF file error", kErr,
     "In RDF file <F> at line  5 there are comments or some other characters which are not set "
     "off with a (') or (DOC)."},

    {"cumulative row of one number", kDietary, false, kCumulativeHeader + "0.5\n",
     RdfCheck::kNoComponents, 5, "Can't continue", kInfo, kNoComponentsText},
    {"cumulative row of one number, acute", kAcute, false, kCumulativeHeader + "0.5\n",
     RdfCheck::kNoComponents, 5, "RDF file error", kInfo,
     "Error in file <F> at line  5. There are no cumulative residue components on this line."},
    {"cumulative row with a comment, documentation", kDoc, true,
     kCumulativeHeader + "0.5 ' total only\n", RdfCheck::kNoComponents, 5, "Can't continue", kErr,
     kNoComponentsText},

    {"cumulative total not a number, acute", kAcute, false, kCumulativeHeader + "x, 0.2, 0.3\n",
     RdfCheck::kTotalNotNumber, 5, "RDF file error", kInfo, kNotNumeric},

    {"value not a number", kDietary, false, kTitle + "abc\n", RdfCheck::kValueNotNumber, 5,
     "RDF file error", kInfo, kNotNumeric},
    {"a title word as line 5", kAcute, false, kTitle + "Residues\n", RdfCheck::kValueNotNumber, 5,
     "RDF file error", kInfo, kNotNumeric},
    {"value not a number, documentation", kDoc, true, kTitle + "1.2.3\n",
     RdfCheck::kValueNotNumber, 5, "Distview file error", kErr,
     "Error in file <F> at line 5. There is a non-numeric character string where a residue value "
     "is expected. Can't continue."},

    {"frequency not a number", kDietary, false, kTitle + "x, 0.5\n", RdfCheck::kPairNotNumber, 5,
     "RDF file error", kInfo, kPairNotNumeric},
    {"pair value not a number", kAcute, false, kTitle + "3, y\n", RdfCheck::kPairNotNumber, 5,
     "RDF file error", kInfo, kPairNotNumeric},
    {"two commas", kDietary, false, kTitle + "3, 0.25, 7\n", RdfCheck::kPairNotNumber, 5,
     "RDF file error", kInfo, kPairNotNumeric},
    {"pair not a number, documentation", kDoc, true, kTitle + "3,\n", RdfCheck::kPairNotNumber, 5,
     "Distview file error", kErr, kDocPairNotNumeric},

    {"frequency 0", kDietary, false, kTitle + "0, 0.25\n", RdfCheck::kFrequencyZero, 5,
     "Can't continue", kInfo, kFrequencyZeroText},
    {"frequency rounding to 0, acute", kAcute, false, kTitle + "0.5, 0.25\n",
     RdfCheck::kFrequencyZero, 5, "Can't continue", kNoIcon, kFrequencyZeroText},
    {"frequency 0, documentation", kDoc, true, kTitle + "-0.4, 0.25\n", RdfCheck::kFrequencyZero,
     5, "Can't continue", kErr,
     "Error in file <F> at line 5. The residue (or contact or exposure) frequency value is set to "
     "0."},

    {"TOTALNZ 3, two values", kDietary, false, "TOTALNZ = 3\n\n\n\n1\n2\n",
     RdfCheck::kTotalNzMismatch, 0, "RDF file error", kInfo, kTotalNzText},
    {"TOTALNZ 3, two values, acute", kAcute, false, "TOTALNZ = 3\n\n\n\n1\n2\n",
     RdfCheck::kTotalNzMismatch, 0, "Can't continue", kNoIcon, kTotalNzText},
    {"TOTALNZ -1, documentation", kDoc, true, "TOTALNZ = -1\n", RdfCheck::kTotalNzMismatch, 0,
     "Can't continue", kErr,
     "Error in file <F>: The number of residues without frequencies (0) does not equal declared "
     "value (TOTALNZ =-1)"},

    {"TOTALFREQ 2, one pair", kDietary, false, "TOTALFREQ = 2\n\n\n\n3, 0.5\n",
     RdfCheck::kTotalFreqMismatch, 0, "RDF file error", kInfo, kTotalFreqText},
    {"TOTALFREQ 2, one pair, acute", kAcute, false, "TOTALFREQ = 2\n\n\n\n3, 0.5\n",
     RdfCheck::kTotalFreqMismatch, 0, "Can't continue", kNoIcon, kTotalFreqText},
    {"TOTALFREQ 2, one pair, documentation", kDoc, true, "TOTALFREQ = 2\n\n\n\n3, 0.5\n",
     RdfCheck::kTotalFreqMismatch, 0, "Can't continue", kErr,
     "Error in file <F>: The number of frequency-residue pairs (1) does not equal declared value "
     "(TOTALFREQ = 2)"},
};

// The further rules of the format and the row checks of cumulative files.
const MessageCase kRuleCases[] = {
    {"TOTALFREQ after NCHEMICALS", kDoc, true, "NCHEMICALS = 2\nTOTALFREQ = 0\n",
     RdfCheck::kFreqAfterChemicals, 2, "Distview", kErr,
     "Error in file <F>: keyword NCHEMICALS can't be used in same RDF file with keyword "
     "TOTALFREQ. Can't continue."},
    {"TOTALLOD after NCHEMICALS, dietary with the rules", kDietary, true,
     "NCHEMICALS = 2\nTOTALLOD = 1 LODRES = 1\n", RdfCheck::kLodAfterChemicals, 2, "Distview",
     kErr,
     "Error in file <F>: keyword NCHEMICALS can't be used in same RDF file with keywords "
     "TOTALLOD. Can't continue."},
    {"% sign", kDoc, true, kTitle + "0.5%\n", RdfCheck::kPercentSign, 5, "Distview file error",
     kErr,
     "Error in file <F> at line 5. The residue (or contact or exposure) value has a '%' sign "
     "attached. This is not permitted. Can't continue."},
    {"a zero value with TOTALZ", kDoc, true, "TOTALZ = 3\n\n\n\n0.1\n0\n",
     RdfCheck::kZeroWithTotalZ, 6, "Distview program", kInfo,
     "If you declare TOTALZ in header of file, you cannot place zero values in the list of "
     "residues. <F> is an invalid file. Please edit."},
    {"a zero total with TOTALZ = 0", kDoc, true, "TOTALZ = 0\nNCHEMICALS = 1\n\n\n0, 0\n",
     RdfCheck::kZeroWithTotalZ, 5, "Distview program", kInfo,
     "If you declare TOTALZ in header of file, you cannot place zero values in the list of "
     "residues. <F> is an invalid file. Please edit."},

    {"row sum, acute", kAcute, false, kCumulativeHeader + "0.5, 0.2, 0.29998\n0.5, 0.25, 0.125\n",
     RdfCheck::kRowSum, 6, "RDF file error", kInfo,
     "In rdf file <F> in row  2 the total residue value in column 1 does not equal the sum of "
     "the  2 residue values that follow in that row."},
    {"row sum, documentation", kDoc, true, kCumulativeHeader + "0.5, 0.2, 0.29998\n0.5, 0.25, 0.125\n",
     RdfCheck::kRowSum, 6, "Cumulative RDF file error", kWarn,
     "Error reading cumulative RDF file <F> at line  6 (from top of file). Sum of component "
     "residues on this line ( .375) do not add up to the cumulative residue in the first column "
     "( .5). (Tolerance = 0.01%.) Can't continue."},
    {"negative total of a contact file", kDoc, true, kCumulativeHeader + "-2, -1, -1\n", RdfCheck::kRowSum, 5,
     "Cumulative RDF file error", kWarn,
     "Error reading cumulative RDF file <F> at line  5 (from top of file). Sum of component "
     "residues on this line (-2) do not add up to the cumulative residue in the first column "
     "(-2). (Tolerance = 0.01%.) Can't continue.", false},
    {"file ends inside a row, acute", kAcute, false,
     kCumulativeHeader + "0.5, 0.2, 0.3\n0.5, 0.2\n", RdfCheck::kRowsEndEarly, 6,
     "RDF file error", kInfo,
     "In rdf file <F> in row  2 the file ends before the 2 residue values that follow the total "
     "residue value in column 1."},
    {"file ends inside a row, documentation", kDoc, true,
     kCumulativeHeader + "0.5, 0.2, 0.3\n0.5, 0.2\n", RdfCheck::kRowsEndEarly, 6,
     "Cumulative RDF file error", kWarn,
     "Error reading cumulative RDF file <F> at line  6 (from top of file). File end is reached "
     "while still trying to read cumulative residue data. Can't continue."},
};

// Values beyond the limits of the format, refused rather than misread.
const MessageCase kLimitCases[] = {
    {"negative TOTALZ", kDietary, false, "TOTALZ = -5\n", RdfCheck::kCountRange, 1,
     "Reading Residue File", kInfo,
     "Error in file <F>: keyword TOTALZ shown with number as -5; the number must be between 0 "
     "and 2147483647. Can't continue."},
    {"TOTALNZ beyond 32 bits", kDoc, true, "TOTALNZ = 3e9\n", RdfCheck::kCountRange, 1,
     "Distview", kErr,
     "Error in file <F>: keyword TOTALNZ shown with number as 3E9; the number must be between 0 "
     "and 2147483647. Can't continue."},
    {"TOTALFREQ above 32767, acute", kAcute, false, "TOTALFREQ = 32768\n", RdfCheck::kCountRange,
     1, "RDF file error", kInfo,
     "In RDF file <F> .  Keyword TOTALFREQ must be a whole number between 0 and 32767."},
    {"negative TOTALLOD, acute", kAcute, false, "TOTALLOD = -1 LODRES = 1\n",
     RdfCheck::kCountRange, 1, "RDF file error", kInfo,
     "In RDF file <F> .  Keyword TOTALLOD must be a whole number between 0 and 2147483647."},

    {"value beyond the single", kDietary, false, kTitle + "1E39\n", RdfCheck::kNumberRange, 5,
     "RDF file error", kInfo,
     "Error in file <F> at line 5. The number 1E39 is beyond the range of residue values "
     "(largest 3.402823E+38). Can't continue."},
    {"pair value beyond the single", kAcute, false, kTitle + "2, -4e38 ' x\n",
     RdfCheck::kNumberRange, 5, "RDF file error", kInfo,
     "Error in file <F> at line 5. The number -4e38 is beyond the range of residue values "
     "(largest 3.402823E+38). Can't continue."},
    {"cumulative total beyond the single", kDietary, false, kCumulativeHeader + "1e40, 1, 1\n",
     RdfCheck::kNumberRange, 5, "RDF file error", kInfo,
     "Error in file <F> at line 5. The number 1e40 is beyond the range of residue values "
     "(largest 3.402823E+38). Can't continue."},
    {"LODRES beyond the single", kDoc, true, "TOTALLOD = 1 LODRES = 1e40\n",
     RdfCheck::kNumberRange, 1, "Distview file error", kErr,
     "Error in file <F> at line 1. The number 1E40 is beyond the range of residue values "
     "(largest 3.402823E+38). Can't continue."},

    {"negative frequency", kDietary, false, kTitle + "-2, 0.5\n", RdfCheck::kFrequencyRange, 5,
     "Can't continue", kInfo,
     "Error in RDF file <F> at line 5: a residue frequency must be a whole number from 1 to "
     "32767."},
    {"frequency 32768", kAcute, false, kTitle + "32768, 0.5\n", RdfCheck::kFrequencyRange, 5,
     "Can't continue", kInfo,
     "Error in RDF file <F> at line 5: a residue frequency must be a whole number from 1 to "
     "32767."},
    {"frequency beyond 32 bits", kDoc, true, kTitle + "1e12, 0.5\n", RdfCheck::kFrequencyRange,
     5, "Can't continue", kErr,
     "Error in RDF file <F> at line 5: a residue frequency must be a whole number from 1 to "
     "32767."},

    {"32768 pairs", kDietary, false, kTitle + Lines(32768, "1, 0.5"), RdfCheck::kTooManyPairs,
     32772, "Can't continue", kInfo,
     "Error in RDF file <F> at line 32772: there are more than 32767 frequency-residue pairs in "
     "this file."},
    {"32768 header lines", kAcute, false, Lines(32768, "' note") + "0.5\n",
     RdfCheck::kTooManyHeaderLines, 0, "Can't continue", kInfo,
     "Error in RDF file <F>: there are more than 32767 lines before the first residue value."},
    {"zeros and LOD residues beyond 32 bits", kDietary, false,
     "TOTALZ = 2147483647\nTOTALLOD = 1 LODRES = 1\n", RdfCheck::kTooManyValues, 0,
     "Can't continue", kInfo,
     "Error in RDF file <F>: the distribution holds more than 2147483647 residues."},
};

// A residue below 0 in a residue distribution file, as each reader meets it;
// the frequency before a pair's comma is no residue and keeps its own rule.
const MessageCase kNegativeResidueCases[] = {
    {"single value, dietary", kDietary, false, kTitle + "0.5\n-1\n", RdfCheck::kNegativeResidue, 6,
     "RDF file error", kInfo,
     "Error in file <F> at line 6. The residue -1 is negative; residue amounts cannot be negative. Can't "
     "continue."},
    {"pair value, acute", kAcute, false, kTitle + "2, -1 ' hand-edited\n", RdfCheck::kNegativeResidue, 5,
     "RDF file error", kInfo,
     "Error in file <F> at line 5. The residue -1 is negative; residue amounts cannot be negative. Can't "
     "continue."},
    {"cumulative total, acute", kAcute, false, kCumulativeHeader + "-.5, .2, .3\n",
     RdfCheck::kNegativeResidue, 5, "RDF file error", kInfo,
     "Error in file <F> at line 5. The residue -.5 is negative; residue amounts cannot be negative. Can't "
     "continue."},
    {"cumulative component, acute", kAcute, false, kCumulativeHeader + ".5, .7, -.2\n",
     RdfCheck::kNegativeResidue, 5, "RDF file error", kInfo,
     "Error in file <F> at line 5. The residue -.2 is negative; residue amounts cannot be negative. Can't "
     "continue."},
    {"LODRES, documentation", kDoc, true, "TOTALLOD = 2 LODRES = -0.01\n' x\n\n\n0.5\n",
     RdfCheck::kNegativeResidue, 1, "Distview file error", kErr,
     "Error in file <F> at line 1. The residue -0.01 is negative; residue amounts cannot be negative. Can't "
     "continue."},
    {"negative frequency, documentation", kDoc, true, kTitle + "-2, 0.6\n", RdfCheck::kFrequencyRange, 5,
     "Can't continue", kErr,
     "Error in RDF file <F> at line 5: a residue frequency must be a whole number from 1 to 32767."},
};

// Runs each case through the passes and compares every part of the message. The checks are
// expectations, not assertions, so one wrong text does not hide the cases after it.
void ExpectMessages(std::span<const MessageCase> cases) {
  for (const MessageCase& c : cases) {
    // Without the trace a failure would point at the shared lines below and not tell which case it
    // came from.
    SCOPED_TRACE(c.what);
    const Outcome o = ReadAll(c.text, RdfOptions{c.reader, c.rules, c.residues});
    EXPECT_EQ(o.result.status, 1);
    // The status alone does not settle this, since a cancelled dietary pass also ends with 1.
    EXPECT_FALSE(o.result.cancelled);
    EXPECT_EQ(o.result.message.check, c.check);
    EXPECT_EQ(o.result.message.line, c.line);
    EXPECT_EQ(o.result.message.title, c.title);
    EXPECT_EQ(o.result.message.icon, c.icon);
    EXPECT_EQ(o.result.message.text, WithFile(c.message));
  }
}

// Some cases turn on rounding or order. A frequency of -0.4 rounds to 0 and gets the zero message,
// while -2 in the limit table gets the range message. CHEMICAL(2) is out of sequence for the
// dietary reader because no CHEMICAL(1) came before it.
TEST(RdfFileMessages, EachGrammarCheckWithEachReadersWording) { ExpectMessages(kGrammarCases); }
TEST(RdfFileMessages, FormatRulesAndRowChecks) { ExpectMessages(kRuleCases); }
TEST(RdfFileMessages, LimitsAreRefusedWithAMessage) { ExpectMessages(kLimitCases); }
// Contact and exposure values keep no such rule, and a residue of 0 is one.
TEST(RdfFileMessages, ANegativeResidueIsRefused) {
  ExpectMessages(kNegativeResidueCases);
  // A negative zero is not below zero, so it is accepted. The two single values and the pair of
  // frequency 2 make four values.
  const Outcome zero = ReadAll(kTitle + "0\n-0\n2, 0\n", kAcute);
  ASSERT_TRUE(zero.result.ok()) << zero.result.message.text;
  EXPECT_EQ(zero.Values().size(), 4u);
  // The last option marks a file that holds no residues, so the negative values pass even with the
  // format rules switched on.
  const Outcome contact = ReadAll(kTitle + "-1\n2, -0.5\n", RdfOptions{kDoc, true, false});
  ASSERT_TRUE(contact.result.ok()) << contact.result.message.text;
  EXPECT_EQ(contact.Values(), (std::vector<float>{-1, -0.5f, -0.5f}));
}

// --------------------------------------------------------------- meaning

TEST(RdfFileMeaning, PlainValuesInFileOrder) {
  const Outcome o = ReadAll(
      "Residues of X\n' from the 1998 survey\nDOC two trials\n\n0.1\n.2 ' trial 2\n\n"
      "Documentation: trial 3 follows\n3E-1\n",
      kDietary);
  // An assertion with the message text, so that a refused file says why instead of failing on
  // every count below.
  ASSERT_TRUE(o.result.ok()) << o.result.message.text;
  // The blank line and the two kinds of comment between the values add nothing and do not end the
  // data block.
  EXPECT_EQ(o.Values(), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  const common::RdfCounts& c = o.scan.counts;
  EXPECT_EQ(c.HeaderLines, 4);
  // Counts lines with a single value; pairs have a count of their own in the next field.
  EXPECT_EQ(c.NNonZero, 3);
  EXPECT_EQ(c.NFreqPairs, 0);
  EXPECT_EQ(c.NValues, 3);
  // The two wider counts add the LOD residues and then the zeros to the listed values. This header
  // declares neither, so all three are equal.
  EXPECT_EQ(c.NValuesLOD, 3);
  EXPECT_EQ(c.NValuesAll, 3);
  EXPECT_EQ(c.FirstValue, 1);
  EXPECT_EQ(o.listed.at(1).line, 6);
}

TEST(RdfFileMeaning, PairsExpandBetweenSingleValues) {
  // The format rules go with the documentation tool here, so its third pass runs too and has to
  // accept a file that is not cumulative.
  for (RdfReader reader : {kDietary, kAcute, kDoc}) {
    const Outcome o = ReadAll(kTitle + "2, 0.5\n0.7\n3 ,0.1\n", reader, reader == kDoc);
    ASSERT_TRUE(o.result.ok()) << o.result.message.text;
    // The frequencies 2 and 3 and the single value between them give 2 + 1 + 3 = 6 values in file
    // order. The blank before the comma in the last line does no harm.
    EXPECT_EQ(o.Values(), (std::vector<float>{0.5f, 0.5f, 0.7f, 0.1f, 0.1f, 0.1f}));
    EXPECT_EQ(o.scan.counts.NNonZero, 1);
    EXPECT_EQ(o.scan.counts.NFreqPairs, 2);
    EXPECT_EQ(o.scan.counts.NValues, 6);
    // Three lines give three entries, although they stand for six residues.
    ASSERT_EQ(o.listed.size(), 3u);
    EXPECT_TRUE(o.listed[0].pair);
    EXPECT_EQ(o.listed[0].times, 2);
    EXPECT_FALSE(o.listed[1].pair);
  }
}

TEST(RdfFileMeaning, ZerosAndLodResiduesAreCountsOnly) {
  const Outcome o = ReadAll("TOTALZ = 10\nTOTALLOD = 5 LODRES = 0.01\n\n\n1, 0.2\n", kAcute);
  ASSERT_TRUE(o.result.ok()) << o.result.message.text;
  const common::RdfCounts& c = o.scan.counts;
  EXPECT_EQ(c.NZeros, 10);
  EXPECT_EQ(c.NLOD, 5);
  EXPECT_EQ(c.LODValue, 0.01f);
  EXPECT_EQ(c.NValues, 1);
  // Builds up from the listed value: 1 + 5 LOD residues = 6, and 6 + 10 zeros = 16 in the next
  // count.
  EXPECT_EQ(c.NValuesLOD, 6);
  EXPECT_EQ(c.NValuesAll, 16);
  // The declared zeros and LOD residues do not reach the sink. A caller that wants them has to add
  // them from the counts.
  EXPECT_EQ(o.Values(), (std::vector<float>{0.2f}));

  // No data block at all: every line is a header line.
  const Outcome counts = ReadAll("TOTALZ = 10\n' lod\nLODRES = .01\nTOTALLOD = 5\n", kDietary);
  ASSERT_TRUE(counts.result.ok()) << counts.result.message.text;
  // LODRES stands before TOTALLOD here, on a line of its own, so a missing LODRES can be judged
  // only once the header has been read.
  EXPECT_EQ(counts.scan.counts.HeaderLines, 4);
  EXPECT_EQ(counts.scan.counts.NValues, 0);
  EXPECT_EQ(counts.scan.counts.NValuesAll, 15);
  EXPECT_TRUE(counts.listed.empty());
}

TEST(RdfFileMeaning, CumulativeFileGivesEachRowsTotal) {
  const std::string text =
      "NCHEMICALS = 2\nCHEMICAL(1) = \"Acephate\"\nCHEMICAL(2)=Methamidophos.rdf ' second\n"
      "POTENCY(1) = 1\n0.5, 0.2, 0.3\n0.5 ,0.2 ,0.3\n0.5,0.2,0.3\n1, .5, .5 ' row 4\n";
  for (RdfReader reader : {kDietary, kAcute, kDoc}) {
    SCOPED_TRACE(static_cast<int>(reader));
    const Outcome o = ReadAll(text, reader, reader == kDoc);
    ASSERT_TRUE(o.result.ok()) << o.result.message.text;
    // From here on the commas in a row separate components. The same line without NCHEMICALS would
    // be read as a pair or refused.
    EXPECT_EQ(o.scan.counts.NChemicals, 2);
    EXPECT_EQ(o.scan.counts.NNonZero, 4);
    EXPECT_EQ(o.scan.counts.NFreqPairs, 0);
    // One value for each of the four rows, the first column; the components do not go to this
    // sink.
    EXPECT_EQ(o.Values(), (std::vector<float>{0.5f, 0.5f, 0.5f, 1.0f}));
    // Names are stored under the chemical's own number. The quotes around the first name and the
    // comment after the second are removed, and the letter case is kept.
    EXPECT_EQ(o.scan.chemicalNames[1], "Acephate");
    EXPECT_EQ(o.scan.chemicalNames[2], "Methamidophos.rdf");
  }
}

TEST(RdfFileMeaning, AcuteTakesChemicalIndexesInAnyOrder) {
  // The lines also vary in form: a blank inside the parenthesis, and no equals sign before the
  // last name.
  const std::string text = "NCHEMICALS = 3\nCHEMICAL(3) = C\nCHEMICAL( 1)= A\nCHEMICAL(2)B\n";
  const Outcome acute = ReadAll(text, kAcute);
  ASSERT_TRUE(acute.result.ok()) << acute.result.message.text;
  EXPECT_EQ(acute.scan.chemicalNames[1], "A");
  EXPECT_EQ(acute.scan.chemicalNames[2], "B");
  EXPECT_EQ(acute.scan.chemicalNames[3], "C");
  // The dietary reader expects the numbers in sequence from 1, so it refuses the first CHEMICAL
  // line, which has number 3.
  EXPECT_EQ(ReadAll(text, kDietary).result.message.check, RdfCheck::kChemicalIndexValue);
}

TEST(RdfFileMeaning, RowsWithinTheTolerancePass) {
  // 0.2 + 0.29998 lies 0.004 % below 0.5; 0.5 x 0.9999 is the bound.
  const Outcome o = ReadAll(kCumulativeHeader + "0.5, 0.2, 0.29998\n' note\n\n.3, .1 .2\n",
                            kAcute);
  // The last row separates its components with a blank instead of a comma and is still read as .1
  // and .2. The comment and the blank line between the rows are not taken for rows.
  EXPECT_TRUE(o.result.ok()) << o.result.message.text;
  // Not cumulative: nothing to check.
  files::ItemReader file = Reader("1\n");
  // A fresh scan declares no chemicals, and so the pass accepts the text without looking for
  // components.
  EXPECT_TRUE(CheckRdfRows(file, RdfScan(), RdfOptions{kAcute, false}).ok());
}

// ------------------------------------------------ the edge cases of the format

TEST(RdfFileEdges, OnlyTotalZIsAValidFile) {
  const Outcome o = ReadAll("TOTALZ = 100\n", kDietary);
  ASSERT_TRUE(o.result.ok());
  EXPECT_EQ(o.scan.counts.HeaderLines, 1);
  EXPECT_EQ(o.scan.counts.NValues, 0);
  EXPECT_EQ(o.scan.counts.NValuesAll, 100);
  // Kept apart from the number of zeros, because under the format rules TOTALZ = 0 also counts as
  // declared and then forbids zero values in the list.
  EXPECT_TRUE(o.scan.totalZDeclared);
}

TEST(RdfFileEdges, AFileThatDeclaresNothing) {
  struct Case {
    const char* text;
    bool nothing;
  };
  // A keyword that declares 0 counts as nothing, and TOTALLOD = 0 needs no LODRES. A listed 0 does
  // count, since it is a value in the data block.
  for (const Case& c : {Case{"", true}, Case{"Residues of X\n\n\n\n", true}, Case{"TOTALZ = 0\nTOTALLOD = 0\n", true},
                        Case{"' only a comment\nTOTALNZ = 0\n", true}, Case{"TOTALZ = 1\n", false},
                        Case{"TOTALLOD = 2\nLODRES = .01\n", false}, Case{"X\n\n\n\n0\n", false},
                        Case{"TOTALFREQ = 1\n\n\n\n2, 0.5\n", false}}) {
    const Outcome o = ReadAll(c.text, kAcute);
    // Such a file passes the reader without a message; whether it is of any use is a separate
    // question, put to the counts.
    ASSERT_TRUE(o.result.ok()) << c.text;
    // The function is not among the using declarations; it is found through the namespace of its
    // argument.
    EXPECT_EQ(RdfDeclaresNothing(o.scan.counts), c.nothing) << c.text;
  }
  // The caller supplies the end of the sentence, which follows directly after "so".
  EXPECT_EQ(common::RdfDeclaresNothingText("A.RDF", "none."),
            "File A.RDF declares no zero or LOD residues and lists no values, so none.");
}

TEST(RdfFileEdges, KeywordValueToken) {
  struct Case {
    const char* line;
    int32_t zeros;
  };
  // Up to two blanks before the equals sign still lead to the value; with three the token is empty
  // and reads 0. Halves round to the even neighbour, so 7.5 gives 8 and 6.5 gives 6. Text that is
  // no number, like "x" or the rest after a doubled equals sign, gives 0 without a refusal.
  const Case cases[] = {
      {"TOTALZ=7", 7},          {"TOTALZ = 7", 7},          {"totalz = 7 ' seven zeros", 7},
      {"TOTALZ  = 7", 7},       {"TOTALZ   = 7", 0},        {"TOTALZ    = 7", 0},
      {"TOTALZ 7", 7},          {"Zeros: TOTALZ = 7doc", 7}, {"TOTALZ = 7.5", 8},
      {"TOTALZ = 6.5", 6},      {"TOTALZ = x", 0},          {"TOTALZ", 0},
      {"TOTALZ == 7", 0},       {"TotalZ =7DOC", 7},
  };
  for (const Case& c : cases) {
    const Outcome o = ReadAll(std::string(c.line) + "\n", kAcute);
    ASSERT_TRUE(o.result.ok()) << c.line << ": " << o.result.message.text;
    EXPECT_EQ(o.scan.counts.NZeros, c.zeros) << c.line;
  }
}

TEST(RdfFileEdges, WhereTheDataBlockBegins) {
  // A value in the first four lines is refused; on line 5 it is data.
  EXPECT_EQ(ReadAll("T\n\n1.5\n", kDietary).result.message.check, RdfCheck::kDataInFirstLines);
  EXPECT_EQ(ReadAll("T\n\n\n\n1.5\n", kDietary).Values(), (std::vector<float>{1.5f}));
  // The documentation tool takes anything in lines 1 to 4 as header text.
  const Outcome doc = ReadAll("T\n\n1.5\n", kDoc, true);
  EXPECT_TRUE(doc.result.ok());
  EXPECT_EQ(doc.scan.counts.HeaderLines, 3);
  // A blank line 1 counts: the fourth non-blank line is line 5.
  const Outcome blank = ReadAll("\nT\nN\nM\n0.5\n", kDietary);
  ASSERT_TRUE(blank.result.ok());
  EXPECT_EQ(blank.scan.counts.HeaderLines, 4);
  EXPECT_EQ(blank.Values(), (std::vector<float>{0.5f}));
  // A comment or keyword line after line 4 is still header.
  const Outcome late = ReadAll(kTitle + "DOCUMENTED BY Y\nTOTALZ = 2\n\n0.5\n", kDietary);
  ASSERT_TRUE(late.result.ok());
  EXPECT_EQ(late.scan.counts.HeaderLines, 7);
  EXPECT_EQ(late.scan.counts.NZeros, 2);
  // Text after a blank that passes the first check is left to the number
  // check; a text that looks like a pair with a comment is free text.
  EXPECT_TRUE(ReadAll("5, 0.12 ' a note\nT\n\n\n1\n", kAcute).result.ok());
}

TEST(RdfFileEdges, BlankRule) {
  struct Case {
    const char* line;
    bool holds;
  };
  // A blank is accepted where it touches the comma or where a comment follows. In "5, 0.12 0.3"
  // the first blank comes after the comma, so this rule lets the line through and leaves the rest
  // to the number check.
  const Case cases[] = {
      {"5, 0.12", true},   {"5 ,0.12", true},         {"0.12 ' from trial 3", true},
      {"0.12 doc x", true}, {"0.12' x y", true},      {"5 0.12", false},
      {"5  0.12", false},   {"0.12 from ' trial", false}, {"5, 0.12 0.3", true},
      {"0.12", true},      {"0.12DOC x", true},
  };
  for (const Case& c : cases) EXPECT_EQ(common::RdfBlankRuleHolds(c.line), c.holds) << c.line;
  EXPECT_EQ(ReadAll(kTitle + "3 0.25\n", kAcute).result.message.check, RdfCheck::kBlankRule);
}

TEST(RdfFileEdges, CommentsAndKeywordValues) {
  // The cut is made at whichever mark comes first, the quote or DOC in any letter case, and the
  // blank before it stays. A caller that compares the text has to trim it.
  EXPECT_EQ(common::CutRdfComment("0.5 ' x DOC"), "0.5 ");
  EXPECT_EQ(common::CutRdfComment("0.5 Doc ' x"), "0.5 ");
  EXPECT_EQ(common::CutRdfComment("0.5"), "0.5");
  EXPECT_TRUE(common::IsRdfCommentLine("Documentation"));
  EXPECT_TRUE(common::IsRdfCommentLine("'"));
  // Two letters are too short for the DOC mark, so this is an ordinary line.
  EXPECT_FALSE(common::IsRdfCommentLine("DO"));
  EXPECT_TRUE(common::LooksLikeRdfData(" 1.5 "));
  EXPECT_TRUE(common::LooksLikeRdfData("3 , 0.25"));
  // Data is one number or two numbers with one comma between them, and a second comma breaks that
  // form.
  EXPECT_FALSE(common::LooksLikeRdfData("3, 0.25, 1"));
  EXPECT_FALSE(common::LooksLikeRdfData("3 0.25"));
  // The second argument is the position just behind the keyword, 6 for LODRES. The equals sign,
  // the blanks around the value and the comment are left out.
  EXPECT_EQ(common::RdfKeywordValueText("LODRES= 0.5'x", 6), "0.5");
  EXPECT_EQ(common::RdfKeywordValueText("LODRES", 6), "");
  // A position beyond the end of the line gives an empty text instead of a failure.
  EXPECT_EQ(common::RdfKeywordValueText("LODRES", 9), "");
  // Only blanks are trimmed. A tab stays, as part of the text.
  EXPECT_EQ(common::RdfTrim("\t 5 \t"), "\t 5 \t");
  EXPECT_EQ(common::RdfTrim("  5  "), "5");
}

TEST(RdfFileEdges, FrequenciesAndLodLines) {
  EXPECT_EQ(ReadAll(kTitle + "3, 0.25\n", kDietary).Values(),
            (std::vector<float>{0.25f, 0.25f, 0.25f}));
  // Halves go to the even neighbour here as well: 2.5 and 1.5 both become 2, so each value appears
  // twice.
  EXPECT_EQ(ReadAll(kTitle + "2.5, 1\n1.5, 2\n", kAcute).Values(),
            (std::vector<float>{1, 1, 2, 2}));
  // The largest frequency a pair may carry. One more is refused, as the limit table shows.
  const Outcome most = ReadAll(kTitle + "32767, 0.5\n", kAcute);
  ASSERT_TRUE(most.result.ok());
  EXPECT_EQ(most.scan.counts.NValues, 32767);

  const Outcome lod = ReadAll("TOTALLOD = 4 LODRES = 0.005\n", kDietary);
  ASSERT_TRUE(lod.result.ok());
  // Both keywords are read from the same line, each from its own position.
  EXPECT_EQ(lod.scan.counts.NLOD, 4);
  EXPECT_EQ(lod.scan.counts.LODValue, 0.005f);
  // The largest single still reads; a smaller number than a single holds is 0.
  const Outcome edges = ReadAll(kTitle + "3.4028235E38\n1E-50\n", kDietary);
  ASSERT_TRUE(edges.result.ok());
  // A number too small for a single becomes 0 and is kept, whereas one too large would be refused.
  EXPECT_EQ(edges.Values(), (std::vector<float>{FLT_MAX, 0.0f}));
}

TEST(RdfFileEdges, DeclaredCounts) {
  // TOTALNZ and TOTALFREQ declared as 0 are the same as not declared.
  const Outcome zero = ReadAll("TOTALNZ = 0\nTOTALFREQ = 0\n\n\n1\n2\n3, 1\n", kDietary);
  ASSERT_TRUE(zero.result.ok());
  // Had the declared 0 been taken as a count to match, these two single values would have caused a
  // refusal.
  EXPECT_EQ(zero.scan.counts.NNonZero, 2);
  EXPECT_EQ(zero.scan.counts.NFreqPairs, 1);
  // The declared totals apply to lines: two single values and one pair, although the pair stands
  // for three residues.
  const Outcome match = ReadAll("TOTALNZ = 2\nTOTALFREQ = 1\n\n\n1\n2\n3, 1\n", kAcute);
  ASSERT_TRUE(match.result.ok());
  EXPECT_EQ(match.scan.counts.NNonZero, 2);
  // In a cumulative file TOTALNZ counts rows.
  EXPECT_TRUE(ReadAll("NCHEMICALS = 1\nTOTALNZ = 2\n\n\n1, 1\n2, 2\n", kAcute).result.ok());
}

// ------------------------------------------------ where the readers differ

TEST(RdfFileReaders, KeywordOrder) {
  // The dietary loader finds NCHEMICALS before TOTALZ, wants its "=" before
  // the comment and refuses the line; the acute reader finds TOTALZ first.
  const std::string line = "TOTALZ = 5 ' NCHEMICALS = 2\n";
  EXPECT_EQ(ReadAll(line, kDietary).result.message.check, RdfCheck::kChemicalsWithoutEquals);
  const Outcome acute = ReadAll(line, kAcute);
  ASSERT_TRUE(acute.result.ok());
  // The acute reader cuts the value at the comment, so the 5 counts and the NCHEMICALS behind the
  // quote is ignored.
  EXPECT_EQ(acute.scan.counts.NZeros, 5);
  EXPECT_EQ(acute.scan.counts.NChemicals, 0);
}

TEST(RdfFileReaders, NChemicalsValue) {
  const std::string text = "NCHEMICALS   = 2 chemicals\n\n\n\n1, 0.5, 0.5\n";
  // The dietary loader reads whatever follows "="; the acute reader's value
  // token ends at the blanks before a far "=".
  EXPECT_EQ(ReadAll(text, kDietary).scan.counts.NChemicals, 2);
  EXPECT_EQ(ReadAll(text, kAcute).result.message.check, RdfCheck::kChemicalsRange);
  // The acute reader does not need the equals sign, while the dietary reader refuses the same line
  // for lacking it.
  EXPECT_EQ(ReadAll("NCHEMICALS 2\n", kAcute).scan.counts.NChemicals, 2);
}

TEST(RdfFileReaders, ChemicalAndPotencyBeforeNChemicals) {
  // The acute reader knows neither keyword before NCHEMICALS: free text in
  // lines 1 to 4, the first data line after that.
  EXPECT_TRUE(ReadAll("CHEMICAL(1) = A\nPOTENCY(1) = 1\n", kAcute).result.ok());
  EXPECT_EQ(ReadAll(kTitle + "CHEMICAL(1) = A\n", kAcute).result.message.check,
            RdfCheck::kBlankRule);
  // Written without blanks, the line passes the blank rule and is stopped by the number check
  // instead. The check that reports an unknown keyword therefore depends on its spacing.
  EXPECT_EQ(ReadAll(kTitle + "POTENCY(1)=1\n", kDietary).result.message.check,
            RdfCheck::kValueNotNumber);
  // The documentation tool never knows POTENCY(.
  EXPECT_EQ(ReadAll("NCHEMICALS=1\n\n\n\nPOTENCY(1) = 1\n", kDoc, true).result.message.check,
            RdfCheck::kBlankRule);
  EXPECT_TRUE(ReadAll("NCHEMICALS=1\n\n\n\nPOTENCY(1) = 1\n", kDietary).result.ok());
}

TEST(RdfFileReaders, TotalFreqAndTotalLodInACumulativeFile) {
  // The dietary loader takes TOTALLOD in a cumulative file, and a TOTALFREQ
  // that is not 0 then fails the pair count.
  const Outcome lod = ReadAll("NCHEMICALS = 1\nTOTALLOD = 2 LODRES = 1\n\n\n1, 1\n", kDietary);
  ASSERT_TRUE(lod.result.ok());
  // One row and two LOD residues make three in all.
  EXPECT_EQ(lod.scan.counts.NValuesAll, 3);
  // A declared 0 sets no pair count to match, so the keyword passes here; the acute reader refuses
  // it in any cumulative file.
  EXPECT_TRUE(ReadAll("NCHEMICALS = 1\nTOTALFREQ = 0\n", kDietary).result.ok());
  EXPECT_EQ(ReadAll("NCHEMICALS = 1\nTOTALFREQ = 3\n", kDietary).result.message.check,
            RdfCheck::kTotalFreqMismatch);
}

TEST(RdfFileReaders, DietaryCountsARowWhoseTotalIsNoNumberAndStoresNothing) {
  // Its first pass counts the row; its second pass skips it, so the loader's
  // count of stored values comes out short and it reports the file.
  const Outcome o = ReadAll(kCumulativeHeader + "0.5, 0.2, 0.3\nx, 0.2, 0.3\n", kDietary);
  ASSERT_TRUE(o.result.ok());
  // Two rows counted against one value stored: this difference is the sign a caller has to look
  // for, as the result itself is fine.
  EXPECT_EQ(o.scan.counts.NValues, 2);
  EXPECT_EQ(o.Values(), (std::vector<float>{0.5f}));
}

TEST(RdfFileReaders, ProgressAndCancel) {
  const std::string text = kTitle + "1\n\n2, 3\n";
  for (RdfReader reader : {kDietary, kAcute}) {
    const RdfOptions options{reader, false};
    std::vector<int32_t> seen;
    RdfScan scan;
    files::ItemReader file = Reader(text);
    // The progress callback gets a line number and returns true to go on; false cancels the pass.
    ASSERT_TRUE(ScanRdfFile(file, options, scan, [&](int32_t line) {
                  seen.push_back(line);
                  return true;
                }).ok());
    EXPECT_EQ(seen, (std::vector<int32_t>{5, 6, 7}));

    // A cancelled dietary pass has the same status as a refused file. The cancelled flag, not the
    // status, tells the two apart.
    const int16_t cancelStatus = reader == kAcute ? 2 : 1;
    RdfScan cancelled;
    file = Reader(text);
    const RdfResult first =
        ScanRdfFile(file, options, cancelled, [](int32_t line) { return line < 6; });
    EXPECT_TRUE(first.cancelled);
    EXPECT_EQ(first.status, cancelStatus);
    // A cancelled pass has nothing to tell the user, so the message stays empty.
    EXPECT_EQ(first.message.check, RdfCheck::kNone);

    int stored = 0;
    file = Reader(text);
    // The comma expression counts the value and then returns true, so the sink itself does not end
    // the pass.
    const RdfResult second = ReadRdfValues(
        file, scan, options, [&](const RdfValue&) { return ++stored, true; },
        [](int32_t line) { return line < 7; });
    EXPECT_TRUE(second.cancelled);
    EXPECT_EQ(second.status, cancelStatus);
    EXPECT_EQ(stored, 1);
  }
}

TEST(RdfFileReaders, ASinkThatRefusesStopsThePass) {
  const std::string text = kTitle + "1\n2\n";
  RdfScan scan;
  files::ItemReader file = Reader(text);
  ASSERT_TRUE(ScanRdfFile(file, RdfOptions{kAcute, false}, scan).ok());
  file = Reader(text);
  int calls = 0;
  // The sink counts the call and refuses at once, so the value 2 must not be offered.
  const RdfResult r = ReadRdfValues(file, scan, RdfOptions{kAcute, false},
                                    [&](const RdfValue&) { return ++calls, false; });
  EXPECT_EQ(r.status, 1);
  EXPECT_FALSE(r.cancelled);
  // The reader gives no text of its own here. A caller that refuses a value has to report the
  // reason itself.
  EXPECT_EQ(r.message.check, RdfCheck::kNone);
  EXPECT_EQ(calls, 1);
}

TEST(RdfFileReaders, SecondPassOverAChangedFileStoresOnlyWhatReads) {
  RdfScan scan;
  files::ItemReader file = Reader(kTitle + "1\n2\n3\n");
  ASSERT_TRUE(ScanRdfFile(file, RdfOptions{kDietary, false}, scan).ok());
  // The file differs from the one scanned: a number beyond the single, a frequency above 32767, a
  // negative frequency and a word, then one good value. The second pass does not refuse these
  // lines but skips them.
  file = Reader(kTitle + "1e300\n70000, 1\n-1, 2\nabc\n4\n");
  std::vector<float> values;
  ASSERT_TRUE(ReadRdfValues(file, scan, RdfOptions{kDietary, false}, [&](const RdfValue& v) {
                values.push_back(v.value);
                return true;
              }).ok());
  // The scan promised three values and one arrives, so a caller with storage sized by the scan
  // should go by what was delivered.
  EXPECT_EQ(values, (std::vector<float>{4.0f}));
}

TEST(RdfFileReaders, ZeroValuesWithTotalZOnlyUnderTheRules) {
  const std::string text = "TOTALZ = 3\n\n\n\n0\n2, 0\n";
  // One single zero and a pair of two zeros give three values, with no objection from the dietary
  // reader to the declared TOTALZ.
  EXPECT_EQ(ReadAll(text, kDietary).Values(), (std::vector<float>{0, 0, 0}));
  // Zero residues in pairs are accepted even under the rules.
  EXPECT_TRUE(ReadAll("TOTALZ = 3\n\n\n\n2, 0\n", kDoc, true).result.ok());
  // Without the rules the percent sign has no message of its own and simply makes the text no
  // number.
  EXPECT_EQ(ReadAll(kTitle + "5%\n", kDoc, false).result.message.check,
            RdfCheck::kValueNotNumber);
}

// --------------------------------------------------------- outside input

TEST(RdfFileInput, BinaryAndHugeInputGetAMessage) {
  // A UTF-16 file: every line holds NUL bytes.
  const std::string utf16 = "T\0O\0T\0A\0L\0Z\0\n\0"s;
  EXPECT_EQ(ReadAll(utf16, kAcute).result.message.check, RdfCheck::kKeyboardCodes);
  // Past line 5 codes above 127 are text like any other.
  EXPECT_TRUE(ReadAll(kTitle + "\n' caf\xE9\n0.5 ' \xFF\n", kDietary).result.ok());
  // One very long line of digits: beyond any number, refused as no number.
  EXPECT_EQ(ReadAll(kTitle + std::string(3'000'000, '7') + "\n", kDietary).result.message.check,
            RdfCheck::kValueNotNumber);
  // Lone CR and CR LF line ends.
  EXPECT_EQ(ReadAll("T\r\r\n\r\r0.5\r1, 2\r\n", kAcute).Values(),
            (std::vector<float>{0.5f, 2.0f}));
}

TEST(RdfFileInput, MillionsOfLinesInLinearTime) {
  // Built before the clock starts, so that only the reading is timed.
  const std::string text = kTitle + Lines(2'000'000, "0.125 ' a value");
  // A steady clock, because a correction of the system time during the test would distort the
  // difference.
  const auto start = std::chrono::steady_clock::now();
  const Outcome o = ReadAll(text, kAcute);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(o.result.ok());
  EXPECT_EQ(o.scan.counts.NValues, 2'000'000);
  // A wide bound meant for slow machines. It is there to catch work that grows with the square of
  // the number of lines, not to measure speed.
  EXPECT_LT(seconds, 60.0);
}

TEST(RdfFileInput, ReadsAFileFromDiskWithItsNameInMessages) {
  // The fixture is read through a copy: the file layer takes names in the
  // programs' text, which the checkout's own folder name need not be.
  const testing_support::TempFolder folder;
  // Opened as binary so that the line ends reach the copy unchanged. If the fixture cannot be
  // opened the copy is empty, which scans without an error, and the header count below is then the
  // first check to fail.
  std::ifstream fixture(std::string(TEST_SOURCE_DIR) + "/rdf/two_chemicals.rdf", std::ios::binary);
  const std::string name =
      folder.Write("two_chemicals.rdf", std::string(std::istreambuf_iterator<char>(fixture), {}));
  const RdfOptions acute{kAcute, false};
  files::ItemReader file;
  // Opening the file puts the reader at the top. It is opened again before each pass for the same
  // reason that the tests in memory build a new reader.
  ASSERT_TRUE(file.Open(name).ok());
  RdfScan scan;
  // The third row does not add up, yet this pass and the next accept the file, because sums are
  // checked in the third pass alone.
  ASSERT_TRUE(ScanRdfFile(file, acute, scan).ok());
  EXPECT_EQ(scan.counts.HeaderLines, 6);
  EXPECT_EQ(scan.counts.NNonZero, 3);
  EXPECT_EQ(scan.chemicalNames[1], "Acephate");
  EXPECT_EQ(scan.chemicalNames[2], "Methamidophos");
  std::vector<float> totals;
  ASSERT_TRUE(file.Open(name).ok());
  ASSERT_TRUE(ReadRdfValues(file, scan, acute, [&](const RdfValue& v) {
                totals.push_back(v.value);
                return true;
              }).ok());
  // The totals come in file order, including that of the faulty row.
  EXPECT_EQ(totals, (std::vector<float>{0.5f, 0.25f, 1.0f}));
  ASSERT_TRUE(file.Open(name).ok());
  const RdfResult rows = CheckRdfRows(file, scan, acute);
  EXPECT_EQ(rows.message.check, RdfCheck::kRowSum);
  EXPECT_EQ(rows.message.line, 10);
  EXPECT_EQ(rows.message.text, "In rdf file " + name +
                                   " in row  3 the total residue value in column 1 does not "
                                   "equal the sum of the  2 residue values that follow in that "
                                   "row.");
  // The rows themselves, as the cumulative breakdown takes them.
  std::vector<std::vector<float>> components;
  ASSERT_TRUE(file.Open(name).ok());
  // Delivers whole rows instead of totals. It takes the same scan and does not check the sums
  // either, so the faulty third row is delivered too.
  ASSERT_TRUE(common::ReadCumulativeRows(file, scan, acute, [&](common::RdfRow& r) {
                components.push_back(r.components);
                return true;
              }).ok());
  // An assertion, because the next line reads the first element and must not do so in an empty
  // list.
  ASSERT_EQ(components.size(), 3u);
  // The components alone, without the total: 0.2 + 0.3 gives the 0.5 seen above as the first
  // total.
  EXPECT_EQ(components[0], (std::vector<float>{0.2f, 0.3f}));
}

}  // namespace
