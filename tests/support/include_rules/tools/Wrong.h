// A fixture of the include rule's own test: a tool that reaches into a
// program's context instead of its file formats.
#pragma once

#include "treatment/VarnelContext.h"
