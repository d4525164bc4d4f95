#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VokCoders/BaseTextCoder.h"
#include "VokCoders/VokExceptCript.h"

// Codes a text under a numeric key, with two check values that tell whether a coded text is genuine. It
// obscures and does not encrypt. Key 0 passes texts through. Both forms of a text may hold zero bytes.
class IniCoder : public BaseTextCoder {
 public:
  using Block = std::unique_ptr<uint8_t[]>;

  static constexpr int32_t kMaxKey = 78000000;

  explicit IniCoder(const std::string& keyText) { SetKey(keyText); }

  // False, and key 0, unless the text starts with a number from 0 to kMaxKey.
  bool SetKey(const std::string& keyText);
  std::string Encode(const std::string& text) override;
  // "" when a check fails, which LastOk tells from an empty text. Fewer than 9 bytes raise kTooShortToDecode.
  std::string Decode(const std::string& coded) override;

  // The steps of the coding.

  // The bytes' decimal digits read as one number, modulo ten times the key; 0 under key 0.
  int32_t CheckValue(const uint8_t* bytes, uint32_t count) const;
  // Four digits in base 94, the first of which may wrap.
  static std::string CheckText(int32_t value);
  // 0 unless the text has four characters.
  static int32_t CheckTextValue(const std::string& text);
  // XORs each byte with the one before it, and the first with the key's low byte.
  void ChainBytes(uint8_t* bytes, uint32_t count) const;
  void UnchainBytes(uint8_t* bytes, uint32_t count) const;
  // XORs every run of four bytes with the key's check text. It is its own inverse.
  void KeyWindowXor(uint8_t* bytes, uint32_t count) const;
  // Moves the lowest bits of every seven bytes into an eighth, so that no byte is zero.
  static void Expand7To8(Block& block, uint32_t& count);
  static void Pack8To7(Block& block, uint32_t& count);

 private:
  std::string WithCheckText(std::string text) const;
  // Whether the last four bytes are the check text of those before them.
  bool EndsInCheckText(const uint8_t* bytes, uint32_t count) const;

  int32_t key_ = 0;
};
