#include "VokUtils/FILE/Listings.h"

#include <algorithm>

#include "VokUtils/FILE/Attributes.h"
#include "VokUtils/FILE/FileTimes.h"
#include "VokUtils/FILE/Paths.h"
#include "VokUtils/FILE/System.h"

using namespace vokFile;

namespace {

bool IsFile(const WIN32_FIND_DATAA& match) {
  return (match.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool IsSubdirectory(const WIN32_FIND_DATAA& match) { return !IsFile(match) && IsNotDotName(match.cFileName); }

// The directory that holds the matches of a pattern, which may itself lead through directories.
std::string HomeOfMatches(const std::string& base, const std::string& pattern) {
  return base + pattern.substr(0, pattern.find_last_of("\\/") + 1);
}

struct Listing {
  bool Add(const std::string& directory, bool behindLink);
  bool IsBeingListed(const std::string& directory) const;

  const std::string& pattern;
  std::deque<FileInfo>& out;
  bool recursive;
  bool includeDirs;
  bool followLinks;
  std::vector<std::string> ancestors = {};
  bool complete = true;
};

bool Listing::Add(const std::string& directory, bool behindLink) {
  if (directory.empty() || (behindLink && IsBeingListed(directory))) return false;
  const std::string base = AddBackslash(directory);
  const std::string home = HomeOfMatches(base, pattern);
  const auto matches = AllMatches(base + pattern);
  for (const auto& match : matches) {
    if (IsFile(match) || (includeDirs && IsSubdirectory(match))) out.push_back(MakeFileInfo(home, match));
  }
  bool found = !matches.empty() && !out.empty();
  if (!recursive) return found;

  const auto entries = AllMatches(base + kEveryName);
  // A subdirectory that can be read has at least its dot entries.
  if (entries.empty() && !ancestors.empty()) complete = false;
  ancestors.push_back(base);
  for (const auto& match : entries) {
    const bool link = (match.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (IsSubdirectory(match) && (followLinks || !link)) {
      found |= Add(base + match.cFileName, behindLink || link);
    }
  }
  ancestors.pop_back();
  return found;
}

bool Listing::IsBeingListed(const std::string& directory) const {
  const auto id = IdOf(directory);
  return std::ranges::any_of(ancestors, [&](const std::string& ancestor) { return IdOf(ancestor) == id; });
}

}  // namespace

bool vokFile::ListSources(const std::string& directory, const std::string& pattern, std::deque<FileInfo>& out,
                          bool recursive, bool followLinks, bool& complete) {
  Listing listing{pattern, out, recursive, /*includeDirs=*/false, followLinks};
  const bool found = listing.Add(directory, /*behindLink=*/false);
  complete = listing.complete;
  return found;
}

void vokFile::AppendPaths(const std::deque<FileInfo>& entries, std::deque<std::string>& out) {
  for (const FileInfo& entry : entries) out.push_back(entry.path);
}

FileInfo MakeFileInfo(const std::string& directory, const WIN32_FIND_DATAA& match) {
  return {.name = match.cFileName,
          .path = directory + match.cFileName,
          .lastWrite = FileTimeToDateTime(match.ftLastWriteTime),
          .creation = FileTimeToDateTime(match.ftCreationTime),
          .lastAccess = FileTimeToDateTime(match.ftLastAccessTime),
          .size = voLongLong(match.nFileSizeLow, match.nFileSizeHigh),
          .attributes = FromWinAttributes(match.dwFileAttributes)};
}

bool GetFileInfo(const std::string& path, FileInfo& out) {
  const std::string entry = RemoveBackslash(path);
  const auto match = FirstMatch(entry);
  if (!match) return false;
  out = MakeFileInfo(DirectoryPart(entry, /*withTrailingBackslash=*/true, /*noFullPath=*/false), *match);
  return true;
}

bool ListEntries(const std::string& directory, const std::string& pattern, std::deque<FileInfo>& out,
                 bool recursive, bool includeDirs) {
  return Listing{pattern, out, recursive, includeDirs, /*followLinks=*/true}.Add(directory,
                                                                                 /*behindLink=*/false);
}

bool ListFiles(const std::string& directory, const std::string& pattern, std::deque<FileInfo>& out,
               bool recursive) {
  return ListEntries(directory, pattern, out, recursive, /*includeDirs=*/false);
}

bool ListFilePaths(const std::string& directory, const std::string& pattern, std::deque<std::string>& out,
                   bool recursive) {
  std::deque<FileInfo> files;
  const bool found = ListFiles(directory, pattern, files, recursive);
  AppendPaths(files, out);
  return found;
}

bool ListDirs(const std::string& directory, const std::string& pattern, std::deque<FileInfo>& out) {
  if (directory.empty()) return false;
  const std::string base = AddBackslash(directory);
  const std::string home = HomeOfMatches(base, pattern);
  const auto matches = AllMatches(base + pattern);
  for (const auto& match : matches) {
    if (IsSubdirectory(match)) out.push_back(MakeFileInfo(home, match));
  }
  return !matches.empty();
}

bool ListDirPaths(const std::string& directory, const std::string& pattern, std::deque<std::string>& out) {
  std::deque<FileInfo> directories;
  const bool found = ListDirs(directory, pattern, directories);
  AppendPaths(directories, out);
  return found;
}

bool ListNames(const std::string& patternPath, std::deque<std::string>& out) {
  const auto matches = AllMatches(patternPath);
  for (const auto& match : matches) out.push_back(match.cFileName);
  return !matches.empty();
}
