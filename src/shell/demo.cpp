// Demo file reader and writer.
#include "shell/demo.h"

#include <charconv>

#include "platform/input.h"

namespace shell {

namespace {

// Only blank and tab count as spaces here; line ends are removed separately by DropLineEnd, and
// other control characters are turned away by ParseDemo.
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  return s;
}

// Drops the line end only: typed text may end in blanks ("text  " types one blank).
std::string_view DropLineEnd(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// Used where a value runs to the end of the line (key names, file names) and to spot lines holding
// nothing but blanks.
std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Takes the next blank-separated word off the front of `s`.
std::string_view NextWord(std::string_view& s) {
  // Leading blanks are skipped first, so any run of blanks separates two words. On a string of
  // only blanks, the word is empty and `s` is left empty, which the callers take as a missing
  // field.
  s = TrimLeft(s);
  size_t end = 0;
  while (end < s.size() && !IsSpace(s[end])) ++end;
  std::string_view word = s.substr(0, end);
  s.remove_prefix(end);
  return word;
}

// The whole word must be the number. "250" gives 250, but "250ms", "+5" and a value too large for
// T all give nothing. For uint64_t, "-1" fails as well.
template <class T>
std::optional<T> ParseNumber(std::string_view word) {
  T value{};
  if (word.empty()) return std::nullopt;
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || ptr != word.data() + word.size()) return std::nullopt;
  return value;
}

// The rest of a line after one separating blank, kept as it is (`text`, `choose` items).
std::string RestAsIs(std::string_view rest) {
  // Exactly one blank is dropped. In "text  hi", NextWord leaves "  hi", so the typed text is "
  // hi" and its own leading blank survives.
  if (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
  return std::string(rest);
}

std::optional<bool> ParseButton(std::string_view word) {
  if (word == "left") return false;
  if (word == "right") return true;
  return std::nullopt;
}

// Parses the part of an event line after its time. Returns an error message, or "" when fine.
std::string ParseEventBody(std::string_view rest, DemoEvent& e) {
  std::string_view verb = NextWord(rest);
  // Both numbers must parse and nothing may follow them. e.x and e.y are written only when the
  // whole point is good.
  auto needPoint = [&]() -> std::string {
    auto x = ParseNumber<int>(NextWord(rest));
    auto y = ParseNumber<int>(NextWord(rest));
    if (!x || !y) return "expected two pixel numbers";
    if (!TrimLeft(rest).empty()) return "unexpected text after the position";
    e.x = *x;
    e.y = *y;
    return "";
  };
  auto needEndOfLine = [&]() -> std::string {
    return TrimLeft(rest).empty() ? "" : "unexpected text at the end of the line";
  };

  if (verb == "keydown" || verb == "keyup") {
    e.kind = verb == "keydown" ? DemoEventKind::KeyDown : DemoEventKind::KeyUp;
    // The rest of the line is the key name with its outer blanks trimmed, so inner blanks stay
    // part of the name.
    std::string_view name = TrimRight(TrimLeft(rest));  // names may hold a blank: "Left Shift"
    auto key = platform::KeyFromName(name);
    if (!key) return "unknown key '" + std::string(name) + "'";
    e.key = *key;
    return "";
  }
  if (verb == "mousedown" || verb == "mouseup") {
    e.kind = verb == "mousedown" ? DemoEventKind::MouseDown : DemoEventKind::MouseUp;
    // Mouse down and up need the button word, unlike `click`, where it may be left out.
    auto right = ParseButton(NextWord(rest));
    if (!right) return "expected left or right";
    e.rightButton = *right;
    return needPoint();
  }
  if (verb == "mousemove") {
    e.kind = DemoEventKind::MouseMove;
    return needPoint();
  }
  if (verb == "click") {
    e.kind = DemoEventKind::Click;
    e.control = std::string(NextWord(rest));
    if (e.control.empty()) return "expected a control name";
    // The button is optional: a plain `click` is a left one.
    std::string_view button = NextWord(rest);
    if (!button.empty()) {
      auto right = ParseButton(button);
      if (!right) return "expected left or right after the control name";
      e.rightButton = *right;
    }
    return needEndOfLine();
  }
  if (verb == "choose") {
    e.kind = DemoEventKind::Choose;
    e.control = std::string(NextWord(rest));
    if (e.control.empty()) return "expected a control name";
    e.text = RestAsIs(rest);
    if (e.text.empty()) return "expected an item text";
    return "";
  }
  if (verb == "text") {
    e.kind = DemoEventKind::Text;
    // Unlike `choose`, an empty text is accepted: "100 text" types nothing.
    e.text = RestAsIs(rest);
    return "";
  }
  if (verb == "answer") {
    std::string_view what = NextWord(rest);
    if (what == "ok")
      e.kind = DemoEventKind::AnswerOk;
    else if (what == "cancel")
      e.kind = DemoEventKind::AnswerCancel;
    else if (what == "text") {
      e.kind = DemoEventKind::AnswerText;
      e.text = RestAsIs(rest);
      return "";
    } else {
      return "expected ok, cancel or text";
    }
    return needEndOfLine();
  }
  if (verb == "close") {
    e.kind = DemoEventKind::Close;
    return needEndOfLine();
  }
  if (verb == "screenshot" || verb == "dump") {
    e.kind = verb == "screenshot" ? DemoEventKind::Screenshot : DemoEventKind::Dump;
    // The file name is trimmed at both ends. Inner blanks are kept, but a name cannot begin or end
    // with one.
    e.text = std::string(TrimRight(TrimLeft(rest)));
    if (e.text.empty()) return "expected a file name";
    return "";
  }
  if (verb == "end") {
    e.kind = DemoEventKind::End;
    return needEndOfLine();
  }
  // An empty verb means the line held only a time.
  return verb.empty() ? "expected an event after the time"
                      : "unknown event '" + std::string(verb) + "'";
}

}  // namespace

// Lines are read one at a time. An optional seed line, then events whose times never decrease. The
// first malformed line stops the parse, and `error` is left untouched on success.
std::optional<Demo> ParseDemo(std::string_view text, DemoError& error) {
  Demo demo;
  int lineNo = 0;
  bool sawEvent = false;
  int64_t lastTime = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // A last line with no '\n' is still read. A "\r" before the '\n' is removed by DropLineEnd
    // below.
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    ++lineNo;
    // On the first line only, these three leading bytes are dropped before anything else is read.
    if (lineNo == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    line = DropLineEnd(line);
    std::string_view rest = TrimLeft(line);
    // Comments are only whole lines whose first non-blank is '#'. In "10 text #x", the '#' is
    // typed.
    if (TrimRight(rest).empty() || rest.front() == '#') continue;

    auto fail = [&](std::string message) {
      error = DemoError{lineNo, std::move(message)};
      return std::nullopt;
    };
    // Nothing a player types or a file is called holds control characters; a stray one would
    // not survive being written back.
    for (char c : rest)
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return fail("control character");
    // Comments and blank lines may come before the seed, but any event before it, or a second seed
    // line, is an error.
    std::string_view first = NextWord(rest);
    if (first == "seed") {
      if (sawEvent || demo.seed) return fail("the seed line must come first, once");
      auto seed = ParseNumber<uint64_t>(NextWord(rest));
      if (!seed || !TrimLeft(rest).empty()) return fail("expected: seed <number>");
      demo.seed = *seed;
      continue;
    }
    // Equal times are allowed: "100 keydown A" then "100 keyup A" parses, while 90 after 100
    // fails. lastTime moves only once the event has parsed.
    auto time = ParseNumber<int64_t>(first);
    if (!time || *time < 0) return fail("expected a time in milliseconds");
    if (*time < lastTime) return fail("time goes backwards");
    DemoEvent event;
    event.timeMs = *time;
    event.line = lineNo;
    std::string problem = ParseEventBody(rest, event);
    if (!problem.empty()) return fail(problem);
    lastTime = *time;
    sawEvent = true;
    demo.events.push_back(std::move(event));
  }
  return demo;
}

// Written so that ParseEventBody reads the line back. Text follows a single blank, which RestAsIs
// removes again, so leading blanks in a text round-trip. A left click is written without its
// button, since that is the default.
std::string FormatDemoEvent(const DemoEvent& e) {
  std::string line = std::to_string(e.timeMs) + " ";
  auto point = [&] { return std::to_string(e.x) + " " + std::to_string(e.y); };
  const char* button = e.rightButton ? "right " : "left ";
  switch (e.kind) {
    case DemoEventKind::KeyDown:
      return line + "keydown " + std::string(platform::KeyName(static_cast<platform::Key>(e.key)));
    case DemoEventKind::KeyUp:
      return line + "keyup " + std::string(platform::KeyName(static_cast<platform::Key>(e.key)));
    case DemoEventKind::MouseDown:
      return line + "mousedown " + button + point();
    case DemoEventKind::MouseUp:
      return line + "mouseup " + button + point();
    case DemoEventKind::MouseMove:
      return line + "mousemove " + point();
    case DemoEventKind::Click:
      return line + "click " + e.control + (e.rightButton ? " right" : "");
    case DemoEventKind::Choose:
      return line + "choose " + e.control + " " + e.text;
    case DemoEventKind::Text:
      return line + "text " + e.text;
    case DemoEventKind::AnswerOk:
      return line + "answer ok";
    case DemoEventKind::AnswerCancel:
      return line + "answer cancel";
    case DemoEventKind::AnswerText:
      return line + "answer text " + e.text;
    case DemoEventKind::Close:
      return line + "close";
    case DemoEventKind::Screenshot:
      return line + "screenshot " + e.text;
    case DemoEventKind::Dump:
      return line + "dump " + e.text;
    case DemoEventKind::End:
      return line + "end";
  }
  // Reached only for a kind outside the enum; the line then holds just the time.
  return line;
}

}  // namespace shell
