/*
 * Checks a list of users that is held in memory with coded names and passwords and written through
 * to a database table. The fixture adds four users through the list itself; the tests then change
 * them through the list, or change the table behind its back, and compare the two, often with a
 * second list loaded afresh. Look-ups by name get the most attention, because their result depends
 * on the last load or write and also on the locale and the key in force at the time of the call.
 */
#include "VokMenuDb/DbUserList.h"

#include <functional>
#include <random>

#include "VokCoders/RotCoder.h"
#include "VokUtils/VokUtils.h"
#include "support/Hungarian.h"
#include "support/Raises.h"
#include "support/ScopedVariable.h"
#include "support/server/DatabaseTest.h"

namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

// DbUser with a column that the list does not know.
std::vector<standin::Database> WithEmailColumn() {
  standin::Database system = standin::SystemDatabase();
  standin::Named(system.records, "DbUser").fields.push_back(standin::Text("EMAIL", 40));
  return {system};
}

// The look-up as a walk through the held users in id order.
int32_t WalkedId(const DbUserList& users, const std::string& name) {
  std::map<int32_t, UserRec> held;
  // Decoding and upper-casing happen at the time of the call, so the result follows the present
  // key and locale. The map is ordered by id, so the lower id wins between namesakes, a rule that
  // FindByName has to share.
  users.GetUsers(held);
  for (const auto& [id, user] : held) {
    if (ToUpperCopy(DecodeText(user.name)) == ToUpperCopy(name)) return id;
  }
  return kNoId;
}

// Ids follow the order of the calls to Add: Administrator 1, the role Clerks 2, service 3 and
// Robots 4, the last two not enabled. The tests rely on these numbers, and on 5 for the next user
// added.
class Users : public DatabaseTest {
 protected:
  Users() : DatabaseTest(WithEmailColumn()) {
    Add({.name = "Administrator", .password = "Secret", .enabled = true});
    Add({.name = "Clerks", .password = "", .type = kRoleBit, .enabled = true});
    Add({.name = "service", .password = "x", .type = kKind2Bit});
    Add({.name = "Robots", .password = "", .type = kRoleBit | kKind2Bit});
  }

  int32_t Add(const UserRec& user) { return users_.AddUser(user, /*alreadyCoded=*/false); }
  DbUserList Fresh() { return {databases_, /*withRoles=*/true, /*withKind2=*/true}; }

  // Initialised after the base class, whose databases_ it opens on, and before the constructor's
  // body, which adds to it.
  DbUserList users_ = Fresh();
};

TEST_F(Users, AreStoredCodedAndReadBack) {
  // Pins the coded bytes themselves. A list that merely read back its own writes would not notice
  // a change of the coding, but rows stored earlier would become unreadable.
  EXPECT_THAT(SqlLines("SELECT hex(NAME), TYPE, ENABLED FROM SYSDB_DBUSER WHERE USERID = 1"),
              ElementsAre("0AC86D2D37B4734793C274ED39|0|1"));
  EXPECT_THAT(TakeCalls("GetNextId"), testing::Each("GetNextId SYSDB_DBUSER"));

  const DbUserList fresh = Fresh();
  EXPECT_EQ(fresh.NameById(1), "Administrator");
  // GetById hands out the password as it is held, coded, while NameById decodes the name.
  EXPECT_EQ(fresh.GetById(1).password, EncodeText("Secret"));
  EXPECT_TRUE(fresh.IsEnabled(1) && fresh.IsRole(2) && fresh.IsKind2(3));
  // Id 9 is not held: the questions about it answer false, and its name is empty, without an
  // exception.
  EXPECT_FALSE(fresh.IsEnabled(3) || fresh.IsRole(3) || fresh.IsKind2(2) || fresh.IsEnabled(9));
  EXPECT_EQ(fresh.NameById(9), "");
  // A record taken from the list still carries its id, 1, and adding it yields 0 instead of a new
  // id.
  EXPECT_EQ(Add(fresh.GetById(1)), 0);
}

TEST_F(Users, AreFilteredByKindWhenLoadedOrListed) {
  DbUserList::NamesById names;
  EXPECT_TRUE(users_.ListNames(names, /*onlyEnabled=*/true, /*withRoles=*/true, /*withKind2=*/true));
  EXPECT_THAT(names, ElementsAre(Pair(1, "Administrator"), Pair(2, "Clerks")));
  // The map still holds entry 2 from the call before. The result without it shows that a listing
  // replaces what the map held.
  users_.ListNames(names, /*onlyEnabled=*/false, /*withRoles=*/false, /*withKind2=*/true);
  EXPECT_THAT(names, ElementsAre(Key(1), Key(3)));
  users_.ListRoleNames(names, /*onlyEnabled=*/false, /*withKind2=*/true);
  EXPECT_THAT(names, ElementsAre(Key(2), Key(4)));

  std::map<int32_t, UserRec> held;
  EXPECT_TRUE(users_.Load(/*withRoles=*/true, /*withKind2=*/false));
  users_.GetUsers(held);
  EXPECT_THAT(held, ElementsAre(Key(1), Key(2)));

  Sql("DELETE FROM SYSDB_DBUSER");
  // An empty table makes Load answer false, yet Open on the same table succeeds, so a caller can
  // start with no users at all.
  EXPECT_FALSE(users_.Load(/*withRoles=*/true, /*withKind2=*/true));
  EXPECT_TRUE(users_.Open(databases_, /*withRoles=*/true, /*withKind2=*/true));
}

