// Real window events turned into our input records.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/input.h"

namespace platform {

// The next pending window event as an input record, or nothing when none is pending. Events
// the game has no use for are skipped.
std::optional<InputEvent> PollWindowEvent();

// Waits up to `timeoutMs` real milliseconds for a window event (0: just looks), then returns
// it like PollWindowEvent.
std::optional<InputEvent> WaitWindowEvent(int64_t timeoutMs);

// Drops every pending window event (playback ignores the real keyboard and mouse).
void DiscardWindowEvents();

}  // namespace platform
