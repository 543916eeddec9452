// Demo files: recorded input with its times, replayed on the virtual clock to reproduce a game
// exactly. UTF-8 text, one event a line, `#` comments; see the README for the format.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

enum class DemoEventKind {
  KeyDown,
  KeyUp,
  MouseDown,
  MouseUp,
  MouseMove,
  Click,
  Choose,
  Text,
  AnswerOk,
  AnswerCancel,
  AnswerText,
  Close,
  Screenshot,
  Dump,
  End,
};

struct DemoEvent {
  int64_t timeMs = 0;
  DemoEventKind kind = DemoEventKind::End;
  int key = 0;               // KeyDown/KeyUp: platform::Key
  bool rightButton = false;  // MouseDown/MouseUp, Click
  int x = 0, y = 0;          // mouse events
  std::string control;       // Click, Choose
  std::string text;          // Choose item, Text, AnswerText, Screenshot/Dump file
  int line = 0;              // line number in the file, for messages
};

struct Demo {
  std::optional<uint64_t> seed;
  std::vector<DemoEvent> events;
};

struct DemoError {
  int line = 0;
  std::string message;
};

// Parses a demo file's text. On a malformed line returns nothing and fills `error` with the
// line number and what is wrong. Times must not decrease.
std::optional<Demo> ParseDemo(std::string_view text, DemoError& error);

// One event as a line of a demo file (without the line end).
std::string FormatDemoEvent(const DemoEvent& event);

}  // namespace shell
