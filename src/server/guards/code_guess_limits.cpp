/*
 * Combines three failure counts, by client, by place and by client at a place, into one answer. A
 * caller asks Before, verifies the code if there is no wait, then reports Right or Wrong with the
 * same client and place, since the keys are built from them.
 */
#include "server/guards/code_guess_limits.h"

namespace ortan {

namespace {

// Places are told apart by group and number: the code is the place's, whatever the topic.
std::string PlaceKey(const Identification& place) {
  // The slash keeps group 1, number 12 ("1/12") apart from group 11, number 2 ("11/2").
  return std::to_string(place.group) + "/" + std::to_string(place.number);
}

std::string ClientAtPlaceKey(const std::string& client, const Identification& place) {
  return client + " " + PlaceKey(place);
}

}  // namespace

CodeWait CodeGuessLimits::Before(const std::string& client, const Identification& place,
                                 Clock::time_point now) {
  if (const auto wait = clients_.Wait(client, now); wait.count() > 0) {
    return {CodeWaitFor::Client, wait};
  }
  if (clientsAtPlaces_.Failing(ClientAtPlaceKey(client, place), now)) {
    if (const auto wait = places_.Wait(PlaceKey(place), now); wait.count() > 0) {
      return {CodeWaitFor::Place, wait};
    }
  }
  return {};
}

// The client's own count stays, so a right code for one place does not wipe out wrong ones sent
// for others.
void CodeGuessLimits::Right(const std::string& client, const Identification& place) {
  places_.Clear(PlaceKey(place));
  clientsAtPlaces_.Clear(ClientAtPlaceKey(client, place));
}

void CodeGuessLimits::Wrong(const std::string& client, const Identification& place,
                            Clock::time_point now) {
  clients_.Fail(client, now);
  places_.Fail(PlaceKey(place), now);
  clientsAtPlaces_.Fail(ClientAtPlaceKey(client, place), now);
}

std::chrono::seconds CodeGuessLimits::LiftPlace(const Identification& place,
                                                Clock::time_point now) {
  // Read before Clear, which erases the wait along with the key.
  const std::chrono::seconds wait = places_.Wait(PlaceKey(place), now);
  places_.Clear(PlaceKey(place));
  return wait;
}

}  // namespace ortan
