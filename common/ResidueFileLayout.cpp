/*
 * Turns a residue file's text into plain structs and back, one part per call, with the writers
 * putting the items in the order the readers take them. The reader's position is the state the
 * calls share, so they must follow the file: header start, rest of the header, distribution list
 * if the token calls for one, comment and marker, then rows. The pair count that
 * ReadCommentAndMarker returns is what the row procedures need as `pairs`. Apart from
 * ReadCommodityRow, callers must test ok() themselves.
 */
#include "common/ResidueFileLayout.h"

#include <cmath>
#include <cstdio>

#include "platform/text/NumberText.h"

namespace common {

// Reader and writer both take their parameter count from here, so a change alters the layout on
// both sides. An unknown type such as 9 has just slot, type and flag.
int RdlParameterCount(int16_t type) {
  if (type == 1) return 2;
  if (type >= 2 && type <= 5) return 3;
  if (type == -1 || type == 7) return 1;
  return 0;
}

bool IsMonteCarloToken(std::string_view token) { return token.find("MC") != std::string_view::npos; }

// ---- reading

void ReadResidueFileStart(files::ItemReader& in, ResidueFileHeader& h) {
  h.chemicalName = in.ReadItem();
  h.rfdChronic = in.ReadSingle();
  h.versionToken = in.ReadItem();
}

void ReadResidueFileHeaderRest(files::ItemReader& in, ResidueFileHeader& h, NoelLine noel) {
  h.rfdAcute = in.ReadSingle();
  std::string item = in.ReadItem();
  // Older files have no NOEL line: their fourth line is the date.
  h.hasNoel = noel == NoelLine::kAlways || item == "NOEL";
  if (h.hasNoel) {
    h.noelChronic = in.ReadSingle();
    h.noelAcute = in.ReadSingle();
    h.qStar = in.ReadSingle();
    item = in.ReadItem();
  }
  h.date = std::move(item);
}

int16_t ReadRdlCount(files::ItemReader& in) { return in.ReadInteger(); }

void ReadRdlEntry(files::ItemReader& in, RdlEntry& e) {
  ReadRdlEntrySlot(in, e);
  ReadRdlEntryRest(in, e);
}

void ReadRdlEntrySlot(files::ItemReader& in, RdlEntry& e) {
  e.slot = in.ReadInteger();
  e.type = in.ReadInteger();
}

void ReadRdlEntryRest(files::ItemReader& in, RdlEntry& e) {
  e.param = {0, 0, 0, 0};
  e.fileName.clear();
  for (int k = 1; k <= RdlParameterCount(e.type); ++k) e.param[static_cast<size_t>(k)] = in.ReadSingle();
  if (e.type == 6) e.fileName = in.ReadItem();
  e.hasComment = in.ReadInteger() != 0;
  e.comment = e.hasComment ? in.ReadLine() : std::string();
}

void SkipRdlEntryLines(files::ItemReader& in) {
  const std::string line = in.ReadLine();
  // A line shorter than two characters is taken whole: size() - 2 is unsigned and would wrap to a
  // huge start, on which substr throws.
  const std::string_view flag = std::string_view(line).substr(line.size() < 2 ? 0 : line.size() - 2);
  if (numtext::LeadingNumber(flag) != 0) in.ReadLine();
}

int16_t ReadCommentAndMarker(files::ItemReader& in, std::string& comment) {
  comment.clear();
  // The first number is either the -1 of a comment line or already the marker. For "999 5" it
  // takes the 999 and the return reads the 5; after a -1 the marker is still to come.
  if (in.ReadNumber() == -1) {
    comment = in.ReadItem();
    in.ReadNumber();  // the 999
  }
  return in.ReadInteger();
}

void ReadPointerPairs(files::ItemReader& in, int pairs, PointerArray& pointers, RatioArray& ratios) {
  for (int k = 1; k <= pairs; ++k) {
    const int16_t pointer = in.ReadInteger();
    const float ratio = in.ReadSingle();
    // With `pairs` 7, the sixth and seventh are still read, or the factors after them would be
    // taken from the wrong items. With `pairs` 3, slots 4 and 5 keep their earlier values.
    if (k <= kPointerPairs) {
      pointers[static_cast<size_t>(k)] = pointer;
      ratios[static_cast<size_t>(k)] = ratio;
    }
  }
}

void ReadCommodityRowRest(files::ItemReader& in, int pairs, CommodityResidueRow& row) {
  row.code = in.ReadItem();
  row.cropGroup = in.ReadItem();
  row.residueLine = in.LineNumber();
  row.residue = in.ReadSingle();
  ReadPointerPairs(in, pairs, row.pointers, row.ratios);
  row.adj1 = in.ReadSingle();
  row.adj2 = in.ReadSingle();
  row.nFoodforms = in.ReadInteger();
  row.name = in.ReadItem();
  row.comment = in.ReadItem();
}

CommodityRowRead ReadCommodityRow(files::ItemReader& in, int lastIndex, int pairs, CommodityResidueRow& row) {
  const double index = in.ReadNumber();
  if (!in.ok()) return CommodityRowRead::kRefused;
  if (index < 1) return CommodityRowRead::kNoIndex;
  // Tested as a double before the cast, so that no fraction or oversized number is cut to a valid
  // index. With lastIndex 400, 12 passes while 12.5 and 401 are refused.
  if (index > lastIndex || index != std::floor(index)) return CommodityRowRead::kRefused;
  row.index = static_cast<int16_t>(index);
  ReadCommodityRowRest(in, pairs, row);
  return in.ok() && row.nFoodforms >= 0 ? CommodityRowRead::kRow : CommodityRowRead::kRefused;
}

void ReadFoodformRow(files::ItemReader& in, int pairs, FoodformResidueRow& row) {
  ReadFoodformRowStart(in, row);
  ReadFoodformRowRest(in, pairs, row);
}

void ReadFoodformRowStart(files::ItemReader& in, FoodformResidueRow& row) {
  row.code = in.ReadInteger();
  row.description = in.ReadItem();
}

void ReadFoodformRowRest(files::ItemReader& in, int pairs, FoodformResidueRow& row) {
  row.residueLine = in.LineNumber();
  row.residue = in.ReadSingle();
  ReadPointerPairs(in, pairs, row.pointers, row.ratios);
  row.adj1 = in.ReadSingle();
  row.adj2 = in.ReadSingle();
  row.comment = in.ReadItem();
}

// ---- writing

std::string ResidueFileDate(int year, int month, int day, int hour, int minute, int second) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d/%02d:%02d:%02d", month, day, year, hour, minute, second);
  return buffer;
}

