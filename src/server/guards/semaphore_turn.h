#pragma once

namespace ortan {

// A place taken on a semaphore, given back however the work done in it ends.
template <class Semaphore>
class SemaphoreTurn {
 public:
  // For a place already taken (acquire, try_acquire, ...).
  explicit SemaphoreTurn(Semaphore& semaphore) : semaphore_(semaphore) {}
  ~SemaphoreTurn() { semaphore_.release(); }
  SemaphoreTurn(const SemaphoreTurn&) = delete;
  SemaphoreTurn& operator=(const SemaphoreTurn&) = delete;

 private:
  Semaphore& semaphore_;
};

}  // namespace ortan
