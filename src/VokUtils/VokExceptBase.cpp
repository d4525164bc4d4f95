/*
 * Turns an error code into its message and describes where the exception was thrown. what() asks
 * the virtual MessageText, which looks up the text once, keeps it in `text_` and falls back step
 * by step when a resource is missing. The code ranges and resource bases are virtual, so a derived
 * class changes the lookup by overriding them.
 */
#include "VokUtils/VokExceptBase.h"

#include <algorithm>
#include <new>
#include <typeinfo>

#include "VokUtils/BoundedFormat.h"
#include "VokUtils/VokWinUtils/Messages.h"

namespace {

constexpr uint32_t kUnknownCodeResource = 20001;
constexpr uint32_t kMissingTextResource = 20022;
constexpr uint32_t kFileLabelResource = 24047;
constexpr uint32_t kFunctionLabelResource = 24048;
constexpr uint32_t kLineLabelResource = 24049;

// A code within the class's ranges counts as an error only if it is listed here, unless the class
// overrides the tests.
constexpr int32_t kErrorCodes[] = {1, 2, kSizeMismatch, kInvalidState, kEntryMissing, 9};

}  // namespace

VokExceptBase::VokExceptBase(int32_t code, ThrowLocation location)
    : VokExceptBase(code, "", std::move(location)) {}

VokExceptBase::VokExceptBase(std::string text, ThrowLocation location)
    : VokExceptBase(kNoCode, std::move(text), std::move(location)) {}

// The other constructors end here. An empty text means that the message is to be looked up by
// code.
VokExceptBase::VokExceptBase(int32_t code, std::string text, ThrowLocation location)
    : text_(std::move(text)), code_(code), location_(std::move(location)) {}

const char* VokExceptBase::what() const noexcept {
  try {
    const char* text = MessageText();
    // The qualified call bypasses an override that gave nothing; a virtual call would only ask it
    // again.
    return text != nullptr && *text != '\0' ? text : VokExceptBase::MessageText();
  } catch (const std::bad_alloc&) {
    // A constant needs no allocation. An exception of another type would end the process, because
    // what() is noexcept.
    return kNoMemoryForText;
  }
}

uint16_t VokExceptBase::ResourceId() const {
  // The class's own range is tried first, so it wins where the two overlap. With the ranges of
  // this class, code 260 lies in the common one and gives 20250 + 260 - 250 = 20260.
  if (const CodeRange own = OwnCodeRange(); Contains(own, code_)) {
    return static_cast<uint16_t>(OwnResourceBase() + code_ - own.first);
  }
  if (const CodeRange common = CommonCodeRange(); Contains(common, code_)) {
    return static_cast<uint16_t>(CommonResourceBase() + code_ - common.first);
  }
  return 0;
}

bool VokExceptBase::IsOutOfCommonRange() const { return !Contains(CommonCodeRange(), code_); }

bool VokExceptBase::IsError() const {
  // A code outside both ranges is an error in itself, as 600 is for this class.
  return IsAlwaysError() || (IsOutOfCommonRange() && !Contains(OwnCodeRange(), code_)) || IsErrorCode();
}

bool VokExceptBase::IsErrorCode() const { return std::ranges::count(kErrorCodes, code_) != 0; }

const char* VokExceptBase::MessageText() const {
  if (text_.empty()) {
    // An override of ResourceId is not used here, though overridden ranges and bases still are.
    const uint32_t resource = VokExceptBase::ResourceId();
    text_ = HostText(resource != 0 ? resource : kUnknownCodeResource);
  }
  if (text_.empty()) text_ = HostText(kMissingTextResource);
  if (text_.empty()) text_ = MissingResourceText();
  return text_.c_str();
}

std::string VokExceptBase::FormatLocation(bool multiLine) const {
  return FormatLocation(multiLine ? "%-12s%s\r\n%-12s%s\r\n%-12s%d" : "%s %s, %s %s, %s %d");
}

std::string VokExceptBase::FormatLocation(const char* format) const {
  if (location_.file.empty()) return "";
  return BoundedFormat(kTextBufferSize, format, HostLabel(kFileLabelResource, "file").c_str(),
                       location_.file.c_str(), HostLabel(kFunctionLabelResource, "function").c_str(),
                       location_.function.c_str(), HostLabel(kLineLabelResource, "line").c_str(),
                       location_.line);
}

std::string VokExceptBase::HostText(uint32_t resource) {
  // Must not raise, since it runs while the message of another exception is being built.
  return LoadResString(resource, kHostModule, /*raise=*/false, /*stripAmpersand=*/true);
}

std::string VokExceptBase::MissingResourceText() const {
  const std::string origin =
      location_.file.empty() ? "" : " throwed from: " + FormatLocation(/*multiLine=*/false);
  // typeid sees the object's actual class, so the text names the derived exception.
  return BoundedFormat(kTextBufferSize,
                       "Error text missing from module resource. Exception: %s, ErrCode: %d%s",
                       typeid(*this).name(), code_, origin.c_str());
}
