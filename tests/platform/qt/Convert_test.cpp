// The model's units, texts, colours, alignments, keys and file filters in
// Qt's terms.
#include "platform/qt/Convert.h"

#include <gtest/gtest.h>

#include "platform/qt/Dialogs.h"

namespace {

using qtui::ClientSize;
using qtui::Pixels;

TEST(Convert, TwipsArePixelsAtFifteenRoundedToTheNearest) {
  struct Case {
    int32_t twips;
    int pixels;
  };
  // 7 / 15 is 0.47 and gives 0, while 8 / 15 is 0.53 and gives 1. Negative values round the same
  // way, so -8 gives -1.
  for (Case c : {Case{0, 0}, Case{120, 8}, Case{1215, 81}, Case{7, 0}, Case{8, 1}, Case{-8, -1}, Case{-120, -8}}) {
    EXPECT_EQ(Pixels(c.twips), c.pixels) << c.twips;
  }
  EXPECT_FLOAT_EQ(qtui::Twips(8), 120.0f);
}

TEST(Convert, ClientAreaIsTheWindowLessItsCaptionAndBorders) {
  // A new form of 4800 x 3600 twips had a client area of 4680 x 3195 twips
  // (312 x 213 pixels) when sizable and 4710 x 3225 (314 x 215) when fixed.
  EXPECT_EQ(ClientSize(4800, 3600, ui::vbSizable), QSize(312, 213));
  EXPECT_EQ(ClientSize(4800, 3600, ui::vbFixedSingle), QSize(314, 215));
  EXPECT_EQ(ClientSize(4800, 3600, ui::vbFixedDouble), QSize(314, 215));
  // Without a border nothing is taken off: 4800 / 15 = 320 and 3600 / 15 = 240. The fixed styles
  // above lose 6 pixels across and 25 down.
  EXPECT_EQ(ClientSize(4800, 3600, ui::vbBSNone), QSize(320, 240));
  EXPECT_EQ(ClientSize(0, 0, ui::vbSizable), QSize(1, 1));  // never empty
}

TEST(Convert, TextsAreWindows1252BothWays) {
  EXPECT_EQ(qtui::FromModel("caf\xE9 \x80\x96"), QString::fromUtf8("café €–"));
  EXPECT_EQ(qtui::ToModel(QString::fromUtf8("café €–")), "caf\xE9 \x80\x96");
  EXPECT_EQ(qtui::ToModel(QString::fromUtf8("λ")), "?");  // not in the code page
  // The question mark is in the text on purpose: a real one must not be mistaken for the mark that
  // ToModel puts in place of characters it cannot store.
  EXPECT_TRUE(qtui::FitsModel(QString::fromUtf8("café €–?")));
  EXPECT_FALSE(qtui::FitsModel(QString::fromUtf8("aλ")));
  // This character takes two UTF-16 units in a QString, so it also tests units that are no
  // character by themselves.
  EXPECT_FALSE(qtui::FitsModel(QString::fromUtf8("a\U0001F600")));
  // Every byte value must survive the round trip, including zero and the few that Windows-1252
  // leaves unassigned, such as 0x81; otherwise showing a text and storing it again would change
  // it.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(qtui::ToModel(qtui::FromModel(all)), all);
}

TEST(Convert, MultiLineTextsShowOneBreakForEachCrLf) {
  const std::string text = "ab\r\ncd\ne";
  EXPECT_EQ(qtui::ToDisplay(text), QString("ab\ncd\ne"));
  // Each display break becomes CR LF, so a lone LF in the model does not come back as it was.
  EXPECT_EQ(qtui::FromDisplay(QString("ab\ncd")), "ab\r\ncd");
  struct Case {
    int32_t model;
    int display;
  };
  // a0 b1 CR2 LF3 c4 d5 LF6 e7 (8: end) against a0 b1 \n2 c3 d4 \n5 e6 (7)
  for (Case c : {Case{0, 0}, Case{2, 2}, Case{4, 3}, Case{6, 5}, Case{7, 6}, Case{8, 7}}) {
    // Each CR LF before a position makes the display position one smaller: c is at 4 in the model
    // and 3 on display. Position 3, between CR and LF, is left out of the table because it has no
    // display position of its own to map back from.
    EXPECT_EQ(qtui::DisplayPos(text, c.model), c.display) << c.model;
    EXPECT_EQ(qtui::ModelPos(text, c.display), c.model) << c.display;
  }
  // Positions beyond the end are held to the text's length, 7 on display and 8 in the model.
  EXPECT_EQ(qtui::DisplayPos(text, 99), 7);
  EXPECT_EQ(qtui::ModelPos(text, 99), 8);
}

TEST(Convert, AccessKeyMarksAreDropped) {
  EXPECT_EQ(qtui::WithoutAccessKeys("&Name:"), QString("Name:"));
  EXPECT_EQ(qtui::WithoutAccessKeys("Salt && pepper"), QString("Salt & pepper"));
  EXPECT_EQ(qtui::WithoutAccessKeys("end&"), QString("end"));
}

TEST(Convert, ColoursAreBgrOrTheSystemsOwn) {
  // The two roles get different colours, so the checks below show which role each system colour is
  // taken from.
  QPalette palette;
  palette.setColor(QPalette::Base, QColor(1, 2, 3));
  palette.setColor(QPalette::Window, QColor(4, 5, 6));
  EXPECT_EQ(qtui::ToQColor(ui::RGB(255, 128, 0), palette), QColor(255, 128, 0));
  // Red is the lowest byte and blue the third, the reverse of the usual web order. A value with
  // the top bit set, as in 0x80000011, names a system colour instead.
  EXPECT_EQ(qtui::ToQColor(0x00FFFF, palette), QColor(255, 255, 0));  // vbYellow: red and green
  EXPECT_EQ(qtui::ToQColor(ui::vbWindowBackground, palette), QColor(1, 2, 3));
  EXPECT_EQ(qtui::ToQColor(ui::vbButtonFace, palette), QColor(4, 5, 6));
  EXPECT_EQ(qtui::ToQColor(0x80000011, palette), QColor(128, 128, 128));  // grey text: the platform's own
  EXPECT_EQ(qtui::ToQColor(0x800000FF, palette), QColor(Qt::black));     // no such system colour
}

TEST(Convert, GeneralCellAlignmentPutsNumbersRight) {
  // Spaces around it, a sign and an exponent still make a number; trailing letters or an empty
  // text do not.
  EXPECT_EQ(qtui::CellAlignment(ui::flexAlignGeneral, " -1.5e3 "), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(qtui::CellAlignment(ui::flexAlignGeneral, "12a"), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(qtui::CellAlignment(ui::flexAlignGeneral, ""), Qt::AlignLeft | Qt::AlignVCenter);
  // An explicit alignment applies whatever the cell holds, here even to a number.
  EXPECT_EQ(qtui::CellAlignment(ui::flexAlignCenterBottom, "1"), Qt::AlignHCenter | Qt::AlignBottom);
  EXPECT_EQ(qtui::TextAlignment(ui::vbRightJustify, true), Qt::AlignRight | Qt::AlignTop);
}

TEST(Convert, KeysAreThePlatformsKeyCodesShiftAndCharacter) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int16_t keyCode;
    int16_t shift;
    int16_t keyAscii;
  };
  // Shift, Ctrl and Alt count 1, 2 and 4 in the shift column. Key code and character are
  // independent: é has no key code here but types 233, its Windows-1252 value, while the arrow
  // keys have a code and type nothing.
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", 65, 0, 97},
      {Qt::Key_A, Qt::ShiftModifier, "A", 65, 1, 65},
      {Qt::Key_C, Qt::ControlModifier, "", 67, 2, 3},      // Ctrl+C types 3
      {Qt::Key_F, Qt::AltModifier, "f", 70, 4, 0},         // nothing typed with Alt
      {Qt::Key_Return, Qt::NoModifier, "\r", 13, 0, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 0, 13},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, 0, 27},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 0, 8},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", 9, 1, 9},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", 46, 0, 0},  // Delete types nothing
      {Qt::Key_Left, Qt::NoModifier, "", 37, 0, 0},
      {Qt::Key_PageDown, Qt::NoModifier, "", 34, 0, 0},
      {Qt::Key_F5, Qt::NoModifier, "", 116, 0, 0},
      {Qt::Key_Period, Qt::NoModifier, ".", 190, 0, 46},
      {Qt::Key_Colon, Qt::ShiftModifier, ":", 186, 1, 58},
      {Qt::Key_5, Qt::KeypadModifier, "5", 101, 0, 53},    // vbKeyNumpad5
      {Qt::Key_Eacute, Qt::NoModifier, "\xc3\xa9", 0, 0, 233},
      {Qt::Key_Shift, Qt::ShiftModifier, "", 16, 1, 0},
  };
  for (const Case& c : cases) {
    ui::KeyStroke k = qtui::KeyStroke(c.key, c.modifiers, QString::fromUtf8(c.text));
    // The key is printed in hex on failure, because Qt's codes for special keys are large values
    // that are easier to look up that way.
    EXPECT_EQ(k.KeyCode, c.keyCode) << std::hex << c.key;
    EXPECT_EQ(k.Shift, c.shift) << std::hex << c.key;
    EXPECT_EQ(k.KeyAscii, c.keyAscii) << std::hex << c.key;
  }
}

