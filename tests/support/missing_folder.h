#pragma once

namespace ortan {

// The cause of opening a file in a folder that does not exist: Windows tells it apart from a
// missing file.
extern const char* const kMissingFolderMessage;

}  // namespace ortan
