/*
 * Tests the application and plugin records of VokAppHandler on a small sample that FillSample
 * builds. The tests cover listing, failure codes, ownership of short names, filing order and
 * deletion. Some change records through the pointers that the model hands out, after which its
 * indexes must still work by the keys used at filing. The last test repeats each change with one
 * allocation after another failing, and compares whole states through Seen.
 */
#include "VokMenu/VokAppHandler.h"

#include <functional>
#include <memory>
#include <new>

#include "VokMenu/AppModelSeen.h"
#include "support/Raises.h"
#include "support/failing/FailingAllocation.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

ApplicationRec Application(int32_t id, const char* shortName) { return {id, "Application", shortName, {}}; }

PluginRec Plugin(int32_t id, int32_t appId, const char* shortName) {
  return {id, appId, "Plugin", shortName, {}};
}

// Plugins 12 and 11 share application and short name, and the higher id is filed first, so a
// look-up by filing order and one by id give different answers.
void FillSample(VokAppHandler& model) {
  model.AddApplication({1, "Stock", "STK", {}}, /*raise=*/true);
  model.AddApplication({2, "Wages", "WGS", {}}, /*raise=*/true);
  for (const PluginRec& plugin :
       {Plugin(12, 1, "A"), Plugin(11, 1, "A"), Plugin(13, 1, "B"), Plugin(21, 2, "A")}) {
    model.AddPlugin(plugin, /*raise=*/true);
  }
}

class AppModel : public testing::Test {
 protected:
  AppModel() { FillSample(model_); }

  // Raises for an unknown id, so a test can use the result without a null check; Named gives null
  // instead.
  ApplicationRec* ById(int32_t id) { return model_.ApplicationById(id, /*raise=*/true); }
  ApplicationRec* Named(const char* shortName) {
    return model_.ApplicationByShortName(shortName, /*raise=*/false);
  }

  VokAppHandler model_;
};

TEST_F(AppModel, ListsNamesByMode) {
  // The stale entry must disappear: the list is replaced, not added to.
  VokAppHandler::NamesById names = {{9, "stale"}};
  EXPECT_TRUE(model_.ListApplications(names, kListName));
  EXPECT_THAT(names, ElementsAre(Pair(1, "Stock"), Pair(2, "Wages")));
  EXPECT_THAT(model_.ListApplications(kListShortName), ElementsAre(Pair(1, "STK"), Pair(2, "WGS")));
  // A mode that is none of the named ones gives name and short name together.
  EXPECT_THAT(model_.ListApplications(-5), ElementsAre(Pair(1, "Stock (STK)"), Pair(2, "Wages (WGS)")));
  EXPECT_THAT(model_.ListPluginNames(2, kListDisplayText), ElementsAre(Pair(21, "Plugin (A)")));
  EXPECT_FALSE(model_.ListPluginNames(names, 3, kListName));
}

TEST_F(AppModel, FailsWithACodeOrWithNull) {
  // Runs the operation twice, first expecting the code with its argument, then a null or false
  // result without an exception.
  const auto expectFailure = [](int32_t code, const char* argument, auto operation) {
    EXPECT_RAISES(operation(true), VokExceptMenu, code, {argument});
    EXPECT_FALSE(operation(false)) << code;
  };
  expectFailure(910, "3", [&](bool raise) { return model_.ApplicationById(3, raise); });
  expectFailure(910, "stk", [&](bool raise) { return model_.ApplicationByShortName("stk", raise); });
  expectFailure(910, "X", [&](bool raise) { return model_.UpdateApplication(Application(3, "X"), raise); });
  // DeleteApplication has no result to test, so the comma supplies false; this row's second run
  // only shows that nothing is thrown.
  expectFailure(910, "3", [&](bool raise) { return model_.DeleteApplication(3, raise), false; });
  expectFailure(911, "X", [&](bool raise) { return model_.AddApplication(Application(1, "X"), raise); });
  expectFailure(913, "3", [&](bool raise) { return model_.PluginById(3, raise); });
  expectFailure(913, "B", [&](bool raise) { return model_.PluginByShortName(2, "B", raise); });
  expectFailure(913, "X", [&](bool raise) { return model_.UpdatePlugin(Plugin(3, 1, "X"), raise); });
  expectFailure(914, "X", [&](bool raise) { return model_.AddPlugin(Plugin(11, 2, "X"), raise); });
  // Deleting an unknown plugin is no error, even with raise set.
  EXPECT_FALSE(model_.DeletePlugin(3, /*raise=*/true));
  // The refused calls must leave no trace: no application answers to X, and plugin 11 has not
  // moved to application 2.
  EXPECT_EQ(Named("X"), nullptr);
  EXPECT_THAT(model_.ListPlugins(2), ElementsAre(Key(21)));
}

