#include "VokUtils/VokUtils/Utf8.h"

#include "VokUtils/VokWinUtils/CodePages.h"

namespace {

bool Convert(const char* text, uint32_t from, VokBuf& out, uint32_t to, bool raise) {
  char* block = nullptr;
  const int32_t size = ConvertCodePage(text, from, &block, to, raise);
  if (size == 0) return false;
  out.Attach(reinterpret_cast<uint8_t*>(block), size);
  return true;
}

bool Convert(const std::string& text, uint32_t from, std::string& out, uint32_t to, bool raise) {
  VokBuf converted;
  if (!Convert(text.c_str(), from, converted, to, raise)) return false;
  out = reinterpret_cast<const char*>(converted.Data());
  return true;
}

}  // namespace

int32_t Utf8ToAnsi(const char* text, char*& out, bool raise) {
  return ConvertCodePage(text, CP_UTF8, &out, CP_ACP, raise);
}

int32_t AnsiToUtf8(const char* text, char*& out, bool raise) {
  return ConvertCodePage(text, CP_ACP, &out, CP_UTF8, raise);
}

bool Utf8ToAnsi(const char* text, VokBuf& out, bool raise) {
  return Convert(text, CP_UTF8, out, CP_ACP, raise);
}

bool AnsiToUtf8(const char* text, VokBuf& out, bool raise) {
  return Convert(text, CP_ACP, out, CP_UTF8, raise);
}

bool Utf8ToAnsi(const std::string& text, std::string& out, bool raise) {
  return Convert(text, CP_UTF8, out, CP_ACP, raise);
}

bool AnsiToUtf8(const std::string& text, std::string& out, bool raise) {
  return Convert(text, CP_ACP, out, CP_UTF8, raise);
}
