/*
 * Moves one field between a packed record image and an SQL column. The constructor settles the
 * field's kind, offset and length once, and the other methods switch on that kind. Every integer
 * passes through int64_t, whatever its length in the image.
 */
#include "server/Column.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "server/Failure.h"

namespace standin {
namespace {

static_assert(std::endian::native == std::endian::little,
              "An integer field is the first bytes of an int64_t");

template <class Number>
Number Load(const char* field, size_t length = sizeof(Number)) {
  // Starts at zero, so bytes beyond a short field stay zero. The copy is by memcpy because fields
  // lie without gaps and may be misaligned.
  Number number = 0;
  std::memcpy(&number, field, length);
  return number;
}

template <class Number>
void Put(Number number, char* field, size_t length = sizeof(Number)) {
  // A shorter length keeps the low bytes only: 300 put into one byte becomes 44.
  std::memcpy(field, &number, length);
}

}  // namespace

Column::Column(const Record& record, const std::string& fieldName) {
  const Field& field = Named(record.fields, fieldName);
  name_ = Quoted(field.name);
  kind_ = KindOf(field);
  // `field` refers into record.fields, so the pointer difference is its position.
  offset_ = record.Offset(&field - record.fields.data());
  length_ = field.length;
}

Column::Kind Column::KindOf(const Field& field) {
  // A 'c' field of one byte is not a text but falls through to the integers. The length check
  // there turns away a compound key, whose length is 0.
  if (field.type == 'c' && field.length > 1) return field.isUnsigned ? Kind::kBytes : Kind::kText;
  if (field.type == 'f' && field.length == sizeof(float)) return Kind::kFloat;
  if (field.type == 'F' && field.length == sizeof(double)) return Kind::kDouble;
  Require(field.length >= 1 && field.length <= 4, "a field's length does not fit its type");
  return field.isUnsigned || field.type == 'd' ? Kind::kUnsigned : Kind::kSigned;
}

std::string Column::Definition() const {
  // NOT NULL with a default gives a column that an INSERT leaves out the value of a zeroed image,
  // instead of NULL.
  switch (kind_) {
    case Kind::kText:
      return name_ + " TEXT NOT NULL DEFAULT ''";
    case Kind::kBytes:
      return name_ + " BLOB NOT NULL DEFAULT x''";
    case Kind::kFloat:
    case Kind::kDouble:
      return name_ + " REAL NOT NULL DEFAULT 0";
    default:
      return name_ + " INTEGER NOT NULL DEFAULT 0";
  }
}

Value Column::Read(const char* image) const {
  const std::string_view field(image + offset_, length_);
  switch (kind_) {
    case Kind::kText:
      // Without a terminator, find returns npos and the whole field is the text.
      return field.substr(0, field.find('\0'));
    case Kind::kBytes:
      return Blob{field};
    case Kind::kFloat:
      return double{Load<float>(field.data())};
    case Kind::kDouble:
      return Load<double>(field.data());
    case Kind::kUnsigned:
      return Load<int64_t>(field.data(), length_);
    default:
      // Moves the field's sign bit to the top and back down, which spreads it: for two bytes FF
      // FF, 65535 shifted by 48 both ways gives -1.
      const size_t unusedBits = 64 - 8 * length_;
      return Load<int64_t>(field.data(), length_) << unusedBits >> unusedBits;
  }
}

void Column::Write(const SqlRow& row, int index, char* image) const {
  char* field = image + offset_;
  switch (kind_) {
    case Kind::kText:
    case Kind::kBytes:
      // Copies at most the field's length and adds no terminator. Behind a shorter value the old
      // bytes stay, which is why the field must be zero beforehand.
      row.Bytes(index).copy(field, length_);
      return;
    case Kind::kFloat:
      return Put(static_cast<float>(row.Real(index)), field);
    case Kind::kDouble:
      return Put(row.Real(index), field);
    default:
      return Put(row.Integer(index), field, length_);
  }
}

void Column::ClearBehindTerminator(char* image) const {
  if (kind_ != Kind::kText) return;
  char* end = image + offset_ + length_;
  // "AB\0xy" becomes "AB" and three zeros. A field without a terminator is left as it is.
  std::fill(std::find(image + offset_, end, '\0'), end, '\0');
}

}  // namespace standin
