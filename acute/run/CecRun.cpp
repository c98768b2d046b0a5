/*
 * Carries a CEC request from a rough survey pass to a finished report, and can later rebuild that
 * report without running the survey again. PrepareCecCapture runs the rough pass, fixes the bands
 * and the iteration limit and attaches a capture to the analysis; the main pass fills it, and
 * FinishCecCapture detaches it and writes the records. RunCecReportSteps reads them back, sorts
 * them by population and keeps two more files, whose fingerprints stay in the run context.
 * RepeatLastCec works from those files and that same context, so it needs a run that got through
 * the earlier steps. The capture bands in run.cecMemory link all the steps.
 */
#include "acute/run/CecRun.h"

#include <functional>

#include "acute/AcuteContext.h"
#include "acute/run/AcuteRunContext.h"
#include "acute/cec/CecReport.h"
#include "acute/inputs/TemporaryFile.h"
#include "common/ReportDates.h"
#include "platform/files/Paths.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"

namespace acute {
namespace {

// The text brings its own blank before the number, which is why messages such as "only for the
// first" end without a space.
std::string Str(int64_t v) { return numtext::LeadingBlankText(v); }


// The result points into run.analysis instead of copying its tables, so a capture built from it
// must not outlive the run context.
CecFoodTables FoodTables(AcuteContext& c, const AcuteRunContext& run) {
  const AcuteAnalysis& a = run.analysis;
  return {&a.residueTables, &a.master, run.pass.g_DivideByBodyWeight, run.pass.g_SecondAdjFactor,
          c.handOff.g_TwoDayAverage};
}

std::vector<std::string> PopulationNames(const AcuteRunContext& run) {
  // The empty name at index 0 lets names[p] be read directly by population number, which starts at
  // 1.
  std::vector<std::string> names{""};
  for (int p = 1; p <= run.analysis.populationCount(); ++p) names.push_back(run.report.NameAt(p));
  return names;
}

/// The capture bands of the percentile basis, from the preliminary pass:
/// each population's bounds widened by a tenth on either side.
void SetCaptureBands(AcuteRunContext& run, CecCapture& capture) {
  AcuteAnalysis& a = run.analysis;
  const size_t P = static_cast<size_t>(a.populationCount());
  std::vector<float>& low = run.cecMemory.g_CecCaptureLow;
  std::vector<float>& high = run.cecMemory.g_CecCaptureHigh;
  low.assign(P + 1, 0.0f);
  high.assign(P + 1, 0.0f);
  for (size_t p = 1; p <= P; ++p) {
    // Amounts stated by the user need no estimate, so they are taken as they stand, without
    // widening.
    if (run.cec.CecBasis == 1) {
      low[p] = run.cec.CecLowAmount;
      high[p] = run.cec.CecHighAmount;
      continue;
    }
    // A population with no mean exposure has no percentiles to look up; its band stays 0 to 0.
    if (a.stats.MeanPerUser[p] == 0) continue;
    CumulativeExceedance cumulative;
    ComputeCumulativeExceedance(a.stats, static_cast<int>(p), cumulative);
    const CecBand band = CecBoundsFromBins(ExposureTableOf(a.stats, static_cast<int>(p), cumulative), run.cec.CecLowArg,
                                           run.cec.CecHighArg);
    // The preliminary pass only estimates the percentiles, and the main pass may shift them; the
    // margin keeps records near the edges. Bounds of 0.02 and 0.05 give a capture band of 0.018 to
    // 0.055.
    low[p] = 0.9f * band.low;
    high[p] = 1.1f * band.high;
  }
  // The capture gets its own copy; the one in run.cecMemory is read again when records are sorted
  // and when the final bands are checked, in a recomputation too.
  capture.CecLowBound = low;
  capture.CecHighBound = high;
}

// These settings go into the header of the record file, which RepeatLastCec compares with the one
// the run kept. The date and time are those of the analysis, not of the moment of writing, and
// help to tell two runs with equal settings apart.
CecHeaderSettings HeaderSettings(const AcuteRunContext& run) {
  const AcuteReportSettings& s = run.report;
  CecHeaderSettings h;
  h.g_CompanyName = s.g_CompanyName;
  h.g_VersionText = s.g_VersionText;
  h.g_DataBaseVersionId = s.g_DataBaseVersionId;
  h.g_SurveyLabel = s.g_SurveyLabel;
  h.g_ResFl = run.g_ResFl;
  h.ReportFileName = run.pass.SaveReport == 1 ? run.pass.ReportFileName : "";
  h.dateAndTime = common::ReportDate(s.analysisTime) + " " + common::ReportTime(s.analysisTime);
  h.g_EatingOccasion = s.g_EatingOccasion;
  h.g_SecondAdjFactor = s.g_SecondAdjFactor;
  h.g_MonteCarlo = run.pass.g_MonteCarlo;
  h.g_UseMT = s.g_UseMT;
  h.g_DivideByBodyWeight = s.g_DivideByBodyWeight;
  h.iterations = run.analysis.McIterations;
  h.g_Seed = s.g_Seed;
  h.populationNames = PopulationNames(run);
  return h;
}

EngineOutcome AnotherRun(const char* file) {
  return EngineOutcome::Failed("The CEC report cannot be recomputed: the file " + std::string(file) +
                               " belongs to another run.");
}

// What a run keeps of a file it wrote, to know the file again: a later run,
// or another session of the program, may have written its own since.
size_t Fingerprint(const std::string& text) { return std::hash<std::string>{}(text); }

bool HoldsWhatTheRunWrote(const char* file, size_t fingerprint) {
  std::string text;
  // A file that can't be read counts as not being the run's. std::hash promises equal results only
  // within one execution of the program, so a fingerprint is of use only in memory and should not
  // be stored in a file.
  return files::ReadWholeFile(file, text).ok() && Fingerprint(text) == fingerprint;
}

// Writes a file the recomputation reads back and keeps its fingerprint.
EngineOutcome WriteKept(const char* file, const std::string& text, size_t& fingerprint) {
  EngineOutcome written = WriteTemporaryFile(file, text);
  fingerprint = written.ok() ? Fingerprint(text) : 0;
  return written;
}

/// The distribution files of the list for the breakdown by chemical.
std::vector<CecChemicalFile> ChemicalFiles(const AcuteContext& c) {
  std::vector<CecChemicalFile> out;
  const AcuteRdlTable& rdl = c.residue.rdl;
  const AcuteRdfTables& rdf = c.rdf;
  // The three tables may differ in length, so the loop stops at the end of the shortest. Entry 0
  // is unused.
  for (size_t l = 1; l < rdl.g_RdlType.size() && l < rdl.g_RdlRdfName.size() && l < rdf.g_RdfNChemicals.size(); ++l) {
    if (rdl.g_RdlType[l] == 0 || rdl.g_RdlRdfName[l].empty()) continue;
    CecChemicalFile f;
    // Skipped entries close up the output, so each file carries its own list number: if entry 2 is
    // skipped, entry 3 is second in the result but still says 3.
    f.entry = static_cast<int16_t>(l);
    const std::string path = files::ResolveInFolder(c.setup.g_ResidueFolder, rdl.g_RdlRdfName[l]);
    // A file that isn't found stays in the list with an empty path, so its entry and row counts
    // still reach the report.
    f.path = files::FileExists(path) ? path : "";
    f.headerLines = rdf.g_RdfHeaderLines[l];
    f.rows = rdf.g_RdfNNoFreq[l];
    f.nChemicals = rdf.g_RdfNChemicals[l];
    out.push_back(f);
  }
  return out;
}

EngineOutcome ReportContextOf(AcuteContext& c, const AcuteRunContext& run, std::vector<CecBand> bands,
                              CecReportContext& r) {
  r.settings = run.cec;
  r.g_DataSetFlag = c.support.g_DataSetFlag;
  r.g_TwoDayAverage = run.report.g_TwoDayAverage;
  r.g_MinPercentContribution = c.reportSpecs.g_MinPercentContribution;
  r.populationNames = PopulationNames(run);
  r.bands = std::move(bands);
  r.commodityCodes = run.analysis.residueTables.g_CommodityCodeByIndex;
  r.commodityNames = run.analysis.master.CommodityName;
  r.participantFile = run.files.supportList[6];
  // Taken from the copies made when the capture was prepared, not from the context's present
  // lists, so a recomputation uses the chemicals the records were captured with.
  if (run.cec.g_CumulativeCec == 1) {
    r.chemicals = run.cecChemicals;
    r.chemicalFiles = run.cecChemicalFiles;
  }
  if (files::Status names = common::ReadCropGroupNames(c.support, r.names); !names.ok()) {
    return EngineOutcome::Failed("The names file can't be read: " + names.message() + ". Can't continue.");
  }
  return EngineOutcome::Done();
}

/// The final bands: the amounts, or the percentiles' exposures in each
/// population's table (none where its mean is 0), each checked against the
/// band it captured in.
std::vector<CecBand> FinalBands(AcuteContext& c, const AcuteRunContext& run, const CecExposureTables& tables) {
  const CecRunSettings& s = run.cec;
  const std::vector<std::string> names = PopulationNames(run);
  // Bands start at their default, and index 0 stays that way; a population skipped below for a
  // zero mean keeps it as well.
  std::vector<CecBand> bands(tables.populations.size());
  const AcuteCecMemory& memory = run.cecMemory;
  for (size_t p = 1; p < tables.populations.size(); ++p) {
    if (s.CecBasis == 1) {
      bands[p] = {s.CecLowAmount, s.CecHighAmount};
      continue;
    }
    if (tables.populations[p].MeanPerUser == 0) continue;
    bands[p] = CecBoundsFromBins(tables.populations[p], s.CecLowArg, s.CecHighArg);
    // A population without a remembered capture band is checked against 0 to 0 instead of reading
    // past the end of the vector.
    const float low = p < memory.g_CecCaptureLow.size() ? memory.g_CecCaptureLow[p] : 0.0f;
    const float high = p < memory.g_CecCaptureHigh.size() ? memory.g_CecCaptureHigh[p] : 0.0f;
    // The warning only informs: the band is still used as computed, and the remaining populations
    // are still checked.
    if (const std::optional<EngineMessage> warning = CecBandWarning(names[p], bands[p], low, high)) {
      c.host.MsgBox(warning->text, warning->style, warning->title);
    }
  }
  return bands;
}

}  // namespace

EngineOutcome PrepareCecCapture(AcuteContext& c, AcuteRunContext& run, const PassProgress& progress) {
  AcuteAnalysis& a = run.analysis;
  const std::string step = "Initializing CEC Analysis";
  ShowProgress(progress, progress.ProgressHeadText + "\r\n" + step);
  const int32_t iterations = CecCalibrationIterations(run.pass.g_MonteCarlo, a.McIterations);
  CecCapture counter(run.cec, FoodTables(c, run), true);
  // The counter is a local object, so the analysis must let go of it before this function returns.
  // The pointer is therefore cleared right after the pass, before its outcome is looked at.
  a.cec = &counter;
  a.g_IterationsThisPass = iterations;
  EngineOutcome outcome = RunSurveyPass(a, step, progress);
  a.cec = nullptr;
  if (!outcome.ok()) return outcome;
  run.capture = std::make_unique<CecCapture>(run.cec, FoodTables(c, run), false);
  CecCapture& capture = *run.capture;
  // With fixed amounts the volume can't be held down by moving the band, so the count from the
  // preliminary pass is projected to the full iterations and too large a request is refused. The
  // percentile basis limits the iterations instead, further down.
  if (run.cec.CecBasis == 1 &&
      ExpectedCecRecords(a.McIterations, counter.CecCalibrationCount, iterations) > kMaxCecRecords) {
    return EngineOutcome::Failed(
        "Based on the preliminary exposure analysis used to calibrate this CEC analysis, it is estimated that the low "
        "and high exposure amounts that you specified will generate over 50,000 records. You must specify low and "
        "high exposure amounts with a narrower band in order to reduce the number of cec records to less than 50,000.",
        ui::vbInformation, "Too many CEC records");
  }
  SetCaptureBands(run, capture);
  if (run.cec.CecBasis == 0) {
    // Reads the statistics while they are still those of the preliminary pass, and so must come
    // before the main pass.
    capture.MaxCecIterations = CecIterationLimit(a.stats, iterations, run.cec.CecLowArg, run.cec.CecHighArg);
    if (capture.MaxCecIterations < a.McIterations && run.cec.CecSuppressWarning == 0 &&
        c.host.MsgBox("CEC records will be generated only for the first" + Str(capture.MaxCecIterations) +
                          " iterations in the MCA",
                      ui::vbOKCancel | ui::vbInformation, "CEC file generator") == ui::vbCancel) {
      return EngineOutcome::Cancelled();
    }
  }
  // The header states the iteration limit, so it can be written only once that limit is settled.
  WriteCecRecordHeader(capture.out, run.cec, HeaderSettings(run), capture.MaxCecIterations);
  if (run.cec.g_CumulativeCec == 1) {
    run.cecChemicals = c.chemicals;
    run.cecChemicalFiles = ChemicalFiles(c);
  }
  // Attached as the last step, so that every earlier return leaves the analysis without a capture.
  a.cec = &capture;
  return EngineOutcome::Done();
}

EngineOutcome FinishCecCapture(AcuteRunContext& run) {
  // Needs the capture that PrepareCecCapture made. Only the analysis lets go of it here;
  // run.capture still owns the object, whose text is completed with the record count, known only
  // now, and written out.
  run.analysis.cec = nullptr;
  WriteCecRecordTrailer(run.capture->out, run.capture->CecRecordCount);
  return WriteTemporaryFile(kCecRecordFileName, run.capture->out.text());
}

EngineOutcome RunCecReportSteps(AcuteContext& c, AcuteRunContext& run, const PassProgress& progress) {
  AcuteAnalysis& a = run.analysis;
  const CecRunSettings& s = run.cec;
  ShowProgress(progress, "Generating CEC report: step 1 of 4");
  // The sections below hold pointers to these records, so this object must stay alive and
  // unchanged until the report is built.
  CecRecordFile captured;
  if (EngineOutcome read = ReadCecRecordFile(kCecRecordFileName, captured); !read.ok()) return read;
  run.CecHeader = captured.header;
  const size_t P = static_cast<size_t>(a.populationCount());
  const std::vector<std::string> names = PopulationNames(run);
  std::vector<CecPopulationRecords> sections(P);
  const AcuteCecMemory& memory = run.cecMemory;
  for (size_t p = 1; p <= P; ++p) {
    CecPopulationRecords& section = sections[p - 1];
    section.title = Str(static_cast<int64_t>(p)) + "  " + names[p];
    section.basis = s.CecBasis;
    // Percentile arguments are written as their distance from 100, each followed by its capture
    // bound: an argument of 95 is stored as 5.
    section.bounds = s.CecBasis == 1 ? std::array<float, 4>{s.CecLowAmount, s.CecHighAmount, 0, 0}
                                     : std::array<float, 4>{100 - s.CecLowArg, memory.g_CecCaptureLow[p],
                                                            100 - s.CecHighArg, memory.g_CecCaptureHigh[p]};
  }
  // One record can belong to several populations; each matching section gets a pointer to it, not
  // a copy. Population numbers outside 1 to P are passed over.
  for (const CecRecord& record : captured.records) {
    for (int16_t p : record.populations) {
      const size_t i = static_cast<size_t>(p);
      if (i < 1 || i > P) continue;
      // Tested against the wide capture band, not the final one, so the kept file also holds the
      // margin that a recomputation with slightly different bounds may need.
      if (InCecBand(s, record.exposure, memory.g_CecCaptureLow[i], memory.g_CecCaptureHigh[i])) {
        sections[i - 1].records.push_back(&record);
      }
    }
  }
  // The sorting is already done; this loop shows progress and gives a chance to cancel before
  // either of the kept files is written.
  for (size_t p = 1; p <= P; ++p) {
    if (CancelRequested(progress)) return EngineOutcome::Cancelled();
    ShowProgress(progress, "Generating CEC report: step 2 of 4, population #" + Str(static_cast<int64_t>(p)));
  }
  if (EngineOutcome written = WriteKept(kCecPopulationFileName, ComposeCecPopulationFile(s.g_CumulativeCec, sections),
                                        run.CecPopulationFingerprint);
      !written.ok()) {
    return written;
  }
  CecExposureTables tables;
  tables.g_NSelectedStdPopulations = a.populations.g_NSelectedStdPopulations;
  tables.g_NCustomPopulations = static_cast<int16_t>(a.customs.size());
  tables.ConsumptionSlot = run.pass.ConsumptionSlot;
  tables.g_NCommodities = c.support.g_NCommodities;
  tables.g_NFoodforms = c.support.g_NFoodforms;
  tables.g_CumulativeCec = s.g_CumulativeCec;
  tables.populations.assign(P + 1, {});
  for (size_t p = 1; p <= P; ++p) {
    // Uses the cumulative estimates the acute report left in the run, so that report must have
    // been made first.
    tables.populations[p] = ExposureTableOf(a.stats, static_cast<int>(p), run.estimates.cumulative[p]);
  }
  if (EngineOutcome written = WriteKept(kExposureFileName, ComposeExposureFile(tables), run.ExposureFingerprint);
      !written.ok()) {
    return written;
  }
  // Set only when both files are written, and before the report is built: if the report then
  // fails, the data for a recomputation is still marked as kept.
  run.CecDataKept = true;

  CecReportContext report;
  if (EngineOutcome prepared = ReportContextOf(c, run, FinalBands(c, run, tables), report); !prepared.ok()) {
    return prepared;
  }
  return BuildCecReport(report, sections, captured.header, progress);
}

EngineOutcome RepeatLastCec(AcuteContext& c, AcuteRunContext& run, const PassProgress& progress) {
  if (!files::FileExists(kExposureFileName)) {
    c.host.MsgBox("Can't repeat CEC analysis; file 'expos.tmp' has been deleted since last run.", ui::vbInformation,
                  "Repeat CEC");
    return EngineOutcome::Done();
  }
  CecExposureTables tables;
  if (EngineOutcome read = ReadExposureFile(kExposureFileName, tables); !read.ok()) return read;
  const int P = tables.g_NSelectedStdPopulations + tables.g_NCustomPopulations;
  // The population count is compared first, as a cheap test that needs no second reading of the
  // file; the fingerprint then settles whether the contents are this run's.
  if (P != run.analysis.populationCount() || !HoldsWhatTheRunWrote(kExposureFileName, run.ExposureFingerprint)) {
    return AnotherRun(kExposureFileName);
  }
  CecRecordFile captured;
  if (EngineOutcome read = ReadCecRecordFile(kCecRecordFileName, captured); !read.ok()) return read;
  // A later run may have captured records of its own and stopped before
  // it kept the rest.
  if (captured.header != run.CecHeader) return AnotherRun(kCecRecordFileName);
  // Whether the report is cumulative follows the window's present choice, not the run's earlier
  // one.
  run.cec.g_CumulativeCec = c.handOff.g_CumulativeCec;
  // The report takes its commodity names from the master lists, so they are loaded before its
  // context is put together.
  if (EngineOutcome loaded = LoadRunMasterLists(c.support, run.analysis.master); !loaded.ok()) return loaded;
  int16_t cumulative = 0;
  std::vector<CecPopulationRecords> sections;
  // Holds the records read from the file, to which the sections point; it has to last until
  // BuildCecReport returns.
  std::vector<CecRecord> storage;
  if (EngineOutcome read =
          ReadCecPopulationFile(kCecPopulationFileName, static_cast<size_t>(P), cumulative, sections, storage);
      !read.ok()) {
    return read;
  }
  if (!HoldsWhatTheRunWrote(kCecPopulationFileName, run.CecPopulationFingerprint)) {
    return AnotherRun(kCecPopulationFileName);
  }
  CecReportContext report;
  // The new bounds are applied to the exposure tables read from the file, while the capture bands
  // are still those of the original run. Percentiles that now fall outside what was captured
  // therefore bring up the warning.
  if (EngineOutcome prepared = ReportContextOf(c, run, FinalBands(c, run, tables), report); !prepared.ok()) {
    return prepared;
  }
  if (EngineOutcome built = BuildCecReport(report, sections, captured.header, progress); !built.ok()) return built;
  c.host.MsgBox("CEC Regenerated and saved as " + run.cec.CecFileName, ui::vbInformation, "CEC Regeneration");
  return EngineOutcome::Done();
}

}  // namespace acute
