// distview3: the distribution file documentation tool.
#include "distdoc/DistviewContext.h"
#include "platform/qt/QtRunner.h"

int main(int argc, char** argv) { return qtui::RunProgram(argc, argv, distdoc::RunDistview); }