TEST_F(AppModel, ASharedShortNameStaysWithItsFirstOwner) {
  model_.AddApplication(Application(3, "STK"), /*raise=*/true);
  model_.UpdateApplication(Application(2, "STK"), /*raise=*/true);
  EXPECT_EQ(Named("STK"), ById(1));
  // Application 2 gave up WGS although it could not get STK, so it now has no entry by short name.
  EXPECT_EQ(Named("WGS"), nullptr);

  model_.UpdateApplication(Application(2, "NEW"), /*raise=*/true);
  model_.DeleteApplication(3, /*raise=*/true);
  // Neither renaming nor deleting an application that merely shares the name may remove the
  // owner's entry.
  EXPECT_EQ(Named("STK"), ById(1));
  EXPECT_EQ(Named("NEW"), ById(2));
}

TEST_F(AppModel, PluginsKeepTheirFilingOrderUntilUpdated) {
  EXPECT_EQ(model_.PluginByShortName(1, "A", /*raise=*/true)->id, 12);
  EXPECT_EQ(model_.ListPluginsByShortName(1).at("A")->id, 12);
  // Updating with the same values still files plugin 12 behind 11, which then answers for A.
  model_.UpdatePlugin(Plugin(12, 1, "A"), /*raise=*/true);
  EXPECT_EQ(model_.PluginByShortName(1, "A", /*raise=*/true)->id, 11);

  model_.UpdatePlugin(Plugin(11, 2, "A"), /*raise=*/true);
  EXPECT_THAT(model_.ListPlugins(1), ElementsAre(Key(12), Key(13)));
  EXPECT_THAT(model_.ListPlugins(2), ElementsAre(Key(11), Key(21)));
}

TEST_F(AppModel, DeletingAnApplicationTakesItsPluginsAlong) {
  model_.DeleteApplication(1, /*raise=*/true);
  EXPECT_EQ(Named("STK"), nullptr);
  EXPECT_THAT(model_.Applications(), ElementsAre(Key(2)));
  EXPECT_THAT(model_.ListPlugins(1), IsEmpty());
  EXPECT_EQ(model_.PluginCount(), 1);
  // PluginsEmpty(1) is false although application 1 has no plugins left, because plugin 21 of
  // application 2 remains.
  EXPECT_FALSE(model_.PluginsEmpty(1));

  model_.Clear();
  EXPECT_TRUE(model_.ApplicationsEmpty() && model_.PluginsEmpty(2));
  EXPECT_EQ(Named("WGS"), nullptr);
  EXPECT_THAT(model_.ListPlugins(2), IsEmpty());
}

TEST_F(AppModel, IndexesFollowRecordsChangedThroughTheirPointers) {
  ById(1)->shortName = "NEW";
  // The record no longer says STK, so the model has to find the old entry by what it filed.
  model_.UpdateApplication(*ById(1), /*raise=*/true);
  EXPECT_EQ(Named("STK"), nullptr);
  EXPECT_EQ(Named("NEW"), ById(1));

  PluginRec* moved = model_.PluginById(13, /*raise=*/true);
  moved->appId = 2;
  model_.UpdatePlugin(*moved, /*raise=*/true);
  *model_.PluginById(11, /*raise=*/true) = Plugin(21, 2, "A");
  *model_.PluginById(12, /*raise=*/true) = Plugin(13, 2, "A");
  // Plugin 12 now calls itself 13 and names application 2. Deleting by the filed id must remove
  // this record and leave the real 13 alone.
  EXPECT_TRUE(model_.DeletePlugin(12, /*raise=*/true));
  EXPECT_THAT(model_.ListPlugins(1), ElementsAre(Key(11)));

  *ById(1) = Application(2, "WGS");
  // The record now claims to be application 2, yet NEW and plugin 11, both filed under application
  // 1, must go, while WGS and the plugins of 2 stay.
  model_.DeleteApplication(1, /*raise=*/true);
  EXPECT_EQ(Named("NEW"), nullptr);
  EXPECT_EQ(Named("WGS"), ById(2));
  EXPECT_THAT(model_.ListPluginNames(2, kListShortName), ElementsAre(Pair(13, "B"), Pair(21, "A")));
  EXPECT_EQ(model_.PluginCount(), 2);
}

