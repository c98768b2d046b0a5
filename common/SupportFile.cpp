/*
 * Reads a support file in which a value is known by its position, and composes one in the same
 * layout. ReadSupportSettings sends its reads through a SupportParser, which keeps the first fault
 * and its line, so the long row of reads needs one status at the end. ReadSupportHead takes just
 * the opening values, without the parser's checks. The composer must write in the order
 * ReadSupportSettings reads: a line added on one side alone shifts what follows.
 */
#include "common/SupportFile.h"

#include <optional>

#include "platform/files/ItemReader.h"
#include "platform/files/Paths.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"

namespace common {
namespace {

// Reads the support file's elements in order and keeps the first thing that
// is wrong, with the line it stands on.
class SupportParser {
 public:
  explicit SupportParser(files::ItemReader& reader) : reader_(reader) {}

  std::string Line() { return reader_.ReadLine(); }
  std::string Item() { return reader_.ReadItem(); }
  std::vector<std::string> Items(int count) {
    std::vector<std::string> items;
    // Stops asking once something has gone wrong, so a list can come back shorter than `count`.
    for (int i = 0; i < count && ok(); ++i) items.push_back(Item());
    return items;
  }

  int16_t Count(const std::string& what) {
    // Taken before the read, while the reader still stands on the count's own line.
    const int line = reader_.LineNumber();
    const std::optional<int16_t> value = numtext::ToInt16(reader_.ReadCountLine());
    if (reader_.ok() && !value) Fail(line, what + " does not fit a 16-bit count");
    // A count that does not fit becomes 0, so the caller can go on; the recorded fault makes the
    // final status an error.
    return value.value_or(0);
  }

  /// Records `what` as the fault unless `holds`; the line is the one just read.
  /// After the file ended early the values tested are not the file's, so the
  /// early end stays the fault.
  void Require(bool holds, const std::string& what) {
    if (!holds && reader_.ok()) Fail(reader_.LineNumber() - 1, what);
  }

  bool ok() const { return fault_.empty() && reader_.ok(); }

  files::Status status() const {
    // A fault goes before an early end, since it was found while the file could still be read.
    if (!fault_.empty())
      return files::Status::Error(files::ErrorKind::kBadArgument,
                                  fault_ + " (line " + std::to_string(faultLine_) + ")");
    if (!reader_.ok())
      return files::Status::Error(reader_.status().kind(),
                                  "the file ends early (line " +
                                      std::to_string(reader_.LineNumber()) + ")");
    return files::Status::Ok();
  }

 private:
  void Fail(int line, const std::string& what) {
    // Later faults may only follow from the first: a first file number that does not fit becomes 0
    // and then fails the range test too.
    if (!fault_.empty()) return;
    fault_ = what;
    faultLine_ = line;
  }

