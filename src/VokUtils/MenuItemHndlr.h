#pragma once

#include <cstdint>
#include <functional>
#include <locale>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "VokUtils/MenuRecords.h"
#include "VokUtils/RecordIndex.h"
#include "VokUtils/VokExceptMenu.h"

// The menu of one application, in memory: a tree of commands, with their modules, parameters and icons.
//
// - The model owns its records. A pointer to one lasts until it is deleted or the model is cleared or
//   assigned. A record may be changed through its pointer. It stays filed under the parent id and the display
//   part that it was added or last updated with, until its next update:
//   - the walks through a parent's children (GetChildren, FindChild, FindByPath, IsChildNameFree,
//     ShortNameTakenUnder and those built on them) take the children filed under the parent, and read each
//     one's display part and other members as they are now;
//   - the look-ups by display part (GetItemsByShortName, ShortNameTaken, LinkableShortNameTaken,
//     FindLinkable, LinkTarget and those built on them) take the commands filed under the display part, and
//     read their other members as they are now.
// - An operation with a raise flag raises VokExceptMenu when it fails, or gives null, false, kNoId or "".
// - An operation that fills a list appends to it unless it says otherwise; a map of held records is replaced.
//   The result is whether the list or map holds anything afterwards.
// - Texts are compared exactly, so an argument that is upper-cased finds only names stored in upper case.
// - Stored rows can make a command its own ancestor: a walk ends where it would meet a command again.
class MenuItemHandler {
 public:
  using ItemList = std::vector<CommandRec*>;
  using IdList = std::vector<int32_t>;
  // Command id to language and name.
  using AllCommandNames = std::multimap<int32_t, std::pair<std::string, std::string>>;

  MenuItemHandler() = default;
  MenuItemHandler(const MenuItemHandler& other);
  MenuItemHandler& operator=(const MenuItemHandler&) = delete;
  virtual ~MenuItemHandler() = default;

  // The operations that a subclass may override, in the order of their slots.

  // A new parent id or display part files it after the commands already there. Failure changes nothing.
  virtual bool UpdateItem(const CommandRec& item, bool raise);
  // Its parameters go too. Its children stay, with their parent id.
  virtual bool DeleteItem(int32_t id, bool raise);
  // DeleteNonConstant or DeleteAll.
  virtual void ClearModel(bool keepConstant);
  virtual bool IsOpen() const { return opened_; }
  virtual bool IsEmpty() const { return items_.empty(); }
  virtual bool AddModule(int32_t id, const std::string& name, bool raise);
  virtual bool SetModuleName(int32_t id, const std::string& name, bool raise);
  virtual bool DeleteModule(int32_t id, bool raise);
  virtual ParameterRec* AddParameter(const ParameterRec& parameter, bool raise);
  // A new command id moves it to that command.
  virtual bool UpdateParameter(const ParameterRec& parameter, bool raise);
  virtual bool DeleteParameter(int32_t id, bool raise);
  // False when the command had none.
  virtual bool DeleteParametersOf(int32_t commandId);
  virtual IconRec* AddIcon(const IconRec& icon, bool raise);
  virtual bool UpdateIcon(const IconRec& icon, bool raise);
  virtual bool DeleteIcon(int32_t id, bool raise);
  // False for null.
  virtual bool IsItemAllowed(const CommandRec* item) const;
  // The model itself has no names to read: these fill nothing and give false.
  virtual bool ReadAllCommandNames(AllCommandNames& names);
  virtual bool ReadCommandNames(std::map<std::string, std::string>& names, int32_t commandId);
  virtual bool ReadLanguageNames(std::map<int32_t, std::string>& names, const std::string& language);

  // The whole model.

  // Clears the model and copies the commands, parameters and modules: not the icons, nor the language.
  // Assigning a model to itself changes nothing.
  MenuItemHandler& AssignModel(const MenuItemHandler& other);
  void DeleteAll();
  // Keeps the commands that the top level reaches through constant ones alone; all, when there are none.
  void DeleteNonConstant();
  void DeleteBrokenLinks();

  // Commands.

