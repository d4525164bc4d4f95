#pragma once

#include <vector>

#include "VokUtils/VokExceptBase.h"

class VoVectorExcept : public VokExceptBase {
 public:
  VoVectorExcept() : VokExceptBase(kIndexOutOfRange) {}
};

// A vector whose index is checked: one outside it raises VoVectorExcept.
template <typename T>
class VoVector : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;

  typename Base::reference operator[](size_t index) { return Base::operator[](Checked(index)); }
  typename Base::const_reference operator[](size_t index) const { return Base::operator[](Checked(index)); }

  // Leaves that one element, which may be one of the vector's own.
  void Assign(T element) {
    this->clear();
    this->push_back(std::move(element));
  }

  VoVector& operator<<(const T& element) {
    this->push_back(element);
    return *this;
  }

 private:
  size_t Checked(size_t index) const {
    if (index >= this->size()) throw VoVectorExcept();
    return index;
  }
};
