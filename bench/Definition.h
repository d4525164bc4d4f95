#pragma once

#include <string>

constexpr int kStandardCommands = 2000;

// A tree with 20 commands under each parent, and two parameters to a command. With users, also 180 users and
// 20 roles of 100 rights each, and a role for each user.
std::string Definition(int commandCount, bool withUsers);

inline std::string StandardDefinition() { return Definition(kStandardCommands, /*withUsers=*/true); }

// Commands all at the top level, each with order 0, which puts it after its siblings. Their modules and
// parameters are those of the tree.
std::string SiblingsDefinition(int commandCount);

// Users with passwords, and neither roles nor commands.
std::string UsersDefinition(int userCount);
