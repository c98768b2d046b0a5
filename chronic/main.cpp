// tarro31: the chronic analysis.
#include "chronic/ChronicContext.h"
#include "platform/qt/QtRunner.h"

int main(int argc, char** argv) { return qtui::RunProgram(argc, argv, chronic::RunTarro); }
