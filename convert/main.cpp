// tovex08: the residue file converter.
#include "convert/ConvertContext.h"
#include "platform/qt/QtRunner.h"

int main(int argc, char** argv) { return qtui::RunProgram(argc, argv, convert::RunConvert); }
