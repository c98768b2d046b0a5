// The installation's treatment files through the whole road of a run (the
// check, the constant-library references, the distribution-file set-up,
// the driver's load, the time-allocation file), then persons through the
// engine.  Every record type of the calendar subsets is drawn on the way;
// no fault may stop the run and every result is a number.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "calendar/residential/Sampling.h"
#include "platform/files/PrintWriter.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/calendar/residential/DriverLoop.h"
#include "tests/calendar/residential/SampleRun.h"
#include "tests/support/TempFolder.h"

namespace calendar {
namespace {

TEST(SampleTreatmentsTest, TheListedFilesRunThroughTheEngine) {
  testing_support::TempInstallation installation;
  ui::ScriptedHost host("answer OK\n");  // the time-allocation file's message
  testing::SampleRun run;
  ASSERT_EQ(testing::PrepareSampleRun(host, installation.folder().path() + "/", run), "") << host.Transcript();
  AppexposArgs args;
  std::array<double, 4> total{};
  std::array<double, 4> applicator{};
  int16_t status = 0;
  for (int person = 0; person < 150; ++person) {
    testing::PersonDays p;
    p.isApplicator = static_cast<int16_t>(person % 2);
    p.person[2] = static_cast<int16_t>(1 + person % 9);
    p.person[4] = static_cast<int16_t>(20 + person % 40);
    p.person[5] = static_cast<int16_t>(1 + person % 2);
    SampleDistributionSet(run.data, run.state, status);
    testing::WalkPerson(host, run.data, run.state, args, run.entries, p, [&](int16_t, int16_t) {
      for (size_t r = 1; r <= 3; ++r) {
        ASSERT_TRUE(std::isfinite(args.ResExposure[r]) && std::isfinite(args.ApplicatorExposure[r]));
        total[r] += args.ResExposure[r];
        applicator[r] += args.ApplicatorExposure[r];
      }
    });
    ASSERT_EQ(args.Abort, 0) << host.Transcript();
  }
  for (size_t r = 1; r <= 3; ++r) EXPECT_GT(total[r], 0.0) << r;
  EXPECT_GT(applicator[1] + applicator[2], 0.0);
}

// The days that a treatment carried on reaches on no route are passed over
// only while no trace is written: a person's every call gives the same
// results with the trace and without.
TEST(SampleTreatmentsTest, APersonsCallsGiveTheSameResultsWithTheTraceAndWithout) {
  testing_support::TempInstallation installation;
  ui::ScriptedHost host("answer OK\nanswer OK\n");  // the time-allocation file's message, twice
  testing::SampleRun quiet, traced;
  ASSERT_EQ(testing::PrepareSampleRun(host, installation.folder().path() + "/", quiet), "") << host.Transcript();
  ASSERT_EQ(testing::PrepareSampleRun(host, installation.folder().path() + "/", traced), "") << host.Transcript();
  struct Result {
    std::array<float, 4> res, applicator;
    int16_t exposed;
    bool operator==(const Result&) const = default;
  };
  auto walk = [&](testing::SampleRun& run, files::PrintWriter* trace, int person, std::vector<Result>& out) {
    AppexposArgs args;
    testing::PersonDays p;
    p.isApplicator = static_cast<int16_t>(person % 2);
    p.person[2] = static_cast<int16_t>(1 + person % 9);
    p.person[4] = static_cast<int16_t>(20 + person % 40);
    p.trace = trace;
    int16_t status = 0;
    SampleDistributionSet(run.data, run.state, status);
    testing::WalkPerson(host, run.data, run.state, args, run.entries, p, [&](int16_t, int16_t) {
      out.push_back({args.ResExposure, args.ApplicatorExposure, args.ExposedToday});
    });
    ASSERT_EQ(args.Abort, 0) << host.Transcript();
  };
  int exposedCalls = 0;
  for (int person = 0; person < 60; ++person) {
    std::vector<Result> a, b;
    files::PrintWriter trace;
    walk(quiet, nullptr, person, a);
    walk(traced, &trace, person, b);
    ASSERT_EQ(a.size(), b.size()) << person;
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_TRUE(a[i] == b[i]) << "person " << person << ", call " << i;
      exposedCalls += a[i].exposed;
    }
  }
  EXPECT_GT(exposedCalls, 0);
}

}  // namespace
}  // namespace calendar
