// shelvo9: the distribution library manager.
#include "library/ShelvoContext.h"
#include "platform/qt/QtRunner.h"

int main(int argc, char** argv) { return qtui::RunProgram(argc, argv, library::RunShelvo); }
