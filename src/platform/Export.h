#pragma once

// VOK_STDCALL is the calling convention of the server's functions.
// VOK_VISIBLE lets the link step export a name.
// VOK_EXPORT_AS(SrvFindRec, 20), behind a function's declaration, exports it so that GetProcAddress finds it
// as "_SrvFindRec@20".

#ifdef _WIN32

#define VOK_STDCALL __stdcall
#define VOK_VISIBLE
// The compiler's dllexport cannot keep the leading underscore, so the linker gets its directive from here.
#define VOK_EXPORT_AS(name, bytes)            \
  __asm__(VOK_C_PREFIX "_" #name "@" #bytes); \
  __asm__(".section .drectve\n.ascii \" -export:_" #name "@" #bytes "\"\n.text")
#ifdef _WIN64
#define VOK_C_PREFIX ""
#else
#define VOK_C_PREFIX "_"
#endif

#else

#define VOK_STDCALL
#define VOK_VISIBLE __attribute__((visibility("default")))
#define VOK_EXPORT_AS(name, bytes) __asm__("_" #name "_" #bytes) VOK_VISIBLE

#endif
