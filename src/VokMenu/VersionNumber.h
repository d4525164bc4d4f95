#pragma once

#include <array>
#include <cstdint>
#include <string>

// A version of four parts: major.minor.release.build.
class VersionNumber {
 public:
  static constexpr uint16_t kPartCount = 4;

  VersionNumber() = default;
  VersionNumber(uint16_t major, uint16_t minor, uint16_t release, uint16_t build)
      : parts_{major, minor, release, build} {}
  explicit VersionNumber(const char* text) { Parse(text); }
  explicit VersionNumber(const std::string& text) { Parse(text); }

  uint16_t Major() const { return parts_[0]; }
  uint16_t Minor() const { return parts_[1]; }
  uint16_t Release() const { return parts_[2]; }
  uint16_t Build() const { return parts_[3]; }
  void SetMajor(uint16_t major) { parts_[0] = major; }
  void SetMinor(uint16_t minor) { parts_[1] = minor; }
  void SetRelease(uint16_t release) { parts_[2] = release; }
  void SetBuild(uint16_t build) { parts_[3] = build; }

  // Never fails: empty pieces are skipped, a piece gives the low 16 bits of the number that it starts with,
  // and the parts left over become 0.
  void Parse(const char* text);
  void Parse(const std::string& text) { Parse(text.c_str()); }
  std::string ToString() const { return ToString(kPartCount); }
  // The first parts: at least one, and at most four.
  std::string ToString(uint16_t count) const;
  // Whether the parts from that index on are 0. A start above 4 counts as 0.
  bool IsZeroFrom(uint16_t start) const;

  // These hold for each of the first parts on its own, and so for a count of 0.
  static bool PartsEqual(const VersionNumber& a, const VersionNumber& b, uint16_t count);
  static bool AllPartsLess(const VersionNumber& a, const VersionNumber& b, uint16_t count);
  static bool AllPartsGreater(const VersionNumber& a, const VersionNumber& b, uint16_t count);
  // Digits and dots that make exactly that many pieces, empty ones included. A last dot starts no piece.
  static bool IsVersionText(const std::string& text, uint16_t count);

  // The major part decides first.
  friend auto operator<=>(const VersionNumber&, const VersionNumber&) = default;

 private:
  using Parts = std::array<uint16_t, kPartCount>;

  Parts parts_ = {};
};
