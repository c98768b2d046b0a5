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
#include <QLineF>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/files/Paths.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtHost.h"
#include "tests/platform/qt/PrintTestSupport.h"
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

// The dialog hands the programs their own single-byte text ("\xe9" for the
// e acute of the name on disk); a name with a character that text lacks is
// refused, and the dialog comes again.
TEST_F(DialogsTest, TheChoiceIsTheProgramsTextAndANameItCannotHoldIsRefused) {
  QFile(folder.path() + QString::fromUtf8("/caf\u00e9.r08")).open(QIODevice::WriteOnly);
  ui::FileDialogRequest request;
  request.initialFolder = folder.path().toStdString();
  const auto type = [](QWidget* modal, const QString& text) {
    auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(text);
    static_cast<QDialog*>(modal)->accept();
  };
  WhenModal([&](QWidget* modal) { type(modal, QString::fromUtf8("caf\u00e9.r08")); });
  const ui::FileDialogResult chosen = host.ShowOpen(request);
  EXPECT_EQ(chosen.fileTitle, "caf\xe9.r08");
  EXPECT_TRUE(files::FileExists(chosen.fileName)) << chosen.fileName;

  std::string refusal;
  WhenModal([&](QWidget* modal) {
    WhenModal([&](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      refusal = message->text().toStdString();
      WhenModal([](QWidget* again) { qobject_cast<QDialog*>(again)->reject(); });
      qobject_cast<QDialog*>(box)->accept();
    });
    type(modal, QString::fromUtf8("\u03bb.r08"));
  });
  EXPECT_TRUE(host.ShowSave(request).cancelled);
  EXPECT_THAT(refusal, HasSubstr("/?.r08 cannot be used"));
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

// The program's text is single-byte Western European: an answer with a
// character outside it is refused as a text box refuses it, and the box
// asks again with the person's answer in it.
TEST_F(DialogsTest, AnInputBoxRefusesACharacterTheProgramsTextLacksAndAsksAgain) {
  std::vector<std::string> asked;
  std::function<void(QWidget*)> answer = [&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      asked.push_back("box " + box->windowTitle().toStdString());
      WhenModal(answer);
      box->button(QMessageBox::Ok)->click();
      return;
    }
    auto* dialog = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    asked.push_back("input " + dialog->textValue().toStdString());
    const bool first = dialog->textValue() == "Ann";
    dialog->setTextValue(first ? QString::fromUtf8("Zo\u0107") : QStringLiteral("Zoe"));
    if (first) WhenModal(answer);
    dialog->accept();
  };
  WhenModal(answer);
  EXPECT_EQ(host.InputBox("Your name:", "Name", "Ann"), "Zoe");
  EXPECT_EQ(asked, std::vector<std::string>({"input Ann", "box Character not available", "input Zo\u0107"}));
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

/// Prints a two-page report; false when the printer refused a call.
bool PrintTwoPages(ui::Printer& printer) {
  printer.SetFontName("Courier New");
  return printer.Print("Acute dietary exposure") && printer.NewPage() && printer.Print("page two") &&
         printer.NewPage() /* before the end: no blank page */ && printer.EndDoc();
}

TEST_F(PrinterTest, WithoutAPrinterTheReportIsAPdfBesideItAndThePersonIsToldOnce) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this system has a printer";
  const std::string notice = "Report not printed: The report was not printed: no printer is set up (or the print "
                             "system cannot be reached). It was saved as a PDF file instead: ";
  enum class Then { Notice, OtherNotice, Question, Nothing };
  for (Then then : {Then::Notice, Then::OtherNotice, Then::Question, Then::Nothing}) {
    qt_test::EveryBox boxes;
    // A click of the program's Print button.
    host.Deliver([&] {
      ASSERT_TRUE(PrintTwoPages(host.printer()));
      if (then == Then::Notice) host.printer().Tell("Report sent to Printer", ui::vbInformation, "Action completed");
      if (then == Then::OtherNotice) host.MsgBox("The run is complete.", ui::vbInformation, "Progress report:");
      if (then == Then::Question) host.MsgBox("Print another?", ui::vbYesNo | ui::vbQuestion, "Print");
    });
    ASSERT_FALSE(host.LastPdfFile().empty());
    const std::string pdf = host.LastPdfFile();
    EXPECT_EQ(QFileInfo(QString::fromStdString(pdf)).canonicalPath(), QDir(folder.path()).canonicalPath());
    EXPECT_EQ(PageCount(QString::fromStdString(pdf)), 2);
    switch (then) {
      case Then::Notice:  // in place of the program's word that it printed
        EXPECT_THAT(boxes.told, ElementsAre(notice + pdf));
        break;
      case Then::OtherNotice:  // any other box, or a question, keeps its words after it
        EXPECT_THAT(boxes.told, ElementsAre(notice + pdf, "Progress report:: The run is complete."));
        break;
      case Then::Question:
        EXPECT_THAT(boxes.told, ElementsAre(notice + pdf, "Print: Print another?"));
        break;
      case Then::Nothing: EXPECT_THAT(boxes.told, ElementsAre(notice + pdf)); break;
    }
  }
  ui::DateTime now = host.Now();
  EXPECT_TRUE(QFileInfo(QString::fromStdString(host.LastPdfFile()))
                  .fileName()
                  .startsWith(QString::asprintf("report-%04d%02d%02d-", now.Year, now.Month, now.Day)));
}

