// A fixture of the include rule's own test: calendar's residential engine
// taking the host to show a box itself instead of returning its outcome.
#pragma once

#include "platform/ui/Constants.h"
#include "platform/ui/Host.h"
