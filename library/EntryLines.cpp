/*
 * Judges library entries by their lines, beside what the item reads make of them. The constructor
 * scans the lines ahead once and keeps the first broken one. ReadEntry then notes where an entry
 * starts, and FaultInEntry gives the kept fault when it lies among the lines that entry read.
 * FirstLineEnded, Misfit and CumulativeFault work from that start line, so ReadEntry must come
 * first.
 */
#include "library/EntryLines.h"

#include <cmath>

#include "common/LibraryRecordLayout.h"

namespace library {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Bytes below the blank other than the tab, and DEL: no text of a library
// holds them, and the grid and the written file would carry them on.
bool IsControl(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (u < 0x20 && c != '\t') || u == 0x7f;
}

// What is wrong with one line of items, "" when nothing.
std::string LineFaultText(const std::string& line) {
  for (char c : line)
    if (IsControl(c)) return "a text holds a control character";
  size_t at = 0;
  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at < line.size() && line[at] == '"') {
      const size_t close = line.find('"', at + 1);
      if (close == std::string::npos) return "a quoted text is not closed on its line";
      at = close + 1;
      while (at < line.size() && IsBlank(line[at])) ++at;
      if (at < line.size() && line[at] != ',') return "a quoted text is followed by more than a comma";
    } else {
      const size_t comma = line.find(',', at);
      const size_t end = comma == std::string::npos ? line.size() : comma;
      // With no quote, find gives npos, which is never below end, so only a quote before the comma
      // counts: 12"3,4 is refused.
      if (line.find('"', at) < end) return "a double quote stands inside an unquoted item";
      at = end;
    }
    if (at >= line.size()) return "";
    ++at;  // the comma
  }
}

}  // namespace

EntryLines::EntryLines(const files::ItemReader& in) {
  files::ItemReader lines = in;
  while (!lines.AtEnd()) {
    const int number = lines.LineNumber();
    std::string what = LineFaultText(lines.ReadLine());
    if (!what.empty()) {
      fault_ = {number, std::move(what)};
      return;
    }
  }
}

bool EntryLines::FirstLineEnded(int lastItemLine, const files::ItemReader& in) const {
  if (!in.ok() || lastItemLine != first_) return false;
  // Ending the line either moves the reader to the next one or, on the file's last line, leaves it
  // at the end.
  return in.LineNumber() == first_ + 1 || (in.AtEnd() && in.LineNumber() == first_);
}

LineFault EntryLines::FaultInEntry(const files::ItemReader& in, bool stopped) const {
  const int last = stopped || in.AtEnd() ? in.LineNumber() : in.LineNumber() - 1;
  if (fault_.found() && fault_.line >= first_ && fault_.line <= last) return fault_;
  return {};
}

LineFault EntryLines::CumulativeFault(std::span<const float> fractions) const {
  if (common::CumulativeProbabilitiesHold(fractions)) return {};
  return {first_, "its cumulative probabilities leave 0 to 1 or fall"};
}

bool PairCountFits(float pairs) {
  // A NaN fails the comparisons and is refused, as is 2.5.
  return pairs >= 0 && pairs <= static_cast<float>(common::kLibraryCumPairs) && pairs == std::floor(pairs);
}

std::string FaultText(const LineFault& fault, int record) {
  return " is invalid at line " + std::to_string(fault.line) +
         (record != 0 ? ", record " + std::to_string(record) : std::string()) + ": " + fault.what + ".";
}

}  // namespace library
