// Opening databases on the server, and registering their dictionaries.

#include <optional>

#include "VokCliStl/DbDescMap.h"
#include "VokCliStl/FunctionLoader.h"
#include "VokCliStl/RdmTable.h"
#include "VokCliStl/ServerBlock.h"
#include "VokUtils/BoundedFormat.h"
#include "VokUtils/VokUtils.h"
#include "VokUtils/VokWinUtils.h"

std::map<int32_t, std::map<std::string, DbStruct>> DbStructCache;

namespace {

// The system database's list of databases.
constexpr char kTablespace[] = "tablespace";

constexpr uint32_t kDetailsLabel = 24050;
constexpr uint32_t kCodeLabel = 24051;
constexpr size_t kReportSize = 512;

bool IsSystemDb(const std::string& name) { return ToUpperCopy(name) == kSystemDbName; }

std::optional<int32_t> ListedId(DbDesc system, const std::string& name) {
  RdmTable tablespace(&system, kTablespace);
  tablespace.FindList("", kBeforeFirst);
  while (tablespace.NextInList()) {
    if (ToUpperCopy(tablespace.Field("name").GetString()) == ToUpperCopy(name)) {
      return tablespace.Field("dbid").GetLong();
    }
  }
  return std::nullopt;
}

void ReadVersion(DbDesc& system, const std::string& name, DbDesc& database) {
  RdmTable tablespace(&system, kTablespace);
  tablespace.Field("name").SetString(name);
  if (!tablespace.FindRec("name")) return;
  const auto part = [&](const char* field) { return tablespace.Field(field).GetLong(); };
  const DbVersion version{part("vermajor"), part("verminor"), part("versub"), part("verbuild")};
  database.SetVersion(version.verMajor, version.verMinor, version.verSub, version.verBuild);
}

void WriteToServerLog(const VokExceptBase& error) {
  if (SrvFunctions.pfServerLog == nullptr) return;
  // A report that is cut keeps its final line feed.
  std::string report = BoundedFormat(
      kReportSize - 1, "%s\n-------------------------------------------------\n\n%s\n%s\t%d\n%s",
      error.what(), HostLabel(kDetailsLabel, "Additional datas:").c_str(),
      HostLabel(kCodeLabel, "ErrCode:").c_str(), error.GetErrCode(),
      error.FormatLocation("%s\t%s\n%s\t%s\n%s\t%d").c_str());
  report += '\n';
  SrvFunctions.pfServerLog(report.c_str(), static_cast<int32_t>(report.size()));
}

}  // namespace

bool DbDescMap::OpenSystemDb(bool quiet) {
  return Contains(kSystemDbName) || OpenDb(kSystemDbName, kSystemDbId, /*flag=*/0, quiet);
}

bool DbDescMap::OpenAll() {
  if (!OpenSystemDb(/*quiet=*/true)) return false;
  // A copy, because the system database's own row replaces it in the map.
  DbDesc system = GetCopy(kSystemDbName);
  RdmTable tablespace(&system, "TABLESPACE");
  if (!tablespace.FindList("", kBeforeFirst)) return false;
  while (tablespace.NextInList()) {
    const std::string name = ToUpperCopy(tablespace.Field("name").GetString());
    OpenDb(name, tablespace.Field("dbid").GetLong(), /*flag=*/0, /*quiet=*/true);
  }
  return true;
}

bool DbDescMap::Open(const std::string& name, int32_t dbId, uint8_t flag, bool quiet) {
  if (!OpenSystemDb(quiet)) return false;
  if (!IsSystemDb(name)) dbId = ListedId(Get(kSystemDbName), name).value_or(dbId);
  return OpenDb(name, dbId, flag, quiet);
}

bool DbDescMap::OpenDb(const std::string& name, int32_t dbId, uint8_t flag, bool quiet) {
  if (LoadDescription(dbId, name)) return true;
  const int32_t status = VOK_SERVER(pfOpenDbExA)(handler_, dbId, name.c_str(), flag);
  if (status == kSuccess || status == kAlreadyOpen) return LoadDescription(dbId, name);
  if (quiet) return false;
  throw DbDescError(status, ThrowLocation::Here(), StrVector(name));
}

bool DbDescMap::LoadDescription(int32_t dbId, const std::string& name) {
  void* data = nullptr;
  int32_t length = 0;
  if (VOK_SERVER(pfGetDbDescription)(handler_, dbId, &data, &length) != kSuccess) return false;
  ServerBlock image(data, length);
  const bool registered = Register(image.Data(), image.Length(), name, dbId);
  image.Release();
  return registered;
}

bool DbDescMap::Register(const void* image, int32_t length, const std::string& name, int32_t dbId) {
  DbDesc database = Connection();
  database.BindDictionary(DbStructCache[handler_][ToUpperCopy(name)]);
  std::optional<DbDesc> catalogue;
  if (!IsSystemDb(name)) catalogue = Get(kSystemDbName);
  database.InitFromBuffer(image, length, name, dbId, catalogue ? &*catalogue : nullptr);

  try {
    ReadVersion(catalogue ? *catalogue : database, name, database);
  } catch (const VokExceptBase& error) {
    WriteToServerLog(error);
  }
  return Add(database);
}
