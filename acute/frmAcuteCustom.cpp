// The main window's side of the custom populations: a click on a row's
// index opens its definition, and blanking a defined population's name
// deletes it after a question.
#include "acute/AcuteContext.h"
#include "acute/frmAcute.h"
#include "platform/text/Strings.h"

namespace acute {

// The definition opens only for a row with a name and with a file open. The row index counts from
// 0, while the custom form is given the population number, one higher.
void frmAcute::lblCustomIndex_Click(int16_t index) {
  const std::string name = txtCustomName(index).Text();
  if (strings::Trim(name).empty()) {
    MsgBox("You can't define custom subpopulation until you enter a name into the subpopulation name field.",
           ui::vbInformation, "Warning");
    return;
  }
  if (context_.options.g_FileOpen == 0) {
    MsgBox("Can't show custom population screen until a residue file is loaded.", ui::vbInformation, "Warning");
    return;
  }
  // Kept so that txtCustomName_Check can put the name back if the person blanks it and then
  // answers No.
  CustomNameAtOpen[static_cast<size_t>(index)] = name;
  frmCustom& custom = context_.customForm;
  custom.fraPADCustom.SetVisible(chkPAD.Value() == ui::vbChecked);
  custom.Open(static_cast<int16_t>(index + 1), name);
}

void frmAcute::txtCustomName_Check(int16_t index) {
  CustomPopulationTable& t = context_.custom;
  const size_t i = static_cast<size_t>(index);
  if (t.g_CustomDefined[i] != 1 || !strings::Trim(txtCustomName(index).Text()).empty()) return;
  if (MsgBox("If you leave the name of custom population " + std::to_string(index + 1) +
                 " blank, this custom population will be deleted. Are you sure you want to delete this custom "
                 "population?",
             ui::vbYesNo | ui::vbQuestion, "Confirmation") == ui::vbYes) {
    t.g_CustomDefined[i] = 0;
    // The defined flags count from 0, but choices and PADs count from 1: row 2 clears flag 2 and
    // entry 3 of the other two tables. Choices are kept in groups 1 to 6.
    for (size_t g = 1; g <= 6; ++g) t.g_CustomChoice[i + 1][g] = {};
    t.g_CustomPad[i + 1] = 0;
    return;
  }
  FocusIfPossible(txtCustomName(index));
  txtCustomName(index).SetText(CustomNameAtOpen[i]);
}

}  // namespace acute
