#pragma once

#include <cstdint>
#include <string>

// The bits of the library's own attribute mask.
constexpr int32_t kDirectoryAttribute = 1;
constexpr int32_t kHiddenAttribute = 2;
constexpr int32_t kReadOnlyAttribute = 4;
constexpr int32_t kSystemAttribute = 8;
constexpr int32_t kArchiveAttribute = 16;
// The mask of a path that is missing or cannot be queried.
constexpr int32_t kNoAttributes = 0xFFFF;

uint32_t ToWinAttributes(int32_t mask);
int32_t FromWinAttributes(uint32_t attributes);

// These search for the path: wildcards match, and the root of a drive is not found. They raise kPathMissing.
bool PathExists(const std::string& path, bool raise);
bool DirExists(const std::string& path, bool raise);
void RequireExists(const std::string& path);

// A failure raises VokExceptSys or gives kNoAttributes.
int32_t GetAttributes(const std::string& path, bool raise);
// Sets or clears the mask's bits and returns the former mask. Windows attributes that have no bit are lost.
int32_t SetAttributes(const std::string& path, int32_t mask, bool set, bool raise);

// Whether the path exists and has any bit of the mask.
bool HasAttribute(const std::string& path, int32_t mask);
bool IsReadOnly(const std::string& path);
bool IsDirectory(const std::string& path);
bool IsNotDirectory(const std::string& path);
