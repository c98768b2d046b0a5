/*
 * Turns an AnalysisPass into the text of the pass file and back. Composing writes the header, then
 * either the population block alone or the full run; reading takes the same items in the same
 * sequence through one PassReader. The text holds no item names, so each write function and its
 * read counterpart must agree on order, type and condition, and have to be changed together.
 * Conditions rest on items that stand earlier in the file. Damage is remembered by the reader and
 * tested between blocks, while a count that contradicts its lines makes the writer fail.
 */
#include "calendar/run/AnalysisPassFile.h"

#include "common/PassFileWriter.h"
#include "platform/files/ItemReader.h"
#include "platform/files/WholeFile.h"
#include "platform/ui/Constants.h"

namespace calendar {
namespace {

// The markers are written without quotes and compared exactly. They show that writer and reader
// are still in step, which a run of plain numbers could not.
constexpr const char* kTestMarker = "TEST";
constexpr const char* kTest2Marker = "TEST2";
// The blank inside is harmless because a text item ends at a comma or line end, not at a blank.
constexpr const char* kModifiedAGMMarker = "MODIFIED AGM";
constexpr const char* kInformMaker = " Please inform the supplier of this program.";

// Writer and reader both decide by this test whether the table maxima and library statistics are
// present. Only a capital "Y" counts.
bool HasResidentialPart(const AnalysisPass& p) { return p.g_NonDietaryYN == "Y"; }
// Usable in the reader only once g_AnalysisType has been read, which happens before the maximum
// file items.
bool HasMaximumFile(const AnalysisPass& p) { return p.g_AnalysisType == 8 || p.g_AnalysisType == 9; }

// ------------------------------------------------------------------ writing

using PassWriter = common::PassFileWriter;

// Serves both forms, as the whole body of the short one and as a block of the full one. The loops
// start at 1 because entry 0 of the arrays is unused.
void WritePopulation(PassWriter& w, const PassPopulation& p) {
  w.Number(p.SelectSex[1]).Number(p.SelectSex[2]).Number(p.SelectAgeLow).Number(p.SelectAgeHigh).End();
  w.Number(p.SelectFemaleStatus).End();
  for (int v = 1; v <= 4; ++v) w.Number(p.SelectRace[v]);
  w.End();
  for (int v = 1; v <= 4; ++v) w.Number(p.SelectSeason[v]);
  w.End();
  for (int v = 1; v <= 9; ++v) w.Number(p.SelectDivision[v]);
  w.End();
  w.Number(p.SelectNursing[1]).Number(p.SelectNursing[2]).End();
  w.Number(p.g_PopulationCode).End();
}

// The order must match the pointer list in ReadSizes. All twenty items are 16-bit numbers, so two
// that changed places would be read without any sign of damage.
void WriteSizes(PassWriter& w, const ScenarioTableSizes& s) {
  w.Number(s.g_ResidueRowsFound).End();
  w.Number(s.g_MaxContactPeriodsFound).End();
  w.Number(s.g_MaxDayRows).Number(s.g_MaxSAAssign).Number(s.g_MaxPAAssign).End();
  w.Number(s.g_MaxActivePeriod).Number(s.g_MaxSASchedules).Number(s.g_MaxPASchedules).Number(s.g_MaxSAFollowOn);
  w.Number(s.g_MaxPAFollowOn).End();
  w.Number(s.g_MaxResidueIndex).Number(s.g_MaxContactIndex).Number(s.g_MaxApexRows).Number(s.g_MaxApexCols);
  w.Number(s.g_MaxResidueParams).Number(s.g_MaxContactParams).End();
  w.Number(s.g_MaxOralRows).Number(s.g_MaxResidueScenarios).End();
  w.Number(s.g_MaxCumDists).Number(s.g_MaxCumPoints).End();
}

void WriteStatsRow(PassWriter& w, const DistributionFileStats& s) {
  w.Number(s.NZeros).Number(s.NNonZero).Number(s.NLOD).Number(s.LODValue).Number(s.NValues).Number(s.NValuesLOD);
  w.Number(s.NValuesAll).Number(s.FirstRecord).End();
}

/// Items 52 to 55 of one library family: the most files of a row, then
/// per row its count and rows.
void WriteLibraryFamily(PassWriter& w, int16_t most, const std::vector<std::vector<DistributionFileStats>>& family,
                        int16_t rows, const char* what) {
  w.Number(most).End();
  // A maximum of 0 stands alone, without row counts; ReadLibraryFamily stops at the same point.
  if (most == 0) return;
  // The file does not repeat the number of rows here, as the reader takes it from the run-list
  // count; a different number would shift everything that follows.
  if (family.size() != static_cast<size_t>(rows)) return w.Fail(std::string("the ") + what + " rows do not match the run list");
  for (const std::vector<DistributionFileStats>& files : family) {
    // The reader treats a count above the maximum as damage, so it is refused before it is
    // written. With a maximum of 3 and rows of 2 and 0 files, the items are 3, then 2 and two
    // statistics rows, then 0.
    if (files.size() > static_cast<size_t>(most)) return w.Fail(std::string("a run-list row has more ") + what + " files than the most");
    w.Number(static_cast<int16_t>(files.size())).End();
    for (const DistributionFileStats& s : files) WriteStatsRow(w, s);
  }
}

// Texts and numbers alternate on this line, so commas part the items. The row number n only states
// the position; the reader discards it.
void WriteRunListRow(PassWriter& w, int16_t n, const PassRunListRow& r) {
  w.Number(n).Literal(",").Quoted(r.g_RunRUDNames, "treatment file name").Literal(",").Number(r.g_RunRUDRoute);
  w.Literal(",").Number(r.g_RunRUDVersion7);
  for (int k = 1; k <= 3; ++k) w.Literal(",").Number(r.g_RunRUDPotency[k]);
  w.Literal(",").Bare(r.g_AGMLinkCode, "link code").Literal(",").Number(r.g_AGMLinkPercent).End();
}

void WriteFullForm(PassWriter& w, const AnalysisPass& p) {
  w.Quoted(p.g_AnalysisName, "analysis name").End();
  w.Bare(p.g_DietaryYN, "dietary flag").End();
  w.Bare(p.g_NonDietaryYN, "non-dietary flag").End();
  w.Quoted(p.g_ResidueFile, "residue file name").End();
  w.Number(p.g_DMFDirectWater).End();
  w.Quoted(p.g_DMFFile, "matching file name").End();
  w.Quoted(p.g_AGMFileRun, "AGM file name").End();
  w.Quoted(p.ReportFileName, "report file name").End();
  w.Quoted(p.PlotFileName, "plot file name").End();
  w.Quoted(p.CSVFileName, "CSV file name").End();
  w.Bare(p.OutputDevice, "output device").End();
  w.Quoted(p.g_WorkingFolder, "working folder").End();
  w.Number(p.g_NWaterYears).End();
  // The reader applies the same test to the count it has just read, so the three water items must
  // be written exactly when it is not 0.
  if (p.g_NWaterYears != 0) {
    w.Quoted(p.g_PE1File, "water header file").Literal(", ").Quoted(p.g_PE2File, "water value file").End();
    w.Number(p.g_PEWaterOption).End();
  }
  w.Number(p.DataDumpOn).End();
  if (p.DataDumpOn != 0) w.Quoted(p.DataDumpPath, "data dump path").End();
  // The limit is the one the reader's Count applies. The negative case is tested first, since the
  // cast to size_t would turn it into a huge number. Fail does not leave this function; the
  // composed result carries the failure in the end.
  if (p.g_NCommentLines < 0 || p.g_NCommentLines > kMostCommentLines ||
      p.comments.size() != static_cast<size_t>(p.g_NCommentLines)) {
    w.Fail("the comment count does not match the comment lines");
  }
  w.Number(p.g_NCommentLines).End();
  for (const std::string& line : p.comments) w.Quoted(line, "comment").End();
  w.Quoted(p.g_ProgramTitle, "program title").End();
  w.Bare(p.g_ToxBasis, "toxicity basis").End();
  w.Number(p.g_UseSecondAdjustment).Zone().Number(p.g_DietaryPotency).End();
  w.Bare(p.g_VersionText, "version text").End();
  w.Number(p.g_AnalysisType).Number(p.g_FirstDayWeek).Number(p.g_LastDayWeek).Number(p.g_WeeksCombined).End();
  w.Number(p.g_Iterations).Number(p.g_Seed).End();
  // Written long before the rows themselves, because the reader needs it to size the EDF and CDF
  // families that come first.
  w.Number(p.g_NAGMEntries).End();
  w.Number(p.g_PerBodyWeight).Zone().Number(p.g_UseStatWeights).End();
  w.Number(p.g_MinApplicatorAge).End();
  w.Number(p.g_RfDOral).Number(p.g_NOELOral).Number(p.g_RfDDermal).Number(p.g_NOELDermal).Number(p.g_RfDInhalation);
  w.Number(p.g_NOELInhalation).End();
  w.Number(p.g_MaxExpOral).Number(p.g_MaxExpDermal).Number(p.g_MaxExpInhalation).Number(p.SelfCalibrate).End();
  w.Number(p.IncludeOral).Number(p.IncludeInhalation).Number(p.IncludeDermal).End();
  if (HasMaximumFile(p)) {
    w.Number(p.MaxFileOn).End();
    if (p.MaxFileOn != 0) w.Quoted(p.MaxFilePath, "maximum file name").End();
  }
  WritePopulation(w, p.population);
  if (HasResidentialPart(p)) WriteSizes(w, p.sizes);
  w.Literal(kTestMarker).End();
  if (p.g_NRDLs < 0 || p.g_NRDLs > kMostPassRdfFiles || p.rdf.size() != static_cast<size_t>(p.g_NRDLs)) {
    w.Fail("the residue distribution file count does not match its rows");
  }
  w.Number(p.g_NRDLs).End();
  for (const DistributionFileStats& s : p.rdf) WriteStatsRow(w, s);
  // Also guards the count written further up: the run-list rows at the end are written by the
  // vector's size but read by this number.
  if (p.g_NAGMEntries < 0 || p.g_NAGMEntries > kMostRunListRows ||
      p.rows.size() != static_cast<size_t>(p.g_NAGMEntries)) {
    w.Fail("the run-list row count does not match its rows");
  }
  if (HasResidentialPart(p)) {
    WriteLibraryFamily(w, p.sizes.g_MaxEDFFiles, p.edf, p.g_NAGMEntries, "EDF");
    WriteLibraryFamily(w, p.sizes.g_MaxCDFFiles, p.cdf, p.g_NAGMEntries, "CDF");
  }
  w.Literal(kTest2Marker).End();
  w.Number(p.CECPass).End();
  // A flag other than 1 is written by itself, with no file name, kind or bounds after it.
  if (p.CECPass == 1) {
    w.Quoted(p.CECFileName, "CEC file name").End();
    w.Number(p.CECBoundKind).End();
    w.Number(p.CECLow).Zone().Number(p.CECHigh).End();
  }
  if (p.g_NAGMEntries != 0) {
    w.Literal(kModifiedAGMMarker).End();
    // Row numbers in the file start at 1, vector positions at 0.
    for (size_t n = 0; n < p.rows.size(); ++n) WriteRunListRow(w, static_cast<int16_t>(n + 1), p.rows[n]);
  }
}

// ------------------------------------------------------------------ reading

/// The reader's cursor: the items of the file in sequence.  The first item
/// that does not read (the file ends, a number spells none or does not fit)
/// marks the file as damaged; every later read then gives the empty value.
class PassReader {
 public:
  explicit PassReader(files::ItemReader in) : in_(std::move(in)) {}

