#pragma once

#include <cstddef>

namespace ortan {

// The service's heap: its worker threads share the allocator's one arena rather than
// each holding its own, so a page built on one thread leaves no heap behind on it.
void ShareHeapArenas();

// Hands the heap's free pages back to the system, as after a large page has been sent: the
// allocator keeps them otherwise, and a few instructor views would hold many times the idle
// service's memory.
void ReturnFreeHeap();

// From this many bytes an answer is large enough for its freed heap to be handed back.
inline constexpr std::size_t kLargeAnswerBytes = 256 * 1024;

}  // namespace ortan
