// The rules by which the analysis set-up completes and tests the names of
// the files it writes: the report, plot, summary, data-dump, maximum, CEC,
// chooser and individual-record names.  Pure text work; the windows and the
// run checker show the messages.
#pragma once

#include <string>

namespace calendar {

/// True when the name holds ":", "\" or "/": it names a folder, not only a
/// file.
bool HoldsPath(const std::string& name);

/// The first of ? * / < > | and the double quote in the name; '\0' when it
/// holds none.
char IllegalFileNameCharacter(const std::string& name);

/// The message of a name that holds an illegal character.
std::string IllegalFileNameMessage(const std::string& name);

/// A name box's completion when it loses the focus: `extension` (".TXT")
/// appended unless the name's extension already is it in any case; a name
/// that ends in "." gets it without its point.
std::string CompleteBoxExtension(const std::string& name, const std::string& extension);

/// The checker's rule, `extension` without its point ("TXT"): a name whose
/// extension is it in any case is kept, another extension is replaced by
/// it, a name without one gets it.  a.doc gives a.TXT, c:\x.y\a gives
/// c:\x.y\a.TXT.
std::string ApplyExtension(const std::string& name, const std::string& extension);

/// The name without its folder: everything up to the first ":" dropped,
/// then up to each folder separator in turn.
std::string BareFileName(const std::string& name);

}  // namespace calendar
