/*
 * Turns work on the register into outcomes. The check-in and the check both run their throwing
 * part as a step inside StopOf, which converts a caught exception to a SessionStop; results leave
 * the step through captured references, so a caller looks at the stop before it uses them.
 */
#include "window/checker_session.h"

#include <system_error>

#include "platform/io_error.h"
#include "register/journal_file.h"

namespace ortan {

CheckerSession::CheckerSession(RegisterPlace place, std::chrono::milliseconds lockTimeout)
    : place_(std::move(place)), lockTimeout_(lockTimeout) {}

std::optional<SessionStop> CheckerSession::MissingRegister() const {
  // Passing an error_code keeps the query from throwing; a path that cannot be examined, or that
  // is a directory, counts as missing.
  std::error_code error;
  if (std::filesystem::is_regular_file(place_.file, error)) return std::nullopt;
  return SessionStop{.kind = StopKind::MissingRegister, .box = MissingRegisterBox()};
}

CheckInOutcome CheckerSession::CheckIn(const Identification& place) const {
  CheckInOutcome outcome;
  outcome.stop = StopOf(
      [&] { outcome.record = ReadCheckIn(place_.file, place_.keySeed, place, lockTimeout_); });
  return outcome;
}

AnswerCheckOutcome CheckerSession::Check(const CheckInput& input) const {
  AnswerCheckOutcome outcome;
  CheckResult result;
  outcome.stop = StopOf([&] {
    // The callback stores the verdicts the moment they are handed over, so they outlive an
    // exception thrown later in CheckAnswers: verdicts and stop can both be set.
    result = CheckAnswers(
        place_.file, place_.keySeed, input,
        [&](const Verdicts& verdicts) { outcome.verdicts = verdicts; }, lockTimeout_);
  });
  // After an exception result was never assigned, so its outcome must not be read.
  if (outcome.stop) return outcome;
  switch (result.outcome) {
    case CheckOutcome::MissingTopic:
      outcome.stop = SessionStop{.kind = StopKind::MissingTopic, .box = MissingTopicBox()};
      break;
    case CheckOutcome::UnconvertedAnswer:
      outcome.stop = SessionStop{.kind = StopKind::UnconvertedAnswer};
      break;
    case CheckOutcome::Refused:
      outcome.stop = SessionStop{.kind = StopKind::Refused, .box = RefusedBox()};
      break;
    case CheckOutcome::Checked:
      outcome.progress = result.stored;
      break;
  }
  return outcome;
}

std::optional<SessionStop> StopOf(const std::function<void()>& step) {
  // Handlers are tried in order, so std::exception stays last: placed earlier, it would take any
  // derived type listed after it.
  try {
    step();
    return std::nullopt;
  } catch (const JournalUnavailable& failure) {
    // The box does not name the journal: the student can do nothing about it.
    return SessionStop{.kind = StopKind::JournalUnavailable,
                       .box = JournalUnavailableBox(),
                       .cause = failure.what(),
                       .journal = failure.journal()};
  } catch (const FloatingPointError& fault) {
    return SessionStop{.kind = StopKind::SolverFault,
                       .box = ErrorBox(fault.what()),
                       .fault = fault.fault(),
                       .cause = fault.what()};
  } catch (const IoError& failure) {
    // A busy record arrives as an IoError too; IsRecordBusy picks the kind, while the box is the
    // same either way.
    return SessionStop{.kind = IsRecordBusy(failure) ? StopKind::RecordBusy : StopKind::Error,
                       .box = ErrorBox(failure.what()),
                       .cause = failure.what()};
  } catch (const std::exception& failure) {
    return SessionStop{
        .kind = StopKind::Error, .box = ErrorBox(failure.what()), .cause = failure.what()};
  }
}

}  // namespace ortan
