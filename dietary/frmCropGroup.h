// The crop-group tool in its two variants of one design (frmCropGroupORV,
// 38 groups; frmCropGroupNH, 72 groups): adds a default residue to, or
// drops, the commodities of the crop groups the person checks, and lists
// the commodities of a group on screen, on the printer or in a ".CGL" file.
//
// The editor's crop-group actions open it without blocking the editor; OK
// and Cancel hide it (it is never unloaded by its own buttons) and show the
// editor again. Everything it changes lives in the residue data set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Ui.h"

namespace dietary {

class PelqContext;

class frmCropGroup : public ui::Form {
 public:
  frmCropGroup(PelqContext& context, bool nhanes, std::string_view name);

  bool nhanes() const { return nhanes_; }
  /// G, the number of rows: 38 (CSFII) or 72 (NHANES). Row k is crop group
  /// k; its controls have the index k - 1.
  int16_t Rows() const;

  /// Shows the window in add mode: every box empty and shown, every check
  /// box enabled and unchecked, every default residue 0, the caption from
  /// the open file. The opener has checked that a file is open, cleared
  /// g_FileSaved and set g_CropGroupAction to 0.
  void OpenForAdd();
  /// Shows the window in drop mode: the boxes hidden, every check box
  /// unchecked and enabled only when `marked`[k] (the groups that hold a
  /// residue of the file) is not 0; the caption is left. The opener has
  /// cleared g_FileSaved and set g_CropGroupAction to 1.
  void OpenForDrop(const std::vector<int16_t>& marked);

  /// Default residue (ppm) of each crop group, [0..G].
  std::vector<float> g_CropGroupDefaultResidue;

  ui::ControlArray<ui::Label> lblShowFds;
  ui::ControlArray<ui::CheckBox> chkCategory;
  ui::ControlArray<ui::TextBox> txtdefres;
  ui::Label lblheader1{*this, "lblheader1"};
  ui::Label lblheader2{*this, "lblheader2"};
  ui::Label lblheader3{*this, "lblheader3"};
  ui::Label lblheader4{*this, "lblheader4"};
  ui::Label lblheader5{*this, "lblheader5"};
  ui::Label lblheader6{*this, "lblheader6"};
  ui::Label Label1{*this, "Label1"};
  ui::Label lblgreynote{*this, "lblgreynote"};
  ui::CommandButton cmdcategoryok{*this, "cmdcategoryok"};
  ui::CommandButton cmdcategorycancel{*this, "cmdcategorycancel"};

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) override;

 private:
  int16_t TableFlag() const { return nhanes_ ? 2 : 0; }
  /// `limit`, or less when a table the window uses ends before it.
  int CommodityBound(int limit) const;
  /// The crop groups of commodity c in g_CatNo order.
  std::vector<int16_t> GroupsOf(int c) const;
  bool AddMode() const;
  bool Checked(int16_t row) const;
  void SetColumnHeadersVisible(bool visible);
  void SetCaptionFromFile();
  void ResetDefaults();

  void chkCategory_Click(int16_t Index);
  void txtdefres_KeyPress(int16_t Index, int16_t& KeyAscii);
  void txtdefres_KeyDown(int16_t Index, int16_t KeyCode);
  void txtdefres_GotFocus(int16_t Index);
  void txtdefres_Change(int16_t Index);
  void lblShowFds_Click(int16_t Index);
  void cmdcategoryok_Click();
  bool TakeDefaultResidues();
  void Drop();
  void Add();
  void CountIncluded();
  void BackToEditor();

  // The crop-group list of one group.
  bool WriteCropGroupList(int16_t group, int& count);
  void ServeCropGroupList(int16_t group, int count);

  PelqContext& context_;
  bool nhanes_;
  std::string lastAccepted_;  ///< the last accepted entry of the default-residue boxes
};

}  // namespace dietary
