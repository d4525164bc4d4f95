#include "platform/linux/Modules.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/linux/Errors.h"
#include "platform/linux/Paths.h"

namespace {

std::filesystem::path ProgramPath() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

HMODULE OpenModule(const char* name, int flags) {
  std::filesystem::path file(name);
  if (file.extension() == ".dll") file.replace_extension(".so");
  const auto besideProgram = ProgramPath().parent_path() / file;

  void* module = dlopen(besideProgram.c_str(), RTLD_NOW | flags);
  if (module == nullptr) module = dlopen(file.c_str(), RTLD_NOW | flags);
  return module != nullptr ? static_cast<HMODULE>(module) : FailWith<HMODULE>(ERROR_MOD_NOT_FOUND);
}

HMODULE Program() {
  static const auto program = static_cast<HMODULE>(dlopen(nullptr, RTLD_NOW));
  return program;
}

// A handle is a module when the loader lists it among the objects that it has loaded: nothing is read
// through any other pointer.
bool IsModule(HMODULE module) {
  if (module == nullptr) return true;  // The program.
  const link_map* entry = nullptr;
  if (dlinfo(Program(), RTLD_DI_LINKMAP, static_cast<void*>(&entry)) != 0) return false;
  while (entry->l_prev != nullptr) entry = entry->l_prev;
  for (; entry != nullptr; entry = entry->l_next) {
    if (static_cast<const void*>(entry) == static_cast<const void*>(module)) return true;
  }
  return false;
}

void* FindSymbol(HMODULE module, const char* name) {
  return dlsym(module != nullptr ? module : Program(), name);
}

}  // namespace

HMODULE LoadLibraryA(const char* name) { return OpenModule(name, 0); }

BOOL FreeLibrary(HMODULE module) {
  if (!IsModule(module)) return FailWith(ERROR_MOD_NOT_FOUND);
  return module != nullptr && dlclose(module) == 0 ? TRUE : FailWith(ERROR_INVALID_HANDLE);
}

HMODULE GetModuleHandleA(const char* name) {
  if (name == nullptr) return Program();
  HMODULE module = OpenModule(name, RTLD_NOLOAD);
  if (module != nullptr) dlclose(module);  // Asking for a handle takes no reference.
  return module;
}

DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size) {
  if (!IsModule(module)) return FailWith<DWORD>(ERROR_MOD_NOT_FOUND);  // The buffer stays as it was.
  std::string path = ProgramPath();
  if (module != nullptr && module != Program()) {
    const link_map* loaded = nullptr;
    if (dlinfo(module, RTLD_DI_LINKMAP, static_cast<void*>(&loaded)) != 0)
      return FailWith<DWORD>(ERROR_MOD_NOT_FOUND);
    path = loaded->l_name;
  }
  const auto length = static_cast<DWORD>(std::snprintf(buffer, size, "%s", FullWindowsPath(path).c_str()));
  return length < size ? length : FailWith(ERROR_INSUFFICIENT_BUFFER, size);
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  if (!IsModule(module)) return FailWith<FARPROC>(ERROR_MOD_NOT_FOUND);
  std::string symbol = name;
  std::ranges::replace(symbol, '@', '_');
  void* address = FindSymbol(module, symbol.c_str());
  return address != nullptr ? reinterpret_cast<FARPROC>(address) : FailWith<FARPROC>(ERROR_PROC_NOT_FOUND);
}

int LoadStringA(HMODULE module, UINT number, char* buffer, int size) {
  const auto fail = [&](DWORD error) {
    if (size > 0) buffer[0] = '\0';
    return FailWith<int>(error);
  };
  // A shared object carries no other resources, so one without a table is a module without resources; so is
  // a handle that is no module.
  if (!IsModule(module)) return fail(ERROR_RESOURCE_DATA_NOT_FOUND);
  const auto* entry = static_cast<const StringResource*>(FindSymbol(module, "VokStringTable"));
  if (entry == nullptr) return fail(ERROR_RESOURCE_DATA_NOT_FOUND);
  for (; entry->text != nullptr; ++entry) {
    if (entry->number == number) return std::min(std::snprintf(buffer, size, "%s", entry->text), size - 1);
  }
  return fail(ERROR_RESOURCE_NAME_NOT_FOUND);
}
