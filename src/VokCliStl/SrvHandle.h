#pragma once

#include <cstdint>

constexpr int32_t kNoServerId = -1;

// What the copies of one bookmark or cursor object share.
struct SrvHandle {
  int32_t serverId = kNoServerId;
};
