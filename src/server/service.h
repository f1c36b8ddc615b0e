#pragma once

#include "register/register_place.h"
#include "server/http/http_types.h"
#include "server/instructor/instructor_pages.h"
#include "server/routes.h"
#include "server/student/student_api.h"

namespace ortan {

// What every side of the service is handed: the register it serves.
struct ServiceSettings {
  RegisterPlace registerPlace;
};

// The service: the students' API, the student's page and the instructor's pages, each request
// answered by its route (server/routes.h).
class Service {
 public:
  explicit Service(ServiceSettings settings, StudentApiSettings studentSettings = {},
                   InstructorSettings instructorSettings = {});

  HttpResponse Handle(const HttpRequest& request);
  // Whether a request may send a body beyond the usual limit (HttpServerOptions::takesLargeBody).
  bool TakesLargeBody(std::string_view target, std::string_view cookie);

 private:
  ServiceSides sides_;
};

}  // namespace ortan
