#pragma once

#include <algorithm>
#include <locale>

// A locale that every standard library can build, and that differs from the runtime's in each respect: '\xE1'
// is a letter with the capital '\xC1', and texts collate by length first. Having no name, it writes numbers
// as the user's default locale does, which is Hungarian wherever the tests run.
inline std::locale MadeUpLocale() {
  struct Letters : std::ctype<char> {
    Letters() : ctype(Table(), /*del=*/true) {}
    static const mask* Table() {
      auto* classes = new mask[table_size];
      std::copy_n(classic_table(), table_size, classes);
      classes[0xE1] = classes['a'];
      return classes;
    }
    const char* do_toupper(char* first, const char* last) const override {
      std::replace(first, first + (last - first), '\xE1', '\xC1');
      return ctype::do_toupper(first, last);
    }
    const char* do_tolower(char* first, const char* last) const override {
      std::replace(first, first + (last - first), '\xC1', '\xE1');
      return ctype::do_tolower(first, last);
    }
  };
  struct ShortestFirst : std::collate<char> {
    int do_compare(const char* a, const char* aEnd, const char* b, const char* bEnd) const override {
      if (aEnd - a != bEnd - b) return aEnd - a < bEnd - b ? -1 : 1;
      return collate::do_compare(a, aEnd, b, bEnd);
    }
  };
  return {std::locale(std::locale::classic(), new Letters), new ShortestFirst};
}

// Makes a locale the global one for its lifetime.
class GlobalLocale {
 public:
  explicit GlobalLocale(const std::locale& locale) : previous_(std::locale::global(locale)) {}
  GlobalLocale(const GlobalLocale&) = delete;
  ~GlobalLocale() { std::locale::global(previous_); }

 private:
  std::locale previous_;
};
