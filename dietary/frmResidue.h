// The residue file editor window, in its two variants of one design: the
// CSFII food-code system (frmResidueORV, data set 0) and the NHANES systems
// (frmResidueNH, data sets 1 and 2). It creates, opens, saves and closes
// residue files, opens the header form, the grid and the crop-group tool,
// holds the crop-group chooser and the print commands of the listing.
//
// The window is loaded once, the first time the main menu shows it, and is
// then only hidden and shown; only the program's own Unload closes it. The
// editor state that loading sets (no file open, nothing unsaved) belongs to
// the variant of the installation's data set: loading the other variant
// changes none of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

/// Print orders of the listing, set by the six print commands.
inline constexpr int16_t kPrintAllByCode = 1;
inline constexpr int16_t kPrintAllAlphabetic = 2;
inline constexpr int16_t kPrintIncludedByCode = 3;
inline constexpr int16_t kPrintIncludedAlphabetic = 4;
inline constexpr int16_t kPrintAllByCropGroup = 5;
inline constexpr int16_t kPrintIncludedByCropGroup = 6;

/// File types of SaveAs.
inline constexpr int16_t kSaveResidueFile = 1;
inline constexpr int16_t kSaveReportListing = 2;
inline constexpr int16_t kSaveDistributionListing = 3;

class frmResidue : public ui::Form {
 public:
  /// `nhanes`: the NHANES variant (72 crop groups), else the CSFII one (38).
  frmResidue(PelqContext& context, bool nhanes, std::string_view name);

  bool nhanes() const { return nhanes_; }

  // ---------------------------------------------------------- operations
  /// Asks for a file name with the save dialog, checks its extension, asks
  /// before replacing a file, and for file type 1 (residue file) makes it
  /// g_ResidueFileName and writes the data set to it (SaveResidueFile).
  /// FileType 2: report listing (.TXT), 3: distribution listing (.TXT), both
  /// written by the caller. FileName in: the proposed name; out: the chosen
  /// full name. Bu: 0 a name was chosen (and for type 1 the file written);
  /// 1 cancelled, or the residue file could not be written (its message was
  /// shown, g_ResidueFileName and g_FileSaved are as they were).
  void SaveAs(std::string& FileName, int16_t FileType, int16_t& Bu);
  /// The water-commodity check before a save: Bu 1 when a warning was shown
  /// and the data set must not be saved. The NHANES variant checks direct
  /// water only, the CSFII one also indirect water.
  void CheckWater(int16_t& Bu);
  /// Writes the data set to g_ResidueFileName whole or not at all; on
  /// success sets the caption, confirms "Residue file saved as ..." and sets
  /// g_FileSaved. Returns 0 when written, 1 when the write failed (a message
  /// was shown, the file on disk and g_FileSaved unchanged).
  int16_t SaveResidueFile();
  /// The checks before any save: a chemical name, and for CSFII the water
  /// commodities; false (after the message) when the save must stop.
  bool MaySave();
  /// SaveAs with g_ResidueFileName and file type 1, taking the chosen name;
  /// false when cancelled or not written.
  bool SaveAsResidueFile();
  /// The residue file listing in PrintOrder, to the destination chosen in
  /// fraPrintOptions. The CSFII variant first runs CheckWater.
  void PrintResidueReport();
  /// Unchecks every crop-group box of the chooser (Clear All).
  void ClearCropGroupBoxes();

  /// The listing's order, 1 to 6 (the kPrint... values); set by the print
  /// commands.
  int16_t PrintOrder = kPrintAllByCode;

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
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  // Window (frmResidue.cpp).
  void DesignMenus();
  void DesignChooser();
  void DesignPrintOptions();
  void BuildNhanesBoxes();
  bool IsCurrentVariant() const;
  /// The residue file extension of the data set: ".R98", ".R1D", ".R08".
  std::string Extension() const;

  // File commands (frmResidue.cpp).
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuSave_Click();
  void mnuSaveAS_Click();
  void mnuClose_Click();
  void mnuExit2_Click();
  void mnuHeader_Click();
  /// InitResidueArrays with the message for a damaged master list; false
  /// when it failed.
  bool EmptyDataSet();
  void TakeFolderOfFileName();

  // Views, chooser, crop-group actions, print and help (frmResidueViews.cpp).
  bool RequireOpenFile(const char* prompt);
  /// True, after bringing the grid window forward and saying why, while it
  /// is open: its rows are not yet in the data set.
  bool RefuseWhileGridOpen();
  void SetViewFlags(int16_t includedOnly, int16_t alphabetic, int16_t byCropGroup);
  void ShowView(int16_t includedOnly, int16_t alphabetic);
  void mnuFoodIncTAS_Click();
  /// The crop groups that hold a residue of the file, as getcg marks them
  /// ([0..groups], 1 = marked).
  std::vector<int16_t> GroupsWithResidues() const;
  /// The chooser's group boxes in use: 1 to this.
  int16_t ChooserGroups() const;
  void OpenChooser(bool includedOnly);
  void SetChooserShown(bool shown);
  void SetEditorMenusEnabled(bool enabled);
  void chkCG_Click(int16_t Index);
  void ApplyBoxRules(int16_t Index);
  void cmdDisplay_Click();
  void cmdCancel_Click();
  void mnuCGAdd_Click();
  void mnuCGDrop_Click();
  void StartPrint(int16_t order);
  void cmdprint_Click();
  void ServeListing();
  void mnuHelp_Click();

  PelqContext& context_;
  bool nhanes_;
  bool settingBoxes_ = false;  ///< the chooser's rules set boxes: their Click does nothing
};

/// Asks for the name of a new residue file (mode 1) or of an RDL file (mode
/// 2) with the save dialog of the current data set's editor; `name` in and
/// out; cancelled 1 when the person cancelled. Writes nothing.
void AskSaveFileName(PelqContext& context, std::string& name, int16_t mode, int16_t& cancelled);

}  // namespace dietary
