#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "checker/answer_check.h"
#include "checker/check_in.h"
#include "checker/identification.h"
#include "numeric/fp_guard.h"
#include "register/record_lock.h"
#include "register/register_place.h"
#include "window/boxes.h"
#include "window/deadline.h"

namespace ortan {

// The check-in and the check that the window, the service and the page share: typed input in,
// typed outcome out, nothing drawn and nothing thrown. What stops a session is a SessionStop: its
// kind, told by the type of the error where it was raised, and the window's box for it.

enum class StopKind {
  MissingRegister,     // no register file in its place
  RecordBusy,          // another checker held the record, or the journal, past the lock timeout
  SolverFault,         // the topic's solver met a floating-point fault on this variant
  MissingTopic,        // the topic has no solver: nothing is written
  Refused,             // 13 checks were made: nothing is written
  UnconvertedAnswer,   // an answer does not convert (a lone "-"): nothing happens, no box
  JournalUnavailable,  // the check's journal line could not be written: no check was made
  Unreachable,         // the service could not be reached, or what answered is not the service
  Error,               // any other failure: the register's, the key table's, the service's own
  Late,                // the topic's deadline has passed and the course refuses late checks:
                       // nothing is written
};

struct SessionStop {
  StopKind kind = StopKind::Error;
  std::optional<Box> box{};                   // what the window shows; none where nothing is shown
  std::optional<FloatingPointFault> fault{};  // which one, for SolverFault
  // For a log: the failure's own message and, for JournalUnavailable, the journal.
  std::string cause{};
  std::filesystem::path journal{};
  // The check-in the check came after no longer holds (the service has given up its token): the
  // student checks in again.
  bool checkInGivenUp = false;
  // The deadline that has passed, for Late.
  std::optional<Deadline> deadline{};
};

struct CheckInOutcome {
  std::optional<SessionStop> stop;  // when set, the record is not read
  CheckInRecord record;             // the name to confirm, the answers found, the checks made
  // The topic's deadline, where the course has set one (only a service knows of deadlines).
  std::optional<Deadline> deadline{};
};

struct AnswerCheckOutcome {
  // Given once the check's journal line is written, so also when the write-back fails after it;
  // Verdict::Unchanged where an answer was not typed or had been found before.
  std::optional<Verdicts> verdicts;
  Progress progress;  // the topic's word written back, when there is no stop
  std::optional<SessionStop> stop;
};

// The session on one register.
class CheckerSession {
 public:
  // `lockTimeout`: how long the check-in and the check wait for a record another PC holds.
  explicit CheckerSession(RegisterPlace place,
                          std::chrono::milliseconds lockTimeout = kLockTimeout);

  // The missing register's stop where no register file is in its place: the window asks once at
  // start-up, the service before each request.
  std::optional<SessionStop> MissingRegister() const;
  CheckInOutcome CheckIn(const Identification& place) const;
  AnswerCheckOutcome Check(const CheckInput& input) const;

 private:
  RegisterPlace place_;
  std::chrono::milliseconds lockTimeout_;
};

// Runs `step`; the stop of what it threw, told by the error's type, or nothing when it returned.
// The one place where a failure becomes a stop and its box.
std::optional<SessionStop> StopOf(const std::function<void()>& step);

}  // namespace ortan
