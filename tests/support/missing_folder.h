#pragma once

namespace ortan {

// The cause of opening a file in a folder that does not exist: Windows tells it apart from a
// missing file.
#ifdef _WIN32
inline constexpr const char* kMissingFolderMessage = "Path not found";
#else
inline constexpr const char* kMissingFolderMessage = "File not found";
#endif

}  // namespace ortan
