// The treatment file's bounds as the calendar program keeps them: every
// field broken alone stops the run check's parse and the run's load with
// the words the treatment editor uses, naming the file and the line.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "calendar/loading/TreatmentScenarioFile.h"
#include "tests/calendar/RunRows.h"
#include "tests/calendar/inputs/InputsFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TreatmentBoundsCases.h"

namespace calendar {
namespace {

using testing::OkBox;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct TreatmentBoundsTest : ::testing::Test {
  ui::ScriptedHost& Host(const std::string& script = "") {
    host = std::make_unique<ui::ScriptedHost>(script);
    return *host;
  }
  /// The folder of a sample file, with its final "/"; the parses look
  /// for bare library names there.
  std::string FolderOf(const std::string& file) {
    const std::string folder = installation.folder().path() + (file == "Sample.RUD" ? "/work/" : "/");
    data = SorvData();
    data.program.g_AGMFolder = folder;
    data.setup.g_WorkingFolder = folder;
    return folder;
  }

  testing_support::TempInstallation installation;
  std::unique_ptr<ui::ScriptedHost> host;
  SorvData data;
};

TEST_F(TreatmentBoundsTest, EachFieldOutsideItsBoundsStopsTheCheckAndTheRunAtItsLine) {
  for (const testing_support::TreatmentBoundsCase& c : testing_support::TreatmentBoundsCases()) {
    SCOPED_TRACE(c.refusal);
    const std::string folder = FolderOf(c.file);
    const std::string sound = ReadText(folder + c.file);
    const std::string broken = testing_support::BrokenText(sound, c);
    ASSERT_FALSE(broken.empty());
    const std::string name = folder + "Case.RUD";
    const std::string box = OkBox("Reading RUD file", "information", "In file " + name + " " + c.refusal);
    WriteText(name, broken);
    EXPECT_EQ(testing::CheckRows(Host("answer OK\n"), data, {{name, 1}}), 1);
    EXPECT_EQ(host->Transcript(), box);
    // The run loads the file as it is now, after a check of the sound one.
    WriteText(name, sound);
    ASSERT_EQ(testing::CheckRows(Host(), data, {{name, 1}}), 0) << host->Transcript();
    WriteText(name, broken);
    EXPECT_EQ(testing::LoadRows(Host("answer OK\n"), data, {{name, 1}}), 1);
    EXPECT_EQ(host->Transcript(), box);
  }
}

// Values at the edges of their bounds pass the check and load for the run.
TEST_F(TreatmentBoundsTest, ValuesAtTheEdgesOfTheirBoundsPassTheCheckAndTheRun) {
  for (const testing_support::TreatmentBoundsCase& c : testing_support::SoundTreatmentEdits()) {
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + ":" + c.to);
    const std::string folder = FolderOf(c.file);
    const std::string edited = testing_support::BrokenText(ReadText(folder + c.file), c);
    ASSERT_FALSE(edited.empty());
    const std::string name = folder + "Case.RUD";
    WriteText(name, edited);
    EXPECT_EQ(testing::CheckRows(Host(), data, {{name, 1}}), 0) << host->Transcript();
    EXPECT_EQ(testing::LoadRows(Host(), data, {{name, 1}}), 0) << host->Transcript();
  }
}

// The probability after "PA" is read and not used: the check and the run
// take any number there and load the file as with 1 - P.
TEST_F(TreatmentBoundsTest, TheProfessionalProbabilityIsReadAndNotUsed) {
  const std::string folder = FolderOf("Sample.RUD");
  const std::string sound = ReadText(folder + "Sample.RUD");
  const std::string name = folder + "Case.RUD";
  WriteText(
      name, testing_support::BrokenText(sound, {"Sample.RUD", 20, " .25 ", " 2 ", ""}));
  ASSERT_EQ(testing::CheckRows(Host(), data, {{name, 1}}), 0) << host->Transcript();
  ASSERT_EQ(testing::LoadRows(Host(), data, {{name, 1}}), 0) << host->Transcript();
  EXPECT_EQ(data.scenario.g_ProbSA(1), .75f);
  EXPECT_EQ(data.scenario.g_PAScheduleProb(1, 2), 1.0f);
}

}  // namespace
}  // namespace calendar
