// The rules of the acute main window's fields that its leaving checks and
// the launch share: bare output names and their extensions, the text of a
// percentile list, the high list a low percentile leaves and the full name
// of an output file.
#pragma once

#include <string>
#include <vector>

namespace acute {

inline constexpr const char* kCecRecordsMessage = "Number of printed CEC records must be between 1 and 40000.";

/// Why `name` (trimmed, not empty) cannot be an output file's bare name:
/// the path message for a ":" or "\" (naming the `kind` of file: "report",
/// "plot", "CEC"), the illegal-character message for one of ? * / < > | and
/// the double quote; empty when it can.
std::string BareNameRefusal(const std::string& name, const std::string& kind);

/// `name` with the extension `wanted` (".AC8"): kept when its extension is
/// that one in any case, replaced when it is `other` (when not empty), else
/// appended.
std::string WithExtension(const std::string& name, const std::string& wanted, const std::string& other);
/// The CEC file's name with ".CSV" (Excel format) or ".CEC".
std::string WithCecExtension(const std::string& name, bool excel);

/// The number of a percentile list's text: trimmed, cut at its first "%",
/// then its leading number as a single (0 when there is none).
float PercentileOfText(const std::string& text);
/// The seven entries of the high percentile list above the low percentile
/// `low` (at least 95), blanks where fewer choices remain.
std::vector<std::string> HighPercentileEntries(float low);

/// The full name of an output file named `name` (trimmed): as it is when it
/// is a full path, else with `residueFolder` put in front.
std::string FullOutputName(const std::string& name, const std::string& residueFolder);

}  // namespace acute
