#include "VokUtils/MenuRecords.h"

#include <tuple>

#include "VokUtils/VokBuf.h"

namespace {

constexpr char kLinkMark = '%';

constexpr std::array kFlagsByBit = {&CommandRec::enabled,    &CommandRec::constant,   &CommandRec::newSegment,
                                    &CommandRec::showInMenu, &CommandRec::showInObar, &CommandRec::canLink,
                                    &CommandRec::isLink,     &CommandRec::abstract};

}  // namespace

bool IconRec::ImageEquals(const VokBuf& buffer) const {
  return buffer.Size() <= image.size() && buffer == image.data();
}

void SplitShortName(const std::string& rawShortName, std::string& displayPart, std::string& linkPart) {
  std::tie(displayPart, linkPart) = SplitShortNamePair(rawShortName);
}

std::pair<std::string, std::string> SplitShortNamePair(const std::string& rawShortName) {
  const size_t open = rawShortName.find(kLinkMark);
  if (open == std::string::npos) return {rawShortName, ""};
  const size_t close = rawShortName.find(kLinkMark, open + 1);
  if (close == std::string::npos) return {rawShortName.substr(0, open), rawShortName.substr(open + 1)};
  return {rawShortName.substr(0, open) + rawShortName.substr(close + 1),
          rawShortName.substr(open + 1, close - open - 1)};
}

bool HasLinkPart(const std::string& shortName) { return shortName.find(kLinkMark) != std::string::npos; }

std::string JoinShortName(const std::string& displayPart, const std::string& linkPart) {
  return linkPart.empty() ? displayPart : displayPart + kLinkMark + linkPart;
}

void UnpackItemFlags(int32_t flags, CommandRec& item) {
  for (size_t bit = 0; bit < kFlagsByBit.size(); ++bit) item.*kFlagsByBit[bit] = (flags >> bit & 1) != 0;
}

uint16_t PackItemFlags(const CommandRec& item) {
  uint16_t flags = 0;
  for (size_t bit = 0; bit < kFlagsByBit.size(); ++bit) flags |= item.*kFlagsByBit[bit] << bit;
  return flags;
}

void FillItem(CommandRec& item, int32_t id, int32_t parentId, int32_t moduleId, int32_t iconId, int32_t order,
              const std::string& rawShortName, const std::string& name) {
  item.id = id;
  item.parentId = parentId;
  item.moduleId = moduleId;
  item.iconId = iconId;
  item.order = order;
  item.rawShortName = rawShortName;
  item.name = name;
}
