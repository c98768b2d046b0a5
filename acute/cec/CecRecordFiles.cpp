/*
 * Writes and reads back the files that carry a run's captured records and exposure tables on to
 * the report and to a recomputation. Each reader follows its writer line by line, so a change of
 * layout has to be made on both sides. The two record files are split into lines and walked with
 * an index, sharing the helpers for demographic and food lines; the exposure tables are read as
 * one stream of items. Food lines pass through as plain text until ParseCecFoodLine is called on
 * them. After a failed outcome the output arguments may be partly filled.
 */
#include "acute/cec/CecRecordFiles.h"

#include "acute/reports/ReportPage.h"
#include "common/AlignNumberText.h"
#include "platform/files/ItemReader.h"
#include "platform/files/ItemWriter.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

// Accepts CR, LF or CR LF as a line end and keeps empty lines, which the record layout counts on.
// A line end that closes the text adds no empty line after it: "a\r\n\r\nb\r\n" gives "a", "" and
// "b".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end;
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
  }
  return lines;
}

// `line` is an index into the split lines, counted from 0; the message shows it counted from 1.
EngineOutcome Damaged(const std::string& fileName, const std::string& what, size_t line) {
  return EngineOutcome::Failed("The file " + fileName + " of the last critical exposure contribution analysis can't be "
                               "used: " + what + " (line " + std::to_string(line + 1) + "). Can't continue.");
}

// A file written whole ends with a line end; one cut short is refused as
// such before anything in it is compared with a run.
bool EndsWithLineEnd(const std::string& text) { return !text.empty() && (text.back() == '\n' || text.back() == '\r'); }

// Takes the number of lines and points at the last one. The test for 0 keeps the unsigned
// subtraction from wrapping round on a text without lines.
EngineOutcome EndsEarly(const std::string& fileName, size_t lines) {
  return Damaged(fileName, "it ends early", lines == 0 ? 0 : lines - 1);
}

// The reader finds the end of the records by this text, so it has to stay the beginning of what
// WriteCecRecordTrailer writes.
constexpr const char* kTrailerStart = "Total Number of CEC records";

// The items are read in the order in which they stand on the line. The line itself is kept too, so
// that later files can repeat it unchanged instead of formatting the numbers again. A negative NF
// is refused because it serves as the count of food lines to take.
bool ParseDemographics(const std::string& line, CecRecord& r) {
  files::ItemReader in = files::ItemReader::FromText(line);
  r.number = in.ReadLong();
  r.pid = in.ReadLong();
  r.household = in.ReadLong();
  r.day = in.ReadInteger();
  r.sex = in.ReadItem();
  r.age = in.ReadItem();
  r.bodyWeight = in.ReadSingle();
  r.NF = in.ReadInteger();
  r.NX = in.ReadInteger();
  r.demographics = line;
  return in.ok() && r.NF >= 0;
}

/// Reads `count` food lines after position `at`.
bool TakeFoodLines(const std::vector<std::string>& lines, size_t& at, int16_t count, CecRecord& r) {
  // The range is checked before the iterators are formed, and `at` stays where it was on failure,
  // so the caller's message names the line where the food lines should have begun.
  if (count < 0 || at + static_cast<size_t>(count) > lines.size()) return false;
  r.foodLines.assign(lines.begin() + static_cast<long>(at), lines.begin() + static_cast<long>(at) + count);
  at += static_cast<size_t>(count);
  return true;
}

}  // namespace

