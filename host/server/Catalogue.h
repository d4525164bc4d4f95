#pragma once

#include <vector>

#include "server/Declarations.h"
#include "server/Sql.h"

namespace standin {

// Lists the databases in the tables of their SYSDB, as far as it declares them; see SystemDatabase.
void FillCatalogue(Connection& connection, const std::vector<Database>& databases);

}  // namespace standin
