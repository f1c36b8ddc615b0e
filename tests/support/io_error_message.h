#pragma once

#include <string>

#include "platform/io_error.h"

namespace ortan {

// The message of the IoError that `work` throws, or "" when it throws none.
template <class Work>
std::string IoErrorMessage(Work&& work) {
  try {
    work();
  } catch (const IoError& error) {
    return error.what();
  }
  return "";
}

}  // namespace ortan
