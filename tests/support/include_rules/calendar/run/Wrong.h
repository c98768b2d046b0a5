// A fixture of the include rule's own test: calendar's run computation
// reaching up into a report writer, a layer above it.
#pragma once

#include "calendar/reports/PlotFile.h"
