/*
 * Reads the distribution files of a list into one store of single-precision records and keeps for
 * each file its first record and its counts. ReadDistributionFiles() hands the list to a
 * ListReader, whose Run() looks for missing files, then checks the listed files, and only then
 * stores values, so a file refused by the check leaves the store untouched. The passes share an
 * Entry per file, in which the check notes how many lines the load must skip. The record counter
 * runs on from file to file, and the summary is written once the whole list is stored.
 */
#include "calendar/inputs/DistributionFiles.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "calendar/inputs/InputMessage.h"
#include "common/RdfBounds.h"
#include "common/RdfFile.h"
#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/files/RecordView.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kTitle = "Error reading RDF/EDF/CDF files";
// The limit for the lines before the first value and for the frequency-residue pairs of a file;
// the pair count is later narrowed to int16_t.
constexpr int32_t kMaxShort = std::numeric_limits<int16_t>::max();

// A read that stops: the message to show (none for a cancel) and the status.
struct Stop {
  // 1 for a refusal, and for a cancel during the loading pass; 2 for a cancel during the checking
  // pass. A missing message is what marks a cancel.
  int16_t status = 1;
  std::optional<InputMessage> message;
};

// The folder and the name are joined as they are, so workingFolder must end with its own
// separator.
std::string Resolved(const std::string& workingFolder, const std::string& name) {
  return files::IsFullPath(name) ? name : workingFolder + name;
}

bool HasHighCodes(std::string_view line) {
  // The cast matters: where char is signed, codes above 127 are negative and would never pass the
  // comparison.
  for (char c : line) {
    if (static_cast<unsigned char>(c) > 127) return true;
  }
  return false;
}

std::optional<float> ToSingle(double v) {
  // Written as a negated <= so that NaN is refused along with values beyond the float range, such
  // as 1e39. Converting such a value to float would be undefined.
  if (!(std::fabs(v) <= static_cast<double>(FLT_MAX))) return std::nullopt;
  return static_cast<float>(v);
}

// A data line as both passes take it: trimmed, the comment cut off, blanks
// and one trailing "%" dropped.
std::string DataText(std::string_view trimmed) {
  std::string text = strings::Trim(common::CutRdfComment(trimmed));
  // The percent sign is only dropped, the number is not scaled: "0.75%" is read as 0.75.
  if (!text.empty() && text.back() == '%') text.pop_back();
  return text;
}

// The once-a-second progress of one file: the cancel flag is looked at and
// the label shows the line reached.
class Progress {
 public:
  // Keeps a reference to the ListReader's last update time, so the one-second interval runs on
  // from one file to the next.
  Progress(DistributionReading& reading, float& last) : reading_(reading), last_(last) {}

  // False when the person cancelled.
  bool Step(const std::string& name, const char* pass, int32_t line) {
    // Nothing happens within a second of the last update, not even a look at the cancel flag, so a
    // cancel takes effect at the next update due. For example, a last update at 86399.8 and a time
    // of 0.3 after midnight give an update at once.
    const float now = reading_.window.timer();
    // The timer restarts at midnight: a time before the last update counts
    // as an update due.
    if (now >= last_ && now - last_ <= 1.0f) return true;
    if (reading_.cancelRequested != 0) return false;
    reading_.window.label("Reading " + name + kCrLf + pass + kCrLf + "At line" + numtext::LeadingBlankText(line));
    reading_.window.keepAlive();
    // The timer is read again so that time spent in label() and keepAlive() does not count towards
    // the next interval.
    last_ = reading_.window.timer();
    return true;
  }

 private:
  DistributionReading& reading_;
  float& last_;
};

struct Entry {
  std::string listed;
  std::string path;
  // Lines before the first value, or all lines when the file has none.
  int32_t headerLines = 0;
  // Lines with a frequency, not the values they expand to.
  int32_t pairs = 0;
};

class ListReader {
 public:
  ListReader(DistributionReading& reading, std::vector<DistributionFileStats>& stats, const std::string& source,
             DistributionKind kind)
      : r_(reading), stats_(stats), source_(source), kind_(kind), last_(reading.window.timer()) {}

