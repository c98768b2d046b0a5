/*
 * Writes the acute pass file as text and reads it back, in a full form for one analysis and a
 * short form for a CEC recomputation. The composing functions push items through PassWriter in a
 * fixed order; the reading functions check the header line, then pull the same items in the same
 * order through PassReader, so an item added on one side needs its twin on the other. Flags and
 * counts read early decide which later items exist. PassReader keeps its first failure and then
 * hands out zeros and empty strings, so the reading code tests it at loops, sizes and the end. The
 * last functions build distribution lists from the residue tables and derive report texts from the
 * items.
 */
#include "acute/engine/AcutePassFile.h"

#include <algorithm>
#include <limits>

#include "common/PassFileWriter.h"
#include "platform/files/ItemReader.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace acute {
namespace {

// Width of a print zone in columns. ZonedText works out from it where a text item begins, so it
// has to agree with the writer's Zone().
constexpr size_t kZoneWidth = 14;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// ------------------------------------------------------------------ writing

using PassWriter = common::PassFileWriter;

/// The list's values `from`..`to` joined on one line.
template <typename T>
void Joined(PassWriter& w, const std::vector<T>& values, size_t from, size_t to) {
  // Stops at the end of `values` too. With `from` above `to` only an empty line is written, which
  // the reader's number items pass over.
  for (size_t k = from; k <= to && k < values.size(); ++k) w.Number(values[k]);
  w.End();
}

// Writes one line per entry, in the order ReadList takes them. The type decides the layout: nine
// statistics for kRdlValues, otherwise parameters 1 to 3; entry 0 of g_RdlParam is not written.
void WriteList(PassWriter& w, const PassDistributionList& list) {
  // ReadList takes exactly g_McListCount lines, so a differing count would make it read later
  // items as list lines or leave lines over.
  if (static_cast<size_t>(list.g_McListCount) != list.lines.size()) {
    w.Fail("the distribution list count does not match its lines");
  }
  for (const PassRdlLine& line : list.lines) {
    w.Number(line.index).Number(line.type);
    if (line.type == kRdlValues) {
      w.Number(line.g_RdfNZeros).Number(line.g_RdfNLods).Number(line.g_RdfLodValue).Number(line.g_RdfNValueRecords);
      w.Number(line.g_RdfNResidues).Number(line.g_RdfCount7).Number(line.g_RdfFirstRecord);
      w.Number(line.g_RdfValueA).Number(line.g_RdfCountB);
    } else {
      w.Number(line.g_RdlParam[1]).Number(line.g_RdlParam[2]).Number(line.g_RdlParam[3]);
    }
    w.End();
  }
}

void WriteCustomPopulation(PassWriter& w, const PassCustomPopulation& custom) {
  // Values per choice group, indexed by group number, with entry 0 as filler. ReadCustomPopulation
  // has the same table and the two must stay equal, because the file holds no counts for these
  // lines.
  static constexpr std::array<int, 7> kChoices = {0, 5, 5, 5, 5, 3, 5};
  w.Text(custom.CustomName, "custom population name").End();
  for (int g = kSeasonGroup; g <= kAgeGroup; ++g) {
    for (int v = 0; v < kChoices[static_cast<size_t>(g)]; ++v) w.Number(custom.choices.Choice(g, v));
    w.End();
  }
  w.Number(custom.pad).End();
}

// The part shared by the full and the short form. It expects CecMinContribution just written on
// the open line, and leaves its own last line open: the full form adds g_CumulativeCec there, the
// short form ends it.
void WriteCecLines(PassWriter& w, const PassCecSettings& cec) {
  w.Text(cec.CecFileName, "CEC file name").End();
  w.Number(cec.CecBasis).End();
  w.Number(cec.CecLowArg).Zone().Number(cec.CecHighArg).End();
  w.Number(cec.CecExcel).Zone().Number(cec.CecSuppressWarning);
}

void WriteBatchEntry(PassWriter& w, const AcutePassFile& pass, const PassBatchEntry& entry) {
  w.Text(entry.residueFile, "residue file name").End();
  w.Text(entry.reportBaseName, "report name").End();
  w.Number(entry.EntryNumber).Zone().Number(entry.list.g_McListCount);
  // The highest index goes out only with Monte Carlo, and ReadBatchEntries makes the same test on
  // g_MonteCarlo before it reads one.
  if (pass.g_MonteCarlo != 0) w.Zone().Number(entry.list.g_HighestRDL);
  w.End();
  if (entry.list.g_McListCount != 0) {
    w.Text(entry.list.RdfTempName, "distribution value file name").End();
    WriteList(w, entry.list);
  }
}

// ------------------------------------------------------------------ reading

/// The reader's cursor over the file's text.  Numbers are read as items
/// without regard to where lines end; every text item ends its line and is
/// taken from the column where the writer started it.
class PassReader {
 public:
  PassReader(const std::string& text, const std::string& fileName) : text_(text), fileName_(fileName) {}

