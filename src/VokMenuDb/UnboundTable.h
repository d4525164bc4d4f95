#pragma once

#include "VokCliStl/RdmTable.h"

// A table bound to nothing, made on first use and never freed, since a handler may close as the program ends.
// Assigning it to a table lets go of the table's database and allocates nothing, so that a handler can close
// without failing once it has asked for it.
inline const RdmTable& UnboundTable() {
  static const RdmTable* const unbound = new RdmTable();
  return *unbound;
}