  // The list's files checked, then stored; a Stop on failure or cancel.
  std::optional<Stop> Run(const std::vector<std::string>& names, int16_t count, int32_t& counter) {
    // A cancel left over from an earlier read must not stop this one.
    r_.cancelRequested = 0;
    // Names, entries and stats are all indexed from 1; element 0 is unused.
    entries_.assign(static_cast<size_t>(count) + 1, Entry());
    std::string missing;
    for (int i = 1; i <= count; ++i) {
      Entry& e = entries_[static_cast<size_t>(i)];
      e.listed = static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : std::string();
      if (e.listed.empty()) continue;
      e.path = Resolved(r_.workingFolder, e.listed);
      // Missing files are gathered over the whole list, so one message names them all before any
      // file is opened.
      if (!files::FileExists(e.path)) missing += e.path;
    }
    if (!missing.empty()) {
      return Stop{1, InputMessage{"Can't find the following file(s): " + missing + " Can't continue.",
                                  ui::vbExclamation, kTitle}};
    }
    // This loop has to finish before the next one starts: once values are stored, the record
    // counter has moved and nothing here takes it back.
    for (int i = 1; i <= count; ++i) {
      Entry& e = entries_[static_cast<size_t>(i)];
      if (strings::Trim(e.listed).empty()) continue;
      if (std::optional<Stop> stop = Check(e, stats_[static_cast<size_t>(i)])) return stop;
    }
    for (int i = 1; i <= count; ++i) {
      Entry& e = entries_[static_cast<size_t>(i)];
      if (e.listed.empty() || !files::FileExists(e.path)) continue;
      if (std::optional<Stop> stop = Load(e, stats_[static_cast<size_t>(i)], counter)) return stop;
    }
    return std::nullopt;
  }

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  static Stop Refuse(const std::string& text, int style, const char* title = kTitle) {
    return Stop{1, InputMessage{text, style, title}};
  }

