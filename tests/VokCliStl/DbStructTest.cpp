#include "VokCliStl/DbStruct.h"

#include <cstring>

#include "VokCliStl/Workshop.h"
#include "support/Hungarian.h"
#include "support/ScratchDir.h"

namespace {

using Names = std::vector<std::string>;
using testing::IsEmpty;

// Where the tables of Workshop's image start.
constexpr size_t kRecords = 22 + 4 * 60;
constexpr size_t kFields = kRecords + 4 * 12;
constexpr size_t kKeys = kFields + 25 * 20;
constexpr size_t kNames = kKeys + 4 * 8;

std::string WorkshopImage() {
  const std::vector<uint8_t> image = standin::DictionaryImage(Workshop());
  return {image.begin(), image.end()};
}

std::string Patched(std::string image, size_t offset, int16_t value) {
  std::memcpy(&image[offset], &value, sizeof value);
  return image;
}

// From a block of exactly that size, so that reading past it shows.
void Parse(DbStruct& dictionary, const std::string& image, const std::string& name = "Workshop") {
  const std::vector<char> block(image.begin(), image.end());
  dictionary.InitFromBuffer(block.data(), static_cast<int32_t>(block.size()), name, kWorkshopId);
}

std::string Serialized(const DbStruct& dictionary) {
  uint8_t* block = nullptr;
  int32_t length = 0;
  EXPECT_EQ(dictionary.Serialize(block, length), kSuccess);
  return Consume(block, length);
}

class DbStructTest : public testing::Test {
 protected:
  DbStructTest() { Parse(workshop_, WorkshopImage()); }

