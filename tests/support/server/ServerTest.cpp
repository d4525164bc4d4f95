/*
 * Puts a spy between SrvFunctions and a server that runs in memory, so that tests can see the
 * library's calls and make them fail. Start loads the databases, resolves the table from the
 * program itself and swaps the bound entries for Spy::Call. A call then runs the hook, is recorded
 * as text, and either returns a planned failure or goes on to the server. The state belongs to the
 * process, so only one ServerTest can live at a time; its end checks for blocks and transactions
 * left over.
 */
#include "support/server/ServerTest.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "server/Dictionary.h"

namespace {

constexpr int32_t kFirstRecordNumber = 10000;
constexpr int32_t kFieldsPerRecord = 1000;

struct PendingFailure {
  std::string call;  // Empty for any.
  int32_t status;
  // Matching calls up to and including the one that fails, so 1 means the very next.
  int countdown;
};

std::vector<standin::Database> declared;
ServerTest::Texts calls;
std::vector<PendingFailure> failures;
void (*serverCallHook)(bool entering) = nullptr;

// Runs the hook around a call to the server.
class HookedCall {
 public:
  HookedCall() {
    if (serverCallHook != nullptr) serverCallHook(/*entering=*/true);
  }
  HookedCall(const HookedCall&) = delete;
  HookedCall& operator=(const HookedCall&) = delete;
  ~HookedCall() {
    if (serverCallHook != nullptr) serverCallHook(/*entering=*/false);
  }
};

// An argument passed by value; nothing for a buffer.
using Argument = std::variant<std::monostate, int32_t, const char*>;

template <class Type>
Argument ArgumentOf(Type argument) {
  if constexpr (std::is_integral_v<Type> || std::is_same_v<Type, const char*>) return argument;
  return {};
}

// "handler" and "id" from "(int32_t handler, int32_t* id)".
ServerTest::Texts ParameterNames(const std::string& parameters) {
  ServerTest::Texts names;
  for (size_t end = 0; (end = parameters.find_first_of(",)", end + 1)) != std::string::npos;) {
    const size_t start = parameters.find_last_of(" (", end) + 1;
    names.push_back(parameters.substr(start, end - start));
  }
  return names;
}

const standin::Record* FindRecord(int32_t dbId, int32_t recordNo) {
  const auto database = std::ranges::find(declared, dbId, &standin::Database::id);
  // Record 10002 is the third of its database. A number below 10000 wraps to a huge index, so the
  // one comparison with the size refuses both ends.
  const size_t index = static_cast<size_t>(recordNo) - kFirstRecordNumber;
  return database != declared.end() && index < database->records.size() ? &database->records[index] : nullptr;
}

std::string KeyName(const standin::Record* record, int32_t recordNo, int32_t keyNo) {
  // The fields of record 10002 begin at key 2000, so key 2003 is position 3. The product is taken
  // in 64 bits, as a record number that is out of range could overflow 32; a negative position
  // wraps and fails the size check.
  const size_t position = keyNo - (int64_t{recordNo} - kFirstRecordNumber) * kFieldsPerRecord;
  const bool isKnown = record != nullptr && position < record->fields.size();
  return isKnown ? standin::Upper(record->fields[position].name) : std::to_string(keyNo);
}

// Gives the call's name followed by its arguments, with record and field as RECORD.FIELD in
// capitals and lengths left out. A dbId is written only if the call names no record, and a handler
// only if it is not kHandler. dbId and recordNo must precede keyNo in the parameter list, because
// the lookup of the key's name uses the values met so far.
std::string Describe(std::string call, const ServerTest::Texts& names,
                     const std::vector<Argument>& arguments) {
  const bool namesRecord = std::ranges::count(names, "recordNo") > 0;
  int32_t handler = ServerTest::kHandler;
  int32_t dbId = 0;
  int32_t recordNo = 0;

  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = names[i];
    if (const auto* text = std::get_if<const char*>(&arguments[i])) {
      // The text of a log entry need not be terminated.
      if (name != "text") call += std::string(" ") + *text;
    }
    const int32_t* number = std::get_if<int32_t>(&arguments[i]);
    if (number == nullptr || name == "length" || name == "reservedLength") continue;

    if (name == "handler") {
      handler = *number;
    } else if (name == "dbId" && namesRecord) {
      dbId = *number;
    } else if (name == "recordNo") {
      recordNo = *number;
      const standin::Record* record = FindRecord(dbId, recordNo);
      call += ' ' + (record != nullptr ? standin::Upper(record->name) : std::to_string(recordNo));
    } else if (name == "keyNo") {
      if (*number != -1) call += '.' + KeyName(FindRecord(dbId, recordNo), recordNo, *number);
    } else if (name == "commit") {
      call += *number != 0 ? " commit" : " rollback";
    } else {
      call += ' ' + std::to_string(*number);
    }
  }
  return handler == ServerTest::kHandler ? call : call + " @" + std::to_string(handler);
}

