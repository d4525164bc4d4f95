// Long random runs of the public calls, in the model and in plain lists alike, some of them with a failing
// allocation, and records changed through their pointers; everything a caller sees is compared after every
// step.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "VokMenu/AppModelSeen.h"
#include "VokMenu/VokAppHandler.h"
#include "support/failing/FailingAllocation.h"

namespace {

constexpr int kSteps = 400;

// The model's records, in lists walked from the start, with the keys that each was filed with.
class PlainAppModel {
 public:
  const std::map<int32_t, ApplicationRec*>& Applications() const { return applications_; }
  // Compares the name filed by Claim, not the record's present one, so a rename through the
  // pointer stays unseen until Update. The unnamed flag only matches the model's signature; a miss
  // gives null.
  ApplicationRec* ApplicationByShortName(const std::string& shortName, bool) const {
    for (const auto& [filed, application] : shortNames_) {
      if (filed == shortName) return application;
    }
    return nullptr;
  }
  ApplicationRec* ApplicationById(int32_t id) const {
    return applications_.contains(id) ? applications_.at(id) : nullptr;
  }
  int32_t ApplicationCount() const { return static_cast<int32_t>(applications_.size()); }

  // Goes by the application each plugin was filed under. A plugin whose appId was changed through
  // its pointer stays in the old list until Update.
  std::map<int32_t, PluginRec*> ListPlugins(int32_t appId) const {
    std::map<int32_t, PluginRec*> plugins;
    for (const Filed& filed : plugins_) {
      if (filed.appId == appId) plugins.emplace(filed.id, filed.plugin);
    }
    return plugins;
  }
  PluginRec* PluginById(int32_t id, bool) const {
    for (const Filed& filed : plugins_) {
      if (filed.id == id) return filed.plugin;
    }
    return nullptr;
  }
  // Mixes filed and present values: the application is the filed one, but the short name is read
  // from the record, so renaming a plugin shows at once. The earliest filed match wins.
  PluginRec* PluginByShortName(int32_t appId, const std::string& shortName, bool) const {
    for (const Filed& filed : plugins_) {
      if (filed.appId == appId && filed.plugin->shortName == shortName) return filed.plugin;
    }
    return nullptr;
  }
  int32_t PluginCount() const { return static_cast<int32_t>(plugins_.size()); }

  void Add(ApplicationRec* application) {
    applications_.emplace(application->id, application);
    Claim(application);
  }
  // Gives up the old name before claiming the new one. A name set free this way does not pass to
  // another application that carries it: that one has to be updated before it can claim the name.
  void Update(ApplicationRec* application) {
    std::erase_if(shortNames_, [&](const auto& claim) { return claim.second == application; });
    Claim(application);
  }
  // The id must be held, or at() throws. The model has already deleted the record when this runs,
  // so the pointer is only compared and its fields are not read.
  void DeleteApplication(int32_t id) {
    ApplicationRec* application = applications_.at(id);
    std::erase_if(shortNames_, [&](const auto& claim) { return claim.second == application; });
    DeletePluginsOf(id);
    applications_.erase(id);
  }
  void Add(PluginRec* plugin) { plugins_.push_back({plugin->id, plugin->appId, plugin}); }
  // Files the plugin again at the end, even if nothing changed, so another plugin with the same
  // short name may now be found first.
  void Update(PluginRec* plugin) {
    DeletePlugin(plugin->id);
    Add(plugin);
  }
  void DeletePlugin(int32_t id) {
    std::erase_if(plugins_, [&](const Filed& filed) { return filed.id == id; });
  }
  void DeletePluginsOf(int32_t appId) {
    std::erase_if(plugins_, [&](const Filed& filed) { return filed.appId == appId; });
  }
  void ClearPlugins() { plugins_.clear(); }
  void Clear() {
    ClearPlugins();
    shortNames_.clear();
    applications_.clear();
  }

 private:
  // The keys are copied at filing, because the record can change through its pointer afterwards.
  struct Filed {
    int32_t id;
    int32_t appId;
    PluginRec* plugin;
  };

  // The first owner keeps a shared name; a later application gets no entry at all.
  void Claim(ApplicationRec* application) {
    if (ApplicationByShortName(application->shortName, false) == nullptr) {
      shortNames_.emplace_back(application->shortName, application);
    }
  }

  // The pointers are borrowed: the records belong to the model, and each pointer here was returned
  // by one of its calls.
  std::map<int32_t, ApplicationRec*> applications_;
  std::vector<std::pair<std::string, ApplicationRec*>> shortNames_;  // In the order of claiming.
  std::vector<Filed> plugins_;                                       // In the order of filing.
};

class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}

  // The bound must be at least 1; the result runs from 0 to bound - 1.
  int32_t Below(int32_t bound) { return std::uniform_int_distribution<int32_t>(0, bound - 1)(engine_); }
  bool Chance(int32_t percent) { return Below(100) < percent; }
  // Ids from 1 to 5 are few enough for calls to hit held records often, and all lie in the range
  // that Seen asks about.
  int32_t Id() { return 1 + Below(5); }
  std::string Text() {
    static const char* const texts[] = {"S0", "S1", "S2", kLong};
    return texts[Below(4)];
  }
  ApplicationRec Application(int32_t id) { return {id, Text(), Text(), {}}; }
  // The application id is drawn too, and may be one that the model doesn't hold.
  PluginRec Plugin(int32_t id) { return {id, Id(), Text(), Text(), {}}; }

 private:
  std::mt19937 engine_;
};

