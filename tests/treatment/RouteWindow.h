// The route scenario window on the sample treatment file: the file opened,
// a route chosen from the main window's menu; the test then types into
// the window's cells and stores.
#pragma once

#include <string>
#include <vector>

#include "tests/treatment/VarnelScript.h"
#include "treatment/frmContact.h"

namespace treatment {

struct RouteWindow : VarnelScript {
  /// Opens the sample; `script` follows for what the test does.
  explicit RouteWindow(const std::string& script) : VarnelScript("file \"Sample.RUD\"\n" + script) {
    main().mnuOpen.UserClick();
  }
  frmContact& w() { return cx->contact; }
  /// The route's menu item.
  void Route(int16_t r) {
    frmAGXmain& m = main();
    (r == kInhalation ? m.mnuInhalation : r == kDermal ? m.mnuDermal : m.mnuOral).UserClick();
  }
  /// The route's menu item for a new visit: the window open before is
  /// left first, its grids and boxes emptied as its leaving commands do.
  void Revisit(int16_t r) {
    w().ClearScenarioAssignments();
    w().clearpointerschedules();
    w().Hide();
    Route(r);
  }
  /// readschedules for the route and scenario on screen; the transcript of
  /// the call.
  std::string Store(int16_t* failed = nullptr) {
    const size_t from = host->Transcript().size();
    int16_t f = 0;
    w().readschedules(state().g_CurrentRoute, state().g_CurrentScenario, f);
    if (failed) *failed = f;
    return host->Transcript().substr(from);
  }
  /// Replaces a library table by records of the given numbers, in order,
  /// of type 0 unless `types` names theirs.
  void Library(int16_t kind, const std::vector<int16_t>& numbers, const std::vector<int16_t>& types = {},
               const std::vector<std::string>& files = {}) {
    LibraryTable& t = model().Library(kind);
    t.Size(static_cast<int>(numbers.size()), 0);
    t.Count = static_cast<int16_t>(numbers.size());
    t.MaxRec = 0;
    for (size_t k = 0; k < numbers.size(); ++k) {
      const int row = static_cast<int>(k) + 1;
      t.RecNo[row] = numbers[k];
      t.RowOfRec[numbers[k]] = static_cast<int16_t>(row);
      t.Type[row] = k < types.size() ? types[k] : 0;
      t.FileName[row] = k < files.size() ? files[k] : "";
      t.MaxRec = std::max(t.MaxRec, numbers[k]);
    }
  }
  /// Row 1 and rows 3.. of the contact grid: thru weeks, then the cells
  /// of the population rows (by row number) for every period.
  void ThruWeeks(const std::vector<std::string>& weeks) {
    for (size_t c = 0; c < weeks.size(); ++c) w().grdConPtr.SetTextMatrix(1, static_cast<int32_t>(c) + 1, weeks[c]);
  }
  void ContactRow(int32_t row, const std::vector<std::string>& cells) {
    for (size_t c = 0; c < cells.size(); ++c) w().grdConPtr.SetTextMatrix(row, static_cast<int32_t>(c) + 1, cells[c]);
  }
  void ResidueRow(int32_t row, const std::vector<std::string>& cells, int32_t first = 1) {
    for (size_t c = 0; c < cells.size(); ++c)
      w().grdResPtr.SetTextMatrix(row, first + static_cast<int32_t>(c), cells[c]);
  }
};

}  // namespace treatment