TEST_F(Users, NamesAndPasswordsMatchInAnyCase) {
  // Differs from user 3 in case alone. The list accepts the namesake, and the look-up below still
  // gives the lower id.
  Add({.name = "SERVICE", .password = "y"});
  EXPECT_EQ(users_.FindByName("Service").id, 3);
  EXPECT_EQ(users_.FindByName("Servic").id, -1);
  // The second argument names the user to leave out, so that a user may keep its own name; -1
  // leaves out nobody.
  EXPECT_TRUE(users_.NameTakenByOther("clerks", -1));
  EXPECT_FALSE(users_.NameTakenByOther("clerks", 2));

  EXPECT_TRUE(users_.CheckPasswordByName("administrator", "SECRET"));
  EXPECT_TRUE(users_.CheckPasswordById(1, "secret"));
  EXPECT_FALSE(users_.CheckPasswordById(1, "secre"));
  // Clerks is a role stored with an empty password, and the empty password still does not pass.
  EXPECT_FALSE(users_.CheckPasswordByName("Clerks", ""));
  EXPECT_FALSE(users_.CheckPasswordByName("Nobody", ""));
}

TEST_F(Users, AreFoundByTheNamesOfTheirLastLoadOrWrite) {
  const auto rename = [&](int32_t id, const char* name) {
    // Copies the id and the name, since the returned function runs long after this call has ended.
    return [=, this] { users_.UpdateUser({.id = id, .name = name, .password = ""}, /*alreadyCoded=*/false); };
  };
  // Each step starts from what the ones before it left, so their order matters. Adding ROOT gives
  // id 5, for example, but "Root" still finds 1 until that user is renamed to Admin, and then
  // finds 5.
  const struct {
    const char* step;
    std::function<void()> change;
    const char* name;
    int32_t id;
  } steps[] = {
      {"loaded", [] {}, "ADMINISTRATOR", 1},
      {"renamed after a look-up", rename(1, "Root"), "Administrator", kNoId},
      {"by the new name", [] {}, "root", 1},
      {"renamed before any look-up", rename(3, "Daemon"), "Service", kNoId},
      {"by that new name", [] {}, "DAEMON", 3},
      {"a namesake with a higher id", [&] { Add({.name = "ROOT", .password = ""}); }, "Root", 1},
      {"the namesake, once the first is renamed", rename(1, "Admin"), "Root", 5},
      {"reloaded without roles", [&] { users_.Load(/*withRoles=*/false, /*withKind2=*/true); }, "Clerks",
       kNoId},
      {"cleared", [&] { users_.Clear(); }, "Admin", kNoId},
      {"loaded again", [&] { users_.Load(/*withRoles=*/true, /*withKind2=*/true); }, "clerks", 2},
  };
  for (const auto& step : steps) {
    step.change();
    EXPECT_EQ(users_.FindByName(step.name).id, step.id) << step.step;
  }
}

TEST_F(Users, AreFoundUnderTheLocaleAndTheKeyOfTheLookUp) {
  const int32_t id = Add({.name = "\xE1gota", .password = ""});
  // A look-up before the locale changes, so that anything the list remembers from it was made
  // under the old upper-casing and has to be given up below.
  EXPECT_EQ(users_.FindByName("x").id, kNoId);
  {
    const HungarianRuntime hungarian;
    // In the Hungarian code page \xC1 is the capital of \xE1. Outside this block the two bytes are
    // unrelated, and the capital form finds nobody.
    EXPECT_EQ(users_.FindByName("\xC1GOTA").id, id);
    EXPECT_EQ(users_.FindByName("\xE1gota").id, id);
  }
  EXPECT_EQ(users_.FindByName("\xC1GOTA").id, kNoId);
  EXPECT_EQ(users_.FindByName("\xE1gota").id, id);

  const ScopedVariable otherKey("VOK_USER_KEY", "11111111");
  // Under another key the held bytes decode to other text, so the expected id comes from the walk
  // and is not written out.
  EXPECT_EQ(users_.FindByName("Administrator").id, WalkedId(users_, "Administrator"));
  EXPECT_EQ(users_.FindByName(DecodeText(users_.GetById(1).name)).id, 1);
}

