// The event pump: where window events, demo lines and window timers run. It also keeps the
// virtual clock of demo recording and playback, which only moves here.
#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>

#include "shell/demo.h"
#include "shell/dialogs.h"

namespace shell {

constexpr int64_t kNoDeadline = std::numeric_limits<int64_t>::max();

enum class InputSource { Live, Recording, Playback };

// Live play on the real clock (the default).
void StartLiveInput();

// Records every input event to `file` (after a `seed` line), on a virtual clock paced so it
// never runs ahead of real time. Throws std::runtime_error when the file cannot be written.
void StartRecording(const std::filesystem::path& file, uint64_t seed);

// Plays a demo on the virtual clock; real keyboard and mouse input is ignored.
void StartPlayback(Demo demo);

InputSource CurrentInputSource();

// One pass: lets pending window events (or due demo lines) and due timers run. Outside live
// play the virtual clock first moves on by 1 ms.
void DoEvents();

// Waits until the game clock reaches `deadline`, a timer is due or an event arrives, then runs
// what is due. On the virtual clock the wait is a jump to the next due moment.
void WaitForEvents(int64_t deadline);

// Paces a frame presented outside the game loop (fades, story pictures): in playback 1 ms of
// virtual time; in live play and recording, events run until the real clock
// (platform::RealElapsedMs) reaches `realDueMs`, so a fade keeps its speed however long a frame
// takes to draw.
void PaceFrameOutsideLoop(int64_t realDueMs);

// The answer a demo holds for the box that is open, taking it: the first `answer` line whose
// time has come. At the demo's end every box is answered OK.
std::optional<BoxAnswer> TakeDemoAnswer();

// While recording: writes the answer a player gave to a box.
void RecordBoxAnswer(const BoxAnswer& answer);

// Ends a recording with its `end` line at the current time (program exit).
void FinishRecording();

// Number of input events and demo lines handled (tests).
int HandledEventCount();

}  // namespace shell
