// The treatment file's bounds as the editor's File Open keeps them: every
// field broken alone is refused with the file and the line, and every file
// the editor opens it saves again as it read it.
#include <gtest/gtest.h>

#include "tests/support/TreatmentBoundsCases.h"
#include "tests/treatment/TreatmentFixture.h"
#include "tests/treatment/VarnelScript.h"

namespace treatment {
namespace {

// The file's lines but its save stamp (line 5).
std::vector<std::string> WithoutStamp(const std::string& text) {
  std::vector<std::string> lines = Lines(text);
  if (lines.size() > 4) lines.erase(lines.begin() + 4);
  return lines;
}

// The sample file `file` in the working folder, where the open dialog
// starts, with the libraries it names: the program folder's files are
// copied there.
std::string InWork(const VarnelScript& run, const std::string& file) {
  if (file != "Sample.RUD") {
    for (const std::string& name : {file, std::string("Calendar.SCN"), std::string("Calendar.SRS")})
      run.folder().Write("work/" + name, run.folder().Read(name));
  }
  return run.folder().Read("work/" + file);
}

// The editor started afresh on the same installation.
void Restart(VarnelScript& run, const std::string& script) {
  run.cx.reset();
  run.host = std::make_unique<ui::ScriptedHost>(script);
  run.cx = std::make_unique<VarnelContext>(*run.host);
  run.cx->main.Show();
}

TEST(TreatmentFileBoundsTest, EachFieldOutsideItsBoundsRefusesTheFileAtItsLine) {
  VarnelScript run("", false);
  for (const testing_support::TreatmentBoundsCase& c : testing_support::TreatmentBoundsCases()) {
    SCOPED_TRACE(c.refusal);
    Restart(run, "click frmAGXmain.mnuOpen\nfile \"Case.RUD\"\nanswer OK\nanswer OK\n");
    const std::string broken = testing_support::BrokenText(InWork(run, c.file), c);
    ASSERT_FALSE(broken.empty());
    const std::string name = run.folder().Write("work/Case.RUD", broken);
    const std::string t = run.Play();
    EXPECT_EQ(t.substr(t.find("box")),
              Box("Warning", "none [OK]", "In file " + name + " " + c.refusal) + "answer OK\n" +
                  Box("Warning", "exclamation [OK]",
                      "File " + name + " is not a valid residue file. Try another file name.") +
                  "answer OK\n");
    EXPECT_EQ(run.state().g_TreatmentFileNamed, 0);
  }
}

// Every sample file opens, and Save As writes it as it was read: only the
// save stamp changes.
TEST(TreatmentFileBoundsTest, EverySampleFileSavesAsItWasRead) {
  for (const std::string file : {"Lawn.RUD", "PetSpot.RUD", "Indoor.RUD", "Sample.RUD"}) {
    SCOPED_TRACE(file);
    VarnelScript run("clock \"2024-05-06 07:08:09\"\nclick frmAGXmain.mnuOpen\nfile \"" + file +
                     "\"\nclick frmAGXmain.mnuSaveAs\nfile \"Copy.RUD\"\nanswer OK\n");
    const std::string original = InWork(run, file);
    const std::string t = run.Play();
    EXPECT_EQ(t.substr(t.find("box")),
              Box("Confirmation", "none [OK]", "File " + run.Work() + "Copy.RUD has been saved.") + "answer OK\n");
    const std::string copy = run.folder().Read("work/Copy.RUD");
    ASSERT_GT(Lines(copy).size(), 4u);
    EXPECT_EQ(Lines(copy)[4], "05-06-2024/07:08:09");
    EXPECT_EQ(WithoutStamp(copy), WithoutStamp(original));
  }
}

// Values at the edges of their bounds open, and Save As writes them as read.
TEST(TreatmentFileBoundsTest, ValuesAtTheEdgesOfTheirBoundsOpenAndSaveAsRead) {
  for (const testing_support::TreatmentBoundsCase& c : testing_support::SoundTreatmentEdits()) {
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + ":" + c.to);
    VarnelScript run("click frmAGXmain.mnuOpen\nfile \"Case.RUD\"\nclick frmAGXmain.mnuSaveAs\nfile \"Copy.RUD\"\n"
                     "answer OK\n");
    const std::string edited = testing_support::BrokenText(InWork(run, c.file), c);
    ASSERT_FALSE(edited.empty());
    run.folder().Write("work/Case.RUD", edited);
    const std::string t = run.Play();
    ASSERT_NE(t.find("box"), std::string::npos) << t;
    EXPECT_EQ(t.substr(t.find("box")),
              Box("Confirmation", "none [OK]", "File " + run.Work() + "Copy.RUD has been saved.") + "answer OK\n");
    EXPECT_EQ(WithoutStamp(run.folder().Read("work/Copy.RUD")), WithoutStamp(edited));
  }
}

// The probability after "PA" is read and not used: a file with any number
// there opens, and the save writes 1 - P in its place.
TEST(TreatmentFileBoundsTest, TheProfessionalProbabilityIsReadAndNotUsed) {
  VarnelScript run("click frmAGXmain.mnuOpen\nfile \"Case.RUD\"\nclick frmAGXmain.mnuSaveAs\nfile \"Copy.RUD\"\n"
                   "answer OK\n");
  const std::string sample = run.folder().Read("work/Sample.RUD");
  run.folder().Write("work/Case.RUD", testing_support::BrokenText(sample, {"Sample.RUD", 20, " .25 ", " 2 ", ""}));
  const std::string t = run.Play();
  EXPECT_EQ(t.substr(t.find("box")),
            Box("Confirmation", "none [OK]", "File " + run.Work() + "Copy.RUD has been saved.") + "answer OK\n");
  EXPECT_EQ(WithoutStamp(run.folder().Read("work/Copy.RUD")), WithoutStamp(sample));
}

}  // namespace
}  // namespace treatment
