// The residue grid window on a generated installation, without the rest of
// the program: the data set emptied as New leaves it, values set by the
// test, the window shown as the editor's view commands show it, and the
// person's actions and answers taken from a UI script.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "dietary/PelqContext.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/dietary/LoadedInstallation.h"
#include "tests/support/TempFolder.h"

namespace dietary {

struct GridFixture {
  explicit GridFixture(const std::string& script, int dataSet = 2)
      : folder(dataSet), host(script), context(host), d(context.data), grid(context.gridForm) {
    EXPECT_TRUE(LoadInstallation(context.support, context.catalogue, d).ok());
    EXPECT_TRUE(InitResidueArrays(context.support, d).ok());
    context.Editor().Load();  // the editor opens the grid: it exists first
    d.g_NPointerColumns = 1;
    d.g_NPointerColumnsShown = 1;
    d.g_FileOpen = 1;
    d.g_FileSaved = 0;
    d.g_ResidueFileName = folder.folder().File("chem.R08");
    d.g_ChemicalName = "Chem";
  }

  /// The generated master list's view of commodity c (1..N).
  const installation::Commodity& Master(int c) const { return folder.catalogue().commodities.at(c - 1); }
  /// Puts commodity c into the file with a residue.
  void Include(int c, float residue) {
    if (d.g_CommodityResidue[c] == 0) ++d.g_NIncludedCommodities;
    d.g_CommodityResidue[c] = residue;
  }
  /// Defines RDL slots (type 1) for the pointer checks.
  void DefineSlots(std::initializer_list<int> slots) {
    for (int slot : slots) {
      d.g_RdlType[slot] = 1;
      ++d.g_NRdlEntries;
    }
  }
  /// Checks "All crop groups" in the editor's chooser (the way to have
  /// both groups of a commodity checked: the chooser's rules let a group and
  /// its subgroup exclude each other) and returns a commodity of two checked
  /// groups, with food forms when asked.
  int CheckAllCropGroups(bool withFoodforms) {
    const common::Catalogue& cat = context.catalogue;
    frmResidue& editor = context.Editor();
    editor.chkCG(0).SetValue(ui::vbChecked);
    auto checked = [&](int slot, int c) { return editor.chkCG(cat.g_CatNo.at(slot, c)).Value() == ui::vbChecked; };
    for (int c = 1; c <= context.support.g_NMasterCommodities; ++c) {
      if (cat.g_CatNo.at(0, c) < 2 || (withFoodforms && Master(c).nFoodforms == 0)) continue;
      if (checked(1, c) && checked(2, c)) return c;
    }
    ADD_FAILURE() << "no commodity of two checked crop groups";
    return 1;
  }
  /// Shows the grid in the included-only view, code order, without taking
  /// the script's actions.
  void Show() {
    d.g_ViewIncludedOnly = 1;
    grid.Show();
  }
  /// Shows the grid in the included-only view, code order, and plays the
  /// script; returns the transcript.
  std::string ShowIncluded() {
    d.g_ViewIncludedOnly = 1;
    return ShowAndPlay();
  }
  std::string ShowAndPlay() {
    grid.Show();
    host.Play();
    return host.Transcript();
  }
  std::string Cell(int row, int col) { return grid.grdRes.TextMatrix(row, col); }

  testing_support::TempInstallation folder;
  ui::ScriptedHost host;
  PelqContext context;
  ResidueDataSet& d;
  frmResGrid& grid;
};

/// The generated master list of a data set, as the fixture's folder holds
/// it, for tests that need to know it before the script is written.
inline installation::Catalogue MasterList(int dataSet) {
  installation::Options options;
  options.dataSet = dataSet;
  return installation::MakeCatalogue(options);
}

/// Script lines that type `text` into grid cell (row, col) and commit it
/// with Enter: a click on the cell, the first key opens the edit box.
inline std::string EnterCell(int row, int col, const std::string& text) {
  const std::string at = std::to_string(row) + " " + std::to_string(col);
  return "cell frmResGrid.grdRes " + at + "\ntype frmResGrid.grdRes \"" + text + "\"\nkey frmResGrid.txtEdit Enter\n";
}

/// The transcript line of a message box.
inline std::string Box(const std::string& title, const std::string& icon, const std::string& buttons,
                       const std::string& text) {
  return "box \"" + title + "\" " + icon + " " + buttons + ": " + text + "\n";
}

}  // namespace dietary
