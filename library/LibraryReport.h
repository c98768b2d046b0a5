// The annotated library report: a header with the kind, file, record
// count, dates and file documentation, then one fixed-width line per record
// with the pairs of cumulative records and each record's documentation.
#pragma once

#include <optional>
#include <string>

#include "library/LibraryTables.h"
#include "platform/ui/Host.h"

namespace library {

/// The report's text for the tables of `t`.  `now` is the time of the
/// status line; `lastSaved` the library file's last-modified time when the
/// file exists on disk.
std::string LibraryReportText(const LibraryTables& t, const ui::DateTime& now,
                              const std::optional<ui::DateTime>& lastSaved);

/// A date and time as the platform wrote one: the short date and the long
/// time of the user's settings ("12/17/2026 3:04:05 PM").
std::string DateTimeText(const ui::DateTime& when);

/// The local last-modified time of a file; nullopt when there is none.
std::optional<ui::DateTime> LastModified(const std::string& name);

}  // namespace library
