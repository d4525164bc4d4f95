// The icons of the application.

#include <algorithm>

#include "VokUtils/MenuItemHndlr.h"
#include "VokUtils/VokUtils/Case.h"

IconRec* MenuItemHandler::AddIcon(const IconRec& icon, bool raise) {
  if (!HasIcon(icon.id)) return HoldRecord(icons_, icon.id, icon);
  if (raise) throw VokExceptMenu(kIconHeld, ThrowLocation::Here(), StrVector(icon.name));
  return nullptr;
}

bool MenuItemHandler::UpdateIcon(const IconRec& icon, bool raise) {
  IconRec* held = GetIcon(icon.id, raise);
  if (held == nullptr) return false;
  *held = icon;
  return true;
}

bool MenuItemHandler::DeleteIcon(int32_t id, bool raise) {
  if (GetIcon(id, raise) == nullptr) return false;
  TakeIcon(id);
  return true;
}

IconRec* MenuItemHandler::GetIcon(int32_t id, bool raise) const {
  IconRec* icon = HeldRecord(icons_, id);
  if (icon == nullptr && raise) throw VokExceptMenu(kIconMissing, ThrowLocation::Here(), StrVector(id));
  return icon;
}

std::string MenuItemHandler::IconName(int32_t id, bool raise) const {
  const IconRec* icon = GetIcon(id, raise);
  return icon != nullptr ? icon->name : "";
}

IconRec* MenuItemHandler::FindIcon(const std::string& name, bool raise) const {
  const std::string upper = ToUpperCopy(name);
  for (const auto& [id, icon] : icons_) {
    if (icon->name == upper) return icon.get();
  }
  if (raise) throw VokExceptMenu(kIconMissing, ThrowLocation::Here(), StrVector("MenuIcon") << upper);
  return nullptr;
}

int32_t MenuItemHandler::IconId(const std::string& name, bool raise) const {
  const IconRec* icon = FindIcon(name, raise);
  return icon != nullptr ? icon->id : kNoId;
}

bool MenuItemHandler::GetIcons(std::map<int32_t, IconRec*>& icons) const {
  icons.clear();
  for (const auto& [id, icon] : icons_) icons.emplace(id, icon.get());
  return !icons.empty();
}

bool MenuItemHandler::ListIconNames(std::map<int32_t, std::string>& names) const {
  names.clear();
  for (const auto& [id, icon] : icons_) names.emplace(id, icon->name);
  return !names.empty();
}

bool MenuItemHandler::HasIconImage(const VokBuf& image, int32_t exceptId) const {
  return std::ranges::any_of(icons_, [&](const auto& held) {
    return !IsExcepted(held.first, exceptId) && held.second->ImageEquals(image);
  });
}
