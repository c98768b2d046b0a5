// The PAD entry form: one population-adjusted dose per standard population,
// which replaces the reference dose as that population's endpoint. The
// acute and the chronic program show it alike; each hands over the table it
// edits and the names of its populations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Ui.h"

namespace common {

/// One program's PAD values and the rows the form shows.
struct PadTable {
  std::vector<float> g_PadValue;  ///< by population number; 0: none, the reference dose applies
  int16_t g_PadRowCount = 0;
  int16_t g_PadFirstPopulation = 0;
};

/// The rows of a data set: 20 from population 14 for CSFII (flag 0),
/// otherwise 19 from population 6.
void SetPadRows(int16_t dataSetFlag, PadTable& pad);

/// What sets the two programs' forms apart.
struct PadFormStyle {
  std::string programWord;      ///< "Acute" or "Chronic", before " PAD Values" in the caption
  std::string clearButtonName;  ///< "Command1" (acute) or "cmdClear" (chronic)
};

/// Row r edits g_PadValue(g_PadFirstPopulation + r) under that population's
/// name. Rows whose population the program does not have (beyond the last
/// name or the end of g_PadValue) are not shown. Shown modally; Exit/Save or
/// the close box store every row's number (an empty box stores 0).
class frmPAD : public ui::Form {
 public:
  /// `populationNames` is indexed by population number (entry 0 unused);
  /// the table and the names must outlive the form.
  frmPAD(ui::Host& host, PadTable& pad, const std::vector<std::string>& populationNames, const PadFormStyle& style);

  ui::ControlArray<ui::Label> lblPop{*this, "lblPop"};
  ui::ControlArray<ui::TextBox> txtPAD{*this, "txtPAD"};
  ui::Label lblUnits{*this, "lblUnits"};
  ui::Label lblHelp{*this, "lblHelp"};
  ui::CommandButton cmdClear;  ///< "Clear "
  ui::CommandButton cmdExit{*this, "cmdExit"};

  /// The number of rows shown since the last Load.
  int16_t RowsShown() const { return rows_; }

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  void txtPAD_KeyDown(int16_t index, int16_t& KeyCode);
  void cmdClear_Click();
  void cmdExit_Click();
  void StoreRows();
  int16_t Population(int16_t row) const { return static_cast<int16_t>(pad_.g_PadFirstPopulation + row); }

  PadTable& pad_;
  const std::vector<std::string>& names_;
  std::string programWord_;
  int16_t rows_ = 0;
};

}  // namespace common
