// Single records: keys, moves, finds and writes, cursors and bookmarks.

#include "server/exports/Exports.h"

namespace standin {
namespace {

enum BookmarkOperation { kReturnToBookmark, kSetBookmark };

// A call that passes one record.
struct RecordCall {
  int32_t handler;
  int32_t dbId;
  int32_t recordNo;
  int32_t length;

  Place& CurrentPlace(State& state) const {
    Table& table = state.store.TableOf(dbId, recordNo);
    RequireImageLength(table, length);
    return state.handlers[handler].PlaceIn(table);
  }
};

void RequireWritable(const State& state, int32_t handler, int32_t dbId, int32_t recordNo) {
  state.store.RequireWritable(handler);
  Require(!state.IsLockedByOther(handler, dbId, recordNo), "the record type is locked", kLockedByOther);
}

// Makes the row current and puts it into the caller's image.
int32_t Arrive(Place& place, std::optional<Row> row, void* image) {
  if (!row) return kNotFound;
  row->image.copy(static_cast<char*>(image), row->image.size());
  place.row = std::move(row);
  return kSuccess;
}

int32_t Move(Step step, const RecordCall& call, void** block) {
  return Serve([&](State& state) {
    Place& place = call.CurrentPlace(state);
    std::optional<Row> row = place.table->Move(step, place.keyNo, place.row);
    if (!row) return kNotFound;
    *block = NewBlock(row->image);
    place.row = std::move(row);
    return kSuccess;
  });
}

int32_t Find(Step step, const RecordCall& call, void* image) {
  return Serve([&](State& state) {
    Place& place = call.CurrentPlace(state);
    return Arrive(place, place.table->Find(step, place.keyNo, static_cast<char*>(image), place.row), image);
  });
}

template <class Work>
int32_t Write(const RecordCall& call, void* image, Work work) {
  return Serve([&](State& state) {
    RequireWritable(state, call.handler, call.dbId, call.recordNo);
    return work(call.CurrentPlace(state), static_cast<char*>(image));
  });
}

std::optional<Row> RowToChange(const Place& place, const char* image) {
  return place.keyNo == kNoKeyNo ? place.table->Move(Step::kCurrent, kNoKeyNo, place.row)
                                 : place.table->Find(Step::kFirst, place.keyNo, image, std::nullopt);
}

int32_t Keep(State& state, std::map<int32_t, Place>& objects, const Place& place, int32_t* id) {
  *id = objects.emplace(++state.lastObjectId, place).first->first;
  return kSuccess;
}

int32_t Drop(int32_t handler, std::map<int32_t, Place> Handler::*objects, int32_t id) {
  return Serve([&](State& state) {
    return (state.handlers[handler].*objects).erase(id) == 1 ? kSuccess : kInvalidArgument;
  });
}

}  // namespace
}  // namespace standin

VOK_EXPORT(SrvDefineKey, 16, int32_t handler, int32_t dbId, int32_t recordNo, int32_t keyNo) {
  return Serve([&](State& state) {
    Table& table = state.store.TableOf(dbId, recordNo);
    table.RequireKey(keyNo);
    state.handlers[handler].PlaceIn(table).keyNo = keyNo;
    return kSuccess;
  });
}

VOK_EXPORT(SrvFirstRec, 20, int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** block) {
  return Move(Step::kFirst, {handler, dbId, recordNo, length}, block);
}

VOK_EXPORT(SrvPrevRec, 20, int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** block) {
  return Move(Step::kPrevious, {handler, dbId, recordNo, length}, block);
}

VOK_EXPORT(SrvNextRec, 20, int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** block) {
  return Move(Step::kNext, {handler, dbId, recordNo, length}, block);
}

VOK_EXPORT(SrvLastRec, 20, int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** block) {
  return Move(Step::kLast, {handler, dbId, recordNo, length}, block);
}

VOK_EXPORT(SrvReadCurrentRec, 20, int32_t handler, int32_t dbId, int32_t recordNo, int32_t length,
           void** block) {
  return Move(Step::kCurrent, {handler, dbId, recordNo, length}, block);
}

VOK_EXPORT(SrvFindRec, 20, int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** image) {
  return Find(Step::kFirst, {handler, dbId, recordNo, length}, *image);
}

