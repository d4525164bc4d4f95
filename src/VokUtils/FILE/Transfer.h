#pragma once

#include <cstdint>
#include <string>

// The steps that every copy and move has, of one file or of many. No part of the library's interface.
namespace vokFile {

enum class Transfer { kCopy, kMove };

// An empty new extension keeps the old one.
std::string TargetIn(const std::string& directory, const std::string& source,
                     const std::string& newExtension);

bool ReplacesTarget(int32_t mode);

// To be asked before a target is deleted. False, with the last error set, when the source cannot be had, is
// the target itself, or is a directory that cannot go there: the transfer would fail, and the target may be
// the only copy.
bool CanReplace(Transfer transfer, const std::string& source, const std::string& target);

// A failure leaves the last error set.
bool Perform(Transfer transfer, const std::string& source, const std::string& target);

}  // namespace vokFile
