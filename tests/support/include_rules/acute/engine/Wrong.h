// A fixture of the include rule's own test: the acute engine reaching up
// into the reports' layer and into the user interface.
#pragma once

#include "acute/reports/ReportPage.h"
#include "platform/ui/Ui.h"