VOK_EXPORT(SrvFindRecNext, 20, int32_t handler, int32_t dbId, int32_t recordNo, int32_t length,
           void** image) {
  return Find(Step::kNext, {handler, dbId, recordNo, length}, *image);
}

VOK_EXPORT(SrvFindRecPrev, 20, int32_t handler, int32_t dbId, int32_t recordNo, int32_t length,
           void** image) {
  return Find(Step::kPrevious, {handler, dbId, recordNo, length}, *image);
}

VOK_EXPORT(SrvNewRec, 20, int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** image) {
  return Write({handler, dbId, recordNo, length}, *image,
               [](Place& place, char* record) { return Arrive(place, place.table->Insert(record), record); });
}

VOK_EXPORT(SrvModRec, 20, int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** image) {
  return Write({handler, dbId, recordNo, length}, *image, [](Place& place, char* record) {
    const std::optional<Row> row = RowToChange(place, record);
    return row ? Arrive(place, place.table->Update(row->id, record), record) : kNotFound;
  });
}

VOK_EXPORT(SrvDelRec, 20, int32_t handler, int32_t dbId, int32_t recordNo, int32_t length, void** image) {
  return Write({handler, dbId, recordNo, length}, *image, [](Place& place, char* record) {
    const std::optional<Row> row = RowToChange(place, record);
    if (!row) return kNotFound;
    place.table->Delete(row->id);
    return kSuccess;
  });
}

VOK_EXPORT(SrvTruncateFile, 12, int32_t handler, int32_t dbId, int32_t recordNo) {
  return Serve([&](State& state) {
    std::vector<int32_t> numbers = {recordNo};
    if (recordNo == -1) {
      numbers.clear();
      for (const auto& [number, table] : state.store.TablesOf(dbId)) numbers.push_back(number);
    }
    for (const int32_t number : numbers) RequireWritable(state, handler, dbId, number);
    for (const int32_t number : numbers) state.store.TableOf(dbId, number).DeleteAll();
    return kSuccess;
  });
}

VOK_EXPORT(SrvCursorCreate, 20, int32_t handler, int32_t dbId, int32_t recordNo, int32_t keyNo,
           int32_t* cursorId) {
  return Serve([&](State& state) {
    Table& table = state.store.TableOf(dbId, recordNo);
    table.RequireKey(keyNo);
    return Keep(state, state.handlers[handler].cursors, {&table, keyNo}, cursorId);
  });
}

VOK_EXPORT(SrvCursorDrop, 8, int32_t handler, int32_t cursorId) {
  return Drop(handler, &Handler::cursors, cursorId);
}

VOK_EXPORT(SrvCursorOperation, 20, int32_t handler, int32_t cursorId, int32_t operation, int32_t length,
           void* image) {
  return Serve([&](State& state) {
    Place& cursor = Lookup(state.handlers[handler].cursors, cursorId, "no such cursor");
    RequireImageLength(*cursor.table, length);
    const auto step = static_cast<Step>(operation);
    Require(step >= Step::kFirst && step <= Step::kCurrent, "no such operation");
    return Arrive(cursor, cursor.table->Move(step, cursor.keyNo, cursor.row), image);
  });
}

VOK_EXPORT(SrvBookmarkCreate, 16, int32_t handler, int32_t dbId, int32_t recordNo, int32_t* bookmarkId) {
  return Serve([&](State& state) {
    Handler& caller = state.handlers[handler];
    return Keep(state, caller.bookmarks, caller.PlaceIn(state.store.TableOf(dbId, recordNo)), bookmarkId);
  });
}

VOK_EXPORT(SrvBookmarkDrop, 8, int32_t handler, int32_t bookmarkId) {
  return Drop(handler, &Handler::bookmarks, bookmarkId);
}

VOK_EXPORT(SrvBookmarkOperation, 12, int32_t handler, int32_t bookmarkId, int32_t operation) {
  return Serve([&](State& state) {
    Handler& caller = state.handlers[handler];
    Place& bookmark = Lookup(caller.bookmarks, bookmarkId, "no such bookmark");
    Place& place = caller.PlaceIn(*bookmark.table);
    switch (operation) {
      case kReturnToBookmark:
        place.row = bookmark.row;
        return kSuccess;
      case kSetBookmark:
        bookmark.row = place.row;
        return kSuccess;
      default:
        return kInvalidArgument;
    }
  });
}
