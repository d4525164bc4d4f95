#include "platform/linux/CodePages.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/linux/Errors.h"

namespace {

constexpr UINT kAnsiCodePage = 1250;
constexpr const char* kUtf16 = "UTF-16LE";

std::string IconvName(UINT codePage) {
  return codePage == CP_UTF8 ? "UTF-8" : "CP" + std::to_string(codePage == CP_ACP ? kAnsiCodePage : codePage);
}

// Each unit of the text that iconv refuses becomes the substitute.
template <class From, class To>
int Convert(const std::string& fromName, const From* text, int length, const std::string& toName, To* out,
            int size, To substitute) {
  const iconv_t converter = iconv_open(toName.c_str(), fromName.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return FailWith<int>(ERROR_INVALID_PARAMETER);

  const size_t units = length < 0 ? std::char_traits<From>::length(text) + 1 : length;
  constexpr size_t kMostUnitsForOne = 3;
  std::basic_string<To> result(units * kMostUnitsForOne, To{});
  auto* source = reinterpret_cast<char*>(const_cast<From*>(text));
  auto* target = reinterpret_cast<char*>(result.data());
  size_t sourceLeft = units * sizeof(From);
  size_t targetLeft = result.size() * sizeof(To);
  while (iconv(converter, &source, &sourceLeft, &target, &targetLeft) == static_cast<size_t>(-1) &&
         errno != E2BIG) {
    source += sizeof(From);
    sourceLeft -= sizeof(From);
    std::memcpy(target, &substitute, sizeof(To));
    target += sizeof(To);
    targetLeft -= sizeof(To);
  }
  iconv_close(converter);

  const auto needed = static_cast<int>(result.size() - targetLeft / sizeof(To));
  if (size == 0) return needed;
  return needed <= size ? static_cast<int>(result.copy(out, needed))
                        : FailWith<int>(ERROR_INSUFFICIENT_BUFFER);
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD /*flags*/, const char* text, int length, WCHAR* out, int size) {
  return Convert(IconvName(codePage), text, length, kUtf16, out, size, u'\uFFFD');
}

int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, const WCHAR* text, int length, char* out, int size,
                        const char* /*defaultChar*/, BOOL* /*usedDefault*/) {
  return Convert(kUtf16, text, length, IconvName(codePage), out, size, '?');
}