  // The checking pass of one file.
  std::optional<Stop> Check(Entry& e, DistributionFileStats& s) {
    const std::string& name = e.path;
    files::ItemReader in;
    if (!files::FileExists(name) || !in.Open(name).ok()) {
      return Refuse("Error: File " + name + " in RUD file " + source_ + " cannot be found. Can't continue",
                    ui::vbOKOnly);
    }
    r_.window.label("Reading " + name + kCrLf + "First Pass");
    r_.window.keepAlive();
    // The label was just shown, so the interval for the next update starts now.
    last_ = r_.window.timer();
    int32_t declaredNonZero = 0;
    int32_t declaredPairs = 0;
    int32_t line = 0;
    std::optional<std::string> data;
    while (!in.AtEnd()) {
      const std::string trimmed = strings::Trim(in.ReadLine());
      ++line;
      if (line > kMaxShort) {
        return Refuse("Error in file " + name + ": there are more than 32767 lines before the first value. Can't "
                      "continue.", ui::vbOKOnly);
      }
      if (trimmed.empty()) continue;
      // Only the first five lines are looked at, blank ones apart; later lines may hold such
      // characters, for instance in comments.
      if (line <= 5 && HasHighCodes(trimmed)) {
        return Refuse("File " + name + " appears to have word-processing codes in it (codes that can not be entered "
                      "from the standard keyboard).  This file cannot be used. RDF/CDF/EDF files must be saved as a "
                      "text (flat ASCII) file using only standard keyboard characters.",
                      ui::vbInformation, "Reading RDF/CDF/EDF files.");
      }
      const std::string upper = strings::UpperCase(trimmed);
      if (common::IsRdfCommentLine(upper)) continue;
      std::optional<Stop> keyword;
      // A keyword line is used up here whether its value was accepted or not; keyword carries the
      // refusal.
      if (HeaderKeyword(name, upper, line, s, declaredNonZero, declaredPairs, keyword)) {
        if (keyword) return keyword;
        continue;
      }
      if (line <= 4) continue;
      data = trimmed;
      break;
    }
    e.headerLines = data ? line - 1 : line;
    // Can only be judged after the whole header, because TOTALLOD and LODRES may stand on separate
    // lines in either order.
    if (s.NLOD >= 1 && s.LODValue == 0) {
      return Refuse("Error in RDF file " + name + ": LODRES set to 0. Can't continue.", ui::vbOKOnly);
    }
    int32_t singles = 0;
    int32_t pairs = 0;
    Progress progress(r_, last_);
    while (data) {
      if (!progress.Step(name, "First pass", line)) return Stop{2, std::nullopt};
      if (std::optional<Stop> stop = CheckDataLine(name, *data, line, singles, pairs)) return stop;
      // Cleared so that the inner loop looks for the next data line; if the file ends first, it
      // stays empty and ends the outer loop.
      data.reset();
      while (!in.AtEnd() && !data) {
        const std::string trimmed = strings::Trim(in.ReadLine());
        ++line;
        if (!trimmed.empty() && !common::IsRdfCommentLine(trimmed)) data = trimmed;
      }
    }
    // A declared 0 is the same as no declaration and is not compared. Otherwise the number of
    // lines without a frequency must match exactly.
    if (declaredNonZero != 0 && declaredNonZero != singles) {
      return Refuse("Error in RDF file " + name + ": the number of residues without frequencies (" +
                        numtext::ShortText(singles) + ") does not equal declared value (TOTALNZ =" +
                        numtext::LeadingBlankText(declaredNonZero) + ")",
                    ui::vbOKOnly, "Can't continue");
    }
    s.NNonZero = singles;
    // Pairs are counted by line: "3, 0.25" is one pair here, though it loads three values.
    if (declaredPairs != 0 && declaredPairs != pairs) {
      return Refuse("Error in " + name + ": the number of frequency-residue pairs (" + numtext::ShortText(pairs) +
                        ") does not equal declared value (TOTALFREQ =" + numtext::LeadingBlankText(declaredPairs) +
                        "). Can't continue.",
                    ui::vbOKOnly);
    }
    e.pairs = pairs;
    common::RdfCounts declared;
    declared.NZeros = s.NZeros;
    declared.NLOD = s.NLOD;
    declared.NNonZero = singles;
    // The count fits, since CheckDataLine() refuses the file once it passes 32767.
    declared.NFreqPairs = static_cast<int16_t>(pairs);
    if (common::RdfDeclaresNothing(declared)) {
      return Refuse(common::RdfDeclaresNothingText(name, "no value can be drawn from it. Can't continue."),
                    ui::vbOKOnly);
    }
    return std::nullopt;
  }

