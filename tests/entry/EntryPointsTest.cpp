#include "entry/EntryPoints.h"

#include <string>
#include <vector>

#include "VokCliStl/FunctionLoader.h"
#include "VokUtils/VokWinUtils.h"
#include "support/BoundEntries.h"
#include "support/Hungarian.h"
#include "support/Raises.h"

// This host exports three of the server's functions.
int32_t VOK_STDCALL DelBlob(int32_t handler, int32_t id) VOK_EXPORT_AS(SrvDelBlob, 8);
int32_t VOK_STDCALL DelBlob(int32_t handler, int32_t id) { return handler - id; }

int32_t VOK_STDCALL ReindexAll(int32_t handler) VOK_EXPORT_AS(SrvReindex, 4);
int32_t VOK_STDCALL ReindexAll(int32_t handler) { return handler; }

int32_t VOK_STDCALL RecordLocks(int32_t handler, int32_t*, void**) VOK_EXPORT_AS(SrvGetRecLocks, 12);
int32_t VOK_STDCALL RecordLocks(int32_t handler, int32_t*, void**) { return -handler; }

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Function>
Function* Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

TEST(Module, LoadsByNameAndAnswersOnItsFourExports) {
  HMODULE module = LoadLibraryA("vokext.dll");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(ModuleHandle("vokext.dll"), module);

  EXPECT_EQ(Export<decltype(InitDll)>(module, "InitDll")(nullptr, GetModuleHandleA(nullptr)), 0);
  int32_t first = -1;
  int32_t second = -1;
  EXPECT_EQ(Export<decltype(exttrgfn)>(module, "exttrgfn")(nullptr, &first, &second), 0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Export<decltype(ExtDelete)>(module, "ExtDelete")(new uint8_t[16]), 0);
  EXPECT_EQ(Export<decltype(DeInitDll)>(module, "DeInitDll")(), 0);

  // The texts are the host's: the module has none.
  EXPECT_EQ(LoadResString(100, "vokext.dll", /*raise=*/false, /*stripAmpersand=*/true), "");

  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(ModuleHandle("vokext.dll"), nullptr);
}

TEST(CallTable, BindsJustWhatTheHostExports) {
  EXPECT_THAT(BoundEntries(SrvFunctions), IsEmpty());
  EXPECT_RAISES(VOK_SERVER(pfDelBlob), DbDescError, 10038, {"pfDelBlob"});

  ASSERT_EQ(InitDll(nullptr, GetModuleHandleA(nullptr)), 0);
  ASSERT_EQ(DeInitDll(), 0);
  EXPECT_THAT(BoundEntries(SrvFunctions), ElementsAre("pfReindex4", "pfDelBlob", "pfGetLockList"));
  EXPECT_EQ(VOK_SERVER(pfDelBlob)(50, 8), 42);
  EXPECT_RAISES(VOK_SERVER(pfFindRec), DbDescError, 10038, {"pfFindRec"});

  SrvFunctions.Unload();
  EXPECT_THAT(BoundEntries(SrvFunctions), IsEmpty());
}

// The module exports each name that ServerExports.inc spells out, as a function that answers its slot.
TEST(CallTable, BindsEachSlotToTheExportOfItsName) {
  HMODULE module = LoadLibraryA("server_exports.dll");
  ASSERT_NE(module, nullptr);
  SrvFunctionTable table(/*load=*/false);
  table.Resolve(module);

  // An entry that is not bound answers -1.
  const auto answer = [](auto entry) {
    return entry != nullptr ? reinterpret_cast<int32_t (*)()>(reinterpret_cast<void (*)()>(entry))() : -1;
  };
  int32_t slot = 0;
  std::vector<std::string> misbound;
#define ASK_ENTRY(field, name, bytes, parameters)                                                           \
  if (const int32_t answered = answer(table.field); answered != slot) {                                     \
    misbound.push_back(#field " in slot " + std::to_string(slot) + " answers " + std::to_string(answered)); \
  }                                                                                                         \
  ++slot;
  VOK_SERVER_FUNCTIONS(ASK_ENTRY)
#undef ASK_ENTRY
  EXPECT_EQ(slot, 88);
  EXPECT_THAT(misbound, IsEmpty());

  table.Clear();
  EXPECT_TRUE(FreeLibrary(module));
}

TEST(CallTable, SetsTheRuntimesLocaleOrRaises) {
  EXPECT_EQ(SrvFunctionTable::SetLocaleOrThrow(kHungarian), kHungarian);
  EXPECT_RAISES(SrvFunctionTable::SetLocaleOrThrow("Nowhere_Land"), DbDescError, 0);
  EXPECT_EQ(SrvFunctionTable::SetLocaleOrThrow("C"), "C");
}

}  // namespace
