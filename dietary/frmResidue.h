// The residue file editor window, in its two variants of one design: the
// CSFII food-code system (frmResidueORV, data set 0) and the NHANES systems
// (frmResidueNH, data sets 1 and 2). It creates, opens, saves and closes
// residue files, opens the header form, the grid and the crop-group tool,
// holds the crop-group chooser and the print commands of the listing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmResidue : public ui::Form {
 public:
  /// `nhanes`: the NHANES variant (72 crop groups), else the CSFII one (38).
  frmResidue(PelqContext& context, bool nhanes, std::string_view name);

  bool nhanes() const { return nhanes_; }

  // ---------------------------------------------------------- operations
  /// Asks for a file name with the save dialog, checks its extension, asks
  /// before replacing a file, and for file type 1 (residue file) writes the
  /// data set to it. FileType 2: report listing (.TXT), 3: distribution
  /// listing (.TXT), both written by the caller. Bu: 1 cancelled, 0 chosen.
  void SaveAs(std::string& FileName, int16_t FileType, int16_t& Bu);
  /// The water-commodity check before a save: Bu 1 when a warning was shown
  /// and the data set must not be saved.
  void CheckWater(int16_t& Bu);

  // ---------------------------------------------------------- menus
  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuNew{mnuFile, "mnuNew"};
  ui::Menu mnuOpen{mnuFile, "mnuOpen"};
  ui::Menu mnuSave{mnuFile, "mnuSave"};
  ui::Menu mnuSaveAS{mnuFile, "mnuSaveAS"};
  ui::Menu mnuPrintAll{mnuFile, "mnuPrintAll"};
  ui::Menu mnuPrintAllTAS{mnuPrintAll, "mnuPrintAllTAS"};
  ui::Menu mnuPrintAllAlph{mnuPrintAll, "mnuPrintAllAlph"};
  ui::Menu mnuPrintallCG{mnuPrintAll, "mnuPrintallCG"};
  ui::Menu mnuPrintInc{mnuFile, "mnuPrintInc"};
  ui::Menu mnuPrintIncRAC{mnuPrintInc, "mnuPrintIncRAC"};
  ui::Menu mnuPrintIncAlpha{mnuPrintInc, "mnuPrintIncAlpha"};
  ui::Menu mnuPrintIncCG{mnuPrintInc, "mnuPrintIncCG"};
  ui::Menu mnuClose{mnuFile, "mnuClose"};
  ui::Menu mnuExit2{mnuFile, "mnuExit2"};
  ui::Menu mnuHdr{*this, "mnuHdr"};
  ui::Menu mnuHeader{mnuHdr, "mnuHeader"};
  ui::Menu mnuFood{*this, "mnuFood"};
  ui::Menu mnuFoodViewAll{mnuFood, "mnuFoodViewAll"};
  ui::Menu mnuFoodSelTAS{mnuFoodViewAll, "mnuFoodSelTAS"};
  ui::Menu mnuFoodSelAlph{mnuFoodViewAll, "mnuFoodSelAlph"};
  ui::Menu mnuFoodSelCrop{mnuFoodViewAll, "mnuFoodSelCrop"};
  ui::Menu mnuFoodViewInc{mnuFood, "mnuFoodViewInc"};
  ui::Menu mnuFoodIncTAS{mnuFoodViewInc, "mnuFoodIncTAS"};
  ui::Menu mnuFoodIncAlph{mnuFoodViewInc, "mnuFoodIncAlph"};
  ui::Menu mnuFoodIncCG{mnuFoodViewInc, "mnuFoodIncCG"};
  ui::Menu mnuCropGroupActions{*this, "mnuCropGroupActions"};
  ui::Menu mnuCGAdd{mnuCropGroupActions, "mnuCGAdd"};
  ui::Menu mnuCGDrop{mnuCropGroupActions, "mnuCGDrop"};
  ui::Menu mnuHlp{*this, "mnuHlp"};
  ui::Menu mnuHelp{mnuHlp, "mnuHelp"};

  // ---------------------------------------------------------- crop-group chooser
  ui::Frame frameCGChoice{*this, "frameCGChoice"};
  /// Box 0 "All crop groups" and box i crop group i.
  ui::ControlArray<ui::CheckBox> chkCG;
  ui::Label lblCGCheck{*this, "lblCGCheck"};
  ui::CommandButton cmdDisplay{*this, "cmdDisplay"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommandButton cmdClearAll{*this, "cmdClearAll"};

  // ---------------------------------------------------------- print options
  ui::Frame fraPrintOptions{*this, "fraPrintOptions"};
  ui::OptionButton btnPrinter{fraPrintOptions, "btnPrinter"};
  ui::OptionButton btnTextFile{fraPrintOptions, "btnTextFile"};
  ui::OptionButton btnScreen{fraPrintOptions, "btnScreen"};
  ui::CommandButton cmdprint{fraPrintOptions, "cmdprint"};
  ui::CommandButton cmdCancelPrint{fraPrintOptions, "cmdCancelPrint"};

  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

 protected:
  void Design() override;

 private:
  PelqContext& context_;
  bool nhanes_;
};

/// Asks for the name of a new residue file (mode 1) or of an RDL file (mode
/// 2) with the save dialog of the current data set's editor; `name` in and
/// out; cancelled 1 when the person cancelled. Writes nothing.
void AskSaveFileName(PelqContext& context, std::string& name, int16_t mode, int16_t& cancelled);

}  // namespace dietary
