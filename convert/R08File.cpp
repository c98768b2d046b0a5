/*
 * Turns the converter's tables into the text of the new residue file and saves it together with
 * the notes. ComposeR08File first settles the number of used list slots and the food-form lines of
 * each commodity, from which the pointer columns follow; header, list, marker and rows are then
 * written to match. WriteR08File holds the whole text in memory and checks it against the format's
 * bounds before it opens the output.
 */
#include "convert/R08File.h"

#include <vector>

#include "common/MasterLists.h"
#include "common/ResidueFileBounds.h"
#include "common/ResidueFileLayout.h"
#include "convert/ReferenceTables.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace convert {
namespace {

// Counts the occupied slots instead of using nRdlEntries, the count the old file stated: two
// entries for the same slot leave only one occupied, and the written count must match the entries
// that WriteDistributionList puts out.
int16_t ListCount(const ConverterData& d) {
  int16_t count = 0;
  for (int slot = 1; slot <= common::kRdlSlots; ++slot)
    if (d.rdl[static_cast<size_t>(slot)].type != 0) ++count;
  return count;
}

// The offset `i` starts at 0 within the commodity: with firstFoodform 40, i = 2 gives position 42.
// Callers keep it below nFoodforms.
const FoodformEntry& FoodformOf(const ConverterData& d, const CommodityEntry& c, int i) {
  return d.foodforms[static_cast<size_t>(c.firstFoodform + i)];
}

// The food-form lines written after each commodity's row.
std::vector<int16_t> FoodformLines(const ConverterData& d) {
  std::vector<int16_t> lines(kLastCommodity + 1, 0);
  for (int c = 1; c <= kLastCommodity; ++c) {
    const CommodityEntry& entry = d.commodities[static_cast<size_t>(c)];
    if (entry.values.residue <= 0) continue;
    for (int i = 0; i < entry.nFoodforms; ++i) {
      if (FoodformOf(d, entry, i).values.residue != 0) {
        // One form with a residue brings in all of them: if only the third of 6 forms has one, the
        // result is 6, not 1.
        lines[static_cast<size_t>(c)] = entry.nFoodforms;
        break;
      }
    }
  }
  return lines;
}

// The highest pointer column in use by what a Monte Carlo file writes.
int16_t PointerColumnsInUse(const ConverterData& d, const std::vector<int16_t>& lines) {
  int16_t highest = 0;
  auto consider = [&highest](const common::PointerArray& pointers) {
    // Searches down from the last column, and raising `highest` ends the loop. With highest 2 and
    // column 4 the last one filled, 5 is passed over, 4 becomes the new highest and 3 is not
    // looked at.
    for (int k = common::kPointerPairs; k > highest; --k)
      if (pointers[static_cast<size_t>(k)] != 0) highest = static_cast<int16_t>(k);
  };
  for (int c = 1; c <= kLastCommodity; ++c) {
    const CommodityEntry& entry = d.commodities[static_cast<size_t>(c)];
    if (entry.values.residue > 0) consider(entry.values.pointers);
    for (int i = 0; i < lines[static_cast<size_t>(c)]; ++i) consider(FoodformOf(d, entry, i).values.pointers);
  }
  return highest;
}

// Codes are written without blanks; a 9-digit code lost its leading zero.
std::string WrittenCode(const std::string& stored) {
  std::string code = strings::Trim(stored);
  if (code.size() == 9) code = "0" + code;
  return code;
}

void WriteDistributionList(files::PrintWriter& out, const ConverterData& d, int16_t count) {
  common::WriteRdlCount(out, count);
  for (int slot = 1; slot <= common::kRdlSlots; ++slot) {
    common::RdlEntry entry = d.rdl[static_cast<size_t>(slot)];
    if (entry.type == 0) continue;
    // The number comes from the table position, so gaps survive: slots 1 and 3 are written as 1
    // and 3 under a count of 2.
    entry.slot = static_cast<int16_t>(slot);
    entry.hasComment = !entry.comment.empty();
    common::WriteRdlEntry(out, entry);
  }
}

void WriteCommodity(files::PrintWriter& out, const ConverterData& d, int c, int16_t lines, int pairs) {
  const CommodityEntry& entry = d.commodities[static_cast<size_t>(c)];
  common::CommodityResidueRow row;
  row.index = static_cast<int16_t>(c);
  row.code = WrittenCode(entry.code);
  row.cropGroup = entry.cropGroup;
  row.residue = entry.values.residue;
  row.pointers = entry.values.pointers;
  row.ratios = entry.values.ratios;
  row.adj1 = entry.values.adj1;
  row.adj2 = entry.values.adj2;
  // Must equal the number of rows the loop below writes, since a reader uses this count to know
  // how many food-form rows follow.
  row.nFoodforms = lines;
  row.name = entry.name;
  row.comment = entry.values.comment;
  common::WriteCommodityRow(out, row, pairs);
  for (int i = 0; i < lines; ++i) {
    const FoodformEntry& form = FoodformOf(d, entry, i);
    const std::string code = numtext::ShortText(form.code);
    common::FoodformResidueRow line;
    line.code = form.code;
    line.description = common::DescribeFoodForm(d.attributeNames, code);
    line.residue = form.values.residue;
    line.pointers = form.values.pointers;
    line.ratios = form.values.ratios;
    line.adj1 = form.values.adj1;
    line.adj2 = form.values.adj2;
    line.comment = form.values.comment;
    common::WriteFoodformRow(out, line, pairs);
  }
}

}  // namespace

