/*
 * Finds values by keyword in one forward pass over a text, and can compose such a text from
 * values. KeyLines cuts the text into lower-cased lines and gives the value of the next line that
 * carries a key; KeyReader asks it for the keys in their fixed order, converts the values and
 * stops at the first failure. One key table serves the search, the messages and the composer. The
 * failure comes back in a SorvSupportRead, whose Message words it for a box. The two Missing
 * functions work on values already read and test the named files on disk.
 */
#include "common/SorvSupportFile.h"

#include <optional>
#include <string_view>

#include "platform/files/Paths.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Constants.h"

namespace common {
namespace {

// `searchWord` must be lower case, because it is compared with lower-cased lines. It must also
// occur in the lower-cased `spelled`, or a composed file could not be read back: "g_NRAC" becomes
// "g_nrac", which holds "nrac".
struct KeyText {
  SorvKey key;
  const char* searchWord;
  const char* name;     // in messages; list keys add "(i)"
  const char* spelled;  // as the composer writes the key
};

// TextOf uses the enum value as the index, so the rows must stand in the order of SorvKey, one row
// a key. A new key needs its row at the same position, or the keys after it get their neighbour's
// words.
constexpr KeyText kKeys[] = {
    {SorvKey::kMakeCode, "g_makecode$", "g_MakeCode", "g_MakeCode$"},
    {SorvKey::kNSetsIntakeData, "g_nsetsintakedata", "g_NSetsIntakeData", "g_NSetsIntakeData"},
    {SorvKey::kExp4Fl, "g_exp4fl$", "g_Exp4Fl$", "g_Exp4Fl$"},
    {SorvKey::kFirstHHIDNHANES, "g_firsthhidnhanes", "g_FirstHHIDNHANES&", "g_FirstHHIDNHANES&"},
    {SorvKey::kLastHHIDNHANES, "g_lasthhidnhanes", "g_LastHHIDNHANES&", "g_LastHHIDNHANES&"},
    {SorvKey::kFirstPIDNHANES, "g_firstpidnhanes", "g_FirstPIDNHANES&", "g_FirstPIDNHANES&"},
    {SorvKey::kLastPIDNHANES, "g_lastpidnhanes", "g_LastPIDNHANES&", "g_LastPIDNHANES&"},
    {SorvKey::kSurveyName, "g_surveyname", "g_SurveyName$", "g_SurveyName$"},
    {SorvKey::kHighRACIndex, "highracindex", "g_HighRACIndex", "g_HighRACIndex"},
    {SorvKey::kNRAC, "nrac", "g_NRAC", "g_NRAC"},
    {SorvKey::kNRACFF, "nracff", "g_NRACFF", "g_NRACFF"},
    {SorvKey::kFlx, "g_flx$", "g_Flx$", "g_Flx$"},
    {SorvKey::kWaterFFDirectAll, "waterffdirectall", "g_WaterFFDirectAll", "g_WaterFFDirectAll"},
    {SorvKey::kWaterFFIndirectAll, "waterffindirectall", "g_WaterFFIndirectAll", "g_WaterFFIndirectAll"},
    {SorvKey::kNFFWaterIndirect, "nffwaterindirect", "g_NFFWaterIndirect", "g_NFFWaterIndirect"},
    {SorvKey::kWaterFFDirectTap, "waterffdirecttap", "g_WaterFFDirectTap", "g_WaterFFDirectTap"},
    {SorvKey::kWaterFFDirectBottled, "waterffdirectbottled", "g_WaterFFDirectBottled", "g_WaterFFDirectBottled"},
};

const KeyText& TextOf(SorvKey key) { return kKeys[static_cast<size_t>(key)]; }

// A list key stands on several lines, so its entry number is added as "(i)" both in messages and
// in composed lines.
bool IsListKey(SorvKey key) { return key == SorvKey::kExp4Fl || key == SorvKey::kFlx; }

// Changes A to Z alone and passes other bytes through, so the result does not depend on the
// locale.
std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The lines of the file, each sought once: a key's search starts on the
// line after the previous key's line.
class KeyLines {
 public:
  explicit KeyLines(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find_first_of("\r\n", start);
      if (end == std::string::npos) end = text.size();
      lines_.push_back(LowerCase(std::string_view(text).substr(start, end - start)));
      // CR LF counts as one line break, while a lone CR or LF also ends a line. In "a\r\nb" the
      // break is found at 1, `end` moves to 2 and the next line starts at 3; without this step the
      // LF would add an empty line.
      if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
      start = end + 1;
    }
  }

