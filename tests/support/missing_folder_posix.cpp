/*
 * Supplies the expected message where both causes read the same.
 */
#include "support/missing_folder.h"

namespace ortan {

const char* const kMissingFolderMessage = "File not found";

}  // namespace ortan
