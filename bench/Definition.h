#pragma once

#include <string>

constexpr int kStandardCommands = 2000;

// A tree with 20 commands under each parent, and two parameters to a command. With users, also 180 users and
// 20 roles of 100 rights each, and a role for each user.
std::string Definition(int commandCount, bool withUsers);

inline std::string StandardDefinition() { return Definition(kStandardCommands, /*withUsers=*/true); }