void WriteCecRecordHeader(files::PrintWriter& out, const CecRunSettings& s, const CecHeaderSettings& h,
                          int16_t maxCecIterations) {
  out.Number(s.g_CumulativeCec).EndLine();
  out.Text(h.g_CompanyName).EndLine();
  out.Text("PELQ-VIVU Acute Critical Exposure Contribution Analysis (Ver. " + h.g_VersionText + ", " +
           h.g_DataBaseVersionId + ")")
      .EndLine();
  out.Text(h.g_SurveyLabel).EndLine();
  out.Text("Residue file = " + h.g_ResFl).EndLine();
  if (!h.ReportFileName.empty()) out.Text("Acute report = " + h.ReportFileName).EndLine();
  out.Text("Date and time of analysis: " + h.dateAndTime).EndLine();
  out.Text(h.g_EatingOccasion != 0 ? "Food and foodform consumption evaluated by eating occasion."
                                   : "Daily totals for food and foodform consumption used.")
      .EndLine();
  out.Text(h.g_SecondAdjFactor != 0 ? "Adjustment factor #2 used." : "Adjustment factor #2 not used.").EndLine();
  out.Text("Minimum exposure contribution =" + numtext::LeadingBlankText(s.CecMinContribution) + "%").EndLine();
  if (h.g_MonteCarlo != 0) {
    out.Text("MC Iterations =" + numtext::LeadingBlankText(h.iterations) + "  Seed =" +
             numtext::LeadingBlankText(h.g_Seed) +
             (h.g_UseMT == 1 ? std::string("  RNG = Mersenne Twister") : std::string("  RNG = ") + kPlatformGeneratorName))
        .EndLine();
  }
  // Stated only when fewer iterations were captured than the main pass runs: 100 captured of 1000
  // adds the line, 1000 of 1000 does not.
  if (maxCecIterations < h.iterations) {
    out.Text("CEC records generated for first" + numtext::LeadingBlankText(maxCecIterations) + " iterations.")
        .EndLine();
  }
  // BuildCecReport looks for this line as a whole to choose the unit of the exposures, so nothing
  // may be added to it here.
  out.Text(h.g_DivideByBodyWeight != 0 ? kCecPerKgLine : "Exposures not divided by body weight")
      .EndLine();
  out.EndLine().Text("Subpopulations:").EndLine();
  // Entry 0 of the names is unused. The two leading blanks also keep a population line from being
  // taken for the "9999" line, which is recognised by its first characters.
  for (size_t p = 1; p < h.populationNames.size(); ++p) {
    out.Text("  " + common::AlignedNumber("##", static_cast<int64_t>(p)) + "  " + h.populationNames[p]).EndLine();
  }
  // The reader steps over exactly these two lines to reach the first record.
  out.Text("9999").EndLine().EndLine();
}

void WriteCecRecordTrailer(files::PrintWriter& out, int32_t recordCount) {
  out.Text("Total Number of CEC records = " + numtext::ShortText(recordCount)).EndLine();
}

// Checks the closing line first, then reads the flag, the header and the records, and finally
// compares the number of records with the closing count. `file` is emptied at the start, so
// nothing of an earlier read remains.
EngineOutcome ReadCecRecordText(const std::string& text, const std::string& fileName, CecRecordFile& file) {
  file = CecRecordFile();
  const std::vector<std::string> lines = SplitLines(text);
  if (lines.empty()) return Damaged(fileName, "it is empty", 0);
  // The record count closes the file: without it the file was cut.
  if (!EndsWithLineEnd(text) || lines.back().rfind(kTrailerStart, 0) != 0) return EndsEarly(fileName, lines.size());
  file.g_CumulativeCec = static_cast<int16_t>(numtext::LeadingNumber(lines[0]));
  size_t at = 1;
  while (at < lines.size() && lines[at].rfind("9999", 0) != 0) file.header.push_back(lines[at++]);
  if (at == lines.size()) return Damaged(fileName, "the header has no end", at);
  // The last line is known to be the trailer and not "9999", so at least one line follows here and
  // the index can reach the end of the list but not pass it.
  at += 2;  // the "9999" line and the empty line after it
  while (at < lines.size() && lines[at].rfind(kTrailerStart, 0) != 0) {
    CecRecord& r = file.records.emplace_back();
    // A record needs its totals line as well, so the index after this one is checked before either
    // line is read.
    if (at + 1 >= lines.size() || !ParseDemographics(lines[at], r)) return Damaged(fileName, "a record is broken", at);
    files::ItemReader totals = files::ItemReader::FromText(lines[at + 1]);
    r.exposure = totals.ReadSingle();
    r.weight = totals.ReadLong();
    const int16_t nf = totals.ReadInteger();
    const int16_t n = totals.ReadInteger();
    for (int16_t k = 0; k < n && totals.ok(); ++k) r.populations.push_back(totals.ReadInteger());
    // NF stands on both lines of a record. A difference means that the lines do not belong
    // together, and taking the food lines by either number would put all later records out of
    // step.
    if (!totals.ok() || n < 0 || nf != r.NF) return Damaged(fileName, "a totals line is broken", at + 1);
    at += 2;
    if (!TakeFoodLines(lines, at, r.NF, r)) return Damaged(fileName, "a record ends early", at);
    ++at;  // the empty line after the record
  }
  // The number is taken from behind the "=", so "Total Number of CEC records = 12" gives 12.
  const double counted = numtext::LeadingNumber(std::string_view(lines.back()).substr(lines.back().find('=') + 1));
  // The loop stops at the first line that looks like the trailer; it must also be the last line of
  // the file, or text follows the count.
  if (at + 1 != lines.size() || counted != static_cast<double>(file.records.size())) {
    return Damaged(fileName, "its records do not match the count on its last line", lines.size() - 1);
  }
  return EngineOutcome::Done();
}

