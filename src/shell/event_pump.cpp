// The event pump and the input sources: live play, recording and demo playback.
#include "shell/event_pump.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <stdexcept>

#include "graphics/device.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/leave_signal.h"
#include "platform/ui.h"
#include "platform/window_events.h"
#include "shell/dialogs.h"
#include "shell/display_settings.h"
#include "shell/interface.h"
#include "shell/shutdown.h"
#include "shell/state_dump.h"
#include "shell/timers.h"
#include "shell/window_input.h"
#include "ui/controls.h"

namespace shell {

namespace {

InputSource gSource = InputSource::Live;
Demo gDemo;
size_t gNextDemoEvent = 0;
std::deque<BoxAnswer> gPendingAnswers;
std::ofstream gRecording;
int gHandled = 0;
bool gDemoEnded = false;  // the demo reached its `end` line while a box was open

// After a demo's end, the program stops at the first pass outside a box.
void StopIfDemoEnded() {
  if (gDemoEnded && !BoxIsOpen()) throw ProgramEnded{kExitNormal, true};
}

// A demo line the game cannot carry out (a control that is not on screen, an unwritable file):
// the demo is at fault, so playback ends as for a malformed file.
[[noreturn]] void FailDemoLine(const DemoEvent& e, const std::string& message) {
  std::fprintf(stderr, "demo line %d: %s\n", e.line, message.c_str());
  throw ProgramEnded{kExitBadDemo, false};
}

// The desktop asked the game to end (SIGTERM, SIGINT): it ends as when the quit question is
// answered OK, without the question. The pump only runs between ticks and outside any save, so
// whatever was being written is complete.
void EndIfLeaveAsked() {
  if (platform::LeaveWasAsked()) Shutdown(kExitNormal);
}

void WriteRecordedLine(DemoEvent e) {
  e.timeMs = platform::TickCount();
  gRecording << FormatDemoEvent(e) << '\n';
  gRecording.flush();  // a crash keeps everything recorded so far
}

void Record(const platform::InputEvent& in) {
  using platform::InputKind;
  DemoEvent e;
  switch (in.kind) {
    case InputKind::KeyDown:
      e.kind = DemoEventKind::KeyDown;
      break;
    case InputKind::KeyUp:
      e.kind = DemoEventKind::KeyUp;
      break;
    case InputKind::MouseDown:
      e.kind = DemoEventKind::MouseDown;
      break;
    case InputKind::MouseUp:
      e.kind = DemoEventKind::MouseUp;
      break;
    case InputKind::MouseMove:
      e.kind = DemoEventKind::MouseMove;
      break;
    case InputKind::Text:
      e.kind = DemoEventKind::Text;
      break;
    case InputKind::Close:
      e.kind = DemoEventKind::Close;
      break;
  }
  e.key = in.key;
  e.rightButton = in.button == platform::MouseButton::Right;
  e.x = in.x;
  e.y = in.y;
  e.text = in.text;
  WriteRecordedLine(e);
}

bool UiTakes(const platform::InputEvent& in) {
  using platform::InputKind;
  switch (in.kind) {
    case InputKind::MouseDown:
    case InputKind::MouseUp:
    case InputKind::MouseMove:
      return platform::UiWantsMouse();
    case InputKind::KeyDown:
    case InputKind::KeyUp:
    case InputKind::Text:
      return platform::UiWantsKeyboard();
    case InputKind::Close:
      return false;
  }
  return false;
}

// A key or button going down: the pump hands on nothing more in the same pass, so that code
// polling the key state between passes (the opening pictures' wait, the player step) sees every
// press, even a tap whose release is already queued behind it.
bool IsPress(const platform::InputEvent& in) {
  return in.kind == platform::InputKind::KeyDown || in.kind == platform::InputKind::MouseDown;
}

// One input event: key state, the interface's frame for it, then the box or the game.
void DeliverInput(const platform::InputEvent& in) {
  using platform::InputKind;
  ++gHandled;
  platform::ApplyInputEvent(in);
  // Everything is recorded, input to a box too: each event is a frame of the interface, and a
  // replay must show the same frames. The box's answer is recorded as its own line.
  if (gSource == InputSource::Recording) Record(in);
  platform::FeedUiEvent(in);
  if (in.kind != InputKind::MouseMove) {
    // The interface sees each press and release in a frame of its own, so a click is never lost;
    // a second frame shows what the first opened (a drop-down's list is measured in its first
    // frame and drawn in the next).
    graphics::RepaintWindow();
    graphics::RepaintWindow();
    if (RunUiActions()) graphics::RepaintWindow();
  } else {
    // A move shows what the cursor is over (highlights, tool tips) at once, even where no tick
    // repaints the window.
    graphics::RepaintWindow();
    if (RunUiActions()) graphics::RepaintWindow();
  }
  if (BoxIsOpen()) {
    if (in.kind == InputKind::KeyDown) OfferKeyToBox(in.key);
    return;
  }
  // A release over a panel still reaches the game: it ends a walk, run or cast held from the
  // view, which would otherwise go on with no button down.
  if (UiTakes(in) && in.kind != InputKind::MouseUp) return;
  DispatchWindowInput(in);
}

platform::InputEvent ToInput(const DemoEvent& e) {
  using platform::InputKind;
  platform::InputEvent in;
  switch (e.kind) {
    case DemoEventKind::KeyDown:
      in.kind = InputKind::KeyDown;
      break;
    case DemoEventKind::KeyUp:
      in.kind = InputKind::KeyUp;
      break;
    case DemoEventKind::MouseDown:
      in.kind = InputKind::MouseDown;
      break;
    case DemoEventKind::MouseUp:
      in.kind = InputKind::MouseUp;
      break;
    case DemoEventKind::MouseMove:
      in.kind = InputKind::MouseMove;
      break;
    case DemoEventKind::Text:
      in.kind = InputKind::Text;
      break;
    default:
      in.kind = InputKind::Close;
      break;
  }
  in.key = static_cast<platform::Key>(e.key);
  in.button = e.rightButton ? platform::MouseButton::Right : platform::MouseButton::Left;
  in.x = e.x;
  in.y = e.y;
  in.text = e.text;
  return in;
}

void ClickControl(const DemoEvent& e) {
  auto rect = ui::FindControl(e.control);
  if (!rect) {
    // A panel shown since the last frame has not been drawn yet: draw it, then look again.
    graphics::RepaintWindow();
    rect = ui::FindControl(e.control);
  }
  if (!rect) FailDemoLine(e, "no control named '" + e.control + "' on screen");
  platform::InputEvent in;
  in.button = e.rightButton ? platform::MouseButton::Right : platform::MouseButton::Left;
  in.x = rect->x + rect->width / 2;
  in.y = rect->y + rect->height / 2;
  for (auto kind : {platform::InputKind::MouseMove, platform::InputKind::MouseDown,
                    platform::InputKind::MouseUp}) {
    in.kind = kind;
    DeliverInput(in);
  }
}

// A `choose` line: the list selects the item in the frame drawn for it, like a click on it. A
// list not on screen, or one without that item, cannot carry the line out.
void ChooseItem(const DemoEvent& e) {
  ui::RequestChoice(e.control, e.text);
  graphics::RepaintWindow();
  ui::ChoiceOutcome outcome = ui::TakeChoiceOutcome(e.control);
  if (outcome == ui::ChoiceOutcome::Waiting) {
    // A panel shown since the last frame may only draw its list in the next one.
    graphics::RepaintWindow();
    outcome = ui::TakeChoiceOutcome(e.control);
  }
  if (outcome == ui::ChoiceOutcome::Waiting)
    FailDemoLine(e, "no list named '" + e.control + "' on screen");
  if (outcome == ui::ChoiceOutcome::NotHeld)
    FailDemoLine(e, "list '" + e.control + "' holds no item '" + e.text + "'");
  if (RunUiActions()) graphics::RepaintWindow();
}

void DeliverDemoEvent(const DemoEvent& e) {
  switch (e.kind) {
    case DemoEventKind::KeyDown:
    case DemoEventKind::KeyUp:
    case DemoEventKind::MouseDown:
    case DemoEventKind::MouseUp:
    case DemoEventKind::MouseMove:
    case DemoEventKind::Text:
    case DemoEventKind::Close:
      DeliverInput(ToInput(e));
      break;
    case DemoEventKind::Click:
      ClickControl(e);
      break;
    case DemoEventKind::Choose:
      ++gHandled;
      ChooseItem(e);
      break;
    case DemoEventKind::AnswerOk:
      gPendingAnswers.push_back(BoxAnswer{true, std::nullopt});
      break;
    case DemoEventKind::AnswerCancel:
      gPendingAnswers.push_back(BoxAnswer{false, std::nullopt});
      break;
    case DemoEventKind::AnswerText:
      gPendingAnswers.push_back(BoxAnswer{true, e.text});
      break;
    case DemoEventKind::Screenshot:
      if (!platform::VideoIsOpen() || !platform::SaveWindowPng(e.text))
        FailDemoLine(e, "cannot write screenshot " + e.text + ": " + platform::LastVideoError());
      break;
    case DemoEventKind::Dump:
      if (!WriteStateDump(e.text)) FailDemoLine(e, "cannot write dump " + e.text);
      break;
    case DemoEventKind::End:
      // An open box is answered OK first; whatever that leads to runs before the program stops.
      gDemoEnded = true;
      StopIfDemoEnded();
      break;
  }
}

bool IsPressLine(const DemoEvent& e) {
  return e.kind == DemoEventKind::KeyDown || e.kind == DemoEventKind::MouseDown ||
         e.kind == DemoEventKind::Click;
}

void TakeDueDemoEvents() {
  while (gNextDemoEvent < gDemo.events.size() &&
         gDemo.events[gNextDemoEvent].timeMs <= platform::TickCount()) {
    // Advance first: a line may open a box whose own waits take the following lines.
    const DemoEvent e = gDemo.events[gNextDemoEvent++];
    DeliverDemoEvent(e);
    if (IsPressLine(e)) break;
  }
}

// A scale the player changed with the keys is kept for the next start.
void KeepScaleChange() {
  if (auto scale = platform::TakeWindowScaleChange()) WriteDisplayScale(*scale);
}

void TakeWindowEvents() {
  while (auto in = platform::PollWindowEvent()) {
    DeliverInput(*in);
    if (IsPress(*in)) break;
  }
  KeepScaleChange();
}

// Delivers an event taken by a wait, then whatever else is queued behind it.
void DeliverWithQueued(const platform::InputEvent& in) {
  DeliverInput(in);
  if (!IsPress(in)) TakeWindowEvents();
}

void TakeDueEvents() {
  if (gSource == InputSource::Playback) {
    if (platform::VideoIsOpen()) platform::DiscardWindowEvents();
    TakeDueDemoEvents();
  } else if (platform::VideoIsOpen()) {
    TakeWindowEvents();
  }
}

// Recording: an event taken at real time `real` is stamped with the virtual time it maps to,
// never before the current virtual time nor past the wait's deadline.
void StampRecordedArrival(int64_t now, int64_t due) {
  int64_t real = platform::RealElapsedMs();
  platform::SetVirtualClock(std::clamp(real, now, std::max(now, due)));
}

void WaitRecording(int64_t now, int64_t due) {
  for (;;) {
    EndIfLeaveAsked();
    if (auto in = platform::PollWindowEvent()) {
      StampRecordedArrival(now, due);
      DeliverWithQueued(*in);
      return;
    }
    int64_t real = platform::RealElapsedMs();
    if (due != kNoDeadline && real >= due) {
      platform::SetVirtualClock(due);
      return;
    }
    int64_t wait = due == kNoDeadline ? 50 : std::min<int64_t>(due - real, 50);
    if (auto in = platform::WaitWindowEvent(wait)) {
      StampRecordedArrival(now, due);
      DeliverWithQueued(*in);
      return;
    }
  }
}

}  // namespace

void StartLiveInput() {
  gSource = InputSource::Live;
  gDemo = Demo{};
  gNextDemoEvent = 0;
  gPendingAnswers.clear();
  gDemoEnded = false;
  platform::SetClockMode(platform::ClockMode::Real);
  platform::FreezeWallClock(false);
}

void StartRecording(const std::filesystem::path& file, uint64_t seed) {
  StartLiveInput();
  gRecording.open(file, std::ios::trunc);
  if (!gRecording) throw std::runtime_error("cannot write demo file " + file.string());
  gRecording << "seed " << seed << '\n';
  gRecording.flush();
  gSource = InputSource::Recording;
  platform::SetClockMode(platform::ClockMode::Virtual, 0);
}

void StartPlayback(Demo demo) {
  StartLiveInput();
  gDemo = std::move(demo);
  gSource = InputSource::Playback;
  platform::SetClockMode(platform::ClockMode::Virtual, 0);
  platform::FreezeWallClock(true);
}

InputSource CurrentInputSource() { return gSource; }

void DoEvents() {
  StopIfDemoEnded();
  EndIfLeaveAsked();
  if (gSource != InputSource::Live) {
    platform::AdvanceVirtualClock(1);
    if (gSource == InputSource::Recording) {
      int64_t ahead = platform::TickCount() - platform::RealElapsedMs();
      if (ahead > 0) platform::SleepMs(ahead);
    }
  }
  TakeDueEvents();
  RunDueTimers(platform::TickCount());
}

void WaitForEvents(int64_t deadline) {
  StopIfDemoEnded();
  EndIfLeaveAsked();
  int64_t now = platform::TickCount();
  int64_t due = std::min(deadline, NextTimerDue());
  switch (gSource) {
    case InputSource::Playback: {
      int64_t next =
          gNextDemoEvent < gDemo.events.size() ? gDemo.events[gNextDemoEvent].timeMs : kNoDeadline;
      int64_t target = std::min(due, next);
      if (target != kNoDeadline) platform::SetVirtualClock(target);
      TakeDueEvents();
      break;
    }
    case InputSource::Live: {
      if (!platform::VideoIsOpen()) {
        if (due != kNoDeadline && due > now) platform::SleepMs(due - now);
        break;
      }
      int64_t timeout = due == kNoDeadline ? 1000 : std::max<int64_t>(due - now, 0);
      if (auto in = platform::WaitWindowEvent(timeout)) DeliverWithQueued(*in);
      KeepScaleChange();
      EndIfLeaveAsked();
      break;
    }
    case InputSource::Recording:
      WaitRecording(now, due);
      break;
  }
  RunDueTimers(platform::TickCount());
}

void PaceFrameOutsideLoop(int64_t realDueMs) {
  switch (gSource) {
    case InputSource::Live:
      // The live clock is the real one.
      if (platform::TickCount() >= realDueMs) DoEvents();
      while (platform::TickCount() < realDueMs) WaitForEvents(realDueMs);
      break;
    case InputSource::Recording:
      DoEvents();
      platform::SleepMs(realDueMs - platform::RealElapsedMs());
      break;
    case InputSource::Playback:
      DoEvents();
      break;
  }
}

std::optional<BoxAnswer> TakeDemoAnswer() {
  if (gPendingAnswers.empty()) {
    if (gDemoEnded) return BoxAnswer{true, std::nullopt};
    return std::nullopt;
  }
  BoxAnswer a = gPendingAnswers.front();
  gPendingAnswers.pop_front();
  return a;
}

void RecordBoxAnswer(const BoxAnswer& answer) {
  if (gSource != InputSource::Recording) return;
  DemoEvent e;
  e.kind = !answer.ok    ? DemoEventKind::AnswerCancel
           : answer.text ? DemoEventKind::AnswerText
                         : DemoEventKind::AnswerOk;
  e.text = answer.text.value_or("");
  WriteRecordedLine(e);
}

void FinishRecording() {
  if (gSource != InputSource::Recording || !gRecording.is_open()) return;
  DemoEvent e;
  e.kind = DemoEventKind::End;
  WriteRecordedLine(e);
  gRecording.close();
}

int HandledEventCount() { return gHandled; }

}  // namespace shell