  // The empty message doubles as the "no failure" state, so Fail must be given a text that is not
  // empty.
  bool ok() const { return failure_.empty(); }
  EngineOutcome Failure() const {
    return EngineOutcome::Failed("The pass file " + fileName_ + " can't be used: " + failure_ + " (line " +
                                 std::to_string(failureLine_) + "). Can't continue." + kReportProblemSentence);
  }
  void Fail(const std::string& what) {
    // Only the first failure counts. Later items fail as a consequence of it, and their messages
    // and line numbers would hide the real place.
    if (!ok()) return;
    failure_ = what;
    failureLine_ = line_;
  }

  /// Line 1, whole.
  std::string FirstLine() { return RestOfLine(); }

  int16_t Integer(const char* what) { return Whole<int16_t>(what); }
  int32_t Long(const char* what) { return Whole<int32_t>(what); }
  float Single(const char* what) {
    // After a failure NumberItem returns an empty reader. Whatever that yields is dropped, since
    // the result is 0 whenever ok() is false.
    files::ItemReader item = NumberItem(what);
    const float v = item.ReadSingle();
    if (!item.ok()) Fail(std::string("the ") + what + " is not a single");
    return ok() ? v : 0;
  }
  double Double(const char* what) {
    files::ItemReader item = NumberItem(what);
    const double v = item.ReadNumber();
    if (!item.ok()) Fail(std::string("the ") + what + " is not a number");
    return ok() ? v : 0;
  }

  /// A text item on a line of its own (after an item that ended its line).
  std::string WholeLine() {
    if (!ok()) return {};
    // A number leaves the cursor behind its last character, still on its line. The rest of that
    // line has to be finished first, or the text item would come back as the empty remainder.
    // After a text item the cursor is already on the next line, and skipping there would lose an
    // empty item.
    if (!atLineStart_) {
      SkipBlanks(text_.size());
      if (pos_ < text_.size() && IsLineEnd(text_[pos_])) ConsumeLineEnd();
    }
    if (pos_ >= text_.size()) {
      Fail("the file ends early");
      return {};
    }
    return RestOfLine();
  }
  /// A text item after a number and the blanks up to the next print zone.
  std::string ZonedText() {
    // Counts the columns used so far on this line. For " 0" the cursor is at column 2, so 3 are
    // written, and 3 / 14 + 1 = 1 puts the text at offset 14 from the line start.
    const size_t written = pos_ - lineStart_ + 1;  // the number's trailing blank
    // The limit keeps blanks that belong to the text itself: a path that begins with a blank still
    // does so after reading.
    SkipBlanks(lineStart_ + (written / kZoneWidth + 1) * kZoneWidth);
    return RestOfLine();
  }
  /// A text item directly after a number and its trailing blank.
  std::string JoinedText() {
    // Skips one blank at most, the one the writer puts after a number; further blanks belong to
    // the text.
    SkipBlanks(pos_ + 1);
    return RestOfLine();
  }

