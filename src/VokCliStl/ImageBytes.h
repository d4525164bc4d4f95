#pragma once

#include <cstring>

// A field lies at any offset of its image, so its value is copied and never read in place.

template <class Value>
Value LoadValue(const void* bytes) {
  Value value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

template <class Value>
void StoreValue(void* bytes, Value value) {
  std::memcpy(bytes, &value, sizeof value);
}
