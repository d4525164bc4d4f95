#pragma once

// The Windows utilities, by subject.
#include "VokUtils/VokWinUtils/CodePages.h"
#include "VokUtils/VokWinUtils/Locales.h"
#include "VokUtils/VokWinUtils/Messages.h"
#include "VokUtils/VokWinUtils/Process.h"