  // True when the upper-cased header line is a keyword line; `stop` is set
  // when its value is refused.
  bool HeaderKeyword(const std::string& name, const std::string& upper, int32_t line, DistributionFileStats& s,
                     int32_t& declaredNonZero, int32_t& declaredPairs, std::optional<Stop>& stop) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
    // A declared count that differs from the lines is refused by the count
    // check; zeros and LOD values only add to the draws, never take away.
    if (Has(upper, "TOTALNZ")) {
      // A negative number passes this range but can never equal the counted lines, so the count
      // comparison refuses it.
      stop = Count(name, upper, "TOTALNZ", kLeast, kMost, declaredNonZero);
    } else if (Has(upper, "NCHEMICALS")) {
      stop = Refuse("Sorvane cannot read RDF files containing the keyword 'NCHEMICALS'.", ui::vbExclamation);
    } else if (Has(upper, "TOTALZ")) {
      stop = Count(name, upper, "TOTALZ", 0, kMost, s.NZeros);
    } else if (Has(upper, "TOTALFREQ")) {
      stop = Count(name, upper, "TOTALFREQ", kLeast, kMaxShort, declaredPairs);
    } else if (Has(upper, "TOTALLOD")) {
      stop = Count(name, upper, "TOTALLOD", 0, kMost, s.NLOD);
      if (!stop && Has(upper, "LODRES")) stop = LodRes(name, upper, line, s);
    } else if (Has(upper, "LODRES")) {
      stop = LodRes(name, upper, line, s);
    } else {
      return false;
    }
    return true;
  }

  static bool Has(const std::string& upper, const char* keyword) { return upper.find(keyword) != std::string::npos; }

  static std::string_view ValueText(const std::string& upper, const char* keyword) {
    const size_t at = upper.find(keyword);
    return common::RdfKeywordValueText(upper, at + std::string_view(keyword).size());
  }

  static std::optional<Stop> Count(const std::string& name, const std::string& upper, const char* keyword,
                                   int32_t least, int32_t most, int32_t& out) {
    const std::string_view text = ValueText(upper, keyword);
    // Halves go to the even neighbour, so 2.5 declares 2 and 3.5 declares 4. The range is tested
    // on the rounded number, before the conversion to int32_t.
    const double v = numtext::RoundHalfEven(numtext::LeadingNumber(text));
    if (!(v >= least && v <= most)) {
      return Refuse("Error in file " + name + ": keyword " + keyword + " shown with number as " + std::string(text) +
                        "; the number must be between " + numtext::ShortText(std::max(least, 0)) + " and " +
                        numtext::ShortText(most) + ". Can't continue.",
                    ui::vbOKOnly);
    }
    out = static_cast<int32_t>(v);
    return std::nullopt;
  }

  std::optional<Stop> LodRes(const std::string& name, const std::string& upper, int32_t line,
                             DistributionFileStats& s) const {
    const std::string_view text = ValueText(upper, "LODRES");
    const std::optional<float> v = ToSingle(numtext::LeadingNumber(text));
    if (!v) return Refuse("Error in file " + name + ": the LODRES value is too large. Can't continue.", ui::vbOKOnly);
    if (!common::RdfResidueHolds(*v)) return Refuse(NegativeText(name, line, text), ui::vbOKOnly);
    s.LODValue = *v;
    return std::nullopt;
  }

  // Every family's values are amounts that cannot be negative; the refusal
  // names them as the family holds them, so a contact file's value is no
  // "residue".
  std::string NegativeText(const std::string& name, int32_t line, std::string_view number) const {
    switch (kind_) {
      case DistributionKind::kRDF:
      case DistributionKind::kEDF: return common::RdfNegativeResidueText(name, line, number);
      case DistributionKind::kCDF: return common::RdfNegativeAmountText(name, line, number, "contact");
      case DistributionKind::kCL: break;
    }
    return common::RdfNegativeAmountText(name, line, number, "distribution");
  }

  // Raises singles or pairs for the line it accepts. The loading pass does not repeat these tests,
  // so whatever must not be stored has to be refused here.
  std::optional<Stop> CheckDataLine(const std::string& name, const std::string& trimmed, int32_t line,
                                    int32_t& singles, int32_t& pairs) {
    if (!common::RdfBlankRuleHolds(trimmed)) {
      return Refuse("In RDF file " + name + " there are comments or some other characters which are not set off "
                    "with a (') or (DOC).",
                    ui::vbExclamation);
    }
    const std::string text = DataText(trimmed);
    const std::string at = "Error in file " + name + " at line" + numtext::LeadingBlankText(line) + ". ";
    const Stop notNumber = Refuse(at + "Non-numeric character where a frequency-residue pair is expected. Can't "
                                       "continue.", ui::vbOKOnly);
    const size_t comma = text.find(',');
    std::optional<double> value;
    if (comma != std::string::npos) {
      const std::optional<double> frequency = numtext::ParseNumber(std::string_view(text).substr(0, comma));
      if (!frequency) return notNumber;
      // The frequency becomes a whole number of copies: 1.5 gives 2, while 0.4 and 0.5 both give 0
      // and are refused.
      const double times = numtext::RoundHalfEven(*frequency);
      if (times == 0) {
        return Refuse(at + "At least one residue frequency value set to 0. Can't continue.", ui::vbOKOnly);
      }
      if (!common::RdfFrequencyHolds(times)) {
        return Refuse(common::RdfFrequencyRangeText(name, line), ui::vbOKOnly);
      }
      value = numtext::ParseNumber(std::string_view(text).substr(comma + 1));
      if (!value) return notNumber;
      if (++pairs > kMaxShort) {
        return Refuse(at + "There are more than 32767 frequency-residue pairs in this file. Can't continue.",
                      ui::vbOKOnly);
      }
    } else {
      value = numtext::ParseNumber(text);
      if (!value) return notNumber;
      ++singles;
    }
    // Guarantees that the plain conversion to float in Load() stays in range.
    if (!ToSingle(*value)) return Refuse(at + "The value is too large. Can't continue.", ui::vbOKOnly);
    if (!common::RdfResidueHolds(*value)) {
      const std::string number = strings::Trim(comma != std::string::npos ? text.substr(comma + 1) : text);
      return Refuse(NegativeText(name, line, number), ui::vbOKOnly);
    }
    return std::nullopt;
  }

  // The loading pass of one file: its values after the header lines.
  std::optional<Stop> Load(Entry& e, DistributionFileStats& s, int32_t& counter) {
    files::ItemReader in;
    if (!in.Open(e.path).ok()) return std::nullopt;
    // Skips what the checking pass found to be header, so numbers in the free text of the first
    // lines are not loaded.
    for (int32_t line = 0; line < e.headerLines && !in.AtEnd(); ++line) in.ReadLine();
    // With the counter at 100 the file starts at record 101. Three values move the counter to 103,
    // and the count below is 103 - 101 + 1 = 3.
    s.FirstRecord = counter + 1;
    int32_t line = e.headerLines;
    Progress progress(r_, last_);
    while (!in.AtEnd()) {
      const std::string trimmed = strings::Trim(in.ReadLine());
      ++line;
      // A cancel here leaves the records written so far in the store and the counter advanced.
      if (!progress.Step(e.path, "Second Pass", line)) return Stop{1, std::nullopt};
      if (trimmed.empty()) continue;
      const std::string text = DataText(trimmed);
      const size_t comma = text.find(',');
      if (comma != std::string::npos) {
        const std::optional<double> frequency = numtext::ParseNumber(std::string_view(text).substr(0, comma));
        const std::optional<double> value = numtext::ParseNumber(std::string_view(text).substr(comma + 1));
        // Lines whose parts are not numbers are passed over without a message, as the checking
        // pass has already judged the data lines.
        if (!frequency || !value) continue;
        const double times = numtext::RoundHalfEven(*frequency);
        // Each copy takes a record of its own, so "3, 0.25" fills three records with 0.25 and a
        // later draw over the records needs no weights.
        for (double t = 1; t <= times; ++t) {
          if (std::optional<Stop> stop = Store(e.path, static_cast<float>(*value), counter)) return stop;
        }
      } else if (const std::optional<double> value = numtext::ParseNumber(text)) {
        if (std::optional<Stop> stop = Store(e.path, static_cast<float>(*value), counter)) return stop;
      }
    }
    s.NValues = counter - s.FirstRecord + 1;
    // LODs and zeros are counted but have no records. With 3 values, 2 LODs and 5 zeros the totals
    // are 5 and 10.
    s.NValuesLOD = s.NValues + s.NLOD;
    s.NValuesAll = s.NValuesLOD + s.NZeros;
    return std::nullopt;
  }

  std::optional<Stop> Store(const std::string& name, float value, int32_t& counter) {
    // Tested before the increment, which would overflow at the largest int32_t.
    if (counter == std::numeric_limits<int32_t>::max()) {
      return Refuse("The distribution files hold more values than can be stored (at " + name + "). Can't continue.",
                    ui::vbOKOnly);
    }
    // Raised before the write, so the counter is the number of the record being written, also when
    // the write fails.
    ++counter;
    files::RecordBuilder record(kValueRecordLength);
    record.SetSingle(0, value);
    if (!r_.store.Write(counter, record.bytes()).ok()) {
      return Refuse("Can't write the value store of " + name + ". Can't continue.", ui::vbOKOnly);
    }
    return std::nullopt;
  }

  DistributionReading& r_;
  std::vector<DistributionFileStats>& stats_;
  const std::string& source_;
  // Changes only the wording of the refusal for negative values; the checks are the same for every
  // kind.
  const DistributionKind kind_;
  std::vector<Entry> entries_;
  float last_;  // the timer at the last progress update
};

