#pragma once

#include <windows.h>

#include <filesystem>

namespace ortan {

// Gives a file the read-only attribute for the life of the object (the scratch folder is removed
// afterwards, which the attribute would refuse).
class ReadOnlyAttribute {
 public:
  explicit ReadOnlyAttribute(const std::filesystem::path& file) : file_(file) {
    ::SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_READONLY);
  }
  ~ReadOnlyAttribute() { ::SetFileAttributesW(file_.c_str(), FILE_ATTRIBUTE_NORMAL); }
  ReadOnlyAttribute(const ReadOnlyAttribute&) = delete;
  ReadOnlyAttribute& operator=(const ReadOnlyAttribute&) = delete;

  // Whether the system refuses to open the file for writing. Wine keeps the attribute as a file
  // mode without write permission, which does not stop a wine run by root.
  bool Enforced() const {
    const HANDLE handle = ::CreateFileW(file_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return true;
    ::CloseHandle(handle);
    return false;
  }

 private:
  std::filesystem::path file_;
};

}  // namespace ortan
