// The one external package.

#include <charconv>

#include "server/exports/Exports.h"

namespace {

constexpr std::string_view kPackage = "Probe";

}  // namespace

VOK_EXPORT(SrvOpenExtPackage, 8, int32_t handler, const char* package) {
  return Serve([&](State& state) {
    Require(package == kPackage, "no such package");
    ++state.handlers[handler].packageOpenings;
    return kSuccess;
  });
}

VOK_EXPORT(SrvCloseExtPackage, 8, int32_t handler, const char* package) {
  return Serve([&](State& state) {
    int& openings = state.handlers[handler].packageOpenings;
    Require(package == kPackage && openings > 0, "the package is not open");
    --openings;
    return kSuccess;
  });
}

VOK_EXPORT(SrvCallExtFnc, 24, int32_t handler, const char* package, const char* function, const void* input,
           void** block, int32_t* length) {
  return Serve([&](State& state) {
    Require(package == kPackage && state.handlers[handler].packageOpenings > 0, "the package is not open");
    const std::string_view name = function;
    const std::string bytes(CallerBytes(input, *length));
    if (name == "Reverse") return Reply(std::string(bytes.rbegin(), bytes.rend()), block, length);

    Require(name == "Status", "no such function");
    int32_t status = kInvalidArgument;
    std::from_chars(bytes.data(), bytes.data() + bytes.size(), status);
    Reply(bytes, block, length);
    return status;
  });
}
