#pragma once

#include <cstdint>
#include <string>

// Rotates the bits of each byte by a digit of the key, taken in turn. It obscures and does not encrypt.
class RotCoder {
 public:
  static constexpr int32_t kNoMemoryForKey = 10016;

  // Under UserKey(), which may raise.
  RotCoder();
  RotCoder(int16_t length, const char* key) { SetKey(length, key); }

  // The key repeats every `length` bytes; places beyond its end rotate nothing, and a length below 1 rotates
  // nothing at all. Returns 0, or kNoMemoryForKey when no key of that length can be held, and the coder then
  // changes nothing.
  int32_t SetKey(int16_t length, const char* key);
  // In place: to the right, and back to the left.
  void Encode(uint32_t count, uint8_t* bytes) const;
  void Decode(uint32_t count, uint8_t* bytes) const;

 private:
  std::string key_;
};

// The stored form of user names and passwords: the text up to its first zero byte, rotated under UserKey().
std::string EncodeText(const std::string& text);
std::string DecodeText(const std::string& coded);
