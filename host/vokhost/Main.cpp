// Stands in for the server process: imports a definition into a store file, or prints a menu from one.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "VokCoders/IniCoder.h"
#include "VokCoders/KeySettings.h"
#include "VokMenuDb/VokAppDbHandler.h"
#include "VokMenuXML/MenuXmlImp.h"
#include "VokMenuXML/MenuXmlImp/ParserInput.h"
#include "VokUtils/VokUtils.h"
#include "entry/EntryPoints.h"
#include "server/Server.h"
#include "vokhost/StoreFile.h"
#include "vokhost/StoreLock.h"
#include "vokhost/StoreSafekeeping.h"

namespace {

enum ExitStatus { kDone = 0, kFailed = 1, kBadUsage = 2 };

enum class Command { kImport, kMenu, kHelp };

struct Invocation {
  Command command;
  std::vector<std::string> operands;  // Those after the command's name.
  bool withCommands;
  bool deleteAfter;
};

// Long enough for another import of an ordinary definition to end. A test may shorten it, and only shorten
// it, through VOKHOST_STORE_WAIT, in seconds.
constexpr std::chrono::seconds kStoreWait{60};

// A failure that vokhost tells of itself, in the terminal's text.
struct Refusal : std::runtime_error {
  Refusal(const std::string& text, int32_t status) : std::runtime_error(text), code(status) {}

