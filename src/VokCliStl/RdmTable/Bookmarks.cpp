// A table's named bookmarks and cursors.

#include "VokCliStl/RdmTable.h"
#include "VokCliStl/ServerStatus.h"

bool RdmTable::CreateBookmark(const std::string& name) {
  if (bookmarks_.contains(name)) throw DbDescError(kBookmarkExists, ThrowLocation::Here(), StrVector(name));
  RdmBookmark bookmark;
  ServerStatus(bookmark.Open(&Db(), name_)).Require(name);
  return bookmarks_.Insert(name, bookmark);
}

void RdmTable::DropBookmark(const std::string& name) { bookmarks_.erase(name); }

RdmBookmark& RdmTable::Bookmark(const std::string& name) {
  if (!bookmarks_.contains(name)) throw DbDescError(kUnknownBookmark, ThrowLocation::Here(), StrVector(name));
  return bookmarks_[name];
}

bool RdmTable::BookmarkOperation0(const std::string& name) {
  ServerStatus(Bookmark(name).Operation0()).Require(name);
  return true;
}

bool RdmTable::BookmarkOperation1(const std::string& name) {
  ServerStatus(Bookmark(name).Operation1()).Require(name);
  return true;
}

bool RdmTable::CreateCursor(const std::string& name, const std::string& key) {
  if (cursors_.contains(name)) throw DbDescError(kCursorExists, ThrowLocation::Here(), StrVector(name));
  return cursors_.Insert(name, RdmCursor(&Db(), name_, ResolveKey(key)));
}

void RdmTable::DropCursor(const std::string& name) { cursors_.erase(name); }

bool RdmTable::CursorOperation(const std::string& name, int32_t mode, int32_t) {
  if (!cursors_.contains(name)) throw DbDescError(kUnknownCursor, ThrowLocation::Here(), StrVector(name));
  return ServerStatus(cursors_[name].MoveRec(mode)).Found();
}
