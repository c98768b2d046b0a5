// The residential exposure engine on treatment files read as a run reads
// them: a treatment file of one completed route written from its sections,
// the libraries beside it, the check and the run driver's load, then the
// driver's loops over run entries, days and routes for one person.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calendar/residential/Appexpos.h"
#include "calendar/residential/ResidentialState.h"
#include "calendar/residential/Sampling.h"
#include "tests/calendar/RunRows.h"
#include "tests/calendar/residential/DriverLoop.h"
#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar::testing {

/// A treatment file of one completed route whose header includes group 1
/// only.  Each member is the text of its section after the keyword line.
struct Rud {
  int16_t route = 1;
  std::string treated = " 100";      ///< percent of households, overall
  int16_t normalised = 0;            ///< the route's normalisation flag
  /// SA: probability 1, regular schedule 1 every 13 weeks, in weeks.
  std::string sa = " 1\n 1  2  0\n 1\n 1  13  1  0\n";
  std::string pa = " 0\n";
  std::string days = " 1  0  0  0  0  0  0\n";  ///< one row per kind in use
  std::string weeksSA = " 0\n";
  std::string weeksPA = " 0\n";
  /// Week mode 0; one period to week 52: group 1 contact record 1, the
  /// applicator's record 3.
  std::string contact = " 0\n 1  52\n 1  1\n 3\n";
  /// One through-day scenario for every schedule: persistence 7, the
  /// applicator's residue record 2, one row through day 6 of record 1.
  std::string scenarios = " 1\nASSIGN.1\n 3\n 1 -1\n 1 -1\n 7\n 2\n 1  6\n 1  1\n";
  std::string oral = " 1  0  0\n";  ///< the dermal route's group line
  std::string groups = " 1  0  0  0  0  0";  ///< the population groups included

  std::string Text() const {
    static const char* const kNames[] = {"", "Inhalation", "Dermal", "Oral"};
    std::string flags;
    std::string normalisation;
    for (int r = 1; r <= 3; ++r) {
      flags += r == route ? " 1 " : " 0 ";
      normalisation += r == route && normalised != 0 ? " 1 " : " 0 ";
    }
    std::string text = "Engine test\nSTART\nVersion 9.02\n01-02-2024/03:04:05\nTest treatment\n" + treated +
                       "\n 0  0  0  0  0  0  0  0  0\n" + flags + "\n" + normalisation + "\n" + groups + "\n";
    text += "SA\n" + sa + "PA\n" + pa + "DAYS\n" + days + "WEEKS.SA\n" + weeksSA + "WEEKS.PA\n" + weeksPA;
    text += "OCCEXPOS\nROUTE: " + std::string(kNames[route]) + "\n\"C.SCN\"\n\"R.SRS\"\nCONTACT\n" + contact + scenarios;
    if (route == 2) text += "ORAL\n" + oral;
    return text + "Chem\nComment\n";
  }
};

/// One call's results.
struct DayResult {
  std::array<float, 4> res{};
  std::array<float, 4> applicator{};
  int16_t exposed = 0;
};

struct EngineTest : InputsTest {
  EngineTest() {
    data.program.g_AGMFolder = Folder();
    data.setup.g_WorkingFolder = Folder();
    data.run.g_AgeGroupText = {"", "Infants (<1 yr)", "Children 1-2", "Children 3-5", "Children 6-12", "Teens 13-19 ",
                               "Adults (20-49)", "Other", "Females (13-49)", "Adults (50+)"};
    contacts = "1,0,2,\"Point 2\",\"\",\"\",0\n2,1,1,3,\"Uniform 1 to 3\",\"\",\"\",0\n"
               "3,0,.5,\"Applicator\",\"\",\"\",0\n";
    residues = "1,0,.5,\"Point .5\",\"\",\"\",0\n2,0,4,\"Applicator\",\"\",\"\",0\n";
  }