std::string ComposeR08File(const ConverterData& d, const ui::DateTime& now) {
  const int16_t count = ListCount(d);
  const bool monteCarlo = count > 0;
  const std::vector<int16_t> lines = FoodformLines(d);
  const int16_t columns = monteCarlo ? PointerColumnsInUse(d, lines) : d.nPointerColumns;

  files::PrintWriter out;
  common::ResidueFileHeader header = d.header;
  header.versionToken = monteCarlo ? "VIVUMC3" : "VIVU3";
  header.date = common::ResidueFileDate(now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second);
  common::WriteResidueFileHeader(out, header);
  if (monteCarlo) WriteDistributionList(out, d, count);
  common::WriteCommentAndMarker(out, d.headerComment, columns, "-1 ");
  // Without a list the rows carry no pointer pairs, although the marker still states the old
  // file's column count.
  const int pairs = monteCarlo ? columns : 0;
  for (int c = 1; c <= kLastCommodity; ++c) {
    if (d.commodities[static_cast<size_t>(c)].values.residue == 0) continue;
    WriteCommodity(out, d, c, lines[static_cast<size_t>(c)], pairs);
  }
  return out.text();
}

bool WriteR08File(ui::Host& host, ConverterData& d, files::PrintWriter& notes) {
  // Has to come before composing, because each commodity row includes the crop group.
  ReadCropGroups(host, d);
  const std::string text = ComposeR08File(d, host.Now());
  // What the editor and the runs would refuse is never written for them.
  if (const std::string fault = common::ResidueFileBoundsFault(files::ItemReader::FromText(text, d.newPath));
      !fault.empty()) {
    // The output has not been opened yet, so a file already at newPath is left as it was.
    host.MsgBox("Residue file " + d.newPath + " was not written: the converted file would break a bound of the "
                    "residue file format (" + fault + "). Nothing was saved.",
                ui::vbExclamation, "File not saved");
    return false;
  }
  files::PrintWriter out;
  out.Open(d.newPath);
  out.Text(text);
  if (!out.Commit().ok()) {
    host.MsgBox("Residue file " + d.newPath +
                    " could not be written. Nothing was saved: check that the folder exists and that the file may "
                    "be written, then convert again.",
                ui::vbExclamation, "File not saved");
    return false;
  }
  // Committed only once the residue file is written, so a failed conversion leaves no notes
  // describing it. If this step fails, the residue file stays and the result is still false.
  if (const files::Status written = notes.Commit(); !written.ok()) {
    host.MsgBox("Residue file saved as " + d.newPath + "; the conversion notes could not be written to " +
                    d.notesPath + " (" + written.message() + ").",
                ui::vbExclamation, "Notes not saved");
    return false;
  }
  host.MsgBox("Residue file saved as " + d.newPath + "; Conversion notes saved as " + d.notesPath, ui::vbInformation,
              "File saved");
  return true;
}

}  // namespace convert
