#pragma once

// The Windows utilities, by subject.
#include "VokUtils/VokWinUtils/Messages.h"