// Decoding, like reading the row, ends at the zero byte.
TEST_F(Users, AStoredNameWithAZeroByteIsFoundByItsText) {
  // The length is given because a plain literal would end at its leading zero byte.
  const std::string coded = EncodeText("Zoe") + std::string("\0Z", 2);
  const int32_t id = users_.AddUser({.name = coded, .password = ""}, /*alreadyCoded=*/true);
  EXPECT_EQ(users_.FindByName("zoe").id, id);
  EXPECT_EQ(Fresh().FindByName("zoe").id, id);
}

// Random writes, loads, locales and keys, with every look-up compared with the walk after each step.
TEST_F(Users, AreFoundAsAWalkFindsThemAfterAnySequence) {
  // The accented names match each other under the Hungarian locale alone, and the plain ones in
  // any locale, so a change of locale moves some results and leaves others.
  const std::vector<std::string> names = {"anna", "ANNA", "Anna", "\xE1", "\xC1", "b\xE1la", "B\xC1LA", ""};
  const char* keys[] = {nullptr, "11111111", "57031904"};
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    // Fixed seeds make a failure repeatable, and the message below names the seed and the step.
    std::mt19937 random(seed);
    const auto pick = [&](size_t count) {
      return std::uniform_int_distribution<size_t>(0, count - 1)(random);
    };
    // Held outside the loop, so that a locale or a key lasts over many steps, and is undone when
    // the seed is finished.
    std::optional<HungarianRuntime> hungarian;
    std::optional<ScopedVariable> key;
    for (int step = 0; step < 150; ++step) {
      const std::string& name = names[pick(names.size())];
      const bool coded = pick(2) == 0;
      // A coded name may hold a zero byte, and then ends there.
      const std::string stored = coded && pick(3) == 0 ? EncodeText(name) + std::string("\0x", 2) : name;
      // May name a user that does not exist or is not loaded at the moment, so updates that find
      // nothing are covered too.
      const int32_t id = static_cast<int32_t>(pick(8)) + 1;
      switch (pick(6)) {
        case 0:
          // If coded is true and stored is plain text, the list holds bytes that decode to
          // something else. The look-up and the walk must agree on that as well.
          users_.AddUser({.name = stored, .password = ""}, coded);
          break;
        case 1:
          users_.UpdateUser({.id = id, .name = stored, .password = "", .type = static_cast<uint8_t>(pick(4))},
                            coded);
          break;
        case 2:
          pick(4) == 0 ? users_.Clear() : (void)users_.Load(pick(2) == 0, pick(2) == 0);
          break;
        case 3:
          hungarian ? hungarian.reset() : (void)hungarian.emplace();
          break;
        case 4:
          key.reset();
          // With nullptr drawn, the variable stays as it was outside the test.
          if (const char* value = keys[pick(std::size(keys))]) key.emplace("VOK_USER_KEY", value);
          break;
        // Changes nothing, so the look-ups are repeated on an unchanged list.
        default:
          break;
      }
      for (const std::string& wanted : names) {
        ASSERT_EQ(users_.FindByName(wanted).id, WalkedId(users_, wanted))
            << "seed " << seed << ", step " << step << ", name " << wanted;
      }
    }
  }
}

TEST_F(Users, UnknownColumnsSurviveAnUpdateAndReachNoOtherRow) {
  Sql("UPDATE SYSDB_DBUSER SET EMAIL = 'a@b' WHERE USERID = 1");
  EXPECT_TRUE(users_.UpdateUser({.id = 1, .name = "Root", .password = "New"}, /*alreadyCoded=*/false));
  // The new row must not pick up the address that the update before it had in hand, so the query
  // below finds it at user 1 alone.
  EXPECT_EQ(Add({.name = "Eve", .password = "x"}), 5);
  EXPECT_THAT(SqlLines("SELECT USERID, EMAIL FROM SYSDB_DBUSER WHERE EMAIL <> ''"), ElementsAre("1|a@b"));
  EXPECT_TRUE(users_.CheckPasswordByName("Root", "New"));
  EXPECT_TRUE(Fresh().CheckPasswordByName("Root", "New"));

  users_.Clear();
  // The list is empty here, yet the update reaches the row by its id, and the list holds the user
  // afterwards.
  EXPECT_TRUE(
      users_.UpdateUser({.id = 2, .name = EncodeText("Staff"), .password = ""}, /*alreadyCoded=*/true));
  EXPECT_EQ(users_.NameById(2), "Staff");
}

TEST_F(Users, AFailedWriteLeavesTheListAsItWas) {
  // Removes the row behind the list's back, so the update finds nothing to write and the held name
  // has to stay.
  Sql("DELETE FROM SYSDB_DBUSER WHERE USERID = 1");
  EXPECT_FALSE(users_.UpdateUser({.id = 1, .name = "Root", .password = ""}, /*alreadyCoded=*/false));
  EXPECT_EQ(users_.NameById(1), "Administrator");

  FailNext("NewRec", 10009);
  EXPECT_RAISES(Add({.name = "Eve", .password = "x"}), DbDescError, 10009, {"DBUSER"});
  EXPECT_EQ(users_.FindByName("Eve").id, -1);
}

}  // namespace
