#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "checker/answer_check.h"
#include "checker/identification.h"
#include "window/boxes.h"

namespace ortan {

// The service's check-in and check are the window's own: each request runs the window's
// behaviour on a RequestView, with the student's identification and answers typed into its
// fields, and answers with what the window showed.

// Why the window stopped with a box instead of going on.
enum class WindowFailure {
  MissingRegister,     // the window's start-up box: no register in the service's folder
  RecordBusy,          // another checker held the record past the lock timeout
  SolverFault,         // the topic's solver met a floating-point fault on this variant
  JournalUnavailable,  // the check's journal line could not be written: no check was made
  Error,               // the error box of a failure (register, solver, key table)
};

struct WindowStop {
  WindowFailure failure;
  Box box;
};

struct CheckInShown {
  std::optional<WindowStop> stop;  // when set, nothing below was shown
  std::string name;
  std::string heading;  // the answers heading with the check count
  int count = 0;
  std::array<bool, kAnswerCount> found{};  // answers already correct, locked in the window
  Box confirm;                             // the box that asks the student to confirm the name
};

// `id` must be in range (the fields' filters would clear it otherwise).
CheckInShown CheckInThroughWindow(const Identification& id, std::chrono::milliseconds lockTimeout);

enum class CheckShownOutcome {
  Checked,            // verdicts shown; back to the identification state
  Refused,            // the refusal box; the window stays ready to check
  MissingTopic,       // the missing-topic box; back to the identification state
  UnconvertedAnswer,  // a lone "-": nothing happens
  RejectedAnswer,     // an answer field's filter cleared what was typed
  Stopped,            // see `stop`
};

struct CheckShown {
  CheckShownOutcome outcome = CheckShownOutcome::Stopped;
  std::array<std::string, kAnswerCount> verdicts;  // the verdict labels' captions
  std::optional<Box> box;                          // for Refused and MissingTopic
  std::optional<WindowStop> stop;
  int rejectedAnswer = -1;  // 0..5, for RejectedAnswer
};

// Checks in, as the window must before a check, types the answers into the fields left open and
// checks them. Answers at places already found correct are ignored, as the window's locked fields
// take no typing.
CheckShown CheckThroughWindow(const Identification& id,
                              const std::array<std::string, kAnswerCount>& answers,
                              std::chrono::milliseconds lockTimeout);

}  // namespace ortan
