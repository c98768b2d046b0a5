// The host's calls as Qt shows them: the file and input dialogs answered
// as a person would, the fonts the programs name, and the printer writing
// a PDF where the system has no printer.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/qt/Fonts.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/QtTestApp.h"
#include "tests/platform/qt/QtTestHelpers.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using qt_test::WhenModal;

/// A test run in a fresh current folder.
class InTempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
  }
  void TearDown() override { QDir::setCurrent(previous); }

  std::string Path(const char* name) const { return (folder.path() + "/" + name).toStdString(); }

  QTemporaryDir folder;
  QString previous;
  qtui::QtHost host;
};

using DialogsTest = InTempFolder;

TEST_F(DialogsTest, AnOpenDialogShowsTheRequestAndReturnsTheChoice) {
  QFile(folder.path() + "/b.r08").open(QIODevice::WriteOnly);
  ui::FileDialogRequest request;
  request.title = "Open a residue file";
  request.filter = "Residue files (*.r08)|*.r08|All files|*.*";
  request.filterIndex = 2;
  request.initialFolder = folder.path().toStdString();
  request.readOnly = true;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Open a residue file");
    EXPECT_EQ(dialog->nameFilters(), QStringList({"Residue files (*.r08)", "All files (*.*)"}));
    EXPECT_EQ(dialog->selectedNameFilter(), "All files (*.*)");
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    auto* readOnly = dialog->findChild<QCheckBox*>("readOnly");
    ASSERT_NE(readOnly, nullptr);
    EXPECT_TRUE(readOnly->isChecked());
    readOnly->setChecked(false);
    dialog->selectNameFilter("Residue files (*.r08)");
    // Typed as the person types it: selectFile leaves the name box alone
    // while that box has the focus.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText("b.r08");
    static_cast<QDialog*>(dialog)->accept();  // the person's Open
  });
  ui::FileDialogResult chosen = host.ShowOpen(request);
  EXPECT_FALSE(chosen.cancelled);
  EXPECT_EQ(QFileInfo(QString::fromStdString(chosen.fileName)).canonicalFilePath(),
            QFileInfo(folder.path() + "/b.r08").canonicalFilePath());
  EXPECT_EQ(chosen.fileTitle, "b.r08");
  EXPECT_EQ(chosen.filterIndex, 1);
  EXPECT_FALSE(chosen.readOnly);

  WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  EXPECT_TRUE(host.ShowSave(request).cancelled);
}

/// The messages of the failures that `run` reports, kept from the test's
/// own result.
template <typename Run>
std::vector<std::string> FailuresOf(Run run) {
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    run();
  }
  std::vector<std::string> messages;
  for (int i = 0; i < failures.size(); ++i) messages.push_back(failures.GetTestPartResult(i).message());
  return messages;
}

TEST_F(DialogsTest, AnAnswerThatLeavesTheDialogOpenFailsAndTheDialogCloses) {
  // An answer that forgets to close the box.
  std::vector<std::string> failures = FailuresOf([&] {
    WhenModal([](QWidget*) {});
    EXPECT_EQ(host.InputBox("Your name:", "Name", "Ann"), "");
  });
  EXPECT_THAT(failures, ElementsAre(HasSubstr("left \"Name\" open")));

  // An Open that names the folder itself: the dialog only changes folder.
  ui::FileDialogRequest request;
  request.title = "Open a residue file";
  request.initialFolder = folder.path().toStdString();
  failures = FailuresOf([&] {
    WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    EXPECT_TRUE(host.ShowOpen(request).cancelled);
  });
  EXPECT_THAT(failures, ElementsAre(HasSubstr("left \"Open a residue file\" open")));
}

TEST_F(DialogsTest, AnInputBoxGivesTheTextOrNothingForCancel) {
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Name");
    EXPECT_EQ(dialog->labelText(), "Your name:\nin full");
    EXPECT_EQ(dialog->textValue(), "Ann");
    dialog->setTextValue(QString::fromUtf8("Zoë"));
    dialog->accept();
  });
  EXPECT_EQ(host.InputBox("Your name:\r\nin full", "Name", "Ann"), "Zo\xEB");
  WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  EXPECT_EQ(host.InputBox("Your name:", "Name", "Ann"), "");
}

TEST_F(DialogsTest, AMessageBoxWithCancelAnswersCancelToEscape) {
  WhenModal([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Retry));
    qt_test::Key(box, Qt::Key_Escape, "\x1b");
  });
  EXPECT_EQ(host.MsgBox("Disk full", ui::vbRetryCancel | ui::vbExclamation), ui::vbCancel);
}

TEST(Fonts, TheProgramsFontsResolveToMetricCompatibleOnes) {
  qtui::InstallFontSubstitutes();
  EXPECT_EQ(QFontInfo(qtui::ScreenFont("MS Sans Serif", 8.25f, false)).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(qtui::ScreenFont("Arial", 10, false)).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(qtui::ScreenFont("Times New Roman", 10, false)).family(), "Liberation Serif");
  QFont printer = qtui::PrintFont({"Courier New", 9.0f, true});
  EXPECT_TRUE(QFontInfo(printer).fixedPitch());
  EXPECT_TRUE(printer.bold());
  EXPECT_DOUBLE_EQ(printer.pointSizeF(), 9.0);
  EXPECT_EQ(QFontInfo(qtui::ScreenFont("MS Sans Serif", 8.25f, false)).pixelSize(), 11);  // at 96 dots an inch
}

using PrinterTest = InTempFolder;

/// The pages of a PDF that Qt wrote: one page object each.
int PageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  QByteArray pdf = file.readAll();
  int pages = 0;
  for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1)) {
    if (pdf.mid(at + 11, 1) != "s") ++pages;
  }
  return pdf.startsWith("%PDF") ? pages : -1;
}

TEST_F(PrinterTest, WithoutAPrinterTheReportIsAPdfBesideItAndThePersonIsTold) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this system has a printer";
  QString told;
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    told = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  ui::Printer& printer = host.printer();
  printer.SetFontName("Courier New");
  EXPECT_TRUE(printer.Print("Acute dietary exposure"));
  EXPECT_TRUE(printer.NewPage());
  EXPECT_TRUE(printer.Print("page two"));
  EXPECT_TRUE(printer.NewPage());  // before the end: no blank page
  EXPECT_TRUE(printer.EndDoc());

  ui::DateTime now = host.Now();
  ASSERT_FALSE(host.LastPdfFile().empty());
  QString pdf = QString::fromStdString(host.LastPdfFile());
  EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith(QString::asprintf("report-%04d%02d%02d-", now.Year, now.Month, now.Day)));
  EXPECT_EQ(QFileInfo(pdf).canonicalPath(), QDir(folder.path()).canonicalPath());
  EXPECT_TRUE(told.contains(pdf)) << told.toStdString();
  EXPECT_EQ(PageCount(pdf), 2);
}

TEST_F(PrinterTest, ThePdfNameIsNotTakenTwice) {
  ui::DateTime at{2024, 3, 5, 7, 8, 9};
  std::string first = qtui::PdfReportName({}, at);
  EXPECT_EQ(QFileInfo(QString::fromStdString(first)).fileName(), "report-20240305-070809.pdf");
  QFile(QString::fromStdString(first)).open(QIODevice::WriteOnly);
  EXPECT_EQ(QFileInfo(QString::fromStdString(qtui::PdfReportName({}, at))).fileName(),
            "report-20240305-070809-2.pdf");
}

}  // namespace
