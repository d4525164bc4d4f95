#pragma once

#include <string>

// The installation's two coder keys, read from the environment at each call; each has a default. A value that
// is not 8 digits raises VokExceptBaseArg kInvalidValue with the variable's name, never with the value.

// VOK_USER_KEY: RotCoder's key for the names and passwords of the system database.
std::string UserKey();
// VOK_DEFINITION_KEY: IniCoder's key for menu definitions. A value that IniCoder refuses raises too.
std::string DefinitionKey();