TEST(AppModelOutOfMemory, AChangeThatFailsAtAnyAllocationChangesNothing) {
  using Change = std::function<void(VokAppHandler&)>;
  const Change none = [](VokAppHandler&) {};
  // A record changed through its pointer is updated with itself.
  const Change renameApplication = [](VokAppHandler& model) {
    ApplicationRec* application = model.ApplicationById(1, true);
    // The long text needs a block of its own, which gives the change more allocations that can
    // fail.
    application->name = application->shortName = kLong;
  };
  const Change movePlugin = [](VokAppHandler& model) {
    PluginRec* plugin = model.PluginById(12, true);
    plugin->appId = 2;
    plugin->name = plugin->shortName = kLong;
  };
  const struct {
    const char* change;
    Change make;
    // Runs before the state is recorded, so its changes count as part of the starting point.
    Change prepare = {};
  } changes[] = {
      {"new short name",
       [](auto& model) {
         model.UpdateApplication({1, kLong, kLong, {}}, true);
       }},
      {"same short name",
       [](auto& model) {
         model.UpdateApplication({1, kLong, "STK", {}}, true);
       }},
      {"taken short name",
       [](auto& model) {
         model.UpdateApplication({1, kLong, "WGS", {}}, true);
       }},
      {"itself", [](auto& model) { model.UpdateApplication(*model.ApplicationById(1, true), true); },
       renameApplication},
      {"plugin to another",
       [](auto& model) {
         model.UpdatePlugin({12, 2, kLong, kLong, {}}, true);
       }},
      {"plugin to the end",
       [](auto& model) {
         // Same application and short name as before: only the place in the filing order changes,
         // behind plugin 11.
         model.UpdatePlugin({12, 1, kLong, "A", {}}, true);
       }},
      {"plugin itself", [](auto& model) { model.UpdatePlugin(*model.PluginById(12, true), true); },
       movePlugin},
      {"delete", [](auto& model) { model.DeleteApplication(1, true); }},
      {"add",
       [](auto& model) {
         model.AddApplication({3, kLong, kLong, {}}, true);
       }},
      {"add plugin",
       [](auto& model) {
         model.AddPlugin({31, 3, kLong, kLong, {}}, true);
       }},
  };
  for (const auto& change : changes) {
    const Change& prepare = change.prepare ? change.prepare : none;
    VokAppHandler expected;
    FillSample(expected);
    prepare(expected);
    // Taken after prepare and before the change; this is the state that every failed attempt must
    // leave.
    const std::string before = Seen(expected);
    change.make(expected);
    int failures = 0;
    // Allows one more allocation each round, on a fresh model, so each allocation of the change
    // gets its turn to fail. The first round without a failure must reach the expected state, and
    // ends the loop.
    for (int64_t spared = 0;; ++spared) {
      auto model = std::make_unique<VokAppHandler>();
      FillSample(*model);
      prepare(*model);
      const bool failed = FailingAllocation::FailsIn(spared, [&] { change.make(*model); });
      if (!failed) {
        EXPECT_EQ(Seen(*model), Seen(expected)) << change.change;
        break;
      }
      ++failures;
      EXPECT_EQ(Seen(*model), before) << change.change << ", allocation " << spared;
    }
    // Without this, a change that allocated nothing would pass without testing any failure.
    EXPECT_GE(failures, 1) << change.change;
  }
}

}  // namespace
