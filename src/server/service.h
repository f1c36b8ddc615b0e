#pragma once

#include "register/register_place.h"
#include "server/http/http_types.h"
#include "server/instructor/instructor_pages.h"
#include "server/student/student_api.h"

namespace ortan {

// What every side of the service is handed: the register it serves.
struct ServiceSettings {
  RegisterPlace registerPlace;
};

// The service's routes. Every path is matched whole against a fixed list: no part of a request
// ever names a file.
class Service {
 public:
  explicit Service(ServiceSettings settings, StudentApiSettings studentSettings = {},
                   InstructorSettings instructorSettings = {});

  HttpResponse Handle(const HttpRequest& request);

 private:
  StudentApi students_;
  InstructorPages instructor_;
};

}  // namespace ortan
