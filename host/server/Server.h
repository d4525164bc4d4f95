#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/Databases.h"

// A stand-in for the database server, on SQLite. A program that links the target server_host exports its
// functions. Until the program chooses a store, they work on StandardDatabases() in memory.
//
// The store has a table DATABASE_RECORD per record type, with a column per field, and the tables
// SERVER_COUNTERS (name, value), SERVER_BLOBS (id, data) and SERVER_DATA.
//
// Where the interface leaves the server a choice:
// - Any number is a handler. It gets a database's description once it has opened the database by its id; the
//   other calls need no opening.
// - One handler at a time has a transaction. Meanwhile the others read what it wrote, and their writes get
//   kLockedByOther. A rollback undoes rows, blobs, raw data and id counters, which start at 1.
// - Rows come in the order of the key, texts compared as bytes, and then of their insertion. Greater and less
//   are strict, between includes its bounds.
// - A handler has a current key and a current row per record type. Moves, finds, inserts and modifications
//   set the current row; list searches do not. Without one, next is first and previous is last.
// - pfFindRec finds the first row with the image's key value, and pfFindRecNext and pfFindRecPrev the one
//   with that same value that was inserted after or before the current row. They need a current key.
// - Modify and delete act on the row that pfFindRec would find; without a current key, on the current row.
// - A cursor has a key and a row of its own, and the operations 0 first, 1 previous, 2 next, 3 last, 4
//   current.
// - A bookmark starts on the current row. Operation 0 returns to it, operation 1 sets it anew.
// - A lock of any mode keeps other handlers from locking or writing the record type. Its holder is named as
//   in "handler 7".
// - Raw data is kept by kind, number and `second`. A write stores `third` bytes; a read skips `first` bytes.
// - A blob stream has the number `first`, and starts with the bytes of blob `second`, if there is one. Writes
//   append, and reads give kStreamPiece bytes at a time. Closing stores the bytes as that blob (with flag 0:
//   drops what was written) and rewinds.
// - The package "Probe" has two functions. "Reverse" gives its input backwards. "Status" gives its input, a
//   decimal text, and returns that number as its status.
// - An argument that names nothing, or a wrong length, gets kInvalidArgument. A failure of the store gets
//   kCannotWriteFile, with the reason in the log.
namespace standin {

// Statuses beyond those of Codes.h.
constexpr int32_t kDuplicateKey = 10003;
constexpr int32_t kNoTransaction = 10024;

constexpr size_t kStreamPiece = 1024;

// An entry of pfGetLockList.
struct ListedLock {
  int32_t dbId;
  int32_t recordNo;
  int32_t mode;
  char who[16];
};
static_assert(sizeof(ListedLock) == 28);

enum class IfMissing { kCreate, kFail };

// A store that cannot be opened, or is not one of the server's databases. what() names it by the path that
// the server was given; a caller that opens it by another name tells of it with Naming.
class StoreNotOpened : public std::runtime_error {
 public:
  StoreNotOpened(const std::string& path, const std::string& reason);

  // The same text, naming the store `store`.
  std::string Naming(const std::string& store) const;

 private:
  std::string reason_;
};

// Each makes the server forget everything, and work on another store. A store that cannot be opened, or is
// not one of these databases, throws StoreNotOpened and leaves the server as it was.
// Another connection that holds the store for longer than SQLite's busy wait makes that open, or a call,
// fail with kCannotWriteFile, and StoreWasInUse() tell why.
void UseMemoryStore(const std::vector<Database>& databases = StandardDatabases());
// On Windows the path is UTF-8.
void UseFileStore(const std::string& path, IfMissing ifMissing,
                  const std::vector<Database>& databases = StandardDatabases());

using Rows = std::vector<std::vector<std::string>>;

// Runs statements on the store, inside the open transaction if there is one, and gives their rows as texts.
// Throws std::runtime_error.
Rows RunSql(const std::string& sql);

// A server block with these bytes, for pfFreePtr to release.
void* NewBlock(std::string_view bytes);
size_t LiveBlockCount();

bool HasOpenTransaction();
// Whether the store's tables were made by this server in a file that held no byte, and nothing has been
// committed to it since, by this server or any other connection: what a file store then holds is the server's
// own.
bool StoreHoldsOnlyItsTables() noexcept;
// Whether the last choice of a store, or a call since, failed because another connection held the store.
bool StoreWasInUse();
const std::vector<std::string>& Log();

}  // namespace standin
