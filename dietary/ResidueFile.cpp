#include "dietary/ResidueFile.h"

#include <cstdio>

#include "platform/files/ItemReader.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace dietary {
namespace {

const char* const kCrLf = "\r\n";

const ResidueFileNotice kNoticeOldR98{
    "R98 File Update Not Completed",
    "This R98 file has not yet been reviewed and saved using this Residue File Editor.  Your are "
    "receiving this message for one of two reasons:\r\n\r\n"
    "This R98 file was created before the final list of VIVU commodities and foodforms was "
    "finalized. Such files may contain out-of-date commodity codes and foodforms, but will "
    "automatically be converted to the final R98 format when resaved with this Residue File "
    "Editor.\r\n\r\n"
    "This R98 file was generated using the Quarnel conversion utility, and has not yet been "
    "reviewed and resaved using this Residue File Editor.  Completing the conversion process from "
    "the commodities available in R97 files to those available in R98 files requires the review "
    "and discretion of the risk assessor. Therefore, R98 files generated using Quarnel must be "
    "reviewed and, in some cases manually modified, before saving with this Residue File Editor.",
    false};
const ResidueFileNotice kNoticeOneDay{"Reading 1-day NHANES residue file.",
                                      "Can't read residue files made with 1-day NHANES database at present.",
                                      false};
const ResidueFileNotice kNoticeInvalidR98{"Reading R98 file", "This is an invalid R98 file.", true};

ResidueFileNotice EarlierSetNotice(const std::string& base) {
  return {"Reading Residue File",
          "This residue file was saved with an earlier set of RAC and Foodforms (at version " + base +
              ") . Please resave this file before you use it to perform a dietary exposure "
              "assessment.  Review RAC/FF additions since version " +
              base,
          false};
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Reads the items of one file; any content that does not follow the layout
// makes ok() false.
class ResidueReader {
 public:
  ResidueReader(const SupportFileSettings& support, const Catalogue& catalogue, ResidueDataSet& data)
      : support_(support), catalogue_(catalogue), data_(data) {}

  ResidueFileReadOutcome Read() {
    if (!in_.Open(data_.g_ResidueFileName).ok()) return Refused();
    return ReadOpened();
  }

  ResidueFileReadOutcome Read(files::ItemReader text) {
    in_ = std::move(text);
    return ReadOpened();
  }

 private:
  ResidueFileReadOutcome ReadOpened() {
    data_.g_FileVersionBase.clear();
    data_.g_ChemicalName = in_.ReadItem();
    data_.g_RfDChronic = in_.ReadSingle();
    std::string token = in_.ReadItem();
    if (!in_.ok() || !AcceptToken(token)) return Refused();
    ReadHeaderValues();
    data_.g_NRdlEntries = 0;
    if (Contains(token, "MC") && !ReadDistributionList()) return Refused();
    ReadCommentAndPairCount();
    data_.g_NIncludedCommodities = 0;
    while (ok_ && in_.ok() && !in_.AtEnd()) ReadCommodity();
    if (!ok_ || !in_.ok()) return Refused();
    outcome_.notices.push_back(Summary());
    return std::move(outcome_);
  }

  ResidueFileReadOutcome Refused() {
    outcome_.result = 1;
    return std::move(outcome_);
  }

  // Steps 3 to 6 of the reader: the version token decides whether the file
  // belongs to this installation's data set.
  bool AcceptToken(std::string& token) {
    const int16_t flag = support_.g_DataSetFlag;
    if (flag == 2) {
      if (token == "VIVU3") token = "03-08-dNH2";
      if (token == "VIVUMC3") token = "03-08-dMCNH2";
    }
    if (flag == 0 && (token == "VIVUMC" || token == "VIVU")) {
      outcome_.notices.push_back(kNoticeOldR98);
      token += "1";
    }
    if (flag != 0 || (token != "VIVU1" && token != "VIVUMC1")) {
      if (flag == 1) {
        outcome_.notices.push_back(kNoticeOneDay);
        return false;
      }
      if (flag == 0) {
        outcome_.notices.push_back(kNoticeInvalidR98);
        return false;
      }
    }
    if (flag == 2) {
      if (Contains(token, support_.g_DataBaseVersionId)) {
        data_.g_FileVersionBase = support_.g_DataBaseVersionId;
      } else {
        std::string base = token;
        if (size_t at = base.find("NH2"); at != std::string::npos) base.resize(at);
        if (size_t at = base.find("MC"); at != std::string::npos) base.resize(at);
        outcome_.notices.push_back(EarlierSetNotice(base));
        data_.g_FileVersionBase = base;
      }
    }
    return true;
  }

  void ReadHeaderValues() {
    data_.g_RfDAcute = in_.ReadSingle();
    std::string item = in_.ReadItem();
    // Older files have no NOEL line: their fourth line is the date.
    if (item == "NOEL") {
      data_.g_NOELChronic = in_.ReadSingle();
      data_.g_NOELAcute = in_.ReadSingle();
      data_.g_QStar = in_.ReadSingle();
      item = in_.ReadItem();
    }
    data_.g_ResidueFileDate = item;
  }

  bool ReadDistributionList() {
    const int16_t count = in_.ReadInteger();
    if (!in_.ok() || count < 0 || count > kRdlSlots) return false;
    data_.g_NRdlEntries = count;
    for (int e = 0; e < count; ++e) {
      const int16_t slot = in_.ReadInteger();
      const int16_t type = in_.ReadInteger();
      if (!in_.ok() || slot < 1 || slot > kRdlSlots) return false;
      data_.g_RdlType[slot] = type;
      auto& param = data_.g_RdlParam[slot];
      if (type >= 1 && type <= 5) {
        param[1] = in_.ReadSingle();
        param[2] = in_.ReadSingle();
        if (type >= 2) param[3] = in_.ReadSingle();
      } else if (type == -1 || type == 7) {
        param[1] = in_.ReadSingle();
      } else if (type == 6) {
        data_.g_RdlFileName[slot] = in_.ReadItem();
      }
      if (in_.ReadInteger() != 0) data_.g_RdlComment[slot] = in_.ReadLine();
      if (!in_.ok()) return false;
    }
    return true;
  }

  void ReadCommentAndPairCount() {
    data_.g_ResidueComment.clear();
    if (in_.ReadNumber() == -1) {
      data_.g_ResidueComment = in_.ReadItem();
      in_.ReadNumber();  // the 999, whose value does not matter
    }
    const int16_t pairs = in_.ReadInteger();
    if (pairs < 0 || pairs > kPointerPairs) ok_ = false;
    data_.g_NPointerColumns = pairs;
    data_.g_NPointerColumnsShown = pairs;
  }

  // The pointer pairs of one line, when the file carries them.
  void ReadPairs(PointerArray& pointers, RatioArray& ratios) {
    if (data_.g_NRdlEntries == 0) return;
    for (int k = 1; k <= data_.g_NPointerColumns; ++k) {
      pointers[k] = in_.ReadInteger();
      ratios[k] = in_.ReadSingle();
    }
  }

  void ReadCommodity() {
    const double index = in_.ReadNumber();
    if (!in_.ok()) return;
    if (index < 1) return;  // an empty line
    if (index > support_.g_NCommodities || index != numtext::Int(index)) {
      ok_ = false;
      return;
    }
    const int c = static_cast<int>(index);
    in_.ReadItem();  // code
    in_.ReadItem();  // crop-group code
    data_.g_CommodityResidue[c] = in_.ReadSingle();
    ReadPairs(data_.g_CommodityRdlPointer[c], data_.g_CommodityRdlRatio[c]);
    data_.g_CommodityAdj1[c] = in_.ReadSingle();
    data_.g_CommodityAdj2[c] = in_.ReadSingle();
    const int16_t nff = in_.ReadInteger();
    in_.ReadItem();  // name
    data_.g_CommodityComment[c] = in_.ReadItem();
    if (!in_.ok() || nff < 0) {
      ok_ = false;
      return;
    }
    data_.g_CommodityNFF[c] = nff;

    // These positions hold commodities that the analyses no longer take.
    if (c == 531 || c == 534 || c == 535) {
      for (int line = 0; line < nff; ++line) in_.ReadLine();
      data_.g_CommodityResidue[c] = 0;
      data_.g_CommodityAdj1[c] = 0;
      data_.g_CommodityAdj2[c] = 0;
      data_.g_CommodityNFF[c] = 0;
      data_.g_CommodityComment[c].clear();
      return;
    }
    ++data_.g_NIncludedCommodities;
    if (nff > catalogue_.g_CommodityNFFMaster[c]) {
      ok_ = false;
      return;
    }
    float fallback = 0;
    for (int line = 0; line < nff && ok_ && in_.ok(); ++line) {
      const float residue = ReadFoodform(c);
      if (fallback == 0 && residue > 0) fallback = residue;
    }
    if (data_.g_CommodityResidue[c] == 0) data_.g_CommodityResidue[c] = fallback;
  }

  // Reads one food-form line into the matching food form of commodity c (a
  // code that is not one of its food forms is read and discarded); returns
  // the residue stored, 0 for a discarded line.
  float ReadFoodform(int c) {
    const int16_t code = in_.ReadInteger();
    in_.ReadItem();  // description
    int f = 0;
    const int first = catalogue_.g_CommodityFirstFF[c];
    for (int i = 0; i < catalogue_.g_CommodityNFFMaster[c]; ++i) {
      if (data_.g_FoodformCode[first + i] == code) {
        f = first + i;
        break;
      }
    }
    const float residue = in_.ReadSingle();
    PointerArray pointers{};
    RatioArray ratios{};
    ReadPairs(pointers, ratios);
    const float adj1 = in_.ReadSingle();
    const float adj2 = in_.ReadSingle();
    std::string comment = in_.ReadItem();
    if (f != 0) {
      data_.g_FoodformResidue[f] = residue;
      data_.g_FoodformRdlPointer[f] = pointers;
      data_.g_FoodformRdlRatio[f] = ratios;
      data_.g_FoodformAdj1[f] = adj1;
      data_.g_FoodformAdj2[f] = adj2;
      data_.g_FoodformComment[f] = std::move(comment);
      return residue;
    }
    return 0;
  }

  ResidueFileNotice Summary() const {
    std::string text = "File name: " + data_.g_ResidueFileName + kCrLf + "Chemical: " +
                       data_.g_ChemicalName + kCrLf + "Date: " + data_.g_ResidueFileDate + kCrLf;
    if (data_.g_NIncludedCommodities != 0) {
      text += "Total number of commodities =" + numtext::LeadingBlankText(data_.g_NIncludedCommodities);
    } else {
      text += "This file has no commodities. It cannot be viewed in the 'View Included only' mode.";
    }
    return {"Current Residue file:", text, false};
  }

  const SupportFileSettings& support_;
  const Catalogue& catalogue_;
  ResidueDataSet& data_;
  files::ItemReader in_;
  ResidueFileReadOutcome outcome_;
  bool ok_ = true;
};

std::string WithApostrophes(std::string text) {
  for (char& ch : text)
    if (ch == '"') ch = '\'';
  return text;
}

bool HasFoodformResidue(const Catalogue& catalogue, const ResidueDataSet& data, int c) {
  const int first = catalogue.g_CommodityFirstFF[c];
  for (int i = 0; i < catalogue.g_CommodityNFFMaster[c]; ++i)
    if (data.g_FoodformResidue[first + i] != 0) return true;
  return false;
}

// Steps 1 to 3 of the writer: the counts that the file's layout depends on.
void PrepareCounts(const SupportFileSettings& support, const Catalogue& catalogue, ResidueDataSet& data) {
  int16_t entries = 0;
  for (int i = 1; i <= kRdlSlots; ++i)
    if (data.g_RdlType[i] != 0) ++entries;
  data.g_NRdlEntries = entries;

  const int n = support.g_NCommodities;
  for (int c = 1; c <= n; ++c) {
    const bool written = catalogue.g_CommodityNFFMaster[c] != 0 && data.g_CommodityResidue[c] > 0 &&
                         HasFoodformResidue(catalogue, data, c);
    data.g_CommodityNFF[c] = written ? catalogue.g_CommodityNFFMaster[c] : 0;
  }
  if (entries == 0) return;

  int16_t highest = 0;
  auto consider = [&highest](const PointerArray& pointers) {
    for (int k = kPointerPairs; k > highest; --k)
      if (pointers[k] != 0) highest = static_cast<int16_t>(k);
  };
  for (int c = 1; c <= n; ++c) {
    if (data.g_CommodityResidue[c] <= 0 && data.g_CommodityNFF[c] <= 0) continue;
    consider(data.g_CommodityRdlPointer[c]);
    if (data.g_CommodityNFF[c] <= 0) continue;
    const int first = catalogue.g_CommodityFirstFF[c];
    for (int i = 0; i < catalogue.g_CommodityNFFMaster[c]; ++i) consider(data.g_FoodformRdlPointer[first + i]);
  }
  data.g_NPointerColumns = highest;
}

void WriteDistributionList(files::PrintWriter& out, const ResidueDataSet& data) {
  out.Number(data.g_NRdlEntries).EndLine();
  for (int i = 1; i <= kRdlSlots; ++i) {
    const int16_t type = data.g_RdlType[i];
    if (type == 0) continue;
    const auto& param = data.g_RdlParam[i];
    out.Number(static_cast<int16_t>(i)).Number(type);
    if (type == 1) {
      out.Number(param[1]).Number(param[2]);
    } else if (type >= 2 && type <= 5) {
      out.Number(param[1]).Number(param[2]).Number(param[3]);
    } else if (type == 6) {
      out.Quoted(data.g_RdlFileName[i]).Text(",");
    } else if (type == -1 || type == 7) {
      out.Number(param[1]);
    }
    const bool commented = !data.g_RdlComment[i].empty();
    out.Number(static_cast<int16_t>(commented ? 1 : 0)).EndLine();
    if (commented) out.Text(data.g_RdlComment[i]).EndLine();
  }
}

void WritePairs(files::PrintWriter& out, const ResidueDataSet& data, const PointerArray& pointers,
                const RatioArray& ratios, bool zeros) {
  if (data.g_NRdlEntries == 0) return;
  for (int k = 1; k <= data.g_NPointerColumns; ++k) {
    if (zeros) {
      out.Number(int16_t{0}).Zone().Number(int16_t{0});
    } else {
      out.Number(pointers[k]).Number(ratios[k]);
    }
  }
}

std::string SaveTimeText(const SaveTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d/%02d:%02d:%02d", t.month, t.day, t.year, t.hour,
                t.minute, t.second);
  return buffer;
}

}  // namespace

