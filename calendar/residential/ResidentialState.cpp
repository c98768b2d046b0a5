/*
 * Prepares what the residential engine holds in memory for a run. DimensionResidentialTables sizes
 * the tables from the library maxima, the periods and the entry counts, and turns each row's link
 * code text into a RowLink through ClassifyLinkCode. LoadValueStores reads the three distribution
 * stores whole and demands a store only if its family's statistics show values. StampedTable keeps
 * a stamp beside each value, so that clearing is a change of the current stamp and not a pass over
 * the elements.
 */
#include "calendar/residential/ResidentialState.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/files/Paths.h"
#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int32_t kMostRecords = 2000;

// The store's records as singles; a partial last record is not read.
bool ReadStore(const std::string& name, bool needed, std::vector<float>& values) {
  values.clear();
  std::string bytes;
  // An unreadable store is a failure only when it is needed; otherwise the values stay empty and
  // the load goes on.
  if (!files::ReadWholeFile(name, bytes).ok()) return !needed;
  values.resize(bytes.size() / 4);
  for (size_t i = 0; i < values.size(); ++i) {
    uint32_t bits = 0;
    // The lowest byte comes first whatever the host's byte order; the cast to uint8_t keeps a byte
    // above 127 from spreading its sign into the higher bits.
    for (size_t b = 0; b < 4; ++b) bits |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i * 4 + b])) << (8 * b);
    std::memcpy(&values[i], &bits, sizeof bits);
  }
  return true;
}

template <typename Family>
bool AnyStored(const Family& family) {
  return std::any_of(family.begin(), family.end(), [](const DistributionFileStats& s) { return s.NValues > 0; });
}

bool AnyStored(const DimArray<DistributionFileStats, 2>& family) {
  for (int32_t t = family.Bounds(0).low; t <= family.Bounds(0).high; ++t) {
    for (int32_t f = family.Bounds(1).low; f <= family.Bounds(1).high; ++f) {
      if (family.Value(t, f).NValues > 0) return true;
    }
  }
  return false;
}

}  // namespace

void StampedTable::Size(int32_t high) {
  const size_t n = high < 0 ? 0 : static_cast<size_t>(high) + 1;
  values_.assign(n, 0.0f);
  // Stamp 0 never equals the current stamp, which starts at 1, so new elements read as unset.
  stamps_.assign(n, 0);
  now_ = 1;
}

// Reached when the 32-bit stamp wraps to 0. Without wiping the old stamps, a value set long ago
// could match a reused stamp and show again.
void StampedTable::Restamp() {
  std::fill(stamps_.begin(), stamps_.end(), 0);
  now_ = 1;
}

RowLink ClassifyLinkCode(const std::string& code) {
  RowLink link;
  const std::string trimmed = strings::Trim(code);
  if (trimmed.empty()) return link;
  if (numtext::ParseNumber(code)) {
    link.kind = RowLink::kNumber;
    // The untrimmed text is tested: "3" gives code 3, while "12" or "7" stays a number with code
    // 0.
    if (code.size() == 1 && code[0] >= '1' && code[0] <= '4') link.code = static_cast<int16_t>(code[0] - '0');
    return link;
  }
  link.kind = RowLink::kGroup;
  const size_t at = std::string(kAlphabet).find(code);
  // "C" is found at index 2 and becomes letter 3; a text that is not found gives 0.
  link.letter = at == std::string::npos ? 0 : static_cast<int16_t>(at + 1);
  return link;
}

void DimensionResidentialTables(const SorvData& data, ResidentialState& state, int16_t periodDays, int16_t seasons,
                                int16_t entries) {
  state.g_ContactSample.Size(data.sizes.g_MaxContactIndex);
  state.g_ResidueSample.Size(data.sizes.g_MaxResidueIndex);
  state.contactRefUniform.Size(kMostRecords);
  state.residueRefUniform.Size(kMostRecords);
  state.g_ConstRefValue.assign(static_cast<size_t>(std::max<int16_t>(data.library.g_NConstRefs, 0)) + 1, 0.0f);
  // Unlike assign, resize keeps sharing codes that are already there and sets only added elements
  // to 0.
  state.g_ContactLibShare.resize(static_cast<size_t>(std::max<int16_t>(entries, 0)) + 1, 0);
  state.g_ResidueLibShare.resize(static_cast<size_t>(std::max<int16_t>(entries, 0)) + 1, 0);
  state.g_PersonHoursInside.Dim({{1, seasons}, {0, 1}});
  state.g_PersonHoursOutside.Dim({{1, seasons}, {0, 1}});
  state.g_InsideTimeSum.Dim({{0, 3}, {0, periodDays}});
  state.g_OutsideTimeSum.Dim({{0, 3}, {0, periodDays}});
  state.g_InsideTimeScale.Dim({{0, periodDays}, {0, 3}});
  state.g_OutsideTimeScale.Dim({{0, periodDays}, {0, 3}});

  // Rows with the same group code text share one group number.
  std::map<std::string, int16_t> groups;
  const std::vector<std::string>& codes = data.agm.g_AGMLinkCode;
  state.links.assign(static_cast<size_t>(std::max<int16_t>(data.agm.g_NAGMEntries, 0)) + 1, RowLink());
  for (size_t t = 1; t < state.links.size(); ++t) {
    const std::string code = t < codes.size() ? codes[t] : std::string();
    RowLink link = ClassifyLinkCode(code);
    if (link.kind == RowLink::kGroup) {
      // An existing code keeps its number, since emplace does not overwrite: the codes "A", "B",
      // "A" get groups 1, 2, 1.
      auto [it, added] = groups.emplace(code, static_cast<int16_t>(groups.size() + 1));
      link.group = it->second;
    }
    state.links[t] = link;
  }
}

bool LoadValueStores(const DistributionFiles& dist, ValueStores& stores) {
  return ReadStore(dist.g_EDFScratchName, AnyStored(dist.g_EDF), stores.edf) &&
         ReadStore(dist.g_CDFScratchName, AnyStored(dist.g_CDF), stores.cdf) &&
         ReadStore(dist.g_CLScratchName, AnyStored(dist.g_CL), stores.cl);
}

}  // namespace calendar
