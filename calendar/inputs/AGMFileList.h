// The master list of treatment files (".AGM", layout: calendar/AGMFile.h)
// as a calendar run takes it: the treatment scenario files of the run, each
// with its link code, link percent and a potency factor per exposure route.
//
// This loader finds the marker line by lines: the first line that, trimmed
// and in upper case, begins with "START", which must not be the last line;
// the entries follow as a stream of comma-delimited fields, each beginning
// with the treatment file name.  An empty name field is passed over.  Link
// codes: none, or one of "01234ABCDEFGHIJKLMNOPQRSTUVWXYZ".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/AGMFile.h"
#include "calendar/DimArray.h"
#include "calendar/inputs/InputMessage.h"

namespace calendar {

/// Entries 1..g_NAGMEntries of the list in use (entry 0 unused).  The run
/// checker rebuilds the link codes, link percents and count for the run's
/// rows and builds g_RunRUDNames from the names; names and potencies keep
/// the list as loaded.
struct AGMTables {
  int16_t g_NAGMEntries = 0;
  /// The treatment file of each entry: its extension replaced by ".RUD", the
  /// list's folder in front of a bare name; empty for a name of one character.
  std::vector<std::string> g_AGMNames;
  std::vector<std::string> g_AGMLinkCode;  ///< as read; "" for none
  std::vector<float> g_AGMLinkPercent;     ///< 0 in the layouts without one
  DimArray<float, 2> g_AGMPotency;         ///< (entry, route 1 inhalation, 2 dermal, 3 oral)
  std::vector<int> g_AGMEntryLine;         ///< the line of the list on which each entry begins
  std::vector<std::string> g_RunRUDNames;  ///< [1..run rows]: the treatment file of each run row
  // The run list as the pass file carries it, rows 1..g_NAGMEntries (0 unused).
  std::vector<int16_t> g_RunRUDRoute;      ///< 1 inhalation, 2 dermal, 3 oral
  std::vector<int16_t> g_RunRUDVersion7;   ///< 1: format version 7 or later
  DimArray<float, 2> g_RunRUDPotency;      ///< (row 0..rows, route 0..3)
  /// The treatment files of the run, 1..g_NAGXFiles, and the run-list row
  /// that treats route r (1..3) of file t; 0 none.  Left by the run checker.
  int16_t g_NAGXFiles = 0;
  DimArray<int16_t, 2> g_RUDRoutes;        ///< (file 0..g_NAGXFiles, route 1..3)
  /// 1 when the treatment file of row k applies to age group 0..6.
  DimArray<int16_t, 2> g_RUDPopulation;    ///< (row, age group 0..6)
};

/// Reads the list `folder` + `fileName` into the tables, which are
/// dimensioned anew for entries 0..50 first.  With `confirm` set, a
/// successful read ends with a listing of the entries put to it (OK,
/// Cancel).  Status: 0 read; 1 no marker line, a bad link code, an entry or
/// a letter that breaks the list's bounds (calendar/AGMBounds.h, all but
/// the potencies, which need the routes of the treatment files; the message
/// names the list, the entry, its line and the rule) or a field that does
/// not read (g_NAGMEntries is then left as it was); 2 a treatment file that
/// does not exist (one message naming them all), or Cancel on the listing
/// (the outcome is then cancelled).  A list that cannot be read counts as
/// one without its marker; one of more than 50 entries is refused with
/// status 1.  The outcome fails with the message of status 1 or 2.
[[nodiscard]] EngineOutcome LoadAGMFileList(const std::string& folder, const std::string& fileName,
                                            const AskUser& confirm, AGMTables& agm, int16_t& status);

}  // namespace calendar
