#include "VokUtils/VokWinUtils/Messages.h"

#include <vector>

#include "VokUtils/BoundedFormat.h"
#include "VokUtils/VokExceptSys.h"

namespace {

constexpr size_t kLongestSystemMessage = 16384;
constexpr int kResourceBufferStep = 256;

std::string WithoutAmpersands(const std::string& text) {
  std::string stripped;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') ++i;
    if (i < text.size()) stripped += text[i];
  }
  return stripped;
}

uint32_t LoadOrRaise(uint32_t number, HMODULE module, std::string& text, bool raise, bool stripAmpersand) {
  const uint32_t error = LoadResString(number, module, text, stripAmpersand);
  if (error != ERROR_SUCCESS && raise) throw VokExceptSys(error, ThrowLocation::Here(), {});
  return error;
}

}  // namespace

std::string SystemMessage(uint32_t error, uint32_t* lookupError) {
  std::vector<char> buffer(kLongestSystemMessage);
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                     LANG_USER_DEFAULT, buffer.data(), kLongestSystemMessage, nullptr);
  if (length == 0 && lookupError != nullptr) *lookupError = GetLastError();
  return {buffer.data(), length};
}

std::string SystemErrorText(uint32_t error) {
  uint32_t lookupError = ERROR_SUCCESS;
  std::string text = SystemMessage(error, &lookupError);
  if (!text.empty()) return text;

  const std::string number = ToString(static_cast<int32_t>(error), 10);
  text = lookupError == error ? "System-error. Last ErrCode: " + number : SystemErrorText(lookupError);
  return text + " (" + number + ")";
}

HMODULE ModuleHandle(const std::string& name) {
  return name.empty() ? kHostModule : GetModuleHandleA(name.c_str());
}

uint32_t LoadResString(uint32_t number, HMODULE module, std::string& text, bool stripAmpersand) {
  for (int size = kResourceBufferStep;; size += kResourceBufferStep) {
    std::string loaded(size, '\0');
    // Windows stores strings in blocks of 16, and sets no error for a gap in a block that exists.
    SetLastError(ERROR_SUCCESS);
    const int length = LoadStringA(module, number, loaded.data(), size);
    if (length <= 0) return GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_RESOURCE_NAME_NOT_FOUND;
    if (length == size - 1) continue;

    loaded.resize(length);
    text = stripAmpersand ? WithoutAmpersands(loaded) : loaded;
    return ERROR_SUCCESS;
  }
}

std::string LoadResString(uint32_t number, HMODULE module, bool raise, bool stripAmpersand) {
  std::string text;
  LoadOrRaise(number, module, text, raise, stripAmpersand);
  return text;
}

std::string LoadResString(uint32_t number, const std::string& moduleName, bool raise, bool stripAmpersand) {
  return LoadResString(number, ModuleHandle(moduleName), raise, stripAmpersand);
}

std::string LoadResStringDef(uint32_t number, const std::string& fallback, HMODULE module, bool raise,
                             bool stripAmpersand) {
  std::string text;
  const uint32_t error = LoadOrRaise(number, module, text, raise, stripAmpersand);
  if (error == ERROR_SUCCESS) return text;
  if (!fallback.empty()) return fallback;
  return BoundedFormat(kTextBufferSize, "%s (%d)", SystemErrorText(error).c_str(),
                       static_cast<int32_t>(error));
}

std::string LoadResStringDef(uint32_t number, const std::string& fallback, const std::string& moduleName,
                             bool raise, bool stripAmpersand) {
  return LoadResStringDef(number, fallback, ModuleHandle(moduleName), raise, stripAmpersand);
}
