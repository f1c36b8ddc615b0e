/*
 * Supplies the expected message where a missing folder reads differently.
 */
#include "support/missing_folder.h"

namespace ortan {

const char* const kMissingFolderMessage = "Path not found";

}  // namespace ortan
