#include "server/service.h"

#include "numeric/fp_state.h"

namespace ortan {

Service::Service(ServiceSettings settings, StudentApiSettings studentSettings,
                 InstructorSettings instructorSettings)
    : sides_{StudentApi(settings.registerPlace, std::move(studentSettings)),
             InstructorPages(std::move(settings.registerPlace), std::move(instructorSettings))} {}

HttpResponse Service::Handle(const HttpRequest& request) {
  // Workers are threads of their own: each makes sure of the reference answers' arithmetic.
  if (!ExtendedArithmeticInForce()) SetExtendedArithmetic();
  return Routed(sides_, request);
}

}  // namespace ortan
