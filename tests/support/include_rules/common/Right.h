// A fixture of the include rule's own test: what common/ may include.
#pragma once

#include <string>

#include "platform/files/FileStatus.h"