  DbStruct workshop_;
};

TEST_F(DbStructTest, NumbersRecordsAndFieldsWhateverTheCaseOfTheirNames) {
  EXPECT_EQ(workshop_.GetName(), "WORKSHOP");
  EXPECT_EQ(workshop_.GetRecordNames(), (Names{"ITEMS", "NOTES", "KINDS", "PAIRS"}));
  EXPECT_EQ(workshop_.GetRecordAndFieldNo("notes", "bODY", {}), std::pair(10001, 1001));
  EXPECT_EQ(workshop_.FindRecordNo("Note"), kNotInDictionary);
  EXPECT_EQ(workshop_.FindFieldNo("Notes", "Id"), kNotInDictionary);
  EXPECT_EQ(workshop_.FindFieldNo("Notes", "Both"), kNotInDictionary);
  EXPECT_EQ(workshop_.GetRecordLength("notes"), 8);

  std::string record;
  EXPECT_EQ(workshop_.GetFieldName(1001, &record), "BODY");
  EXPECT_EQ(record, "NOTES");
  EXPECT_EQ(workshop_.GetFieldEntry(1002).recordIndex, 2);
  for (const int32_t number : {INT32_MIN, -1, 3004, 4000, 9999, 10004}) {
    EXPECT_EQ(workshop_.GetFieldName(number) + workshop_.GetRecordName(number), "") << number;
  }
}

TEST_F(DbStructTest, FoldsNamesByTheRuntimesLocale) {
  const HungarianRuntime hungarian;
  std::string image = WorkshopImage();
  Parse(workshop_, image.replace(kNames, 5, "\341ru"));
  EXPECT_EQ(workshop_.GetRecordName(10000), "\301RU");
  EXPECT_EQ(workshop_.FindFieldNo("\341Ru", "name"), 1);
}

TEST_F(DbStructTest, SaysWhatIsMissing) {
  FieldEntry entry;
  Names names;
  EXPECT_RAISES(workshop_.GetFileEntry(4), DbDescError, kUnknownFile);
  EXPECT_RAISES(workshop_.GetRecordEntry(9999), DbDescError, kUnknownRecord);
  EXPECT_RAISES(workshop_.GetRecordLength("x"), VokExceptBaseArg, kUnknownRecord, {"x"});
  EXPECT_RAISES(workshop_.GetRecordAndFieldNo("x", "y", {}), DbDescError, kUnknownRecord, {"x"});
  EXPECT_RAISES(workshop_.GetFieldEntry("Items", "y"), DbDescError, kUnknownField, {"Items", "y"});
  EXPECT_RAISES(workshop_.GetFieldEntry(3004), DbDescError, kUnknownField);
  EXPECT_RAISES(workshop_.GetSqlInfo(-1), DbDescError, kUnknownField);
  EXPECT_RAISES(workshop_.GetPrimaryKeyEntry(entry, "Notes"), DbDescError, kUnknownField);
  EXPECT_RAISES(workshop_.GetKeyFieldNames("Items", "y", names), DbDescError, kUnknownField, {"Items", "y"});
  EXPECT_RAISES(workshop_.ExpandKey("Items", "y", names), DbDescError, kUnknownField);
  EXPECT_THAT(
      [&] {
        workshop_.GetFieldNo("Items", "y", {"Caller.cpp", "NULL", 7});
      },
      testing::Throws<DbDescError>(
          testing::ResultOf([](const DbDescError& error) { return error.Location().file; }, "Caller.cpp")));
}

TEST_F(DbStructTest, DescribesTheFieldsOfARecordType) {
  Names names;
  workshop_.GetRecordFieldNames("Pairs", names, /*withGroupAndCompound=*/true);
  EXPECT_EQ(names, (Names{"A", "B", "C", "BA"}));
  workshop_.GetRecordFieldNames("Pairs", names, /*withGroupAndCompound=*/false);
  EXPECT_EQ(names, (Names{"A", "B", "C"}));
  workshop_.GetRecordFieldNames("x", names, /*withGroupAndCompound=*/true);
  EXPECT_THAT(names, IsEmpty());
  std::vector<FieldEntry> entries;
  workshop_.GetRecordFieldEntries("Kinds", entries, /*withGroupAndCompound=*/false);
  EXPECT_EQ(entries.size(), 11u);

  EXPECT_EQ(workshop_.GetFieldLength("Kinds", "Text", /*textLength=*/false), 10);
  for (const auto& [field, length] : {std::pair{"Text", 9}, {"Letter", 1}, {"Raw", 4}, {"Int", 4}}) {
    EXPECT_EQ(workshop_.GetFieldLength("Kinds", field, /*textLength=*/true), length) << field;
  }
}

TEST_F(DbStructTest, KnowsTheKeysAndTheirComponents) {
  EXPECT_EQ(workshop_.GetPrimaryKey("Pairs"), 3003);
  EXPECT_EQ(workshop_.GetPrimaryKey("Notes"), kNoKey);
  EXPECT_EQ(workshop_.GetPrimaryKey("x"), kNoKey);
  EXPECT_TRUE(workshop_.IsUniqueKey("Items", "Id"));
  EXPECT_FALSE(workshop_.IsUniqueKey("Items", "Name") || workshop_.IsUniqueKey("x", ""));

  Names names = {"kept"};
  workshop_.ExpandKey("Items", "id", names);
  EXPECT_EQ(names, (Names{"kept", "id"}));
  workshop_.ExpandKey("Items", "place", names);
  EXPECT_EQ(names, (Names{"SHELF", "NAME"}));
  workshop_.GetKeyFieldNames(3003, names);
  EXPECT_EQ(names, (Names{"B", "A"}));
  workshop_.GetKeyFieldNames(3002, names);
  EXPECT_THAT(names, IsEmpty());

  EXPECT_TRUE(workshop_.KeyHasField("pairs", "ba", "a") && workshop_.KeyHasField(3003, "A"));
  EXPECT_FALSE(workshop_.KeyHasField(3003, "a") || workshop_.KeyHasField("Pairs", "x", "A"));
  EXPECT_EQ(workshop_.FindCompoundKey("Pairs", {"a", "b"}), "BA");
  for (const Names& fields : {Names{}, {"A"}, {"A", "C"}, {"A", "B", "C"}, {"A", "A"}}) {
    EXPECT_EQ(workshop_.FindCompoundKey("Pairs", fields), "") << testing::PrintToString(fields);
  }
}

TEST_F(DbStructTest, RefusesAnUnsoundImageAndStaysAsItWas) {
  const std::string sound = WorkshopImage();
  const std::string before = Serialized(workshop_);
  const std::tuple<const char*, size_t, int16_t> patches[] = {
      {"negative count", 14, -1},
      {"count beyond the image", 8, 32767},
      {"empty image", kRecords + 2, standin::kDataOffset},
      {"negative data offset", kRecords + 4, -1},
      {"first field before the table", kRecords + 6, -1},
      {"fields beyond the table", kRecords + 3 * 12 + 8, 5},
      {"negative field count", kRecords + 8, -1},
      {"field shorter than its type", kFields + 2, 3},
      {"text without a byte", kFields + 20 + 2, 0},
      {"field before the image", kFields + 14, standin::kDataOffset - 1},
      {"field past the record", kFields + 5 * 20 + 2, 5},
      {"field of no record", kFields + 16, 4},
      {"compound key beyond the key table", kFields + 6 * 20 + 14, 4},
      {"key of no field", kKeys, -1},
      {"component beyond the field table", kKeys + 2, 25},
  };
  for (const auto& [fault, offset, value] : patches) {
    EXPECT_RAISES(Parse(workshop_, Patched(sound, offset, value), "Other"), DbDescError, kInvalidArgument)
        << fault;
  }
  for (size_t length = 0; length <= sound.rfind("Ba\n"); ++length) {
    EXPECT_RAISES(Parse(workshop_, sound.substr(0, length)), DbDescError, kInvalidArgument) << length;
  }
  EXPECT_RAISES(workshop_.ParseBuffer(sound.data(), -1), DbDescError, kInvalidArgument);
  EXPECT_EQ(Serialized(workshop_), before);
  EXPECT_EQ(workshop_.GetName(), "WORKSHOP");

  Parse(workshop_, sound.substr(0, sound.size() - 1));
  EXPECT_EQ(Serialized(workshop_), before);
}

TEST_F(DbStructTest, EveryImageThatItWritesReadsBack) {
  std::string image = Serialized(workshop_);
  EXPECT_EQ(image.substr(0, kNames), WorkshopImage().substr(0, kNames));
  image.insert(kKeys, "one set.....member 1member 2sort");
  image = Patched(Patched(Patched(image, 14, 1), 16, 2), 18, 1);
  Parse(workshop_, image);
  EXPECT_TRUE(workshop_.KeyHasField(3003, "A"));
  EXPECT_EQ(Serialized(workshop_), image);

  workshop_.Clear();
  EXPECT_EQ(workshop_.GetHeader().recordCount, 4);
  EXPECT_EQ(workshop_.GetDbId(), kNoDbId);
  Parse(workshop_, Serialized(workshop_));
  EXPECT_THAT(workshop_.GetRecordNames(), IsEmpty());
}

TEST_F(DbStructTest, ReplacesItsFileAndReadsItAgain) {
  const ScratchDir dir;
  const std::string path = dir.Write("WORKSHOP.dbd", std::string(5000, 'x'));
  EXPECT_EQ(workshop_.WriteDbd(dir.Path()), kSuccess);
  EXPECT_EQ(dir.Read("WORKSHOP.dbd"), Serialized(workshop_));
  EXPECT_EQ(workshop_.WriteDbd(dir.Path("missing\\")), kCannotWriteFile);

  DbStruct read;
  EXPECT_EQ(read.InitFromFile(dir.Path("none.dbd"), "x", 1), kCannotOpenFile);
  EXPECT_EQ(read.InitFromFile(path, "as Given", 7), kSuccess);
  EXPECT_EQ(Serialized(read), Serialized(workshop_));
  EXPECT_EQ(read.GetName(), "as Given");
  EXPECT_EQ(read.GetDbId(), 7);

  DbDesc database;
  EXPECT_EQ(database.InitFromFile(path, "upper", 7), kSuccess);
  EXPECT_EQ(database.InitFromFile(dir.Path("none.dbd"), "x", 1), kCannotOpenFile);
  EXPECT_EQ(database.GetName(), "UPPER");
  EXPECT_EQ(database.GetFieldText("Items", "Id"), "0");
}

TEST_F(DbStructTest, AFileOfAnUnsoundImageIsReportedAndChangesNothing) {
  const ScratchDir dir;
  const std::string sound = WorkshopImage();
  const std::string path = dir.Write("SHORT.dbd", sound.substr(0, kNames));
  const std::string before = Serialized(workshop_);
  EXPECT_EQ(workshop_.InitFromFile(path, "Short", 9), kInvalidArgument);
  EXPECT_EQ(Serialized(workshop_), before);
  EXPECT_EQ(workshop_.GetName(), "WORKSHOP");
  EXPECT_EQ(workshop_.GetDbId(), kWorkshopId);

  DbDesc database;
  ASSERT_EQ(database.InitFromFile(dir.Write("WORKSHOP.dbd", sound), "Workshop", kWorkshopId), kSuccess);
  EXPECT_EQ(database.InitFromFile(path, "Short", 9), kInvalidArgument);
  EXPECT_EQ(database.GetName(), "WORKSHOP");
  EXPECT_EQ(database.GetDbId(), kWorkshopId);
  EXPECT_EQ(database.GetFieldText("Items", "Id"), "0");
}

// Whatever the low word of the size: that of a sound image, of a block too large to allocate, or of no size.
TEST_F(DbStructTest, AFileOfFourGigabytesOrMoreIsUnsoundAndChangesNothing) {
  const ScratchDir dir;
  const std::string sound = WorkshopImage();
  const std::string before = Serialized(workshop_);
  DbDesc database;
  ASSERT_EQ(database.InitFromFile(dir.Write("WORKSHOP.dbd", sound), "Workshop", kWorkshopId), kSuccess);
  constexpr uint64_t kFourGigabytes = uint64_t{1} << 32;
  for (const uint64_t size : {kFourGigabytes, kFourGigabytes + sound.size(),
                              kFourGigabytes + (kFourGigabytes >> 1) + 16, 2 * kFourGigabytes - 1}) {
    const std::string path = dir.Write("HUGE.dbd", sound);
    dir.Resize("HUGE.dbd", size);
    EXPECT_EQ(workshop_.InitFromFile(path, "Huge", 9), kInvalidArgument) << size;
    EXPECT_EQ(database.InitFromFile(path, "Huge", 9), kInvalidArgument) << size;
    EXPECT_EQ(Serialized(workshop_), before) << size;
    EXPECT_EQ(workshop_.GetName(), "WORKSHOP") << size;
    EXPECT_EQ(workshop_.GetDbId(), kWorkshopId) << size;
    EXPECT_EQ(database.GetName(), "WORKSHOP") << size;
    EXPECT_EQ(database.GetDbId(), kWorkshopId) << size;
    EXPECT_EQ(database.GetFieldText("Items", "Id"), "0") << size;
  }
}

TEST_F(DbStructTest, WritesNoFileOutsideTheDirectory) {
  const ScratchDir dir;
  dir.MakeDir("in");
  for (const std::string& name : Names{"..\\out", "../out", "a:b", std::string("a.exe\0", 6)}) {
    Parse(workshop_, WorkshopImage(), name);
    EXPECT_EQ(workshop_.WriteDbd(dir.Path("in\\")), kCannotWriteFile) << name;
  }
  EXPECT_EQ(dir.Tree(), Names{"in\\"});
}

}  // namespace
