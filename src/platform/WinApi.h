#pragma once

// The Windows calls that the library uses: the system's on Windows, our own on Linux.

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// The system's header makes macros of these, and the library has operations of the same names.
#undef FindText
#undef LoadMenu

#else

#include "platform/linux/Attributes.h"
#include "platform/linux/CodePages.h"
#include "platform/linux/Errors.h"
#include "platform/linux/FileSystem.h"
#include "platform/linux/Files.h"
#include "platform/linux/Locales.h"
#include "platform/linux/Modules.h"
#include "platform/linux/Paths.h"
#include "platform/linux/Search.h"
#include "platform/linux/Threads.h"
#include "platform/linux/Time.h"

#endif
