// File and folder names as the suite's users and stored files write them,
// mapped onto this host.
//
// Names come from set-up files, dialogs and residue files written on a
// system whose separator was "\" and whose names began with a drive letter,
// and whose file system matched names without regard to case.  Every name
// handed to this folder's readers and writers goes through these rules, so
// the rest of the suite can keep the names exactly as it reads them.
//
// All functions accept either separator; names they return use "/".
//
// Names are the programs' own single-byte text (Windows-1252, as the suite's
// files hold them).  The file system spells them in UTF-8: every call on it
// in this folder converts a name with SystemName, and a folder's entries
// come back through ModelName.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/FileStatus.h"

namespace files {

/// The name as the file system spells it (UTF-8).
std::string SystemName(std::string_view name);
/// A name the file system gives (a folder's entry, the current folder) as
/// the programs' text; nullopt when it is not UTF-8 or holds a character
/// that Windows-1252 lacks (no file of the suite could name it).
std::optional<std::string> ModelName(std::string_view systemName);

/// False for a name the suite's files cannot store: one with a double
/// quote, which their quoted texts have no escape for.
bool StorableName(std::string_view name);
/// What the person is told of a name those files cannot store (a double
/// quote, or a character outside the programs' text).
std::string UnstorableNameMessage(std::string_view name);

/// True for "/" and "\".
bool IsSeparator(char c);

/// True when the name starts with "/", "\" or a drive prefix "X:" (a letter
/// and a colon).  Every other name is relative to the current or a working
/// folder.
bool IsFullPath(std::string_view name);

/// The host form of a name: "\" becomes "/", a drive prefix is dropped
/// ("c:\pelq\res" is "/pelq/res", "c:" alone is "."), and trailing blanks of
/// the last component are dropped, so a name stored with trailing blanks
/// still names its file ("SetupPELQNH.txt " names "SetupPELQNH.txt").
std::string ToHostPath(std::string_view name);

/// Folder and name joined by one "/": a folder that already ends in "/" or
/// "\" gets none added; an empty folder gives the name alone.  Host form.
std::string JoinPath(std::string_view folder, std::string_view name);

/// A name that is a full path, in host form; any other name with the folder
/// prefixed ("sub\a.r08" in "/home/u" is "/home/u/sub/a.r08").
std::string ResolveInFolder(std::string_view folder, std::string_view name);

/// The folder with a final "/" added unless it is empty or already ends in
/// "/" or "\".  The text is otherwise unchanged (not converted).
std::string WithFinalSeparator(std::string_view folder);

/// The name up to and including its last separator ("" when it has none).
std::string FolderPart(std::string_view name);
/// The name after its last separator and after a drive prefix.
std::string FilePart(std::string_view name);

/// Where the point of the name's extension stands: the last "." of the
/// file's own name (after its last separator and a drive prefix); npos
/// when that name has none.  A "." of a folder is never the extension's.
size_t ExtensionPoint(std::string_view name);
/// True when the file's own name holds a ".", even as its last character.
bool HasExtension(std::string_view name);
/// The extension without its point ("" when there is none):
/// "Study 2.1/v1.0 run.R08" has "R08", "Study 2.1/report" none.
std::string Extension(std::string_view name);
/// True when the extension is `extension` (given with or without its
/// point), without regard to case.
bool HasExtension(std::string_view name, std::string_view extension);
/// The name without its extension and point, folder kept.
std::string WithoutExtension(std::string_view name);
/// The name with its extension replaced by `extension` (given with or
/// without its point), or with it added after a "." when it has none:
/// "a.doc" and "a" give "a.TXT", "Study 2.1/a" gives "Study 2.1/a.TXT".
std::string ReplaceExtension(std::string_view name, std::string_view extension);

/// The host name under which the named file or folder exists: the exact
/// name when it exists, else the name whose components each match,
/// case-insensitively (ASCII letters), an entry of the folder before them.
/// Where several entries match, the first in byte order is taken.
/// nullopt when no such file or folder exists or the name is empty.
std::optional<std::string> FindExisting(std::string_view name);

/// The host name to create or replace the named file under: the existing
/// file's name when FindExisting finds one, else the folder as FindExisting
/// finds it joined with the last component as given.  When the folder does
/// not exist either, the host form of the name (creating it will fail).
std::string ResolveForWrite(std::string_view name);

/// Makes the named folder and every folder above it that is missing, each
/// exactly as named: a folder whose name differs only in case is another
/// folder and is left alone.  Done when it exists as a folder already;
/// kOpenFailed, naming the folder and the host's reason, when one cannot be
/// made (or a file holds its name).
Status CreateFolders(std::string_view name);

/// True when a regular file of that name exists (case-insensitive fallback).
bool FileExists(std::string_view name);
/// True when a folder of that name exists (case-insensitive fallback).
bool FolderExists(std::string_view name);
/// The size in bytes of the named regular file (case-insensitive
/// fallback); nullopt when there is no such file.
std::optional<uint64_t> FileSize(std::string_view name);
/// True when both names exist and are one file (a link, another spelling).
bool SameFile(std::string_view a, std::string_view b);

/// A local date and time on the host's clock.
struct FileTime {
  int year = 0;
  int month = 0;  ///< 1..12
  int day = 0;    ///< 1..31
  int hour = 0;   ///< 0..23
  int minute = 0;
  int second = 0;
};
/// When the named file (case-insensitive fallback) was last written, in
/// local time; nullopt when there is no such file.
std::optional<FileTime> FileModifiedTime(std::string_view name);
/// That time in the platform's general date-and-time text ("2/3/2001
/// 4:05:06 AM"), as a file's date is shown; "" when there is no such file.
std::string FileGeneralDateTime(std::string_view name);

/// The current folder of the process, in host form, without a final "/"
/// (except for the root).  Empty when the host cannot tell it or the
/// programs' text cannot spell it.
std::string CurrentFolder();
/// The current folder as the programs' text can show it, each character
/// it lacks (or byte that is not UTF-8) as "?": to name a current folder
/// that CurrentFolder cannot give.
std::string CurrentFolderShown();
/// Makes the named folder (case-insensitive fallback) the current folder.
/// kNotFound when there is no such folder, kOpenFailed when the host refuses.
Status SetCurrentFolder(std::string_view name);

}  // namespace files
