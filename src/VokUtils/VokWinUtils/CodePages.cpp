#include "VokUtils/VokWinUtils/CodePages.h"

#include <cstring>
#include <memory>
#include <vector>

#include "VokUtils/VokExceptSys.h"

namespace {

constexpr int kUpToTerminator = -1;

// With its terminator; empty when the system cannot read the text.
std::vector<WCHAR> ToUtf16(const char* text, uint32_t codePage) {
  const int length = MultiByteToWideChar(codePage, 0, text, kUpToTerminator, nullptr, 0);
  std::vector<WCHAR> wide(length);
  wide.resize(MultiByteToWideChar(codePage, 0, text, kUpToTerminator, wide.data(), length) > 0 ? length : 0);
  return wide;
}

}  // namespace

int32_t ConvertCodePage(const char* text, uint32_t fromCodePage, char** out, uint32_t toCodePage,
                        bool raise) {
  if (out == nullptr) return 0;
  *out = nullptr;

  if (const std::vector<WCHAR> wide = ToUtf16(text, fromCodePage); !wide.empty()) {
    const auto convert = [&](char* buffer, int size) {
      return WideCharToMultiByte(toCodePage, 0, wide.data(), kUpToTerminator, buffer, size, nullptr, nullptr);
    };
    const int size = convert(nullptr, 0);
    auto block = size > 0 ? std::make_unique<char[]>(size) : nullptr;
    if (block != nullptr && convert(block.get(), size) > 0) {
      *out = block.release();
      return size;
    }
    LastSystemError().Report(raise);
  }

  const size_t size = std::strlen(text) + 1;
  *out = new char[size];
  std::memcpy(*out, text, size);
  return static_cast<int32_t>(size);
}
