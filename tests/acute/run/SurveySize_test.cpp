// A run launched from the main window over survey intake files that are
// empty, cut short or damaged: the run stops before any report with the
// message that names the file; over the whole survey it completes.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "acute/frmAcute.h"
#include "acute/inputs/ReportSpecs.h"
#include "acute/reports/AcuteReport.h"
#include "tests/acute/AcuteProgram.h"
#include "tests/support/IntakeFixture.h"
#include "tools/make-installation/SurveyFiles.h"

namespace acute {
namespace {

constexpr int kPersons = 20;

/// The total population's deterministic run of Sample.R08 on an
/// installation of `kPersons` participants whose intake file `file` (0 or
/// 1: Acut1.1, Acut2.1) `spoil` rewrites; the transcript of the launch.
/// The run's boxes are answered OK: a stop's and then the window's.  The
/// calendar program's support file states `stated` participants.
template <typename Spoil>
std::string RunWith(size_t file, Spoil spoil, int boxes = 2, int32_t stated = kPersons) {
  std::string script = "file \"Sample.R08\"\n";
  for (int k = 0; k < boxes; ++k) script += "answer OK\n";
  AcuteProgram p(script);
  EXPECT_TRUE(WriteReportSpecs(AcuteReportSpecs{1, 1, 1, 1, 3, 6, 0}).ok());
  installation::Options options;
  options.persons = kPersons;
  const installation::Survey survey = installation::MakeSurvey(options, p.installation.catalogue());
  const std::string name = std::string("consumption/") + installation::kDailyIntakeFiles[file];
  std::vector<installation::ParticipantPosition> positions;
  const std::string bytes = installation::IntakeFileBytes(survey.files[file], false, &positions);
  EXPECT_EQ(bytes, p.installation.folder().Read(name));  // the file as the installation wrote it
  p.installation.folder().Write(name, spoil(bytes, positions));
  const std::string support = p.installation.folder().Read("SorvSupport.txt");
  const std::string key = "g_LastPIDNHANES& = " + std::to_string(kPersons);
  const size_t at = support.find(key);
  EXPECT_NE(at, std::string::npos);
  p.installation.folder().Write("SorvSupport.txt", std::string(support).replace(
                                                       at, key.size(), "g_LastPIDNHANES& = " + std::to_string(stated)));
  p.context->acuteForm.mnuOpenRes.UserClick();
  p.context->acuteForm.chkStandard(0).UserClick();
  const size_t mark = p.Transcript().size();
  p.context->acuteForm.mnuStart.UserClick();
  const bool completed = p.Transcript().find("Analysis Completed") != std::string::npos;
  EXPECT_EQ(std::filesystem::exists(kAcuteReportFileName), completed);
  return p.Transcript().substr(mark);
}

/// The run's stop with `text`, and the window's word after it.
std::string Stopped(const std::string& text) {
  return Box("PELQ-VIVU Acute", "critical [OK]", text) + "answer OK\n" +
         InfoBox("PELQ-VIVU Acute", "Acute Analysis was not completed.");
}

std::string IntakeFile(size_t file) {
  return std::filesystem::current_path().string() + "/consumption/" + installation::kDailyIntakeFiles[file];
}

using Positions = std::vector<installation::ParticipantPosition>;

TEST(SurveySizeTest, AnEmptyIntakeFileStopsTheRunAndIsNamed) {
  for (size_t file : {0u, 1u}) {
    std::string path;
    const std::string shown = RunWith(file, [&](const std::string&, const Positions&) {
      path = IntakeFile(file);
      return std::string();
    });
    EXPECT_EQ(shown, Stopped("The survey intake file " + path + " is empty. Can't continue.")) << file;
  }
}

TEST(SurveySizeTest, AFileCutCleanlyAfterAHouseholdStopsTheRunAndIsNamed) {
  // The first file without its last participants' households: the second
  // file's first participant does not follow on.
  std::string path, next;
  int32_t kept = 0, nextFirst = 0;
  std::string shown = RunWith(0, [&](const std::string& bytes, const Positions& at) {
    const installation::ParticipantPosition& cut = at[at.size() / 2];
    kept = cut.pid - 1;
    nextFirst = at.back().pid + 1;
    path = IntakeFile(0);
    next = IntakeFile(1);
    return bytes.substr(0, static_cast<size_t>(cut.household - 1));
  });
  EXPECT_EQ(shown, Stopped("The survey intake file " + path + " is cut short: it ends after participant " +
                           std::to_string(kept) + " of the survey, but the next file, " + next +
                           ", begins with participant " + std::to_string(nextFirst) + ". Can't continue."));
  // The last file so: the survey has more participants than the walk.
  shown = RunWith(1, [&](const std::string& bytes, const Positions& at) {
    kept = at.back().pid - 1;
    path = IntakeFile(1);
    return bytes.substr(0, static_cast<size_t>(at.back().household - 1));
  });
  EXPECT_EQ(shown, Stopped("The survey intake file " + path + " is cut short: it ends after participant " +
                           std::to_string(kept) + " of the survey, which has " + std::to_string(kPersons) +
                           " (g_LastPIDNHANES& in SorvSupport.txt). Can't continue."));
}

TEST(SurveySizeTest, MoreParticipantsThanTheCalendarSupportFileStatesStopTheRunAndAreCounted) {
  // The two-day survey's size is stated by the calendar program's support
  // file alone: the dietary one counts no participants.
  std::string path;
  int32_t last = 0;
  const std::string shown = RunWith(
      1,
      [&](const std::string& bytes, const Positions& at) {
        path = IntakeFile(1);
        last = at.back().pid;
        return bytes;
      },
      2, kPersons - 1);
  EXPECT_EQ(shown, Stopped("The survey intake files hold more participants than the survey has: " + path +
                           " ends with participant " + std::to_string(last) + ", but the survey has " +
                           std::to_string(kPersons - 1) + " (g_LastPIDNHANES& in SorvSupport.txt). Can't continue."));
}

TEST(SurveySizeTest, AFileCutInsideARecordOrFullOfGarbageStopsTheRunAsDamaged) {
  const std::string person = "in a person block";
  for (const std::string& how : {person, std::string("garbage")}) {
    std::string path;
    const std::string shown = RunWith(0, [&](const std::string& bytes, const Positions& at) {
      path = IntakeFile(0);
      if (how != person) return testing_support::GarbageBytes();
      return bytes.substr(0, static_cast<size_t>(at[1].person + 10));
    });
    const std::string damaged = "The survey intake file " + path + " is damaged: ";
    EXPECT_EQ(shown.rfind(R"(box "PELQ-VIVU Acute" critical [OK]: )" + damaged, 0), 0u)
        << how << "\n"
        << shown;
  }
}

TEST(SurveySizeTest, AParticipantOutsideTheCodesOfItsFieldsStopsTheRunBeforeAnyPass) {
  // The second participant of the second file; the bytes it is given at an
  // offset of its person block (from 39 on, of its day counts, from 74 on,
  // of its first food item).
  const struct {
    const char* what;
    size_t offset;
    std::string bytes;
    std::string fault;
  } cases[] = {
      {"sex 9", 10, "9", "has the sex code \"9\", but the codes are \"1\" male and \"2\" female"},
      {"sample weight -1", 23, std::string(4, '\xFF'), "has the sample weight -1, but a sample weight is not below 0"},
      {"body weight 0", 39 + 3, std::string(4, '\0'),
       "has the body weight 0 kg, but a body weight is a number of kilograms above 0"},
      {"food form 9999", 74, std::string("\x0F\x27", 2),
       "names the food form 9999 in food item 1 of day 1, but the food form master list holds "},
  };
  for (const auto& c : cases) {
    std::string who;
    const std::string shown = RunWith(1, [&](const std::string& bytes, const Positions& at) {
      const installation::ParticipantPosition& p = at[1];
      std::string spoilt = bytes;
      spoilt.replace(static_cast<size_t>(p.person - 1) + c.offset, c.bytes.size(), c.bytes);
      const auto person = common::DecodePersonBlock(files::RecordView(std::span<const uint8_t>(
          reinterpret_cast<const uint8_t*>(spoilt.data()) + p.person - 1, common::kPersonBlockLength)));
      who = "The survey intake file " + IntakeFile(1) + " is damaged: participant " + std::to_string(p.pid) +
            " (household " + std::to_string(p.seqn) + ", person " + std::to_string(person.PersonNumber) +
            ", at byte " + std::to_string(p.person) + ") ";
      return spoilt;
    });
    // Refused before the calibration pass: the first box is the stop's.
    EXPECT_EQ(shown.rfind(R"(box "PELQ-VIVU Acute" critical [OK]: )" + who + c.fault, 0), 0u) << c.what << "\n"
                                                                                              << shown;
    EXPECT_NE(shown.find("Acute Analysis was not completed."), std::string::npos) << c.what;
  }
}

TEST(SurveySizeTest, TheWholeSurveyCompletes) {
  const std::string shown = RunWith(1, [](const std::string& bytes, const Positions&) { return bytes; }, 1);
  EXPECT_NE(shown.find("Analysis Completed"), std::string::npos) << shown;
}

}  // namespace
}  // namespace acute
