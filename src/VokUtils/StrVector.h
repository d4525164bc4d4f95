#pragma once

#include <concepts>
#include <string>

#include "VokUtils/IntegerText.h"
#include "VokUtils/VoVector.h"
#include "VokUtils/VokUtils/DoubleText.h"

// A list of texts, built in a chain: StrVector(name) << id. Numbers become decimal text.
class StrVector : public VoVector<std::string> {
 public:
  StrVector() = default;
  explicit StrVector(const std::string& text) { *this << text; }
  explicit StrVector(const char* text) { *this << text; }
  explicit StrVector(std::integral auto value) { *this << value; }
  explicit StrVector(std::floating_point auto value) { *this << value; }
  StrVector(const StrVector&) = default;
  StrVector& operator=(const StrVector&) = default;
  virtual ~StrVector() = default;

  StrVector& operator<<(const std::string& text) {
    push_back(text);
    return *this;
  }
  // A null text and the character 0 append an empty element.
  StrVector& operator<<(const char* text) { return *this << std::string(text != nullptr ? text : ""); }
  StrVector& operator<<(char character) { return *this << std::string(character != '\0' ? 1 : 0, character); }
  StrVector& operator<<(std::integral auto value) { return *this << ToString(value, 10); }
  StrVector& operator<<(std::floating_point auto value) {
    return *this << ToString(double{value}, kAllDigits);
  }
};
