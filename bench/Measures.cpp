// Each benchmark times both sides of its ratio in every iteration, and is labelled with the figure to reach.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "Definition.h"
#include "PlainInsert.h"
#include "Timing.h"
#include "VokCoders/IniCoder.h"
#include "VokCoders/KeySettings.h"
#include "VokMenuXML/MenuXmlImp.h"
#include "entry/EntryPoints.h"
#include "server/Server.h"

namespace {

constexpr int kManyCommands = 10 * kStandardCommands;
constexpr int32_t kFirstId = 1;

// A file name that is free now, and free again afterwards.
struct TempFile {
  explicit TempFile(const std::string& name)
      : path(std::filesystem::temp_directory_path() / ("vokbench-" + std::to_string(getpid()) + name)) {}
  // A copy's destructor would remove the file while the other object still names it.
  TempFile(const TempFile&) = delete;
  ~TempFile() { unlink(path.c_str()); }

  std::string path;
};

// A new store, in memory unless a file is named.
DbDescMap NewStore(const std::string& file = "") {
  // The store is chosen before InitDll, which binds the server's functions anew. Wrappers that
  // TimeServerCalls put in for an earlier store end there.
  file.empty() ? standin::UseMemoryStore() : standin::UseFileStore(file, standin::IfMissing::kCreate);
  InitDll(nullptr, GetModuleHandleA(nullptr));
  DbDescMap databases;
  databases.OpenAll();
  return databases;
}

double SecondsToImport(DbDescMap& databases, const std::string& text) {
  // The importer is a temporary inside the timed call, so building and destroying it count too.
  return SecondsOf([&] {
    MenuXmlImp(&databases).ImportBuffer(text.c_str(), text.size(), /*withCommands=*/true, /*lenient=*/true);
  });
}

double SecondsToParse(const std::string& text) {
  TiXmlDocument document;
  // The document lives outside the timed call, so freeing its tree is not counted. The legacy
  // encoding makes TinyXML take the bytes as they are instead of looking for UTF-8.
  return SecondsOf([&] { document.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY); });
}

// `measure` gives the two times.
template <class Measure>
void ReportRatio(benchmark::State& state, const std::string& limit, Measure measure) {
  // The ratio is that of the sums, so longer iterations weigh more: times of 2 / 1 and 4 / 4 give
  // 6 / 5 = 1.2, not the mean 1.5. The time shown for the benchmark is the subject's alone.
  double subject = 0;
  double reference = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const auto [subjectSeconds, referenceSeconds] = measure();
    state.SetIterationTime(subjectSeconds);
    subject += subjectSeconds;
    reference += referenceSeconds;
  }
  state.counters["ratio"] = subject / reference;
  state.SetLabel("at most " + limit);
}

