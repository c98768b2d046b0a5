// The treatment scenario file (".RUD") as the editor writes it: the
// documentation lines, "START", the version and save stamp, the header,
// the self- and professional-application sections, the day and week
// tables, then one block per completed route and the chemical and comment
// lines.  The calendar program and the documentation tool read the same
// layout; ReadTreatmentFile (TreatmentReader.h) reads it back.
#pragma once

#include <cstdint>
#include <string>

#include "library/LibraryTables.h"
#include "platform/ui/Host.h"
#include "treatment/EditorState.h"
#include "treatment/TreatmentModel.h"

namespace treatment {

class VarnelContext;

/// What ComposeTreatmentFile made.
struct TreatmentFileText {
  int16_t status = 0;  ///< 0 composed; 2 a scenario's mode is neither 3 nor 4 (no text)
  std::string text;
};

/// The file's text for the model, stamped with `now`.  Reads
/// g_VersionText and g_ProjectFolder of the library module data; the
/// project folder gains a final separator when a route's library name
/// carries a folder.
TreatmentFileText ComposeTreatmentFile(const TreatmentModel& m, const EditorState& state,
                                       library::LibraryTables& lib, const ui::DateTime& now);

/// The library name as a route block writes it: bare when its folder is
/// the project folder (compared without regard to case), else whole.
std::string WrittenLibraryName(const std::string& name, std::string& projectFolder);

/// The save stamp line of the file ("02-03-2001/04:05:06").
std::string SaveStampText(const ui::DateTime& t);

/// The file's text for the model with a stamp that is always the same: two
/// models with the same content text save to files that differ only in
/// their stamps.  "" for a model the writer refuses.
std::string ContentText(const TreatmentModel& m, const EditorState& state, library::LibraryTables& lib);

/// Writes the model to `name`, beside the file and renamed over it; the
/// model's save stamp becomes the one written and the main window's date
/// label the written file's date.  Status (set to 0 by the caller) is left
/// 0 when written; 1 when the file could not be written, 2 when a
/// scenario's mode is neither 3 nor 4; the file on disk is then as it was
/// and `problem` says why.
void WriteTreatmentFile(VarnelContext& cx, const std::string& name, int16_t& status, std::string& problem);

/// The general date and time of the file's last change, as the library
/// manager writes dates ("2/3/2001 4:05:06 PM"); "" when there is no such
/// file.
std::string FileDateTime(const std::string& name);

}  // namespace treatment
