// The converted residue file (".R08"), written from the converter's tables
// after ReadR98 in the residue file layout with the newer list's tokens
// "VIVU3" and "VIVUMC3".
//
// The file is a Monte Carlo file when a list slot holds a type other than
// 0.  A commodity is written when its residue is not 0; its food forms all
// follow it when its residue is above 0 and one of them has a residue,
// else none.  A Monte Carlo file has as many pointer columns as the
// highest column in use by a commodity with a residue above 0 or a food
// form written; any other file keeps the number the old file declared.
#pragma once

#include <string>

#include "convert/ConverterData.h"
#include "platform/files/PrintWriter.h"
#include "platform/ui/Host.h"

namespace convert {

/// The converted file's text, lines ended by CR LF, saved at `now`; the
/// food forms are described with data.attributeNames.
std::string ComposeR08File(const ConverterData& data, const ui::DateTime& now);

/// ReadCropGroups, then the converted file written at data.newPath,
/// replacing any file of that name, then `notes` (opened on data.notesPath,
/// holding the notes) committed, and the closing box that names both.  A
/// residue file that cannot be written is said instead and the notes are
/// not committed; notes that cannot be written after the residue file are
/// said with it.  True when both were written.
bool WriteR08File(ui::Host& host, ConverterData& data, files::PrintWriter& notes);

}  // namespace convert
