// The import of a route's contact (".SCN") and residue (".SRS") subset
// libraries into the model's library tables: finding the file (asking for
// another folder when it is not where the scenario says), refusing master
// libraries, checking the records and loading them; showing a table in the
// scenario window's grids, emptying them, and loading a library again after
// the embedded library manager saved it.  The contact and residue
// procedures are one procedure with the library kind (1 contact, 2
// residue) as parameter.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/ItemReader.h"
#include "treatment/TreatmentModel.h"

namespace treatment {

class VarnelContext;

/// What a pass over a library's text found.
struct LibraryPassOutcome {
  int16_t status = 0;  ///< 0 read; 1 invalid (message set); 2 a master library (message set)
  std::string message;
  std::string title;
  int style = 0;
  int16_t numCumDists = 0;     ///< highest cumulative table number read
  int16_t lastRecordRead = 0;  ///< record number of the last record read
};

/// One pass over the text of a library file of the kind: the checking
/// pass (check = true) counts the records into t.Count and fills
/// t.RowOfRec, which the caller has emptied; the loading pass stores every
/// record into the tables, which the caller has sized for the count.
/// Both raise t.MaxRec.  A failed pass leaves t.Count as it was.  `name`
/// is the file's name in the messages.  The records are judged whole
/// (common/LibraryCheck.h) before any is counted: a damaged library is
/// refused naming the line and the record, never shown in part; a -1 with
/// nothing after it ends the records.
LibraryPassOutcome ReadLibraryRecords(LibraryTable& t, int16_t kind, files::ItemReader& in, const std::string& name,
                                      bool check);

/// ReadContactLibraryFile and ReadResidueLibraryFile: finds the named
/// library (asking for its folder when needed; `name` then carries the
/// folder used, and `folder` returns it) and runs one pass over it,
/// showing its message.  Status (set to 0 by the caller): left 0 when
/// done; 1 an invalid library; 2 refused (extension, master library) or
/// given up by the user.
void ReadContactLibraryFile(VarnelContext& cx, std::string& name, int16_t check, std::string& folder,
                            int16_t& status);
void ReadResidueLibraryFile(VarnelContext& cx, std::string& name, int16_t check, std::string& folder,
                            int16_t& status);
void ReadSubsetLibraryFile(VarnelContext& cx, int16_t kind, std::string& name, int16_t check, std::string& folder,
                           int16_t& status);

/// What a failed import leaves in the kind's table.
enum class OnFailure {
  kNoLibrary,  ///< no library: no record number is one of the table's, the grid is empty
  kKeep,       ///< the library from before, whole, with its grid and label
};

/// The calling protocol of every importer: the checking pass, the tables
/// sized, the loading pass; with freshMaxRec the highest record number
/// starts from 0.  Both passes read beside the kind's table, which takes
/// the library only when both passed (its grid cleared), and otherwise is
/// left as `failure` says.  Returns the status of the pass that stopped, 0
/// when both ran.
int16_t ImportLibrary(VarnelContext& cx, int16_t kind, std::string& name, bool freshMaxRec,
                      OnFailure failure = OnFailure::kNoLibrary);

/// The checking pass alone, with its messages and questions, for a route
/// whose set-up failed already: the kind's table then holds no library.
void CheckLibraryOnly(VarnelContext& cx, int16_t kind, std::string& name);

/// Shows the kind's table in the scenario window's grid.
void FillContactLibraryGrid(VarnelContext& cx);
void FillResidueLibraryGrid(VarnelContext& cx);
void FillLibraryGrid(VarnelContext& cx, int16_t kind);

/// Empties the grids and their labels: 0 both, 1 contact, 2 residue; the
/// table's count becomes 0.  Other values do nothing.
void ClearLibraryGrids(VarnelContext& cx, int16_t mode);

/// Imports `name` into the kind's table, showing it in the grid and its
/// label.  A checking pass that finds an invalid library (status 1; also a
/// refused one, status 2, with `warnRefused`) adds "... is not a valid ...
/// file. Try another file name."; false then and when the reader refused
/// it, the table being left as `failure` says.
bool LoadLibrarySide(VarnelContext& cx, int16_t kind, std::string& name, bool warnRefused, OnFailure failure);

/// Loads the current route's library of the kind again after the embedded
/// library manager saved it, into the table, the grid and its label.
void ReloadContactLibraryAfterEdit(VarnelContext& cx);
void ReloadResidueLibraryAfterEdit(VarnelContext& cx);

}  // namespace treatment
