#include "VokCoders/KeySettings.h"

#include <cstdlib>

#include "VokCoders/IniCoder.h"
#include "VokUtils/VokExceptBaseArg.h"

namespace {

constexpr size_t kKeyDigits = 8;

std::string ReadKey(const char* variable, const char* byDefault, bool (*isUsable)(const std::string& key)) {
  const char* value = std::getenv(variable);
  const std::string key = value != nullptr ? value : byDefault;
  if (key.size() != kKeyDigits || key.find_first_not_of("0123456789") != std::string::npos ||
      !isUsable(key)) {
    throw VokExceptBaseArg(kInvalidValue, ThrowLocation::Here(), StrVector(variable));
  }
  return key;
}

}  // namespace

std::string UserKey() {
  return ReadKey("VOK_USER_KEY", "57031904", [](const std::string&) { return true; });
}

std::string DefinitionKey() {
  return ReadKey("VOK_DEFINITION_KEY", "40586057",
                 [](const std::string& key) { return IniCoder(key).SetKey(key); });
}
