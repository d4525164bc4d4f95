#include "VokUtils/FILE/Paths.h"

#include "VokUtils/FILE/Attributes.h"
#include "VokUtils/FILE/Directories.h"
#include "VokUtils/FILE/System.h"
#include "VokUtils/FILE/VokFileExcept.h"

namespace {

constexpr size_t kNone = std::string::npos;

size_t LastSeparator(const std::string& path) {
  const size_t backslash = path.rfind('\\');
  return backslash != kNone ? backslash : path.rfind(':');
}

// The length of the path when it has no extension.
size_t ExtensionStart(const std::string& path) {
  const size_t last = path.find_last_of(".\\");
  return last != kNone && path[last] == '.' ? last : path.size();
}

bool NamesDirectory(const std::string& path) {
  return EndsWithSeparator(path) || DirExists(path, /*raise=*/false);
}

std::string MadeFull(const std::string& path, bool noFullPath) {
  return noFullPath || IsAbsolutePath(path, /*raise=*/true) ? path : FullPath(path, /*raise=*/true);
}

}  // namespace

std::string AddBackslash(const std::string& path) {
  return path.empty() || path.ends_with('\\') ? path : path + '\\';
}

std::string RemoveBackslash(const std::string& path) {
  return path.ends_with('\\') ? path.substr(0, path.size() - 1) : path;
}

bool EndsWithSeparator(const std::string& path) { return path.ends_with('\\') || path.ends_with(':'); }

bool NotEndsWithSeparator(const std::string& path) { return !EndsWithSeparator(path); }

std::string FileNamePart(const std::string& path) {
  const size_t separator = LastSeparator(path);
  return separator != kNone ? path.substr(separator + 1) : path;
}

std::string FileNameOrEmpty(const std::string& path) {
  return NamesDirectory(path) ? "" : FileNamePart(path);
}

bool IsNotDotName(const std::string& path) {
  const std::string name = FileNamePart(path);
  return name != "." && name != "..";
}

std::string ExtensionPart(const std::string& path) { return path.substr(ExtensionStart(path)); }

std::string ChangeExtension(const std::string& path, const std::string& extension) {
  std::string stem = RemoveBackslash(path);
  stem.erase(ExtensionStart(stem));
  if (extension.empty() || extension == ".") return stem;
  return stem + (extension.starts_with('.') ? "" : ".") + extension;
}

bool IsAbsolutePath(const std::string& path, bool raise) {
  const size_t colon = path.find(':');
  if (colon == kNone) return path.starts_with("\\\\");
  if (colon != 1 && raise) throw VokFileExcept(kInvalidPath, StrVector(path));
  return colon == 1;
}

bool IsRelativePath(const std::string& path, bool raise) { return !IsAbsolutePath(path, raise); }

std::string FullPath(const std::string& path, bool raise) {
  const auto made = [&](DWORD size, char* buffer) {
    return GetFullPathNameA(path.c_str(), size, buffer, nullptr);
  };
  const auto full = vokFile::IsSystemPath(path) ? vokFile::FetchText(made) : std::nullopt;
  if (!full && raise) throw VokFileExcept(kPathMissing, StrVector(path));
  return full.value_or(path);
}

std::string DirectoryPart(const std::string& path, bool withTrailingBackslash, bool noFullPath) {
  const std::string full = MadeFull(path, noFullPath);
  const size_t separator = LastSeparator(full);
  if (separator != kNone) return full.substr(0, withTrailingBackslash ? separator + 1 : separator);

  const std::string directory = noFullPath ? "." : CurrentDir(/*raise=*/true);
  return withTrailingBackslash ? AddBackslash(directory) : RemoveBackslash(directory);
}

std::string ExistingDirPart(const std::string& path, bool withTrailingBackslash, bool noFullPath) {
  if (NamesDirectory(path)) return MadeFull(path, noFullPath);
  const std::string directory = DirectoryPart(path, withTrailingBackslash, noFullPath);
  return DirExists(directory, /*raise=*/false) ? directory : "";
}

bool IsSubPath(const std::string& directory, const std::string& path) {
  const auto compared = [](const std::string& text) {
    if (IsAbsolutePath(text, /*raise=*/true)) return text;
    return DirectoryPart(text, /*withTrailingBackslash=*/true, /*noFullPath=*/false);
  };
  const std::string outer = compared(directory);
  const std::string inner = compared(path);
  return inner.size() > outer.size() && inner.starts_with(outer);
}

std::string CombinePath(const std::string& base, const std::string& name) {
  const std::string directory =
      IsDirectory(base) ? base : DirectoryPart(base, /*withTrailingBackslash=*/true, /*noFullPath=*/false);
  return IsRelativePath(name, /*raise=*/true) ? AddBackslash(directory) + name : name;
}

std::string ReplaceRoot(const std::string& oldRoot, const std::string& newRoot, const std::string& path,
                        bool noFullPath) {
  const std::string from = DirectoryPart(oldRoot, /*withTrailingBackslash=*/true, noFullPath);
  const std::string to = DirectoryPart(newRoot, /*withTrailingBackslash=*/true, noFullPath);
  const std::string directory = DirectoryPart(path, /*withTrailingBackslash=*/true, noFullPath);
  if (!directory.starts_with(from)) throw VokFileExcept(kInvalidPath, StrVector(from) << directory);
  return directory == from ? to : AddBackslash(to) + directory.substr(from.size());
}

std::string RebasePath(const std::string& oldRoot, const std::string& newRoot, const std::string& path,
                       bool noFullPath) {
  return ReplaceRoot(AddBackslash(oldRoot), AddBackslash(newRoot), path, noFullPath);
}

std::string NextPathPrefix(const std::string& path, size_t& position) {
  size_t end = path.find('\\', position);
  if (end != kNone && end > 0 && path[end - 1] == ':') end = path.find('\\', end + 1);
  if (end == kNone) return "";
  position = end + 1;
  return path.substr(0, end);
}
