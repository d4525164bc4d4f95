// Long random runs of the public calls, in the model and in plain lists alike, with every query compared
// after every step.

#include "VokUtils/MenuItemHndlr/SameAnswers.h"

namespace {

using same_answers::Random;

constexpr int kSteps = 300;

bool IsAllowed(const CommandRec* item) { return item != nullptr && (item->constant || item->enabled); }

// Makes one change in both, and says which.
std::string Step(MenuItemHandler& menu, PlainMenu& plain, Random& random) {
  const int32_t id = random.Id();
  CommandRec* held = plain.Item(id);
  const std::string which = " " + std::to_string(id);
  const int32_t kind = random.Below(100);

  if (kind < 25) {
    const CommandRec item = random.Command(id);
    CommandRec* added = menu.AddItem(item, /*raise=*/false);
    EXPECT_EQ(added == nullptr, held != nullptr);
    if (added != nullptr) {
      EXPECT_EQ(*added, item);
      plain.Add(added);
    }
    return "add" + which;
  }
  if (kind < 45) {
    // A new record, a held one with one change, or the held one itself.
    CommandRec copy = held != nullptr && random.Chance(50) ? *held : random.Command(id);
    if (random.Chance(70)) random.ChangeInPlace(copy);
    const CommandRec& item = held != nullptr && random.Chance(15) ? *held : copy;
    plain.Update(item);
    EXPECT_EQ(menu.UpdateItem(item, /*raise=*/false), held != nullptr);
    return "update" + which;
  }
  if (kind < 53) {
    plain.Remove(id);
    EXPECT_EQ(menu.DeleteItem(id, /*raise=*/false), held != nullptr);
    return "delete" + which;
  }
  if (kind < 92) {
    if (held != nullptr) random.ChangeInPlace(*held);
    return "change in place" + which;
  }
  if (kind < 95) {
    for (const int32_t doomed : plain.NonConstantIds()) plain.Remove(doomed);
    menu.ClearModel(/*keepConstant=*/true);
    return "keep the constant ones";
  }
  if (kind < 99) {
    for (const int32_t doomed : plain.BrokenLinkIds()) plain.Remove(doomed);
    menu.DeleteBrokenLinks();
    return "delete broken links";
  }
  plain.Clear();
  menu.ClearModel(/*keepConstant=*/false);
  return "clear";
}

TEST(MenuModelAgainstPlainLists, AnswersAlikeAfterEveryStep) {
  for (const uint32_t seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) {
    MenuItemHandler menu;
    PlainMenu plain;
    Random random(seed);
    for (int step = 0; step < kSteps; ++step) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
      SCOPED_TRACE(Step(menu, plain, random));
      same_answers::ExpectSameAnswers(menu, plain, IsAllowed);
      if (testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
