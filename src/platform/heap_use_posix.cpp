#include <malloc.h>

#include "platform/heap_use.h"

namespace ortan {

namespace {
// Two arenas: the thread that reads the network and one the workers take turns at.
constexpr int kArenas = 2;
}  // namespace

void ShareHeapArenas() {
  ::mallopt(M_ARENA_MAX, kArenas);
}

void ReturnFreeHeap() {
  ::malloc_trim(0);
}

}  // namespace ortan
