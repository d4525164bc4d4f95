#include "VokUtils/VokUtils/WholeFile.h"

#include <cstring>

#include "VokUtils/FILE/Attributes.h"
#include "VokUtils/FILE/Paths.h"
#include "VokUtils/FILE/WinFile.h"
#include "VokUtils/VokExceptSys.h"

namespace {

bool ReadAll(WinFile& file, VokBuf& out, bool raise) {
  const uint32_t size = file.Size(raise);
  // Of 4 GB and more, the size is only the low word, and bytes lie beyond it.
  if (uint8_t beyond; file.ReadAt(&beyond, 1, size) != 0) {
    if (raise) throw VokExceptSys(ERROR_FILE_TOO_LARGE, ThrowLocation::Here(), StrVector(file.GetPath()));
    return false;
  }
  return size != WinFile::kUnknownSize &&
         file.ReadAt(out.Allocate(size).Data(), size, 0, nullptr, raise) == ERROR_SUCCESS;
}

}  // namespace

bool LoadFile(const std::string& path, VokBuf& out, bool raise) {
  WinFile file;
  if (!file.Open(FullPath(path, /*raise=*/true), "rs", /*makeDirs=*/false, raise)) return false;
  const bool read = ReadAll(file, out, raise);
  return file.Close(raise) && read;
}

bool LoadFile(const std::string& path, std::string& out, bool raise) {
  out.clear();
  VokBuf bytes;
  const bool loaded = LoadFile(path, bytes, raise);
  out.assign(bytes.Data(), bytes.Data() + bytes.Size());
  return loaded;
}

bool SaveFile(const VokBuf& data, const std::string& path, bool clearReadOnly, bool makeDirs, bool raise) {
  if (clearReadOnly && IsReadOnly(path)) SetAttributes(path, kReadOnlyAttribute, /*set=*/false, raise);
  WinFile file;
  if (!file.Open(FullPath(path, /*raise=*/true), "Ws", makeDirs, raise)) return false;
  const bool written = file.Append(data.Data(), data.Size(), nullptr, raise) == ERROR_SUCCESS;
  return file.Close(raise) && written;
}

bool SaveFile(const std::string& text, const std::string& path, bool clearReadOnly, bool makeDirs,
              bool raise) {
  return SaveFile(VokBuf(text.c_str(), std::strlen(text.c_str())), path, clearReadOnly, makeDirs, raise);
}
