// Reading a treatment scenario file into the model: File Open reads the
// whole file (open mode); Append old RUD adds the single route of a file
// older than version 7 to the scenario that is open (append mode).  Files
// older than version 7 are converted while they are read; the libraries
// that files older than version 4 carry inside are written out as
// temporary subset libraries beside the scenario.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/ItemReader.h"
#include "treatment/EditorState.h"
#include "treatment/TreatmentModel.h"

namespace treatment {

class VarnelContext;

/// A message box of the read, in the order it arises.
struct TreatmentNotice {
  std::string text;
  int style = 0;  ///< buttons and icon, as MsgBox takes them
  std::string title;
};

struct TreatmentReadOutcome {
  /// 0 read; 1 refused; 3 an append refused.
  int16_t status = 0;
  /// The warnings of an older file and, last, the refusal's message.
  std::vector<TreatmentNotice> notices;
  /// Read and older than version 4: the temporary libraries are due.
  bool temporaryLibrariesDue = false;
};

/// Reads the file's text into the model and sets st.g_CurrentRoute for an
/// older file.  `name` is the file's name as the messages give it; append
/// is 0 (open mode: the model was just emptied) or 1.  Writes no file.
/// Content outside the layout or the model's bounds refuses the file with
/// status 1; the model then holds what was stored before the refusal.
TreatmentReadOutcome ReadTreatmentText(TreatmentModel& m, EditorState& st, files::ItemReader in,
                                       const std::string& name, int16_t append);

/// Writes the embedded libraries of the older file's route (g_OldFileRoute)
/// as "TempCon" + route + ".SCN" and "TempRes" + route + ".SRS" in the
/// project folder (which gains a final separator), and names them as the
/// route's libraries.  "" when both were written, else the name of the one
/// that could not be.
std::string WriteTemporaryLibraries(TreatmentModel& m, std::string& projectFolder);

/// The editor's reader: shows the read's messages, writes the temporary
/// libraries, and refuses a file that is missing.  The caller sets status
/// to 0; it is left 0 when read, else 1 (or 3 for a refused append).  An
/// append that is refused leaves the model and the editor state as they
/// were: it is read into a copy.
void ReadTreatmentFile(VarnelContext& cx, const std::string& name, int16_t append, int16_t& status);

}  // namespace treatment
