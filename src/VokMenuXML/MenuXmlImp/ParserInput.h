#pragma once

#include <string>

// The parser recurses once per level. A definition needs four.
constexpr int kDeepestNesting = 256;

// Makes an XML text fit for TinyXML in its legacy encoding, and keeps its lines:
// - The parser takes only the low byte of a numeric character reference, so each is renumbered to the byte
//   that the runtime's locale has for its character, where it has one.
// - The text is cut short at a malformed reference, so that it won't parse, and where the parser stops
//   reading.
// - A byte-order mark, an element nested too deep and a reference that gives a zero byte, which would end its
//   text there, are refused (RefuseDefinition).
std::string ParserInput(std::string text);

// The line of a position in the text, with LF, CR, CR LF and LF CR each ending a line, as the parser counts
// them.
int LineAt(const char* text, const char* at);

// Raises kElementMissing ["appright", reason, line].
[[noreturn]] void RefuseDefinition(const char* reason, int line);
