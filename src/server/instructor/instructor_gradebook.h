#pragma once

#include <string>
#include <string_view>

#include "register/register_place.h"
#include "server/http/course_prefix.h"
#include "server/http/http_types.h"

namespace ortan {

// The gradebook's downloads from the progress page: the CSV split by commas, the CSV split by
// semicolons and the Excel workbook, each at a path of its own.

// The progress page's links to the downloads.
std::string GradebookLinks(const CoursePrefix& course);

// The gradebook of the register at `registerPlace` in the format of the download at `path`
// (the course's NoSuchPage for a path of none), read afresh, as a file to save (attachment) that is
// never cached. Throws ToolFailure naming the register or the file beside it that could not be
// read.
HttpResponse GradebookDownload(const CoursePrefix& course, const RegisterPlace& registerPlace,
                               std::string_view path);

}  // namespace ortan
