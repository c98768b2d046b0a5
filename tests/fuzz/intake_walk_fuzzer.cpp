// Feeds arbitrary bytes to the matching-file generator's walk over a
// survey intake file (the suite's shared survey walk), with criteria and a
// stated survey size chosen by the first bytes: a walk may stop on a
// damaged or short file, never crash or loop, and the participants it
// numbers have consecutive PIDs and codes of seven digits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/SurveyIntakeWalk.h"
#include "matching/SurveyWalk.h"
#include "tests/fuzz/AnsweringHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  fuzzing::EnterScratchFolder();
  std::array<int16_t, matching::kCriteriaBoxes> boxes{};
  for (size_t i = 0; i < boxes.size(); ++i) boxes[i] = (data[i / 8] >> (i % 8)) & 1;
  fuzzing::WriteFile("exp4n1.ran", data + 6, size - 6);
  std::vector<matching::PidDemogLine> lines;
  std::string problem;
  common::SurveyIntakeWalk walk(false, common::SurveySizeOfSupportFile(data[5] & 0x0F));
  const bool walked = matching::WalkIntakeFile("exp4n1.ran", walk, matching::CriteriaFromBoxes(boxes), lines, problem);
  if (walked != problem.empty()) __builtin_trap();
  if (walked && walk.participants() != static_cast<int32_t>(lines.size())) __builtin_trap();
  if (walked && !walk.Finish() && walk.failure().empty()) __builtin_trap();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].pid != static_cast<int16_t>(i + 1)) __builtin_trap();
    if (walked && lines[i].code.size() != 7) __builtin_trap();
  }
  return 0;
}