  // The value of the next line that holds the key's search word.
  std::optional<std::string> Next(SorvKey key) {
    // `next_` moves past each line looked at, whether it matches or not, so no line serves two
    // keys. A search that finds nothing uses up the remaining lines.
    const char* word = TextOf(key).searchWord;
    while (next_ < lines_.size()) {
      const std::string& line = lines_[next_++];
      if (line.find(word) == std::string::npos) continue;
      std::string_view value(line);
      // The "=" is looked for before the quote, so the comment is cut from the value and not from
      // the whole line. "g_nrac = 12 ' count" gives " 12 ' count", then " 12 ", then "12".
      if (const size_t eq = value.find('='); eq != std::string_view::npos) value.remove_prefix(eq + 1);
      if (const size_t quote = value.find('\''); quote != std::string_view::npos) value = value.substr(0, quote);
      return strings::Trim(value);
    }
    return std::nullopt;
  }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

// Writes into the caller's values as it goes and keeps the failure in `result_`. An object is good
// for one Run, because the lines are used up by it.
class KeyReader {
 public:
  KeyReader(const std::string& text, SorvSupportValues& values) : lines_(text), v_(values) {}

  // The order of the calls must follow the order of the keys in the file, since the search does
  // not go back. Each helper that returns false has already recorded its failure, so `result_` can
  // be returned as it stands.
  SorvSupportRead Run(bool drinkingWaterKeys) {
    if (!Text(SorvKey::kMakeCode, v_.g_MakeCode)) return result_;
    if (v_.g_MakeCode.find('"') != std::string::npos) return Fail(SorvSupportFailure::kQuotes, SorvKey::kMakeCode);
    if (!Integer(SorvKey::kNSetsIntakeData, v_.g_NSetsIntakeData)) return result_;
    if (v_.g_NSetsIntakeData < 3) return Fail(SorvSupportFailure::kTooFewSets, SorvKey::kNSetsIntakeData);
    // One entry more than the count, so that the sets can be indexed from 1. The count must have
    // been read and checked by now: 3 sets give entries 0 to 3.
    v_.g_Exp4Fl.assign(static_cast<size_t>(v_.g_NSetsIntakeData) + 1, "");
    // The entries are taken in the order of their lines. `i` chooses the place in the list and
    // names the entry in a failure message; it is not compared with the number in the line's
    // parentheses.
    for (int i = 1; i <= v_.g_NSetsIntakeData; ++i) {
      if (!Text(SorvKey::kExp4Fl, v_.g_Exp4Fl[static_cast<size_t>(i)], i)) return result_;
    }
    if (!Long(SorvKey::kFirstHHIDNHANES, v_.g_FirstHHIDNHANES) ||
        !Long(SorvKey::kLastHHIDNHANES, v_.g_LastHHIDNHANES) ||
        !Long(SorvKey::kFirstPIDNHANES, v_.g_FirstPIDNHANES) ||
        !Long(SorvKey::kLastPIDNHANES, v_.g_LastPIDNHANES) || !Text(SorvKey::kSurveyName, v_.g_SurveyName) ||
        !Integer(SorvKey::kHighRACIndex, v_.g_HighRACIndex)) {
      return result_;
    }
    // KeyLines has lower-cased the name, so it is brought to upper case here.
    v_.g_SurveyName = strings::UpperCase(v_.g_SurveyName);
    if (!Integer(SorvKey::kNRAC, v_.g_NRAC) || !Integer(SorvKey::kNRACFF, v_.g_NRACFF)) return result_;
    v_.g_Flx.assign(5, "");
    for (int i = 1; i <= 4; ++i) {
      if (!Text(SorvKey::kFlx, v_.g_Flx[static_cast<size_t>(i)], i)) return result_;
    }
    if (drinkingWaterKeys) {
      if (!Integer(SorvKey::kWaterFFDirectAll, v_.g_WaterFFDirectAll)) return result_;
      if (!Integer(SorvKey::kWaterFFIndirectAll, v_.g_WaterFFIndirectAll)) return result_;
      if (!Integer(SorvKey::kNFFWaterIndirect, v_.g_NFFWaterIndirect)) return result_;
      if (!Integer(SorvKey::kWaterFFDirectTap, v_.g_WaterFFDirectTap)) return result_;
      if (!Integer(SorvKey::kWaterFFDirectBottled, v_.g_WaterFFDirectBottled)) return result_;
    }
    return result_;
  }

