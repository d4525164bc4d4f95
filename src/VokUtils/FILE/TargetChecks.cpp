#include "VokUtils/FILE/TargetChecks.h"

#include "VokUtils/FILE/Attributes.h"
#include "VokUtils/FILE/DiskSpace.h"
#include "VokUtils/FILE/Paths.h"
#include "VokUtils/FILE/SingleFiles.h"
#include "VokUtils/FILE/Transfer.h"
#include "VokUtils/FILE/VokFileExcept.h"
#include "VokUtils/FILE/WinFile.h"

namespace {

constexpr const char* kProbeName = "vokWTest.tmp";

void RequireRoom(const voLongLong& needed, const std::string& target) {
  const std::string directory = DirectoryPart(target, /*withTrailingBackslash=*/true, /*noFullPath=*/false);
  if (!IsDirWritable(directory)) throw VokFileExcept(kDirNotWritable, StrVector(directory));
  const voLongLong available = FreeDiskSpace(directory);
  if (needed > available) {
    throw VokFileExcept(kNotEnoughSpace, StrVector(directory)
                                             << FormatDiskSize(needed) << FormatDiskSize(available));
  }
}

std::string CheckedSourceFile(const std::string& source, const std::string& directory) {
  const std::string file = RemoveBackslash(source);
  CheckCopyTarget(file, AddBackslash(directory), /*recursive=*/false);
  if (IsDirectory(file)) throw VokFileExcept(kSourceIsDirectory, StrVector(file));
  return file;
}

}  // namespace

bool IsDirWritable(const std::string& directory) {
  const std::string path = AddBackslash(directory) + kProbeName;
  // What has the name already may be a link, or another name of a file elsewhere: it is removed unopened, and
  // the probe is a new file, which no link can lead away.
  if (!RemoveFile(path, /*clearReadOnly=*/false, /*raise=*/false)) return false;
  WinFile probe;
  if (!probe.Open(path, "w+", /*makeDirs=*/false, /*raise=*/false)) return false;
  probe.Close(/*raise=*/false);
  return RemoveFile(path, /*clearReadOnly=*/true, /*raise=*/true);
}

void CheckCopyTarget(const std::string& source, const std::string& target, bool recursive) {
  FileInfo info;
  if (!GetFileInfo(source, info)) throw VokFileExcept(kPathMissing, StrVector(source));
  const bool directory = (info.attributes & kDirectoryAttribute) != 0;
  const voLongLong needed = directory ? DirectorySize(source, recursive) : info.size;
  RequireRoom(needed, FullPath(target, /*raise=*/true));
}

void CheckCopyTarget(const std::deque<FileInfo>& files, const std::string& target) {
  RequireRoom(TotalSize(files), target);
}

bool TargetsExist(const std::deque<std::string>& paths, const std::string& directory,
                  const std::string& newExtension, bool all, std::string* firstFound) {
  for (const std::string& path : paths) {
    const std::string target = vokFile::TargetIn(directory, path, newExtension);
    const bool exists = PathExists(target, /*raise=*/false);
    if (exists == all) continue;
    if (exists && firstFound != nullptr) *firstFound = target;
    return exists;
  }
  return all;
}

bool TargetsExist(const std::deque<FileInfo>& files, const std::string& directory,
                  const std::string& newExtension, bool all, std::string* firstFound) {
  std::deque<std::string> paths;
  vokFile::AppendPaths(files, paths);
  return TargetsExist(paths, directory, newExtension, all, firstFound);
}

bool CheckedMoveFileTo(const std::string& source, const std::string& target, int32_t mode, bool raise) {
  CheckCopyTarget(source, target, /*recursive=*/false);
  return MoveFileTo(source, target, mode, raise);
}

bool CheckedMoveFileToDir(const std::string& source, const std::string& directory,
                          const std::string& newExtension, int32_t mode, bool raise) {
  return MoveFileToDir(CheckedSourceFile(source, directory), directory, newExtension, mode, raise);
}

bool CheckedCopyFileToDir(const std::string& source, const std::string& directory,
                          const std::string& newExtension, int32_t mode, bool raise) {
  return CopyFileToDir(CheckedSourceFile(source, directory), directory, newExtension, mode, raise);
}

bool CheckedCopyFileAs(const std::string& source, const std::string& directory, const std::string& newName,
                       int32_t mode, bool raise) {
  return CopyFileAs(CheckedSourceFile(source, directory), directory, newName, mode, raise);
}
