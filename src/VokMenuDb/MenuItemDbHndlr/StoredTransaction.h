#pragma once

#include <string>
#include <utility>

#include "VokMenuDb/MenuItemDbHndlr/StoredCommands.h"
#include "VokMenuDb/Transaction.h"

// A connection whose transaction, when it begins one, also bounds the changes to the stored rows: its
// rollback takes them back, as the server does with the rows themselves. Inside a transaction that was
// already active the rows are left as they are, and their owner answers for the ending.
template <class Connection>
class StoredTransactionConnection {
 public:
  StoredTransactionConnection(Connection& connection, StoredCommands& stored)
      : connection_(connection), stored_(stored) {}

  bool BeginTransaction(const std::string& name, bool raiseIfActive) {
    const bool began = connection_.BeginTransaction(name, raiseIfActive);
    if (began) stored_.BeginJournal();
    return began;
  }

  void EndTransaction(bool commit) {
    if (commit) {
      connection_.EndTransaction(/*commit=*/true);
      stored_.KeepJournal();
      return;
    }
    // The server's rollback comes first. The undo cannot fail: where it cannot take the changes back, it
    // leaves the notes stale. A rollback that fails may have kept the rows, or some of them: the notes are
    // left stale, to be read again.
    try {
      connection_.EndTransaction(/*commit=*/false);
    } catch (...) {
      stored_.KeepJournal();
      stored_.MarkStale();
      throw;
    }
    stored_.UndoJournal();
  }

 private:
  Connection& connection_;
  StoredCommands& stored_;
};

template <class Connection, class Work>
auto InTransaction(Connection& connection, StoredCommands& stored, const std::string& name, Work work) {
  StoredTransactionConnection journaled(connection, stored);
  return InTransaction(journaled, name, std::move(work));
}

template <class Connection, class Work>
bool InAllOrNothingTransaction(Connection& connection, StoredCommands& stored, const std::string& name,
                               Work work) {
  StoredTransactionConnection journaled(connection, stored);
  return InAllOrNothingTransaction(journaled, name, std::move(work));
}
