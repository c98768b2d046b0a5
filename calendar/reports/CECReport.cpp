/*
 * Builds two texts from the CEC record file: a listing of the single records, highest total
 * exposure first, and a summary with weighted averages and percentages by route and by RUD file.
 * WriteCECReport drives both and reads the file twice. SumRecords first gathers the sums in
 * CECSums; then WriteCECIndividualRecords copies each record to a work file, sorts an index by
 * total and prints from it. That second pass also puts header values into the shared SorvData,
 * which the summary lines read afterwards, so the order of the two passes matters. A status other
 * than 0 after the listing stops the summary.
 */
#include "calendar/reports/CECReport.h"

#include <cmath>
#include <cstdlib>

#include "calendar/inputs/InputMessage.h"
#include "calendar/inputs/InputPaths.h"
#include "calendar/reports/ExposureDistribution.h"
#include "calendar/run/CECRecordFile.h"
#include "calendar/run/ShowMessage.h"
#include "common/AlignNumberText.h"
#include "common/ReportCopies.h"
#include "platform/files/ItemReader.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Constants.h"

namespace calendar {
namespace {

// Length in bytes of one work record, the sum of the offsets in Encode: 24 for the eight leading
// fields, 32 for the eight route singles, 8 for dietary and water, 2 for the water year. A field
// added to WorkRecord must change this length, Encode and Decode together.
constexpr size_t kWorkRecordLength = 66;
// Stands in for a zero value in the RUD file table. It is as wide as an average there: two blanks
// and the eleven places of "####.######".
const std::string kBlank13(13, ' ');

std::string Masked(const char* mask, double v) { return MaskedNumber(mask, v); }

/// The sums of the records within the bounds.
struct CECSums {
  // Sum of the record weights, the divisor of every average in the summary. WriteCECReport leaves
  // before the first division when it is 0.
  double W = 0;        ///< weight
  int32_t count = 0;
  // Weighted sums of exposure, not yet averages. Group 0 prints as the occupant and group 1 as the
  // applicator; columns 1 to 5 are inhalation, dermal, non-dietary oral, dietary and water.
  std::array<std::array<double, 7>, 2> S{};  ///< (group 0..1, column 0..6)
  // Weighted sums by RUD file. Row 0 stays unused so that rows carry the file numbers from 1.
  // Columns 1 to 3 are the occupant's inhalation, dermal and oral, columns 4 to 6 the same routes
  // of the applicator.
  std::vector<std::array<double, 7>> A;      ///< (row, column 1..6)
  // Weighted sum over both groups of the included routes, as CountsTowardTotal picks them. It is
  // the base of the "percent of total" figures, so an excluded route has no part in it.
  double T = 0;
};

// Decides which route values go into the total. Columns 1 to 3 follow their route's switch in both
// groups; dietary (4) and water (5) follow the oral switch and count in group 0 alone. Column 0
// must stay out, because ListingTotal takes it as a record's total and adding it would count the
// same exposure twice.
bool CountsTowardTotal(const CECReportInput& in, int g, int c) {
  if (c == 1) return in.IncludeInhalation != 0;
  if (c == 2) return in.IncludeDermal != 0;
  if (c == 3) return in.IncludeOral != 0;
  return g == 0 && (c == 4 || c == 5) && in.IncludeOral != 0;
}

// Tells whether a printed column gets a percentage or "(N/A)". Columns 3, 4 and 5 all fall through
// to the oral switch, in line with CountsTowardTotal.
bool RouteIncluded(const CECReportInput& in, int c) {
  if (c == 1) return in.IncludeInhalation != 0;
  if (c == 2) return in.IncludeDermal != 0;
  return in.IncludeOral != 0;
}

// Shows the message, sets status 1 and returns false, so that a bool caller can return its result
// directly while a void caller ignores the result and returns.
bool ReadFailed(ui::Host& host, int16_t& status) {
  host.MsgBox(std::string("Can't read the CEC record file ") + kCECRecordFileName + ".", ui::vbOKOnly | ui::vbCritical);
  status = 1;
  return false;
}

// First pass over the record file: fills the header and adds every record to the sums. Returns
// false, with the message shown and status 1, when the file does not open, its header does not
// read or a record is damaged; the sums are then incomplete and must not be used.
bool SumRecords(ui::Host& host, const SorvData& data, const CECReportInput& in, CECHeader& header, CECSums& sums,
                int16_t& status) {
  files::ItemReader reader;
  // The shape comes from the run's settings, not from the file, and steers the reading of the
  // header and the records. The second pass derives it the same way.
  const CECFileShape shape = CECShapeOf(data.run);
  if (!reader.Open(kCECRecordFileName).ok() || !ReadCECHeader(reader, shape, header)) return ReadFailed(host, status);
  // One row more than there are entries, for the unused row 0. The count is the one in SorvData
  // before WriteCECIndividualRecords replaces it with the header's.
  sums.A.assign(static_cast<size_t>(data.agm.g_NAGMEntries) + 1, {});
  CECRecord record;
  bool damaged = false;
  while (ReadCECRecord(reader, shape, record, damaged)) {
    sums.W += record.weight;
    sums.count += 1;
    for (const CECRouteValue& v : record.routes) {
      // Group and column come from the file and index a fixed table, so a value outside 0..1 or
      // 0..6 is passed over without failing the read.
      if (v.group < 0 || v.group > 1 || v.column < 0 || v.column > 6) continue;
      // Weighting happens here and the division by W at printing. Records of weight 2 and value 3
      // and of weight 1 and value 6 give a sum of 12 and a W of 3, which prints as an average of
      // 4.
      sums.S[static_cast<size_t>(v.group)][static_cast<size_t>(v.column)] += static_cast<double>(record.weight) * v.value;
      if (CountsTowardTotal(in, v.group, v.column)) sums.T += static_cast<double>(record.weight) * v.value;
    }
    for (const CECSourceValue& v : record.sources) {
      // Drops rows beyond the entry count, as well as row 0 and column 0, which the RUD file table
      // does not print.
      if (v.row < 1 || static_cast<size_t>(v.row) >= sums.A.size() || v.column < 1 || v.column > 6) continue;
      sums.A[static_cast<size_t>(v.row)][static_cast<size_t>(v.column)] += static_cast<double>(record.weight) * v.value;
    }
  }
  // The loop also ends when a record is damaged, so the flag has to be looked at before the sums
  // count as complete.
  if (damaged) return ReadFailed(host, status);
  return true;
}

// Kind 1 prints the exposure bounds as entered. Any other kind prints the percentiles entered and
// then the exposures computed from them. Both the report and the listing call it.
void BoundLines(const CECHeader& h, int16_t kind, files::PrintWriter& out) {
  if (kind == 1) {
    out.Text("Lower and upper exposure boundaries entered as: ").Text(Masked("####.######", h.expLow)).Zone();
    out.Text(Masked("####.######", h.expHigh)).EndLine();
  } else {
    // The header holds the percentage on the far side of each bound, so the percentile is its
    // complement: a tailLow of 5 prints as 95.
    out.Text("Lower and upper boundary percentiles entered as ").Text(Masked("###.###", 100 - h.tailLow));
    out.Text("  ").Text(Masked("###.###", 100 - h.tailHigh)).EndLine();
    out.Text("Lower and upper exposure boundaries computed as: ").Text(Masked("####.######", h.expLow));
    out.Text("  ").Text(Masked("####.######", h.expHigh)).EndLine();
  }
  out.EndLine();
}

// Names the included routes for one or two of them; BasisLines has its own wording for three.
// Inhalation with oral gives "Inhalation and Oral exposure". The single-route case takes oral when
// neither other switch is set.
std::string BasisText(const CECReportInput& in) {
  if (in.NIncludedRoutes == 1) {
    if (in.IncludeInhalation != 0) return "Inhalation Exposure only";
    return in.IncludeDermal != 0 ? "Dermal Exposure only" : "Oral Exposure only";
  }
  std::string text;
  if (in.IncludeInhalation != 0) {
    text = "Inhalation";
    if (in.IncludeDermal != 0) text += " and Dermal exposure";
  } else if (in.IncludeDermal != 0) {
    text = "Dermal";
  }
  if (in.IncludeOral != 0) text += " and Oral exposure";
  return text;
}

// Prints the weighted mean of the included exposure, T / W, with the routes it rests on. The
// caller must have ruled out a W of 0. With no included route only the blank line is written.
void BasisLines(const CECReportInput& in, const CECSums& sums, files::PrintWriter& out) {
  const std::string average = Masked("####.######", sums.T / sums.W);
  if (in.NIncludedRoutes == 3) {
    out.Text("Exposure Boundaries based on total exposure from all routes").EndLine();
    out.Text("Average exposure within these boundaries (all routes):").Text(average).EndLine();
  } else if (in.NIncludedRoutes >= 1) {
    const std::string text = BasisText(in);
    out.Text("Exposure Boundaries based on " + text).EndLine();
    out.Text("Average exposure within these boundaries (" + text + "):").Text(average).EndLine();
  }
  out.EndLine();
}

/// The input files of the run: the dietary and water files with their save
/// dates, then each treatment file with its routes; false after "Error @ 4"
/// for a row of an unknown route.
bool InputFileLines(ui::Host& host, const SorvData& data, const CECHeader& h, files::PrintWriter& out) {
  const RunParameters& r = data.run;
  if (r.g_DietaryYN == "Y") {
    out.Text("Dietary Residue File: " + r.g_ResidueFile + " (" + LastSavedText(r.g_ResidueFile) + ")").EndLine();
  }
  if (r.g_NWaterYears > 0) {
    out.Text("PRZM-EXAMS Residue Files: " + r.g_PE1File + ", " + r.g_PE2File + " (" + LastSavedText(r.g_PE1File) + ")");
    out.EndLine();
  }
  if (r.g_DietaryYN == "Y" || r.g_NWaterYears > 0) {
    out.Text("  Dietary Residue Potency Factor: ").Number(r.g_DietaryPotency).EndLine().EndLine();
  }
  out.EndLine();
  // Without non-dietary exposure there are no RUD files to list, which is a success and not an
  // error.
  if (r.g_NonDietaryYN != "Y") return true;
  out.Text("Non-Dietary Residue Files: ").EndLine();
  out.Text("AGM File Name: " + h.agmFile + " (" + LastSavedText(h.agmFile) + ")").EndLine();
  out.Text("RUD Files (Application and Exposure Route Specific): ").EndLine();
  const AGMTables& agm = data.agm;
  for (size_t e = 1; e <= h.agmLines.size(); ++e) {
    // The header's lines count from 0 while the run tables count from 1, so line e - 1 belongs to
    // entry e of the tables.
    const std::string& L = h.agmLines[e - 1];
    // The search runs on an upper-case copy, so ".rud" is found too, while the printed text keeps
    // its own case. A line without the extension is skipped.
    const size_t at = strings::UpperCase(L).find(".RUD");
    if (at == std::string::npos) continue;
    const std::string head = L.substr(0, at + 4);
    // Leaves out the one character after the extension. For "a.rud lawn" the extension is at 1,
    // the head is the first 5 characters and the description starts at 6 with "lawn".
    const std::string description = at + 5 < L.size() ? L.substr(at + 5) : "";
    const std::string saved = e < agm.g_RunRUDNames.size() ? LastSavedText(agm.g_RunRUDNames[e]) : "";
    // An entry beyond the table gets route 0, which ends in the "Error @ 4" branch below.
    const int16_t route = e < agm.g_RunRUDRoute.size() ? agm.g_RunRUDRoute[e] : 0;
    auto potency = [&](int k) { return numtext::LeadingBlankText(agm.g_RunRUDPotency(static_cast<int>(e), k)); };
    if (route == 1) {
      out.Text(head + "  Route: Inhalation (" + saved + ")").EndLine();
      out.Text("   " + description + "  " + "(Potency Factor:" + potency(1) + ")").EndLine();
    } else if (route == 2) {
      out.Text(head + "  Route: Dermal (" + saved + ")").EndLine();
      out.Text("   " + description + "  " + "(Potency Factor:" + potency(2));
      // A dermal file can carry a second potency for hand-to-mouth oral exposure, held in column
      // 3. It is printed only when it is not 0; either branch closes the parenthesis opened above.
      if (agm.g_RunRUDPotency(static_cast<int>(e), 3) != 0) {
        out.Text("  Potency HtM Oral:" + potency(3) + ")");
      } else {
        out.Text(")");
      }
      out.EndLine();
    } else if (route == 3) {
      out.Text(head + "  Route: Oral (" + saved + ")").EndLine();
      out.Text("   " + description + "  " + "(Potency Factor:" + potency(3) + ")").EndLine();
    } else {
      host.MsgBox("Error @ 4");
      return false;
    }
  }
  out.EndLine();
  return true;
}

// Prints averages and, under them, percentages of the total for each route. It leaves the
// percentage line open on purpose: ApplicatorPercents may add to it, and RowTable or the caller
// ends it.
void RouteTable(const CECReportInput& in, const CECSums& sums, bool applicator, bool water, files::PrintWriter& out) {
  auto line = [&](const std::string& first, const std::string& waterPiece, const std::string& applicatorPiece) {
    out.Text(first).Text(waterPiece);
    if (applicator) out.Text(applicatorPiece);
    out.EndLine();
  };
  const std::string w14 = water ? std::string(14, ' ') : "";
  line("            Average Occupant Exposure (within Bounds)   ", "", "       Avg Applicator Expos in Bounds");
  line("       (Perc. of Total Exposure, included routes only   ", w14, "  (Perc of Tot Exp, included routes only)");
  line("       -------------------------------------------------", w14, "  ---------------------------------------");
  out.Text(water ? "                                 --------------  Oral --------------"
                 : "                                 ------  Oral --------");
  out.EndLine();
  line(water ? "       Inhalation     Dermal     Non-Dietary   Dietary     P-E Water"
             : "       Inhalation     Dermal     Non-Dietary   Dietary",
       "", "    Inhalation     Dermal       Oral    ");
  line(water ? "       ----------   ----------  -------------  ---------   ---------"
             : "       ----------   ----------  -------------  ---------",
       "", "  ----------   ----------  ------------");
  // The water column exists only when the run has water; it is column 5, after dietary.
  const int last = water ? 5 : 4;
  out.Text("     ");
  for (int c = 1; c <= last; ++c) out.Text("  " + Masked("####.######", sums.S[0][static_cast<size_t>(c)] / sums.W));
  if (applicator) {
    for (int c = 1; c <= 3; ++c) out.Text("  " + Masked("####.######", sums.S[1][static_cast<size_t>(c)] / sums.W));
  }
  out.EndLine();
  out.Text("      ");
  for (int c = 1; c <= last; ++c) {
    // Both texts are 13 characters wide, like the averages above, so the columns stay in line
    // whether or not a route is included.
    out.Text(RouteIncluded(in, c) ? "  (" + Masked("###.##", sums.S[0][static_cast<size_t>(c)] * 100 / sums.T) + ")   "
                                  : "    (N/A)    ");
  }
  (void)in;
}

// Continues the line that RouteTable left open, so it must be called directly after it and before
// any line end. The base is the same total, so occupant and applicator percentages are shares of
// one sum.
void ApplicatorPercents(const CECReportInput& in, const CECSums& sums, files::PrintWriter& out) {
  for (int c = 1; c <= 3; ++c) {
    out.Text(RouteIncluded(in, c) ? "  (" + Masked("###.##", sums.S[1][static_cast<size_t>(c)] * 100 / sums.T) + ")   "
                                  : "     (N/A)    ");
  }
}

// Prints three lines for each RUD file: the average exposure, its share of the route's own sum,
// and its share of the total of the included routes. A zero contribution is left blank on all
// three.
void RowTable(const SorvData& data, const CECReportInput& in, const CECSums& sums, bool applicator,
              files::PrintWriter& out) {
  // The first line end closes the percentage line of the route table; the second makes the blank
  // line.
  out.EndLine().EndLine();
  if (applicator) {
    out.Text("  RUD                       Exposure Contribution by RUD File").EndLine();
    out.Text("  File                            (Percent by route)").EndLine();
    out.Text("   #                (Percent of total exposure, included routes only)").EndLine();
    out.Text("  ---  ----------------------------------------------------------------------------------------").EndLine();
  } else {
    out.Text("  RUD       Exposure Contribution by RUD File         ").EndLine();
    out.Text("  File               (Percent by route)               ").EndLine();
    out.Text("   #   (Percent of total expos, included routes only) ").EndLine();
    out.Text("  ---  -----------------------------------------------").EndLine();
  }
  out.EndLine();
  // The entry count may have come from the file's header since the sums were sized, so the size of
  // the table is tested as well.
  for (int e = 1; e <= data.agm.g_NAGMEntries && static_cast<size_t>(e) < sums.A.size(); ++e) {
    const std::array<double, 7>& A = sums.A[static_cast<size_t>(e)];
    const std::string n = numtext::FormatMask(e, "##");
    auto averages = [&](int from) {
      for (int c = from; c < from + 3; ++c) {
        out.Text(A[static_cast<size_t>(c)] != 0 ? "  " + Masked("####.######", A[static_cast<size_t>(c)] / sums.W) : kBlank13);
      }
    };
    auto shares = [&](int from, const std::array<double, 7>& of) {
      for (int c = from; c < from + 3; ++c) {
        // Maps a column back to its route: from 4, column 5 gives 5 - 4 + 1 = 2, the dermal sum of
        // the applicator group.
        const double denominator = of[static_cast<size_t>(c - from + 1)];
        // A route sum of 0 gives a share of 0 instead of a division by zero.
        const double share = denominator == 0 ? 0 : A[static_cast<size_t>(c)] * 100 / denominator;
        out.Text(A[static_cast<size_t>(c)] != 0 ? " (" + Masked("###.###", share) + ") " : kBlank13);
      }
    };
    auto totalShares = [&](int from, const char* notIncluded) {
      for (int c = from; c < from + 3; ++c) {
        if (A[static_cast<size_t>(c)] == 0) {
          out.Text(kBlank13);
        } else if (RouteIncluded(in, c - from + 1)) {
          out.Text(" (" + Masked("###.###", A[static_cast<size_t>(c)] * 100 / sums.T) + ") ");
        } else {
          out.Text(notIncluded);
        }
      }
    };
    out.Text("   " + n + " ");
    averages(1);
    out.Text(std::string(7, ' '));
    if (applicator) {
      out.Text(std::string(6, ' '));
      averages(4);
    }
    out.EndLine();
    out.Text("   " + n + "   ");
    shares(1, sums.S[0]);
    out.Text(std::string(8, ' '));
    if (applicator) {
      out.Text(std::string(6, ' '));
      shares(4, sums.S[1]);
    }
    out.EndLine();
    out.Text("   " + n + "   ");
    totalShares(1, "    (N/A)    ");
    out.Text(std::string(8, ' '));
    if (applicator) {
      out.Text(std::string(6, ' '));
      totalShares(4, "   (N/A)     ");
    }
    out.EndLine().EndLine();
  }
}

// ------------------------------------------------------------- the listing

struct WorkRecord {
  int32_t pid = 0, household = 0;
  int16_t spnum = 0, iteration = 0, sex = 0, age = 0;
  float bodyWeight = 0;
  int32_t weight = 0;
  std::array<float, 8> routes{};  ///< (0,0), (1,0), (0,1), (1,1), (0,2), (1,2), (0,3), (1,3)
  float dietary = 0, water = 0;
  int16_t waterYear = 0;
  // Groups alternate within each column, so group 1 of column 2 is at 2 * 2 + 1 = 5. Group must be
  // 0 or 1 and column 0 to 3.
  float Route(int g, int c) const { return routes[static_cast<size_t>(c * 2 + g)]; }
};

// Lays the fields out at fixed byte offsets. Decode reads the same offsets, and the two must agree
// field by field.
std::vector<uint8_t> Encode(const WorkRecord& w) {
  files::RecordBuilder b(kWorkRecordLength);
  b.SetLong(0, w.pid).SetLong(4, w.household).SetInteger(8, w.spnum).SetInteger(10, w.iteration);
  b.SetInteger(12, w.sex).SetInteger(14, w.age).SetSingle(16, w.bodyWeight).SetLong(20, w.weight);
  for (size_t k = 0; k < 8; ++k) b.SetSingle(24 + 4 * k, w.routes[k]);
  b.SetSingle(56, w.dietary).SetSingle(60, w.water).SetInteger(64, w.waterYear);
  return b.bytes();
}

WorkRecord Decode(const files::RecordView& v) {
  WorkRecord w;
  w.pid = v.Long(0), w.household = v.Long(4), w.spnum = v.Integer(8), w.iteration = v.Integer(10);
  w.sex = v.Integer(12), w.age = v.Integer(14), w.bodyWeight = v.Single(16), w.weight = v.Long(20);
  for (size_t k = 0; k < 8; ++k) w.routes[k] = v.Single(24 + 4 * k);
  w.dietary = v.Single(56), w.water = v.Single(60), w.waterYear = v.Integer(64);
  return w;
}

// Total exposure of one record, used both as the sort key and as the printed total. With AGM
// entries it is column 0 of both groups; without them it is dietary plus water.
float ListingTotal(const WorkRecord& w, int16_t agmEntries) {
  return agmEntries > 0 ? w.Route(0, 0) + w.Route(1, 0) : w.dietary + w.water;
}

// Picks the wide heading with applicator columns or the narrow one, by the same setting as
// ListingLine. The tab stops 155 and 119 for the water year must match those used there.
void ListingHeadings(const SorvData& data, bool water, files::PrintWriter& out) {
  const bool perKg = data.run.g_PerBodyWeight != 0;
  if (data.run.g_ApplicatorAges != 0) {
    out.Text(perKg ? " -------------Demographics-----------------  ------------------------Exposure (mg/kg-BodyWt/day)-------------------------------------------------------"
                   : " -------------Demographics-----------------  ------------------------Exposure (mg/day)-----------------------------------------------------------------");
    out.EndLine();
    out.Text(" PID   HH#  SPNUM Iteration Sex Age BodyWt      Total       Dietary    PE-Water   ---------Inhal--------- --------Dermal-------- --------Oral----------");
    if (water) out.Tab(155).Text("  PE  ");
    out.EndLine();
    out.Text("                                    (kg)                                         Post-Occ   Applicator   Post-Occ   Applicator  Post-Occ   Applicator");
    if (water) out.Tab(155).Text(" Year ");
    out.EndLine();
  } else {
    out.Text(perKg ? " -------------Demographics---------------  ----------------------------Exposure (mg/kg-BodyWt/day)----------------"
                   : " -------------Demographics---------------  ----------------------------Exposure (mg/day)--------------------------");
    out.EndLine();
    out.Text(" PID   HH#  SPNUM Iteration Sex Age BodyWt    Total       Dietary     PE-Water     Inhal       Dermal      Oral");
    if (water) out.Tab(119).Text("  PE  ");
    out.EndLine();
    out.Text("                                     (kg)                             ");
    if (water) out.Tab(119).Text(" Year ");
    out.EndLine();
  }
}

void ListingLine(const SorvData& data, const WorkRecord& w, bool water, int16_t agmEntries, files::PrintWriter& out) {
  const char* exposureMask = "####.#######";
  out.Tab(1).Text(Masked("#####", w.pid)).Tab(7).Text(Masked("#####", w.household));
  out.Tab(15).Text(Masked("##", w.spnum)).Tab(21).Text(Masked("####", w.iteration));
  out.Tab(30).Text(w.sex == 1 ? "M" : "F");
  // The sign of the age chooses its unit: -7 prints as 7M, 0 as 0M and 5 as 5Y.
  out.Tab(33).Text(Masked("##", std::abs(w.age)) + (w.age <= 0 ? "M" : "Y"));
  out.Tab(37).Text(Masked("###.#", w.bodyWeight));
  out.Tab(45).Text(Masked(exposureMask, ListingTotal(w, agmEntries)));
  out.Tab(57).Text(Masked(exposureMask, w.dietary)).Tab(69).Text(Masked(exposureMask, w.water));
  const bool wide = data.run.g_ApplicatorAges != 0;
  if (wide) {
    // Group runs inside route, so the occupant's value stands left of the applicator's, as the
    // heading has it. The six columns start at 81, 93, 105, 117, 129 and 141, which leaves 155
    // free for the water year.
    int column = 81;
    for (int c = 1; c <= 3; ++c) {
      for (int g = 0; g <= 1; ++g, column += 12) out.Tab(column).Text(Masked(exposureMask, w.Route(g, c)));
    }
  } else {
    for (int c = 1; c <= 3; ++c) out.Tab(81 + 12 * (c - 1)).Text(Masked(exposureMask, w.Route(0, c)));
  }
  if (water) out.Tab(wide ? 155 : 119).Number(w.waterYear);
  out.EndLine();
}

}  // namespace

// Sorts positions 1..n of the index so that the keys they refer to ascend; the keys themselves
// stay in place and element 0 is unused. It is a quicksort with its own stack in place of
// recursion. Keys 5, 2, 9 with index 1, 2, 3 give index 2, 1, 3. Equal keys may change their
// order.
void SortIndexBySingle(int32_t n, std::vector<int32_t>& index, const std::vector<float>& key) {
  std::vector<std::pair<int32_t, int32_t>> stack;
  if (n > 1) stack.push_back({1, n});
  auto K = [&](int32_t k) { return key[static_cast<size_t>(index[static_cast<size_t>(k)])]; };
  while (!stack.empty()) {
    const auto [first, last] = stack.back();
    stack.pop_back();
    // A pair needs one comparison at most. Ranges of a single element are not pushed at all.
    if (last - first == 1) {
      if (K(first) > K(last)) std::swap(index[static_cast<size_t>(first)], index[static_cast<size_t>(last)]);
      continue;
    }
    // Kept as a value, because the swaps below can move another record into the middle position.
    const float pivot = K((first + last) / 2);
    int32_t i = first, j = last;
    // Both scans stop at a key equal to the pivot, which keeps them inside the range. When they
    // have crossed, first..j and i..last are what remains to be sorted.
    while (i <= j) {
      while (K(i) < pivot) ++i;
      while (K(j) > pivot) --j;
      if (i <= j) {
        std::swap(index[static_cast<size_t>(i)], index[static_cast<size_t>(j)]);
        ++i;
        --j;
      }
    }
    if (first < j) stack.push_back({first, j});
    if (i < last) stack.push_back({i, last});
  }
}

// Second pass over the record file, which writes the listing. It sets status 1 on a failure and 3
// when there are no records, and leaves it alone on success, so the caller must pass 0.
void WriteCECIndividualRecords(ui::Host& host, const ReportContext& context, SorvData& data,
                               const CECReportInput& in, int32_t records, int16_t& status) {
  files::ItemReader reader;
  CECHeader h;
  const CECFileShape shape = CECShapeOf(data.run);
  if (!reader.Open(kCECRecordFileName).ok() || !ReadCECHeader(reader, shape, h)) {
    ReadFailed(host, status);
    return;
  }
  RunParameters& r = data.run;
  // From here the header's values replace those in SorvData. Dietary fields are taken over only
  // when the run has dietary or water exposure, and the route switches only with AGM entries;
  // otherwise the run's own stay.
  r.g_AnalysisName = h.analysisName;
  r.g_Iterations = h.iterations;
  r.g_Seed = h.seed;
  if (shape.dietaryOrWater) {
    r.g_ResidueFile = h.residueFile;
    r.g_UseSecondAdjustment = h.useSecondAdjustment;
    r.g_DietaryPotency = h.dietaryPotency;
  }
  data.agm.g_NAGMEntries = h.agmEntries;
  if (h.agmEntries > 0) {
    r.g_IncludeInhalation = h.includeInhalation, r.g_IncludeDermal = h.includeDermal, r.g_IncludeOral = h.includeOral;
  }
  files::RecordFile work;
  if (!work.Open(kCECWorkFileName, kWorkRecordLength, files::RecordMode::kCreate).ok()) {
    ReadFailed(host, status);
    return;
  }
  // Index and key begin with an unused element, so that their positions match the work file's
  // record numbers, which start at 1.
  std::vector<int32_t> index(1, 0);
  std::vector<float> key(1, 0);
  CECRecord record;
  bool damaged = false;
  int32_t count = 0;
  while (ReadCECRecord(reader, shape, record, damaged)) {
    WorkRecord w;
    w.pid = record.pid, w.household = record.household, w.spnum = record.spnum, w.iteration = record.iteration;
    w.sex = record.sex, w.age = record.age, w.bodyWeight = record.bodyWeight, w.weight = record.weight;
    w.waterYear = record.waterYear;
    for (const CECRouteValue& v : record.routes) {
      // Columns 0 to 3 go to the route array for both groups, dietary and water to their own
      // fields for group 0. Other combinations are dropped.
      if (v.group >= 0 && v.group <= 1 && v.column >= 0 && v.column <= 3) {
        w.routes[static_cast<size_t>(v.column * 2 + v.group)] = v.value;
      } else if (v.group == 0 && v.column == 4) {
        w.dietary = v.value;
      } else if (v.group == 0 && v.column == 5) {
        w.water = v.value;
      }
    }
    ++count;
    work.Write(count, Encode(w));
    index.push_back(count);
    key.push_back(ListingTotal(w, h.agmEntries));
  }
  (void)records;
  // The work file is closed here because it is opened again for reading below.
  if (damaged || !work.Close().ok()) {
    ReadFailed(host, status);
    return;
  }
  if (count == 0) {
    host.MsgBox("There are no CEC records within the exposure boundaries that you specified. Can't generate CEC report. "
                "Look at exposure analysis to find acceptable exposure boundaries.",
                ui::vbOKOnly | ui::vbInformation, "OBRIL CEC Analysis");
    // Removes a listing left from before, so that none remains that does not belong to these
    // bounds. Status 3 then also keeps WriteCECReport from writing the summary.
    files::RemoveFileIfPresent(kCECListingFileName);
    status = 3;
    return;
  }
  SortIndexBySingle(count, index, key);
  if (!work.Open(kCECWorkFileName, kWorkRecordLength, files::RecordMode::kRead).ok()) {
    ReadFailed(host, status);
    return;
  }
  files::PrintWriter out;
  (void)out.Open(kCECListingFileName);
  int16_t lineCount = 0;
  PrintReportHeader(context, 0, lineCount, h.iterations, h.seed, r.g_AnalystComments, 6, out, false);
  out.EndLine();
  BoundLines(h, in.CECBoundKind, out);
  out.Text("Number of records in this file =").Number(count).EndLine().EndLine();
  ListingHeadings(data, shape.water, out);
  std::vector<uint8_t> bytes(kWorkRecordLength);
  // The index ascends, so it is walked from the end to put the highest exposure first. Only the
  // index and keys are held in memory; each record is read back by its number.
  for (int32_t k = count; k >= 1; --k) {
    work.Read(index[static_cast<size_t>(k)], bytes);
    ListingLine(data, Decode(files::RecordView(bytes)), shape.water, h.agmEntries, out);
  }
  work.Close();
  if (!OutputWritten(host, kCECListingFileName, out.Commit())) status = 1;
}

// Returns true only when the report was written and also copied to its saved name. The sums come
// first because a damaged file must stop everything and because the listing takes their count.
bool WriteCECReport(ui::Host& host, const ReportContext& context, SorvData& data, const CECReportInput& in,
                    int16_t& status) {
  CECHeader h;
  CECSums sums;
  if (!SumRecords(host, data, in, h, sums, status)) return false;
  WriteCECIndividualRecords(host, context, data, in, sums.count, status);
  // Relies on status having been 0 on entry, since the listing does not reset it.
  if (status != 0) return false;
  bool applicator = false;
  // Applicator columns are printed when a weighted sum of group 1 differs from 0. Column 0 is not
  // consulted.
  for (int c = 1; c <= 4; ++c) applicator = applicator || sums.S[1][static_cast<size_t>(c)] != 0;
  files::PrintWriter out;
  (void)out.Open(kCECReportFileName);
  int16_t lineCount = 0;
  PrintReportHeader(context, 1, lineCount, h.iterations, h.seed, data.run.g_AnalystComments, 5, out, false);
  out.EndLine();
  PrintPopulationParameters(out, lineCount, *in.populationText, context.selection, *in.divisionNames, in.ageMode);
  out.EndLine();
  BoundLines(h, in.CECBoundKind, out);
  // Records can be present and still have a total weight of 0. The report is then written with
  // this sentence alone in place of the tables, and the call fails with status 1.
  if (sums.W == 0) {
    out.Text("There was no exposure within the exposure boundaries set for the CEC.").EndLine();
    (void)OutputWritten(host, kCECReportFileName, out.Commit());
    status = 1;
    return false;
  }
  BasisLines(in, sums, out);
  // On an unknown route the function leaves before Commit.
  if (!InputFileLines(host, data, h, out)) {
    status = 1;
    return false;
  }
  const bool water = in.NGroup0Columns >= 5;
  RouteTable(in, sums, applicator, water, out);
  if (data.run.g_NonDietaryYN == "Y") {
    if (applicator) ApplicatorPercents(in, sums, out);
    RowTable(data, in, sums, applicator, out);
  } else {
    // Without the RUD file table nothing else would end the open percentage line.
    out.EndLine();
  }
  if (!OutputWritten(host, kCECReportFileName, out.Commit())) {
    status = 1;
    return false;
  }
  // The report itself is complete at this point. If the copy below fails, the function returns
  // false while status stays 0, so a caller has to look at both.
  status = 0;
  const std::string saved = InFolder(data.setup.g_WorkingFolder, in.CECFileName);
  if (common::CopyReportFile(kCECReportFileName, saved).ok()) return true;
  host.MsgBox("Can't save the CEC report as " + saved + ".", ui::vbOKOnly | ui::vbExclamation);
  return false;
}

}  // namespace calendar
