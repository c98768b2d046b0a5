// The window platform's named values, with the numbers it gave them.
//
// Form code compares key codes, button values and message box results with
// these numbers and stores colours in files, so every value here is the
// platform's own; the names keep the platform's "vb"/"flex"/"cdl" spelling so
// that a reader can match a handler against the behaviour it reproduces.
#pragma once

#include <cstdint>

namespace ui {

// ------------------------------------------------------------ message boxes

/// Buttons of a message box (the low three bits of its style).
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
/// Icons (bits 4 to 6).
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
/// Default button (bits 8 and 9); the first button when none is given.
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

/// The button that closed a message box.
enum MsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// ------------------------------------------------------------------- forms

/// Show's first argument.
inline constexpr int16_t vbModeless = 0;
inline constexpr int16_t vbModal = 1;

/// QueryUnload's UnloadMode: who asked for the form to close.
inline constexpr int16_t vbFormControlMenu = 0;  ///< the user's close box
inline constexpr int16_t vbFormCode = 1;         ///< Unload called by the program

/// StartUpPosition of a form.
inline constexpr int16_t vbStartUpManual = 0;
inline constexpr int16_t vbStartUpOwner = 1;
inline constexpr int16_t vbStartUpScreen = 2;
inline constexpr int16_t vbStartUpWindowsDefault = 3;

/// BorderStyle of a form.
inline constexpr int16_t vbBSNone = 0;
inline constexpr int16_t vbFixedSingle = 1;
inline constexpr int16_t vbSizable = 2;
inline constexpr int16_t vbFixedDouble = 3;

/// Screen.MousePointer.
inline constexpr int16_t vbDefault = 0;
inline constexpr int16_t vbArrow = 1;
inline constexpr int16_t vbHourglass = 11;

// -------------------------------------------------------- keys and mouse

inline constexpr int16_t vbKeyBack = 8;
inline constexpr int16_t vbKeyTab = 9;
inline constexpr int16_t vbKeyReturn = 13;
inline constexpr int16_t vbKeyShift = 16;
inline constexpr int16_t vbKeyControl = 17;
inline constexpr int16_t vbKeyEscape = 27;
inline constexpr int16_t vbKeySpace = 32;
inline constexpr int16_t vbKeyPageUp = 33;
inline constexpr int16_t vbKeyPageDown = 34;
inline constexpr int16_t vbKeyEnd = 35;
inline constexpr int16_t vbKeyHome = 36;
inline constexpr int16_t vbKeyLeft = 37;
inline constexpr int16_t vbKeyUp = 38;
inline constexpr int16_t vbKeyRight = 39;
inline constexpr int16_t vbKeyDown = 40;
inline constexpr int16_t vbKeyDelete = 46;
inline constexpr int16_t vbKeyF1 = 112;  ///< F2 to F12 follow: 113 .. 123
inline constexpr int16_t vbKeyF12 = 123;
// Letter keys are their capital letter's code ('A' = 65), digit keys their
// digit's code ('0' = 48).

/// Shift argument of the key and mouse events.
inline constexpr int16_t vbShiftMask = 1;
inline constexpr int16_t vbCtrlMask = 2;
inline constexpr int16_t vbAltMask = 4;

/// Button argument of the mouse events.
inline constexpr int16_t vbLeftButton = 1;
inline constexpr int16_t vbRightButton = 2;
inline constexpr int16_t vbMiddleButton = 4;

// ----------------------------------------------------------------- values

/// CheckBox.Value.
inline constexpr int16_t vbUnchecked = 0;
inline constexpr int16_t vbChecked = 1;
inline constexpr int16_t vbGrayed = 2;

/// ComboBox.Style.
inline constexpr int16_t vbComboDropdown = 0;      ///< editable text and a list
inline constexpr int16_t vbComboSimple = 1;        ///< editable text, list always open
inline constexpr int16_t vbComboDropdownList = 2;  ///< only list entries can be chosen

/// Alignment of labels, text boxes, check and option buttons.
inline constexpr int16_t vbLeftJustify = 0;
inline constexpr int16_t vbRightJustify = 1;
inline constexpr int16_t vbCenter = 2;

/// Cell alignment of the grid (ColAlignment, FixedAlignment, CellAlignment).
inline constexpr int16_t flexAlignLeftTop = 0;
inline constexpr int16_t flexAlignLeftCenter = 1;
inline constexpr int16_t flexAlignLeftBottom = 2;
inline constexpr int16_t flexAlignCenterTop = 3;
inline constexpr int16_t flexAlignCenterCenter = 4;
inline constexpr int16_t flexAlignCenterBottom = 5;
inline constexpr int16_t flexAlignRightTop = 6;
inline constexpr int16_t flexAlignRightCenter = 7;
inline constexpr int16_t flexAlignRightBottom = 8;
inline constexpr int16_t flexAlignGeneral = 9;

/// Flags of the file dialog (CommonDialog.Flags).
inline constexpr int32_t cdlOFNReadOnly = 0x1;         ///< the read-only box is (or was left) ticked
inline constexpr int32_t cdlOFNOverwritePrompt = 0x2;  ///< save: the dialog asks before replacing
inline constexpr int32_t cdlOFNHideReadOnly = 0x4;     ///< no read-only box
inline constexpr int32_t cdlOFNNoChangeDir = 0x8;
inline constexpr int32_t cdlOFNPathMustExist = 0x800;
inline constexpr int32_t cdlOFNFileMustExist = 0x1000;  ///< open: only an existing file is taken

// ---------------------------------------------------------------- colours

/// A colour as the platform stored it: 0x00BBGGRR, or a system colour
/// (0x800000nn) that the window system resolves.
using Color = uint32_t;

constexpr Color RGB(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

inline constexpr Color vbBlack = 0x000000;
inline constexpr Color vbWhite = 0xFFFFFF;
inline constexpr Color vbRed = 0x0000FF;
inline constexpr Color vbGreen = 0x00FF00;
inline constexpr Color vbBlue = 0xFF0000;
inline constexpr Color vbYellow = 0x00FFFF;
/// System colours.
inline constexpr Color vbWindowBackground = 0x80000005;
inline constexpr Color vbWindowText = 0x80000008;
inline constexpr Color vbButtonFace = 0x8000000F;
inline constexpr Color vbButtonText = 0x80000012;
inline constexpr Color vbHighlight = 0x8000000D;

}  // namespace ui