 private:
  template <typename Int>
  Int Whole(const char* what) {
    files::ItemReader item = NumberItem(what);
    Int v = 0;
    // The width of the type picks the item reader's call, so a 16-bit item goes through
    // ReadInteger and a 32-bit one through ReadLong.
    if constexpr (sizeof(Int) == 2) {
      v = item.ReadInteger();
    } else {
      v = item.ReadLong();
    }
    if (!item.ok()) Fail(std::string("the ") + what + " is not a whole number in range");
    return ok() ? v : 0;
  }

  /// The next number's text, in a reader of its own.
  files::ItemReader NumberItem(const char* what) {
    // Once something has failed the cursor stays where it is.
    if (!ok()) return {};
    // Crossing line ends here is what lets number items ignore the line layout; ConsumeLineEnd
    // keeps the line count right on the way.
    while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) {
      if (IsLineEnd(text_[pos_])) {
        ConsumeLineEnd();
      } else {
        ++pos_;
      }
    }
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsBlank(text_[pos_]) && !IsLineEnd(text_[pos_]) && text_[pos_] != ',') ++pos_;
    if (start == pos_) {
      Fail(std::string("the ") + what + " is missing");
      return {};
    }
    std::string token = text_.substr(start, pos_ - start);
    // A comma ends a number and is taken with it. A second comma straight after it makes the next
    // item count as missing.
    if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
    // Tells WholeLine that a line is still open behind this number.
    atLineStart_ = false;
    return files::ItemReader::FromText(std::move(token));
  }

  void SkipBlanks(size_t limit) {
    while (pos_ < limit && pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  void ConsumeLineEnd() {
    // CR LF counts as one line end, a lone CR or LF as one each. The caller has made sure that the
    // cursor stands on one of them.
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
    lineStart_ = pos_;
    atLineStart_ = true;
  }
  std::string RestOfLine() {
    if (!ok()) return {};
    const size_t start = pos_;
    while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
    std::string item = text_.substr(start, pos_ - start);
    if (pos_ < text_.size()) {
      ConsumeLineEnd();
    } else {
      // The last line may lack a line end. The cursor then stands at the end of the text, and a
      // further WholeLine reports that the file ends early.
      lineStart_ = pos_;
      atLineStart_ = true;
    }
    return item;
  }

  // Text and file name are held by reference, so both must outlive the reader.
  const std::string& text_;
  const std::string& fileName_;
  size_t pos_ = 0;
  // Offset where the current line begins; ZonedText measures columns from it.
  size_t lineStart_ = 0;
  bool atLineStart_ = true;
  int line_ = 1;
  std::string failure_;
  int failureLine_ = 0;
};

/// A count read must lie within 0..most before it sizes anything.
bool InRange(PassReader& in, int32_t value, int32_t least, int32_t most, const char* what) {
  // A reader that has already failed keeps its first message, and the result is then false even
  // for a value within range.
  if (in.ok() && (value < least || value > most)) in.Fail(std::string("the ") + what + " is out of range");
  return in.ok();
}

// g_McListCount and, where the file has one, g_HighestRDL must have been read before this call. In
// a batch entry without Monte Carlo the highest index is still 0, so a list there fails the first
// check.
void ReadList(PassReader& in, bool batchEntry, PassDistributionList& list) {
  if (!InRange(in, list.g_HighestRDL, 1, kMaxRdlIndex, "highest distribution list index")) return;
  // Indexes differ and none exceeds g_HighestRDL, so there can't be more lines than that. The
  // check also bounds the allocation below it.
  if (!InRange(in, list.g_McListCount, 1, list.g_HighestRDL, "distribution list count")) return;
  list.lines.assign(static_cast<size_t>(list.g_McListCount), {});
  int16_t previous = 0;
  for (PassRdlLine& line : list.lines) {
    line.index = in.Integer("distribution list index");
    if (!InRange(in, line.index, previous + 1, list.g_HighestRDL, "distribution list index")) return;
    previous = line.index;
    line.type = in.Integer("distribution type");
    if (line.type == kRdlValues) {
      line.g_RdfNZeros = in.Long("zero count");
      line.g_RdfNLods = in.Long("LOD count");
      line.g_RdfLodValue = in.Single("LOD value");
      line.g_RdfNValueRecords = in.Long("value record count");
      line.g_RdfNResidues = in.Long("residue count");
      line.g_RdfCount7 = in.Long("value count");
      line.g_RdfFirstRecord = in.Long("first record");
      line.g_RdfValueA = in.Single("first value");
      line.g_RdfCountB = in.Long("check record");
    } else {
      for (int k = 1; k <= 3; ++k) line.g_RdlParam[static_cast<size_t>(k)] = in.Single("distribution parameter");
    }
  }
  // Asked of batch entries only; a single run's list may end below its highest index.
  if (batchEntry && in.ok() && previous != list.g_HighestRDL) {
    in.Fail("the distribution list of a batch entry does not end at its highest index");
  }
}

void ReadCustomPopulation(PassReader& in, PassCustomPopulation& custom) {
  static constexpr std::array<int, 7> kChoices = {0, 5, 5, 5, 5, 3, 5};
  custom.CustomName = in.WholeLine();
  for (int g = kSeasonGroup; g <= kAgeGroup; ++g) {
    for (int v = 0; v < kChoices[static_cast<size_t>(g)]; ++v) {
      custom.choices.CustomChoice[static_cast<size_t>(g)][static_cast<size_t>(v)] = in.Integer("population choice");
    }
  }
  custom.pad = in.Single("custom population PAD");
}

// Begins at CecMaxPrinted in both forms. The g_CumulativeCec that ends the full form's block is
// not read and keeps its default.
void ReadCecLines(PassReader& in, PassCecSettings& cec) {
  cec.CecMaxPrinted = in.Long("number of CEC records");
  cec.CecMinContribution = in.Double("minimum contribution");
  cec.CecFileName = in.JoinedText();
  cec.CecBasis = in.Integer("CEC boundary basis");
  cec.CecLowArg = in.Single("low CEC bound");
  cec.CecHighArg = in.Single("high CEC bound");
  cec.CecExcel = in.Integer("Excel format flag");
  cec.CecSuppressWarning = in.Integer("suppress warning flag");
}

void ReadSettings(PassReader& in, int16_t nStd, int16_t padFirst, AcutePassFile& pass) {
  pass.ConsumptionSlot = in.Integer("consumption slot");
  // Has to be known before the path that follows it on the line, because it decides which of the
  // two fields receives that path.
  pass.BatchCount = in.Integer("batch count");
  (pass.batchRun() ? pass.BatchFileName : pass.g_ResFl) = in.ZonedText();
  pass.ResidueFolder = in.WholeLine();
  pass.g_DivideByBodyWeight = in.Integer("body weight flag");
  pass.g_SecondAdjFactor = in.Integer("adjustment factor #2 flag");
  pass.g_MonteCarlo = in.Integer("Monte Carlo flag");
  pass.g_EatingOccasion = in.Integer("eating occasion flag");
  if (pass.g_MonteCarlo != 0) {
    pass.Iterations = in.Integer("iteration count");
    pass.g_Seed = in.Integer("seed");
    // The item is a 16-bit number, so in effect this turns away zero and negative counts.
    InRange(in, pass.Iterations, 1, std::numeric_limits<int16_t>::max(), "iteration count");
  } else {
    pass.Iterations = 1;
  }
  pass.g_ARfD = in.Single("aRfD");
  pass.g_AcuteNoel = in.Single("NOEL");
  pass.g_PadFlag = in.Integer("PAD flag");
  // Sized for index nStd + 6 at least and never below 41 entries; with 30 standard populations
  // that gives 41, with 40 it gives 47. Entries not read stay 0.
  pass.g_PadValue.assign(static_cast<size_t>(std::max<int>(nStd + 7, 41)), 0.0f);
  if (pass.g_PadFlag != 0) {
    // `padFirst` must be the value the writer was given. The file does not record it, and another
    // value would shift the items that follow.
    for (int k = std::max<int>(padFirst, 1); k <= nStd && in.ok(); ++k) {
      pass.g_PadValue[static_cast<size_t>(k)] = in.Single("PAD");
    }
  }
  pass.AnalysisMode = in.Integer("analysis mode");
  pass.SavePlot = in.Integer("plot flag");
  // The name is in the file only under this same test in ComposeAcutePassFile: the flag exactly 1,
  // and a single run.
  if (pass.SavePlot == 1 && !pass.batchRun()) pass.PlotFileName = in.WholeLine();
  pass.SaveReport = in.Integer("report flag");
  if (pass.SaveReport == 1 && !pass.batchRun()) pass.ReportFileName = in.WholeLine();
  pass.RunCommentLine = in.WholeLine();
  pass.StdPopulationSelected.assign(static_cast<size_t>(nStd) + 1, 0);
  for (int k = 1; k <= nStd && in.ok(); ++k) {
    pass.StdPopulationSelected[static_cast<size_t>(k)] = in.Integer("population flag");
  }
  const int16_t customs = in.Integer("custom population count");
  // The count is checked before it sizes the vector; a negative one would turn into a huge size.
  if (!InRange(in, customs, 0, kMaxCustomPopulations, "custom population count")) return;
  pass.customs.assign(static_cast<size_t>(customs), {});
  for (PassCustomPopulation& custom : pass.customs) ReadCustomPopulation(in, custom);
}

void ReadBatchEntries(PassReader& in, int16_t entryToRun, AcutePassFile& pass) {
  // Also catches a negative BatchCount, which counts as a batch run but leaves no valid entry
  // number.
  if (!InRange(in, entryToRun, 1, pass.BatchCount, "batch entry to run")) return;
  // Entries vary in length, so the earlier ones have to be read to find the one wanted. After
  // success that one is the last element of `entries`.
  for (int i = 1; i <= entryToRun && in.ok(); ++i) {
    PassBatchEntry& entry = pass.entries.emplace_back();
    entry.residueFile = in.WholeLine();
    entry.reportBaseName = in.WholeLine();
    entry.EntryNumber = in.Integer("entry number");
    entry.list.g_McListCount = in.Integer("distribution list count");
    if (pass.g_MonteCarlo != 0) entry.list.g_HighestRDL = in.Integer("highest distribution list index");
    // A negative count goes in here as well, and ReadList rejects it.
    if (in.ok() && entry.list.g_McListCount != 0) {
      entry.list.RdfTempName = in.WholeLine();
      ReadList(in, true, entry.list);
    }
  }
}

void ReadSingleRun(PassReader& in, AcutePassFile& pass) {
  pass.list.g_McListCount = in.Integer("distribution list count");
  if (in.ok() && pass.list.g_McListCount >= 1) {
    pass.list.g_HighestRDL = in.Integer("highest distribution list index");
    ReadList(in, false, pass.list);
  } else {
    // Only 0 may come here, so a negative count is reported instead of being taken for an empty
    // list.
    InRange(in, pass.list.g_McListCount, 0, 0, "distribution list count");
  }
  pass.cec.CecRequested = in.Integer("CEC flag");
  if (in.ok() && pass.cec.CecRequested != 0) ReadCecLines(in, pass.cec);
}

EngineOutcome ReadWholeFile(const std::string& fileName, std::string& text) {
  if (files::ReadWholeFile(fileName, text).ok()) return EngineOutcome::Done();
  return EngineOutcome::Failed("Can't read the pass file " + fileName + ". Can't continue.");
}

}  // namespace

