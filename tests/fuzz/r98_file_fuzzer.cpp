// Feeds arbitrary bytes to the converter's reader of old residue files over
// small reference tables, then writes the converted file from what it read:
// the reader may refuse, never crash or write outside a table, and an
// accepted file leaves its counts within their bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/R08File.h"
#include "convert/R98File.h"
#include "platform/files/ItemReader.h"

namespace {

// Commodities 1..40 of the newer list, three food forms each (codes 100,
// 101 and 102), and the first one of the dropped indices.
convert::ConverterData Tables() {
  convert::ConverterData d;
  convert::ClearConversion(d);
  for (int c = 1; c <= 40; ++c) {
    convert::CommodityEntry& entry = d.commodities[static_cast<size_t>(c)];
    entry.inMaster = true;
    entry.code = "1000000000";
    entry.cropGroup = "O";
    entry.name = "name";
    entry.nFoodforms = 3;
    entry.firstFoodform = static_cast<int16_t>(3 * c - 2);
    entry.values.adj1 = entry.values.adj2 = 1;
    for (int i = 0; i < 3; ++i) {
      convert::FoodformEntry& form = d.foodforms[static_cast<size_t>(entry.firstFoodform + i)];
      form.code = static_cast<int16_t>(100 + i);
      form.values.adj1 = form.values.adj2 = 1;
    }
  }
  d.commodities[107].inMaster = true;
  d.attributeNames.g_FoodformAttr1.assign(10, "a");
  d.attributeNames.g_FoodformAttr2.assign(3, "b");
  d.attributeNames.g_FoodformAttr3.assign(3, "c");
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const convert::ConverterData fresh = Tables();
  convert::ConverterData tables = fresh;
  std::vector<std::string> notes;
  files::ItemReader in = files::ItemReader::FromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.R98");
  const convert::R98ReadOutcome outcome = convert::ReadR98(in, tables, notes);
  if (outcome.status != convert::kConverted && outcome.status != convert::kNotAnR98File) __builtin_trap();
  if (outcome.status != convert::kConverted) return 0;
  if (tables.nRdlEntries < 0 || tables.nRdlEntries > 500) __builtin_trap();
  if (tables.nPointerColumns < 0 || tables.nPointerColumns > 5) __builtin_trap();
  if (tables.nConverted < 0) __builtin_trap();
  if (tables.commodities.size() != convert::kLastCommodity + 1 || tables.foodforms.size() != convert::kLastFoodform + 1)
    __builtin_trap();
  const std::string text = convert::ComposeR08File(tables, ui::DateTime{2024, 1, 2, 3, 4, 5});
  if (text.empty()) __builtin_trap();
  return 0;
}
