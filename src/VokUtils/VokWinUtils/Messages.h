#pragma once

#include <cstdint>
#include <string>

#include "platform/WinApi.h"

// The null handle stands for the program that loaded the module.
constexpr HMODULE kHostModule = nullptr;

// The system's text for a Windows error as it stands, line break included. Empty when there is none;
// `lookupError`, when given, then receives the reason.
std::string SystemMessage(uint32_t error, uint32_t* lookupError = nullptr);

// Never empty: for an error that the system cannot describe, it says why not and gives the number.
std::string SystemErrorText(uint32_t error);

// A module that is already loaded. An empty or unknown name gives kHostModule.
HMODULE ModuleHandle(const std::string& name);

// Entries of a module's string table. With stripAmpersand every '&' goes and the character after it stays.
// This form returns a Windows error, and leaves `text` alone unless that is 0.
uint32_t LoadResString(uint32_t number, HMODULE module, std::string& text, bool stripAmpersand);

// A missing entry raises VokExceptSys or gives "".
std::string LoadResString(uint32_t number, HMODULE module, bool raise, bool stripAmpersand);
std::string LoadResString(uint32_t number, const std::string& moduleName, bool raise, bool stripAmpersand);

// A missing entry raises VokExceptSys or gives the fallback; an empty fallback gives the error's text.
std::string LoadResStringDef(uint32_t number, const std::string& fallback, HMODULE module, bool raise,
                             bool stripAmpersand);
std::string LoadResStringDef(uint32_t number, const std::string& fallback, const std::string& moduleName,
                             bool raise, bool stripAmpersand);

// A label of a report from the host's string table, as the library itself reads them.
inline std::string HostLabel(uint32_t number, const std::string& fallback) {
  return LoadResStringDef(number, fallback, kHostModule, /*raise=*/false, /*stripAmpersand=*/true);
}
