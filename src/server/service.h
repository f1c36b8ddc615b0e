#pragma once

#include "server/http_types.h"
#include "server/instructor_pages.h"
#include "server/student_api.h"

namespace ortan {

// The service's routes. Every path is matched whole against a fixed list: no part of a request
// ever names a file.
class Service {
 public:
  explicit Service(StudentApiSettings studentSettings, InstructorSettings instructorSettings = {});

  HttpResponse Handle(const HttpRequest& request);

 private:
  StudentApi students_;
  InstructorPages instructor_;
};

}  // namespace ortan
