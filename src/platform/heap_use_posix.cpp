#include <malloc.h>

#include "platform/heap_use.h"

namespace ortan {

namespace {
// One arena for all threads: glibc trims only the main arena's top, so pages freed in another
// arena's top would stay with the process.
constexpr int kArenas = 1;
}  // namespace

void ShareHeapArenas() {
  ::mallopt(M_ARENA_MAX, kArenas);
}

void ReturnFreeHeap() {
  ::malloc_trim(0);
}

}  // namespace ortan
