// The text search among commands.

#include <algorithm>

#include "VokUtils/MenuItemHndlr.h"
#include "VokUtils/VokUtils.h"

namespace {

// Indexes the counts of FindAllByText.
enum Match { kExactMatch, kOtherMatch };

class TextMatcher {
 public:
  TextMatcher(const std::string& text, bool wildcard, bool wholeWord, bool ignoreCase,
              const std::locale* locale)
      : wildcard_(wildcard),
        wholeWord_(wholeWord),
        ignoreCase_(ignoreCase),
        locale_(locale),
        key_(Folded(text)) {}

  std::optional<Match> Compare(const std::string& text) const {
    const std::string value = Folded(text);
    if (!Fits(value)) return std::nullopt;
    return value == key_ ? kExactMatch : kOtherMatch;
  }

 private:
  std::string Folded(const std::string& text) const {
    if (!ignoreCase_) return text;
    return locale_ != nullptr ? ToUpperCopy(text, locale_) : ToUpperCopy(text);
  }

  bool Fits(const std::string& value) const {
    if (wildcard_) return WildcardMatch(key_.c_str(), value.c_str());
    return value.starts_with(key_) &&
           (!wholeWord_ || value.size() == key_.size() || IsSpace(value, key_.size(), 1, locale_));
  }

  bool wildcard_;
  bool wholeWord_;
  bool ignoreCase_;
  const std::locale* locale_;
  std::string key_;
};

}  // namespace

MenuItemHandler::ItemList MenuItemHandler::SearchOrder(bool sortByOrder, int32_t parentId, int32_t startId,
                                                       bool includeStart, bool recursive,
                                                       bool wrapAround) const {
  ItemList items;
  GetChildren(HasItem(parentId) ? parentId : kTopLevel, items, sortByOrder, recursive);
  auto start = std::ranges::find(items, startId != kTopLevel ? GetItem(startId, /*raise=*/false) : nullptr);
  if (start == items.end()) return items;
  if (!includeStart) ++start;
  if (wrapAround) {
    std::ranges::rotate(items, start);
  } else {
    items.erase(items.begin(), start);
  }
  return items;
}

CommandRec* MenuItemHandler::FindByText(const std::string& text, std::string CommandRec::*member,
                                        bool sortByOrder, int32_t parentId, int32_t startId,
                                        bool includeStart, bool recursive, bool wildcard, bool wholeWord,
                                        bool wrapAround, bool ignoreCase, const std::locale* locale) const {
  const TextMatcher matcher(text, wildcard, wholeWord, ignoreCase, locale);
  for (CommandRec* item : SearchOrder(sortByOrder, parentId, startId, includeStart, recursive, wrapAround)) {
    if (matcher.Compare(item->*member).has_value()) return item;
  }
  return nullptr;
}

bool MenuItemHandler::FindAllByText(const std::string& text, ItemList& items, std::string CommandRec::*member,
                                    bool sortByOrder, int32_t parentId, int32_t startId, bool includeStart,
                                    bool recursive, bool wildcard, bool wholeWord, bool wrapAround,
                                    bool ignoreCase, const std::locale* locale, int32_t* counts) const {
  items.clear();
  const TextMatcher matcher(text, wildcard, wholeWord, ignoreCase, locale);
  for (CommandRec* item : SearchOrder(sortByOrder, parentId, startId, includeStart, recursive, wrapAround)) {
    const std::optional<Match> match = matcher.Compare(item->*member);
    if (!match.has_value()) continue;
    items.push_back(item);
    if (counts != nullptr) ++counts[*match];
  }
  return !items.empty();
}
