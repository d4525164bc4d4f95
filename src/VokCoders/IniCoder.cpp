#include "VokCoders/IniCoder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr uint32_t kCheckSize = 4;
constexpr int32_t kCheckBase = 94;
constexpr int32_t kCheckZero = ' ';

// That of the empty text.
constexpr size_t kShortestCoded = 9;
// The bytes whose lowest bits share one further byte.
constexpr uint32_t kGroupSize = 7;

// Ten to the power of the number of a byte's decimal digits.
constexpr auto kDecimalScale = [] {
  std::array<uint16_t, 256> scale = {};
  for (size_t byte = 0; byte < scale.size(); ++byte) scale[byte] = byte < 10 ? 10 : byte < 100 ? 100 : 1000;
  return scale;
}();

uint32_t GroupCount(uint32_t count, uint32_t groupSize) {
  return count / groupSize + (count % groupSize != 0);
}

IniCoder::Block NewBlock(size_t size) { return std::make_unique_for_overwrite<uint8_t[]>(size); }

std::string TextOf(const uint8_t* bytes, uint32_t count) {
  return {reinterpret_cast<const char*>(bytes), count};
}

IniCoder::Block BlockOf(const std::string& text) {
  IniCoder::Block block = NewBlock(text.size());
  std::memcpy(block.get(), text.data(), text.size());
  return block;
}

}  // namespace

bool IniCoder::SetKey(const std::string& keyText) {
  char* end = nullptr;
  const long long key = std::strtoll(keyText.c_str(), &end, 10);
  const bool valid = end != keyText.c_str() && key >= 0 && key <= kMaxKey;
  key_ = valid ? static_cast<int32_t>(key) : 0;
  return valid;
}

std::string IniCoder::Encode(const std::string& text) {
  lastOk_ = key_ == 0;
  if (key_ == 0) return text;

  const std::string checked = WithCheckText(text);
  Block block = BlockOf(checked);
  uint32_t count = checked.size();
  ChainBytes(block.get(), count);
  KeyWindowXor(block.get(), count);
  Expand7To8(block, count);
  std::string coded = WithCheckText(TextOf(block.get(), count));
  lastOk_ = true;
  return coded;
}

std::string IniCoder::Decode(const std::string& coded) {
  lastOk_ = key_ == 0;
  if (key_ == 0) return coded;
  if (coded.size() < kShortestCoded) throw VokExceptCript(kTooShortToDecode, ThrowLocation::Here(), {});

  Block block = BlockOf(coded);
  if (!EndsInCheckText(block.get(), coded.size())) return "";
  uint32_t count = coded.size() - kCheckSize;
  Pack8To7(block, count);
  KeyWindowXor(block.get(), count);
  UnchainBytes(block.get(), count);
  if (!EndsInCheckText(block.get(), count)) return "";
  std::string text = TextOf(block.get(), count - kCheckSize);
  lastOk_ = true;
  return text;
}

std::string IniCoder::WithCheckText(std::string text) const {
  text += CheckText(CheckValue(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  return text;
}

bool IniCoder::EndsInCheckText(const uint8_t* bytes, uint32_t count) const {
  const std::string expected = CheckText(CheckValue(bytes, count - kCheckSize));
  const std::string found = TextOf(bytes + count - kCheckSize, kCheckSize);
  // The format compares them as zero-terminated texts, and the first character can be zero.
  return std::strcmp(expected.c_str(), found.c_str()) == 0;
}

int32_t IniCoder::CheckValue(const uint8_t* bytes, uint32_t count) const {
  if (key_ == 0) return 0;
  // Division is the cost, so it is done once per run. Six bytes have at most 18 digits, which fit 64 bits
  // even beside the product of two remainders.
  constexpr uint32_t kRunSize = 6;
  const uint64_t modulus = uint64_t{10} * key_;
  uint64_t value = 0;
  for (uint32_t done = 0; done < count;) {
    uint64_t digits = 0;
    uint64_t scale = 1;
    for (const uint32_t end = done + std::min(kRunSize, count - done); done < end; ++done) {
      digits = digits * kDecimalScale[bytes[done]] + bytes[done];
      scale *= kDecimalScale[bytes[done]];
    }
    value = (value * (scale % modulus) + digits) % modulus;
  }
  return static_cast<int32_t>(value);
}

std::string IniCoder::CheckText(int32_t value) {
  std::string text(kCheckSize, '\0');
  for (size_t i = kCheckSize - 1; i > 0; --i, value /= kCheckBase) {
    text[i] = static_cast<char>(value % kCheckBase + kCheckZero);
  }
  text[0] = static_cast<char>(value + kCheckZero);
  return text;
}

int32_t IniCoder::CheckTextValue(const std::string& text) {
  if (text.size() != kCheckSize) return 0;
  int32_t value = 0;
  for (const uint8_t digit : text) value = value * kCheckBase + digit - kCheckZero;
  return value;
}

void IniCoder::ChainBytes(uint8_t* bytes, uint32_t count) const {
  auto previous = static_cast<uint8_t>(key_);
  for (uint32_t i = 0; i < count; ++i) bytes[i] ^= std::exchange(previous, bytes[i]);
}

void IniCoder::UnchainBytes(uint8_t* bytes, uint32_t count) const {
  auto previous = static_cast<uint8_t>(key_);
  for (uint32_t i = 0; i < count; ++i) bytes[i] = previous ^= bytes[i];
}

void IniCoder::KeyWindowXor(uint8_t* bytes, uint32_t count) const {
  if (count < kCheckSize) return;
  const std::string window = CheckText(key_);
  // Every byte meets all four characters, except near the ends, where those that never get there are undone.
  const auto all = static_cast<uint8_t>(window[0] ^ window[1] ^ window[2] ^ window[3]);
  for (uint32_t i = 0; i < count; ++i) bytes[i] ^= all;
  for (uint32_t place = 0; place < kCheckSize; ++place) {
    for (uint32_t i = 0; i < place; ++i) bytes[i] ^= window[place];
    for (uint32_t i = count - kCheckSize + place + 1; i < count; ++i) bytes[i] ^= window[place];
  }
}

void IniCoder::Expand7To8(Block& block, uint32_t& count) {
  const uint32_t expandedCount = count + GroupCount(count, kGroupSize);
  Block expanded = NewBlock(expandedCount);
  uint8_t* out = expanded.get();
  for (const uint8_t* in = block.get(), *end = in + count; in != end;) {
    uint8_t lowBits = 1;  // The leading 1 keeps the byte from being zero.
    for (size_t left = std::min<size_t>(kGroupSize, end - in); left > 0; --left, ++in) {
      lowBits = lowBits << 1 | (*in & 1);
      *out++ = *in >> 1 | 0x80;
    }
    *out++ = lowBits;
  }
  block = std::move(expanded);
  count = expandedCount;
}

void IniCoder::Pack8To7(Block& block, uint32_t& count) {
  const uint32_t packedCount = count - GroupCount(count, kGroupSize + 1);
  Block packed = NewBlock(packedCount);
  uint8_t* out = packed.get();
  for (const uint8_t* in = block.get(), *end = in + count; in != end; ++in) {
    size_t left = std::min<size_t>(kGroupSize, end - in - 1);
    const uint8_t lowBits = in[left];
    while (left-- > 0) *out++ = *in++ << 1 | (lowBits >> left & 1);
  }
  block = std::move(packed);
  count = packedCount;
}
