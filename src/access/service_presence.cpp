/*
 * Marks a running service by an exclusive lock on a file in its private state, held as long as the
 * returned object keeps that file open.
 */
#include "access/service_presence.h"

#include <utility>

#include "access/private_state.h"

namespace ortan {

namespace {

constexpr const char* kPresenceFile = "service.lock";

}  // namespace

std::optional<ServicePresence> ServicePresence::TryTake(const PrivateState& state) {
  OpenFile file = OpenFile::OpenOrCreateOwnFile(state.folder() / kPresenceFile);
  // One attempt without waiting; nullopt means another holder has it.
  if (!file.TryLock(0, 1, LockKind::Exclusive)) return std::nullopt;
  return ServicePresence(std::move(file));
}

}  // namespace ortan
