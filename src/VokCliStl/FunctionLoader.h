#pragma once

#include <source_location>
#include <string>

#include "VokCliStl/DbDescError.h"
#include "VokCliStl/ServerFunctions.h"
#include "platform/Export.h"
#include "platform/WinApi.h"

// The server's functions, bound by name. An entry whose export is missing stays null: call through
// VOK_SERVER.
class SrvFunctionTable {
 public:
  // With `load`, as Load(); a failure leaves the table empty.
  explicit SrvFunctionTable(bool load);
  SrvFunctionTable(const SrvFunctionTable&) = delete;
  SrvFunctionTable& operator=(const SrvFunctionTable&) = delete;
  ~SrvFunctionTable();

  // Binds the table from the client library "vokdbcli.dll". False, with nothing changed, when that does not
  // load.
  bool Load();
  void Resolve(HMODULE module);
  // Releases a library that the table loaded, and empties the table.
  void Unload();
  // Empties the table, and forgets a loaded library without releasing it.
  void Clear();

  // Sets the runtime's locale and returns its name; raises kLocaleRejected.
  static std::string SetLocaleOrThrow(const std::string& name);

#define VOK_DECLARE_ENTRY(field, name, bytes, parameters) int32_t(VOK_STDCALL* field) parameters = nullptr;
  VOK_SERVER_FUNCTIONS(VOK_DECLARE_ENTRY)
#undef VOK_DECLARE_ENTRY

 private:
  HMODULE library_ = nullptr;
};

// The table that every database operation calls through. Empty until InitDll.
extern SrvFunctionTable SrvFunctions;

template <class Function>
Function RequireEntry(Function entry, const char* field,
                      std::source_location where = std::source_location::current()) {
  if (entry == nullptr) throw DbDescError(kFunctionMissing, ThrowLocation::Here(where), StrVector(field));
  return entry;
}

// An entry of SrvFunctions, tested: an empty one raises kFunctionMissing with the field's name.
//
//   const int32_t status = VOK_SERVER(pfDelBlob)(handler, id);
#define VOK_SERVER(field) RequireEntry(SrvFunctions.field, #field)
