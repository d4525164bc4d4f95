// Callers built elsewhere reach these classes through their tables of virtual functions, so the order of the
// slots is part of the interface.

#include <gmock/gmock.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "VokCliStl/RdmSrvObject.h"
#include "VokCliStl/RdmTable.h"
#include "VokCoders/BaseTextCoder.h"
#include "VokMenu/UserRightHndlr.h"
#include "VokMenu/VokAppHandler.h"
#include "VokMenuDb/MenuItemDbHndlr.h"
#include "VokMenuDb/VokAppDbHandler.h"
#include "VokUtils/MenuItemHndlr.h"
#include "VokUtils/VokDateTime/Date.h"
#include "VokUtils/VokDateTime/DateTime.h"
#include "VokUtils/VokExceptBaseArg.h"

namespace {

// In this ABI a pointer to a virtual member holds 1 + the byte offset of its slot; -1 for any other member.
template <class Signature, class Class>
int32_t SlotOf(Signature Class::*member) {
  struct {
    uintptr_t function;
    ptrdiff_t adjustment;
  } held;
  static_assert(sizeof member == sizeof held);
  std::memcpy(&held, &member, sizeof held);
  return held.function % 2 == 1 ? static_cast<int32_t>((held.function - 1) / sizeof(void*)) : -1;
}

struct Operation {
  std::string name;
  int32_t slot;
};

#define SLOT(type, name) \
  Operation { #name, SlotOf(&type::name) }
// One of several operations of that name.
#define SLOT_OF(type, name, signature) \
  Operation { #name " " #signature, SlotOf < signature>(&type::name) }

// The complete and the deleting destructor come first.
constexpr int32_t kAfterDestructor = 2;

// The operations hold consecutive slots from `first` on, in the order given. Returns the slot after them,
// where the operations that a derived class adds begin.
int32_t ExpectSlotsFrom(int32_t first, const std::vector<Operation>& operations) {
  std::vector<std::string> misplaced;
  for (const Operation& operation : operations) {
    if (operation.slot != first) {
      misplaced.push_back(operation.name + " in slot " + std::to_string(operation.slot) + ", not " +
                          std::to_string(first));
    }
    ++first;
  }
  EXPECT_THAT(misplaced, testing::IsEmpty());
  return first;
}

TEST(VirtualSlots, OfTheExceptions) {
  const int32_t afterBase = ExpectSlotsFrom(
      kAfterDestructor,
      {SLOT(VokExceptBase, what), SLOT(VokExceptBase, ResourceId), SLOT(VokExceptBase, IsOutOfCommonRange),
       SLOT(VokExceptBase, IsError), SLOT(VokExceptBase, IsAlwaysError), SLOT(VokExceptBase, MessageText),
       SLOT(VokExceptBase, OwnCodeRange), SLOT(VokExceptBase, OwnResourceBase),
       SLOT(VokExceptBase, CommonCodeRange), SLOT(VokExceptBase, CommonResourceBase),
       SLOT(VokExceptBase, IsErrorCode)});
  using Arguments = StrVector&();
  ExpectSlotsFrom(afterBase,
                  {SLOT_OF(VokExceptBaseArg, GetArgs, Arguments), SLOT(VokExceptBaseArg, FormatText)});
}

TEST(VirtualSlots, OfTheDates) {
  using vokDate::VokDate;
  using vokDate::VokDateTime;
  ExpectSlotsFrom(kAfterDestructor,
                  {SLOT(VokDate, IsNull), SLOT(VokDate, OnChanged), SLOT(VokDate, IsUsable)});
  ExpectSlotsFrom(kAfterDestructor,
                  {SLOT(VokDateTime, IsNull), SLOT(VokDateTime, OnChanged), SLOT(VokDateTime, IsUsable)});
}

TEST(VirtualSlots, OfTheServerObjectsAndTheCoder) {
  EXPECT_FALSE(std::has_virtual_destructor_v<RdmSrvObject>);
  ExpectSlotsFrom(0, {SLOT(RdmSrvObject, Create), SLOT(RdmSrvObject, Drop)});
  ExpectSlotsFrom(kAfterDestructor,
                  {SLOT(BaseTextCoder, Encode), SLOT(BaseTextCoder, Decode), SLOT(BaseTextCoder, LastOk)});
}

TEST(VirtualSlots, OfTheTable) {
  using std::string;
  ExpectSlotsFrom(kAfterDestructor,
                  {
                      SLOT_OF(RdmTable, MoveRec, bool(int32_t, int32_t)),
                      SLOT_OF(RdmTable, MoveRec, bool(int32_t, const string&, int32_t)),
                      SLOT_OF(RdmTable, SetListPos, bool(int32_t, int32_t)),
                      SLOT(RdmTable, ListMove),
                      SLOT(RdmTable, DefineKey),
                      SLOT(RdmTable, CurrentKeyName),
                      SLOT(RdmTable, GetPrimaryKeyName),
                      SLOT(RdmTable, DefinePrimaryKey),
                      SLOT(RdmTable, IsPrimaryKeyField),
                      SLOT(RdmTable, IsUniqueKey),
                      SLOT_OF(RdmTable, FindRec, bool(int32_t)),
                      SLOT_OF(RdmTable, FindRec, bool(const string&, int32_t)),
                      SLOT_OF(RdmTable, FindRecNext, bool(int32_t)),
                      SLOT_OF(RdmTable, FindRecNext, bool(const string&, int32_t)),
                      SLOT_OF(RdmTable, FindRecPrev, bool(int32_t)),
                      SLOT_OF(RdmTable, FindRecPrev, bool(const string&, int32_t)),
                      SLOT_OF(RdmTable, FindRecAppend, bool(int32_t)),
                      SLOT_OF(RdmTable, FindRecAppend, bool(const string&, int32_t)),
                      SLOT_OF(RdmTable, FindRecNextAppend, bool(int32_t)),
                      SLOT_OF(RdmTable, FindRecNextAppend, bool(const string&, int32_t)),
                      SLOT_OF(RdmTable, FindRecPrevAppend, bool(int32_t)),
                      SLOT_OF(RdmTable, FindRecPrevAppend, bool(const string&, int32_t)),
                      SLOT(RdmTable, UseAltList),
                      SLOT_OF(RdmTable, FindList, bool(const string&, int32_t)),
                      SLOT_OF(RdmTable, FindListOr, bool(const string&, int32_t)),
                      SLOT_OF(RdmTable, FindGreater, bool(const string&, int32_t)),
                      SLOT_OF(RdmTable, FindLess, bool(const string&, int32_t)),
                      SLOT_OF(RdmTable, FindNotEqual, bool(const string&, int32_t)),
                      SLOT_OF(RdmTable, FindBetween, bool(const string&, int32_t)),
                      SLOT_OF(RdmTable, FindList, bool(const string&)),
                      SLOT_OF(RdmTable, FindListOr, bool(const string&)),
                      SLOT_OF(RdmTable, FindGreater, bool(const string&)),
                      SLOT_OF(RdmTable, FindLess, bool(const string&)),
                      SLOT_OF(RdmTable, FindNotEqual, bool(const string&)),
                      SLOT_OF(RdmTable, FindBetween, bool(const string&)),
                      SLOT(RdmTable, NextInList),
                      SLOT(RdmTable, Aggregate),
                      SLOT(RdmTable, NewRec),
                      SLOT(RdmTable, ModRec),
                      SLOT(RdmTable, DelRec),
                      SLOT(RdmTable, TruncateFile),
                      SLOT(RdmTable, WriteToList),
                      SLOT(RdmTable, RemoveCurrentFromList),
                      SLOT(RdmTable, GetListPos),
                      SLOT_OF(RdmTable, SetListPos, bool(int32_t)),
                      SLOT(RdmTable, ClearImage),
                      SLOT(RdmTable, ClearList),
                      SLOT(RdmTable, GetRecordLength),
                      SLOT(RdmTable, GetFieldLength),
                      SLOT(RdmTable, ReadCurrentRec),
                      SLOT(RdmTable, GetListCount),
                      SLOT(RdmTable, IsListEmpty),
                      SLOT(RdmTable, SortList),
                      SLOT(RdmTable, GetSortField),
                      SLOT(RdmTable, GetKeyFieldNames),
                      SLOT(RdmTable, IsCompoundKey),
                      SLOT(RdmTable, KeyHasField),
                      SLOT(RdmTable, ExpandKey),
                      SLOT(RdmTable, GetFieldTexts),
                      SLOT_OF(RdmTable, LocateInList, bool(const DbDesc::FieldValues&, int32_t)),
                      SLOT_OF(RdmTable, LocateInList, bool(const string&, const string&, int32_t)),
                      SLOT_OF(RdmTable, FindInList, int32_t(const DbDesc::FieldValues&, int32_t)),
                      SLOT_OF(RdmTable, FindInList, int32_t(const string&, const string&, int32_t)),
                      SLOT(RdmTable, RemoveFromList),
                      SLOT(RdmTable, RemoveMatchFromList),
                      SLOT(RdmTable, RemoveAllMatchesFromList),
                      SLOT(RdmTable, GetNextIdName),
                      SLOT(RdmTable, SetNextIdName),
                      SLOT(RdmTable, GetNextId),
                      SLOT(RdmTable, GetCount),
                      SLOT(RdmTable, SetAlias),
                      SLOT(RdmTable, SetAliases),
                      SLOT(RdmTable, AliasOf),
                      SLOT(RdmTable, UnsupportedOperation),
                      SLOT(RdmTable, GetFieldAliases),
                      SLOT(RdmTable, GetFieldIndex),
                      SLOT(RdmTable, CreateBookmark),
                      SLOT(RdmTable, DropBookmark),
                      SLOT(RdmTable, BookmarkOperation1),
                      SLOT(RdmTable, BookmarkOperation0),
                      SLOT(RdmTable, CreateCursor),
                      SLOT(RdmTable, DropCursor),
                      SLOT(RdmTable, CursorOperation),
                  });
}

TEST(VirtualSlots, OfTheMenu) {
  const int32_t afterModel = ExpectSlotsFrom(kAfterDestructor, {
                                                                   SLOT(MenuItemHandler, UpdateItem),
                                                                   SLOT(MenuItemHandler, DeleteItem),
                                                                   SLOT(MenuItemHandler, ClearModel),
                                                                   SLOT(MenuItemHandler, IsOpen),
                                                                   SLOT(MenuItemHandler, IsEmpty),
                                                                   SLOT(MenuItemHandler, AddModule),
                                                                   SLOT(MenuItemHandler, SetModuleName),
                                                                   SLOT(MenuItemHandler, DeleteModule),
                                                                   SLOT(MenuItemHandler, AddParameter),
                                                                   SLOT(MenuItemHandler, UpdateParameter),
                                                                   SLOT(MenuItemHandler, DeleteParameter),
                                                                   SLOT(MenuItemHandler, DeleteParametersOf),
                                                                   SLOT(MenuItemHandler, AddIcon),
                                                                   SLOT(MenuItemHandler, UpdateIcon),
                                                                   SLOT(MenuItemHandler, DeleteIcon),
                                                                   SLOT(MenuItemHandler, IsItemAllowed),
                                                                   SLOT(MenuItemHandler, ReadAllCommandNames),
                                                                   SLOT(MenuItemHandler, ReadCommandNames),
                                                                   SLOT(MenuItemHandler, ReadLanguageNames),
                                                               });

  using Rights = UserRightDbHndlr;
  using Paths = MenuItemDbHandler::PathList;
  using Ids = MenuItemDbHandler::IdList;
  using std::string;
  ExpectSlotsFrom(
      afterModel,
      {
          SLOT_OF(MenuItemDbHandler, SetRight, bool(Rights&, const string&, bool, bool, bool)),
          SLOT_OF(MenuItemDbHandler, SetRight, bool(Rights&, int32_t, bool, bool)),
          SLOT_OF(MenuItemDbHandler, SetRight, bool(const string&, bool, bool, bool)),
          SLOT_OF(MenuItemDbHandler, SetRight, bool(int32_t, bool, bool)),
          SLOT_OF(MenuItemDbHandler, SetRights, bool(Rights&, const Paths&, bool, bool, bool, bool)),
          SLOT_OF(MenuItemDbHandler, SetRights, bool(Rights&, const Ids&, bool, bool)),
          SLOT_OF(MenuItemDbHandler, SetRights, bool(const Paths&, bool, bool, bool, bool)),
          SLOT_OF(MenuItemDbHandler, SetRights, bool(const Ids&, bool, bool)),
          SLOT_OF(MenuItemDbHandler, SetEnabled, bool(const string&, bool, bool, bool)),
          SLOT_OF(MenuItemDbHandler, SetEnabled, bool(int32_t, bool, bool, bool)),
          SLOT_OF(MenuItemDbHandler, SetEnabled, bool(const Paths&, bool, bool, bool)),
          SLOT_OF(MenuItemDbHandler, SetEnabled, bool(const Ids&, bool, bool, bool)),
      });
}

TEST(VirtualSlots, OfTheApplications) {
  using Names = VokAppHandler::NamesById;
  using Plugins = VokAppHandler::PluginsById;
  using PluginsByShortName = VokAppHandler::PluginsByShortName;
  const int32_t afterModel = ExpectSlotsFrom(
      kAfterDestructor,
      {
          SLOT(VokAppHandler, IsOpen),
          SLOT(VokAppHandler, IsLoaded),
          SLOT(VokAppHandler, Applications),
          SLOT_OF(VokAppHandler, ListApplications, bool(Names&, int32_t) const),
          SLOT_OF(VokAppHandler, ListApplications, Names(int32_t) const),
          SLOT(VokAppHandler, ApplicationByShortName),
          SLOT(VokAppHandler, ApplicationById),
          SLOT(VokAppHandler, ApplicationsEmpty),
          SLOT(VokAppHandler, ApplicationCount),
          SLOT_OF(VokAppHandler, ListPlugins, bool(Plugins&, int32_t) const),
          SLOT_OF(VokAppHandler, ListPlugins, Plugins(int32_t) const),
          SLOT_OF(VokAppHandler, ListPluginsByShortName, bool(PluginsByShortName&, int32_t) const),
          SLOT_OF(VokAppHandler, ListPluginsByShortName, PluginsByShortName(int32_t) const),
          SLOT_OF(VokAppHandler, ListPluginNames, bool(Names&, int32_t, int32_t) const),
          SLOT_OF(VokAppHandler, ListPluginNames, Names(int32_t, int32_t) const),
          SLOT(VokAppHandler, PluginByShortName),
          SLOT(VokAppHandler, PluginById),
          SLOT(VokAppHandler, PluginsEmpty),
          SLOT(VokAppHandler, HasPlugin),
          SLOT(VokAppHandler, PluginCount),
          SLOT(VokAppHandler, Clear),
          SLOT(VokAppHandler, DeletePluginsOf),
          SLOT(VokAppHandler, ClearPlugins),
          SLOT(VokAppHandler, AddApplication),
          SLOT(VokAppHandler, UpdateApplication),
          SLOT(VokAppHandler, DeleteApplication),
          SLOT(VokAppHandler, AddPlugin),
          SLOT(VokAppHandler, UpdatePlugin),
          SLOT(VokAppHandler, DeletePlugin),
      });
  ExpectSlotsFrom(afterModel, {
                                  SLOT_OF(VokAppDbHandler, Open, bool(DbDesc*)),
                                  SLOT_OF(VokAppDbHandler, Open, bool(DbDescMap&)),
                                  SLOT(VokAppDbHandler, GetDbDesc),
                                  SLOT(VokAppDbHandler, SelectById),
                                  SLOT(VokAppDbHandler, SelectByShortName),
                                  SLOT(VokAppDbHandler, SelectAll),
                                  SLOT(VokAppDbHandler, SaveNewApplication),
                                  SLOT(VokAppDbHandler, SaveApplication),
                                  SLOT(VokAppDbHandler, EraseApplication),
                                  SLOT(VokAppDbHandler, EraseAllApplications),
                                  SLOT(VokAppDbHandler, SaveNewPlugin),
                                  SLOT(VokAppDbHandler, SavePlugin),
                                  SLOT(VokAppDbHandler, ErasePlugin),
                                  SLOT(VokAppDbHandler, ErasePluginsOf),
                                  SLOT(VokAppDbHandler, LoadApplications),
                                  SLOT(VokAppDbHandler, LoadApplicationById),
                                  SLOT(VokAppDbHandler, LoadApplicationByShortName),
                                  SLOT(VokAppDbHandler, LoadPlugins),
                              });
}

TEST(VirtualSlots, OfTheRights) { ExpectSlotsFrom(kAfterDestructor, {SLOT(UserRightHndlr, Clear)}); }

}  // namespace
