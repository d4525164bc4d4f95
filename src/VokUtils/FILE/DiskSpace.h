#pragma once

#include <deque>
#include <string>

#include "VokUtils/FILE/Listings.h"
#include "VokUtils/voLongLong.h"
#include "platform/WinApi.h"

// Any pointer may be null. The values are 0 when the system cannot tell.
void GetDiskSpace(const std::string& directory, voLongLong* freeToCaller, voLongLong* total,
                  voLongLong* totalFree);
// Whatever the caller's quota.
voLongLong FreeDiskSpace(const std::string& directory);
// Either pointer may be null; no value is 0.
void StoreLargeInt(voLongLong* destination, const ULARGE_INTEGER* value);

// The bytes of the files, not the clusters that they take.
voLongLong DirectorySize(const std::string& directory, bool recursive);
voLongLong TotalSize(const std::deque<FileInfo>& files);

// "3 Gb + 2 Kb" or "2 Kb", rounded down. Raises kValueTooLarge when the gigabytes do not fit in 32 bits.
std::string FormatDiskSize(const voLongLong& bytes);
