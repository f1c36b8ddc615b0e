#include <windows.h>

#include "platform/file_access.h"
#include "platform/io_error.h"
#include "platform/private_files.h"
#include "platform/temporary_file.h"

namespace ortan {

// Who may use the folder and its files is the folder's access list, which the instructor's
// folder sets; what is refused here is a link, a file for the folder, or no regular file.

void RequirePrivateFolder(const std::filesystem::path& folder) {
  if (!::CreateDirectoryW(folder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
    throw IoErrorFromWin32(::GetLastError());
  }
  const DWORD attributes = ::GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) throw IoErrorFromWin32(::GetLastError());
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
    throw NotPrivate(folder, PrivacyFault::Link);
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    throw NotPrivate(folder, PrivacyFault::NotAFolder);
  }
}

std::optional<std::string> ReadPrivateFile(const std::filesystem::path& file) {
  std::optional<OpenFile> input;
  try {
    input = OpenFile::OpenRegularIfAny(file);
  } catch (const IoError& error) {
    if (error.code() == IsALink().code()) throw NotPrivate(file, PrivacyFault::Link);
    if (error.code() == IsAFolder().code() || error.code() == IsAPipe().code() ||
        error.code() == IsADevice().code()) {
      throw NotPrivate(file, PrivacyFault::NotAFile);
    }
    throw;
  }
  if (!input) return std::nullopt;
  std::string content(static_cast<std::size_t>(input->Size()), '\0');
  content.resize(input->ReadAt(0, content.data(), content.size()));
  input->Close();
  return content;
}

bool CreatePrivateFile(const std::filesystem::path& file, std::string_view bytes) {
  TemporaryFile temporary(file, ReplacementAccess::OwnerOnly);
  temporary.file().WriteAt(0, bytes.data(), bytes.size());
  temporary.file().Flush();
  temporary.file().Close();
  // Without MOVEFILE_REPLACE_EXISTING the move takes the name only while no file has it.
  if (::MoveFileExW(temporary.path().c_str(), file.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
  const DWORD error = ::GetLastError();
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return false;
  throw IoErrorFromWin32(error);
}

}  // namespace ortan
