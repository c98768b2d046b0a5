// The documentation tool's one window.  The person chooses what to
// document (one distribution file, or the distribution files named by a
// residue file or a treatment scenario file), picks the file, picks where
// reports go, and generates the documentation report or, for one file, its
// generated distribution.
#pragma once

#include <cstdint>
#include <string>

#include "distdoc/DistviewData.h"
#include "platform/ui/Ui.h"

namespace distdoc {

class DistviewContext;

class frmDistview : public ui::Form {
 public:
  explicit frmDistview(DistviewContext& context);

  ui::Frame Frame1{*this, "Frame1"};
  ui::Label Label4{Frame1, "Label4"};
  ui::OptionButton optSingleRDF{Frame1, "optSingleRDF"};
  ui::OptionButton optSingleCDF{Frame1, "optSingleCDF"};
  ui::OptionButton optSingleEDF{Frame1, "optSingleEDF"};
  ui::Label Label3{Frame1, "Label3"};
  ui::OptionButton optRDFinR08{Frame1, "optRDFinR08"};
  ui::OptionButton optRDFinRS7{Frame1, "optRDFinRS7"};
  ui::OptionButton optRDFinR98{Frame1, "optRDFinR98"};
  ui::OptionButton optRDFinRUD{Frame1, "optRDFinRUD"};
  ui::OptionButton optCDFinRUD{Frame1, "optCDFinRUD"};
  ui::OptionButton optEDFinRUD{Frame1, "optEDFinRUD"};
  ui::Frame frmOutput{*this, "frmOutput"};
  ui::OptionButton optScreen{frmOutput, "optScreen"};
  ui::OptionButton optFile{frmOutput, "optFile"};
  ui::OptionButton optPrinter{frmOutput, "optPrinter"};
  ui::CommandButton cmdSaveFile{*this, "cmdSaveFile"};
  ui::Label lblFileName{*this, "lblFileName"};
  ui::Label lblSaveFile{*this, "lblSaveFile"};
  ui::Label lblprogress{*this, "lblprogress"};
  ui::Label lblPath{*this, "lblPath"};
  ui::Label lblDefaultPath{*this, "lblDefaultPath"};
  ui::CommandButton cmdSelectFile{*this, "cmdSelectFile"};
  ui::Label lblCurrent{*this, "lblCurrent"};
  ui::Label lblFiletoDocument{*this, "lblFiletoDocument"};
  ui::CommandButton cmdGenReport{*this, "cmdGenReport"};
  ui::CommandButton cmdDistribution{*this, "cmdDistribution"};
  ui::CommandButton cmdHelp{*this, "cmdHelp"};
  ui::CommandButton cmdExit{*this, "cmdExit"};
  ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

  // The open-file dialog of each source kind: an existing file chosen
  // becomes the designated file and its folder the default folder.
  void SingleRDF() { OpenSourceDialog(kSingleRDF); }
  void SingleCDF() { OpenSourceDialog(kSingleCDF); }
  void SingleEDF() { OpenSourceDialog(kSingleEDF); }
  void RDFinR08() { OpenSourceDialog(kRDFinR08); }
  void RDFinRUD() { OpenSourceDialog(kRDFinRUD); }
  void CDFinRUD() { OpenSourceDialog(kCDFinRUD); }
  void EDFinRUD() { OpenSourceDialog(kEDFinRUD); }
  void RDFinRS7() { OpenSourceDialog(kRDFinRS7); }
  void RDFinR98() { OpenSourceDialog(kRDFinR98); }

  /// Sets g_ReportFile and g_ReportDestination from the destination
  /// options; 0 go on, 1 stop (after its message, or the person's No to
  /// writing over a file).
  int16_t SetReportDestination();

 protected:
  void Design() override;
  /// Start-up: the caption, the default folder from the set-up file (the
  /// program ends without one), a single residue distribution file to the
  /// screen.
  void Form_Load() override;
  /// The viewer goes with the window; closed in the middle of a run, the
  /// program ends at once.
  void Form_Unload(int16_t& Cancel) override;
  void Form_Terminate() override;

 private:
  void SourceOption_Click(int16_t kind);
  void cmdSelectFile_Click();
  void OpenSourceDialog(int16_t kind);
  void Destination_Click();
  void cmdSaveFile_Click();
  void cmdGenReport_Click();
  /// The names to document for the selected option; false when nothing is
  /// to be generated (its message shown).
  bool CollectFileList(int16_t kind);
  void cmdDistribution_Click();
  void cmdHelp_Click();
  void cmdExit_Click();
  /// The source kind of the selected option; 0 when none is selected.
  int16_t SelectedKind();
  ui::OptionButton& OptionOf(int16_t kind);

  DistviewContext& cx_;
};

}  // namespace distdoc