EngineOutcome ReadCecRecordFile(const std::string& fileName, CecRecordFile& file) {
  std::string text;
  if (!files::ReadWholeFile(fileName, text).ok()) {
    return EngineOutcome::Failed("Can't find file " + fileName + ". Can't continue.");
  }
  return ReadCecRecordText(text, fileName, file);
}

// The totals line here begins with NF, followed by exposure and weight, while in "cec1.tmp" the
// exposure and weight come first. The two readers differ accordingly and cannot be exchanged.
std::string ComposeCecPopulationFile(int16_t cumulativeCec, const std::vector<CecPopulationRecords>& sections) {
  files::PrintWriter out;
  out.Number(cumulativeCec).EndLine();
  for (const CecPopulationRecords& s : sections) {
    out.Text(s.title).EndLine();
    out.Number(static_cast<int32_t>(s.records.size())).EndLine();
    out.Number(s.basis).EndLine();
    // An amount basis has two bounds, a percentile basis four; the reader derives the same number
    // from the basis line, which therefore precedes the bounds.
    const size_t n = s.basis == 1 ? 2 : 4;
    std::string bounds;
    for (size_t k = 0; k < n; ++k) bounds += (k == 0 ? "" : ", ") + CecExposureText(s.bounds[k]);
    out.Text(bounds).EndLine();
    for (const CecRecord* r : s.records) {
      out.Text(r->demographics).EndLine();
      out.Text(numtext::LeadingBlankText(r->NF) + ", " + CecExposureText(r->exposure) + ", " +
               numtext::LeadingBlankText(r->weight))
          .EndLine();
      for (const std::string& line : r->foodLines) out.Text(line).EndLine();
    }
  }
  return out.text();
}

// Works in two passes: the first fills `storage` and notes which part of it belongs to each
// section, the second sets the sections' pointers. The caller has to keep `storage` alive and
// unchanged in size for as long as the sections are used.
EngineOutcome ReadCecPopulationFile(const std::string& fileName, size_t populations, int16_t& cumulativeCec,
                                    std::vector<CecPopulationRecords>& sections, std::vector<CecRecord>& storage) {
  std::string text;
  if (!files::ReadWholeFile(fileName, text).ok()) {
    return EngineOutcome::Failed("Can't find file " + fileName + ". Can't continue.");
  }
  const std::vector<std::string> lines = SplitLines(text);
  if (lines.empty()) return Damaged(fileName, "it is empty", 0);
  if (!EndsWithLineEnd(text)) return EndsEarly(fileName, lines.size());
  cumulativeCec = static_cast<int16_t>(numtext::LeadingNumber(lines[0]));
  sections.clear();
  storage.clear();
  std::vector<std::pair<size_t, size_t>> ranges;  // records of each section in storage
  size_t at = 1;
  // A section needs four lines before its records: title, count, basis and bounds. Fewer remaining
  // lines end the loop and are reported below as a file that ends early.
  while (at + 3 < lines.size()) {
    CecPopulationRecords& s = sections.emplace_back();
    s.title = lines[at];
    const double count = numtext::LeadingNumber(lines[at + 1]);
    s.basis = static_cast<int16_t>(numtext::LeadingNumber(lines[at + 2]));
    files::ItemReader bounds = files::ItemReader::FromText(lines[at + 3]);
    for (size_t k = 0; k < (s.basis == 1 ? 2u : 4u); ++k) s.bounds[k] = bounds.ReadSingle();
    if (!bounds.ok() || count < 0) return Damaged(fileName, "a population's bounds are broken", at + 3);
    at += 4;
    const size_t first = storage.size();
    for (double r = 0; r < count; ++r) {
      CecRecord& record = storage.emplace_back();
      // Checked for each record, so a count larger than the file can hold stops at the last line
      // instead of reading past it.
      if (at + 1 >= lines.size()) return EndsEarly(fileName, lines.size());
      if (!ParseDemographics(lines[at], record)) return Damaged(fileName, "a record is broken", at);
      files::ItemReader totals = files::ItemReader::FromText(lines[at + 1]);
      const int16_t nf = totals.ReadInteger();
      record.exposure = totals.ReadSingle();
      record.weight = totals.ReadLong();
      if (!totals.ok() || nf != record.NF) return Damaged(fileName, "a totals line is broken", at + 1);
      at += 2;
      if (!TakeFoodLines(lines, at, record.NF, record)) return Damaged(fileName, "a record ends early", at);
    }
    ranges.emplace_back(first, storage.size());
  }
  // Every population of the run has its section, the last ones too.
  if (at < lines.size() || sections.size() < populations) return EndsEarly(fileName, lines.size());
  for (size_t i = 0; i < sections.size(); ++i) {
    // Pointers are taken only now, because `storage` may move its records each time it grows and
    // earlier pointers would then dangle.
    for (size_t r = ranges[i].first; r < ranges[i].second; ++r) sections[i].records.push_back(&storage[r]);
  }
  return EngineOutcome::Done();
}

