#pragma once

#include <cstdint>

#include "platform/Export.h"
#include "platform/WinApi.h"

// The module's four exports. No exception leaves them; the result is 0 or an error code.
extern "C" {

// Binds SrvFunctions anew from the exports of the host.
VOK_VISIBLE int32_t InitDll(void* serverContext, HMODULE host);

// Leaves the table bound.
VOK_VISIBLE int32_t DeInitDll();

// Releases a block that the module allocated with new[] and handed to the server.
VOK_VISIBLE int32_t ExtDelete(void* block);

// The server's trigger entry: both results become 0.
VOK_VISIBLE int32_t exttrgfn(void* serverContext, int32_t* firstResult, int32_t* secondResult);
}