std::string PassFileCommentLine(const std::string& typed) {
  std::string line = "\"";
  const std::vector<std::string> lines = strings::SplitLines(typed);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) line += "; ";
    // Inner double quotes become single ones, leaving the outer pair as the only double quotes.
    // The typed lines say "hi" and bye give "say 'hi'; bye".
    for (char c : lines[i]) line += c == '"' ? '\'' : c;
  }
  return line + "\"";
}

// The order of calls here is the file format; ReadSettings, then ReadBatchEntries or
// ReadSingleRun, follow it item by item. NStd comes from the size of StdPopulationSelected, and
// the reader must be given the same number.
files::Result<std::string> ComposeAcutePassFile(const AcutePassFile& pass, int16_t padFirstPopulation) {
  PassWriter w;
  const int16_t nStd = pass.standardPopulations();
  w.Text(kPassFileHeader, "header").End();
  w.Number(pass.ConsumptionSlot).End();
  w.Number(pass.BatchCount).Zone().Text(pass.batchRun() ? pass.BatchFileName : pass.g_ResFl, "file name").End();
  w.Text(pass.ResidueFolder, "residue folder").End();
  w.Number(pass.g_DivideByBodyWeight).Number(pass.g_SecondAdjFactor).Number(pass.g_MonteCarlo);
  w.Number(pass.g_EatingOccasion).End();
  if (pass.g_MonteCarlo != 0) w.Number(pass.Iterations).Zone().Number(pass.g_Seed).End();
  w.Number(pass.g_ARfD).Number(pass.g_AcuteNoel).Zone().Number(pass.g_PadFlag).End();
  if (pass.g_PadFlag != 0) {
    // g_PadValue has to reach index nStd. Joined stops at a shorter vector, and the reader would
    // then take the next items for the PADs that are absent.
    Joined(w, pass.g_PadValue, static_cast<size_t>(std::max<int>(padFirstPopulation, 1)), static_cast<size_t>(nStd));
  }
  w.Number(pass.AnalysisMode).End();
  w.Number(pass.SavePlot).End();
  if (pass.SavePlot == 1 && !pass.batchRun()) w.Text(pass.PlotFileName, "plot file name").End();
  w.Number(pass.SaveReport).End();
  if (pass.SaveReport == 1 && !pass.batchRun()) w.Text(pass.ReportFileName, "report file name").End();
  w.Text(pass.RunCommentLine, "run comment").End();
  Joined(w, pass.StdPopulationSelected, 1, static_cast<size_t>(nStd));
  if (pass.customs.size() > static_cast<size_t>(kMaxCustomPopulations)) w.Fail("more than six custom populations");
  w.Number(static_cast<int16_t>(pass.customs.size())).End();
  for (const PassCustomPopulation& custom : pass.customs) WriteCustomPopulation(w, custom);
  if (pass.batchRun()) {
    // Writes every entry held, whereas the reader checks the entry to run against BatchCount; the
    // two should therefore agree. A batch file ends here, without a single-run list or CEC block.
    for (const PassBatchEntry& entry : pass.entries) WriteBatchEntry(w, pass, entry);
    return w.Result();
  }
  w.Number(pass.list.g_McListCount).End();
  if (pass.list.g_McListCount >= 1) {
    w.Number(pass.list.g_HighestRDL).End();
    WriteList(w, pass.list);
  }
  if (pass.cec.CecRequested == 0) {
    w.Number(int16_t{0}).End();
  } else {
    // Any request flag other than 0 is written as 1.
    w.Number(int16_t{1}).Number(pass.cec.CecMaxPrinted).Number(pass.cec.CecMinContribution);
    WriteCecLines(w, pass.cec);
    w.Zone().Number(pass.cec.g_CumulativeCec).End();
  }
  return w.Result();
}

