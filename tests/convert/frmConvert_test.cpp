/*
 * Plays scripted clicks, file choices and answers against the conversion window and compares the
 * transcript, and the files left in the folder, with exact text. The script is consumed in order,
 * so its lines must follow the order in which the program opens dialogs and boxes. Window shows
 * the form in its constructor but plays the script only when Play is called, and residue files are
 * written between the two. Tests of a refused start build the folder, host and context by hand,
 * because showing the form throws there.
 */
#include "convert/frmConvert.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "convert/ConvertContext.h"
#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "tests/convert/Converting.h"

namespace convert {
namespace {

// The window shown in the hand-made folder, taking the answers of `script`.
struct Window {
  explicit Window(const std::string& script) : host(script) {
    context = std::make_unique<ConvertContext>(host);
    // Runs the start-up checks at once, so a test that needs another support file cannot change it
    // after building a Window.
    context->convertForm.Show();
  }
  // Runs the script to its end before returning, so the transcript holds the whole session. When
  // the script ends the program, the exception passes through here and the transcript must be
  // taken from the host instead.
  const std::string& Play() {
    host.Play();
    return host.Transcript();
  }
  std::string Folder() const { return folder.folder.path(); }
  // The transcript line of the file dialog. The argument is the name already filled in when the
  // dialog opens: empty at first, a full path when an earlier choice is offered again.
  std::string Open(const std::string& file) const {
    return "open \"\" folder \"" + Folder() + "\" file \"" + file +
           "\" filter \"Residue files (*.R98)|*.R98;*.r98\" index 1\n";
  }
  // Takes the full path, as the program puts the folder before the name chosen in the dialog.
  std::string PathError(const std::string& name) const {
    return "box \"Path Error\" information [OK]/Cancel: Can't find file " + name +
           ". The pathname is probably incorrect. Press 'OK' to return to dialog box and make sure that the path "
           "name and file name are correctly matched, or press 'Cancel' to return to main menu.\n";
  }

