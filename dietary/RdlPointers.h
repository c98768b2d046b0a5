// The distribution pointers of the residue data set as the list window
// maintains them: replacing one pointer value by another, and following
// the list when its empty slots are closed up. A pointer is a slot number
// 1..500, 0 for none; -1 marks a pointer whose slot was closed up and that
// the user must set again.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/MasterLists.h"
#include "dietary/ResidueDataSet.h"

namespace dietary {

/// Replaces every pointer equal to `from` by `to` in pairs 1 to
/// g_NPointerColumnsShown of each commodity 1..nCommodities whose residue
/// is above 0 and, when it has food forms in use, of each of its food forms
/// in the master list. `from` is compared as entered: a fraction matches
/// nothing.
void RenumberPointers(ResidueDataSet& data, const common::Catalogue& catalogue, int nCommodities, double from, int16_t to);

/// The close-up of the stored list: the k-th defined slot becomes slot k.
struct RdlCloseUp {
  int16_t defined = 0;                       ///< number of defined slots
  int16_t last = 0;                          ///< the highest defined slot
  bool gap = false;                          ///< a defined slot has an empty slot right before it
  std::array<int16_t, kRdlSlots + 1> map{};  ///< slot -> new number; 0 for an empty slot
};
RdlCloseUp PlanCloseUp(const ResidueDataSet& data);

/// A pointer after the close-up: 1..500 become their slot's new number, or
/// -1 when the slot was empty; 0, -1 and values outside 1..500 stay.
int16_t RemapPointer(int16_t pointer, const RdlCloseUp& plan);

/// The text of a grid pointer cell after the close-up: a whole number
/// 1..500 at its start is remapped; a blank cell (0) and any other text
/// stay as they are.
std::string RemapPointerText(const std::string& cell, const RdlCloseUp& plan);

/// Remaps pointers 1 to 5 of every commodity and food form of the data set.
void RemapStoredPointers(ResidueDataSet& data, const RdlCloseUp& plan);

}  // namespace dietary