files::Result<std::string> ComposeShortPassFile(const PassCecSettings& cec) {
  PassWriter w;
  w.Text(kPassFileHeader, "header").End();
  w.Number(cec.CecMaxPrinted).Number(cec.CecMinContribution);
  WriteCecLines(w, cec);
  w.End();
  return w.Result();
}

files::Status WriteAcutePassFile(const AcutePassFile& pass, int16_t padFirstPopulation, const std::string& fileName) {
  return common::WritePassFile(ComposeAcutePassFile(pass, padFirstPopulation), fileName);
}

files::Status WriteShortPassFile(const PassCecSettings& cec, const std::string& fileName) {
  return common::WritePassFile(ComposeShortPassFile(cec), fileName);
}

EngineOutcome CheckPassFileHeader(const std::string& text, bool firstCheck) {
  // The whole first line must match, so a trailing blank or an empty file fails. Without a line
  // end the entire text is compared.
  if (text.substr(0, text.find_first_of("\r\n")) == kPassFileHeader) return EngineOutcome::Done();
  if (firstCheck) {
    return EngineOutcome::Fatal(std::string("Invalid pass file generated by ACUTE. Can't continue.") +
                                    kReportProblemSentence,
                                ui::vbCritical);
  }
  return EngineOutcome::Fatal("Invalid pass file generated by ACUTE", ui::vbCritical, "Fatal error");
}

