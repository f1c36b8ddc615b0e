#include "tools/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "register/io_error.h"
#include "tools/tool_error.h"

namespace ortan {

void WriteTextFile(const std::filesystem::path& file, std::string_view text) {
  OnFile(file, [&] {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw IoErrorFromErrno(errno);
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) {
        const IoError error = put < 0 ? IoErrorFromErrno(errno) : DiskFull();
        ::close(fd);
        throw error;
      }
      done += static_cast<std::size_t>(put);
    }
    if (::close(fd) != 0) throw IoErrorFromErrno(errno);
  });
}

}  // namespace ortan
