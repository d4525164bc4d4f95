/*
 * Replaces each bound entry of SrvFunctions with a wrapper that calls the original and adds the
 * time taken to the caller's total.
 */
#include "Timing.h"

#include "VokCliStl/FunctionLoader.h"

namespace {

double* serverSeconds = nullptr;

template <auto Entry, class... Parameters>
void Wrap(int32_t (*function)(Parameters...)) {
  // One for each Entry, which lets the lambda do without captures and so become a plain function
  // pointer. Wrapping twice without an InitDll between would make the wrapper call itself.
  static int32_t (*wrapped)(Parameters...);
  if (function == nullptr) return;
  wrapped = function;
  SrvFunctions.*Entry = [](Parameters... arguments) {
    int32_t status = kSuccess;
    *serverSeconds += SecondsOf([&] { status = wrapped(arguments...); });
    return status;
  };
}

}  // namespace

void TimeServerCalls(double& total) {
  serverSeconds = &total;
#define WRAP_ENTRY(field, name, bytes, parameters) Wrap<&SrvFunctionTable::field>(SrvFunctions.field);
  VOK_SERVER_FUNCTIONS(WRAP_ENTRY)
}
