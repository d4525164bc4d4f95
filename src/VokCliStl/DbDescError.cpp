#include "VokCliStl/DbDescError.h"

#include <algorithm>
#include <cstdio>

#include "VokUtils/VokWinUtils/Messages.h"

namespace {

constexpr CodeRange kClientCodes = {kFirstClientCode, kLastClientCode};
constexpr CodeRange kServerStatuses = {kFirstServerStatus, kLastServerStatus};
constexpr CodeRange kServerErrors[] = {{10001, 10001}, {10003, 10004}, {10006, 10018}, {10021, 10037},
                                       {10039, 10039}, {10042, 10053}, {10055, 10055}, {10057, 10057},
                                       {10065, 10065}, {10070, 10070}};

constexpr int32_t kSocketErrorsBelow = -20000;
constexpr int32_t kSocketErrorOffset = 10000;

constexpr int32_t kClientResourceOffset = 20000;
constexpr int32_t kServerResourceOffset = 13000;
constexpr int32_t kOtherCodeResource = 23044;

const char* SocketErrorText(int32_t error) {
  static char text[32768];
  // The label is in code page 1250.
  std::snprintf(text, sizeof text, "%sHibak\363d: WSA-%i.", SystemMessage(error).c_str(), error);
  return text;
}

}  // namespace

bool DbDescError::IsError() const {
  const int32_t code = GetErrCode();
  if (!Contains(kServerStatuses, code)) return code != kSuccess;
  return std::ranges::any_of(kServerErrors, [code](CodeRange range) { return Contains(range, code); });
}

const char* DbDescError::MessageText() const {
  const int32_t code = GetErrCode();
  if (code < kSocketErrorsBelow) return SocketErrorText(-(code + kSocketErrorOffset));

  int32_t resource = kOtherCodeResource;
  if (Contains(kServerStatuses, code)) resource = code + kServerResourceOffset;
  if (Contains(kClientCodes, code)) resource = code + kClientResourceOffset;
  text_ = HostText(resource);
  return VokExceptBase::MessageText();
}
