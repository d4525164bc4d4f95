#include "vokhost/StoreLock.h"

#include <cstdio>
#include <string>
#include <system_error>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#endif

namespace {

namespace fs = std::filesystem;

// The path that every name of the file gives. The links of its folders are followed too, where they can be.
fs::path NormalPath(const fs::path& file) {
  std::error_code error;
  const fs::path absolute = fs::absolute(file, error).lexically_normal();
  if (error) return file.lexically_normal();
  fs::path canonical = fs::weakly_canonical(absolute, error);
  return error ? absolute : canonical;
}

// FNV-1a: the name of a lock is short, and the same in every run.
uint64_t Hash(const void* data, size_t size) {
  uint64_t hash = 14695981039346656037u;
  for (size_t index = 0; index < size; ++index) {
    hash = (hash ^ static_cast<const unsigned char*>(data)[index]) * 1099511628211u;
  }
  return hash;
}

std::string LockName(uint64_t hash) {
  char name[40];
  std::snprintf(name, sizeof name, "vokhost-store-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

}  // namespace

#ifdef _WIN32

// A named mutex, which the system releases when its owner dies: then the next waiter gets WAIT_ABANDONED.
StoreLock::StoreLock(const fs::path& file, std::chrono::milliseconds wait) {
  std::wstring key = NormalPath(file).wstring();
  CharUpperBuffW(key.data(), static_cast<DWORD>(key.size()));
  const HANDLE mutex =
      CreateMutexA(nullptr, FALSE, LockName(Hash(key.data(), key.size() * sizeof(wchar_t))).c_str());
  if (mutex == nullptr) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
  handle_ = reinterpret_cast<intptr_t>(mutex);
  const DWORD result = WaitForSingleObject(mutex, static_cast<DWORD>(wait.count()));
  held_ = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
  if (!held_ && result != WAIT_TIMEOUT) {
    const DWORD error = GetLastError();
    CloseHandle(mutex);
    throw std::system_error(static_cast<int>(error), std::system_category());
  }
}

StoreLock::~StoreLock() {
  const auto mutex = reinterpret_cast<HANDLE>(handle_);
  if (held_) ReleaseMutex(mutex);
  CloseHandle(mutex);
}

#else

namespace {

constexpr std::chrono::milliseconds kRetry{50};

}  // namespace

// A socket bound to a name in the abstract namespace, which one socket at a time can have, and which goes
// with the last descriptor of the socket.
StoreLock::StoreLock(const fs::path& file, std::chrono::milliseconds wait) {
  const std::string key = NormalPath(file).native();
  const std::string name = LockName(Hash(key.data(), key.size()));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());  // After the zero byte of an abstract name.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());

  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) throw std::system_error(errno, std::generic_category());
  handle_ = socket;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (!(held_ = bind(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0)) {
    if (errno != EADDRINUSE) {
      const int error = errno;
      close(socket);
      throw std::system_error(error, std::generic_category());
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kRetry);
  }
}

StoreLock::~StoreLock() { close(static_cast<int>(handle_)); }

#endif
