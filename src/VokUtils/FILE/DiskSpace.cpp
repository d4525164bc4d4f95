#include "VokUtils/FILE/DiskSpace.h"

#include "VokUtils/FILE/Paths.h"
#include "VokUtils/FILE/System.h"
#include "VokUtils/VokExceptBaseArg.h"

namespace {

constexpr uint32_t kKilobyte = 1 << 10;
constexpr uint32_t kGigabyte = 1 << 30;
constexpr uint32_t kGigabytesPerHighUnit = 4;

}  // namespace

void GetDiskSpace(const std::string& directory, voLongLong* freeToCaller, voLongLong* total,
                  voLongLong* totalFree) {
  const std::string root = AddBackslash(directory);
  ULARGE_INTEGER values[3];
  const bool known =
      vokFile::IsSystemPath(root) && GetDiskFreeSpaceExA(root.c_str(), &values[0], &values[1], &values[2]);
  StoreLargeInt(freeToCaller, known ? &values[0] : nullptr);
  StoreLargeInt(total, known ? &values[1] : nullptr);
  StoreLargeInt(totalFree, known ? &values[2] : nullptr);
}

voLongLong FreeDiskSpace(const std::string& directory) {
  voLongLong totalFree;
  GetDiskSpace(directory, nullptr, nullptr, &totalFree);
  return totalFree;
}

void StoreLargeInt(voLongLong* destination, const ULARGE_INTEGER* value) {
  if (destination != nullptr) *destination = value != nullptr ? value->QuadPart : 0;
}

voLongLong DirectorySize(const std::string& directory, bool recursive) {
  std::deque<FileInfo> files;
  ListFiles(directory, kEveryName, files, recursive);
  return TotalSize(files);
}

voLongLong TotalSize(const std::deque<FileInfo>& files) {
  voLongLong total;
  for (const FileInfo& file : files) total += file.size;
  return total;
}

std::string FormatDiskSize(const voLongLong& bytes) {
  if (bytes.Hi() > bytes.Max() / kGigabytesPerHighUnit) {
    throw VokExceptBaseArg(kValueTooLarge, ThrowLocation::Here(), StrVector(bytes.Hi()) << bytes.Lo());
  }
  const uint32_t gigabytes = bytes.Hi() * kGigabytesPerHighUnit + bytes.Lo() / kGigabyte;
  const std::string rest = std::to_string(bytes.Lo() % kGigabyte / kKilobyte) + " Kb";
  return gigabytes != 0 ? std::to_string(gigabytes) + " Gb + " + rest : rest;
}
