/*
 * Fills the three slots of a ResidentialEngine with minimal functions and provides two quantile
 * functions. The loader takes two text lines and a route flag from a treatment file, the exposure
 * call reports nothing applied, and the constant draw advances the shared random stream. The
 * quantile functions use no state and map a uniform u onto a value.
 */
#include "calendar/run/ResidentialEngineSeam.h"

#include <cmath>

#include "calendar/run/RunState.h"
#include "platform/files/ItemReader.h"
#include "platform/text/Strings.h"
#include "platform/ui/Constants.h"

namespace calendar {
namespace {

// Grows the table only when the row lies past its end, so rows can be loaded in any order without
// losing earlier ones.
void SizeRow(std::vector<std::string>& table, int16_t row) {
  if (table.size() <= static_cast<size_t>(row)) table.resize(static_cast<size_t>(row) + 1);
}

void LoadTreatmentFileTexts(ui::Host& host, SorvData&, TreatmentRows& rows, const std::string& name, int16_t row,
                            int16_t route, int16_t& status) {
  files::ItemReader in;
  if (!in.Open(name).ok()) {
    host.MsgBox("Can't find the treatment scenario file " + name + ". Can't continue.", ui::vbOKOnly | ui::vbCritical);
    status = 1;
    return;
  }
  std::vector<std::string> lines;
  while (!in.AtEnd()) lines.push_back(in.ReadLine());
  // The line count stands for "no START line found". In that case start + 3 lies past the end and
  // the treatment type becomes empty; a START at index 4 takes the type from index 7.
  size_t start = lines.size();
  for (size_t k = 0; k < lines.size() && start == lines.size(); ++k) {
    if (strings::UpperCase(strings::Trim(lines[k])).rfind("START", 0) == 0) start = k;
  }
  SizeRow(rows.chemicalName, row);
  SizeRow(rows.treatmentType, row);
  if (rows.g_ProbSA.size() <= static_cast<size_t>(row)) rows.g_ProbSA.resize(static_cast<size_t>(row) + 1, 0);
  rows.treatmentType[static_cast<size_t>(row)] = start + 3 < lines.size() ? lines[start + 3] : "";
  rows.chemicalName[static_cast<size_t>(row)] = lines.size() >= 2 ? lines[lines.size() - 2] : "";
  if (route >= 1 && route <= 3) rows.g_RUDRouteFlags[static_cast<size_t>(route)] = 1;
}

}  // namespace

ResidentialEngine SeamEngine() {
  ResidentialEngine engine;
  engine.LoadTreatmentScenarioFile = LoadTreatmentFileTexts;
  engine.Appexpos = [](SorvData&, EngineState&, AppexposCall& call) {
    *call.treatmentState = 0;
    call.eventFlag = 0;
  };
  engine.SampleDistributionSet = [](SorvData& data, EngineState& state, int16_t&) {
    const LibraryTables& lib = data.library;
    for (int i = 1; i <= lib.g_NConstRefs; ++i) {
      const int16_t type = static_cast<size_t>(i) < lib.g_ConstRefType.size() ? lib.g_ConstRefType[static_cast<size_t>(i)] : 0;
      // The drawn value is dropped; the draw only moves the stream on. Type -1 copies its first
      // parameter and uses no draw.
      if (type > 0) state.random.Draw();
      if (type == -1 && lib.g_ConstRefParams.Contains(i, 1)) {
        state.g_ConstRefValue[static_cast<size_t>(i)] = lib.g_ConstRefParams(i, 1);
      }
    }
  };
  return engine;
}

void TriangularQuantileUnclipped(float u, float low, float mode, float high, float& result) {
  // Equal bounds would divide by zero below.
  if (high == low) {
    result = high;
    return;
  }
  const float b = (mode - low) / (high - low);
  // For low 0, mode 2 and high 10, b is 0.2. Then u = 0.05 takes the rising side, d = 0.1 and
  // result 1; u = 0.8 takes the falling side, d = 0.6 and result 6.
  const float d = u <= b ? std::sqrt(u * b) : 1 - std::sqrt((1 - u) * (1 - b));
  result = low + d * (high - low);
}

void UniformQuantileUnclipped(float u, float low, float high, float& result) { result = low + (high - low) * u; }

}  // namespace calendar