  std::string Text() {
    std::string item = in_.ReadItem();
    Check();
    return item;
  }
  int16_t Integer() {
    const int16_t v = in_.ReadInteger();
    Check();
    return v;
  }
  int32_t Long() {
    const int32_t v = in_.ReadLong();
    Check();
    return v;
  }
  float Single() {
    const float v = in_.ReadSingle();
    Check();
    return v;
  }
  /// A count that sizes a table of `most` entries: one outside 0..most
  /// marks the file as damaged and counts 0.
  int16_t Count(int16_t most) {
    // With a limit of 10, an item of 11 or -1 marks the damage and counts 0, so no table is sized
    // by it.
    const int16_t v = Integer();
    if (v < 0 || v > most) {
      // Sets the flag alone; the item reader is not stopped and would go on taking items. Loops
      // that read rows therefore test damaged() themselves.
      damaged_ = true;
      return 0;
    }
    return v;
  }
  bool damaged() const { return damaged_; }
  void MarkDamaged() { damaged_ = true; }

 private:
  // The flag is never cleared, so a caller may read a whole block and test once at its end.
  void Check() {
    if (!in_.ok()) damaged_ = true;
  }

  files::ItemReader in_;
  bool damaged_ = false;
};

// One message covers all damage, whether the header, a number or a count caused it.
PassFileFailure Corrupted(const std::string& titleSuffix) {
  return {{std::string("File '") + kAnalysisPassFileName +
               "' passed to the computational subroutine has been corrupted. Can't continue.",
           ui::vbOKOnly | ui::vbCritical, "Sorvane" + titleSuffix + " Computational Module"}};
}

PassFileFailure MarkerFailure(const std::string& text, const std::string& titleSuffix) {
  return {{text + kInformMaker, ui::vbOKOnly | ui::vbCritical, "Sorvane" + titleSuffix + " Analysis"}};
}

// Makes no damage test of its own; both callers test after it, and until then the fields may hold
// empty values.
void ReadPopulation(PassReader& r, PassPopulation& p) {
  p.SelectSex[1] = r.Integer();
  p.SelectSex[2] = r.Integer();
  p.SelectAgeLow = r.Integer();
  p.SelectAgeHigh = r.Integer();
  p.SelectFemaleStatus = r.Integer();
  for (int v = 1; v <= 4; ++v) p.SelectRace[v] = r.Integer();
  for (int v = 1; v <= 4; ++v) p.SelectSeason[v] = r.Integer();
  for (int v = 1; v <= 9; ++v) p.SelectDivision[v] = r.Integer();
  p.SelectNursing[1] = r.Integer();
  p.SelectNursing[2] = r.Integer();
  p.g_PopulationCode = r.Integer();
}

void ReadSizes(PassReader& r, ScenarioTableSizes& s) {
  // The list gives the file order, which is that of WriteSizes and not necessarily that of the
  // struct. The line breaks of the file play no part.
  for (int16_t* item : {&s.g_ResidueRowsFound, &s.g_MaxContactPeriodsFound, &s.g_MaxDayRows, &s.g_MaxSAAssign,
                        &s.g_MaxPAAssign, &s.g_MaxActivePeriod, &s.g_MaxSASchedules, &s.g_MaxPASchedules,
                        &s.g_MaxSAFollowOn, &s.g_MaxPAFollowOn, &s.g_MaxResidueIndex, &s.g_MaxContactIndex,
                        &s.g_MaxApexRows, &s.g_MaxApexCols, &s.g_MaxResidueParams, &s.g_MaxContactParams,
                        &s.g_MaxOralRows, &s.g_MaxResidueScenarios, &s.g_MaxCumDists, &s.g_MaxCumPoints}) {
    *item = r.Integer();
  }
}

// Takes the eight items in the order of WriteStatsRow. LODValue is the only single among the long
// integers, so a shift by one item would put a number in a field of another type.
DistributionFileStats ReadStatsRow(PassReader& r) {
  DistributionFileStats s;
  s.NZeros = r.Long();
  s.NNonZero = r.Long();
  s.NLOD = r.Long();
  s.LODValue = r.Single();
  s.NValues = r.Long();
  s.NValuesLOD = r.Long();
  s.NValuesAll = r.Long();
  s.FirstRecord = r.Long();
  return s;
}

void ReadLibraryFamily(PassReader& r, int16_t& most, int16_t rows, std::vector<std::vector<DistributionFileStats>>& family) {
  // Read as a plain integer because this maximum has no fixed limit here; a negative one is
  // rejected below, and a positive one becomes the limit of each row's count.
  most = r.Integer();
  // With a maximum of 0 the family stays empty, without even an empty entry per row, so its size
  // is then 0 and not the number of run-list rows.
  if (most == 0 || r.damaged()) return;
  if (most < 0) return r.MarkDamaged();
  // Each run-list row gets its entry first, so a row without files keeps its place and index n
  // still means row n + 1.
  family.assign(static_cast<size_t>(rows), {});
  for (std::vector<DistributionFileStats>& files : family) {
    const int16_t count = r.Count(most);
    for (int16_t f = 0; f < count && !r.damaged(); ++f) files.push_back(ReadStatsRow(r));
    if (r.damaged()) return;
  }
}

PassRunListRow ReadRunListRow(PassReader& r) {
  PassRunListRow row;
  r.Integer();  // the row number, its position
  row.g_RunRUDNames = r.Text();
  row.g_RunRUDRoute = r.Integer();
  row.g_RunRUDVersion7 = r.Integer();
  for (int k = 1; k <= 3; ++k) row.g_RunRUDPotency[k] = r.Single();
  row.g_AGMLinkCode = r.Text();
  row.g_AGMLinkPercent = r.Single();
  return row;
}

/// Items 2 to 34 of the full form.
void ReadRunItems(PassReader& r, AnalysisPass& p) {
  p.g_AnalysisName = r.Text();
  p.g_DietaryYN = r.Text();
  p.g_NonDietaryYN = r.Text();
  p.g_ResidueFile = r.Text();
  p.g_DMFDirectWater = r.Integer();
  p.g_DMFFile = r.Text();
  p.g_AGMFileRun = r.Text();
  p.ReportFileName = r.Text();
  p.PlotFileName = r.Text();
  p.CSVFileName = r.Text();
  p.OutputDevice = r.Text();
  p.g_WorkingFolder = r.Text();
  p.g_NWaterYears = r.Integer();
  if (p.g_NWaterYears != 0) {
    p.g_PE1File = r.Text();
    p.g_PE2File = r.Text();
    p.g_PEWaterOption = r.Integer();
  } else {
    // Clears names left over from an earlier use of the same object; the water option keeps its
    // former value.
    p.g_PE1File.clear();
    p.g_PE2File.clear();
  }
  p.DataDumpOn = r.Integer();
  if (p.DataDumpOn != 0) p.DataDumpPath = r.Text();
  // A count outside 0 to 10 marks the file as damaged and gives 0, so no comment is read.
  p.g_NCommentLines = r.Count(kMostCommentLines);
  p.comments.clear();
  for (int16_t k = 0; k < p.g_NCommentLines && !r.damaged(); ++k) p.comments.push_back(r.Text());
  p.g_ProgramTitle = r.Text();
  p.g_ToxBasis = r.Text();
  p.g_UseSecondAdjustment = r.Integer();
  p.g_DietaryPotency = r.Single();
  p.g_VersionText = r.Text();
  p.g_AnalysisType = r.Integer();
  p.g_FirstDayWeek = r.Integer();
  p.g_LastDayWeek = r.Integer();
  p.g_WeeksCombined = r.Integer();
  p.g_Iterations = r.Integer();
  p.g_Seed = r.Integer();
  // Held to 0 to 100 here because it later sets the size of both library families and the number
  // of run-list rows.
  p.g_NAGMEntries = r.Count(kMostRunListRows);
  p.g_PerBodyWeight = r.Integer();
  p.g_UseStatWeights = r.Integer();
  p.g_MinApplicatorAge = r.Integer();
  // RfD and NOEL alternate route by route, followed by the three maximum exposures, in the order
  // the writer gives them.
  for (float* item : {&p.g_RfDOral, &p.g_NOELOral, &p.g_RfDDermal, &p.g_NOELDermal, &p.g_RfDInhalation,
                      &p.g_NOELInhalation, &p.g_MaxExpOral, &p.g_MaxExpDermal, &p.g_MaxExpInhalation}) {
    *item = r.Single();
  }
  p.SelfCalibrate = r.Integer();
  p.IncludeOral = r.Integer();
  p.IncludeInhalation = r.Integer();
  p.IncludeDermal = r.Integer();
  if (HasMaximumFile(p)) {
    p.MaxFileOn = r.Integer();
    if (p.MaxFileOn != 0) p.MaxFilePath = r.Text();
  } else {
    // Without the item, the flag must not keep an old value; the path stays as it was.
    p.MaxFileOn = 0;
  }
}

PassFileFailure ReadFullForm(PassReader& r, const std::string& titleSuffix, AnalysisPass& p) {
  ReadRunItems(r, p);
  // Tested before more is read, so that the conditions below never rest on a flag or type from a
  // damaged file.
  if (r.damaged()) return Corrupted(titleSuffix);
  ReadPopulation(r, p.population);
  if (HasResidentialPart(p)) ReadSizes(r, p.sizes);
  // Comes before the marker so that damage further up is reported as a corrupted file and not as a
  // marker error.
  if (r.damaged()) return Corrupted(titleSuffix);
  if (r.Text() != kTestMarker) return MarkerFailure("Error reading passfile at TEST. This is a program error.", titleSuffix);
  p.g_NRDLs = r.Count(kMostPassRdfFiles);
  p.rdf.clear();
  for (int16_t i = 0; i < p.g_NRDLs && !r.damaged(); ++i) p.rdf.push_back(ReadStatsRow(r));
  if (HasResidentialPart(p)) {
    // Cleared here because ReadLibraryFamily returns without touching the vector when its maximum
    // is 0. Without a residential part neither vector is touched.
    p.edf.clear();
    p.cdf.clear();
    ReadLibraryFamily(r, p.sizes.g_MaxEDFFiles, p.g_NAGMEntries, p.edf);
    ReadLibraryFamily(r, p.sizes.g_MaxCDFFiles, p.g_NAGMEntries, p.cdf);
  }
  if (r.damaged()) return Corrupted(titleSuffix);
  if (r.Text() != kTest2Marker) {
    return MarkerFailure("Error reading zazi.tmp at TEST2. This is a software error.", titleSuffix);
  }
  p.CECPass = r.Integer();
  if (p.CECPass == 1) {
    p.CECFileName = r.Text();
    p.CECBoundKind = r.Integer();
    // An unreadable kind would give 0 and fail the next test with the wrong message, so damage is
    // ruled out first.
    if (r.damaged()) return Corrupted(titleSuffix);
    if (p.CECBoundKind != 1 && p.CECBoundKind != 2) return {{"Error @ 11", ui::vbOKOnly, ""}};
    p.CECLow = r.Single();
    p.CECHigh = r.Single();
  } else {
    // The kind is reset when no CEC part is present; the file name and the bounds keep their
    // former values.
    p.CECBoundKind = 0;
  }
  if (r.damaged()) return Corrupted(titleSuffix);
  // Cleared even for a count of 0, so rows of an earlier read do not remain.
  p.rows.clear();
  if (p.g_NAGMEntries != 0) {
    if (r.Text() != kModifiedAGMMarker) {
      return {{"Error reading modified AGM file from pass file. This is a programmer's problem, not a user problem. "
               "Please notify programmer. ",
               ui::vbOKOnly | ui::vbExclamation, "Reading Pass File"}};
    }
    for (int16_t n = 0; n < p.g_NAGMEntries && !r.damaged(); ++n) p.rows.push_back(ReadRunListRow(r));
  }
  if (r.damaged()) return Corrupted(titleSuffix);
  // An empty message text means success.
  return {};
}

}  // namespace

// The header comes first in both forms, and nothing in the text tells which form follows, so the
// reader must be given the same form.
files::Result<std::string> ComposeAnalysisPassFile(const AnalysisPass& pass, PassFileForm form) {
  PassWriter w;
  w.Literal(kAnalysisPassHeader).End();
  if (form == PassFileForm::kFull) {
    WriteFullForm(w, pass);
  } else {
    WritePopulation(w, pass.population);
  }
  return w.Result();
}

files::Status WriteAnalysisPassFile(const AnalysisPass& pass, PassFileForm form, const std::string& fileName) {
  return common::WritePassFile(ComposeAnalysisPassFile(pass, form), fileName);
}

PassFileFailure ReadAnalysisPassText(const std::string& text, PassFileForm form, const std::string& titleSuffix,
                                     AnalysisPass& pass) {
  PassReader r(files::ItemReader::FromText(text, kAnalysisPassFileName));
  // A wrong header returns before anything is stored, leaving pass as the caller gave it.
  if (r.Text() != kAnalysisPassHeader || r.damaged()) return Corrupted(titleSuffix);
  if (form == PassFileForm::kShort) {
    ReadPopulation(r, pass.population);
    // Only the population block of pass changes in the short form. Text after the last expected
    // item is not looked at in either form.
    return r.damaged() ? Corrupted(titleSuffix) : PassFileFailure{};
  }
  return ReadFullForm(r, titleSuffix, pass);
}

PassFileFailure ReadAnalysisPassFile(const std::string& fileName, PassFileForm form, const std::string& titleSuffix,
                                     AnalysisPass& pass) {
  std::string text;
  // An unreadable file gives the corruption message and leaves pass unchanged.
  if (!files::ReadWholeFile(fileName, text).ok()) return Corrupted(titleSuffix);
  return ReadAnalysisPassText(text, form, titleSuffix, pass);
}

}  // namespace calendar
