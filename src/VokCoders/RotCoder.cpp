#include "VokCoders/RotCoder.h"

#include <algorithm>
#include <bit>
#include <new>

#include "VokCoders/KeySettings.h"

namespace {

enum Direction { kRight = 1, kLeft = -1 };

void Rotate(const std::string& key, Direction direction, uint32_t count, uint8_t* bytes) {
  if (key.empty()) return;
  for (uint32_t i = 0; i < count; ++i) {
    const int steps = std::max(static_cast<int8_t>(key[i % key.size()]) - '0', 0);
    bytes[i] = std::rotr(bytes[i], direction * steps);
  }
}

std::string Rotated(const std::string& text, void (RotCoder::*code)(uint32_t, uint8_t*) const) {
  std::string result = text.c_str();
  if (!result.empty()) (RotCoder().*code)(result.size(), reinterpret_cast<uint8_t*>(result.data()));
  return result;
}

}  // namespace

RotCoder::RotCoder() : key_(UserKey()) {}

int32_t RotCoder::SetKey(int16_t length, const char* key) {
  key_.clear();
  // The key's block has room for a closing zero, so -1 asks for no bytes, and only a shorter length fails.
  if (length < -1) return kNoMemoryForKey;
  try {
    key_.resize(std::max<int16_t>(length, 0));
  } catch (const std::bad_alloc&) {
    return kNoMemoryForKey;
  }
  for (int16_t i = 0; key != nullptr && i < length && key[i] != '\0'; ++i) key_[i] = key[i];
  return 0;
}

void RotCoder::Encode(uint32_t count, uint8_t* bytes) const { Rotate(key_, kRight, count, bytes); }

void RotCoder::Decode(uint32_t count, uint8_t* bytes) const { Rotate(key_, kLeft, count, bytes); }

std::string EncodeText(const std::string& text) { return Rotated(text, &RotCoder::Encode); }

std::string DecodeText(const std::string& coded) { return Rotated(coded, &RotCoder::Decode); }
