#include "VokCliStl/RdmExtPackage.h"
#include "support/Raises.h"
#include "support/server/ServerTest.h"

namespace {

using testing::ElementsAre;

using ExternalPackage = ServerTest;

std::string ResultOf(const RdmExtPackage& package) {
  return {package.Result(), package.Result() + package.ResultLength()};
}

int32_t Call(RdmExtPackage& package, const std::string& function, const std::string& input) {
  return package.CallExtFnc(function, input.data(), static_cast<int32_t>(input.size()));
}

// A function that hands over a block and announces a negative length.
int32_t VOK_STDCALL NegativeReply(int32_t, const char*, const char*, const void*, void** block,
                                  int32_t* length) {
  *block = standin::NewBlock("abc");
  *length = -3;
  return kSuccess;
}

TEST_F(ExternalPackage, IsOpenWhileItLivesAndKeepsTheLastResult) {
  {
    RdmExtPackage package(7, "Probe");
    EXPECT_EQ(Call(package, "Reverse", "abc"), 0);
    EXPECT_EQ(ResultOf(package), "cba");
    package.CallExtFnc("Reverse", package.Result(), 2);
    EXPECT_EQ(ResultOf(package), "bc");
    package.SetResultSize(3);
    EXPECT_EQ(ResultOf(package), std::string(3, '\0'));
    EXPECT_THAT(TakeCalls("Package"), ElementsAre("OpenExtPackage Probe @7"));

    package.CallExtFnc("Reverse", nullptr, 0);
    EXPECT_EQ(package.Result(), nullptr);
  }
  EXPECT_RAISES(RdmExtPackage(7, "None"), DbDescError, kInvalidArgument);
  EXPECT_THAT(TakeCalls(), ElementsAre("CallExtFnc Probe Reverse @7", "CloseExtPackage Probe @7",
                                       "OpenExtPackage None @7"));
}

TEST_F(ExternalPackage, FailsOnlyForTheCodesOfTheClientAndTheServer) {
  RdmExtPackage package(kHandler, "Probe");
  for (const char* status : {"1", "1999", "2046", "9999", "10074"}) {
    EXPECT_EQ(Call(package, "Status", status), 0);
    EXPECT_EQ(ResultOf(package), status);
  }
  for (const int32_t status : {2000, 2045, 10000, 10073}) {
    EXPECT_RAISES(Call(package, "Status", std::to_string(status)), DbDescError, status);
  }
  EXPECT_RAISES(Call(package, "Reverse", ""), DbDescError, kInvalidArgument, {"RdmExtPackage::CallExtFnc"});

  // A success that announces bytes and gives no block.
  FailNext("CallExtFnc", kSuccess);
  EXPECT_RAISES(Call(package, "Reverse", "abc"), DbDescError, kInvalidArgument);
  EXPECT_EQ(ResultOf(package), "10074");
  // The block goes back to the server all the same; the fixture sees to that.
  SrvFunctions.pfCallExtFnc = NegativeReply;
  EXPECT_RAISES(Call(package, "Reverse", "abc"), DbDescError, kInvalidArgument);
  EXPECT_EQ(ResultOf(package), "10074");
  EXPECT_RAISES(package.SetResultSize(-1), DbDescError, kOutOfMemory);
}

TEST_F(ExternalPackage, NamesAMissingFunctionButGoesQuietly) {
  RdmExtPackage package(kHandler, "Probe");
  SrvFunctions.Clear();
  EXPECT_RAISES(Call(package, "Reverse", "a"), DbDescError, kFunctionMissing, {"pfCallExtFnc"});
  EXPECT_RAISES(RdmExtPackage(kHandler, "Probe"), DbDescError, kFunctionMissing, {"pfOpenExtPackage"});
}

}  // namespace