  // Returns the held copy.
  CommandRec* AddItem(const CommandRec& item, bool raise);
  CommandRec* GetItem(int32_t id, bool raise) const;
  bool HasItem(int32_t id) const { return items_.contains(id); }
  CommandRec* SetItemTexts(int32_t id, const std::string& extraText1, const std::string& extraText2,
                           const std::string& shortcut, bool raise);
  // Builds a record, with the extra texts and the shortcut of the held command of that id. This form splits
  // the short name and unpacks the flag word.
  CommandRec& MakeItem(CommandRec& item, int32_t id, int32_t parentId, int32_t moduleId, int32_t iconId,
                       int32_t order, const std::string& rawShortName, const std::string& name,
                       int32_t flags) const;
  CommandRec& MakeItem(CommandRec& item, int32_t id, int32_t parentId, int32_t moduleId, int32_t iconId,
                       int32_t order, const std::string& displayPart, const std::string& name,
                       const std::string& linkPart, const std::string& rawShortName, bool constant,
                       bool showInMenu, bool showInObar, bool enabled, bool newSegment, bool canLink,
                       bool isLink, bool abstract) const;
  // These two replace the list.
  bool GetItemsByIds(const IdList& ids, ItemList& items, bool raise) const;
  bool GetItemsByShortName(const std::string& displayPart, ItemList& items) const;
  // These three upper-case the display part.
  bool ShortNameTaken(const std::string& displayPart, int32_t exceptId) const;
  bool ShortNameTakenUnder(int32_t parentId, const std::string& displayPart, int32_t exceptId) const;
  bool LinkableShortNameTaken(const std::string& displayPart, int32_t exceptId) const;

  // Down the tree. Siblings come in filing order unless sorted; a recursive walk goes depth first.

  bool HasChildren(int32_t id) const { return byParent_.Contains(id); }
  // All of them, or at least one.
  bool HaveChildren(const IdList& ids, bool all) const;
  bool GetChildren(int32_t parentId, ItemList& items, bool sortByOrder, bool recursive) const;
  bool GetChildIds(int32_t parentId, IdList& ids, bool sortByOrder, bool recursive) const;
  // In these two, a path that names no command stands for the top level.
  bool GetChildren(const std::string& path, ItemList& items, bool sortByOrder, bool recursive,
                   bool byRawShortName) const;
  bool GetChildIds(const std::string& path, IdList& ids, bool sortByOrder, bool recursive,
                   bool byRawShortName) const;
  // The children whose flag has that value; only those are descended into.
  bool CollectByFlag(int32_t parentId, bool value, bool CommandRec::*flag, ItemList& items,
                     bool recursive) const;
  bool IsInSubtree(int32_t parentId, int32_t id, bool recursive) const;
  bool IsInSubtree(const std::string& path, int32_t id, bool recursive) const;

  // Up the tree, and paths. A chain is listed from the top down, and starts at stopId when it meets it.

  bool HasParent(int32_t id) const;
  // Replaces the list. Without raise, a parent that is not held ends the chain.
  bool GetAncestors(int32_t id, ItemList& items, int32_t stopId, bool includeSelf, bool raise) const;
  bool GetAncestorIds(int32_t id, IdList& ids, int32_t stopId, bool includeSelf, bool raise) const;
  bool GetNonConstantAncestorIds(int32_t id, IdList& ids, int32_t stopId, bool includeSelf, bool raise) const;
  // Replaces the list when the command is held. A parent that is not held ends the chain.
  bool PathItems(int32_t id, ItemList& items, bool raise) const;
  // The parts joined by '.'. A parent that is not held raises, whatever the flag.
  std::string PathText(int32_t id, int32_t stopId, bool raise, bool byRawShortName) const;
  CommandRec* FindChild(int32_t parentId, const std::string& name, bool raise, bool byRawShortName) const;
  // The path is upper-cased. An empty one gives null and never raises.
  CommandRec* FindByPath(const std::string& path, bool raise, bool byRawShortName) const;
  CommandRec* FindByPath(const std::string& path, int32_t parentId, bool raise, bool byRawShortName) const;
  // `found`, when given, receives the child of that display part, or null.
  bool IsChildNameFree(int32_t parentId, const std::string& name, int32_t exceptId, CommandRec** found) const;

  // Links. A link stands for the first command with canLink whose display part is the link's link part.

