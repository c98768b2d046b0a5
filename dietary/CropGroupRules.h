// Which crop groups exclude which: a base group and its subgroups (or two
// overlapping subgroups) are not checked together. The editor's crop-group
// chooser and the crop-group tool each keep their own tables, by box number
// and by crop-group code; both are plain data here.
#pragma once

#include <cstdint>
#include <vector>

namespace dietary {

/// The boxes of the editor's crop-group chooser (box i is crop group i) that
/// are unchecked when box `box` becomes checked; empty for a box without a
/// rule. `nhanes`: the NHANES table (72 groups), else the CSFII one (38).
const std::vector<int16_t>& ChooserExclusions(bool nhanes, int box);

/// The crop groups whose rows the crop-group tool unchecks when the row of
/// `group` becomes checked; empty for a group without a rule.
std::vector<int16_t> ToolSubgroupRule(bool nhanes, int group);

}  // namespace dietary
