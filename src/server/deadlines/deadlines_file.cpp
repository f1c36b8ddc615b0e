#include "server/deadlines/deadlines_file.h"

#include <stdexcept>
#include <string>

#include "platform/io_error.h"
#include "platform/temporary_file.h"

namespace ortan {

namespace {

// The whole text of an open deadlines file, refused beyond its limit.
std::string TextOf(OpenFile& file) {
  // One byte more than the limit tells a file over it, also one still growing.
  std::string text(static_cast<std::size_t>(kLargestDeadlinesFile) + 1, '\0');
  text.resize(file.ReadAt(0, text.data(), text.size()));
  if (text.size() > kLargestDeadlinesFile) {
    throw std::runtime_error("the deadlines file is larger than 64 KiB");
  }
  return text;
}

std::optional<std::string> ReadTextIfAny(const std::filesystem::path& path) {
  std::optional<OpenFile> file = OpenFile::OpenRegularIfAny(path);
  if (!file) return std::nullopt;
  std::string text = TextOf(*file);
  file->Close();
  return text;
}

void Replace(const std::filesystem::path& target, std::string_view text) {
  TemporaryFile temporary(target);
  temporary.file().WriteAt(0, text.data(), text.size());
  temporary.ReplaceTarget();
}

}  // namespace

std::filesystem::path DeadlinesFileFor(const std::filesystem::path& registerFile) {
  std::filesystem::path file = registerFile;
  return file.replace_extension(".deadlines.conf");
}

std::filesystem::path DeadlinesBackupFor(const std::filesystem::path& deadlinesFile) {
  std::filesystem::path backup = deadlinesFile;
  return backup += ".bak";
}

DeadlineTable ReadDeadlinesFile(const std::filesystem::path& deadlinesFile) {
  const std::optional<std::string> text = ReadTextIfAny(deadlinesFile);
  return text ? ParseDeadlines(*text) : DeadlineTable{};
}

void ChangeDeadlinesFile(const std::filesystem::path& deadlinesFile,
                         const std::function<bool(DeadlineTable&)>& change) {
  static std::mutex changing;  // of this process; the file has one writer, the service
  const std::lock_guard lock(changing);
  const std::optional<std::string> old = ReadTextIfAny(deadlinesFile);
  DeadlineTable table = old ? ParseDeadlines(*old) : DeadlineTable{};
  if (!change(table)) return;
  if (old) Replace(DeadlinesBackupFor(deadlinesFile), *old);
  Replace(deadlinesFile, FormatDeadlines(table));
}

DeadlinesFileCache::DeadlinesFileCache(std::filesystem::path deadlinesFile)
    : file_(std::move(deadlinesFile)) {}

std::shared_ptr<const DeadlineTable> DeadlinesFileCache::Current() {
  // The look at the file is made outside the lock: every check makes it, few read the file.
  std::optional<OpenFile> file = OpenFile::OpenRegularIfAny(file_);
  const std::optional<FileVersion> version = file ? std::optional(file->Version()) : std::nullopt;
  const std::lock_guard lock(mutex_);
  if (table_ && version_ == version) return table_;
  table_.reset();  // nothing kept while the file is damaged
  auto table =
      std::make_shared<const DeadlineTable>(file ? ParseDeadlines(TextOf(*file)) : DeadlineTable{});
  version_ = version;
  table_ = std::move(table);
  return table_;
}

}  // namespace ortan
