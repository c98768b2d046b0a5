// menumatch2: the dietary matching file generator.
#include "matching/MatchContext.h"
#include "platform/qt/QtRunner.h"

int main(int argc, char** argv) { return qtui::RunProgram(argc, argv, matching::RunMenumatch); }