// One call, made in the model and then, unless an allocation failed, in the plain model.
struct Call {
  std::string name;
  std::function<void()> inModel;
  std::function<void()> inPlain;
};

// Draws everything at random before returning, so the two functions only replay one fixed call.
// They are separate closures with copied captures, hence the shared pointer that carries the
// model's result to the plain side.
Call ApplicationCall(VokAppHandler& model, PlainAppModel& plain, Random& random) {
  const int32_t id = random.Id();
  ApplicationRec* held = plain.ApplicationById(id);
  const std::string which = " " + std::to_string(id);
  auto result = std::make_shared<ApplicationRec*>(nullptr);
  switch (random.Below(4)) {
    case 0: {
      const ApplicationRec application = random.Application(id);
      return {"add application" + which, [=, &model] { *result = model.AddApplication(application, false); },
              [=, &plain] {
                EXPECT_EQ(*result == nullptr, held != nullptr);
                if (*result != nullptr) plain.Add(*result);
              }};
    }
    case 1: {
      // A new record, or the held one itself after a change through its pointer.
      const bool itself = held != nullptr && random.Chance(40);
      // This change lasts even if the update then runs out of memory. Both sides point to the same
      // record, so they still agree on its fields, while the old name stays filed.
      if (itself) held->shortName = random.Text();
      const ApplicationRec application = random.Application(id);
      return {"update application" + which,
              [=, &model] { *result = model.UpdateApplication(itself ? *held : application, false); },
              [=, &plain] {
                // An update must keep the record at its address, or give null if the id wasn't
                // held.
                EXPECT_EQ(*result, held);
                if (held != nullptr) plain.Update(held);
              }};
    }
    case 2:
      return {"delete application" + which, [=, &model] { model.DeleteApplication(id, false); },
              [=, &plain] {
                if (held != nullptr) plain.DeleteApplication(id);
              }};
    default:
      // No call follows, so the comparison after this step checks that the look-up still answers
      // to the old name.
      if (held != nullptr) held->shortName = random.Text();
      return {"rename application" + which, [] {}, [] {}};
  }
}

Call PluginCall(VokAppHandler& model, PlainAppModel& plain, Random& random) {
  const int32_t id = random.Id();
  PluginRec* held = plain.PluginById(id, false);
  const std::string which = " " + std::to_string(id);
  auto result = std::make_shared<PluginRec*>(nullptr);
  switch (random.Below(5)) {
    case 0: {
      const PluginRec plugin = random.Plugin(id);
      return {"add plugin" + which, [=, &model] { *result = model.AddPlugin(plugin, false); },
              [=, &plain] {
                EXPECT_EQ(*result == nullptr, held != nullptr);
                if (*result != nullptr) plain.Add(*result);
              }};
    }
    case 1: {
      const bool itself = held != nullptr && random.Chance(40);
      // Moves the plugin behind the model's back; the update with itself must then take it out of
      // the list it was filed in.
      if (itself) held->appId = random.Id();
      const PluginRec plugin = random.Plugin(id);
      return {"update plugin" + which,
              [=, &model] { *result = model.UpdatePlugin(itself ? *held : plugin, false); },
              [=, &plain] {
                EXPECT_EQ(*result, held);
                if (held != nullptr) plain.Update(held);
              }};
    }
    case 2: {
      auto deleted = std::make_shared<bool>(false);
      // Even with raise set, an unknown id only gives false.
      return {"delete plugin" + which, [=, &model] { *deleted = model.DeletePlugin(id, true); },
              [=, &plain] {
                EXPECT_EQ(*deleted, held != nullptr);
                plain.DeletePlugin(id);
              }};
    }
    case 3:
      // Here the number drawn serves as an application id.
      return {"delete the plugins of" + which, [=, &model] { model.DeletePluginsOf(id); },
              [=, &plain] { plain.DeletePluginsOf(id); }};
    default:
      if (held != nullptr) held->shortName = random.Text();
      return {"rename plugin" + which, [] {}, [] {}};
  }
}

TEST(AppModelDifferential, AnswersAsPlainListsDoWhateverFails) {
  for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    Random random(seed);
    VokAppHandler model;
    PlainAppModel plain;
    for (int step = 0; step < kSteps; ++step) {
      // Out of 100 draws on average, 48 are application calls, 50 plugin calls, and one each
      // clears the plugins or everything. Clearing is rare so that the lists have time to fill.
      const int32_t kind = random.Below(100);
      Call call = kind < 48   ? ApplicationCall(model, plain, random)
                  : kind < 98 ? PluginCall(model, plain, random)
                  : kind < 99
                      ? Call{"clear plugins", [&] { model.ClearPlugins(); }, [&] { plain.ClearPlugins(); }}
                      : Call{"clear", [&] { model.Clear(); }, [&] { plain.Clear(); }};
      const bool failing = random.Chance(30);
      bool failed = false;
      {
        // Lives only around the model's call, because the plain lists and Seen allocate as well.
        // With -1 no allocation is made to fail.
        const FailingAllocation allocation(failing ? random.Below(6) : -1);
        try {
          call.inModel();
        } catch (const std::bad_alloc&) {
        }
        // A call may finish before it reaches the chosen allocation; then it counts as done and
        // the plain lists follow. If an allocation did fail, they stay put, so the model must look
        // as it did before the call.
        failed = allocation.Failed();
      }
      if (!failed) call.inPlain();
      ASSERT_EQ(Seen(model), Seen(plain))
          << "seed " << seed << ", step " << step << ": " << call.name << (failed ? ", failed" : "");
    }
  }
}

}  // namespace