  int32_t code;
};

// Arguments that are no command. `text` names what is wrong with them, where one thing can be named.
struct BadUsage {
  std::string text;
};

constexpr char kUsage[] =
    "usage: vokhost import STORE FILE [--no-commands] [--delete-after]\n"
    "       vokhost menu STORE APP [USER]\n";

// The library's texts are in the ANSI code page, and so are the arguments and the output on Windows.
#ifdef _WIN32
constexpr bool kTerminalIsUtf8 = false;
#else
constexpr bool kTerminalIsUtf8 = true;
#endif

std::string InUtf8(const std::string& ansi) {
  std::string text;
  AnsiToUtf8(ansi, text, /*raise=*/true);
  return text;
}

std::string ToTerminal(const std::string& text) { return kTerminalIsUtf8 ? InUtf8(text) : text; }

std::string FromTerminal(const std::string& argument) {
  std::string text = argument;
  if (kTerminalIsUtf8) Utf8ToAnsi(argument, text, /*raise=*/true);
  return text;
}

// The server takes the path in UTF-8.
std::string StorePath(const std::string& path) { return kTerminalIsUtf8 ? path : InUtf8(path); }

// A setting that is not a number and nothing else keeps the default.
std::chrono::milliseconds StoreWait() {
  double seconds = kStoreWait.count();
  if (const char* setting = std::getenv("VOKHOST_STORE_WAIT"); setting != nullptr) {
    char* end = nullptr;
    const double given = std::strtod(setting, &end);
    if (end != setting && *end == '\0' && !std::isnan(given)) seconds = given;
  }
  return std::chrono::milliseconds(
      static_cast<int64_t>(1000 * std::clamp<double>(seconds, 0, kStoreWait.count())));
}

// Another connection held the store for longer than SQLite waits, or on Windows kept it from being opened; or
// another program held the store's lock all the time that the import waited.
Refusal InUseByAnotherProgram(const std::string& store) {
  return Refusal("The store " + store + " is in use by another program", kLockedByOther);
}

// The server holds on to the store that it could open. `name` is in UTF-8, and the errors name the store as
// `store`, as it was given.
void ChooseStore(const std::string& store, const std::string& name, standin::IfMissing ifMissing) {
  try {
    standin::UseFileStore(name, ifMissing);
  } catch (const standin::StoreNotOpened& error) {
    if (standin::StoreWasInUse()) {
      throw InUseByAnotherProgram(store);
    }
    throw DbDescError(kCannotOpenFile, ThrowLocation::Here(), StrVector(FromTerminal(error.Naming(store))));
  }
}

DbDescMap OpenDatabases() {
  if (const int32_t status = InitDll(nullptr, GetModuleHandleA(nullptr)); status != kSuccess) {
    throw DbDescError(status, ThrowLocation::Here(), {});
  }
  DbDescMap databases;
  databases.Open("AppRight", standin::kAppRightDatabaseId, /*flag=*/0, /*quiet=*/false);
  return databases;
}

// In the terminal's text.
std::string Shown(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  std::string text(name.begin(), name.end());
  if (!kTerminalIsUtf8) Utf8ToAnsi(std::string(text), text, /*raise=*/false);
  return text;
}

// Why the lock cannot be taken on what the store's path leads to.
[[noreturn]] void RefuseStore(const std::string& store, const std::error_code& error) {
  const std::error_condition why = error.default_error_condition();
  const std::string text = "The store " + store;
  if (why == std::errc::is_a_directory) throw Refusal(text + " names a folder, not a file", kCannotOpenFile);
  // Such as a device, a FIFO or a socket.
  if (why == std::errc::not_supported) throw Refusal(text + " is not a regular file", kCannotOpenFile);
  // Where another program's sharing keeps others from writing the file, on Windows.
  if (why == std::errc::device_or_resource_busy) throw InUseByAnotherProgram(store);
  const std::string reason = " (" + error.message() + ")";
  if (why == std::errc::permission_denied || why == std::errc::operation_not_permitted ||
      why == std::errc::read_only_file_system || why == std::errc::no_space_on_device) {
    throw Refusal(text + " may not be written" + reason, kCannotWriteFile);
  }
  throw Refusal(text + " cannot be opened" + reason, kCannotOpenFile);
}

// A failure, and what it could not put back, which is told after it.
struct FailureWithLeftover {
  std::exception_ptr failure;
  std::string leftover;
};

std::string Told(const std::string& store, const StoreSafekeeping::Leftover& leftover) {
  using enum StoreSafekeeping::Leftover::Outcome;
  const std::string notRemoved =
      "The new store " + store + " could not be removed (" + leftover.whyNotRemoved.message();
  switch (leftover.outcome) {
    case kMovedAway:
      return "A file that stood at " + store + " was left at " + Shown(leftover.movedTo);
    case kNotEmptied:
      return "The store " + store + " could not be emptied again, and holds the failed import's tables";
    case kLeftEmpty:
      return notRemoved + "); an empty file was left";
    case kLeftNotEmpty:
      return notRemoved + ") nor emptied, and holds the failed import's tables";
  }
  return {};
}

// Another import of the same store waits for this one, and any store is left as whole as SQLite keeps it.
void Import(const std::string& store, const std::string& file, bool withCommands, bool deleteAfter) {
  if (store.empty()) throw Refusal("No store was named", kCannotOpenFile);
  const std::string utf8 = StorePath(store);
  std::optional<StoreLock> lock;
  try {
    lock.emplace(std::filesystem::path(std::u8string(utf8.begin(), utf8.end())), StoreWait());
  } catch (const std::system_error& error) {
    RefuseStore(store, error.code());
  }
  if (!lock->IsHeld()) {
    if (lock->HeldBy() == StoreFile::Locking::kHeldByAnotherProgram) throw InUseByAnotherProgram(store);
    // The file that it made for the lock is another import's store by now.
    const std::string changed = lock->LeftCreatedFile() ? "" : "; nothing was changed";
    throw Refusal("The store " + store + " is in use by another import" + changed, kLockedByOther);
  }
  const std::u8string name = lock->Name().u8string();
  const StoreSafekeeping safekeeping(*lock);
  bool isChosen = false;
  int32_t appId = 0;
  try {
    ChooseStore(store, std::string(name.begin(), name.end()), standin::IfMissing::kCreate);
    isChosen = true;
    DbDescMap databases = OpenDatabases();
    appId = MenuXmlImp(&databases).ImportFile(file, withCommands, /*lenient=*/true, deleteAfter);
  } catch (...) {
    // Another program may have written to the store since it was made, or may be writing to it now: one that
    // held it as the server opened it may commit into it yet.
    const bool isOwn = isChosen && standin::StoreHoldsOnlyItsTables();
    const bool wasInUse = standin::StoreWasInUse();
    standin::UseMemoryStore();  // Lets go of the file.
    std::optional<StoreSafekeeping::Leftover> leftover;
    if (isChosen || !wasInUse) leftover = safekeeping.PutBack(isOwn);
    const std::exception_ptr failure =
        wasInUse ? std::make_exception_ptr(InUseByAnotherProgram(store)) : std::current_exception();
    if (leftover) throw FailureWithLeftover{failure, Told(store, *leftover)};
    std::rethrow_exception(failure);
  }
  standin::UseMemoryStore();  // Before the lock goes, which would take SQLite's locks with it.
  std::printf("%d\n", appId);
}

// The text that the importer parses: the decoded one when the file is coded, and otherwise the file's own.
std::string ParsedText(const std::string& file) {
  try {
    std::string decoded = IniCoder(DefinitionKey()).Decode(file);
    return decoded.empty() ? file : decoded;
  } catch (const VokExceptCript&) {
    return file;  // Too short to be coded.
  }
}

// The importer reads a definition up to its first zero byte, and what is cut off there seldom leaves a text
// that parses, nor an error that points at the zero byte. A coded definition holds a zero byte of its own, in
// its check text, which is not the one that counts.
void TellZeroByte(const std::string& path) {
  try {
    std::string file;
    if (!LoadFile(path, file, /*raise=*/false)) return;
    const std::string text = ParsedText(file);
    const auto zero = std::ranges::find(text, '\0');
    if (zero == text.end()) return;
    const std::string line = std::to_string(LineAt(text.data(), &*zero));
    std::fprintf(stderr, "vokhost: %s holds a zero byte on line %s\n", path.c_str(), line.c_str());
  } catch (const std::exception&) {
    // Such as a key that is not valid, of which the import has told already.
  }
}

// A command that is left out takes its submenu with it.
void PrintTree(const MenuItemDbHandler& menu, bool onlyAllowed) {
  MenuItemHandler::ItemList items;
  menu.GetChildren(kTopLevel, items, /*sortByOrder=*/true, /*recursive=*/true);
  std::map<int32_t, int> childIndent = {{kTopLevel, 0}};
  for (const CommandRec* item : items) {
    const auto parent = childIndent.find(item->parentId);
    if (parent == childIndent.end() || (onlyAllowed && !menu.IsItemAllowed(item))) continue;
    std::printf("%*s%s\n", parent->second, "",
                ToTerminal(item->name + " [" + item->displayPart + "]").c_str());
    childIndent[item->id] = parent->second + 2;
  }
}

// The file that SQLite would open for `path`, which reads ".." by its text, as StoreFile::Resolve does; or
// the path itself where that cannot be worked out, as for a link loop.
std::filesystem::path FileOfStore(const std::filesystem::path& path) {
  try {
    return StoreFile::Resolve(path);
  } catch (const std::system_error&) {
    return path;
  }
}

void Menu(const std::string& store, const std::string& app, const std::optional<std::string>& user) {
  if (store.empty()) throw Refusal("No store was named", kCannotOpenFile);
  // Rather than SQLite's word for a file that it cannot open, or the first table that an empty one lacks.
  const std::string name = StorePath(store);
  const std::filesystem::path file = FileOfStore(std::u8string(name.begin(), name.end()));
  std::error_code error;
  if (std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found) {
    throw Refusal("There is no store " + store, kCannotOpenFile);
  }
  if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0) {
    throw Refusal("The file " + store + " is empty and holds no store", kCannotOpenFile);
  }
  ChooseStore(store, name, standin::IfMissing::kFail);
  DbDescMap databases = OpenDatabases();
  const int32_t appId = VokAppDbHandler(databases).SelectByShortName(app);
  if (appId == VokAppDbHandler::kNoApplication) {
    throw VokExceptMenu(kApplicationMissing, ThrowLocation::Here(), StrVector(app));
  }
  int32_t userId = kNoId;
  if (user) {
    userId = DbUserList(databases, /*withRoles=*/true, /*withKind2=*/true).FindByName(*user).id;
    if (userId == kNoId) throw Refusal("There is no user " + ToTerminal(*user), kEntryMissing);
  }
  PrintTree(MenuItemDbHandler(&databases, appId, userId, /*language=*/""), /*onlyAllowed=*/user.has_value());
}

