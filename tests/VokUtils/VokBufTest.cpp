#include "VokUtils/VokBuf.h"

#include <new>

#include "support/Raises.h"

namespace {

using namespace std::string_literals;

std::string Bytes(const VokBuf& buffer) { return {buffer.Data(), buffer.Data() + buffer.Size()}; }

TEST(ByteBuffer, TextsEndAtTheirFirstZeroAndKeepATerminator) {
  VokBuf buffer(""s);
  EXPECT_EQ(Bytes(buffer), "\0"s);
  buffer = "ab\0cd"s;
  buffer.Append("e\0f"s).Append("g").Append('x', 2).Append("yz", 1).Append(VokBuf('!', 1));
  EXPECT_EQ(Bytes(buffer), "ab\0e\0g\0xxy!"s);
}

TEST(ByteBuffer, HoldsNoBlockWhenEmpty) {
  EXPECT_EQ(VokBuf('x', 0).Data(), nullptr);
  EXPECT_EQ(VokBuf("abc", 3).Assign(nullptr, 3).Size(), 0u);
  VokBuf buffer("abc", 3);
  buffer.Attach(new uint8_t[1], 0);
  EXPECT_EQ(buffer.Data(), nullptr);
}

TEST(ByteBuffer, OnlyAChangeOfTheBlockResetsThePosition) {
  VokBuf buffer("abcde", 5);
  buffer.Position().SetPos(5);
  buffer.Append(nullptr, 3).Append("x", 0).Append(nullptr).Append(VokBuf()).Append('x', 0);
  buffer.WriteAt(0, "A", 1, /*raise=*/true);
  EXPECT_THROW(buffer.Append("x", UINT32_MAX - 4), std::bad_alloc);
  EXPECT_EQ(Bytes(buffer), "Abcde");
  EXPECT_EQ(buffer.Position().Pos(), 5u);
  EXPECT_EQ(buffer.Append("f", 1).Position().Pos(), 0u);
}

TEST(ByteBuffer, ACopyHasItsOwnBlockAndPosition) {
  VokBuf original("abcde", 5);
  original.Position().SetPos(3);
  VokBuf copy = original;
  original.Clear();
  EXPECT_EQ(Bytes(copy), "abcde");
  EXPECT_EQ(copy.Position().MovePos(2, /*raise=*/true), 5u);
}

TEST(ByteBuffer, MayBeFilledFromItself) {
  VokBuf buffer("abc", 3);
  buffer.Position().SetPos(2);
  buffer = *&buffer;
  EXPECT_EQ(buffer.Position().Pos(), 2u);
  EXPECT_EQ(Bytes(buffer.Append(buffer)), "abcabc");
  EXPECT_EQ(Bytes(buffer.Assign(buffer.Data() + 1, 4)), "bcab");
  buffer.WriteAt(1, buffer.Data(), 3, /*raise=*/true);
  buffer.Attach(buffer.Data(), buffer.Size());
  EXPECT_EQ(Bytes(buffer), "bbca");
}

TEST(ByteBuffer, HandsItsBlockOver) {
  VokBuf from("abc", 3), to("old", 3);
  uint8_t* data = nullptr;
  uint32_t size = 0;
  from.Detach(data, size);
  to.Attach(data, size);
  EXPECT_TRUE(from.IsEmpty());
  EXPECT_EQ(to.Data(), data);
  EXPECT_EQ(Bytes(to), "abc");
}

TEST(ByteBuffer, WritesOnlyInsideItsBlock) {
  VokBuf buffer("abcde", 5);
  EXPECT_TRUE(buffer.WriteAt(3, "XY", 2, /*raise=*/false));
  EXPECT_TRUE(buffer.WriteAt(5, nullptr, 0, /*raise=*/false));
  EXPECT_TRUE(buffer.WriteAt(0, nullptr, 3, /*raise=*/true));
  EXPECT_FALSE(buffer.WriteAt(4, nullptr, 2, /*raise=*/false));
  EXPECT_FALSE(buffer.WriteAt(UINT32_MAX, "12", 2, /*raise=*/false));
  EXPECT_RAISES(buffer.WriteAt(4, "12", 2, /*raise=*/true), VokExceptBaseArg, 12, {"5", "4"});
  EXPECT_EQ(Bytes(buffer), "abcXY");
}

TEST(ByteBuffer, ThePositionStaysInsideTheBlock) {
  VokBuf buffer("abcde", 5);
  VokBufPos& position = buffer.Position().SetPos(2);
  EXPECT_RAISES(position.SetPos(6), VokExceptBaseArg, 10, {"6"});
  EXPECT_RAISES(position.MovePos(4, /*raise=*/true), VokExceptBaseArg, 10, {"4"});
  EXPECT_RAISES(position.MovePos(-3, /*raise=*/true), VokExceptBaseArg, 11, {"-3"});
  EXPECT_EQ(position.Pos(), 2u);
  EXPECT_EQ(position.MovePos(INT32_MAX, /*raise=*/false), 5u);
  EXPECT_EQ(position.MovePos(INT32_MIN, /*raise=*/false), 0u);
}

TEST(ByteBuffer, ComparesWithBuffersAndRawBytes) {
  const VokBuf empty, ab("ab", 2);
  EXPECT_TRUE(empty == VokBuf() && empty == nullptr && empty != "" && empty != ab);
  EXPECT_TRUE(ab == VokBuf("ab", 2) && ab != VokBuf("abc", 3) && ab != VokBuf("ax", 2) && ab != empty);
  EXPECT_TRUE(ab == "abc" && ab != "ax" && ab != nullptr);
}

}  // namespace
