/*
 * Walks the same list of rows twice, once by loading each row into the table's image and once by
 * reading the listed bytes in place, and requires both to leave the table in the same state. That
 * matters to code which goes on using the position or the image after a walk, also when the
 * visitor raised.
 */
#include "VokMenuDb/ListedRows.h"

#include <optional>
#include <stdexcept>

#include "MenuItemDbHndlr/StoredMenuTest.h"
#include "VokCliStl/ListedField.h"

namespace {

using ListedRowsTest = StoredMenuTest;

// Where the walk ends: the position, the id in the image, and the ids visited.
struct WalkEnd {
  int32_t position;
  std::string imageId;
  std::vector<int32_t> visited;

  bool operator==(const WalkEnd&) const = default;
};

// Reading the rows in place ends where reading each through the image ends, also when a visit raises.
TEST_F(ListedRowsTest, LeaveTheListAsAWalkThroughTheImageDoes) {
  RdmTable commands(menu_.GetDbDesc(), "COMMANDS");
  const ListedField id(commands, "CMD_ID");
  // No failure at all, then one at the first, at a middle and at the last of the seven rows.
  for (const std::optional<size_t> failing : {std::optional<size_t>(), std::optional<size_t>(0),
                                              std::optional<size_t>(2), std::optional<size_t>(6)}) {
    SCOPED_TRACE(failing.value_or(99));
    const auto walk = [&](const auto& forEach) {
      WalkEnd end;
      const auto visit = [&](int32_t visited) {
        // An empty optional equals no size, so without a failing index this never raises.
        if (end.visited.size() == failing) throw std::runtime_error("visit");
        end.visited.push_back(visited);
      };
      EXPECT_EQ(failing.has_value(), [&] {
        try {
          EXPECT_TRUE(forEach(visit));
          return false;
        } catch (const std::runtime_error&) {
          return true;
        }
      }());
      // Read after the walk has ended or been unwound, since the state left behind is what counts.
      end.position = commands.GetListPos();
      end.imageId = commands.Field("CMD_ID").GetString();
      return end;
    };
    const WalkEnd throughImage = walk([&](const auto& visit) {
      return ForEachRow(commands, kEveryRow, [&] { visit(commands.Field("CMD_ID").GetLong()); });
    });
    const WalkEnd inPlace = walk([&](const auto& visit) {
      return ForEachListedRow(commands, kEveryRow, [&](const uint8_t* row) { visit(id.Long(row)); });
    });
    EXPECT_EQ(inPlace, throughImage);
    EXPECT_EQ(inPlace.visited.size(), failing.value_or(7));
  }
}

}  // namespace
