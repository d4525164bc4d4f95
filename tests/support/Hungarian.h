#pragma once

#include <gtest/gtest.h>

#include <clocale>

#ifdef _WIN32
constexpr const char* kHungarian = "Hungarian_Hungary.1250";
#else
constexpr const char* kHungarian = "Hungarian_Hungary.CP1250";
#endif

// Makes Hungarian the C runtime's locale for its lifetime.
class HungarianRuntime {
 public:
  HungarianRuntime() { EXPECT_NE(std::setlocale(LC_ALL, kHungarian), nullptr); }
  HungarianRuntime(const HungarianRuntime&) = delete;
  ~HungarianRuntime() { std::setlocale(LC_ALL, "C"); }
};