  CommandRec* FindLinkable(const std::string& displayPart, bool raise) const;
  int32_t LinkableId(const std::string& displayPart) const;
  CommandRec* LinkTarget(int32_t id, bool raise) const;
  // The target of a link; any other command itself.
  CommandRec* Resolve(int32_t id, bool raise) const;
  // Also true for a command that is not held.
  bool IsBrokenLink(int32_t id, bool raise) const;
  // Whether a linkable command shares its display part with another that is no link. `items`, when given,
  // receives every command of that display part. Raises when the command is not held.
  bool FindShortNameClashes(int32_t id, ItemList* items) const;

  // What may be run.

  bool IsIdAllowed(int32_t id) const;
  bool IsPathAllowed(const std::string& path) const;
  bool IsShortNameAllowed(const std::string& displayPart) const;
  // A child of a linkable command. Raises when either is missing.
  bool IsChildAllowed(const std::string& displayPart, const std::string& childName) const;

  // Text search among the parent's children, from startId when it is one of them. A parent that is not held
  // stands for the top level. The member matches when it starts with the text, or, with wildcard, fits it.

  CommandRec* FindByText(const std::string& text, std::string CommandRec::*member, bool sortByOrder,
                         int32_t parentId, int32_t startId, bool includeStart, bool recursive, bool wildcard,
                         bool wholeWord, bool wrapAround, bool ignoreCase, const std::locale* locale) const;
  // Replaces the list. When given, counts[0] grows by the exact matches and counts[1] by the others.
  bool FindAllByText(const std::string& text, ItemList& items, std::string CommandRec::*member,
                     bool sortByOrder, int32_t parentId, int32_t startId, bool includeStart, bool recursive,
                     bool wildcard, bool wholeWord, bool wrapAround, bool ignoreCase,
                     const std::locale* locale, int32_t* counts) const;

  // The language of the command names.

  const std::string& GetLanguage() const { return language_; }
  void StoreLanguage(const std::string& language) { language_ = language; }
  // Also renames the commands for which ReadLanguageNames has a name. Where that fails, the language and the
  // names stay as they were.
  void SetLanguage(const std::string& language);

  // Modules. Deleting one leaves the commands that refer to it alone.

  // kNoId never raises.
  std::string ModuleName(int32_t id, bool raise) const;
  // The lowest id of that name.
  int32_t ModuleId(const std::string& name, bool raise) const;
  bool GetModules(std::map<int32_t, std::string>& modules) const;
  bool HasModule(int32_t id) const { return modules_.contains(id); }
  bool HasModuleName(const std::string& name, int32_t exceptId) const;

  // Parameters. Their command need not be held.

  // kNoId never raises.
  ParameterRec* GetParameter(int32_t id, bool raise) const;
  // The name is upper-cased.
  ParameterRec* FindParameter(int32_t commandId, const std::string& name, bool raise) const;
  bool GetParametersOf(int32_t commandId, std::map<int32_t, ParameterRec*>& parameters) const;
  // Names and values, in filing order.
  bool GetParameterValues(int32_t commandId, std::vector<std::pair<std::string, std::string>>& values) const;
  bool HasParameter(int32_t id) const { return parameters_.contains(id); }
  bool HasParameterName(int32_t commandId, const std::string& name, int32_t exceptId) const;

  // Icons. Deleting one leaves the commands that refer to it alone.

  IconRec* GetIcon(int32_t id, bool raise) const;
  std::string IconName(int32_t id, bool raise) const;
  // These two upper-case the name.
  IconRec* FindIcon(const std::string& name, bool raise) const;
  int32_t IconId(const std::string& name, bool raise) const;
  bool GetIcons(std::map<int32_t, IconRec*>& icons) const;
  bool ListIconNames(std::map<int32_t, std::string>& names) const;
  bool HasIcon(int32_t id) const { return icons_.contains(id); }
  bool HasIconImage(const VokBuf& image, int32_t exceptId) const;

 protected:
  // Every command stands under the one key, and so in the order of adding.
  using ItemOrder = RecordIndex<std::monostate, CommandRec>;
  using ItemsByParent = RecordIndex<int32_t, CommandRec>;
  using ItemsByShortName = RecordIndex<std::string, CommandRec>;
  using ParametersByCommand = RecordIndex<int32_t, ParameterRec>;