const char* BlockTitle(DistributionKind kind) {
  switch (kind) {
    case DistributionKind::kRDF: return "   Summary of Residue Distribution Files (RDF) listed in ";
    case DistributionKind::kEDF: return "   Summary of RDF/EDF Distribution Files listed in ";
    case DistributionKind::kCDF: return "   Summary of CDF Distribution Files listed in ";
    case DistributionKind::kCL: break;
  }
  return "   Summary of Distribution Files listed in Constant Library";
}

const char* FirstHeading(DistributionKind kind) {
  switch (kind) {
    case DistributionKind::kRDF: return " RDF      File        N residues   N residues   N LODs      LOD       N Zeros";
    case DistributionKind::kEDF: return " File     File        N residues   N residues   N LODs      LOD       N Zeros";
    case DistributionKind::kCDF: return " CDF      File        N values     N values     n/a         n/a       N Zeros";
    case DistributionKind::kCL: break;
  }
  return "  DF      File        N values     N values     n/a         n/a       N Zeros";
}

void WriteSummaryBlock(files::PrintWriter& out, DistributionKind kind, const std::string& titleName,
                       const std::vector<Entry>& entries, const std::vector<DistributionFileStats>& stats) {
  out.EndLine();
  out.Text(BlockTitle(kind));
  if (kind != DistributionKind::kCL) out.Text(titleName);
  out.EndLine().EndLine();
  out.Text(FirstHeading(kind)).EndLine();
  out.Text("  #       Name         w freq's    w/o freq's              Value             ").EndLine();
  out.Text(" ----  ------------   ----------   ----------   ------   ----------   -------").EndLine();
  // Starts at 1 to pass the unused element. Files with an empty name get no row but keep their
  // number, so the numbers shown match the list positions.
  for (size_t i = 1; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (e.listed.empty()) continue;
    const DistributionFileStats& s = stats[i];
    // The tab columns belong to the widths of the heading lines above; change them together.
    out.Tab(2).Number(static_cast<int64_t>(i)).Tab(8).Text(DistributionShortName(e.listed));
    out.Tab(26).Number(e.pairs).Tab(39).Number(s.NNonZero).Tab(50).Number(s.NLOD);
    out.Tab(58).Number(s.LODValue).Tab(72).Number(s.NZeros).EndLine();
  }
}

}  // namespace

