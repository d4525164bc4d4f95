#include "server/Dictionary.h"

#include <string>

namespace standin {
namespace {

constexpr char kVersion[] = "V01.00";
constexpr int kPageSize = 8192;
constexpr size_t kFileEntryBytes = 60;
constexpr int kUnsignedFlag = 4;

// One table of the image.
struct Section {
  std::string bytes = {};
  int count = 0;

  // Appends an entry of little-endian 16-bit words.
  template <class... Words>
  void Add(Words... words) {
    ((bytes += {static_cast<char>(words), static_cast<char>(words >> 8)}), ...);
    ++count;
  }
};

// Returns the length of the key's value.
int AddComponents(Section& keys, const Record& record, int firstField, size_t keyPosition) {
  int length = 0;
  for (const std::string& name : record.fields[keyPosition].components) {
    const Field& component = Named(record.fields, name);
    keys.Add(firstField + keyPosition, firstField + (&component - record.fields.data()), length,
             /*order=*/'a');
    length += component.length;
  }
  return length;
}

}  // namespace

std::vector<uint8_t> DictionaryImage(const Database& database) {
  Section records, fields, keys;
  std::string files, recordNames, fieldNames;
  int keyNumber = 0;

  for (const Record& record : database.records) {
    const int index = records.count;
    const int firstField = fields.count;
    files += (record.name + ".dat" + std::string(kFileEntryBytes, '\0')).substr(0, kFileEntryBytes);
    records.Add(/*file=*/index, kDataOffset + record.ImageLength(), kDataOffset, firstField,
                record.fields.size(),
                /*flags=*/0);
    recordNames += record.name + '\n';

    for (size_t position = 0; position < record.fields.size(); ++position) {
      const Field& field = record.fields[position];
      const bool isCompound = field.type == 'k';
      const int offset = isCompound ? keys.count : kDataOffset + record.Offset(position);
      const int length = isCompound ? AddComponents(keys, record, firstField, position) : field.length;
      const int dimension = field.type == 'c' && length > 1 ? length : 0;
      fields.Add(field.key | field.type << 8, length, dimension, 0, 0, /*keyFile=*/index,
                 field.key == kNoKey ? 0 : keyNumber++, offset, index, field.isUnsigned ? kUnsignedFlag : 0);
      fieldNames += field.name + '\n';
    }
  }

  Section header{kVersion};
  header.Add(kPageSize, /*files=*/records.count, records.count, fields.count, /*sets=*/0, /*members=*/0,
             /*sorts=*/0, keys.count);
  const std::string image =
      header.bytes + files + records.bytes + fields.bytes + keys.bytes + recordNames + fieldNames;
  return {image.begin(), image.end()};
}

}  // namespace standin
