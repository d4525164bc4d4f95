#include "VokUtils/FILE/Transfer.h"

#include "VokUtils/FILE/Attributes.h"
#include "VokUtils/FILE/Paths.h"
#include "VokUtils/FILE/SingleFiles.h"
#include "VokUtils/FILE/System.h"
#include "VokUtils/VokUtils/Case.h"

namespace vokFile {
namespace {

bool IsBelow(const std::string& path, const std::string& directory) {
  return ToUpperCopy(FullPath(path, /*raise=*/false))
      .starts_with(ToUpperCopy(AddBackslash(FullPath(directory, /*raise=*/false))));
}

}  // namespace

std::string TargetIn(const std::string& directory, const std::string& source,
                     const std::string& newExtension) {
  const std::string target = AddBackslash(directory) + FileNamePart(source);
  return newExtension.empty() ? target : ChangeExtension(target, newExtension);
}

bool ReplacesTarget(int32_t mode) { return mode == kReplaceWritable || mode == kReplaceReadOnly; }

bool CanReplace(Transfer transfer, const std::string& source, const std::string& target) {
  // This is the file that RemoveFile would delete.
  const auto targetId = IdOf(RemoveBackslash(target));
  const auto sourceId = IdOf(source, transfer == Transfer::kCopy ? GENERIC_READ : DELETE);
  if (!sourceId) return false;
  // The errors are those that the transfer itself would end in.
  if (sourceId == targetId || IsBelow(target, source)) {
    SetLastError(ERROR_SHARING_VIOLATION);
    return false;
  }
  if (targetId && targetId->volume != sourceId->volume && IsDirectory(source)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  return true;
}

bool Perform(Transfer transfer, const std::string& source, const std::string& target) {
  if (!IsSystemPath(source) || !IsSystemPath(target)) return false;
  return transfer == Transfer::kCopy ? CopyFileA(source.c_str(), target.c_str(), /*failIfExists=*/FALSE)
                                     : MoveFileA(source.c_str(), target.c_str());
}

}  // namespace vokFile
