#include "VokUtils/MenuItemHndlr/SampleMenu.h"
#include "VokUtils/VokBuf.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

class MenuModelCollections : public SampleMenu {
 protected:
  MenuModelCollections() {
    menu_.AddModule(8, "MAIN", /*raise=*/true);
    menu_.AddModule(7, "MAIN", /*raise=*/true);
    menu_.AddParameter({12, 1, "SPEED", "first"}, /*raise=*/true);
    menu_.AddParameter({11, 1, "SPEED", "second"}, /*raise=*/true);
    menu_.AddParameter({13, 1, "lower", "third"}, /*raise=*/true);
    menu_.AddParameter({14, 99, "SPEED", "other"}, /*raise=*/true);
    menu_.AddIcon({22, "DISK"}, /*raise=*/true)->image.fill(2);
    menu_.AddIcon({21, "DISK"}, /*raise=*/true)->image.fill(1);
  }

  std::vector<std::string> ValuesOf(int32_t commandId) const {
    std::vector<std::pair<std::string, std::string>> pairs;
    menu_.GetParameterValues(commandId, pairs);
    std::vector<std::string> values;
    for (const auto& [name, value] : pairs) values.push_back(name + '=' + value);
    return values;
  }
};

TEST_F(MenuModelCollections, FailWithACodeOrQuietly) {
  ExpectFailure({905, {"7", "NEW"}}, [&](bool raise) { return menu_.AddModule(7, "NEW", raise); });
  ExpectFailure({904, {"9"}}, [&](bool raise) { return menu_.SetModuleName(9, "NEW", raise); });
  ExpectFailure({904, {"9"}}, [&](bool raise) { return menu_.DeleteModule(9, raise); });
  ExpectFailure({904, {"9"}}, [&](bool raise) { return menu_.ModuleName(9, raise); });
  ExpectFailure(
      {904, {"main"}}, [&](bool raise) { return menu_.ModuleId("main", raise); }, -1);
  EXPECT_EQ(menu_.ModuleName(kNoId, /*raise=*/true), "");
  EXPECT_FALSE(menu_.HasModuleName("NEW", kNoId));

  ExpectFailure({907, {"NEW"}}, [&](bool raise) { return menu_.AddParameter({11, 2, "NEW", ""}, raise); });
  ExpectFailure({906, {"-1"}}, [&](bool raise) { return menu_.UpdateParameter({}, raise); });
  ExpectFailure({906, {"-1"}}, [&](bool raise) { return menu_.DeleteParameter(kNoId, raise); });
  ExpectFailure({906, {"9"}}, [&](bool raise) { return menu_.GetParameter(9, raise); });
  ExpectFailure({906, {"LOWER"}}, [&](bool raise) { return menu_.FindParameter(1, "lower", raise); });
  EXPECT_EQ(menu_.GetParameter(kNoId, /*raise=*/true), nullptr);
  EXPECT_THAT(ValuesOf(2), IsEmpty());

  ExpectFailure({909, {"NEW"}}, [&](bool raise) { return menu_.AddIcon({21, "NEW"}, raise); });
  ExpectFailure({908, {"9"}}, [&](bool raise) { return menu_.UpdateIcon({9, "NEW"}, raise); });
  ExpectFailure({908, {"9"}}, [&](bool raise) { return menu_.DeleteIcon(9, raise); });
  ExpectFailure({908, {"-1"}}, [&](bool raise) { return menu_.IconName(kNoId, raise); });
  ExpectFailure(
      {908, {"MenuIcon", "NEW"}}, [&](bool raise) { return menu_.IconId("new", raise); }, -1);
}

TEST_F(MenuModelCollections, ModulesMayShareAName) {
  EXPECT_EQ(menu_.ModuleId("MAIN", /*raise=*/true), 7);
  EXPECT_TRUE(menu_.HasModuleName("MAIN", 7));
  EXPECT_TRUE(menu_.SetModuleName(8, "Other", /*raise=*/true));
  EXPECT_FALSE(menu_.HasModuleName("MAIN", 7));
  EXPECT_EQ(menu_.ModuleName(8, /*raise=*/true), "Other");

  EXPECT_TRUE(menu_.DeleteModule(7, /*raise=*/true));
  std::map<int32_t, std::string> modules = {{1, "stale"}};
  EXPECT_TRUE(menu_.GetModules(modules));
  EXPECT_THAT(modules, ElementsAre(Pair(8, "Other")));
}

TEST_F(MenuModelCollections, ParametersKeepTheirFilingOrder) {
  EXPECT_TRUE(menu_.UpdateParameter({12, 1, "SPEED", "new"}, /*raise=*/true));
  EXPECT_THAT(ValuesOf(1), ElementsAre("SPEED=new", "SPEED=second", "lower=third"));
  EXPECT_EQ(menu_.FindParameter(1, "speed", /*raise=*/true)->id, 12);
  EXPECT_TRUE(menu_.HasParameterName(1, "lower", 12));
  EXPECT_FALSE(menu_.HasParameterName(1, "lower", 13) || menu_.HasParameterName(1, "speed", kNoId));

  EXPECT_TRUE(menu_.DeleteParameter(11, /*raise=*/true));
  std::map<int32_t, ParameterRec*> parameters = {{1, nullptr}};
  EXPECT_TRUE(menu_.GetParametersOf(1, parameters));
  EXPECT_THAT(parameters, ElementsAre(Key(12), Key(13)));
}

TEST_F(MenuModelCollections, IndexesFollowParametersChangedThroughTheirPointers) {
  ParameterRec* moved = menu_.GetParameter(13, /*raise=*/true);
  moved->commandId = 99;
  menu_.UpdateParameter(*moved, /*raise=*/true);
  menu_.GetParameter(11, /*raise=*/true)->commandId = 99;
  menu_.DeleteParameter(11, /*raise=*/true);
  EXPECT_THAT(ValuesOf(1), ElementsAre("SPEED=first"));

  menu_.GetParameter(12, /*raise=*/true)->id = 14;
  EXPECT_TRUE(menu_.DeleteParametersOf(1));
  EXPECT_FALSE(menu_.DeleteParametersOf(1));
  EXPECT_FALSE(menu_.HasParameter(12));
  EXPECT_THAT(ValuesOf(99), ElementsAre("SPEED=other", "lower=third"));
}

TEST_F(MenuModelCollections, IconsAreFoundByNameOrImage) {
  EXPECT_EQ(menu_.IconId("disk", /*raise=*/true), 21);
  const VokBuf ones(uint8_t{1}, IconRec::kImageSize);
  EXPECT_TRUE(menu_.HasIconImage(ones, 22));
  EXPECT_FALSE(menu_.HasIconImage(ones, 21));

  IconRec changed = {22, "Tape"};
  changed.image.fill(1);
  EXPECT_TRUE(menu_.UpdateIcon(changed, /*raise=*/true));
  EXPECT_TRUE(menu_.HasIconImage(ones, 21));
  EXPECT_EQ(menu_.IconName(22, /*raise=*/true), "Tape");

  EXPECT_TRUE(menu_.DeleteIcon(21, /*raise=*/true));
  std::map<int32_t, std::string> names = {{1, "stale"}};
  std::map<int32_t, IconRec*> icons = {{1, nullptr}};
  EXPECT_TRUE(menu_.ListIconNames(names) && menu_.GetIcons(icons));
  EXPECT_THAT(names, ElementsAre(Pair(22, "Tape")));
  EXPECT_THAT(icons, ElementsAre(Pair(22, menu_.GetIcon(22, /*raise=*/true))));
}

}  // namespace
