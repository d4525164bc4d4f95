#pragma once

#include <string>
#include <utility>

#include "VokCliStl/DbDesc.h"
#include "VokMenuDb/DescriptionHolder.h"
#include "VokMenuDb/MenuItemDbHndlr/StoredCommands.h"
#include "VokMenuDb/Transaction.h"

// The connection of a handler's transaction, on its description: when it begins the transaction, it also
// bounds the changes to the stored rows, whose rollback takes them back, as the server does with the rows
// themselves. Inside a transaction that was already active the rows are left as they are, and their owner
// answers for the ending.
//
// It keeps the description that the transaction began on, and ends the transaction there: an override that
// closes the handler or opens it again inside frees that description only once the transaction has ended,
// and leaves its end where it began, whatever the handler's tables are bound to by then.
class StoredTransactionConnection {
 public:
  StoredTransactionConnection(const DescriptionHolder& database, StoredCommands& stored) noexcept
      : database_(database), stored_(stored) {}

  bool BeginTransaction(const std::string& name, bool raiseIfActive) {
    const bool began = database_.Require().BeginTransaction(name, raiseIfActive);
    if (began) stored_.BeginJournal();
    return began;
  }

  void EndTransaction(bool commit) {
    if (commit) {
      database_.Require().EndTransaction(/*commit=*/true);
      stored_.KeepJournal();
      return;
    }
    // The server's rollback comes first. The undo cannot fail: where it cannot take the changes back, it
    // leaves the notes stale. A rollback that fails may have kept the rows, or some of them: the notes are
    // left stale, to be read again.
    try {
      database_.Require().EndTransaction(/*commit=*/false);
    } catch (...) {
      stored_.KeepJournal();
      stored_.MarkStale();
      throw;
    }
    stored_.UndoJournal();
  }

 private:
  // A copy, which shares the ownership of a description that the handler owns.
  const DescriptionHolder database_;
  StoredCommands& stored_;
};

template <class Work>
auto InTransaction(const DescriptionHolder& database, StoredCommands& stored, const std::string& name,
                   Work work) {
  StoredTransactionConnection journaled(database, stored);
  return InTransaction(journaled, name, std::move(work));
}

template <class Work>
bool InAllOrNothingTransaction(const DescriptionHolder& database, StoredCommands& stored,
                               const std::string& name, Work work) {
  StoredTransactionConnection journaled(database, stored);
  return InAllOrNothingTransaction(journaled, name, std::move(work));
}