  // Members are built in this order, so the folder is in place before the host and the context
  // exist, and it outlives both.
  ConverterFolder folder;
  ui::ScriptedHost host;
  std::unique_ptr<ConvertContext> context;  // declared last: goes first
};

TEST(frmConvertTest, TheCaptionsNameTheVersionAndTheDataVersion) {
  Window w("showform frmConvert\n");
  EXPECT_EQ(w.Play(),
            "form frmConvert \"VIVU Residue File Conversion Utility  Ver. 1.12,05-10-a\"\n"
            "  Label1: Convert *.R98 file to *.R08\n"
            "  cmdOpenFl: Read Old Res File and Convert\n"
            "  cmdExit: Exit\n");
}

TEST(frmConvertTest, WithoutTheSupportFileNoWindowIsShown) {
  ConverterFolder folder;
  // The relative name works because ConverterFolder has made its own folder the current one.
  std::filesystem::remove("PelqSupport.txt");
  ui::ScriptedHost host("answer OK\n");
  ConvertContext context(host);
  // The box is answered first and the exception follows, so the single answer in the script is
  // used up and the form never becomes visible.
  EXPECT_THROW(context.convertForm.Show(), ui::ProgramEnded);
  EXPECT_FALSE(context.convertForm.Visible());
  EXPECT_EQ(host.Transcript(),
            "box \"Starting Trovex08\" information [OK]: File PelqSupport.txt is not located in the current "
            "directory, can't proceed without this file.\nanswer OK\n");
}

TEST(frmConvertTest, AMissingFileAsksAgainWithItsNameOnlyWhenItIsAnR98Name) {
  Window w("click frmConvert.cmdOpenFl\nfile \"Missing.r98\"\nanswer OK\nfile \"nothere.txt\"\nanswer OK\n"
           "file cancel\nclick frmConvert.cmdOpenFl\nfile \"gone.R98\"\nanswer Cancel\n");
  // The first click opens three dialogs: empty, then with Missing.r98 filled in, then empty again
  // because nothere.txt is no R98 name. Cancelling the third ends the click. The second click
  // starts empty, and Cancel in its error box ends it without another dialog.
  const std::string missing = w.Folder() + "/Missing.r98", other = w.Folder() + "/nothere.txt";
  EXPECT_EQ(w.Play(), w.Open("") + "file \"Missing.r98\"\n" + w.PathError(missing) + "answer OK\n" + w.Open(missing) +
                          "file \"nothere.txt\"\n" + w.PathError(other) + "answer OK\n" + w.Open("") +
                          "file cancel\n" + w.Open("") + "file \"gone.R98\"\n" +
                          w.PathError(w.Folder() + "/gone.R98") + "answer Cancel\n");
  // Neither the failed choices nor the cancelled dialogs may move the current folder, on which
  // files with relative names depend.
  EXPECT_EQ(files::CurrentFolder(), w.Folder());
}

TEST(frmConvertTest, AConversionKeepsTheCaseOfTheChosenName) {
  // The two OK answers go to the box naming the current file and to the box naming the saved
  // files. The second click only opens the dialog again to show which name it offers.
  Window w("click frmConvert.cmdOpenFl\nfile \"First.r98\"\nanswer OK\nanswer OK\n"
           "click frmConvert.cmdOpenFl\nfile cancel\n");
  w.folder.folder.Write("First.r98", OldHeader() + Row(3, ".5", 0));
  const std::string old = w.Folder() + "/First.r98";
  const std::string& transcript = w.Play();
  EXPECT_NE(transcript.find("box \"Current Residue file:\" information [OK]: File name: " + old + "\\n"),
            std::string::npos)
      << transcript;
  EXPECT_NE(transcript.find("box \"File saved\" information [OK]: Residue file saved as " + w.Folder() +
                            "/First.R08; Conversion notes saved as " + w.Folder() + "/First.txt\n"),
            std::string::npos)
      << transcript;
  // After a successful conversion the next dialog offers the converted file by its full path,
  // whereas a cancelled one leaves the name empty.
  EXPECT_NE(transcript.find(w.Open(old) + "file cancel\n"), std::string::npos) << transcript;
  // The new files stand beside the old one under the names shown.
  std::vector<std::string> names;
  // The upper-case stem is accepted too, so that an output written as FIRST would enter the list
  // and fail the comparison instead of being overlooked.
  for (const auto& entry : std::filesystem::directory_iterator(w.Folder()))
    if (entry.path().stem() == "First" || entry.path().stem() == "FIRST") names.push_back(entry.path().filename());
  // The directory iterator gives no fixed order, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"First.R08", "First.r98", "First.txt"}));
  EXPECT_NE(w.folder.folder.Read("First.txt")
                .find("Notes on conversion of residue file " + old + " to " + w.Folder() + "/First.R08"),
            std::string::npos);
}

TEST(frmConvertTest, AnInvalidFileIsSaidAndTheWindowStays) {
  // A two-day survey's file is refused with the survey named.
  Window w("click frmConvert.cmdOpenFl\nfile \"new.R98\"\nanswer OK\nanswer OK\nshowform frmConvert\n");
  w.folder.folder.Write("new.R98", OldHeader("VIVU3") + Row(3, ".5", 0));
  // Cuts off the dialog line and the echoed choice by their lengths, so the comparison starts at
  // the first box and runs to the end. The form printed last proves that the window survived the
  // refusal.
  EXPECT_EQ(w.Play().substr(w.Open("").size() + std::string("file \"new.R98\"\n").size()),
            "box \"Reading R98 file\" exclamation [OK]: This is an invalid R98 file. This file is of the NHANES "
            "two-day survey (data set 2); the converter reads files of the CSFII survey (data set 0).\nanswer OK\n"
            "box \"Warning\" information [OK]: File " + w.Folder() +
                "/new.R98 is not a valid R98 residue file. Try another file name.\nanswer OK\n"
                "form frmConvert \"VIVU Residue File Conversion Utility  Ver. 1.12,05-10-a\"\n"
                "  Label1: Convert *.R98 file to *.R08\n"
                "  cmdOpenFl: Read Old Res File and Convert\n"
                "  cmdExit: Exit\n");
  EXPECT_FALSE(std::filesystem::exists(w.folder.Path("new.R08")));
}

TEST(frmConvertTest, ANegativeResidueIsNamedInTheRefusal) {
  Window w("click frmConvert.cmdOpenFl\nfile \"neg.R98\"\nanswer OK\n");
  w.folder.folder.Write("neg.R98", OldHeader() + Row(3, "-2", 0));
  EXPECT_NE(w.Play().find("box \"Warning\" information [OK]: File " + w.Folder() +
                          "/neg.R98 is not a valid R98 residue file: line 7, commodity 3: the residue is -2; residues "
                          "must be between 0 and 1000. Try another file name.\nanswer OK\n"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(w.folder.Path("neg.R08")));
}

TEST(frmConvertTest, AnInstallationOfAnotherSurveyIsSaidAtStartUp) {
  // Both surveys other than data set 2 are tried, each with its own folder, host and context, so
  // nothing carries over between rounds.
  for (const auto& [flag, survey] : {std::pair{"0", "the CSFII survey (data set 0)"},
                                     std::pair{"1", "the NHANES one-day survey (data set 1)"}}) {
    ConverterFolder folder;
    folder.folder.Write("PelqSupport.txt", std::string("Support\r\nDataSet=") + flag +
                                               "\r\nVIVU 1998\r\nCSFII\r\nnames.txt, rac.ran, ff.ran\r\n");
    ui::ScriptedHost host("answer OK\n");
    ConvertContext context(host);
    EXPECT_THROW(context.convertForm.Show(), ui::ProgramEnded);
    EXPECT_FALSE(context.convertForm.Visible());
    EXPECT_EQ(host.Transcript(),
              std::string("box \"Starting Trovex08\" information [OK]: The residue file converter needs an "
                          "installation of the NHANES two-day survey (data set 2); this installation is of ") +
                  survey + ".   Can't continue.\nanswer OK\n");
  }
}

TEST(frmConvertTest, EachConversionStartsFromTheMasterLists) {
  Window w("click frmConvert.cmdOpenFl\nfile \"a.R98\"\nanswer OK\nanswer OK\n"
           "click frmConvert.cmdOpenFl\nfile \"b.R98\"\nanswer OK\nanswer OK\n");
  const std::string list = " 1 \r\n 4  1  .01  .1  0 \r\n";
  // The first file brings its own list and a row for commodity 1, while the second has a row for
  // commodity 3 only. Anything of the first conversion left in memory would show up in b.R08.
  w.folder.folder.Write("a.R98", OldHeader("VIVUMC1", list, 1) + " 1 \"0\",\"X\", .5  4  1  3  3  0 \"n\", \"x\"\r\n");
  w.folder.folder.Write("b.R98", OldHeader() + Row(3, ".5", 0));
  w.Play();
  const std::string b = w.folder.folder.Read("b.R08");
  EXPECT_EQ(b.find("Apple"), std::string::npos) << b;
  EXPECT_NE(b.find("VIVU3,"), std::string::npos) << b;
  EXPECT_NE(b.find(" 3 \"3000000003\",\"3\", .5  1  1  0 \"Plum\", \"\"\r\n"), std::string::npos) << b;
  EXPECT_EQ(w.context->commodities[1].values.adj1, 0.5f);
}

TEST(frmConvertTest, ExitEndsAtOnce) {
  Window w("click frmConvert.cmdExit\n");
  // Play does not return here, so the transcript is read from the host. It is empty because no box
  // comes before the end.
  EXPECT_THROW(w.Play(), ui::ProgramEnded);
  EXPECT_EQ(w.host.Transcript(), "");
}

}  // namespace
}  // namespace convert