ResidueFileReadOutcome ReadResidueFile(const SupportFileSettings& support, const Catalogue& catalogue,
                                       ResidueDataSet& data) {
  return ResidueReader(support, catalogue, data).Read();
}

ResidueFileReadOutcome ReadResidueText(const SupportFileSettings& support, const Catalogue& catalogue,
                                       ResidueDataSet& data, files::ItemReader text) {
  return ResidueReader(support, catalogue, data).Read(std::move(text));
}

std::string ResidueVersionToken(const SupportFileSettings& support, int16_t nRdlEntries) {
  const bool mc = nRdlEntries != 0;
  switch (support.g_DataSetFlag) {
    case 0: return mc ? "VIVUMC1" : "VIVU1";
    case 1: return support.g_DataBaseVersionId + (mc ? "MCNH1" : "NH1");
    default: return support.g_DataBaseVersionId + (mc ? "MCNH2" : "NH2");
  }
}

std::string ComposeResidueFile(const SupportFileSettings& support, Catalogue& catalogue,
                               ResidueDataSet& data, const SaveTime& now) {
  PrepareCounts(support, catalogue, data);
  files::PrintWriter out;
  data.g_ChemicalName = WithApostrophes(data.g_ChemicalName);
  out.Quoted(data.g_ChemicalName).EndLine();
  out.Number(data.g_RfDChronic).EndLine();
  out.Text(ResidueVersionToken(support, data.g_NRdlEntries)).Text(",").Number(data.g_RfDAcute).EndLine();
  out.Text("NOEL").Text(",").Zone().Number(data.g_NOELChronic).Number(data.g_NOELAcute).Number(data.g_QStar).EndLine();
  out.Text(SaveTimeText(now)).EndLine();
  if (data.g_NRdlEntries != 0) WriteDistributionList(out, data);
  data.g_ResidueComment = WithApostrophes(data.g_ResidueComment);
  if (!data.g_ResidueComment.empty()) out.Text("-1  ").Quoted(data.g_ResidueComment).EndLine();
  out.Number(int16_t{999}).Number(data.g_NPointerColumns).EndLine();

  std::vector<std::string> descriptions;
  for (int c = 1; c <= support.g_NCommodities; ++c) {
    if (data.g_CommodityResidue[c] == 0) continue;
    data.g_CommodityComment[c] = WithApostrophes(data.g_CommodityComment[c]);
    std::string code = strings::Trim(catalogue.g_CommodityCode[c]);
    if (code.size() == 7) code = "0" + code;
    catalogue.g_CommodityCode[c] = code;
    out.Number(static_cast<int16_t>(c)).Quoted(code).Text(",").Quoted(catalogue.g_CommodityCropGroup[c]).Text(",");
    out.Number(data.g_CommodityResidue[c]);
    WritePairs(out, data, data.g_CommodityRdlPointer[c], data.g_CommodityRdlRatio[c], false);
    out.Number(data.g_CommodityAdj1[c]).Number(data.g_CommodityAdj2[c]).Number(data.g_CommodityNFF[c]);
    out.Quoted(catalogue.g_CommodityName[c]).Text(", ").Quoted(data.g_CommodityComment[c]).EndLine();
    if (data.g_CommodityNFF[c] <= 0) continue;
    const int first = catalogue.g_CommodityFirstFF[c];
    for (int f = first; f < first + catalogue.g_CommodityNFFMaster[c]; ++f) {
      data.g_FoodformComment[f] = WithApostrophes(data.g_FoodformComment[f]);
      std::string ffCode = numtext::ShortText(data.g_FoodformCode[f]);
      const std::string description = DescribeFoodForm(catalogue, ffCode);
      out.Tab(5).Number(data.g_FoodformCode[f]).Quoted(description).Text(",").Number(data.g_FoodformResidue[f]);
      WritePairs(out, data, data.g_FoodformRdlPointer[f], data.g_FoodformRdlRatio[f], data.g_FoodformResidue[f] == 0);
      out.Number(data.g_FoodformAdj1[f]).Number(data.g_FoodformAdj2[f]).Quoted(data.g_FoodformComment[f]).EndLine();
    }
  }
  return out.text();
}

files::Status WriteResidueFile(const SupportFileSettings& support, Catalogue& catalogue,
                               ResidueDataSet& data, const SaveTime& now) {
  files::PrintWriter out;
  out.Open(data.g_ResidueFileName);
  out.Text(ComposeResidueFile(support, catalogue, data, now));
  return out.Commit();
}

}  // namespace dietary
