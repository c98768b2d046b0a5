// pelqmain31: the dietary main program.
#include "dietary/PelqContext.h"
#include "platform/qt/QtRunner.h"

int main(int argc, char** argv) { return qtui::RunProgram(argc, argv, dietary::RunPelq); }
