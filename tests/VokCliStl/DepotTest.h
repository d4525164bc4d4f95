#pragma once

#include <string>
#include <vector>

#include "VokCliStl/RdmTable.h"
#include "support/Raises.h"
#include "support/server/DatabaseTest.h"

constexpr int32_t kDepotId = 30;

// Parts is for keys and lists. Kinds has a field of every type.
inline standin::Database Depot() {
  using namespace standin;
  const Record parts{"Parts",
                     {Long("ID", kUnique), Text("NAME", 10, kDuplicates), Short("BIN", kDuplicates),
                      Compound("BIN_NAME", {"BIN", "NAME"}, kDuplicates)}};
  const Record kinds{"Kinds",
                     {Long("LONG", kUnique), Int("INT"), Short("SHORT"), Unsigned(Long("ULONG")),
                      Unsigned(Short("USHORT")), Address("ADDRESS"), Float("FLOAT"), Double("DOUBLE"),
                      Byte("CHAR"), Group("GROUP", 25), Text("TEXT", 20), Bytes("BYTES", 4)}};
  return {"Depot", kDepotId, {parts, kinds}, {1, 2, 3, 4}};
}

// The depot, open, with four parts.
class DepotTest : public DatabaseTest {
 protected:
  DepotTest() : DatabaseTest({standin::SystemDatabase(), Depot()}) {
    Sql("INSERT INTO DEPOT_PARTS (ID, NAME, BIN) "
        "VALUES (1, 'nut', 7), (2, 'bolt', 5), (3, 'washer', 7), (4, 'axle', 9)");
  }

  int32_t Id() const { return parts_.Field("ID").GetLong(); }

  // The ids in the list, which is left after its last element.
  std::vector<int32_t> ListedIds() {
    std::vector<int32_t> ids;
    parts_.SetListPos(kNoPosition);
    while (parts_.NextInList()) ids.push_back(Id());
    return ids;
  }

  DbDesc depot_ = databases_.GetCopy("DEPOT");
  RdmTable parts_{&depot_, "Parts"};
};
