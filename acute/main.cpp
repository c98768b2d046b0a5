// kavrin31: the acute analysis.
#include "acute/AcuteContext.h"
#include "platform/qt/QtRunner.h"

int main(int argc, char** argv) { return qtui::RunProgram(argc, argv, acute::RunAcute); }