// Throws BadUsage when the arguments are no command.
Invocation Parse(std::vector<std::string> args) {
  if (std::ranges::find(args, "--help") != args.end()) return Invocation{Command::kHelp, {}, false, false};
  const bool isImport = !args.empty() && args[0] == "import";
  const bool withCommands = !isImport || std::erase(args, "--no-commands") == 0;
  const bool deleteAfter = isImport && std::erase(args, "--delete-after") != 0;
  const auto option =
      std::ranges::find_if(args, [](const std::string& arg) { return arg.starts_with("--"); });
  if (option != args.end()) {
    const bool isCommand = isImport || args[0] == "menu";
    throw BadUsage{isCommand ? args[0] + " has no option " + *option : "There is no option " + *option};
  }

  const std::vector<std::string> operands(args.begin() + std::min<size_t>(args.size(), 1), args.end());
  if (isImport && operands.size() == 2) {
    return Invocation{Command::kImport, operands, withCommands, deleteAfter};
  }
  if ((operands.size() == 2 || operands.size() == 3) && args[0] == "menu") {
    return Invocation{Command::kMenu, operands, withCommands, deleteAfter};
  }
  throw BadUsage{};
}

void Run(const Invocation& invocation) {
  const std::vector<std::string>& operands = invocation.operands;
  if (invocation.command == Command::kHelp) {
    std::fputs(kUsage, stdout);
  } else if (invocation.command == Command::kImport) {
    Import(operands[0], operands[1], invocation.withCommands, invocation.deleteAfter);
  } else {
    Menu(operands[0], FromTerminal(operands[1]),
         operands.size() == 3 ? std::optional(FromTerminal(operands[2])) : std::nullopt);
  }
}

