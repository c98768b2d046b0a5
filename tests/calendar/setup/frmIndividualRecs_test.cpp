/*
 * Drives the window for one person's exposure with the computation and the report writer replaced
 * by StandIns, so a test sees which person and iteration reach the run and how often it was
 * started. The scripts open the window through kOpen, fill in its boxes and click cmdIndivCalcs;
 * the checks then look at the boxes shown, the window's own fields and the saved report. Where a
 * refusal is expected, the number of runs has to stay 0.
 */
#include "calendar/setup/frmIndividualRecs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "tests/calendar/setup/SetUpFixture.h"

namespace calendar {
namespace {

const char* const kTitle = "Individual Exposure Computation";
const char* const kOpen =
    "type frmZaZi.txtAnalysis \"One\"\nclick frmZaZi.chkNonDietary\nfile \"List.AGM\"\nanswer OK\nclick frmZaZi.cmdSingleInd\n";

/// The SEQN the participant index gives `pid`: the first 4 bytes of its
/// 18-byte record.
int32_t SeqnOf(const std::string& indexFile, int32_t pid) {
  std::ifstream in(indexFile, std::ios::binary);
  // Persons count from 1: record 17 starts at byte 16 * 18 = 288.
  in.seekg(static_cast<std::streamoff>(pid - 1) * 18);
  // If the file cannot be opened the bytes stay 0, and so does the SEQN returned.
  unsigned char bytes[4] = {};
  in.read(reinterpret_cast<char*>(bytes), 4);
  // The number is stored low byte first. The top byte is made unsigned before the shift, since 24
  // places would push it into the sign of an int.
  return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

/// The SEQN of `pid` in the test's installation, looked up in one made
/// alike beforehand (the scripts type it before their own is made).
int32_t SeqnOfPerson(int32_t pid) {
  // This installation has to live until the index is read; it is gone once the function returns.
  const testing_support::TempInstallation alike;
  return SeqnOf(installation::kParticipantIndexFile, pid);
}

/// A stand-in run driver and report writer: the run notes the person and
/// iteration; the writer leaves "IndRec.tmp".
struct StandIns {
  int32_t person = 0;
  int16_t iteration = 0;
  int runs = 0;
  void Install(SetUpScript& run) {
    // The hook holds a pointer to this object, so the StandIns must stay alive until the script
    // has been played. Status 0 tells the window that the run went well.
    run.cx->analysis.runExposureAnalysis = [this](AnalysisSetUp&, int32_t& p, int16_t& i, int16_t&, int16_t& status) {
      person = p;
      iteration = i;
      ++runs;
      status = 0;
    };
    run.cx->analysis.writeIndividualRecordReport = [](AnalysisSetUp&, int16_t& status) {
      // The stream is a temporary and closes at the end of the statement, so the report is
      // complete on disk before the status is set.
      std::ofstream("IndRec.tmp") << "individual report\r\n";
      status = 0;
    };
  }
};

TEST(frmIndividualRecsTest, APersonsRecordsAreComputedSavedAndShown) {
  SetUpScript run(std::string(kOpen) + "type frmIndividualRecs.txtPID \"17\"\ntype frmIndividualRecs.txtIteration \"3\"\n"
                  "click frmIndividualRecs.chkSaveFile\ntype frmIndividualRecs.txtFileName \"mine.txt\"\n"
                  "click frmIndividualRecs.cmdIndivCalcs\nanswer OK\n");
  StandIns stand;
  stand.Install(run);
  const std::string transcript = run.PlayAll();
  const frmIndividualRecs& f = run.cx->analysis.individualForm;
  EXPECT_EQ(stand.runs, 1);
  EXPECT_EQ(stand.person, 17);
  EXPECT_EQ(stand.iteration, 3);
  const int32_t seqn = SeqnOf(installation::kParticipantIndexFile, 17);
  EXPECT_GE(seqn, installation::kFirstSeqn);
  // The typed PID alone fills in the SEQN box, which is compared here with the index read
  // directly.
  EXPECT_EQ(f.txtHHID.Text(), std::to_string(seqn));
  EXPECT_EQ(f.txtFileName.Text(), "mine.CLC");
  EXPECT_NE(transcript.find(Box(kTitle, "information [OK]", "Individual Exposure File saved as " + run.Work() + "mine.CLC")),
            std::string::npos)
      << transcript;
  EXPECT_EQ(run.ProgramFile(run.Work() + "mine.CLC"), "individual report\r\n");
  EXPECT_TRUE(run.cx->report3.Visible());
  EXPECT_EQ(run.cx->report3.Caption(), "Last Individual Exposure Computation Report generated");
}

TEST(frmIndividualRecsTest, TheWindowsOwnRefusals) {
  struct Case {
    const char* script;
    std::string message;
    const char* focus;  ///< nullptr: not checked
  };
  // The screen is the only output ticked at the start, so one click leaves none. 0 and 5001 lie
  // just outside the valid 1 to 5000.
  const Case cases[] = {
      {"click frmIndividualRecs.chkScreen\n", "You must check at least one output device (screen, printer, file)",
       nullptr},
      {"type frmIndividualRecs.txtIteration \"0\"\n", "Iteration number is not valid (must be between 1 and 5000).",
       "txtIteration"},
      {"type frmIndividualRecs.txtIteration \"5001\"\n",
       "Iteration number is not valid (must be between 1 and 5000).", "txtIteration"},
      {"type frmIndividualRecs.txtPID \"999999\"\n", "PID", "txtPID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    SetUpScript run(std::string(kOpen) + c.script + "click frmIndividualRecs.cmdIndivCalcs\nanswer OK\n");
    StandIns stand;
    stand.Install(run);
    const std::string transcript = run.PlayAll();
    std::string message = c.message;
    // The bare word PID in the table stands for a message whose bounds are read from the support
    // data of the run itself.
    if (message == "PID")
      message = "PID is not valid (must be between " + std::to_string(run.cx->support.g_FirstPIDNHANES) + " and " +
                std::to_string(run.cx->support.g_LastPIDNHANES) + ").";
    EXPECT_NE(transcript.find(Box(kTitle, "information [OK]", message)), std::string::npos) << transcript;
    EXPECT_EQ(stand.runs, 0);
    const frmIndividualRecs& f = run.cx->analysis.individualForm;
    if (c.focus != nullptr) {
      EXPECT_EQ(f.ActiveControl(), f.FindControl(c.focus));
    }
  }
}

TEST(frmIndividualRecsTest, TheReportNameTakesTheExtension) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  // Another extension is replaced, .clc in small letters is kept as typed, and the dot in my.dir
  // belongs to the folder.
  for (const Case& c : {Case{"rep", "rep.CLC"}, Case{"rep.txt", "rep.CLC"}, Case{"rep.clc", "rep.clc"},
                        Case{"my.dir\\rep", "my.dir\\rep.CLC"}}) {
    SCOPED_TRACE(c.typed);
    // Iteration 0 makes the click end in a refusal, yet the name has been given its extension by
    // then, so no StandIns are needed here.
    SetUpScript run(std::string(kOpen) + "click frmIndividualRecs.chkSaveFile\ntype frmIndividualRecs.txtFileName \"" +
                    c.typed + "\"\ntype frmIndividualRecs.txtIteration \"0\"\nclick frmIndividualRecs.cmdIndivCalcs\n"
                    "answer OK\n");
    run.PlayAll();
    EXPECT_EQ(run.cx->analysis.individualForm.txtFileName.Text(), c.shown);
  }
}

// A participant index that is empty, shorter than the survey's range or
// that names a participant beyond it is named with what is wrong,
// on the PID road and on the SEQN road alike, and nothing is computed.
// Whole, the SEQN leads to its person.
TEST(frmIndividualRecsTest, ADamagedIndexIsNamed) {
  enum class Damage { kEmpty, kCut, kStrayPid };
  struct Case {
    const char* index;
    Damage damage;
    bool bySeqn;  ///< the person typed as SEQN, PID 0
    std::string why;
  };
  // Held as a string so that the comparisons with c.index below go by the characters, not by
  // pointers.
  const std::string pidIndex = installation::kParticipantIndexFile;
  // The words in braces are filled in further down, as their numbers come from the installation.
  const Case cases[] = {
      {installation::kSeqnIndexFile, Damage::kEmpty, true, "The SEQN index SeqnIndex.ran cannot be read: it is empty."},
      {installation::kSeqnIndexFile, Damage::kCut, true,
       "The SEQN index SeqnIndex.ran cannot be read: it ends after SEQN {cut}, but the survey's SEQNs run to {last} "
       "(g_LastHHIDNHANES& in SorvSupport.txt)."},
      {installation::kSeqnIndexFile, Damage::kStrayPid, true,
       "The SEQN index SeqnIndex.ran cannot be read: its record {seqn} names participant 99999, but the survey's "
       "participants run from 1 to 20."},
      {installation::kParticipantIndexFile, Damage::kEmpty, true,
       "The participant index PidIndex.ran cannot be read: it is empty."},
      {installation::kParticipantIndexFile, Damage::kEmpty, false,
       "The participant index PidIndex.ran cannot be read: it is empty."},
      {installation::kParticipantIndexFile, Damage::kCut, false,
       "The participant index PidIndex.ran cannot be read: it ends after participant {cut} of the survey, which has "
       "20 (g_LastPIDNHANES& in SorvSupport.txt)."},
  };
  const int32_t seqn = SeqnOfPerson(7);
  const std::string bySeqn =
      "type frmIndividualRecs.txtPID \"0\"\ntype frmIndividualRecs.txtHHID \"" + std::to_string(seqn) + "\"\n";
  {
    // The undamaged index comes first: PID 0 with a SEQN leads to person 7, which shows that the
    // refusals below come from the damage.
    SetUpScript whole(std::string(kOpen) + bySeqn + "click frmIndividualRecs.cmdIndivCalcs\n");
    StandIns stand;
    stand.Install(whole);
    whole.PlayAll();
    EXPECT_EQ(stand.runs, 1);
    EXPECT_EQ(stand.person, 7);
    EXPECT_EQ(whole.cx->analysis.individualForm.txtPID.Text(), "7");
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // PID 7 lies inside every cut index: the record sought is there, the
    // index is still short.
    const std::string person = c.bySeqn ? bySeqn : "type frmIndividualRecs.txtPID \"7\"\n";
    SetUpScript run(std::string(kOpen) + person + "click frmIndividualRecs.cmdIndivCalcs\nanswer OK\n");
    StandIns stand;
    stand.Install(run);
    const size_t length = c.index == pidIndex ? 18 : 4;
    const int32_t last = c.index == pidIndex ? run.cx->support.g_LastPIDNHANES : run.cx->support.g_LastHHIDNHANES;
    const int32_t cut = c.index == pidIndex ? 10 : seqn;
    switch (c.damage) {
      case Damage::kEmpty: std::filesystem::resize_file(c.index, 0); break;
      // The 2 extra bytes leave a broken record at the end. For participants that is 10 * 18 + 2 =
      // 182 bytes: ten whole records count, and the message says 10. The SEQN index ends just
      // after the record of the SEQN typed.
      case Damage::kCut: std::filesystem::resize_file(c.index, static_cast<uintmax_t>(cut) * length + 2); break;
      // The braces end the life of the stream, so the changed record is on disk before the script
      // plays.
      case Damage::kStrayPid: {
        std::fstream out(c.index, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(static_cast<std::streamoff>(seqn - 1) * 4);
        const unsigned char bytes[4] = {0x9f, 0x86, 0x01, 0x00};  // 99999
        out.write(reinterpret_cast<const char*>(bytes), 4);
        break;
      }
    }
    std::string why = c.why;
    for (const auto& [key, value] : {std::pair<std::string, int32_t>{"{cut}", cut}, {"{last}", last}, {"{seqn}", seqn}})
      if (const size_t at = why.find(key); at != std::string::npos) why.replace(at, key.size(), std::to_string(value));
    const std::string transcript = run.PlayAll();
    EXPECT_NE(transcript.find(Box(kTitle, "exclamation [OK]", why + " Can't continue.")), std::string::npos)
        << transcript;
    EXPECT_EQ(stand.runs, 0);
  }
}

TEST(frmIndividualRecsTest, NoPersonDoesNothing) {
  // With PID 0 and no SEQN typed the click is passed over without a box, so the script holds no
  // answer for one.
  SetUpScript run(std::string(kOpen) + "type frmIndividualRecs.txtPID \"0\"\nclick frmIndividualRecs.cmdIndivCalcs\n");
  StandIns stand;
  stand.Install(run);
  const std::string transcript = run.PlayAll();
  EXPECT_EQ(transcript.find("box", transcript.find("box") + 1), std::string::npos) << transcript;  // the list's only
  EXPECT_EQ(stand.runs, 0);
}

}  // namespace
}  // namespace calendar
