#pragma once

#include <cstdint>

// The id of no command, module, parameter, icon, application, plugin or user.
constexpr int32_t kNoId = -1;

// For the tests that leave one record out. An exceptId of kNoId leaves none out.
constexpr bool IsExcepted(int32_t id, int32_t exceptId) { return exceptId != kNoId && id == exceptId; }