TEST(Convert, FileFiltersBecomeQtNameFilters) {
  EXPECT_EQ(qtui::NameFilters("Residue files|*.R08;*.r08|All files|*.*"),
            QStringList({"Residue files (*.R08 *.r08)", "All files (*.*)"}));
  // A description naming its patterns shows them once.
  EXPECT_EQ(qtui::NameFilters("Residue files (*.R08)|*.R08"), QStringList({"Residue files (*.R08)"}));
  EXPECT_EQ(qtui::NameFilters("Residue files (*.R08)|*.R08;*.r08"), QStringList({"Residue files (*.R08 *.r08)"}));
  // The patterns after the bar decide: *.doc stands only in the description, so it is dropped from
  // the filter.
  EXPECT_EQ(qtui::NameFilters("Text (*.txt; *.doc)|*.txt"), QStringList({"Text (*.txt)"}));
  // Brackets that hold no patterns are part of the description and stay.
  EXPECT_EQ(qtui::NameFilters("Report (old layout)|*.rpt"), QStringList({"Report (old layout) (*.rpt)"}));
  EXPECT_EQ(qtui::NameFilters("A|*.a|B"), QStringList({"A (*.a)"}));  // B has no patterns
  // A missing description is replaced by the pattern itself. An empty pattern after a bar matches
  // everything, unlike B above, which has no bar after it and is left out.
  EXPECT_EQ(qtui::NameFilters("|*.x|Any|"), QStringList({"*.x (*.x)", "Any (*)"}));
  EXPECT_TRUE(qtui::NameFilters("").isEmpty());
}

}  // namespace
