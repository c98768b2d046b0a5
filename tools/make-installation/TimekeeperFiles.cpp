/*
 * Composes the whole time-allocation text in memory, then saves it through one PrintWriter whose
 * commit result goes to the output's check. The season table and the group count come first. Each
 * age group then gets four seasons, each with a weekday block before its weekend block.
 */
#include "tools/make-installation/TimekeeperFiles.h"

#include <string>

#include "calendar/inputs/TimekeeperFile.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"

namespace installation {
namespace {

// Hours inside grow with age and shrink in summer; the two schedules of a
// block split their probability 0.6 / 0.4.
std::string Block(const char* keyword, int group, int season, bool weekend) {
  // For group 1 on a summer weekday this gives 8 + 1 - 3 = 6 hours inside, against 2 + 3 = 5
  // outside.
  const float inside = static_cast<float>(8 + group) - (season == 3 ? 3.0f : 0.0f) - (weekend ? 2.0f : 0.0f);
  const float outside = static_cast<float>(2 + season) + (weekend ? 1.5f : 0.0f);
  std::string text = std::string(keyword) + " 2\r\n";
  text += ".6, " + numtext::ShortText(inside) + ", " + numtext::ShortText(outside) + "\r\n";
  // The second schedule moves one hour from outside to inside, so both schedules of a block have
  // the same total, at most 21 hours.
  text += ".4, " + numtext::ShortText(inside + 1.0f) + ", " + numtext::ShortText(outside - 1.0f) + "\r\n";
  return text;
}

}  // namespace

void WriteTimekeeperFiles(Output& out) {
  std::string text = "NSEASONS: 4\r\n"
                     "SEASONMONTHS(1): 12, 1, 2\r\n"
                     "SEASONMONTHS(2): 3, 4, 5\r\n"
                     "SEASONMONTHS(3): 6, 7, 8\r\n"
                     "SEASONMONTHS(4): 9, 10, 11\r\n";
  // Taken from the table, so the stated count agrees with the sections the loop writes.
  text += "NAGEGROUPS: " + std::to_string(std::size(kTimekeeperAgeGroups)) + "\r\n";
  int group = 0;
  for (const auto& ages : kTimekeeperAgeGroups) {
    ++group;
    text += "AGEGROUP: " + std::to_string(group) + ", " + std::to_string(ages[0]) + ", " + std::to_string(ages[1]) +
            "\r\n";
    for (int season = 1; season <= 4; ++season) {
      text += "SEASON(" + std::to_string(season) + ")\r\n";
      text += Block("WEEKDAYS:", group, season, false);
      text += Block("WEEKENDS:", group, season, true);
    }
  }
  files::PrintWriter file;
  file.Open(out.Path(calendar::kTimekeeperFileName));
  file.Text(text);
  out.Check(file.Commit(), calendar::kTimekeeperFileName);
}

}  // namespace installation