 private:
  SorvSupportRead Fail(SorvSupportFailure failure, SorvKey key, int entry = 0) {
    result_.failure = failure;
    result_.keyName = SorvKeyName(key, entry);
    return result_;
  }

  bool Text(SorvKey key, std::string& out, int entry = 0) {
    std::optional<std::string> value = lines_.Next(key);
    if (!value) {
      Fail(SorvSupportFailure::kMissingKey, key, entry);
      return false;
    }
    out = std::move(*value);
    return true;
  }

  // A value's leading number, rounded half to even.
  std::optional<double> Number(SorvKey key) {
    // An empty result means that Text has already recorded the missing key, so callers just pass
    // the failure on. Half to even turns 2.5 into 2 and 3.5 into 4.
    std::string value;
    if (!Text(key, value)) return std::nullopt;
    return numtext::RoundHalfEven(numtext::LeadingNumber(value));
  }

  bool Integer(SorvKey key, int16_t& out) {
    const std::optional<double> n = Number(key);
    if (!n) return false;
    // The rounded number must fit 16 bits: 32767 is stored, 40000 is reported as kOutOfRange and
    // leaves `out` as it was.
    const std::optional<int16_t> v = numtext::ToInt16(*n);
    if (!v) {
      Fail(SorvSupportFailure::kOutOfRange, key);
      return false;
    }
    out = *v;
    return true;
  }

  bool Long(SorvKey key, int32_t& out) {
    // The same steps as Integer with the limits of 32 bits, so an identifier of 40000 is accepted
    // here.
    const std::optional<double> n = Number(key);
    if (!n) return false;
    const std::optional<int32_t> v = numtext::ToInt32(*n);
    if (!v) {
      Fail(SorvSupportFailure::kOutOfRange, key);
      return false;
    }
    out = *v;
    return true;
  }