  files::ItemReader& reader_;
  std::string fault_;
  int faultLine_ = 0;
};

}  // namespace

// Fills `s` as it reads, so after an error `s` can hold a mixture of new and old values.
files::Status ReadSupportSettings(const std::string& fileName, SupportFileSettings& s) {
  files::ItemReader reader;
  if (files::Status opened = reader.Open(fileName); !opened.ok()) return opened;
  if (reader.AtEnd()) return files::Status::Error(files::ErrorKind::kPastEnd, "the file is empty");
  SupportParser in(reader);

  in.Line();  // title
  s.g_DataSetFlag = in.Count("the data-set flag");
  in.Require(s.g_DataSetFlag >= 0 && s.g_DataSetFlag <= 2, "the data-set flag must be 0, 1 or 2");
  s.g_DataBaseVersionId = in.Line();
  s.g_SurveyLabel = in.Line();

  s.g_NamesFileName = in.Item();
  s.g_CommodityMasterFileName = in.Item();
  s.g_FoodformMasterFileName = in.Item();
  s.g_SortIndexFileName = in.Item();
  s.g_CommodityMeanFileName = in.Item();
  s.g_FoodformMeanFileName = in.Item();
  // This item is in the file only when the flag is 0. Reading it for another flag would take the
  // next value and shift the rest.
  s.g_PersonNumberFileName = s.g_DataSetFlag == 0 ? in.Item() : "";

  s.g_ConsumptionFirst = in.Count("the first consumption file number");
  s.g_ConsumptionLast = in.Count("the last consumption file number");
  in.Require(s.g_ConsumptionFirst >= 1 && s.g_ConsumptionFirst <= s.g_ConsumptionLast &&
                 s.g_ConsumptionLast <= 4,
             "the consumption file numbers must run from 1 to at most 4");
  // Both ends count: first 2 and last 3 give two names in each list. After a fault the numbers
  // cannot be relied on, so no names are read.
  const int nFiles = in.ok() ? s.g_ConsumptionLast - s.g_ConsumptionFirst + 1 : 0;
  // The heading above the names is read and dropped, here and before the second list.
  in.Line();
  s.g_ConsumptionFilesDaily = in.Items(nFiles);
  in.Line();
  s.g_ConsumptionFilesOccasion = in.Items(nFiles);

  s.g_NCommodities = in.Count("the number of commodities");
  s.g_NMasterCommodities = in.Count("the number of master commodities");
  s.g_NFoodforms = in.Count("the number of food forms");
  s.g_NStdPopulations = in.Count("the number of populations");
  in.Require(s.g_NCommodities >= 1 && s.g_NMasterCommodities >= 1 &&
                 s.g_NMasterCommodities <= s.g_NCommodities && s.g_NFoodforms >= 1 &&
                 s.g_NStdPopulations >= 0,
             "the counts of commodities, food forms and populations do not fit together");
  // Entry 0 stays empty so that populations are numbered from 1; two populations give three
  // entries.
  s.g_StdPopulationName.assign(1, "");
  for (std::string& name : in.Items(in.ok() ? s.g_NStdPopulations : 0))
    s.g_StdPopulationName.push_back(std::move(name));

  // With 500 commodities of which 300 are master commodities, flag 0 gives 300 and flags 1 and 2
  // give 500.
  s.g_LastCommodityIndex = s.g_DataSetFlag != 0 ? s.g_NCommodities : s.g_NMasterCommodities;
  return in.status();
}

files::Status ReadSupportHead(const std::string& fileName, SupportFileSettings& s) {
  files::ItemReader reader;
  if (files::Status opened = reader.Open(fileName); !opened.ok()) return opened;
  reader.ReadLine();
  // A flag that does not fit 16 bits becomes -1 without an error; the caller has to judge the
  // flag, as no range is tested here.
  s.g_DataSetFlag = numtext::ToInt16(reader.ReadCountLine()).value_or(-1);
  s.g_DataBaseVersionId = reader.ReadLine();
  s.g_SurveyLabel = reader.ReadLine();
  s.g_NamesFileName = reader.ReadItem();
  s.g_CommodityMasterFileName = reader.ReadItem();
  s.g_FoodformMasterFileName = reader.ReadItem();
  return reader.status();
}

// Looks at six names and returns the missing ones in this order; the person-number and consumption
// files are not looked at.
std::vector<std::string> MissingDataFiles(const SupportFileSettings& s) {
  std::vector<std::string> missing;
  for (const std::string* name :
       {&s.g_NamesFileName, &s.g_CommodityMasterFileName, &s.g_FoodformMasterFileName,
        &s.g_SortIndexFileName, &s.g_CommodityMeanFileName, &s.g_FoodformMeanFileName}) {
    if (!files::FileExists(*name)) missing.push_back(*name);
  }
  return missing;
}

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string line;
  for (const std::string& name : names) line += (line.empty() ? "" : ", ") + name;
  return line;
}

}  // namespace

std::string ComposeSupportFile(const SupportFileSettings& s, const std::string& title) {
  files::PrintWriter out;
  out.Text(title).EndLine();
  out.Text("DataSet=" + std::to_string(s.g_DataSetFlag)).EndLine();
  out.Text(s.g_DataBaseVersionId).EndLine();
  out.Text(s.g_SurveyLabel).EndLine();
  out.Text(Joined({s.g_NamesFileName, s.g_CommodityMasterFileName, s.g_FoodformMasterFileName})).EndLine();
  out.Text(Joined({s.g_SortIndexFileName, s.g_CommodityMeanFileName, s.g_FoodformMeanFileName})).EndLine();
  // Written under the same condition as it is read, to keep the following lines in place.
  if (s.g_DataSetFlag == 0) out.Text(s.g_PersonNumberFileName).EndLine();
  out.Text("First=" + std::to_string(s.g_ConsumptionFirst)).EndLine();
  out.Text("Last=" + std::to_string(s.g_ConsumptionLast)).EndLine();
  out.Text("Consumption files, daily totals:").EndLine();
  out.Text(Joined(s.g_ConsumptionFilesDaily)).EndLine();
  out.Text("Consumption files, eating occasions:").EndLine();
  out.Text(Joined(s.g_ConsumptionFilesOccasion)).EndLine();
  out.Text("NCommodities=" + std::to_string(s.g_NCommodities)).EndLine();
  out.Text("NMasterCommodities=" + std::to_string(s.g_NMasterCommodities)).EndLine();
  out.Text("NFoodforms=" + std::to_string(s.g_NFoodforms)).EndLine();
  out.Text("NPopulations=" + std::to_string(s.g_NStdPopulations)).EndLine();
  // Starts at 1 to skip the empty entry. The number of names must equal the g_NStdPopulations
  // written above, because the reader takes that many.
  for (size_t p = 1; p < s.g_StdPopulationName.size(); ++p) out.Quoted(s.g_StdPopulationName[p]).EndLine();
  return out.text();
}

}  // namespace common
