#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "VokCliStl/DbStruct.h"

// Records in the image layout, one after another.
struct RecordList {
  int32_t Bytes() const { return static_cast<int32_t>(data.size()); }
  int32_t Count() const { return Bytes() / recordSize; }
  bool Has(int32_t index) const { return index >= 0 && index < Count(); }
  uint8_t* At(int32_t index) { return data.data() + index * recordSize; }
  const uint8_t* At(int32_t index) const { return data.data() + index * recordSize; }

  std::vector<uint8_t> data;
  int32_t recordSize = 1;
  int32_t position = kNoPosition;  // At or past the count: after the last element.
};

// Fields are kept by name, because the state outlasts a change of the layout. Empty for none.
struct RecordState {
  std::string keyField;
  std::string sortField;
  std::set<int32_t> options;
};

// What a DbDesc keeps for one record type. The list operations work on the list in use.
struct RecordType {
  int32_t ImageLength() const { return static_cast<int32_t>(image.size()); }
  bool HasOption(int32_t option) const { return state.options.contains(option); }
  RecordList& List() { return usesAltList ? altList : normalList; }
  const RecordList& List() const { return usesAltList ? altList : normalList; }

  void SetImage(const void* bytes);
  void ClearImage();
  // Makes an element the image. Where there is no such element, clears the image and gives false.
  bool Show(int32_t index);

  // The bytes may lie in the list itself. Anything but whole records raises kInvalidArgument.
  void SetList(const void* bytes, int32_t length);
  void AppendList(const void* bytes, int32_t length);
  void ClearList();
  // What a search that found nothing leaves behind.
  void ClearImageAndList();

  std::string name;
  int32_t number = 0;
  RecordLayout layout;  // The one that the image and the lists were made for.
  std::vector<uint8_t> image;
  RecordList normalList;
  RecordList altList;
  bool usesAltList = false;
  RecordState state;
};
