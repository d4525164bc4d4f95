#include "VokUtils/FILE/Trees.h"

#include <set>

#include "VokUtils/FILE/Attributes.h"
#include "VokUtils/FILE/Directories.h"
#include "VokUtils/FILE/Listings.h"
#include "VokUtils/FILE/Paths.h"
#include "VokUtils/FILE/SingleFiles.h"
#include "VokUtils/FILE/System.h"
#include "VokUtils/FILE/TargetChecks.h"
#include "VokUtils/FILE/Transfer.h"
#include "VokUtils/FILE/VokFileExcept.h"

using namespace vokFile;

namespace {

// Copies or moves the files of one list, one by one.
class ListTransfer {
 public:
  ListTransfer(Transfer transfer, int32_t mode, const std::deque<FileInfo>& files)
      : transfer_(transfer), mode_(mode) {
    if (!ReplacesTarget(mode)) return;
    for (const FileInfo& file : files) kept_.insert(IdOf(file.path));
  }

  // True, too, for a file that the conflict mode skips.
  bool Run(const std::string& source, const std::string& target) {
    const bool moving = transfer_ == Transfer::kMove;
    if (PathExists(target, /*raise=*/false)) {
      if (!ReplacesTarget(mode_)) return true;
      if (!CanReplace(transfer_, source, target) || kept_.contains(IdOf(target))) return false;
      if (!RemoveFile(target, mode_ == kReplaceReadOnly, /*raise=*/moving)) {
        return mode_ == kReplaceWritable && IsReadOnly(target);
      }
    }
    if (!Perform(transfer_, source, target)) return false;
    if (moving && ReplacesTarget(mode_)) kept_.insert(IdOf(target));
    return true;
  }

 private:
  Transfer transfer_;
  int32_t mode_;
  // A copy or move replaces no file of its own list, neither before nor after that file's turn: one yet to go
  // is the only copy, one that has moved is too, and the copy of one that has been copied may itself be
  // replaced later.
  std::set<std::optional<FileId>> kept_;
};

bool TransferFiles(Transfer transfer, const std::string& source, const std::string& target,
                   const std::string& pattern, const std::string& newExtension, int32_t mode,
                   bool recursive) {
  std::deque<FileInfo> files;
  const bool followLinks = transfer == Transfer::kCopy;
  bool complete = false;
  if (!ListSources(source, pattern, files, recursive, followLinks, complete)) return false;

  const std::string root = AddBackslash(target);
  CheckCopyTarget(files, root);
  std::string taken;
  if (mode == kRefuseExisting && TargetsExist(files, root, newExtension, /*all=*/false, &taken)) {
    throw VokFileExcept(kTargetExists, StrVector(taken));
  }

  ListTransfer listTransfer(transfer, mode, files);
  bool succeeded = complete;
  for (const FileInfo& file : files) {
    std::string directory = root;
    if (recursive) {
      directory = ReplaceRoot(source, root, file.path, /*noFullPath=*/false);
      CreateDirPath(directory, /*raise=*/true);
    }
    succeeded &= listTransfer.Run(file.path, TargetIn(directory, file.path, newExtension));
  }
  return succeeded;
}

// Both paths end with a backslash, and so does the new directory's.
std::string MakeNamesake(const std::string& source, const std::string& target) {
  CheckCopyTarget(source, target, /*recursive=*/false);
  if (!DirExists(source, /*raise=*/false)) throw VokFileExcept(kSourceIsNoDirectory, StrVector(source));
  const std::string namesake = ReplaceRoot(RemoveBackslash(source), target, source, /*noFullPath=*/false);
  CreateDirPath(namesake, /*raise=*/true);
  return namesake;
}

// Deletes no file and no link.
bool RemoveEmptyDirs(const std::string& directory, bool recursive) {
  if (IsLink(directory)) return false;
  std::deque<std::string> subdirectories;
  if (recursive) ListDirPaths(directory, kEveryName, subdirectories);
  for (const std::string& subdirectory : subdirectories) RemoveEmptyDirs(subdirectory, recursive);
  return RemoveDirTree(directory, /*recursive=*/false, /*clearReadOnly=*/true, /*raise=*/false);
}

bool ListOneLevel(const std::string& directory, const std::string& pattern, std::deque<FileInfo>& out) {
  return ListEntries(directory, pattern, out, /*recursive=*/false, /*includeDirs=*/true);
}

}  // namespace

bool CopyFiles(const std::string& source, const std::string& target, const std::string& pattern,
               const std::string& newExtension, int32_t mode, bool recursive) {
  return TransferFiles(Transfer::kCopy, source, target, pattern, newExtension, mode, recursive);
}

bool MoveFiles(const std::string& source, const std::string& target, const std::string& pattern,
               const std::string& newExtension, int32_t mode, bool recursive) {
  return TransferFiles(Transfer::kMove, source, target, pattern, newExtension, mode, recursive);
}

bool CopyDir(const std::string& source, const std::string& target, bool recursive, int32_t mode) {
  const std::string from = AddBackslash(source);
  return CopyFiles(from, MakeNamesake(from, AddBackslash(target)), kEveryName, "", mode, recursive);
}

bool MoveDir(const std::string& source, const std::string& target, bool recursive, int32_t mode) {
  const std::string from = AddBackslash(source);
  if (IsLink(from) && IsDirectory(from)) return false;
  return MoveFiles(from, MakeNamesake(from, AddBackslash(target)), kEveryName, "", mode, recursive) &&
         RemoveEmptyDirs(from, recursive);
}

bool RemoveFiles(const std::string& directory, const std::string& pattern, bool clearReadOnly,
                 bool recursive) {
  RequireExists(directory);
  std::deque<FileInfo> entries;
  ListOneLevel(directory, pattern, entries);
  for (const FileInfo& entry : entries) {
    if ((entry.attributes & kReadOnlyAttribute) != 0) {
      if (!clearReadOnly) throw VokFileExcept(kCannotDeleteFile, StrVector(entry.path));
      SetAttributes(entry.path, kReadOnlyAttribute, /*set=*/false, /*raise=*/false);
    }
    if ((entry.attributes & kDirectoryAttribute) == 0) {
      if (!DeleteFileA(entry.path.c_str())) return false;
    } else if (recursive) {
      RemoveDirTree(entry.path, recursive, clearReadOnly, /*raise=*/true);
    }
  }
  return true;
}

bool RemoveDirTree(const std::string& directory, bool recursive, bool clearReadOnly, bool raise) {
  const std::string path = RemoveBackslash(directory);
  std::deque<FileInfo> entries;
  const bool empty = IsLink(path) || !ListOneLevel(path, kEveryName, entries) ||
                     (recursive && RemoveFiles(path, kEveryName, clearReadOnly, recursive));
  if (empty && clearReadOnly) SetAttributes(path, kReadOnlyAttribute, /*set=*/false, /*raise=*/false);
  if (empty && IsSystemPath(path) && RemoveDirectoryA(path.c_str())) return true;
  if (raise) throw VokFileExcept(kCannotRemoveDir, StrVector(path));
  return false;
}

bool RemoveDir(const std::string& directory, bool recursive, bool clearReadOnly, bool raise) {
  const std::string path = RemoveBackslash(directory);
  RequireExists(path);
  return RemoveDirTree(path, recursive, clearReadOnly, raise);
}
