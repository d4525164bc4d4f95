#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <utility>

// Where an exception was raised. The default location is empty: nowhere.
struct ThrowLocation {
  ThrowLocation() = default;
  ThrowLocation(std::string sourceFile, std::string functionName, int32_t sourceLine)
      : file(std::move(sourceFile)), function(std::move(functionName)), line(sourceLine) {}

  // The caller's place. Making a location allocates, so a function that seldom raises takes a
  // std::source_location and passes it here when it does.
  static ThrowLocation Here(std::source_location where = std::source_location::current()) {
    return {where.file_name(), "NULL", static_cast<int32_t>(where.line())};
  }

  std::string file;
  std::string function;
  int32_t line = 0;
};
