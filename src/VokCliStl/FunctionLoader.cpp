#include "VokCliStl/FunctionLoader.h"

#include <clocale>
#include <type_traits>

namespace {

// What the arguments take on the 32-bit stack, whatever the platform of this build.
template <class... Parameters>
constexpr size_t ArgumentBytes(int32_t(VOK_STDCALL*)(Parameters...)) {
  return (0 + ... + (std::is_pointer_v<Parameters> ? 4 : (sizeof(Parameters) + 3) / 4 * 4));
}

#define VOK_CHECK_ENTRY(field, name, bytes, parameters)                        \
  static_assert(ArgumentBytes(decltype(SrvFunctionTable::field){}) == (bytes), \
                #field " disagrees with its export");
VOK_SERVER_FUNCTIONS(VOK_CHECK_ENTRY)

template <class Function>
void Bind(Function& entry, HMODULE module, const char* name) {
  // void (*)() is the one function type that converts to any other without a warning.
  entry = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

SrvFunctionTable SrvFunctions(/*load=*/false);

SrvFunctionTable::SrvFunctionTable(bool load) {
  if (load) Load();
}

SrvFunctionTable::~SrvFunctionTable() { Unload(); }

bool SrvFunctionTable::Load() {
  HMODULE library = LoadLibraryA("vokdbcli.dll");
  if (library == nullptr) return false;
  Unload();
  library_ = library;
  Resolve(library);
  return true;
}

void SrvFunctionTable::Resolve(HMODULE module) {
#define VOK_BIND_ENTRY(field, name, bytes, parameters) Bind(field, module, "_" #name "@" #bytes);
  VOK_SERVER_FUNCTIONS(VOK_BIND_ENTRY)
}

void SrvFunctionTable::Unload() {
  if (library_ != nullptr) FreeLibrary(library_);
  Clear();
}

void SrvFunctionTable::Clear() {
  library_ = nullptr;
#define VOK_CLEAR_ENTRY(field, name, bytes, parameters) field = nullptr;
  VOK_SERVER_FUNCTIONS(VOK_CLEAR_ENTRY)
}

std::string SrvFunctionTable::SetLocaleOrThrow(const std::string& name) {
  const char* current = std::setlocale(LC_ALL, name.c_str());
  if (current == nullptr) throw DbDescError(kLocaleRejected, ThrowLocation::Here(), {});
  return current;
}
