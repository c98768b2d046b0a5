// The library file (".MCN", ".SCN", ".MRS", ".SRS", old ".CON"): file
// documentation, a kind line, then one entry per record in record order.
//
// The format is split from the window work: EncodeLibraryFile and
// ReadLibraryText know only the tables (the sample installation and the
// fuzz target use them); WriteLibraryFile and ReadLibraryFile are the
// manager's procedures, with their messages, the grid and the labels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/LibraryTables.h"
#include "platform/files/ItemReader.h"

namespace library {

class ShelvoContext;

/// The kind line of a kind and state (3 master, 4 subset), "" for others.
std::string KindLine(int16_t kind, int16_t state);

/// What the encoder had to drop.
struct EncodeNotes {
  bool fileDocCut = false;             ///< file documentation over 1000 lines
  std::vector<int> recordDocsCut;      ///< records whose documentation was over 100 lines
  int unreadableRecord = 0;            ///< the first record holding a value that is not finite; 0 none
};

/// The text of a library file for the current kind and state of `t`.
/// selection[0] = 1 selects every record in use; otherwise record r is
/// written when selection[r] >= 1 (records past the selection's end are
/// not).  `doc` is the file documentation (lines joined by CR LF).
std::string EncodeLibraryFile(const LibraryTables& t, const std::vector<int16_t>& selection,
                              const std::string& doc, EncodeNotes* notes = nullptr);

/// What a read found.
struct LibraryReadOutcome {
  int16_t status = 0;        ///< 0 read; 1 failed (message set, or none before the kind line); 2 no kind line
  int16_t stateFound = kNoState;  ///< 1..4 as the kind line said
  int16_t tables = 0;        ///< cumulative tables in use after the read
  std::string message;       ///< the message to show; "" for none
  std::string title;
  int style = 0;             ///< icon of the message (vbInformation...)
};

/// Reads a library file's text into the tables for the current kind.
/// `name` is the file's name as the messages give it.  Append = false
/// empties the record types first; true adds the records above
/// g_HighestRecord and shifts their references.  Sets g_HighestRecord,
/// g_LibFileDoc and the records; leaves g_NumCumDists and g_LibState to the
/// caller (outcome.tables, outcome.stateFound).  The tables must be sized.
/// The records are judged whole (common/LibraryCheck.h) before any is
/// stored: a refusal names the line and the record.  A -1 with nothing
/// after it ends the records.
LibraryReadOutcome ReadLibraryText(LibraryTables& t, files::ItemReader& in, const std::string& name, bool append);

/// Writes the selected records and the documentation to `path`, beside
/// the file and renamed over it.  Status 1 when written (after the saved
/// message), 0 when not (after a message naming the file; the old file
/// stays as it was).  A record holding a value that is not finite, or that
/// the readers' judgement refuses (common/LibraryCheck.h), is not written:
/// nothing is, after a message naming the record.
void WriteLibraryFile(ShelvoContext& cx, const std::string& path, const std::vector<int16_t>& selection,
                      const std::string& doc, int16_t& status);

/// Reads a library file.  `path` without "\" gets the project folder in
/// front (and comes back so).  Status: left as the caller set it when read;
/// 1 failed after a message; 2 no kind line of the current kind.  After a
/// read with a kind line the grid is rewritten and the labels set.
void ReadLibraryFile(ShelvoContext& cx, std::string& path, int16_t append, int16_t& status);

}  // namespace library
