/*
 * Reads the report specifications from a text or from their file, checks them, and writes them
 * back. Items are read in the order in which WriteSpecs prints them, so the two sequences have to
 * change together. Each value goes into the caller's specs as soon as it passes its own check, and
 * the first failure ends the reading. The order of the percentile indices is checked last, once
 * all three are stored.
 */
#include "acute/inputs/ReportSpecs.h"

#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"

namespace acute {
namespace {

bool ReadFlag(files::ItemReader& in, int16_t& field) {
  const int16_t value = in.ReadInteger();
  if (!in.ok()) return false;
  field = value;
  return true;
}

/// A value of line `line` outside what the window saves.
files::Status OutOfRange(const files::ItemReader& in, int line, const std::string& what) {
  return files::Status::Error(files::ErrorKind::kOutOfRange, in.name() + ", line " + std::to_string(line) + ": " + what);
}

// Index 6 (the 99.9th percentile) passes and 7 is refused, because the limit is the size of
// kSummaryPercentiles. The field changes only after both checks.
files::Status ReadIndex(files::ItemReader& in, int line, int16_t& field) {
  const int16_t value = in.ReadInteger();
  if (!in.ok()) return in.status();
  if (value < 0 || static_cast<size_t>(value) >= kSummaryPercentiles.size())
    return OutOfRange(in, line, "summary percentile index " + std::to_string(value) + " is not one of 0 to 6");
  field = value;
  return {};
}

/// The window saves three different percentiles, lowest first: indices in
/// another order would reorder or repeat the summary's columns.
files::Status ThreeAscending(const files::ItemReader& in, int line, const AcuteReportSpecs& s) {
  if (s.g_SummaryPctl1 < s.g_SummaryPctl2 && s.g_SummaryPctl2 < s.g_SummaryPctl3) return {};
  return OutOfRange(in, line, "the summary percentile indices " + std::to_string(s.g_SummaryPctl1) + " " +
                            std::to_string(s.g_SummaryPctl2) + " " + std::to_string(s.g_SummaryPctl3) +
                            " are not three different percentiles in ascending order");
}

}  // namespace

files::Status ReadReportSpecsText(files::ItemReader in, AcuteReportSpecs& specs) {
  for (int16_t* flag : {&specs.g_ReportUsers, &specs.g_ReportPerCapita, &specs.g_HeaderAndPageNumbers})
    if (!ReadFlag(in, *flag)) return in.status();
  const float minimum = in.ReadSingle();
  if (!in.ok()) return in.status();
  specs.g_MinPercentContribution = minimum;
  int line = 0;
  for (int16_t* index : {&specs.g_SummaryPctl1, &specs.g_SummaryPctl2, &specs.g_SummaryPctl3}) {
    // The line is taken before the item is read; after the loop it still holds the third index's
    // line, which ThreeAscending puts in its message.
    line = in.LineNumber();
    if (files::Status read = ReadIndex(in, line, *index); !read.ok()) return read;
  }
  // Indices 0 1 3 pass; 1 1 3 are refused, but by then they already stand in specs.
  return ThreeAscending(in, line, specs);
}

files::Status ReadReportSpecs(AcuteReportSpecs& specs) {
  files::ItemReader in;
  if (files::Status opened = in.Open(kReportSpecsFileName); !opened.ok()) return opened;
  return ReadReportSpecsText(std::move(in), specs);
}

namespace {

void WriteSpecs(files::PrintWriter& out, const AcuteReportSpecs& s) {
  out.Number(s.g_ReportUsers).Zone().Number(s.g_ReportPerCapita).Zone().Number(s.g_HeaderAndPageNumbers).EndLine();
  out.Number(s.g_MinPercentContribution).EndLine();
  out.Number(s.g_SummaryPctl1).Zone().Number(s.g_SummaryPctl2).Zone().Number(s.g_SummaryPctl3).EndLine();
}

}  // namespace

std::string ComposeReportSpecs(const AcuteReportSpecs& specs) {
  files::PrintWriter out;
  WriteSpecs(out, specs);
  return out.text();
}

files::Status WriteReportSpecs(const AcuteReportSpecs& specs) {
  files::PrintWriter out;
  // The target is opened before the text is composed, and the outcome the caller gets is that of
  // Commit.
  out.Open(files::ResolveForWrite(kReportSpecsFileName));
  WriteSpecs(out, specs);
  return out.Commit();
}

}  // namespace acute
