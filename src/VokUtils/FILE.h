#pragma once

// The file utilities, by subject. Paths are texts in the ANSI code page with the backslash as separator.
#include "VokUtils/FILE/Attributes.h"
#include "VokUtils/FILE/Directories.h"
#include "VokUtils/FILE/DiskSpace.h"
#include "VokUtils/FILE/FileTimes.h"
#include "VokUtils/FILE/Listings.h"
#include "VokUtils/FILE/Paths.h"
#include "VokUtils/FILE/SingleFiles.h"
#include "VokUtils/FILE/TargetChecks.h"
#include "VokUtils/FILE/Trees.h"
#include "VokUtils/FILE/VokFileExcept.h"
#include "VokUtils/FILE/WinFile.h"
