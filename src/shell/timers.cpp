// Window timers: the frame-rate count, the NPC animation step and the spirit's upkeep.
#include "shell/timers.h"

#include <algorithm>
#include <array>

#include "cheat/cheat.h"
#include "graphics/compose.h"
#include "shell/event_pump.h"
#include "shell/game_loop.h"
#include "shell/interface.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "trade/trade_window.h"

namespace shell {

namespace {

struct WindowTimer {
  int periodMs = 0;
  int64_t dueMs = 0;
  bool enabled = false;
};

std::array<WindowTimer, static_cast<size_t>(TimerId::Count)> gTimers = {{
    {1000, 0, false},  // TimerFps
    {400, 0, false},   // TimerNPC
    {2500, 0, false},  // BBTimer
}};

void OnTimerFps() {
  state::Fps = state::FrameCount;
  state::FrameCount = 0;
  cheat::KeepCheatInvisibility();
}

void OnTimerNpc() { graphics::NpcFrame = (graphics::NpcFrame + 1) % 4; }

// A summoned spirit lives on the hero's magic.
void OnTimerSpirit() {
  if (state::Spirit.Level > 0 && state::Hero.Mp > 0) state::Hero.Mp -= 1;
}

void Fire(TimerId id) {
  switch (id) {
    case TimerId::Fps:
      OnTimerFps();
      break;
    case TimerId::Npc:
      OnTimerNpc();
      break;
    case TimerId::Spirit:
      OnTimerSpirit();
      break;
    case TimerId::Count:
      break;
  }
}

}  // namespace

void StartWindowTimers(int64_t nowMs) {
  for (WindowTimer& t : gTimers) {
    t.enabled = true;
    t.dueMs = nowMs + t.periodMs;
  }
}

int64_t NextTimerDue() {
  int64_t next = kNoDeadline;
  for (const WindowTimer& t : gTimers)
    if (t.enabled && t.dueMs < next) next = t.dueMs;
  return std::min(next, trade::NextTradeTimerDue());
}

void RunDueTimers(int64_t nowMs) {
  for (size_t i = 0; i < gTimers.size(); ++i) {
    WindowTimer& t = gTimers[i];
    if (!t.enabled || t.dueMs > nowMs) continue;
    Fire(static_cast<TimerId>(i));
    // A late timer fires once, like a window timer, rather than catching up in a burst.
    t.dueMs += t.periodMs;
    if (t.dueMs <= nowMs) t.dueMs = nowMs + t.periodMs;
  }
  // The trade window's own timers (its socket poll, send pump and connect retry). A peer lives
  // in real time, so demo playback keeps to it while a link is open.
  if (CurrentInputSource() == InputSource::Playback) trade::KeepPlaybackToRealTime();
  trade::RunDueTradeTimers(nowMs);
  FollowTradeWindow();
}

void StopWindowTimers() {
  for (WindowTimer& t : gTimers) t.enabled = false;
}

}  // namespace shell
