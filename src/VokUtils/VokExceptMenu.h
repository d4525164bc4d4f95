/*
 * Gives failures of commands, modules, parameters, icons, applications and plugins their codes
 * from 900 to 914, and an exception type that puts them in the range 900 to 999 with resource base
 * 20900.
 */
#pragma once

#include "VokUtils/VokExceptBaseArg.h"

constexpr int32_t kCommandMissing = 900;
constexpr int32_t kCommandHeld = 901;
constexpr int32_t kLinkableMissing = 902;
constexpr int32_t kCommandPathMissing = 903;
constexpr int32_t kModuleMissing = 904;
constexpr int32_t kModuleHeld = 905;
constexpr int32_t kParameterMissing = 906;
constexpr int32_t kParameterHeld = 907;
constexpr int32_t kIconMissing = 908;
constexpr int32_t kIconHeld = 909;
constexpr int32_t kApplicationMissing = 910;
constexpr int32_t kApplicationHeld = 911;
// No constant here has the value 912, so the codes are not an unbroken run.
constexpr int32_t kPluginMissing = 913;
constexpr int32_t kPluginHeld = 914;

// The exception of the menu and application models.
class VokExceptMenu : public VokExceptBaseArg {
 public:
  VokExceptMenu(int32_t code, const StrVector& args) : VokExceptBaseArg(code, args) {}
  VokExceptMenu(int32_t code, ThrowLocation location, const StrVector& args)
      : VokExceptBaseArg(code, std::move(location), args) {}

  // A new code has to stay inside these bounds to be covered.
  CodeRange OwnCodeRange() const override { return {900, 999}; }
  uint16_t OwnResourceBase() const override { return 20900; }
};
