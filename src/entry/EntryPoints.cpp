#include "entry/EntryPoints.h"

#include "VokCliStl/FunctionLoader.h"

int32_t InitDll(void* /*serverContext*/, HMODULE host) {
  try {
    SrvFunctions.Unload();
    SrvFunctions.Resolve(host);
    return kSuccess;
  } catch (const VokExceptBase& error) {
    return error.GetErrCode();
  } catch (...) {
    return kUnexpectedException;
  }
}

int32_t DeInitDll() { return kSuccess; }

int32_t ExtDelete(void* block) {
  try {
    delete[] static_cast<uint8_t*>(block);
    return kSuccess;
  } catch (...) {
    return kOutOfMemory;
  }
}

int32_t exttrgfn(void* /*serverContext*/, int32_t* firstResult, int32_t* secondResult) {
  *firstResult = 0;
  *secondResult = 0;
  return kSuccess;
}
