// The converter's tables loaded from the hand-made folder (ConverterFolder),
// ready to read an old residue file, and the pieces of old files the tests
// put together.
#pragma once

#include <string>
#include <vector>

#include "convert/R98File.h"
#include "convert/ReferenceTables.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/convert/ConverterFolder.h"

namespace convert {

struct Converting {
  Converting() {
    ui::ScriptedHost host("");
    ReadConverterSupportFile(host, data);
    ReadCommodityTables(host, data);
    ReadCropGroups(host, data);
  }

  /// ReadR98 on `text`; the note lines land in `notes`.
  R98ReadOutcome Read(const std::string& text) {
    files::ItemReader in = files::ItemReader::FromText(text, "old.R98");
    return ReadR98(in, data, notes);
  }

  const ResidueValues& Commodity(int c) const { return data.commodities[static_cast<size_t>(c)].values; }
  const ResidueValues& Foodform(int f) const { return data.foodforms[static_cast<size_t>(f)].values; }

  ConverterFolder folder;
  ConverterData data;
  std::vector<std::string> notes;
};

/// The header of an old file up to its marker line: `token` on line 3, the
/// NOEL line, for a "MC" token `list` (its count line and entries), then
/// the marker with `columns` pointer columns.
inline std::string OldHeader(const std::string& token = "VIVU1", const std::string& list = "", int columns = 0) {
  return "\"Testchlor\"\r\n .01 \r\n" + token + ", .1 \r\nNOEL,          1  2  3 \r\n01-15-2004/09:30:00\r\n" +
         list + " 999  " + std::to_string(columns) + " \r\n";
}

/// A commodity row of a file without a distribution list.
inline std::string Row(int index, const std::string& residue, int lines, const std::string& comment = "") {
  return " " + std::to_string(index) + " \"0000000000\",\"X\", " + residue + "  1  1  " + std::to_string(lines) +
         " \"old name\", \"" + comment + "\"\r\n";
}

/// A food-form line of a file without a distribution list; `factors` are
/// factor #1 and #2.
inline std::string Line(int code, const std::string& residue, const std::string& comment = "",
                        const std::string& factors = "1  1") {
  return "     " + std::to_string(code) + " \"old words\", " + residue + "  " + factors + " \"" + comment + "\"\r\n";
}

}  // namespace convert
