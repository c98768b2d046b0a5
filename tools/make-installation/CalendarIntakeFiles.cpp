/*
 * Spreads one generated survey over the calendar intake files and writes two indexes that lead
 * back to its participants. The positions noted while each file is built become the index entries,
 * so the indexes have to be written last.
 */
#include "tools/make-installation/CalendarIntakeFiles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/SurveyIntakeFile.h"
#include "tools/make-installation/CalendarSupportFiles.h"
#include "tools/make-installation/SurveyFiles.h"

namespace installation {
namespace {

constexpr size_t kFiles = sizeof kCalendarIntakeFiles / sizeof kCalendarIntakeFiles[0];

// The file number counts from 1, in the order of kCalendarIntakeFiles.
struct Placed {
  int16_t file = 0;
  ParticipantPosition position;
};

// The survey's households (fillers included) in three runs of nearly equal
// length.
std::vector<std::vector<SurveyHousehold>> SplitInThree(const Survey& survey) {
  std::vector<SurveyHousehold> all;
  for (const auto& file : survey.files) all.insert(all.end(), file.begin(), file.end());
  std::vector<std::vector<SurveyHousehold>> parts(kFiles);
  for (size_t f = 0; f < kFiles; ++f) {
    // Each run starts where the one before ended, so no household is lost or doubled. Ten
    // households in three runs give 3, 3 and 4.
    const size_t from = all.size() * f / kFiles, to = all.size() * (f + 1) / kFiles;
    parts[f].assign(all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to));
  }
  return parts;
}

void WriteIndexes(Output& out, const std::vector<Placed>& participants) {
  std::vector<std::vector<uint8_t>> pids;
  int32_t lastSeqn = 0;
  for (const Placed& p : participants) {
    pids.push_back(common::EncodePidIndexRecord({p.position.seqn, p.position.pid, p.file,
                                                 static_cast<int32_t>(p.position.household),
                                                 static_cast<int32_t>(p.position.person)}));
    lastSeqn = std::max(lastSeqn, p.position.seqn);
  }
  out.WriteRecords(kParticipantIndexFile, common::kPidIndexRecordLength, pids);
  // Record n belongs to seqn n, and numbers without a participant keep 0. With seqns 1 and 3 there
  // are three records, the second holding 0. A seqn has to be at least 1, as it is lowered by one
  // to index the list.
  std::vector<std::vector<uint8_t>> seqns(static_cast<size_t>(lastSeqn), common::EncodeSeqnIndexRecord(0));
  for (const Placed& p : participants)
    seqns[static_cast<size_t>(p.position.seqn) - 1] = common::EncodeSeqnIndexRecord(p.position.pid);
  out.WriteRecords(kSeqnIndexFile, common::kSeqnIndexRecordLength, seqns);
}

}  // namespace

void WriteCalendarIntakeFiles(Output& out, const Options& options, const Catalogue& catalogue) {
  // Other data sets get neither the intake files nor the indexes.
  if (options.dataSet != 2) return;
  out.CreateFolder("consumption");
  const std::vector<std::vector<SurveyHousehold>> parts = SplitInThree(MakeSurvey(options, catalogue));
  std::vector<Placed> participants;
  for (size_t f = 0; f < kFiles; ++f) {
    std::vector<ParticipantPosition> positions;
    out.WriteText(std::string("consumption/") + kCalendarIntakeFiles[f], IntakeFileBytes(parts[f], false, &positions));
    for (const ParticipantPosition& p : positions) participants.push_back({static_cast<int16_t>(f + 1), p});
  }
  WriteIndexes(out, participants);
}

}  // namespace installation
