#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
#ifdef TEST_LOCALES
  setenv("LOCPATH", TEST_LOCALES, /*overwrite=*/1);
#endif
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
