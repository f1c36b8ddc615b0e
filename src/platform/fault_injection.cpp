#include "platform/fault_injection.h"

#include <array>
#include <cstddef>

#include "platform/fault_diversion.h"

namespace ortan {

namespace {

struct Fault {
  int error = 0;
  int nth = 0;
  int calls = 0;
};

std::array<Fault, 5> faults;  // one per FileOperation

Fault& FaultOf(FileOperation operation) {
  return faults.at(static_cast<std::size_t>(operation));
}

}  // namespace

int InjectedError(FileOperation operation) {
  Fault& fault = FaultOf(operation);
  // With nth 2, call 1 goes ahead, call 2 gets the error and call 3 goes ahead again.
  return ++fault.calls == fault.nth ? fault.error : 0;
}

InjectedFault::InjectedFault(FileOperation operation, int error, int nth) : operation_(operation) {
  FaultOf(operation) = Fault{error, nth, 0};
  DivertThroughFault(operation, true);
}

InjectedFault::~InjectedFault() {
  DivertThroughFault(operation_, false);
  FaultOf(operation_) = Fault{};
}

bool InjectedFault::happened() const {
  const Fault& fault = FaultOf(operation_);
  return fault.calls >= fault.nth;
}

}  // namespace ortan
