// varnel9: the treatment scenario editor.
#include "platform/qt/QtRunner.h"
#include "treatment/VarnelContext.h"

int main(int argc, char** argv) { return qtui::RunProgram(argc, argv, treatment::RunVarnel); }
