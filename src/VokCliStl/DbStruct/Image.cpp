// The dictionary as an image, in memory and in a file.

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <string_view>

#include "VokCliStl/CallerBlock.h"
#include "VokCliStl/DbStruct.h"
#include "VokUtils/FILE/WinFile.h"
#include "VokUtils/VokUtils/Case.h"

namespace {

static_assert(std::endian::native == std::endian::little, "entries are copied as they lie in the image");

constexpr char kNameEnd = '\n';

// Offsets and lengths of the file layer are 32 bits wide.
constexpr int64_t kLargestFileSize = 0xFFFFFFFF;

// Closes the handle at the end of its scope.
class OwnedHandle {
 public:
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  ~OwnedHandle() {
    if (IsOpen()) CloseHandle(handle_);
  }

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

// The first bytes of a newly opened file, all of them or none. They are locked for the read, as WinFile does,
// so that a lock of another handle keeps the read out on every system.
bool ReadFromStart(HANDLE file, char* bytes, uint32_t length) {
  if (!LockFile(file, 0, 0, length, 0)) return false;
  DWORD read = 0;
  const bool whole = ReadFile(file, bytes, length, &read, nullptr) && read == length;
  UnlockFile(file, 0, 0, length, 0);
  return whole;
}

void Require(bool sound, std::source_location where = std::source_location::current()) {
  if (!sound) throw DbDescError(kInvalidArgument, ThrowLocation::Here(where), {});
}

class ImageReader {
 public:
  ImageReader(const void* image, int32_t length) {
    Require(image != nullptr && length >= 0);
    rest_ = {static_cast<const char*>(image), static_cast<size_t>(length)};
  }

  template <class Entry>
  void Read(Entry& entry) {
    Require(rest_.size() >= sizeof entry);
    std::memcpy(&entry, rest_.data(), sizeof entry);
    rest_.remove_prefix(sizeof entry);
  }

  // The last name may lack its line feed.
  void Read(std::string& name) {
    Require(!rest_.empty());
    name = ToUpperCopy(std::string(rest_.substr(0, rest_.find(kNameEnd))));
    rest_.remove_prefix(std::min(name.size() + 1, rest_.size()));
  }

  template <class Entry>
  void Read(std::vector<Entry>& table, int16_t count) {
    Require(count >= 0);
    table.resize(count);
    for (Entry& entry : table) Read(entry);
  }

 private:
  std::string_view rest_;
};

struct ImageWriter {
  template <class Entry>
  void Write(const Entry& entry) {
    image.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  }

  void Write(const std::string& name) { image += name + kNameEnd; }

  template <class Entry>
  void Write(const std::vector<Entry>& table) {
    for (const Entry& entry : table) Write(entry);
  }

  std::string image;
};

template <class Entry>
int16_t CountOf(const std::vector<Entry>& table) {
  return static_cast<int16_t>(table.size());
}

template <class Entry>
bool IsIndexOf(const std::vector<Entry>& table, int32_t index) {
  return index >= 0 && index < CountOf(table);
}

// 64-bit FNV-1a.
uint64_t Fingerprint(const std::string& bytes) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
  return hash;
}

}  // namespace

void DbStruct::ParseBuffer(const void* image, int32_t length) {
  ImageReader reader(image, length);
  DbStruct parsed;
  const DbdHeader& header = parsed.header_;
  reader.Read(parsed.header_);
  reader.Read(parsed.files_, header.fileCount);
  reader.Read(parsed.records_, header.recordCount);
  reader.Read(parsed.fields_, header.fieldCount);
  reader.Read(parsed.sets_, header.setCount);
  reader.Read(parsed.members_, header.memberCount);
  reader.Read(parsed.sorts_, header.sortCount);
  reader.Read(parsed.keys_, header.keyCount);
  reader.Read(parsed.recordNames_, header.recordCount);
  reader.Read(parsed.fieldNames_, header.fieldCount);
  Require(parsed.IsConsistent());

  parsed.sqlInfo_.resize(header.fieldCount);
  for (int32_t index = 0; index < header.recordCount; ++index) {
    parsed.summaries_.push_back(parsed.Summarize(index));
  }
  *this = std::move(parsed);
}

// Covers every index and offset that the client follows, so that the look-ups need not test them again.
bool DbStruct::IsConsistent() const {
  const auto soundRecord = [this](const RecordEntry& record) {
    if (record.dataOffset < 0 || record.ImageLength() < 1 || record.fieldCount < 0) return false;
    return record.fieldCount == 0 || (IsIndexOf(fields_, record.firstField) &&
                                      IsIndexOf(fields_, record.firstField + record.fieldCount - 1));
  };
  const auto soundField = [this](const FieldEntry& field) {
    if (!IsIndexOf(records_, field.recordIndex)) return false;
    if (field.type == kTypeCompoundKey) return IsIndexOf(keys_, field.offset);
    const RecordEntry& record = records_[field.recordIndex];
    return field.length >= ValueSize(field.type) && field.offset >= record.dataOffset &&
           field.offset + field.length <= record.length;
  };
  const auto soundKey = [this](const KeyEntry& key) {
    return IsIndexOf(fields_, key.keyField) && IsIndexOf(fields_, key.componentField);
  };
  return std::ranges::all_of(records_, soundRecord) && std::ranges::all_of(fields_, soundField) &&
         std::ranges::all_of(keys_, soundKey);
}