std::string DistributionShortName(const std::string& listed) {
  // A name without an extension is shown as listed, with any folder still in front of it.
  return files::HasExtension(listed) ? files::FilePart(listed) : listed;
}

EngineOutcome ReadDistributionFiles(DistributionReading& reading, DistributionKind kind, int32_t& recordCounter,
                                    int16_t count, const std::vector<std::string>& names,
                                    std::vector<DistributionFileStats>& stats, const std::string& sourceName,
                                    int16_t& status) {
  status = 0;
  // Grows stats but does not clear entries already there. The checking pass sets zeros and LOD
  // fields only from keywords, so what the caller left in them would count for a file without
  // those keywords.
  if (stats.size() < static_cast<size_t>(std::max<int16_t>(count, 0)) + 1) {
    stats.resize(static_cast<size_t>(std::max<int16_t>(count, 0)) + 1);
  }
  ListReader list(reading, stats, sourceName, kind);
  if (std::optional<Stop> stop = list.Run(names, count, recordCounter)) {
    status = stop->status;
    if (!stop->message) return EngineOutcome::Cancelled();
    return EngineOutcome::Failed(*stop->message);
  }
  // Reached only when the whole list is stored, so a refused or cancelled read writes no summary.
  // For kRDF the title names the residue file and not sourceName.
  WriteSummaryBlock(reading.summary, kind, kind == DistributionKind::kRDF ? reading.residueFile : sourceName,
                    list.entries(), stats);
  return EngineOutcome::Done();
}

}  // namespace calendar
