#include "tools/make-installation/MeanConsumptionFiles.h"

#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"

namespace installation {

// Mean daily consumption per commodity and per food form, for the chronic
// analysis: two integers, the food code and one single per consumption
// column.
void WriteMeanConsumptionFiles(Output& out, const Options& options, const Catalogue& c) {
  const bool csfii = options.dataSet == 0;
  const size_t length = csfii ? 144 : 110;
  const size_t codeWidth = csfii ? 8 : 10;
  const int columns = csfii ? 33 : 24;
  auto write = [&](const char* name, int count, auto fill) {
    files::RecordFile file;
    out.Check(file.Open(out.Path(name), length, files::RecordMode::kCreate), name);
    for (int r = 1; r <= count; ++r) {
      files::RecordBuilder b(length);
      fill(r, b);
      for (int k = 0; k < columns; ++k)
        b.SetSingle(4 + codeWidth + 4 * k, static_cast<float>((r * 7 + k * 3) % 50) / 10.0f);
      out.Check(file.Write(r, b.bytes()), name);
    }
    out.Check(file.Close(), name);
  };
  write(kCommodityMeanFile, c.nCommodities(), [&](int r, files::RecordBuilder& b) {
    b.SetInteger(0, static_cast<int16_t>(r)).SetInteger(2, 0).SetText(4, codeWidth, c.commodities[r - 1].code);
  });
  write(kFoodformMeanFile, c.nFoodforms(), [&](int r, files::RecordBuilder& b) {
    b.SetInteger(0, static_cast<int16_t>(r)).SetInteger(2, c.foodforms[r - 1].code);
  });
}

}  // namespace installation
