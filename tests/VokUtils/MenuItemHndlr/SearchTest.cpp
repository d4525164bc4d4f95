/*
 * Tests finding menu commands by the text in their name field. The fixture names the six sample
 * commands, and FindAll runs one Query through both search calls and returns the ids found. The
 * tests compare those ids with an expected list, so the scan order counts as well as the matches.
 */
#include "VokUtils/MenuItemHndlr/SampleMenu.h"

namespace {

using testing::ElementsAre;

struct Query {
  const char* text = "";
  bool sortByOrder = false;
  int32_t parentId = 0;
  int32_t startId = 0;
  bool includeStart = false;
  bool recursive = true;
  bool wildcard = false;
  bool wholeWord = false;
  bool wrapAround = false;
  bool ignoreCase = false;
  const std::locale* locale = nullptr;
};

class MenuModelSearch : public SampleMenu {
 protected:
  MenuModelSearch() {
    int32_t id = 0;
    for (const char* name : {"AB", "AB CD", "ABC", "ab", "XAB", "A_"}) Item(++id)->name = name;
  }

  // Also checks that the search for one finds the first of them.
  IdList FindAll(const Query& q, int32_t* counts = nullptr) const {
    // Ids reads through each pointer, so the search has to empty the list first or the null entry
    // would be dereferenced.
    ItemList items = {nullptr};
    const bool any = menu_.FindAllByText(q.text, items, &CommandRec::name, q.sortByOrder, q.parentId,
                                         q.startId, q.includeStart, q.recursive, q.wildcard, q.wholeWord,
                                         q.wrapAround, q.ignoreCase, q.locale, counts);
    EXPECT_EQ(
        menu_.FindByText(q.text, &CommandRec::name, q.sortByOrder, q.parentId, q.startId, q.includeStart,
                         q.recursive, q.wildcard, q.wholeWord, q.wrapAround, q.ignoreCase, q.locale),
        any ? items.front() : nullptr);
    return Ids(items);
  }
};

TEST_F(MenuModelSearch, ScansFromTheStartCommand) {
  // An empty text matches all names. Equal orders keep filing order, so 4 precedes 5 below command
  // 1. An unknown parent such as 99 stands for the top level. A start command outside the scanned
  // set is ignored: 6 is not at the top level, so the non-recursive scan still gives 1 and 2.
  const std::pair<Query, IdList> cases[] = {
      {{}, {1, 4, 3, 6, 5, 2}},
      {{.sortByOrder = true, .parentId = 1}, {3, 6, 4, 5}},
      {{.parentId = 99, .recursive = false}, {1, 2}},
      {{.parentId = 2}, {}},
      {{.startId = 6}, {5, 2}},
      {{.startId = 6, .includeStart = true}, {6, 5, 2}},
      {{.startId = 6, .wrapAround = true}, {5, 2, 1, 4, 3, 6}},
      {{.startId = 6, .includeStart = true, .wrapAround = true}, {6, 5, 2, 1, 4, 3}},
      {{.startId = 2}, {}},
      {{.startId = 2, .recursive = false, .wrapAround = true}, {1, 2}},
      {{.startId = 6, .recursive = false}, {1, 2}},
      {{.parentId = 1, .startId = 2}, {4, 3, 6, 5}},
  };
  for (const auto& c : cases) EXPECT_EQ(FindAll(c.first), c.second) << "case " << &c - cases;
}

TEST_F(MenuModelSearch, MatchesPrefixesWordsOrPatterns) {
  // Whole-word search refuses "ABC" but takes "AB CD", where a blank follows the text.
  const std::pair<Query, IdList> cases[] = {
      {{.text = "AB"}, {1, 3, 2}},
      {{.text = "AB", .wholeWord = true}, {1, 2}},
      {{.text = "aB", .wholeWord = true, .ignoreCase = true}, {1, 4, 2}},
      {{.text = "*AB", .wildcard = true}, {1, 5}},
      {{.text = "a?", .wildcard = true, .ignoreCase = true}, {1, 4, 6}},
      {{.text = "A?"}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FindAll(c.first), c.second) << "case " << &c - cases;
}

TEST_F(MenuModelSearch, UpperCasesByTheGivenLocale) {
  struct UnderscoreIsB : std::ctype<char> {
    char do_toupper(char c) const override { return c == '_' ? 'B' : c; }
    const char* do_toupper(char* first, const char* last) const override {
      for (; first != last; ++first) *first = do_toupper(*first);
      return last;
    }
  };
  // The locale owns the facet and deletes it. The facet turns "_" into "B" but leaves letters
  // alone, so "A_" finds "AB", while the "ab" of command 4 stays in lower case and is missed.
  const std::locale locale(std::locale::classic(), new UnderscoreIsB);
  EXPECT_THAT(FindAll({.text = "A_", .wholeWord = true, .ignoreCase = true, .locale = &locale}),
              ElementsAre(1, 6, 2));
}

TEST_F(MenuModelSearch, AddsExactAndOtherMatchesToTheCounts) {
  int32_t counts[2] = {10, 20};
  // "AB" and "ab" equal the text once case is ignored, so 10 becomes 12; "AB CD" merely starts
  // with it, so 20 becomes 21.
  FindAll({.text = "ab", .wholeWord = true, .ignoreCase = true}, counts);
  EXPECT_THAT(counts, ElementsAre(12, 21));
}

}  // namespace
