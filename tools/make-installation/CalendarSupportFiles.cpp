/*
 * Writes the support file and the commodity list of a two-day survey installation; for other data
 * sets it writes nothing. Values turns the options and the catalogue into the support file's
 * fields, making the survey again to find its last SEQN. IndexWriter then takes the commodities
 * record by record. Both files draw on the same catalogue, so counts and food-form positions
 * agree.
 */
#include "tools/make-installation/CalendarSupportFiles.h"

#include <algorithm>
#include <vector>

#include "common/MasterLists.h"
#include "common/SorvSupportFile.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/RecordFile.h"
#include "tools/make-installation/SurveyFiles.h"

namespace installation {
namespace {

const Commodity* Find(const Catalogue& c, int index) {
  const auto it = std::find_if(c.commodities.begin(), c.commodities.end(),
                               [index](const Commodity& m) { return m.index == index; });
  return it == c.commodities.end() ? nullptr : &*it;
}

// Gives 0 both for an index the catalogue lacks and for a commodity without food forms.
int16_t FirstFoodform(const Catalogue& c, int index) {
  const Commodity* m = Find(c, index);
  return m == nullptr ? 0 : m->firstFoodform;
}

common::SorvSupportValues Values(const Options& options, const Catalogue& c) {
  common::SorvSupportValues v;
  v.g_MakeCode = kCalendarMakeCode;
  v.g_NSetsIntakeData = 3;
  // Entry 0 is a blank so that the sets count from 1: entries 1 to 3 match g_NSetsIntakeData,
  // which has to change together with kCalendarIntakeFiles.
  v.g_Exp4Fl = {""};
  for (const char* name : kCalendarIntakeFiles) v.g_Exp4Fl.push_back(name);
  v.g_FirstHHIDNHANES = kFirstSeqn;
  // The SEQN range the index holds: households without participants
  // lie among the others, so it is longer than the participant count.
  v.g_LastHHIDNHANES = LastParticipantSeqn(MakeSurvey(options, c));
  v.g_FirstPIDNHANES = 1;
  v.g_LastPIDNHANES = options.persons;
  v.g_SurveyName = "NHANES 2003-2008 (synthetic)";
  v.g_HighRACIndex = static_cast<int16_t>(c.nCommodities());
  v.g_NRAC = v.g_HighRACIndex;
  v.g_NRACFF = static_cast<int16_t>(c.nFoodforms());
  v.g_Flx = {"", kCalendarCommodityFile, kFoodformMasterFile, kParticipantIndexFile, kSeqnIndexFile};
  v.g_WaterFFDirectAll = FirstFoodform(c, kDirectWater);
  v.g_WaterFFIndirectAll = FirstFoodform(c, kIndirectWater);
  const Commodity* indirect = Find(c, kIndirectWater);
  v.g_NFFWaterIndirect = indirect == nullptr ? 0 : indirect->nFoodforms;
  v.g_WaterFFDirectTap = FirstFoodform(c, kFirstDirectWaterSource);
  // Bottled water is index 550, a multiple of 11, which the catalogue's rule would leave without
  // food forms; GiveBottledWaterAFoodform gives it one, so this is not 0.
  v.g_WaterFFDirectBottled = FirstFoodform(c, kFirstDirectWaterSource + 1);
  return v;
}

// A record file written record by record; failures go to the output.
class IndexWriter {
 public:
  IndexWriter(Output& out, const char* name, size_t length) : out_(out), name_(name) {
    out_.Check(file_.Open(out_.Path(name), length, files::RecordMode::kCreate), name);
  }
  // Closing here lets a failure at the close still reach the output. name_ is kept as a pointer,
  // so the name must outlive the writer.
  ~IndexWriter() { out_.Check(file_.Close(), name_); }
  void Write(int64_t record, const std::vector<uint8_t>& bytes) { out_.Check(file_.Write(record, bytes), name_); }

 private:
  Output& out_;
  const char* name_;
  files::RecordFile file_;
};

void WriteCommodities(Output& out, const Catalogue& c) {
  IndexWriter file(out, kCalendarCommodityFile, common::kNhanesCommodityRecordLength);
  for (const Commodity& m : c.commodities) {
    file.Write(m.index,
               common::EncodeCommodityRecord(2, {m.index, m.code, m.cropGroup, m.adj1, m.name, m.nFoodforms,
                                                 m.firstFoodform}));
  }
}

}  // namespace

void WriteCalendarSupportFiles(Output& out, const Options& options, const Catalogue& catalogue) {
  if (options.dataSet != 2) return;
  files::PrintWriter file;
  file.Open(out.Path(common::kSorvSupportFileName));
  file.Text(common::ComposeSorvSupportFile(Values(options, catalogue), "Sorvane support file (synthetic installation)"));
  out.Check(file.Commit(), common::kSorvSupportFileName);
  WriteCommodities(out, catalogue);
}

}  // namespace installation
