#include "VokUtils/voLongLong.h"

#include "VokUtils/VokExceptBaseArg.h"

namespace {

[[noreturn]] void RaiseOutOfRange(const StrVector& args,
                                  std::source_location where = std::source_location::current()) {
  throw VokExceptBaseArg(kValueTooLarge, ThrowLocation::Here(where), args);
}

}  // namespace

uint32_t voLongLong::ToULong() const {
  if (Hi() != 0) RaiseOutOfRange(StrVector(Hi()));
  return Lo();
}

int32_t voLongLong::ToLong() const {
  if (Value() > INT32_MAX) RaiseOutOfRange(StrVector(Hi()) << Lo());
  return static_cast<int32_t>(lo_);
}

void voLongLong::InitLimits() {
  min_ = 0;
  max_ = UINT32_MAX;
}

// When only the carry or the borrow fails, the error names the high word as it would be without it.
voLongLong& voLongLong::operator+=(const voLongLong& other) {
  if (other.Value() > UINT64_MAX - Value()) {
    RaiseOutOfRange(StrVector(other.Hi() > max_ - Hi() ? Hi() : max_) << other.Hi());
  }
  return Add(other.Value());
}

voLongLong& voLongLong::operator-=(const voLongLong& other) {
  if (other.Value() > Value()) RaiseOutOfRange(StrVector(other.Hi() > Hi() ? Hi() : min_) << other.Hi());
  return Subtract(other.Value());
}

voLongLong& voLongLong::Add(uint64_t amount) {
  if (amount > UINT64_MAX - Value()) RaiseOutOfRange(StrVector(Hi()) << amount);
  SetValue(Value() + amount);
  return *this;
}

voLongLong& voLongLong::Subtract(uint64_t amount) {
  if (amount > Value()) RaiseOutOfRange(StrVector(Hi()) << amount);
  SetValue(Value() - amount);
  return *this;
}

void voLongLong::RaiseNegative(int64_t value) const { RaiseOutOfRange(StrVector(Hi()) << value); }
