#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "VokUtils/RecordId.h"

class VokBuf;

// The parent id of the commands that have no parent.
constexpr int32_t kTopLevel = 0;

// One command of an application's menu.
struct CommandRec {
  int32_t id = 0;
  int32_t parentId = kTopLevel;
  int32_t moduleId = kNoId;
  int32_t iconId = kNoId;
  int32_t order = 0;        // Among the siblings, smaller first.
  std::string displayPart;  // The short name without its link part.
  std::string name;         // In the current language.
  bool constant = false;    // Always allowed, without a right.
  bool showInMenu = false;
  bool showInObar = false;
  bool enabled = false;
  bool newSegment = false;
  bool canLink = false;  // Links may point at it.
  bool isLink = false;   // Stands for the linkable command that its link part names.
  bool abstract = false;
  std::string extraText1;  // The extra texts are never stored.
  std::string extraText2;
  std::string shortcut;
  std::string linkPart;
  std::string rawShortName;  // The short name as stored.

  bool operator==(const CommandRec&) const = default;
};

// One named value of a command.
struct ParameterRec {
  int32_t id = kNoId;
  int32_t commandId = kNoId;
  std::string name;
  std::string value;
};

struct IconRec {
  static constexpr size_t kImageSize = 4096;

  // Whether the image starts with the buffer's bytes. An empty buffer equals nothing.
  bool ImageEquals(const VokBuf& buffer) const;

  int32_t id = kNoId;
  std::string name;
  std::array<uint8_t, kImageSize> image = {};
};

// A short name may enclose a link part in percent signs: "OPEN%FILE%X" has the display part "OPENX" and the
// link part "FILE". Without a second sign the link part runs to the end.
void SplitShortName(const std::string& rawShortName, std::string& displayPart, std::string& linkPart);
// The display part, then the link part.
std::pair<std::string, std::string> SplitShortNamePair(const std::string& rawShortName);
bool HasLinkPart(const std::string& shortName);
std::string JoinShortName(const std::string& displayPart, const std::string& linkPart);

// The stored flag word, from bit 0: enabled, constant, newSegment, showInMenu, showInObar, canLink, isLink,
// abstract.
void UnpackItemFlags(int32_t flags, CommandRec& item);
uint16_t PackItemFlags(const CommandRec& item);

// Sets these seven fields and no other.
void FillItem(CommandRec& item, int32_t id, int32_t parentId, int32_t moduleId, int32_t iconId, int32_t order,
              const std::string& rawShortName, const std::string& name);