void WriteResidueFileHeader(files::PrintWriter& out, const ResidueFileHeader& h, NoelLine noel) {
  out.Quoted(h.chemicalName).EndLine();
  out.Number(h.rfdChronic).EndLine();
  out.Text(h.versionToken).Text(",").Number(h.rfdAcute).EndLine();
  if (noel == NoelLine::kAlways || h.hasNoel)
    out.Text("NOEL").Text(",").Zone().Number(h.noelChronic).Number(h.noelAcute).Number(h.qStar).EndLine();
  out.Text(h.date).EndLine();
}

void WriteRdlCount(files::PrintWriter& out, int16_t count) { out.Number(count).EndLine(); }

void WriteRdlEntry(files::PrintWriter& out, const RdlEntry& e) {
  out.Number(e.slot).Number(e.type);
  for (int k = 1; k <= RdlParameterCount(e.type); ++k) out.Number(e.param[static_cast<size_t>(k)]);
  if (e.type == 6) out.Quoted(e.fileName).Text(",");
  // The flag must stay the last item of the line, because SkipRdlEntryLines looks for it in the
  // last two characters.
  out.Number(static_cast<int16_t>(e.hasComment ? 1 : 0)).EndLine();
  if (e.hasComment) out.Text(e.comment).EndLine();
}

void WriteCommentAndMarker(files::PrintWriter& out, const std::string& comment, int16_t pairs,
                           std::string_view lead) {
  if (!comment.empty()) out.Text(lead).Quoted(comment).EndLine();
  out.Number(int16_t{999}).Number(pairs).EndLine();
}

void WriteCommodityRow(files::PrintWriter& out, const CommodityResidueRow& row, int pairs) {
  out.Number(row.index).Quoted(row.code).Text(",").Quoted(row.cropGroup).Text(",").Number(row.residue);
  // `pairs` must not exceed kPointerPairs here: unlike ReadPointerPairs, this loop indexes the
  // arrays without a test.
  for (int k = 1; k <= pairs; ++k)
    out.Number(row.pointers[static_cast<size_t>(k)]).Number(row.ratios[static_cast<size_t>(k)]);
  out.Number(row.adj1).Number(row.adj2).Number(row.nFoodforms);
  out.Quoted(row.name).Text(", ").Quoted(row.comment).EndLine();
}

void WriteFoodformRow(files::PrintWriter& out, const FoodformResidueRow& row, int pairs) {
  out.Tab(5).Number(row.code).Quoted(row.description).Text(",").Number(row.residue);
  for (int k = 1; k <= pairs; ++k) {
    // The zeros replace whatever the arrays hold, and keep the number of items per row the same
    // for ReadPointerPairs.
    if (row.residue == 0) {
      out.Number(int16_t{0}).Zone().Number(int16_t{0});
    } else {
      out.Number(row.pointers[static_cast<size_t>(k)]).Number(row.ratios[static_cast<size_t>(k)]);
    }
  }
  out.Number(row.adj1).Number(row.adj2).Quoted(row.comment).EndLine();
}

}  // namespace common
