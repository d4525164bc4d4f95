#pragma once

#include <gmock/gmock.h>

#include "VokUtils/FILE.h"
#include "support/Raises.h"
#include "support/ScratchDir.h"

// A test that runs inside a scratch directory.
class FileTest : public testing::Test {
 protected:
  void WriteReadOnly(const std::string& name, const std::string& bytes) {
    SetAttributes(dir.Write(name, bytes), kReadOnlyAttribute, /*set=*/true, /*raise=*/true);
  }

  // While the result lives, nobody else can read, move or delete the file.
  static WinFile Hold(const std::string& name) {
    return WinFile(name, "r", /*makeDirs=*/false, /*raise=*/true);
  }

  ScratchDir dir;
  WorkingDir inside{dir.Path()};
};
