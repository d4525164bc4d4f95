#include "VokUtils/FILE/Directories.h"

#include "VokUtils/FILE/Attributes.h"
#include "VokUtils/FILE/Paths.h"
#include "VokUtils/FILE/SingleFiles.h"
#include "VokUtils/FILE/System.h"
#include "VokUtils/FILE/VokFileExcept.h"
#include "VokUtils/VokExceptSys.h"

namespace {

std::string SystemDir(const std::function<DWORD(DWORD, char*)>& call, bool raise,
                      std::source_location where = std::source_location::current()) {
  const auto directory = vokFile::FetchText(call);
  if (!directory) LastSystemError(where).Report(raise);
  return directory.value_or("");
}

bool MakeMissingDir(const std::string& path, bool raise) {
  // No search finds the root of a drive or of a share.
  if (PathExists(path, /*raise=*/false) || IsDirectory(path + '\\')) return true;
  try {
    return MakeDir(path, raise);
  } catch (const VokExceptSys& error) {
    throw VokFileExcept(kCannotCreateDir, StrVector(path) << error.what());
  }
}

}  // namespace

std::string TempDir(bool raise) { return SystemDir(GetTempPathA, raise); }

std::string TempFileName(const std::string& prefix, const std::string& extension, bool inTempDir,
                         bool untilFree, bool raise) {
  const std::string directory = inTempDir ? TempDir(raise) : CurrentDir(raise);
  if (directory.empty()) return "";
  for (;;) {
    char made[MAX_PATH];
    if (GetTempFileNameA(directory.c_str(), prefix.c_str(), 0, made) == 0) {
      LastSystemError().Report(raise);
      return "";
    }
    RemoveFile(made, /*clearReadOnly=*/false, /*raise=*/false);
    const std::string name = extension.empty() ? made : ChangeExtension(made, extension);
    if (!untilFree || !PathExists(name, /*raise=*/false)) return name;
  }
}

std::string CurrentDir(bool raise) { return SystemDir(GetCurrentDirectoryA, raise); }

std::string SetCurrentDir(const std::string& directory, bool raise) {
  const std::string previous = CurrentDir(raise);
  if (!vokFile::IsSystemPath(directory) || !SetCurrentDirectoryA(directory.c_str())) {
    LastSystemError().Report(raise);
  }
  return previous;
}

bool MakeDir(const std::string& path, bool raise) {
  if (vokFile::IsSystemPath(path) && CreateDirectoryA(path.c_str(), nullptr)) return true;
  LastSystemError().Report(raise, path);
  return false;
}

bool CreateDirPath(const std::string& path, bool raise) {
  if (path.empty()) return false;
  const std::string directory = RemoveBackslash(path);
  if (PathExists(directory, /*raise=*/false)) return true;

  size_t position = 0;
  for (std::string parent; !(parent = NextPathPrefix(directory, position)).empty();) {
    if (!MakeMissingDir(parent, raise)) return false;
  }
  return MakeMissingDir(directory, raise);
}
