#include <gmock/gmock.h>

#include <cstdlib>

// GCC tells of the address sanitizer by a macro, and clang as a feature.
#ifdef __SANITIZE_ADDRESS__
#define WITH_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WITH_ADDRESS_SANITIZER
#endif
#endif

#ifdef WITH_ADDRESS_SANITIZER
// With LOCPATH set, glibc's newlocale never frees its copy of the path.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:argz_add_sep";
}
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif

int main(int argc, char** argv) {
#ifdef TEST_LOCALES
  setenv("LOCPATH", TEST_LOCALES, /*overwrite=*/1);
#endif
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
