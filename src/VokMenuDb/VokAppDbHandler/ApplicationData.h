#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VokCliStl/RdmTable.h"

// Changes of one application's rows all over "AppRight". They need every table that they touch, with its
// APP_ID.

// Gives the application the menu rows, rights and role links whose APP_ID is 0, in one transaction.
void AdoptOrphanRows(int32_t appId, DbDesc* description);
// The same for one table. The second is for a table whose primary key holds APP_ID.
void SetZeroAppId(int32_t appId, RdmTable& table);
void ReinsertZeroAppRows(int32_t appId, RdmTable& table);

// Deletes, in one transaction, the application's rights, its menu unless keepMenu, and its role links and
// plugins unless keepUsers. Its own row stays. keepMenu without keepUsers raises kInvalidValue.
void DeleteApplicationData(int32_t appId, DbDesc* description, bool keepMenu, bool keepUsers);
// `collected`, when given, is appended the value that each deleted row had in `field`.
void DeleteAppRows(int32_t appId, RdmTable& table, std::vector<int32_t>* collected, const std::string& field);
