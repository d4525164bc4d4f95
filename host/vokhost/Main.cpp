// Stands in for the server process: imports a definition into a store file, or prints a menu from one.

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "VokMenuDb/VokAppDbHandler.h"
#include "VokMenuXML/MenuXmlImp.h"
#include "VokUtils/VokUtils.h"
#include "entry/EntryPoints.h"
#include "server/Server.h"

namespace {

enum ExitStatus { kDone = 0, kFailed = 1, kBadUsage = 2 };

enum class Command { kNone, kImport, kMenu };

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

DbDescMap OpenStore(const std::string& path, standin::IfMissing ifMissing) {
  try {
    standin::UseFileStore(StorePath(path), ifMissing);
  } catch (const std::runtime_error& error) {
    throw DbDescError(kCannotOpenFile, ThrowLocation::Here(), StrVector(FromTerminal(error.what())));
  }
  if (const int32_t status = InitDll(nullptr, GetModuleHandleA(nullptr)); status != kSuccess) {
    throw DbDescError(status, ThrowLocation::Here(), {});
  }
  DbDescMap databases;
  databases.Open("AppRight", standin::kAppRightDatabaseId, /*flag=*/0, /*quiet=*/false);
  return databases;
}

// A store that is made for the import goes again when the import fails.
void Import(const std::string& store, const std::string& file, bool withCommands, bool deleteAfter) {
  const std::string utf8 = StorePath(store);
  const std::filesystem::path storeFile(std::u8string(utf8.begin(), utf8.end()));
  std::error_code error;
  const bool isNewStore = !std::filesystem::exists(storeFile, error) && !error;
  int32_t appId = 0;
  try {
    DbDescMap databases = OpenStore(store, standin::IfMissing::kCreate);
    appId = MenuXmlImp(&databases).ImportFile(file, withCommands, /*lenient=*/true, deleteAfter);
  } catch (...) {
    if (isNewStore) {
      standin::UseMemoryStore();  // Lets go of the file.
      std::filesystem::remove(storeFile, error);
    }
    throw;
  }
  std::printf("%d\n", appId);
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

void Menu(const std::string& store, const std::string& app, const std::optional<std::string>& user) {
  DbDescMap databases = OpenStore(store, standin::IfMissing::kFail);
  const int32_t appId = VokAppDbHandler(databases).SelectByShortName(app);
  if (appId == VokAppDbHandler::kNoApplication) {
    throw VokExceptMenu(kApplicationMissing, ThrowLocation::Here(), StrVector(app));
  }
  int32_t userId = kNoId;
  if (user) {
    userId = DbUserList(databases, /*withRoles=*/true, /*withKind2=*/true).FindByName(*user).id;
    if (userId == kNoId) throw VokExceptBaseArg(kEntryMissing, ThrowLocation::Here(), StrVector(*user));
  }
  PrintTree(MenuItemDbHandler(&databases, appId, userId, /*language=*/""), /*onlyAllowed=*/user.has_value());
}

// kNone when the arguments are no command.
Command Run(std::vector<std::string> args) {
  const bool isImport = !args.empty() && args[0] == "import";
  const bool withCommands = !isImport || std::erase(args, "--no-commands") == 0;
  const bool deleteAfter = isImport && std::erase(args, "--delete-after") != 0;
  if (std::ranges::any_of(args, [](const std::string& arg) { return arg.starts_with("--"); })) {
    return Command::kNone;
  }

  if (isImport && args.size() == 3) {
    Import(args[1], args[2], withCommands, deleteAfter);
    return Command::kImport;
  }
  if ((args.size() == 3 || args.size() == 4) && args[0] == "menu") {
    Menu(args[1], FromTerminal(args[2]),
         args.size() == 4 ? std::optional(FromTerminal(args[3])) : std::nullopt);
    return Command::kMenu;
  }
  return Command::kNone;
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

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "");
  try {
    const Command command = Run({argv + 1, argv + argc});
    if (command != Command::kNone) return Flush(command);
    std::fputs(kUsage, stderr);
    return kBadUsage;
  } catch (const VokExceptBase& error) {
    // The definition's path is the one text that reached the library as the terminal gave it.
    const std::string message =
        error.GetErrCode() == kCannotReadDefinition ? error.what() : ToTerminal(error.what());
    std::fprintf(stderr, "vokhost: %s (code %d)\n",
                 ReplaceAll(message, "\r\n", "", 0, std::string::npos).c_str(), error.GetErrCode());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vokhost: %s (code %d)\n", error.what(), kUnexpectedException);
  }
  return kFailed;
}
