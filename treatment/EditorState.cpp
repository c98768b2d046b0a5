/*
 * Fills the editor's name tables and looks names up in them by one-based number. FillNameTables
 * must run first, because until then the strings are empty.
 */
#include "treatment/EditorState.h"

namespace treatment {

namespace {
// Shared empty result; the lookups return references, so it has to outlive the call.
const std::string kNone;
}

// Population 1 is element 0, so p = 6 reads element 5, "Adult 18+".
const std::string& EditorState::PopulationName(int p) const {
  return p >= 1 && p <= static_cast<int>(g_PopulationNames.size()) ? g_PopulationNames[p - 1] : kNone;
}

// Routes keep their number as subscript, with element 0 left blank.
const std::string& EditorState::RouteName(int r) const {
  return r >= 1 && r <= 3 ? g_RouteNames[r] : kNone;
}

void FillNameTables(EditorState& s) {
  s.g_NumPopulations = 6;
  s.g_PopulationNames = {"Infants", "Child 1-3", "Child 4-6", "Child 7-12", "Teen 13-17", "Adult 18+"};
  s.g_NumTreatmentTypes = 13;
  s.g_TreatmentTypeNames = {"",
                            "Residential Lawns",
                            "Garden Plants",
                            "Trees and Ornamental",
                            "Swimming Pools",
                            "Painting and Wood Preserv.",
                            "Indoor Fogging",
                            "Crack and Crevice",
                            "Broadcast",
                            "Pet",
                            "Detergent/Handsoap",
                            "Impregnated Materials",
                            "Termiticides",
                            "Pick Your Own Crops"};
  s.g_RouteNames = {"", "Inhalation", "Dermal", "Oral"};
}

}  // namespace treatment