  const RecordsById<CommandRec>& Items() const { return items_; }
  // One held command, as a walk through all of them sees it.
  struct HeldItem {
    int32_t id;
    CommandRec* item;
  };
  // Every held command, in ascending id order: made when asked for, and again after commands came or went.
  const std::vector<HeldItem>& ItemsInIdOrder() const;
  // For ReadLanguageNames: adds the name unless the map has one for the id already, and says which. The entry
  // is one that an earlier SetLanguage is done with, while there are such, so that reading the names of every
  // command again and again allocates nothing. Ids in ascending order are added fastest.
  std::pair<std::map<int32_t, std::string>::iterator, bool> AddLanguageName(
      std::map<int32_t, std::string>& names, int32_t id, std::string_view name);
  // For ReadLanguageNames: SetLanguage is asking, and the commands take the names read, all of them, once the
  // reading returns. The language is then GetLanguage().
  bool IsSwitchingLanguage() const { return switchingLanguage_; }
  // Another child of the same parent with the same display part, or null.
  CommandRec* FindTwin(const CommandRec& item) const;
  // The order that the parent's children end with sorted by order; none without children.
  std::optional<int32_t> HighestChildOrder(int32_t parentId) const;

  // Each of these changes one container and leaves the others to its caller.
  std::unique_ptr<CommandRec> TakeItem(int32_t id) {
    ForgetIdOrder();
    return TakeRecord(items_, id);
  }
  std::unique_ptr<ParameterRec> TakeParameter(int32_t id) { return TakeRecord(parameters_, id); }
  std::unique_ptr<IconRec> TakeIcon(int32_t id) { return TakeRecord(icons_, id); }
  static void UnlinkFromParent(int32_t parentId, ItemsByParent& index, const CommandRec* item);
  static void UnlinkFromShortName(const std::string& displayPart, ItemsByShortName& index,
                                  const CommandRec* item);
  static void RemoveFromOrder(ItemOrder& order, const CommandRec* item);
  static void UnlinkParameter(ParametersByCommand& index, const ParameterRec* parameter, int32_t commandId);
  void FreeItems() {
    ForgetIdOrder();
    items_.clear();
  }
  static void FreeParameters(RecordsById<ParameterRec>& parameters) { parameters.clear(); }
  static void FreeIcons(RecordsById<IconRec>& icons) { icons.clear(); }

  // Set by a persistent subclass.
  bool opened_ = false;

 private:
  using ItemFilter = std::function<bool(const CommandRec&)>;

  // These take the record out of every container; null when it is not held.
  std::unique_ptr<CommandRec> WithdrawItem(int32_t id);
  std::unique_ptr<ParameterRec> WithdrawParameter(int32_t id);
  void ForgetIdOrder() const { idOrderKnown_ = false; }
  // Chooses the commands first, then deletes them in id order.
  void DeleteItemsWhere(const std::function<bool(int32_t id, const CommandRec&)>& isDoomed);
  bool WalkDown(int32_t parentId, ItemList& items, bool sortByOrder, bool recursive,
                const ItemFilter& accepts) const;
  // The command and its ancestors, from the top down.
  ItemList ChainTo(CommandRec* item, std::optional<int32_t> stopId, bool raise) const;
  // The commands that a text search looks at, in its order.
  ItemList SearchOrder(bool sortByOrder, int32_t parentId, int32_t startId, bool includeStart, bool recursive,
                       bool wrapAround) const;

  RecordsById<CommandRec> items_;
  mutable std::vector<HeldItem> idOrder_;  // Of items_, when known.
  mutable bool idOrderKnown_ = false;
  ItemOrder order_;
  ItemsByParent byParent_;
  ItemsByShortName byShortName_;
  std::map<int32_t, std::string> modules_;
  RecordsById<ParameterRec> parameters_;
  ParametersByCommand byCommand_;
  RecordsById<IconRec> icons_;
  std::string language_;
  bool switchingLanguage_ = false;
  std::vector<std::map<int32_t, std::string>::node_type> spareNames_;  // For AddLanguageName.
};
