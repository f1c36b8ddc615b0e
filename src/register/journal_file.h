#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "register/record_lock.h"

namespace ortan {

// Appends `line` to a journal file, creating the file with `header` first when it is new or empty.
// Appends from several lab PCs exclude each other by a lock held from reading the file's end to
// closing it, and each one is on stable storage before the close, so lines never interleave. A
// last line left torn by an earlier failure is ended first, so that the new line stays whole.
// Throws IoError.
void AppendJournalLine(const std::filesystem::path& file, std::string_view header,
                       std::string_view line, std::chrono::milliseconds timeout = kLockTimeout);

// The whole text of a journal file; empty when there is none. Throws IoError.
std::string ReadJournalText(const std::filesystem::path& file);

}  // namespace ortan
