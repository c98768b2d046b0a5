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

/// A library record that a route of a current file names, and the line
/// that names it.
struct NamedRecord {
  int16_t route = 0;
  int16_t kind = 0;  ///< 1 contact, 2 residue
  int16_t record = 0;
  int line = 0;
};

struct TreatmentReadOutcome {
  /// 0 read; 1 refused; 3 an append refused.
  int16_t status = 0;
  /// The warnings of an older file and, last, the refusal's message.
  std::vector<TreatmentNotice> notices;
  /// Read and older than version 4: the temporary libraries are due.
  bool temporaryLibrariesDue = false;
  /// The records other than 0 that the routes of a current file name.
  std::vector<NamedRecord> named;
};

/// Reads the file's text into the model and sets st.g_CurrentRoute for an
/// older file.  `name` is the file's name as the messages give it; append
/// is 0 (open mode: the model was just emptied) or 1.  Writes no file.
/// Content outside the layout, the model's bounds or the format's
/// (common/TreatmentBounds.h) refuses the file with status 1; the model
/// then holds what was stored before the refusal.  `named` of the outcome
/// lists the library records the routes of a current file name.
TreatmentReadOutcome ReadTreatmentText(TreatmentModel& m, EditorState& st, files::ItemReader in,
                                       const std::string& name, int16_t append);

/// Writes the embedded libraries of the older file's route (g_OldFileRoute)
/// as "TempCon" + route + ".SCN" and "TempRes" + route + ".SRS" in the
/// project folder (which gains a final separator), and names them as the
/// route's libraries.  "" when both were written, else the name of the one
/// that could not be.
std::string WriteTemporaryLibraries(TreatmentModel& m, std::string& projectFolder);

/// The first named record that the library of its route and kind, named
/// as the model gives it (a bare name lies in `folder`), does not define:
/// the refusal naming the file, the line and the record; "" when every
/// record is defined, or when a library cannot be read here (its import
/// then says why).
std::string UndefinedNamedRecord(const TreatmentModel& m, const std::vector<NamedRecord>& named,
                                 const std::string& name, const std::string& folder);

/// The editor's reader: shows the read's messages, writes the temporary
/// libraries, refuses a file that is missing, and refuses a current file
/// one of whose routes names a record that the route's library lacks.  The caller sets status
/// to 0; it is left 0 when read, else 1 (or 3 for a refused append).  An
/// append that is refused leaves the model and the editor state as they
/// were: it is read into a copy.
void ReadTreatmentFile(VarnelContext& cx, const std::string& name, int16_t append, int16_t& status);

}  // namespace treatment
