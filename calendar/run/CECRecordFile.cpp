/*
 * Writes and reads back the run header and the person records of a text file whose items have no
 * labels. Reader and writer therefore have to visit the same items in the same order, and any
 * change to one side needs the same change on the other. CECFileShape tells both sides which
 * optional items are present, and ReadCECHeader has to run before the first ReadCECRecord.
 */
#include "calendar/run/CECRecordFile.h"

namespace calendar {

CECFileShape CECShapeOf(const RunParameters& run) {
  // The file does not record its own shape, so it must be read with the settings it was written
  // under. With water wrongly set, for instance, ReadCECRecord would take the route count for the
  // water year.
  return {run.g_DietaryYN == "Y" || run.g_NWaterYears > 0, run.g_NWaterYears > 0};
}

void WriteCECHeader(const CECHeader& h, const CECFileShape& shape, files::PrintWriter& out) {
  out.Text(h.analysisName).EndLine();
  out.Number(h.boundKind).EndLine();
  if (h.boundKind == 2) out.Number(h.tailLow).Number(h.tailHigh).EndLine();
  out.Number(h.expLow).Number(h.expHigh).EndLine();
  out.Text(h.writtenAt).EndLine();
  out.Number(h.iterations).Number(h.seed).EndLine();
  if (shape.dietaryOrWater) {
    out.Text(h.residueFile).EndLine();
    out.Number(h.useSecondAdjustment).Zone().Number(h.dietaryPotency).EndLine();
  }
  out.Number(h.agmEntries).EndLine();
  if (h.agmEntries > 0) {
    out.Text(h.agmFile).EndLine();
    // The reader fetches exactly agmEntries lines, so agmLines must hold that many when the header
    // is written.
    for (const std::string& line : h.agmLines) out.Text(line).EndLine();
    out.Number(h.includeInhalation).Zone().Number(h.includeDermal).Zone().Number(h.includeOral).EndLine();
  }
}

void WriteCECRecord(const CECRecord& r, const CECFileShape& shape, files::PrintWriter& out) {
  out.Number(r.pid).Number(r.household).Number(r.member).Number(r.spnum).Number(r.iteration).Number(r.sex);
  out.Number(r.age).Number(r.bodyWeight).Number(r.weight);
  if (shape.water) out.Number(r.waterYear);
  out.EndLine();
  out.Number(static_cast<int16_t>(r.routes.size())).EndLine();
  for (const CECRouteValue& v : r.routes) out.Number(v.group).Number(v.column).Number(v.value).EndLine();
  out.Number(static_cast<int16_t>(r.sources.size())).EndLine();
  for (const CECSourceValue& v : r.sources) out.Number(v.row).Number(v.column).Number(v.value).EndLine();
  out.Flush();
}

bool ReadCECHeader(files::ItemReader& in, const CECFileShape& shape, CECHeader& h) {
  h.analysisName = in.ReadLine();
  h.boundKind = in.ReadInteger();
  if (h.boundKind == 2) {
    h.tailLow = in.ReadSingle();
    h.tailHigh = in.ReadSingle();
  }
  h.expLow = in.ReadSingle();
  h.expHigh = in.ReadSingle();
  h.writtenAt = in.ReadLine();
  h.iterations = in.ReadInteger();
  h.seed = in.ReadInteger();
  if (shape.dietaryOrWater) {
    h.residueFile = in.ReadLine();
    h.useSecondAdjustment = in.ReadInteger();
    h.dietaryPotency = in.ReadSingle();
  }
  h.agmEntries = in.ReadInteger();
  h.agmLines.clear();
  // Tested before the count drives the loop, so a misread number cannot ask for a long run of
  // lines. 0 and 100 are both accepted.
  if (h.agmEntries < 0 || h.agmEntries > 100) return false;
  if (h.agmEntries > 0) {
    h.agmFile = in.ReadLine();
    for (int16_t e = 0; e < h.agmEntries && in.ok(); ++e) h.agmLines.push_back(in.ReadLine());
    h.includeInhalation = in.ReadInteger();
    h.includeDermal = in.ReadInteger();
    h.includeOral = in.ReadInteger();
  }
  return in.ok();
}

bool ReadCECRecord(files::ItemReader& in, const CECFileShape& shape, CECRecord& r, bool& damaged) {
  // Cleared before the end test, so a plain end of file returns false with damaged still false.
  damaged = false;
  if (in.AtEnd()) return false;
  r.pid = in.ReadLong();
  r.household = in.ReadLong();
  r.member = in.ReadInteger();
  r.spnum = in.ReadInteger();
  r.iteration = in.ReadInteger();
  r.sex = in.ReadInteger();
  r.age = in.ReadInteger();
  r.bodyWeight = in.ReadSingle();
  r.weight = in.ReadLong();
  // Without water the field is reset to 0, and the lists below are cleared, so a record object
  // reused between calls keeps nothing from the previous person.
  r.waterYear = shape.water ? in.ReadInteger() : int16_t{0};
  r.routes.clear();
  r.sources.clear();
  const int16_t n = in.ReadInteger();
  // Testing in.ok() on each turn ends the loop at the first failed read instead of appending up to
  // n empty entries.
  for (int16_t k = 0; k < n && in.ok(); ++k) {
    CECRouteValue v;
    v.group = in.ReadInteger();
    v.column = in.ReadInteger();
    v.value = in.ReadSingle();
    r.routes.push_back(v);
  }
  const int16_t m = in.ReadInteger();
  for (int16_t k = 0; k < m && in.ok(); ++k) {
    CECSourceValue v;
    v.row = in.ReadInteger();
    v.column = in.ReadInteger();
    v.value = in.ReadSingle();
    r.sources.push_back(v);
  }
  // A negative count skips its loop without a read error, so it has to be tested separately here.
  damaged = !in.ok() || n < 0 || m < 0;
  return !damaged;
}

}  // namespace calendar