DbStruct::RecordSummary DbStruct::Summarize(int32_t recordIndex) const {
  const RecordEntry& record = records_[recordIndex];
  ImageWriter layout;
  layout.Write(recordNames_[recordIndex]);

  // The fields themselves say where the record type ends; its entry's count need not include the keys.
  const int32_t first = record.firstField;
  int32_t end = first;
  for (; IsIndexOf(fields_, end) && end - first < kFieldsPerRecord; ++end) {
    const FieldEntry& field = fields_[end];
    if (field.recordIndex != recordIndex) break;
    const int32_t offset = field.type == kTypeCompoundKey ? 0 : field.offset - record.dataOffset;
    layout.Write(fieldNames_[end]);
    layout.Write(std::vector<int32_t>{field.type, field.length, offset, field.IsUnsigned()});
  }
  return {Indexes(first, end), {record.ImageLength(), Fingerprint(layout.image)}};
}

int32_t DbStruct::InitFromBuffer(const void* image, int32_t length, const std::string& name, int32_t dbId) {
  std::string upperName = ToUpperCopy(name);  // The name may be this dictionary's own.
  ParseBuffer(image, length);
  name_ = std::move(upperName);
  dbId_ = dbId;
  return kSuccess;
}

// WinFile gives the low word of a size only, so the handle that it opens is asked for the whole size. A file
// of 4 GB or more cannot be read whole, and its image is as unsound as a damaged one.
int32_t DbStruct::InitFromFile(const std::string& path, const std::string& name, int32_t dbId) {
  const OwnedHandle file(WinFile::OpenHandle(path, 'r', /*raise=*/false));
  LARGE_INTEGER size;
  if (!file.IsOpen() || !GetFileSizeEx(file.Get(), &size)) return kCannotOpenFile;
  if (size.QuadPart > kLargestFileSize) return kInvalidArgument;
  const auto length = static_cast<uint32_t>(size.QuadPart);
  const std::unique_ptr<char[]> image(length <= INT32_MAX ? new (std::nothrow) char[length] : nullptr);
  if (!image) return kOutOfMemory;
  if (!ReadFromStart(file.Get(), image.get(), length)) return kCannotOpenFile;

  std::string givenName = name;  // The name may be this dictionary's own.
  try {
    ParseBuffer(image.get(), static_cast<int32_t>(length));
  } catch (const DbDescError& unsound) {
    return unsound.GetErrCode();  // ParseBuffer has changed nothing.
  }
  name_ = std::move(givenName);
  dbId_ = dbId;
  return kSuccess;
}

void DbStruct::Clear() {
  DbStruct empty;
  empty.header_ = header_;
  *this = std::move(empty);
}

std::string DbStruct::Image() const {
  // After Clear the header still has its counts, which would announce tables that are gone.
  DbdHeader header = header_;
  header.fileCount = CountOf(files_);
  header.recordCount = CountOf(records_);
  header.fieldCount = CountOf(fields_);
  header.setCount = CountOf(sets_);
  header.memberCount = CountOf(members_);
  header.sortCount = CountOf(sorts_);
  header.keyCount = CountOf(keys_);

  ImageWriter writer;
  writer.Write(header);
  writer.Write(files_);
  writer.Write(records_);
  writer.Write(fields_);
  writer.Write(sets_);
  writer.Write(members_);
  writer.Write(sorts_);
  writer.Write(keys_);
  writer.Write(recordNames_);
  writer.Write(fieldNames_);
  return std::move(writer.image);
}

int32_t DbStruct::Serialize(uint8_t*& block, int32_t& length) const {
  const std::string image = Image();
  block = CopyForCaller(image.data(), image.size()).release();
  length = static_cast<int32_t>(image.size());
  return kSuccess;
}

int32_t DbStruct::WriteDbd(const std::string& directory) const {
  // The name comes from the server. A separator, a drive or an early end would choose another file.
  using namespace std::string_view_literals;
  if (name_.find_first_of("\\/:\0"sv) != std::string::npos) return kCannotWriteFile;

  const std::string image = Image();
  WinFile file(directory + name_ + ".dbd", 'w', /*raise=*/false);
  const bool written = file.IsOpen() && file.Recreate() &&
                       file.Append(image.data(), static_cast<uint32_t>(image.size())) != -1;
  return written ? kSuccess : kCannotWriteFile;
}
