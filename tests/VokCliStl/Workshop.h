#pragma once

#include "VokCliStl/DbDesc.h"
#include "server/Dictionary.h"
#include "support/Raises.h"
#include "support/server/ServerTest.h"

constexpr int32_t kWorkshopId = 41;

inline standin::Database Workshop() {
  using namespace standin;
  return {"Workshop",
          kWorkshopId,
          {{"Items",
            {Long("Id", kUnique), Text("Name", 9, kDuplicates), Short("Shelf", kDuplicates), Double("Price"),
             Long("Photo"), Long("Manual"), Compound("Place", {"Shelf", "Name"}, kDuplicates)}},
           {"Notes", {Long("Item", kDuplicates), Long("Body")}},
           {"Kinds",
            {Group("Both", 2), Byte("Letter"), Unsigned(Byte("Byte")), Text("Text", 9), Bytes("Raw", 4),
             Short("Short"), Unsigned(Short("UShort")), Int("Int"), Unsigned(Long("ULong")),
             Address("Address"), Float("Float"), Double("Double")}},
           {"Pairs", {Long("A"), Long("B"), Long("C"), Compound("Ba", {"B", "A"}, kUnique)}}}};
}

inline void InitFrom(const standin::Database& declared, DbDesc& database) {
  const std::vector<uint8_t> image = standin::DictionaryImage(declared);
  database.InitFromBuffer(image.data(), static_cast<int32_t>(image.size()), declared.name, declared.id,
                          nullptr);
}

// The bytes of a block that was handed to the caller, which this releases.
inline std::string Consume(uint8_t* block, int32_t length) {
  const std::unique_ptr<uint8_t[]> owner(block);
  return {block, block + length};
}

// A description of Workshop, and a server that holds five items.
class WorkshopTest : public ServerTest {
 protected:
  WorkshopTest() : ServerTest({Workshop()}) {
    InitFrom(Workshop(), workshop_);
    Sql("INSERT INTO WORKSHOP_ITEMS (ID, NAME, SHELF) VALUES "
        "(1, 'nail', 2), (2, 'bolt', 1), (3, 'saw', 2), (4, 'awl', 3), (5, 'file', 2)");
  }

  void Set(const std::string& field, const std::string& text) {
    workshop_.SetFieldText(text, "Items", field);
  }
  std::string Get(const std::string& field) const { return workshop_.GetFieldText("Items", field); }

  // Makes the list in use hold items with these ids.
  void ListIds(const Texts& ids) {
    workshop_.ClearList("Items");
    workshop_.AppendValuesToList("Items", "Id", ids);
  }

  // The ids in the list in use, its position, and the id in the image: "1 3 5 @-1 =0".
  std::string Items() const {
    const RecordList& list = workshop_.GetList(0);
    std::string state;
    for (int32_t index = 0; index < list.Count(); ++index) {
      int32_t id = 0;
      workshop_.GetFieldBytes(list.At(index), &id, "Items", "Id");
      state += std::to_string(id) + ' ';
    }
    return state + '@' + std::to_string(list.position) + " =" + Get("Id");
  }

  DbDesc workshop_;
};