// The output may be all that tells of an import that has been committed.
ExitStatus Flush(Command command) {
  errno = 0;
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return kDone;
  const std::string reason = errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : "";
  std::fprintf(stderr, "vokhost: The output cannot be written%s%s\n", reason.c_str(),
               command == Command::kImport ? "; the import was committed" : "");
  return kFailed;
}

// Prints the failure, and then what it left behind.
void Complain(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const FailureWithLeftover& failed) {
    Complain(failed.failure);
    std::fprintf(stderr, "vokhost: %s\n", failed.leftover.c_str());
  } catch (const VokExceptBase& error) {
    // The definition's path is the one text that reached the library as the terminal gave it.
    const std::string message =
        error.GetErrCode() == kCannotReadDefinition ? error.what() : ToTerminal(error.what());
    std::fprintf(stderr, "vokhost: %s (code %d)\n",
                 ReplaceAll(message, "\r\n", "", 0, std::string::npos).c_str(), error.GetErrCode());
  } catch (const Refusal& refusal) {
    std::fprintf(stderr, "vokhost: %s (code %d)\n", refusal.what(), refusal.code);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vokhost: %s (code %d)\n", error.what(), kUnexpectedException);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "");
  std::optional<Invocation> invocation;
  try {
    invocation = Parse({argv + 1, argv + argc});
  } catch (const BadUsage& usage) {
    if (!usage.text.empty()) std::fprintf(stderr, "vokhost: %s\n", usage.text.c_str());
    std::fputs(kUsage, stderr);
    return kBadUsage;
  }
  try {
    Run(*invocation);
  } catch (...) {
    Complain(std::current_exception());
    if (invocation->command == Command::kImport) TellZeroByte(invocation->operands[1]);
    return kFailed;
  }
  return Flush(invocation->command);
}