EngineOutcome ReadPassFileHead(const std::string& fileName, PassFileHead& head) {
  std::string text;
  EngineOutcome outcome = ReadWholeFile(fileName, text);
  if (outcome.ok()) outcome = CheckPassFileHeader(text, true);
  if (!outcome.ok()) return outcome;
  PassReader in(text, fileName);
  in.FirstLine();
  head.ConsumptionSlot = in.Integer("consumption slot");
  head.BatchCount = in.Integer("batch count");
  return in.ok() ? EngineOutcome::Done() : in.Failure();
}

EngineOutcome ReadAcutePassText(const std::string& text, const std::string& fileName, int16_t entryToRun,
                                int16_t nStdPopulations, int16_t padFirstPopulation, AcutePassFile& pass) {
  EngineOutcome header = CheckPassFileHeader(text, false);
  if (!header.ok()) return header;
  // Clears what an earlier reading left. If this one fails, `pass` holds only the items read up to
  // that point and must not be used.
  pass = AcutePassFile();
  PassReader in(text, fileName);
  in.FirstLine();
  ReadSettings(in, nStdPopulations, padFirstPopulation, pass);
  if (in.ok()) {
    if (pass.batchRun()) {
      ReadBatchEntries(in, entryToRun, pass);
    } else {
      ReadSingleRun(in, pass);
    }
  }
  return in.ok() ? EngineOutcome::Done() : in.Failure();
}

