/*
 * Builds a full set of register records in memory and puts them on disk in one step.
 * NewRegisterRecords encodes a name and a default progress for each topic into every record.
 * WriteNewRegister sends those bytes through a TemporaryFile in the target's folder, which needs
 * Write first and RenameTo last, and then syncs the folder. Until the rename, the target path
 * keeps its former content.
 */
#include "tools/new_register.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include "register/io_error.h"
#include "tools/tool_error.h"

namespace ortan {

namespace {

[[noreturn]] void ThrowErrno() {
  throw IoErrorFromErrno(errno);
}

// A new file beside the register, removed again unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    // Shared by the whole process: with the process id it gives each attempt a new name, such as
    // .a.4711.0.tmp and then .a.4711.1.tmp.
    static std::atomic<int> counter{0};
    const std::filesystem::path folder = target.parent_path();
    for (;;) {
      std::string name = ".";  // appended piece by piece: GCC 12 misreports a chain of +
      name += target.filename().string();
      name += '.';
      name += std::to_string(::getpid());
      name += '.';
      name += std::to_string(counter++);
      name += ".tmp";
      path_ = folder / name;
      // O_EXCL fails with EEXIST when the name is taken, even by a link, so a leftover file is not
      // reused; the loop goes on to the next counter value.
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) return;
      if (errno != EEXIST) ThrowErrno();
    }
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    // Also runs when Write or RenameTo threw, so a failed attempt does not leave its partial file
    // behind.
    if (!renamed_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
      // write may take fewer bytes than asked, so each pass continues at `done`; an interrupted
      // call is repeated.
      const ssize_t put = ::write(fd_, bytes + done, size - done);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) ThrowErrno();
      if (put == 0) throw DiskFull();
      done += static_cast<std::size_t>(put);
    }
  }

  // Makes the content durable, closes the file and puts it in the target's place.
  void RenameTo(const std::filesystem::path& target) {
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(fd_) != 0) ThrowErrno();
    const int fd = fd_;
    // Cleared before the close, so that the destructor does not close the same descriptor number
    // again if close reports an error.
    fd_ = -1;
    if (::close(fd) != 0) ThrowErrno();
    if (std::rename(path_.c_str(), target.c_str()) != 0) ThrowErrno();
    renamed_ = true;
  }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  bool renamed_ = false;
};

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowErrno();
  const int result = ::fsync(fd);
  // Saved at once, because the close below may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (result != 0) throw IoErrorFromErrno(error);
}

}  // namespace

std::vector<TStudentRec> NewRegisterRecords(const std::vector<ClassListEntry>& entries,
                                            const KeyTable& keys) {
  std::vector<std::string> names(kRecordCount);
  for (const auto& entry : entries) {
    // A place without an entry keeps an empty name; of two entries for one place the later wins.
    names[static_cast<std::size_t>(RecordIndex(entry.group, entry.number))] = entry.cp1251Name;
  }
  std::vector<TStudentRec> records(kRecordCount);
  for (std::size_t r = 0; r < records.size(); ++r) {
    const KeyString& key = keys.at(r);
    EncodeName(records[r], key, names[r]);
    for (int topic = 1; topic <= kProgressWords; ++topic) {
      EncodeProgress(records[r], key, topic, Progress{});
    }
  }
  return records;
}

void WriteNewRegister(const std::filesystem::path& file, const std::vector<TStudentRec>& records) {
  OnFile(file, [&] {
    TemporaryFile temporary(file);
    temporary.Write(records.data(), records.size() * sizeof(TStudentRec));
    temporary.RenameTo(file);
    const std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent path, which open would refuse, so the current directory
    // is named explicitly.
    SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
  });
}

}  // namespace ortan