  KeyLines lines_;
  SorvSupportValues& v_;
  SorvSupportRead result_;
};

}  // namespace

const char* SorvKeySearchWord(SorvKey key) { return TextOf(key).searchWord; }

std::string SorvKeyName(SorvKey key, int entry) {
  std::string name = TextOf(key).name;
  if (IsListKey(key)) name += "(" + std::to_string(entry) + ")";
  return name;
}

// Only kCannotOpen uses `path`, and only kMissingKey and kOutOfRange use `keyName`. The empty
// title of kTooFewSets leaves the choice of title to the caller.
SorvSupportMessage SorvSupportRead::Message(const std::string& path) const {
  switch (failure) {
    case SorvSupportFailure::kNone:
      return {};
    case SorvSupportFailure::kCannotOpen:
      return {"Can't open file " + path + ". Can't continue.", "Sorvane support file error", ui::vbInformation};
    case SorvSupportFailure::kMissingKey:
      return {"In file SorvSupport.txt can't find the keyword '" + keyName + " = '. Please check spelling. Can't continue.",
              "Sorvane support file error", ui::vbInformation};
    case SorvSupportFailure::kQuotes:
      return {"Quotes not allowed around the g_MakeCode code in SorvSupport.txt. Can't continue.",
              "Problem reading SorvSupport.txt", ui::vbInformation};
    case SorvSupportFailure::kTooFewSets:
      return {"Can't read the g_NSetsIntakeData variable in the SorvSupport.txt file.  Can't continue.", "",
              ui::vbOKOnly};
    case SorvSupportFailure::kOutOfRange:
      return {"In file SorvSupport.txt the value of '" + keyName + "' is too large. Please check it. Can't continue.",
              "Sorvane support file error", ui::vbInformation};
  }
  return {};
}

std::string MissingLookupFiles(const SorvSupportValues& values) {
  std::string missing;
  for (size_t i = 1; i <= 4; ++i) {
    // A list shorter than five entries, as before a completed read, gives an empty name for the
    // entry it lacks instead of an access past its end.
    const std::string name = i < values.g_Flx.size() ? values.g_Flx[i] : std::string();
    if (!files::FileExists(name)) missing += name + "  ";
  }
  return missing;
}

std::string MissingIntakeFiles(const SorvSupportValues& values, const std::string& consumptionFolder) {
  std::string missing;
  // Both limits are needed: a read stopped by kTooFewSets has stored the count but not yet sized
  // the list.
  for (int i = 1; i <= values.g_NSetsIntakeData && static_cast<size_t>(i) < values.g_Exp4Fl.size(); ++i) {
    // Nothing is put between the two parts, so `consumptionFolder` must bring its own separator at
    // the end.
    const std::string path = consumptionFolder + values.g_Exp4Fl[static_cast<size_t>(i)];
    if (!files::FileExists(path)) missing += "  " + path;
  }
  return missing;
}

SorvSupportRead ReadSorvSupportText(const std::string& text, bool drinkingWaterKeys, SorvSupportValues& values) {
  return KeyReader(text, values).Run(drinkingWaterKeys);
}

SorvSupportRead ReadSorvSupportFile(const std::string& path, bool drinkingWaterKeys, SorvSupportValues& values) {
  std::string text;
  if (!files::ReadWholeFile(path, text).ok()) {
    // A read failure of whatever kind becomes kCannotOpen, and `values` is not touched.
    SorvSupportRead failed;
    failed.failure = SorvSupportFailure::kCannotOpen;
    return failed;
  }
  return ReadSorvSupportText(text, drinkingWaterKeys, values);
}

std::string ComposeSorvSupportFile(const SorvSupportValues& v, const std::string& title) {
  std::string out;
  auto line = [&out](const std::string& text) { out += text + "\r\n"; };
  // Adds the entry number for list keys alone, so that g_Flx entry 2 is written as "g_Flx$(2) = "
  // and its value.
  auto key = [&line](SorvKey k, const std::string& value, int entry = 0) {
    std::string spelled = TextOf(k).spelled;
    if (IsListKey(k)) spelled += "(" + std::to_string(entry) + ")";
    line(spelled + " = " + value);
  };
  auto number = [](int64_t n) { return numtext::ShortText(n); };
  line("' " + title);
  line("");
  key(SorvKey::kMakeCode, v.g_MakeCode);
  line("' Survey intake data files, in the consumption-data folder");
  key(SorvKey::kNSetsIntakeData, number(v.g_NSetsIntakeData));
  // The number of lines follows the size of the list, not g_NSetsIntakeData, so the two must agree
  // for the text to be read back: a count of 3 needs a list of 4 entries, with entry 0 skipped.
  for (size_t i = 1; i < v.g_Exp4Fl.size(); ++i) key(SorvKey::kExp4Fl, v.g_Exp4Fl[i], static_cast<int>(i));
  line("' Identifier ranges of the survey");
  key(SorvKey::kFirstHHIDNHANES, number(v.g_FirstHHIDNHANES));
  key(SorvKey::kLastHHIDNHANES, number(v.g_LastHHIDNHANES));
  key(SorvKey::kFirstPIDNHANES, number(v.g_FirstPIDNHANES));
  key(SorvKey::kLastPIDNHANES, number(v.g_LastPIDNHANES));
  key(SorvKey::kSurveyName, v.g_SurveyName);
  line("' Record counts of the lookup files");
  key(SorvKey::kHighRACIndex, number(v.g_HighRACIndex));
  key(SorvKey::kNRAC, number(v.g_NRAC));
  key(SorvKey::kNRACFF, number(v.g_NRACFF));
  line("' Lookup files, in the program folder");
  for (size_t i = 1; i < v.g_Flx.size(); ++i) key(SorvKey::kFlx, v.g_Flx[i], static_cast<int>(i));
  line("' Food-form positions of drinking water");
  key(SorvKey::kWaterFFDirectAll, number(v.g_WaterFFDirectAll));
  key(SorvKey::kWaterFFIndirectAll, number(v.g_WaterFFIndirectAll));
  key(SorvKey::kNFFWaterIndirect, number(v.g_NFFWaterIndirect));
  key(SorvKey::kWaterFFDirectTap, number(v.g_WaterFFDirectTap));
  key(SorvKey::kWaterFFDirectBottled, number(v.g_WaterFFDirectBottled));
  return out;
}

}  // namespace common