EngineOutcome ReadAcutePassFile(const std::string& fileName, int16_t entryToRun, int16_t nStdPopulations,
                                int16_t padFirstPopulation, AcutePassFile& pass) {
  std::string text;
  EngineOutcome outcome = ReadWholeFile(fileName, text);
  return outcome.ok() ? ReadAcutePassText(text, fileName, entryToRun, nStdPopulations, padFirstPopulation, pass)
                      : outcome;
}

EngineOutcome ReadShortPassText(const std::string& text, const std::string& fileName, PassCecSettings& cec) {
  EngineOutcome header = CheckPassFileHeader(text, false);
  if (!header.ok()) return header;
  cec = PassCecSettings();
  // The short form has no CEC flag, since the block is its whole content; the flag is set here so
  // that the settings count as requested.
  cec.CecRequested = 1;
  PassReader in(text, fileName);
  in.FirstLine();
  ReadCecLines(in, cec);
  return in.ok() ? EngineOutcome::Done() : in.Failure();
}

EngineOutcome ReadShortPassFile(const std::string& fileName, PassCecSettings& cec) {
  std::string text;
  EngineOutcome outcome = ReadWholeFile(fileName, text);
  return outcome.ok() ? ReadShortPassText(text, fileName, cec) : outcome;
}

void CopyRdfStatistics(const AcuteRdfTables& rdf, size_t entry, PassRdlLine& line) {
  line.g_RdfNZeros = rdf.g_RdfNZeros[entry];
  line.g_RdfNLods = rdf.g_RdfNLods[entry];
  line.g_RdfLodValue = rdf.g_RdfLodValue[entry];
  line.g_RdfNValueRecords = rdf.g_RdfNValueRecords[entry];
  line.g_RdfNResidues = rdf.g_RdfNResidues[entry];
  line.g_RdfCount7 = rdf.g_RdfCount7[entry];
  line.g_RdfFirstRecord = rdf.g_RdfFirstRecord[entry];
  line.g_RdfValueA = rdf.g_RdfValueA[entry];
  line.g_RdfCountB = rdf.g_RdfCountB[entry];
}

