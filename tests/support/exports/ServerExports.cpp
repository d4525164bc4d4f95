// A module that exports every function of the server under its name, each one answering its slot.

#include <cstdint>

#include "platform/Export.h"

#define VOK_SLOT(slot, name, bytes)                      \
  int32_t AnswerSlot##slot() VOK_EXPORT_AS(name, bytes); \
  int32_t AnswerSlot##slot() { return slot; }
#include "entry/ServerExports.inc"