// A PDF that cannot be written is the failure the person reads, with its
// name and why; the PDF written before is not told again.
TEST_F(PrinterTest, APdfThatCannotBeWrittenIsToldAsTheFailureAlone) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this system has a printer";
  const std::string why = "The report was not printed: no printer is set up (or the print system cannot be reached). ";
  const std::vector<std::string> first = qt_test::PrintAsAProgramDoes(host, "Last Acute Analysis");
  const std::string pdf = host.LastPdfFile();
  ASSERT_FALSE(pdf.empty());
  EXPECT_THAT(first, ElementsAre("Report not printed: " + why + "It was saved as a PDF file instead: " + pdf));
  // The folder goes (even the super-user cannot write in a folder that is
  // gone): the next PDF has nowhere to be written.
  ASSERT_TRUE(folder.remove());
  const std::vector<std::string> second = qt_test::PrintAsAProgramDoes(host, "Last Acute Analysis");
  ASSERT_EQ(second.size(), 1u) << ::testing::PrintToString(second);
  const QRegularExpression told(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(QString::fromStdString("Report not printed: " + why)) +
      R"(It could not be saved as a PDF file either: (.*)report-\d{8}-\d{6}\.pdf \(No such file or directory\)\.)"));
  EXPECT_TRUE(told.match(QString::fromStdString(second[0])).hasMatch()) << second[0];
  EXPECT_TRUE(host.LastPdfFile().empty());
}

/// Where the lines of a PDF that Qt wrote stand: the page size and, page
/// by page, each line's baseline from its first character to where its
/// last character starts, in points from the page's bottom left.
struct PdfLines {
  QSizeF page;
  std::vector<std::vector<QLineF>> pages;
};

PdfLines LinesOf(const QString& path) {
  QFile file(path);
  PdfLines out;
  if (!file.open(QIODevice::ReadOnly)) return out;
  const QByteArray pdf = file.readAll();
  QRegularExpressionMatch media = QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(pdf);
  if (media.hasMatch()) out.page = QSizeF(media.captured(1).toDouble(), media.captured(2).toDouble());
  // Each page's content stream: the painter's matrix onto the page, then a
  // text object for each line, placed from the matrix's origin and moved
  // on character by character.
  const QRegularExpression matrix(R"(([-\d.]+) 0 0 ([-\d.]+) ([-\d.]+) ([-\d.]+) cm)");
  const QRegularExpression text(R"(BT(.*?)ET)", QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpression move(R"(([-\d.]+) ([-\d.]+) Td)");
  for (qsizetype at = pdf.indexOf("/FlateDecode\n>>\nstream\n"); at >= 0;
       at = pdf.indexOf("/FlateDecode\n>>\nstream\n", at + 1)) {
    const qsizetype begin = pdf.indexOf("stream\n", at) + 7;
    QByteArray packed = pdf.mid(begin, pdf.indexOf("endstream", begin) - begin);
    packed.prepend(QByteArray("\0\0\x10\0", 4));  // qUncompress's size hint
    const QString content = QString::fromLatin1(qUncompress(packed));
    QRegularExpressionMatch m = matrix.match(content);
    if (!m.hasMatch() || !content.contains("BT")) continue;  // a font, not a page
    const double sx = m.captured(1).toDouble(), sy = m.captured(2).toDouble();
    const double ox = m.captured(3).toDouble(), oy = m.captured(4).toDouble();
    std::vector<QLineF>& lines = out.pages.emplace_back();
    for (auto t = text.globalMatch(content); t.hasNext();) {
      const QString block = t.next().captured(1);
      double x = 0, y = 0, first = 0;
      bool started = false;
      for (auto d = move.globalMatch(block); d.hasNext();) {
        QRegularExpressionMatch step = d.next();
        x += step.captured(1).toDouble();
        y += step.captured(2).toDouble();
        if (!started) first = x;
        started = true;
      }
      // The text matrix turns the page's y round: -y is down the page.
      lines.emplace_back(ox + sx * first, oy + sy * -y, ox + sx * x, oy + sy * -y);
    }
  }
  return out;
}

TEST_F(PrinterTest, ThePdfHasLetterPagesWithTheReportsLinesInsideTheMargins) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this system has a printer";
  // 12.7 mm at the sides, 19.05 mm at the top and bottom.
  const double side = 36, top = 54;
  // Liberation Mono's ascent and descent at 8 points, and the half point of
  // rounding to the printer's device pixels.
  const double ascent = 8 * 1705.0 / 2048, descent = 8 * 615.0 / 2048, rounding = 0.05;
  // The most lines a page a report asks for fill one page; more lines than
  // a page holds go on to the next.
  for (int lines : {70, 80}) {
    qt_test::EveryBox boxes;
    host.Deliver([&] {
      ui::Printer& printer = host.printer();
      printer.SetFontName("Courier New");
      printer.SetFontSize(8);
      for (int i = 1; i <= lines; ++i) ASSERT_TRUE(printer.Print(std::string(100, 'W')));
      ASSERT_TRUE(printer.EndDoc());
    });
    PdfLines pdf = LinesOf(QString::fromStdString(host.LastPdfFile()));
    EXPECT_EQ(pdf.page, QSizeF(612, 792));  // US Letter
    ASSERT_EQ(pdf.pages.size(), lines == 70 ? 1u : 2u);
    EXPECT_GE(pdf.pages[0].size(), 70u);
    for (const std::vector<QLineF>& page : pdf.pages) {
      for (const QLineF& line : page) {
        EXPECT_DOUBLE_EQ(line.x1(), side);
        // The last of a hundred 8-point Courier characters ends inside the
        // right margin.
        EXPECT_LE(line.x2() + 0.6 * 8, 612 - side);
        EXPECT_LE(line.y1() + ascent, 792 - top + rounding);
        EXPECT_GE(line.y1() - descent, top - rounding);
      }
    }
  }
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
