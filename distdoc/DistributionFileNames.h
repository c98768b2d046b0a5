// The names of the distribution files that a residue file, an older residue
// file or a treatment scenario file (with the libraries it references)
// names: what the documentation tool documents when the person chooses such
// a source.  The readers read the source only as far as the names go and
// check its structure on the way; each failure is shown in its box, the
// file is closed and the status is not 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "distdoc/DistviewData.h"
#include "platform/ui/Host.h"

namespace distdoc {

/// The most slots of a residue file's distribution list, names of an older
/// residue file's list, and names taken from a treatment scenario file.
inline constexpr int kMaxListSlots = 500;
inline constexpr int kMaxOlderListNames = 300;
inline constexpr int kMaxScenarioNames = 1000;

/// Reads the residue file designated in the window (`designated`, the
/// label's caption; trimmed, it becomes g_SourceFile).  Its version token
/// decides the layout: "NEWMCN" and "NEWMC96" mark an older residue file,
/// whose listed names fill positions 1..n; a token holding "MC" a
/// distribution list, whose slot p gives position p its file name when the
/// slot is of type 6 (the other positions stay empty); any other token no
/// list (count 0).  Fills g_FileList and g_FileCount (the list's length).
/// Returns 0 (also after the blank-name message, count 0), 1 for a missing
/// or unreadable file, 2 for a list beyond its limit.
int16_t ReadResidueFileRDFList(ui::Host& host, std::string_view designated, DocumentSource& source);

/// Walks the treatment scenario file designated in the window (`designated`;
/// a name that is not a full path is taken in `settings.g_DefaultPath`;
/// the result becomes g_SourceFile) section by section and collects, in the
/// order met and each once, the names of distribution files of
/// source.g_FileType: named in the file itself (files before version 4), or
/// by type-6 records of the contact libraries (kind kCDFinRUD) or residue
/// libraries (kind kRDFinRUD) that its route blocks reference.  Returns 0
/// when the walk is complete (the count may be 0), else 1 after the message.
int16_t ReadRUDFileNames(ui::Host& host, const DistviewSettings& settings, std::string_view designated,
                         DocumentSource& source);

/// Adds the type-6 names of one library (contact library for kind
/// kCDFinRUD, else residue library) whose last three characters are
/// `fileType`, upper-cased, completed with the library's folder when they
/// are not full paths, each once.  `library` is completed with the folder
/// of `scenarioFile` when it is not a full path.  A library without the
/// kind line of its kind adds nothing and says nothing.  The records are
/// judged whole first (common/LibraryCheck.h), a refusal naming the line
/// and the record.  Returns 0, or 1 after the message for a missing
/// library or invalid records.
int16_t ReadLibraryFileNames(ui::Host& host, int16_t sourceKind, const std::string& scenarioFile,
                             std::string& library, const std::string& fileType, DocumentSource& source);

/// Splits a file name at its last separator ("\" or "/"; else at its first
/// ":"): the folder up to and including it, in the case the name gives it
/// (empty without one); then the rest at its last ".": the base name and
/// the extension.
void SplitPathName(std::string_view name, std::string& folder, std::string& base, std::string& extension);

}  // namespace distdoc
