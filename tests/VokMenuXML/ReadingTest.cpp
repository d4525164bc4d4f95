/*
 * Checks how the importer takes in its text before any row is written: plain or coded, from a
 * buffer or a file, whole or damaged. Text that is refused raises 755 with the element, and mostly
 * the reason and the line, while files that cannot be read raise 750. Many tests also require an
 * empty call log, because a refusal must come before the database is touched. Accepted texts are
 * judged by the application's id, its stored name or a snapshot.
 */
#include <cstring>
#include <memory>

#include "VokCoders/IniCoder.h"
#include "VokMenuXML/ImportTest.h"
#include "VokUtils/FILE.h"
#include "support/Hungarian.h"
#include "support/ScopedVariable.h"
#include "support/ScratchDir.h"

namespace {

using testing::IsEmpty;

// The default is the key that the importer uses while VOK_DEFINITION_KEY is not set.
std::string Coded(const std::string& text, const std::string& key = "40586057") {
  return IniCoder(key).Encode(text);
}

std::string Repeated(const std::string& text, int count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

class ReadingDefinitions : public ImportTest {
 protected:
  int32_t ImportFile(const std::string& path) {
    return importer_.ImportFile(path, /*withCommands=*/true, /*lenient=*/true, /*deleteAfter=*/true);
  }

  // Gives the name as the parser decoded it, by importing an otherwise empty application and
  // reading its row back.
  std::string ImportedName(const std::string& appName) {
    const std::string id = std::to_string(Import("<appright appname=\"" + appName + "\"/>"));
    return Sql("SELECT APP_NAME FROM APPRIGHT_APPLICATION WHERE APP_ID = " + id)[0][0];
  }

  ScratchDir dir_;
};

TEST_F(ReadingDefinitions, ACodedOneGivesTheSameRowsAsItsPlainText) {
  Import(Office());
  const auto plain = Snapshot();
  // An empty store starts its ids again at 1, without which the two snapshots could not be equal.
  RestartWith(standin::StandardDatabases());
  importer_.SetDbDescMap(&databases_);
  EXPECT_EQ(ImportFile(dir_.Write("office.xml", Coded(Office()))), 1);
  EXPECT_EQ(Snapshot(), plain);

  // Decoded with the wrong key, the text holds no appright element. Once the variable names the
  // right key, the same text is accepted.
  EXPECT_RAISES(Import(Coded(Office(), "11223344")), VokExceptXML, 755, {"appright"});
  const ScopedVariable key("VOK_DEFINITION_KEY", "11223344");
  EXPECT_EQ(Import(Coded(Office(), "11223344")), 1);
}

TEST_F(ReadingDefinitions, AZeroByteEndsAPlainTextButNotACodedOne) {
  const std::string coded = Coded("<appright appname=\"A88\"/>");
  // Makes sure that the example has a zero byte before its end; without one the import below would
  // prove nothing.
  ASSERT_EQ(coded.find('\0'), coded.size() - 4);
  EXPECT_EQ(ImportFile(dir_.Write("a88.xml", coded)), 1);
  // What follows the zero byte is not read, so the broken tag does no harm.
  EXPECT_EQ(Import(std::string("<appright appname='B'/>") + '\0' + "<broken"), 2);
}

// The caller's block may end right behind the text's zero byte, however large the length that it gives.
TEST_F(ReadingDefinitions, ReadsPastTheZeroByteOnlyForTheExactLengthOfACodedText) {
  const std::string coded = Coded("<appright appname=\"A88\"/>");
  const std::string plain = "<appright appname='B'/>";
  // The block ends right behind the zero byte, so reading on for the 64 bytes claimed below would
  // leave the allocation.
  const auto block = std::make_unique<char[]>(plain.size() + 1);
  std::memcpy(block.get(), plain.c_str(), plain.size() + 1);

  EXPECT_EQ(importer_.ImportBuffer(block.get(), plain.size() + 64, true, true), 1);
  // With a length one too large the text is read up to its first zero byte, which cuts the coded
  // text short. The exact length gets it read whole.
  EXPECT_RAISES(importer_.ImportBuffer(coded.c_str(), coded.size() + 1, true, true), VokExceptXML, 755,
                {"appright"});
  EXPECT_EQ(importer_.ImportBuffer(coded.c_str(), coded.size(), true, true), 2);
}

TEST_F(ReadingDefinitions, AFileGoesOnlyWhenImportedAndAskedTo) {
  const std::string path = dir_.Write("office.xml", Office());
  importer_.ImportFile(path, /*withCommands=*/true, /*lenient=*/true, /*deleteAfter=*/false);
  // The commit is the last step that can fail. The file must outlive that failure although its
  // deletion was asked for.
  FailNext("EndTransaction commit", 10009);
  EXPECT_RAISES(ImportFile(path), DbDescError, 10009);
  EXPECT_TRUE(dir_.Exists("office.xml"));

  // Windows does not delete a file with this attribute, so the importer has to clear it first.
  SetAttributes(path, kReadOnlyAttribute, /*set=*/true, /*raise=*/true);
  EXPECT_EQ(ImportFile(path), 1);
  EXPECT_FALSE(dir_.Exists("office.xml"));
  EXPECT_RAISES(ImportFile(path), VokExceptXML, 750, {path});
  EXPECT_RAISES(ImportFile(dir_.Write("empty.xml", "")), VokExceptXML, 755, {"appright"});
}

// Of such a file the system gives the size's low word alone.
TEST_F(ReadingDefinitions, AFileOfFourGigabytesOrMoreIsRefusedAndStays) {
  const std::string definition = "<appright appname='ABC'/>";
  // The low words are 0 and 25, and 25 is the length of the definition. Judged by the low word
  // alone, the second file would pass for a complete definition and be deleted after its import.
  for (const uint64_t size : {uint64_t{1} << 32, (uint64_t{1} << 32) + definition.size()}) {
    const std::string path = dir_.Write("huge.xml", definition);
    dir_.Resize("huge.xml", size);
    EXPECT_RAISES(ImportFile(path), VokExceptXML, 750, {path}) << size;
    EXPECT_TRUE(dir_.Exists("huge.xml"));
  }
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(ReadingDefinitions, AFileThatCannotBeReadWholeIsRefused) {
  const std::string path = dir_.Write("office.xml", Office());
  HANDLE other = WinFile::OpenHandle(path, 'r', /*raise=*/true);
  // Locks the single byte at offset 100 through another handle. The file can still be opened, but
  // reading it to the end fails.
  ASSERT_TRUE(LockFile(other, 100, 0, 1, 0));
  EXPECT_RAISES(ImportFile(path), VokExceptXML, 750, {path});
  CloseHandle(other);
}

TEST_F(ReadingDefinitions, ATextCutOffAnywhereIsRefusedBeforeAnyCall) {
  const std::string whole = "<?xml version='1.0'?><!-- c -->" + Office();
  // Starts with the empty text. The definition ends with the last character of its closing tag, so
  // even the longest of these prefixes is incomplete.
  for (size_t length = 0; length < whole.size(); ++length) {
    ASSERT_EQ(RAISED(VokExceptXML, Import(whole.substr(0, length))).code, 755) << length;
  }
  EXPECT_RAISES(Import("<appright appname='A'>\n<commands>\n</appright>"), VokExceptXML, 755,
                {"appright", "Error reading end tag.", "3"});
  EXPECT_RAISES(Import("<appright appname='A'/>\n<commands/>\n</appright>"), VokExceptXML, 755,
                {"appright", "Stray end tag.", "3"});
  // Where the parser runs out of text, it stopped at the text's last line.
  const std::string unfinished = "Error reading Element value.";
  EXPECT_RAISES(Import("<appright appname='A'>x"), VokExceptXML, 755, {"appright", unfinished, "1"});
  EXPECT_RAISES(Import("<appright appname='A'>\n<!-- left open\n\n"), VokExceptXML, 755,
                {"appright", unfinished, "3"});
  EXPECT_RAISES(Import("<appright appname='A'>\r\n<rights>abc&#12"), VokExceptXML, 755,
                {"appright", unfinished, "2"});
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

// What the parser would take in silence, or report without its cause.
TEST_F(ReadingDefinitions, ARefusalSaysWhyAndAtWhichLine) {
  const std::string start = "<appright appname='A'>\n";
  const std::string zeroByte = "Character reference to a zero byte.";
  const std::pair<std::string, Texts> cases[] = {
      {"\xEF\xBB\xBF" + start + "</appright>", {"Byte-order mark.", "1"}},
      {std::string("\xFF\xFE<\0a\0", 6), {"Byte-order mark.", "1"}},
      {start + Repeated("<a>\n", 300), {"Nesting too deep.", "257"}},
      {start + "<rights a='abc&#0;def'/></appright>", {zeroByte, "2"}},
      {"<appright appname='A'>\r\n\r<rights>abc&#x00;</rights></appright>", {zeroByte, "3"}},
      {"<appright appname='&#;'/>", {zeroByte, "1"}},
      {"<appright appname='&#x;'/>", {zeroByte, "1"}},
      // Without a character in the code page, the low byte.
      {"<appright appname='&#256;'/>", {zeroByte, "1"}},
      {"<appright appname='&#x10000;'/>", {zeroByte, "1"}},
      {"<appright appname='&#4294967552;'/>", {zeroByte, "1"}},
  };
  for (const auto& [text, reason] : cases) {
    Texts args = {"appright"};
    args.insert(args.end(), reason.begin(), reason.end());
    EXPECT_RAISES(Import(text), VokExceptXML, 755, args) << text.substr(0, 48);
  }
  EXPECT_THAT(TakeCalls(), IsEmpty());

  // The parser reads nothing after a text outside the elements.
  EXPECT_EQ(Import("<appright appname='A'/>\n&#0;" + Repeated("<a>", 300)), 1);
}

TEST_F(ReadingDefinitions, ACommentIsNotTakenForTheElementThatItNames) {
  Import(Office());
  const auto plain = Snapshot();
  RestartWith(standin::StandardDatabases());
  importer_.SetDbDescMap(&databases_);
  std::string commented = Office();
  for (const std::string name : {"appright", "commands", "rights", "grants"}) {
    // The comment lands directly before the element of the same name, so a search that looks at
    // names alone would stop at the comment.
    commented.insert(commented.find("<" + name), "<!--" + name + "-->");
  }
  Import(commented);
  EXPECT_EQ(Snapshot(), plain);
}

TEST_F(ReadingDefinitions, DeepNestingIsRefusedHoweverItIsDisguised) {
  EXPECT_RAISES(Import(Repeated("<a>", 200000)), VokExceptXML, 755, {"appright", "Nesting too deep.", "1"});
  // Every level opens one more element but looks closed to a simple count of tags, for instance
  // through an end tag inside a comment, a quoted value or a CDATA section. The reason given may
  // differ, so only the code and the number of arguments are checked.
  for (const char* level : {"<a>", "<a b='/>'>", "<a b=\"</a>\">", "<a><!--></a>-->", "<a><![CDATA[></a>]]>",
                            "<a><!x </a>", "<a>&#</a>#1;", "<\xE9>", "<?xml version='><!--'?><a>"}) {
    const Raised raised = RAISED(VokExceptXML, Import("<appright appname='A'>" + Repeated(level, 100000)));
    EXPECT_EQ(raised.code, 755) << level;
    EXPECT_EQ(raised.args.size(), 3u) << level;
  }
  EXPECT_THAT(TakeCalls(), IsEmpty());

  // The reverse case: what looks like an open tag is closed, quoted or commented out, so a
  // thousand repetitions add no depth.
  const std::string shallow = "<a/><a b='<c>'></a><!-- <a> &# --><![CDATA[<a>]]>";
  EXPECT_EQ(Import("<appright appname='A'>" + Repeated(shallow, 1000) + "</appright>"), 1);
}

TEST_F(ReadingDefinitions, ACharacterReferenceGivesTheLocalesByteAndStaysData) {
  // A decoded ampersand does not start a new reference: the "#337;" behind it stays as text.
  EXPECT_EQ(ImportedName("&#60;&#34;&#x26;#337;&amp;#337;"), "<\"&#337;&#337;");
  // Character 337 is 0x151. Outside the Hungarian locale it has no place in the code page, which
  // leaves the low byte 0x51.
  EXPECT_EQ(ImportedName("&#337;&#233;"), "\x51\xE9");
  const HungarianRuntime hungarian;
  // Now the letters have bytes of their own, 337 being 0xF5. Leading zeros in a reference do not
  // matter.
  EXPECT_EQ(ImportedName("&#337;&#x171;&#xE9;&#000336;"), "\xF5\xFB\xE9\xD5");
  // Without a character in the code page, the low byte: here '<' and '"'.
  EXPECT_EQ(ImportedName("&#x4E3C;&#x10122;&#4294967356;"), "<\"<");
}

}  // namespace
