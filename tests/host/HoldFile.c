/* hold-file FILE SHARING RELEASE [lock]: holds FILE open for reading, as another Windows program would, until
 * a file RELEASE is there. Other openings may share it only as SHARING says: any of r (read), w (write) and d
 * (delete), or - for none. With "lock", it also locks every byte of it, as some programs lock a file that
 * they work on. Prints "held" once it holds the file. It is in C, since host_tests takes in every C++ file
 * here. */

#include <stdio.h>
#include <string.h>
#include <windows.h>

int main(int argc, char** argv) {
  if (argc != 4 && !(argc == 5 && strcmp(argv[4], "lock") == 0)) {
    fputs("usage: hold-file FILE SHARING RELEASE [lock]\n", stderr);
    return 2;
  }
  const char* sharing = argv[2];
  const DWORD share = (strchr(sharing, 'r') != NULL ? FILE_SHARE_READ : 0) |
                      (strchr(sharing, 'w') != NULL ? FILE_SHARE_WRITE : 0) |
                      (strchr(sharing, 'd') != NULL ? FILE_SHARE_DELETE : 0);
  const HANDLE file =
      CreateFileA(argv[1], GENERIC_READ, share, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
  if (file == INVALID_HANDLE_VALUE) {
    fprintf(stderr, "hold-file: %s cannot be opened (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  OVERLAPPED whole = {0};
  if (argc == 5 &&
      !LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
    fprintf(stderr, "hold-file: %s cannot be locked (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  puts("held");
  fflush(stdout);
  while (GetFileAttributesA(argv[3]) == INVALID_FILE_ATTRIBUTES) Sleep(50);
  CloseHandle(file);
  return 0;
}
