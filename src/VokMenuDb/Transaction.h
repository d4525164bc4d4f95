#pragma once

#include <string>
#include <type_traits>

// A server transaction for one scope, on a DbDesc, an RdmTable or a DbDescMap. Inside a transaction that is
// already active it does nothing, and leaves the ending to the owner. Otherwise it rolls back unless End
// succeeded.
template <class Connection>
class ScopedTransaction {
 public:
  ScopedTransaction(Connection& connection, const std::string& name)
      : connection_(connection), open_(connection.BeginTransaction(name, /*raiseIfActive=*/false)) {}
  ScopedTransaction(const ScopedTransaction&) = delete;
  ScopedTransaction& operator=(const ScopedTransaction&) = delete;

  ~ScopedTransaction() {
    try {
      End(/*commit=*/false);
    } catch (...) {
      // The exception that caused the rollback is the one that the caller needs.
    }
  }

  void End(bool commit) {
    if (open_) connection_.EndTransaction(commit);
    open_ = false;
  }

 private:
  Connection& connection_;
  bool open_;
};

// Runs the work in a ScopedTransaction, commits, and returns the work's result.
template <class Connection, class Work>
auto InTransaction(Connection& connection, const std::string& name, Work work) {
  ScopedTransaction transaction(connection, name);
  if constexpr (std::is_void_v<decltype(work())>) {
    work();
    transaction.End(/*commit=*/true);
  } else {
    auto result = work();
    transaction.End(/*commit=*/true);
    return result;
  }
}

// The same, but a result of false rolls back.
template <class Connection, class Work>
bool InAllOrNothingTransaction(Connection& connection, const std::string& name, Work work) {
  ScopedTransaction transaction(connection, name);
  const bool succeeded = work();
  transaction.End(/*commit=*/succeeded);
  return succeeded;
}
