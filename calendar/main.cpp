// sorv914: the calendar analysis.
#include "calendar/SorvContext.h"
#include "platform/qt/QtRunner.h"

int main(int argc, char** argv) { return qtui::RunProgram(argc, argv, calendar::RunSorv); }
