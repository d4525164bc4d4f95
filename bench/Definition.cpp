/*
 * Writes XML definitions of a chosen size as benchmark input. AppendCommands returns the paths it
 * made, because AppendUsers names rights by path and so has to run after it. No clock or varying
 * seed takes part, so equal arguments give equal text.
 */
#include "Definition.h"

#include <random>
#include <set>
#include <vector>

#include "VokUtils/voString.h"

namespace {

constexpr int kChildren = 20;
constexpr int kModules = 25;
constexpr int kUsers = 180;
constexpr int kRoles = 20;
constexpr size_t kRightsEach = 100;

// `childrenEach` under each parent; with `appended`, in the order of the definition. Returns the commands'
// paths.
std::vector<std::string> AppendCommands(voString& text, int count, int childrenEach, bool appended) {
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    // The first `childrenEach` commands have no parent; after them, each earlier command in turn
    // takes the next `childrenEach`. With 20, command 45 gets parent 45 / 20 - 1 = 1, so its path
    // is C1.C45 and its order is 45 % 20 + 1 = 6.
    const std::string parent = i < childrenEach ? "" : paths[i / childrenEach - 1];
    paths.push_back(parent + (parent.empty() ? "C" : ".C") + std::to_string(i));
    text.AppendFormat(
        "<command path='%s' module='MODULE%d' description='Command number %d' short_name='C%d' order='%d' "
        "enabled='true' constant='false' new_segment='false' show_in_menu='true' show_in_obar='false' "
        "can_link='false' is_link='false' abstract='false'>\n"
        "<parameter name='MODE' value='edit'/><parameter name='FORM' value='form%d'/></command>\n",
        parent.c_str(), i % kModules, i, i, appended ? 0 : i % childrenEach + 1, i);
  }
  return paths;
}

void AppendUsers(voString& text, const std::vector<std::string>& paths) {
  // Default-seeded, so that every run draws the same rights.
  std::minstd_rand random;
  text += "<rights>";
  for (int i = 0; i < kUsers + kRoles; ++i) {
    const bool isRole = i >= kUsers;
    text.AppendFormat("<user name='Name%d' enabled='01' type='0%d' password='word%d'>\n", i, isRole, i);
    // A set, so that a role gets 100 different rights even when a draw repeats. The loop needs at
    // least 100 paths to come to an end.
    std::set<size_t> rights;
    while (isRole && rights.size() < kRightsEach) rights.insert(random() % paths.size());
    for (const size_t right : rights) text.AppendFormat("<right name='%s'/>\n", paths[right].c_str());
    text += "</user>";
  }
  text += "</rights><grants>";
  for (int i = 0; i < kUsers; ++i) {
    // Roles are numbered after the users and dealt out in turn: user 45 gets Name185, and each
    // role ends up with 9 users.
    text.AppendFormat("<grant user='Name%d' role='Name%d'/>\n", i, kUsers + i % kRoles);
  }
  text += "</grants>";
}

}  // namespace

std::string Definition(int commandCount, bool withUsers) {
  voString text = "<appright appname='BENCH'><commands>\n";
  const std::vector<std::string> paths = AppendCommands(text, commandCount, kChildren, /*appended=*/false);
  text += "</commands>";
  if (withUsers) AppendUsers(text, paths);
  return text + "</appright>\n";
}

std::string SiblingsDefinition(int commandCount) {
  voString text = "<appright appname='BENCH'><commands>\n";
  // With as many children to a parent as there are commands, no command gets past the first group,
  // so none has a parent.
  AppendCommands(text, commandCount, commandCount, /*appended=*/true);
  return text + "</commands></appright>\n";
}

std::string UsersDefinition(int userCount) {
  voString text = "<appright appname='BENCH'><rights>\n";
  for (int i = 0; i < userCount; ++i) {
    text.AppendFormat("<user name='Name%d' enabled='01' type='00' password='word%d'/>\n", i, i);
  }
  return text + "</rights></appright>\n";
}
