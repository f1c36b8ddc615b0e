/*
 * Gives the cache tests a scratch folder, a path at which no codes file exists yet, and helpers
 * that read the codes by value or return the fault thrown instead.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "access/codes_file_cache.h"
#include "support/scratch_dir.h"

namespace ortan {

// A cache of the codes file in a fresh folder.
class CodesFileCacheTest : public ::testing::Test {
 protected:
  AccessCodes Current() { return *cache.Current(file); }
  CodesFault FaultOfCurrent() {
    try {
      cache.Current(file);
    } catch (const CodesUnavailable& unavailable) {
      return unavailable.fault();
    }
    ADD_FAILURE() << "the codes were known";
    // Reached only after the failure is recorded; the value just completes the function.
    return CodesFault::Unreadable;
  }

  const ScratchDir dir;
  const std::filesystem::path file = dir / "Spisok.codes";
  CodesFileCache cache;
};

}  // namespace ortan
