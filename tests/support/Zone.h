#pragma once

#include <gtest/gtest.h>

#include "platform/WinApi.h"

// For tests that need Central European time, as TZ=CET-1CEST,M3.5.0,M10.5.0/3 gives it. The library reads the
// zone once per process, so they cannot set it: elsewhere they are skipped.
class InCentralEurope : public testing::Test {
 protected:
  void SetUp() override {
    TIME_ZONE_INFORMATION zone = {};
    GetTimeZoneInformation(&zone);
    if (zone.Bias != -60 || zone.DaylightDate.wMonth != 3 || zone.StandardDate.wMonth != 10) {
      GTEST_SKIP() << "the zone is not Central European";
    }
  }
};
