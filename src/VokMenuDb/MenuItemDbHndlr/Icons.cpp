/*
 * Keeps the icon rows of the database and the icons of the model in step: a save writes the row
 * first and changes the model only after it. New and changed icons alike are built by MakeIcon,
 * which checks the image size, and stored through WriteIconRow. The image bytes travel in a copy
 * of the whole record image, not through a field setter.
 */
#include <algorithm>
#include <memory>
#include <new>

#include "VokMenuDb/MenuItemDbHndlr.h"
#include "VokMenuDb/MenuItemDbHndlr/Refusal.h"

namespace {

// The required size comes first in the message, so an empty buffer gives a text that ends in "/0".
void RequireIconSize(size_t size) {
  if (size == IconRec::kImageSize) return;
  const std::string sizes = std::to_string(IconRec::kImageSize) + "/" + std::to_string(size);
  throw VokExceptBaseArg(kSizeMismatch, ThrowLocation::Here(), StrVector("Reqsize/Size: " + sizes));
}

// A copy of the record image, in which ICO_ICON is known to have an icon's size.
std::unique_ptr<uint8_t[]> CopyIconRow(const DbDesc& database) {
  // A column of another length throws here, before any bytes are moved into or out of an icon's
  // image.
  RequireIconSize(database.GetFieldLength("ICONS", "ICO_ICON", /*textLength=*/false));
  uint8_t* row = nullptr;
  if (!database.CopyImage(row, "ICONS")) throw std::bad_alloc();
  return std::unique_ptr<uint8_t[]>(row);
}

}  // namespace

void MenuItemDbHandler::ReadIconRow(IconRec& icon) {
  const DbDesc& database = database_.Require();
  icon.id = iconsTable_.Field("ICO_ID").GetLong();
  icon.name = iconsTable_.Field("ICO_NAME").GetString();
  database.GetFieldBytes(CopyIconRow(database).get(), icon.image.data(), "ICONS", "ICO_ICON");
}

void MenuItemDbHandler::WriteIconRow(const IconRec& icon) {
  DbDesc& database = database_.Require();
  iconsTable_.Field("APP_ID").SetLong(appId_);
  iconsTable_.Field("ICO_ID").SetLong(icon.id);
  iconsTable_.Field("ICO_NAME").SetString(icon.name);
  // Copied only after the fields above are set: SetImage puts the whole row back, and an earlier
  // copy would undo them.
  const auto row = CopyIconRow(database);
  database.PutFieldBytes(row.get(), icon.image.data(), "ICONS", "ICO_ICON");
  database.SetImage(row.get(), "ICONS");
}

void MenuItemDbHandler::MakeIcon(IconRec& icon, int32_t id, const std::string& name, const VokBuf& image) {
  icon.id = id;
  icon.name = name;
  RequireIconSize(image.Size());
  std::copy_n(image.Data(), icon.image.size(), icon.image.begin());
}

IconRec* MenuItemDbHandler::SaveNewIcon(const std::string& name, const VokBuf& image, bool raise) {
  if (FindIcon(name, /*raise=*/false) != nullptr) {
    Refuse(raise, kEntryExists, StrVector(name));
    return nullptr;
  }
  IconRec icon;
  // An image of the wrong size throws here whatever raise says, with neither row nor model
  // changed.
  MakeIcon(icon, iconsTable_.GetNextId(), name, image);
  // WriteIconRow starts from the current image, so values left by an earlier row would otherwise
  // be stored with this one.
  iconsTable_.ClearImage();
  WriteIconRow(icon);
  iconsTable_.NewRec();
  return AddIcon(icon, /*raise=*/false);
}

bool MenuItemDbHandler::SaveIconImage(int32_t id, const VokBuf& image, bool raise, bool positioned) {
  if (!HasIcon(id)) return Refuse(raise, kEntryMissing, StrVector("IcoId") << id);
  // The name stays as it is held, so it needs no check for duplicates, unlike in SaveIcon.
  return RewriteIcon(id, IconName(id, /*raise=*/true), image, positioned);
}

bool MenuItemDbHandler::SaveIcon(int32_t id, const std::string& name, const VokBuf& image, bool raiseMissing,
                                 bool raiseDuplicate, bool positioned) {
  if (!HasIcon(id)) return Refuse(raiseMissing, kEntryMissing, StrVector("IcoId") << id);
  if (FindIcon(name, /*raise=*/false) != nullptr) {
    return Refuse(raiseDuplicate, kEntryExists, StrVector("Name") << name);
  }
  return RewriteIcon(id, name, image, positioned);
}

bool MenuItemDbHandler::EraseIcon(int32_t id, bool clearReferences, bool raise, bool positioned) {
  if (!HasIcon(id)) return Refuse(raise, kEntryMissing, StrVector("IcoId") << id);
  PrepareWrite(iconsTable_, positioned);
  iconsTable_.Field("ICO_ID").SetLong(id);
  return EraseReferenced(iconsTable_, "ICO_DEL", id, &CommandRec::iconId, clearReferences,
                         [&] { return DeleteIcon(id, /*raise=*/false); });
}

bool MenuItemDbHandler::RewriteIcon(int32_t id, const std::string& name, const VokBuf& image,
                                    bool positioned) {
  IconRec icon;
  MakeIcon(icon, id, name, image);
  iconsTable_.ClearImage();
  PrepareWrite(iconsTable_, positioned);
  WriteIconRow(icon);
  // Where the row could not be modified, the model is not touched and keeps the old icon.
  return iconsTable_.ModRec(/*raise=*/false) && UpdateIcon(icon, /*raise=*/true);
}
