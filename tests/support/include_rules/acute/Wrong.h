// A fixture of the include rule's own test: a program folder that reaches
// into another program's folder.
#pragma once

#include "dietary/PelqContext.h"
