#include "calendar/residential/Sampling.h"

#include <gtest/gtest.h>

#include "calendar/residential/BodyFactor.h"
#include "calendar/residential/DecayFactors.h"

namespace calendar {
namespace {

// Cumulative table 1 of row 1 with the given points (probability, value).
LibraryTables Table(const std::vector<std::pair<float, float>>& points) {
  LibraryTables t;
  const int32_t n = static_cast<int32_t>(points.size());
  t.g_CumDistNPoints.Dim({{1, 1}, {1, 1}});
  t.g_CumDistProb.Dim({{1, 1}, {1, 1}, {1, n}});
  t.g_CumDistValue.Dim({{1, 1}, {1, 1}, {1, n}});
  t.g_CumDistNPoints(1, 1) = static_cast<int16_t>(n);
  for (int32_t j = 1; j <= n; ++j) {
    t.g_CumDistProb(1, 1, j) = points[static_cast<size_t>(j - 1)].first;
    t.g_CumDistValue(1, 1, j) = points[static_cast<size_t>(j - 1)].second;
  }
  return t;
}

TEST(SamplingTest, ACumulativeTableIsInvertedBetweenItsPoints) {
  const LibraryTables t = Table({{0, 0}, {.5f, 10}, {1, 20}});
  EXPECT_EQ(InterpolateEmpiricalDistribution(.25f, 1, 1, t), 5.0f);
  EXPECT_EQ(InterpolateEmpiricalDistribution(.75f, 1, 1, t), 15.0f);
  EXPECT_EQ(InterpolateEmpiricalDistribution(0, 1, 1, t), 0.0f);
  EXPECT_EQ(InterpolateEmpiricalDistribution(.5f, 1, 1, t), 10.0f);
  // Beyond the last point the last segment goes on.
  EXPECT_EQ(InterpolateEmpiricalDistribution(.95f, 1, 1, Table({{0, 0}, {.9f, 9}})), 9.5f);
  // A falling table below 0 gives 0; a table the row does not have, 0.
  EXPECT_EQ(InterpolateEmpiricalDistribution(.9f, 1, 1, Table({{0, 1}, {.5f, -1}})), 0.0f);
  EXPECT_EQ(InterpolateEmpiricalDistribution(.5f, 1, 2, t), 0.0f);
}

TEST(SamplingTest, APositionInADistributionFileIsAValueTheLodValueOrZero) {
  // 3 values, 2 at the limit of detection, 5 zeros.
  const std::vector<float> store{9, 9, 1.5f, 2.5f, 3.5f, 9};
  DistributionFileStats file;
  file.NValues = 3;
  file.NValuesLOD = 5;
  file.NValuesAll = 10;
  file.LODValue = .01f;
  file.FirstRecord = 3;
  const struct {
    float u, value;
  } cases[] = {{0, 1.5f}, {.1f, 2.5f}, {.29f, 3.5f}, {.3f, .01f}, {.49f, .01f}, {.5f, 0}, {.99999988f, 0}};
  for (const auto& c : cases) EXPECT_EQ(DrawStoredValue(c.u, file, store), c.value) << c.u;
  EXPECT_EQ(DrawStoredValue(.5f, DistributionFileStats(), store), 0.0f);  // a file of no entries
}

// A Pareto record keeps its location in parameter 1 and its shape in
// parameter 2, as the library stores it: location 1 and shape 2 have the
// median 1 x 2^(1/2) and give 1 / .25^(1/2) = 2 at .75.  The cap is the
// caller's (a contact record has none).
TEST(SamplingTest, AParetoRecordIsDrawnWithItsLocationFirst) {
  const struct {
    float u, p3, cap, want;
  } cases[] = {{.5f, 0, 0, 1.41421354f}, {.75f, 0, 0, 2}, {.75f, 9, 1.8f, 1.8f}, {.75f, 1.8f, 0, 2}};
  for (const auto& c : cases) {
    float value = -1;
    EXPECT_TRUE(ParametricValue(2, c.u, 1, 2, c.p3, c.cap, value));
    EXPECT_EQ(value, c.want) << c.u << " " << c.p3 << " " << c.cap;
  }
}

// The check of a run's library records draws them as the engine does: a
// residue Pareto record is capped by parameter 3, a contact one is not; a
// constant-library reference is named by its library and record.
TEST(SamplingTest, LibraryRecordsWhoseDrawsASingleCannotHoldAreNamed) {
  const auto check = [](int16_t type, float p3, bool contact, int16_t refType) {
    SorvData data;
    data.agm.g_RunRUDNames = {"", "A.RUD"};
    data.scenario.g_RUDContactLibPath.Dim({{1, 1}});
    data.scenario.g_RUDResidueLibPath.Dim({{1, 1}});
    data.scenario.g_RUDContactLibPath(1) = "C.SCN";
    data.scenario.g_RUDResidueLibPath(1) = "R.SRS";
    LibraryTables& lib = data.library;
    for (bool c : {true, false}) {
      DimArray<int16_t, 2>& types = c ? lib.g_ContactDistType : lib.g_ResidueDistType;
      DimArray<float, 3>& params = c ? lib.g_ContactParams : lib.g_ResidueParams;
      types.Dim({{1, 1}, {0, 3}});
      params.Dim({{1, 1}, {0, 3}, {1, 3}});
      types(1, 1) = 1;  // uniform 0 to 1
      params(1, 1, 2) = 1;
      if (c == contact) {  // record 3: location .001, shape .001
        types(1, 3) = type;
        params(1, 3, 1) = .001f;
        params(1, 3, 2) = .001f;
        params(1, 3, 3) = p3;
      }
    }
    lib.g_NConstRefs = 1;
    lib.g_ConstRefType = {0, refType};
    lib.g_ConstRefFile = {"", "/LIB/M.MRS"};
    lib.g_ConstRefRecord = {0, 7};
    lib.g_ConstRefParams.Dim({{0, 1}, {1, 3}});
    lib.g_ConstRefParams(1, 1) = 1;
    lib.g_ConstRefParams(1, 2) = 1e38f;  // a normal or lognormal sd beyond the range
    const common::EngineOutcome outcome = CheckLibraryDraws(data);
    return outcome.ok() ? std::string() : outcome.message.text;
  };
  const std::string tail = " can draw values too large to compute with. Please correct its parameters in the library. "
                           "Can't continue.";
  EXPECT_EQ(check(2, 0, false, -1), "Record 3 of the residue library R.SRS in RUD file A.RUD" + tail);
  EXPECT_EQ(check(2, 50, false, -1), "");
  EXPECT_EQ(check(2, 50, true, -1), "Record 3 of the contact library C.SCN in RUD file A.RUD" + tail);
  EXPECT_EQ(check(14, 0, true, -1), "");  // an either-or record draws nothing of its own
  EXPECT_EQ(check(1, 0, true, 4), "Record 7 of the library /LIB/M.MRS" + tail);
  EXPECT_EQ(check(1, 0, true, 12), "");  // a binary reference: parameter 1 is a probability
}

// The references drawn for a person-iteration: a point value takes no
// draw, so the uniform reference after it gets the first draw of the
// platform generator (.7055475), the binary one the second (.533424).
TEST(SamplingTest, TheIndividualConstantsTakeOneDrawEachButPointValues) {
  SorvData data;
  LibraryTables& lib = data.library;
  lib.g_NConstRefs = 5;
  lib.g_ConstRefType = {0, -1, 1, 12, 4, 6};
  lib.g_ConstRefParams.Dim({{0, 5}, {1, 3}});
  const float params[6][3] = {{}, {2.5f, 0, 0}, {0, 10, 0}, {.6f, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  for (int16_t i = 1; i <= 5; ++i) {
    for (int16_t k = 1; k <= 3; ++k) lib.g_ConstRefParams(i, k) = params[i][k - 1];
  }
  DistributionFileStats cl;
  cl.NValues = 2;
  cl.NValuesLOD = 2;
  cl.NValuesAll = 2;
  cl.FirstRecord = 1;
  data.dist.g_CL = {DistributionFileStats(), cl};
  ResidentialState state;
  state.stores.cl = {4, 8};
  state.g_ConstRefValue.assign(6, 0);
  int16_t status = 0;
  SampleDistributionSet(data, state, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(state.g_ConstRefValue[1], 2.5f);
  EXPECT_EQ(state.g_ConstRefValue[2], static_cast<float>(10 * static_cast<double>(0.70554751157760620f)));
  EXPECT_EQ(state.g_ConstRefValue[3], 1.0f);  // .533424 < .6
  EXPECT_GT(state.g_ConstRefValue[4], 0.0f);  // a normal draw at .5795186
  EXPECT_EQ(state.g_ConstRefValue[5], 4.0f);  // .2895625 of 2 entries: the first
}

TEST(SamplingTest, AStampedTableIsEmptyAgainAfterClear) {
  StampedTable t;
  t.Size(3);
  t.Set(2, -1);
  t.Set(7, 5);  // outside: not kept
  EXPECT_EQ(t.Get(2), -1.0f);
  EXPECT_EQ(t.Get(7), 0.0f);
  t.Clear();
  EXPECT_EQ(t.Get(2), 0.0f);
  t.Set(3, 4);
  EXPECT_EQ(t.Get(3), 4.0f);
}

TEST(SamplingTest, LinkCodesAreClassifiedOnce) {
  const struct {
    const char* code;
    RowLink::Kind kind;
    int16_t number, letter;
  } cases[] = {{"", RowLink::kBlank, 0, 0},     {" ", RowLink::kBlank, 0, 0},   {"1", RowLink::kNumber, 1, 0},
               {"4", RowLink::kNumber, 4, 0},   {"2.0", RowLink::kNumber, 0, 0}, {"7", RowLink::kNumber, 0, 0},
               {"C", RowLink::kGroup, 0, 3},    {"Z", RowLink::kGroup, 0, 26},  {"c", RowLink::kGroup, 0, 0}};
  for (const auto& c : cases) {
    const RowLink link = ClassifyLinkCode(c.code);
    EXPECT_EQ(link.kind, c.kind) << c.code;
    EXPECT_EQ(link.code, c.number) << c.code;
    EXPECT_EQ(link.letter, c.letter) << c.code;
  }
}

// Figures of engine_reference.py.
TEST(BodyFactorTest, SurfaceAreaAndBreathingRateByTheirFormulas) {
  std::array<int16_t, 8> person{};
  float factor = 0;
  EXPECT_TRUE(ComputeBodyFactor(1, factor, person, 70, 170));
  EXPECT_EQ(factor, 183.12893676757812f);
  const struct {
    float weight;
    int16_t age, sex;
    float factor;
  } cases[] = {{70, 35, 1, .39448127150535583f}, {70, 35, 2, .3328875005245209f}, {12, 2, 1, .16093124449253082f},
               {12, 3, 1, .18281249701976776f},  {60, 59, 2, .31376251578330994f}, {60, 60, 0, .28321874141693115f},
               {70, 29, 1, .4109624922275543f},  {70, 30, 1, .39448127150535583f}};
  for (const auto& c : cases) {
    person[4] = c.age;
    person[5] = c.sex;
    EXPECT_TRUE(ComputeBodyFactor(2, factor, person, c.weight, 0));
    EXPECT_EQ(factor, c.factor) << c.weight << " " << c.age << " " << c.sex;
  }
  factor = -1;
  EXPECT_FALSE(ComputeBodyFactor(3, factor, person, 70, 170));  // the caller's fault: "Error @ 30"
  EXPECT_EQ(factor, -1);
}

TEST(DecayFactorsTest, HalfLivesAndStraightLines) {
  float f[3] = {};
  FillHalfLifeDecayFactors(0, 2, 1, f);
  EXPECT_EQ(f[0], 1.0f);
  EXPECT_EQ(f[1], .5f);
  EXPECT_EQ(f[2], .25f);
  FillLinearDeclineFactors(3, 3, 10, f);
  EXPECT_EQ(f[0], .7f);
  FillLinearDeclineFactors(10, 12, 10, f);
  EXPECT_EQ(f[0], 0.0f);
  EXPECT_EQ(f[2], 0.0f);
  f[0] = 9;
  FillLinearDeclineFactors(4, 3, 10, f);  // first after last: nothing written
  EXPECT_EQ(f[0], 9.0f);
  FillLinearDeclineFactors(4, 4, 0, f);
  EXPECT_EQ(f[0], 0.0f);
}

}  // namespace
}  // namespace calendar