void PeakMemoryOfVokhost(benchmark::State& state) {
  TempFile definition(".xml");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a child reads it.
  std::ofstream(definition.path) << StandardDefinition();
  posix_spawn_file_actions_t silent;
  posix_spawn_file_actions_init(&silent);
  posix_spawn_file_actions_addopen(&silent, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  for ([[maybe_unused]] auto iteration : state) {
    TempFile store(".db");
    std::string program = VOKHOST;
    std::string verb = "import";
    char* arguments[] = {program.data(), verb.data(), store.path.data(), definition.path.data(), nullptr};
    pid_t child = 0;
    // Stays non-zero if the spawn fails, so the check below catches that as well as a failing
    // child.
    int status = -1;
    rusage usage = {};
    state.SetIterationTime(SecondsOf([&] {
      if (posix_spawn(&child, VOKHOST, &silent, nullptr, arguments, environ) == 0) {
        // Gives the usage of this one child, where getrusage would combine all children waited for
        // so far.
        wait4(child, &status, 0, &usage);
      }
    }));
    if (status != 0) state.SkipWithError("vokhost failed");
    // Linux counts ru_maxrss in KiB, so 65536 shows as 64. Each iteration overwrites the counter,
    // which leaves the last child's peak.
    state.counters["MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
  }
  posix_spawn_file_actions_destroy(&silent);
  state.SetLabel("at most 64");
}

void LibraryAgainstServer(benchmark::State& state) {
  const std::string text = StandardDefinition();
  ReportRatio(state, "0.5", [&] {
    DbDescMap databases = NewStore();
    double server = 0;
    // Comes after NewStore, because InitDll would undo the wrapping, and so that opening the
    // databases is not counted.
    TimeServerCalls(server);
    const double whole = SecondsToImport(databases, text);
    // What is left after the server's share is the library's own time: 30 ms in all with 20 ms in
    // the server gives 10 / 20 = 0.5.
    return std::pair(whole - server, server);
  });
}

void ImportAgainstPlainInserts(benchmark::State& state) {
  const std::string text = StandardDefinition();
  ReportRatio(state, "8", [&] {
    const TempFile imported(".db");
    DbDescMap databases = NewStore(imported.path);
    const double import = SecondsToImport(databases, text);

    const TempFile plain("-plain.db");
    // Sets up the store whose tables the plain inserts fill; the returned databases are dropped at
    // once.
    NewStore(plain.path);
    const PlainInsert rows(imported.path);
    // An import has to parse its text as well, so the reference includes a parse. Reading the rows
    // out of the imported store, above, is not timed.
    return std::pair(import, SecondsToParse(text) + SecondsOf([&] { rows.Into(plain.path); }));
  });
}

// Makes each size pay for the pages that it touches. Otherwise the small one finds them mapped already, left
// over from the large one.
void ReturnFreeMemory() { malloc_trim(0); }

double SecondsToImportAfresh(DbDescMap& databases, const std::string& text) {
  // Done before the clock starts, so the trimming itself is not counted.
  ReturnFreeMemory();
  return SecondsToImport(databases, text);
}

// Gives Definition the one-argument signature that ReportGrowth takes as a function pointer.
std::string TreeDefinition(int commandCount) { return Definition(commandCount, /*withUsers=*/false); }

// `define` gives the definition of a size (of commands or users), and `timed` takes a new store and that
// definition.
template <class Timed>
void ReportGrowth(benchmark::State& state, std::string (*define)(int), Timed timed,
                  const std::string& limit = "15") {
  // Each size gets a store of its own, and only what `timed` measures counts, not the making of
  // the store or the text. Linear growth from 2000 to 20000 gives a ratio of about 10, which the
  // default limit of 15 allows with some room.
  const auto secondsFor = [&](int size) {
    DbDescMap databases = NewStore();
    return timed(databases, define(size));
  };
  ReportRatio(state, limit,
              [&] { return std::pair(secondsFor(kManyCommands), secondsFor(kStandardCommands)); });
}

void ImportOfTenTimesTheCommands(benchmark::State& state) {
  ReportGrowth(state, TreeDefinition, SecondsToImportAfresh);
}

// Each new command reads every sibling where it stands, for its name and for its order.
void ImportOfTenTimesTheSiblings(benchmark::State& state) {
  // Ten times the siblings, each reading ten times as many others, makes 100 times the reads,
  // hence a limit above 100.
  ReportGrowth(state, SiblingsDefinition, SecondsToImportAfresh, /*limit=*/"120");
}

void ImportOfTenTimesTheUsers(benchmark::State& state) {
  ReportGrowth(state, UsersDefinition, SecondsToImportAfresh);
}

void LoadMenuOfTenTimesTheCommands(benchmark::State& state) {
  ReportGrowth(state, TreeDefinition, [](DbDescMap& databases, const std::string& text) {
    // The import only fills the store; its time is discarded, and the clock covers LoadMenu alone.
    SecondsToImport(databases, text);
    MenuItemDbHandler menu(&databases, kNoId, kNoId, /*language=*/"");
    menu.SetAppId(kFirstId);
    ReturnFreeMemory();
    return SecondsOf([&] { menu.LoadMenu(); });
  });
}

void IsIdAllowedAgainstMapLookUp(benchmark::State& state) {
  DbDescMap databases = NewStore();
  SecondsToImport(databases, StandardDefinition());
  const MenuItemDbHandler menu(&databases, kFirstId, kFirstId, /*language=*/"");
  std::map<int, int> map;
  for (int id = kFirstId; id <= kStandardCommands; ++id) map[id] = id;
  std::minstd_rand random;
  std::vector<int> ids(1'000'000);
  // Draws from 1 to 2000, the keys of the map, so every map look-up finds its entry. The draws are
  // made beforehand, and both sides go through the same ones.
  std::ranges::generate(ids, [&] { return kFirstId + random() % kStandardCommands; });

  const auto secondsFor = [&](auto lookUp) {
    return SecondsOf([&] {
      // Keeps the compiler from dropping look-ups whose results nobody uses.
      for (const int id : ids) benchmark::DoNotOptimize(lookUp(id));
    });
  };
  ReportRatio(state, "3", [&] {
    return std::pair(secondsFor([&](int id) { return menu.IsIdAllowed(id); }),
                     secondsFor([&](int id) { return map.find(id); }));
  });
}

void DecodeAgainstParse(benchmark::State& state) {
  const std::string text = StandardDefinition();
  IniCoder coder(DefinitionKey());
  // Encoded once, outside the timing; each iteration decodes the same bytes and parses the text
  // they came from.
  const std::string coded = coder.Encode(text);
  ReportRatio(state, "1", [&] {
    return std::pair(SecondsOf([&] { benchmark::DoNotOptimize(coder.Decode(coded)); }), SecondsToParse(text));
  });
}

// Manual time is needed because the benchmarks report their own through SetIterationTime. The
// fixed count stops the library from choosing one, so each ratio is over five iterations.
#define MEASURE(function) BENCHMARK(function)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)

// First, because a child's peak memory starts from its parent's.
MEASURE(PeakMemoryOfVokhost);
MEASURE(LibraryAgainstServer);
MEASURE(ImportAgainstPlainInserts);
MEASURE(ImportOfTenTimesTheCommands);
MEASURE(ImportOfTenTimesTheSiblings);
MEASURE(ImportOfTenTimesTheUsers);
MEASURE(LoadMenuOfTenTimesTheCommands);
MEASURE(IsIdAllowedAgainstMapLookUp);
MEASURE(DecodeAgainstParse);

}  // namespace