// Empty slots are left out while the others keep their slot number, so slots 1 and 3 in use give
// two lines with indexes 1 and 3. For a batch entry slot `highestRdl` must be in use, as ReadList
// wants the list to end there. RdfTempName is left for the caller.
PassDistributionList PassListOf(const AcuteRdlTable& rdl, const AcuteRdfTables& rdf, int16_t highestRdl) {
  PassDistributionList list;
  list.g_HighestRDL = highestRdl;
  // A negative `highestRdl` counts as 0 and gives an empty list; one beyond the table stops at the
  // table's end.
  for (size_t r = 1; r <= static_cast<size_t>(std::max<int16_t>(highestRdl, 0)) && r < rdl.g_RdlType.size(); ++r) {
    if (rdl.g_RdlType[r] == kRdlNone) continue;
    PassRdlLine& line = list.lines.emplace_back();
    line.index = static_cast<int16_t>(r);
    line.type = rdl.g_RdlType[r];
    line.g_RdlParam = rdl.g_RdlParam[r];
    // The size of g_RdfCountB stands for that of the nine statistics tables, which must be equally
    // long. A slot beyond them keeps zero statistics.
    if (line.type != kRdlValues || r >= rdf.g_RdfCountB.size()) continue;
    CopyRdfStatistics(rdf, r, line);
  }
  list.g_McListCount = static_cast<int16_t>(list.lines.size());
  return list;
}

// The order of tests matters: a PAD outranks the aRfD. NOEL 5 and aRfD 0.1 give "NP" with the PAD
// flag and "NR" without it; NOEL 0 and aRfD 0.1 give "P" and "R". Negative amounts match no test
// that needs them.
std::string DeriveEndpointCode(int16_t divideByBodyWeight, float acuteNoel, float aRfD, int16_t padFlag) {
  if (divideByBodyWeight != 1) return "";
  const bool n = acuteNoel > 0;
  const bool p = padFlag == 1;
  if (n && p) return "NP";
  if (n && aRfD == 0) return "N";
  if (n && aRfD > 0) return "NR";
  if (acuteNoel == 0 && p) return "P";
  if (acuteNoel == 0 && aRfD > 0) return "R";
  return "";
}

std::array<std::string, 4> SplitRunComment(const std::string& commentLine) {
  std::array<std::string, 4> lines;
  lines[1] = commentLine;
  // A line of exactly 65 characters stays whole. One of 150 is split into 65, 79 and 6; the third
  // part has no limit of its own. Each tail is copied before its line is cut, or it would be lost.
  // The surrounding quotes count as characters.
  if (lines[1].size() >= 66) {
    lines[2] = lines[1].substr(65);
    lines[1].resize(65);
    if (lines[2].size() >= 80) {
      lines[3] = lines[2].substr(79);
      lines[2].resize(79);
    }
  }
  return lines;
}

std::string CustomPopulationReportName(int c, const std::string& name) {
  // For c = 2 and the name Teens this gives "Custom demographics 2: Teens"; the blank before the 2
  // comes from LeadingBlankText.
  return "Custom demographics" + numtext::LeadingBlankText(c) + ": " + name;
}

}  // namespace acute
