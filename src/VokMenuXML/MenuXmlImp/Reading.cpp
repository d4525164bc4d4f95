#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <utility>

#include "VokCoders/IniCoder.h"
#include "VokCoders/KeySettings.h"
#include "VokMenuXML/MenuXmlImp.h"
#include "VokMenuXML/MenuXmlImp/ParserInput.h"
#include "VokUtils/FILE.h"

namespace {

constexpr size_t kCheckTextLength = 4;

// The file layer gives the low word of a size, so a file of 4 GB or more shows as a smaller one. A read of
// one byte more than that size finds it out, as it does a file that has grown meanwhile.
std::string ReadWholeFile(const std::string& path) {
  WinFile file(path, "rs", /*makeDirs=*/false, /*raise=*/false);
  const uint32_t size = file.Size(/*raise=*/false);
  if (file.IsOpen() && size != WinFile::kUnknownSize) {
    std::string text(size + 1, '\0');
    if (file.ReadAt(text.data(), size + 1, 0) == size) {
      text.resize(size);
      return text;
    }
  }
  throw VokExceptXML(kCannotReadDefinition, ThrowLocation::Here(), StrVector(path));
}

// Empty unless the text is a genuine coded one.
std::string Decoded(IniCoder& coder, const std::string& text) {
  try {
    return coder.Decode(text);
  } catch (const VokExceptCript&) {
    return "";
  }
}

std::string PlainText(const char* text, size_t length) {
  IniCoder coder(DefinitionKey());
  std::string upToZero = text != nullptr ? text : "";
  std::string decoded = Decoded(coder, upToZero);
  // The one zero byte that a coded text can hold is the first of its last check text. Past it, only the
  // length of such a text tells that the caller's block goes on.
  const size_t withCheckText = upToZero.size() + kCheckTextLength;
  if (decoded.empty() && text != nullptr && withCheckText == length) {
    decoded = Decoded(coder, {text, withCheckText});
  }
  return decoded.empty() ? std::move(upToZero) : std::move(decoded);
}

// The file's text goes as soon as it is converted.
std::string PlainTextOfFile(const std::string& path) {
  const std::string text = ReadWholeFile(path);
  return PlainText(text.c_str(), text.size());
}

// The parser accepts an end tag outside every element. It is the sign of a root that was closed too early,
// and so has lost its sections.
void RefuseStrayEndTag(const TiXmlDocument& document) {
  for (const TiXmlNode* node = document.FirstChild(); node != nullptr; node = node->NextSibling()) {
    if (node->ToUnknown() != nullptr && node->Value()[0] == '/') {
      RefuseDefinition("Stray end tag.", node->Row());
    }
  }
}

// The parser places no error that it meets where it has run out of text: it stopped at the text's last byte.
int ErrorLine(const TiXmlDocument& document, const std::string& input) {
  if (document.ErrorRow() > 0) return document.ErrorRow();
  return LineAt(input.data(), input.data() + std::max<size_t>(input.size(), 1) - 1);
}

// Parses a plain text into the document and gives its root. The import reads only the document, so the text
// and the parser's input go when this returns.
const TiXmlNode* ParsedRoot(std::string plain, TiXmlDocument& document) {
  const std::string input = ParserInput(std::move(plain));
  document.Parse(input.c_str(), nullptr, TIXML_ENCODING_LEGACY);
  const TiXmlNode* root = MenuXmlImp::GetChild(&document, "appright", /*required=*/true);
  if (document.Error()) RefuseDefinition(document.ErrorDesc(), ErrorLine(document, input));
  RefuseStrayEndTag(document);
  return root;
}

}  // namespace

int32_t MenuXmlImp::ImportFile(const std::string& path, bool withCommands, bool lenient, bool deleteAfter) {
  TiXmlDocument document;
  const TiXmlNode* root = ParsedRoot(PlainTextOfFile(path), document);
  const int32_t appId = ImportAppRight(root, withCommands, lenient);
  if (appId != 0 && deleteAfter) RemoveFile(path, /*clearReadOnly=*/true, /*raise=*/false);
  return appId;
}

int32_t MenuXmlImp::ImportBuffer(const char* text, uint32_t length, bool withCommands, bool lenient) {
  TiXmlDocument document;
  const TiXmlNode* root = ParsedRoot(PlainText(text, length), document);
  return ImportAppRight(root, withCommands, lenient);
}

const TiXmlNode* MenuXmlImp::GetChild(const TiXmlNode* node, const char* name, bool required) {
  const TiXmlNode* child = node != nullptr ? node->FirstChildElement(name) : nullptr;
  if (child == nullptr && required) {
    throw VokExceptXML(kElementMissing, ThrowLocation::Here(), StrVector(name));
  }
  return child;
}

std::string MenuXmlImp::GetAttribute(const TiXmlNode* node, const char* name, bool required) {
  const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
  const char* value = element != nullptr ? element->Attribute(name) : nullptr;
  if (value == nullptr && required) {
    throw VokExceptXML(kAttributeMissing, ThrowLocation::Here(), StrVector(name));
  }
  return value != nullptr ? value : "";
}