  /// Writes the libraries and the treatment files (one run row each, each
  /// its own run entry unless `entries` groups them), checks and loads
  /// them, and sizes the engine's tables for a period.
  void Load(const std::vector<Rud>& files, const std::vector<std::string>& linkCodes = {},
            const std::vector<float>& linkPercents = {}) {
    folder.Write("C.SCN", "Contacts\nCONTACTSUBSET\n" + contacts);
    folder.Write("R.SRS", "Residues\nRESIDUESUBSET\n" + residues);
    std::vector<RunRow> rows;
    for (size_t i = 0; i < files.size(); ++i) {
      rows.push_back({folder.Write("T" + std::to_string(i + 1) + ".RUD", files[i].Text()), files[i].route});
    }
    ASSERT_EQ(CheckAndLoad(Host(), data, rows), 0) << Transcript();
    for (size_t i = 0; i < linkCodes.size(); ++i) data.agm.g_AGMLinkCode[i + 1] = linkCodes[i];
    for (size_t i = 0; i < linkPercents.size(); ++i) data.agm.g_AGMLinkPercent[i + 1] = linkPercents[i];
    if (entries.empty()) {
      for (int16_t t = 1; t <= static_cast<int16_t>(rows.size()); ++t) entries.push_back({t});
    }
    DimensionResidentialTables(data, state, periodDays, 1, static_cast<int16_t>(entries.size()));
  }

  PersonDays Settings() {
    PersonDays p;
    p.isApplicator = isApplicator;
    p.person = person;
    p.periodDays = periodDays;
    p.firstDay = firstDay;
    p.timePass = timePass;
    p.trace = traceOn ? &trace : nullptr;
    return p;
  }

  /// One call for row t on a day of the period.
  DayResult Call(int16_t entry, int16_t t, int16_t dayIndex, int16_t firstRouteCall) {
    CallAppexpos(*host, data, state, args, Settings(), entry, t, dayIndex, firstRouteCall);
    return {args.ResExposure, args.ApplicatorExposure, args.ExposedToday};
  }

  /// The person's period: results by row and day of the driver's walk.
  std::map<int16_t, std::vector<DayResult>> Person(const std::string& answers = "") {
    Host(answers);
    std::map<int16_t, std::vector<DayResult>> results;
    for (const auto& entry : entries) {
      for (int16_t t : entry) results[t].resize(static_cast<size_t>(periodDays) + 1);
    }
    WalkPerson(*host, data, state, args, entries, Settings(), [&](int16_t t, int16_t day) {
      results[t][static_cast<size_t>(day)] = {args.ResExposure, args.ApplicatorExposure, args.ExposedToday};
    });
    return results;
  }

  /// The days (of the year) on which row t's route result was `value`.
  static std::vector<int16_t> DaysWith(const std::vector<DayResult>& row, int16_t route, float value) {
    std::vector<int16_t> days;
    for (size_t d = 1; d < row.size(); ++d) {
      if (row[d].res[static_cast<size_t>(route)] == value) days.push_back(static_cast<int16_t>(d));
    }
    return days;
  }

  std::string contacts;
  std::string residues;
  std::vector<std::vector<int16_t>> entries;
  ResidentialState state;
  AppexposArgs args;
  files::PrintWriter trace;
  bool traceOn = false;
  int16_t isApplicator = 0;
  int16_t periodDays = 365;
  int16_t firstDay = 1;
  int16_t timePass = 0;
  std::array<int16_t, 8> person{0, 0, 1, 0, 35, 1, 0, 0};
};

/// The days a..b.
inline std::vector<int16_t> Days(int16_t a, int16_t b) {
  std::vector<int16_t> days;
  for (int16_t d = a; d <= b; ++d) days.push_back(d);
  return days;
}

inline std::vector<int16_t> Joined(std::vector<std::vector<int16_t>> parts) {
  std::vector<int16_t> days;
  for (const auto& p : parts) days.insert(days.end(), p.begin(), p.end());
  std::sort(days.begin(), days.end());
  return days;
}

}  // namespace calendar::testing
