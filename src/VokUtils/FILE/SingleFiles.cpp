#include "VokUtils/FILE/SingleFiles.h"

#include "VokUtils/FILE/Attributes.h"
#include "VokUtils/FILE/Paths.h"
#include "VokUtils/FILE/Transfer.h"
#include "VokUtils/FILE/VokFileExcept.h"
#include "VokUtils/VokExceptSys.h"
#include "platform/WinApi.h"

using namespace vokFile;

namespace {

bool TransferFile(Transfer transfer, const std::string& source, const std::string& target, int32_t mode,
                  bool raiseForDelete, bool raise) {
  const auto fail = [&] {
    LastSystemError().Report(raise, source, target);
    return false;
  };
  if (PathExists(target, /*raise=*/false)) {
    if (!ReplacesTarget(mode)) return false;
    if (!CanReplace(transfer, source, target)) return fail();
    if (!RemoveFile(target, mode == kReplaceReadOnly, raiseForDelete)) return false;
  }
  return Perform(transfer, source, target) || fail();
}

}  // namespace

bool RemoveFile(const std::string& path, bool clearReadOnly, bool raise) {
  const std::string file = RemoveBackslash(path);
  if (!PathExists(file, /*raise=*/false)) return true;
  if (clearReadOnly) SetAttributes(file, kReadOnlyAttribute, /*set=*/false, /*raise=*/false);
  if (DeleteFileA(file.c_str())) return true;
  if (raise) throw VokFileExcept(kCannotDeleteFile, StrVector(file));
  return false;
}

bool MoveFileTo(const std::string& source, const std::string& target, int32_t mode, bool raise) {
  return TransferFile(Transfer::kMove, source, target, mode, /*raiseForDelete=*/raise, raise);
}

bool MoveFileToDir(const std::string& source, const std::string& directory, const std::string& newExtension,
                   int32_t mode, bool raise) {
  return TransferFile(Transfer::kMove, source, TargetIn(directory, source, newExtension), mode,
                      /*raiseForDelete=*/true, raise);
}

bool CopyFileToDir(const std::string& source, const std::string& directory, const std::string& newExtension,
                   int32_t mode, bool raise) {
  return TransferFile(Transfer::kCopy, source, TargetIn(directory, source, newExtension), mode,
                      /*raiseForDelete=*/true, raise);
}

bool CopyFileAs(const std::string& source, const std::string& directory, const std::string& newName,
                int32_t mode, bool raise) {
  return TransferFile(Transfer::kCopy, source, AddBackslash(directory) + newName, mode,
                      /*raiseForDelete=*/true, raise);
}
