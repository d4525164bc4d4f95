/*
 * Supplies random commands and compares the answers of a MenuItemHandler with those of a
 * PlainMenu. Random draws ids, names and flags from small ranges. ExpectSameAnswers then puts the
 * same probes to both, first by id, then by name, then by path. Both sides share the records, so
 * commands are compared as pointers and lists in their order. The caller must have made the same
 * changes in both beforehand.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "VokUtils/MenuItemHndlr.h"
#include "VokUtils/MenuItemHndlr/PlainMenu.h"
#include "support/Raises.h"

// Random commands from a few names, so that namesakes, loops and missing parents are common, and the
// comparison of every query of a model with its plain twin.
namespace same_answers {

constexpr int32_t kLastId = 10;  // Ids run from 1; parents up to kLastId + 1, which is never held.

// The lower-case "a" can be stored but is missed by the queries that upper-case the name they are
// given.
inline const std::vector<std::string> kDisplayParts = {"A", "B", "C", "a"};
inline const std::vector<std::string> kRawShortNames = {"A", "B", "A%B", "C%A", "a", "B%C"};
// Names never stored and texts that an upper-casing finds, too.
inline const std::vector<std::string> kNames = {"A", "B", "C", "a", "b", "D", "A%B", "c%a"};
// "A..B" and "A." contain an empty part, which no stored name matches. "a%b.B" can be found only
// by raw short name, and "B.A.C.A" goes four levels down.
inline const std::vector<std::string> kPaths = {"",    "A",    "a",  "A.B",   "b.a", "C.B.A",
                                                "A.A", "A..B", "A.", "a%b.B", "C%A", "B.A.C.A"};

// One seed gives the same run everywhere, because the standard fixes the output of mt19937 and the
// reduction is done here and not by a library distribution. Every draw advances the engine, so
// adding, dropping or reordering draws changes all that follows for a seed.
class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}

  // The end must be above zero. The modulo is unsigned, so the result lies from 0 to end - 1.
  int32_t Below(int32_t end) { return static_cast<int32_t>(engine_() % static_cast<uint32_t>(end)); }
  bool Chance(int32_t percent) { return Below(100) < percent; }
  template <class T>
  const T& Of(const std::vector<T>& values) {
    // An empty list would divide by zero.
    return values[Below(static_cast<int32_t>(values.size()))];
  }

  int32_t Id() { return 1 + Below(kLastId); }
  // Mostly near the top, so that trees grow.
  int32_t ParentId() { return Chance(60) ? Below(4) : Below(kLastId + 2); }

  // A whole record: `id` and every member the queries read.
  CommandRec Command(int32_t id) {
    CommandRec item;
    item.id = id;
    item.parentId = ParentId();
    item.order = Below(5);
    item.displayPart = Of(kDisplayParts);
    item.rawShortName = Of(kRawShortNames);
    item.linkPart = Of(kDisplayParts);
    item.name = "Name" + std::to_string(Below(3));
    item.constant = Chance(40);
    item.enabled = Chance(50);
    item.canLink = Chance(50);
    item.isLink = Chance(30);
    return item;
  }

  // Changes one member of a held command through its pointer, as callers may.
  void ChangeInPlace(CommandRec& item) {
    // The bound is the eight cases plus the default; a new case needs a higher one to be drawn
    // evenly.
    switch (Below(9)) {
      case 0:
        item.displayPart = Of(kDisplayParts);
        break;
      case 1:
        item.rawShortName = Of(kRawShortNames);
        break;
      case 2:
        item.linkPart = Of(kDisplayParts);
        break;
      case 3:
        item.order = Below(5);
        break;
      case 4:
        // Only the record changes. The command stays filed under its old parent until an update,
        // and the queries have to cope with that.
        item.parentId = ParentId();
        break;
      case 5:
        item.constant = !item.constant;
        break;
      case 6:
        item.enabled = !item.enabled;
        break;
      case 7:
        item.canLink = !item.canLink;
        break;
      default:
        item.isLink = !item.isLink;
        break;
    }
  }

 private:
  std::mt19937 engine_;
};

// Whether a command may be run, as the model's IsItemAllowed answers it.
using Allowed = std::function<bool(const CommandRec*)>;

// Runs the action and turns what it raises into a value that can be compared, or nothing if it
// returns. Exceptions of other types pass through and fail the test.
inline std::optional<Raised> RaisedBy(const std::function<void()>& action) {
  try {
    action();
  } catch (const VokExceptBaseArg& failure) {
    Raised raised{failure.GetErrCode()};
    raised.args = failure.GetArgs();
    return raised;
  }
  return std::nullopt;
}

// Every query, with every probe, through the model and its twin. A mismatch names the query and probe.
inline void ExpectSameAnswers(const MenuItemHandler& menu, const PlainMenu& plain, const Allowed& allowed) {
  using ItemList = MenuItemHandler::ItemList;
  std::vector<int32_t> ids;
  // From 0, the top level, to 11, an id that Random.Id never draws.
  for (int32_t id = 0; id <= kLastId + 1; ++id) ids.push_back(id);
  for (const int32_t id : plain.Ids()) {
    if (id > kLastId + 1) ids.push_back(id);
  }

  for (const int32_t id : ids) {
    SCOPED_TRACE("id " + std::to_string(id));
    // An assertion, not an expectation: once the two disagree on who holds an id, the remaining
    // comparisons would only add noise, so the function returns here.
    ASSERT_EQ(menu.GetItem(id, /*raise=*/false), plain.Item(id));
    EXPECT_EQ(menu.HasChildren(id), plain.HasChildren(id));
    for (const bool sortByOrder : {false, true}) {
      for (const bool recursive : {false, true}) {
        ItemList items;
        menu.GetChildren(id, items, sortByOrder, recursive);
        EXPECT_EQ(items, plain.Children(id, sortByOrder, recursive)) << sortByOrder << recursive;
      }
    }
    const PlainMenu::Target target = plain.LinkTarget(id);
    EXPECT_EQ(menu.LinkTarget(id, /*raise=*/false), target.item);
    // The quiet form shows only that there is no target; this also compares the code and the
    // arguments.
    EXPECT_EQ(RaisedBy([&] { menu.LinkTarget(id, /*raise=*/true); }), target.raised);
    EXPECT_EQ(menu.IsBrokenLink(id, /*raise=*/false), plain.IsBrokenLink(id));
    EXPECT_EQ(menu.IsIdAllowed(id), allowed(plain.Item(id)));

    for (const std::string& name : kNames) {
      SCOPED_TRACE("name " + name);
      for (const bool byRawShortName : {false, true}) {
        EXPECT_EQ(menu.FindChild(id, name, /*raise=*/false, byRawShortName),
                  plain.FindChild(id, name, byRawShortName))
            << byRawShortName;
      }
      // With kNoId nobody is excepted, while 1 and 2 are ids that a holder of the name may well
      // have.
      for (const int32_t exceptId : {kNoId, 1, 2}) {
        CommandRec* found = nullptr;
        CommandRec* plainFound = nullptr;
        EXPECT_EQ(menu.IsChildNameFree(id, name, exceptId, &found),
                  plain.IsChildNameFree(id, name, exceptId, plainFound))
            << exceptId;
        // Compared whatever the answer was, since a name can be free and still have a holder, the
        // excepted one.
        EXPECT_EQ(found, plainFound);
        EXPECT_EQ(menu.ShortNameTakenUnder(id, name, exceptId),
                  plain.ShortNameTakenUnder(id, name, exceptId));
      }
    }
  }

  for (const std::string& name : kNames) {
    SCOPED_TRACE("name " + name);
    ItemList items;
    menu.GetItemsByShortName(name, items);
    EXPECT_EQ(items, plain.Named(name));
    for (const int32_t exceptId : {kNoId, 1, 2}) {
      EXPECT_EQ(menu.ShortNameTaken(name, exceptId),
                plain.ShortNameTaken(name, exceptId, /*linkableOnly=*/false));
      EXPECT_EQ(menu.LinkableShortNameTaken(name, exceptId),
                plain.ShortNameTaken(name, exceptId, /*linkableOnly=*/true));
    }
    CommandRec* linkable = plain.FindLinkable(name);
    EXPECT_EQ(menu.FindLinkable(name, /*raise=*/false), linkable);
    EXPECT_EQ(menu.LinkableId(name), linkable != nullptr ? linkable->id : kNoId);
    EXPECT_EQ(menu.IsShortNameAllowed(name), allowed(linkable));
    for (const std::string& childName : kNames) {
      // An empty value stands for a call that raises, either because no linkable command has the
      // parent's name or because that command has no such child.
      const auto childAllowed = [&]() -> std::optional<bool> {
        if (linkable == nullptr) return std::nullopt;
        CommandRec* child = plain.FindChild(linkable->id, childName, /*byRawShortName=*/false);
        if (child == nullptr) return std::nullopt;
        return allowed(child);
      }();
      std::optional<bool> answer;
      const bool raised = RaisedBy([&] { answer = menu.IsChildAllowed(name, childName); }).has_value();
      // A call that raised never set its answer, so both sides reduce to allowed, not allowed or
      // raised.
      EXPECT_EQ(raised ? std::nullopt : answer, childAllowed) << childName;
    }
  }

  for (const std::string& path : kPaths) {
    SCOPED_TRACE("path " + path);
    for (const bool byRawShortName : {false, true}) {
      CommandRec* found = plain.FindByPath(path, byRawShortName);
      EXPECT_EQ(menu.FindByPath(path, /*raise=*/false, byRawShortName), found) << byRawShortName;
      ItemList items;
      // The one flag sets both recursion and the kind of name, so two of the four combinations are
      // tried here.
      menu.GetChildren(path, items, /*sortByOrder=*/true, /*recursive=*/byRawShortName, byRawShortName);
      // A path that finds nothing, the empty one included, gives the children of the top level.
      EXPECT_EQ(items, plain.Children(found != nullptr ? found->id : kTopLevel, /*sortByOrder=*/true,
                                      /*recursive=*/byRawShortName));
    }
    // Paths are matched by display part here, and a path without a command passes null to the
    // rule.
    EXPECT_EQ(menu.IsPathAllowed(path), allowed(plain.FindByPath(path, /*byRawShortName=*/false)));
  }
}

}  // namespace same_answers