// The words must be followed by a space, a dot or the end, so a name that merely begins alike does
// not match. The dot lets a call and a record stand for any field of it.
bool BeginsWithWords(const std::string& call, const std::string& words) {
  return words.empty() || call == words || call.starts_with(words + ' ') || call.starts_with(words + '.');
}

// Records the call, and gives the status with which it is to fail.
std::optional<int32_t> Notice(const std::string& call) {
  calls.push_back(call);
  std::optional<int32_t> status;
  for (PendingFailure& failure : failures) {
    // Each planned failure counts its own matches. If two fall due on the same call, the later in
    // the list gives the status and both are used up.
    if (BeginsWithWords(call, failure.call) && --failure.countdown == 0) status = failure.status;
  }
  std::erase_if(failures, [](const PendingFailure& failure) { return failure.countdown == 0; });
  return status;
}

// Stands between one entry of SrvFunctions and the server.
template <auto entry, class Function = std::remove_reference_t<decltype(SrvFunctions.*entry)>>
class Spy;

template <auto entry, class... Parameters>
class Spy<entry, int32_t(VOK_STDCALL*)(Parameters...)> {
 public:
  static void Install(const std::string& field, const std::string& parameters) {
    if (SrvFunctions.*entry == nullptr) return;
    // Call compares with FreePtr and records its text under this shortened name.
    function_ = field.substr(2);
    names_ = ParameterNames(parameters);
    // The table must have been resolved afresh before this: if the entry were still Call, server_
    // would point to Call itself and recurse without end.
    server_ = std::exchange(SrvFunctions.*entry, Call);
  }

 private:
  static int32_t VOK_STDCALL Call(Parameters... arguments) {
    const HookedCall hooked;
    // Freeing is neither recorded nor made to fail, so it does not shift the count of FailCall.
    if (function_ == "FreePtr") {
      const int32_t status = server_(arguments...);
      EXPECT_EQ(status, kSuccess) << "A block was freed twice, or was never the server's";
      return status;
    }
    const std::optional<int32_t> failure = Notice(Describe(function_, names_, {ArgumentOf(arguments)...}));
    return failure ? *failure : server_(arguments...);
  }

  // A plain function pointer carries no object, so the state is static. Every entry instantiates
  // its own Spy and therefore has its own copy.
  static inline std::string function_;
  static inline ServerTest::Texts names_;
  static inline int32_t(VOK_STDCALL* server_)(Parameters...);
};

void Start(const std::vector<standin::Database>& databases) {
  standin::UseMemoryStore(databases);
  declared = databases;
  calls.clear();
  failures.clear();

  SrvFunctions.Resolve(GetModuleHandleA(nullptr));
#define INSTALL_SPY(field, name, bytes, parameters) \
  Spy<&SrvFunctionTable::field>::Install(#field, #parameters);
  VOK_SERVER_FUNCTIONS(INSTALL_SPY)
}

void ExpectNothingLeft() {
  EXPECT_EQ(standin::LiveBlockCount(), 0u) << "Server blocks were not freed";
  EXPECT_FALSE(standin::HasOpenTransaction()) << "A transaction was left open";
}

}  // namespace

ServerTest::ServerTest(const std::vector<standin::Database>& databases) { Start(databases); }

ServerTest::~ServerTest() {
  ExpectNothingLeft();
  SrvFunctions.Unload();
}

void ServerTest::RestartServer(const std::vector<standin::Database>& databases) {
  ExpectNothingLeft();
  Start(databases);
}

std::vector<uint8_t> ServerTest::DictionaryOf(const std::string& database) {
  return standin::DictionaryImage(standin::Named(declared, database));
}

ServerTest::Texts ServerTest::TakeCalls(const std::string& part) {
  // Calls without the part are dropped too, not kept for the next time. An empty part keeps them
  // all.
  std::erase_if(calls, [&](const std::string& call) { return call.find(part) == std::string::npos; });
  return std::exchange(calls, {});
}

void ServerTest::SetServerCallHook(void (*hook)(bool entering)) { serverCallHook = hook; }

// The empty text matches any call, so n counts every recorded one from here on.
void ServerTest::FailCall(int n, int32_t status) { FailNext("", status, n); }

void ServerTest::FailNext(const std::string& call, int32_t status, int n) {
  failures.push_back({call, status, n});
}

// True if a failure was still waiting, which tells a test that its n lay beyond the last matching
// call.
bool ServerTest::CancelFailures() { return !std::exchange(failures, {}).empty(); }

ServerTest::Texts ServerTest::SqlLines(const std::string& sql) {
  Texts lines;
  for (const Texts& row : Sql(sql)) {
    std::string& line = lines.emplace_back();
    for (const std::string& text : row) line += text + '|';
    // Drops the bar after the last column, so a and b give a|b.
    line.pop_back();
  }
  return lines;
}

std::map<std::string, ServerTest::Rows> ServerTest::Snapshot() {
  std::map<std::string, Rows> tables;
  for (const std::string& name : SqlLines("SELECT name FROM sqlite_master WHERE type = 'table'")) {
    // The backquotes let SQLite accept a table name that is also a keyword.
    tables[name] = Sql("SELECT * FROM `" + name + "`");
  }
  return tables;
}