std::string ComposeExposureFile(const CecExposureTables& t) {
  files::ItemWriter out;
  out.Number(t.g_NSelectedStdPopulations).Number(t.g_NCustomPopulations).Number(t.ConsumptionSlot);
  out.Number(t.g_NCommodities).Number(t.g_NFoodforms).EndLine();
  out.Number(t.g_CumulativeCec).EndLine();
  for (size_t p = 1; p < t.populations.size(); ++p) {
    const CecExposureTable& pop = t.populations[p];
    out.Number(pop.TopBin).EndLine();
    out.Real(pop.MeanPerUser).EndLine();
    // Bin 0 and the top bin are both written, so a top bin of 3 gives four lines.
    for (int b = 0; b <= pop.TopBin; ++b) {
      const size_t i = static_cast<size_t>(b);
      out.Number(int32_t{b}).Real(pop.BinUpperBound[i]).Number(pop.CumExceedCapita[i]).EndLine();
    }
  }
  return out.text();
}

EngineOutcome ReadExposureFile(const std::string& fileName, CecExposureTables& t) {
  std::string text;
  if (!files::ReadWholeFile(fileName, text).ok()) {
    return EngineOutcome::Failed("Can't find file " + fileName + ". Can't continue.");
  }
  // Tested while the text is still here; the next step moves it into the item reader.
  if (!EndsWithLineEnd(text)) return EndsEarly(fileName, SplitLines(text).size());
  files::ItemReader in = files::ItemReader::FromText(std::move(text), fileName);
  t = CecExposureTables();
  t.g_NSelectedStdPopulations = in.ReadInteger();
  t.g_NCustomPopulations = in.ReadInteger();
  t.ConsumptionSlot = in.ReadInteger();
  t.g_NCommodities = in.ReadInteger();
  t.g_NFoodforms = in.ReadInteger();
  t.g_CumulativeCec = in.ReadInteger();
  const int P = t.g_NSelectedStdPopulations + t.g_NCustomPopulations;
  // The limit is applied before the tables are allocated, so damaged counts cannot ask for a table
  // of any size.
  if (!in.ok() || t.g_NSelectedStdPopulations < 0 || t.g_NCustomPopulations < 0 || P > 100) {
    return Damaged(fileName, "its population counts are broken", 0);
  }
  t.populations.assign(static_cast<size_t>(P) + 1, {});
  for (int p = 1; p <= P && in.ok(); ++p) {
    CecExposureTable& pop = t.populations[static_cast<size_t>(p)];
    pop.TopBin = in.ReadInteger();
    pop.MeanPerUser = in.ReadSingle();
    // Keeps the number of bins within the program's bin tables; the loop below appends one entry
    // for each bin from 0 to this one.
    if (pop.TopBin < 0 || pop.TopBin >= kBinCount) return Damaged(fileName, "a top bin is out of range", 0);
    for (int b = 0; b <= pop.TopBin && in.ok(); ++b) {
      // The bin number is read only to get past it, as the order of the lines already gives the
      // index.
      in.ReadInteger();
      pop.BinUpperBound.push_back(in.ReadSingle());
      pop.CumExceedCapita.push_back(in.ReadNumber());
    }
  }
  // The subtraction turns the reader's line number into the index that Damaged expects, since that
  // adds 1 again.
  return in.ok() ? EngineOutcome::Done() : Damaged(fileName, "it ends early", static_cast<size_t>(in.LineNumber() - 1));
}

bool ParseCecFoodLine(const std::string& line, bool cumulative, CecFoodLine& f) {
  files::ItemReader in = files::ItemReader::FromText(line);
  f.food = in.ReadLong();
  f.foodform = in.ReadInteger();
  f.grams = in.ReadSingle();
  f.residue = in.ReadSingle();
  f.adj1 = in.ReadSingle();
  f.adj2 = in.ReadSingle();
  f.contribution = in.ReadSingle();
  f.percent = in.ReadSingle();
  // The last two items are read only for a cumulative run; otherwise `list` and `row` keep the
  // values they had in the caller's structure.
  if (cumulative) {
    f.list = in.ReadInteger();
    f.row = in.ReadLong();
  }
  return in.ok();
}

}  // namespace acute
