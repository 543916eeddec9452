// The message column: its twenty lines, their ageing and drawing.
#include "graphics/messages.h"

#include <algorithm>
#include <cstdint>

#include "graphics/device.h"

namespace graphics {

state::List<MessageLine, kMessageLines> Messages;

namespace {

// Line i is freed; every later line moves up one place and the last line becomes free.
void CloseUpFrom(int i) {
  for (int j = i; j < kMessageLines; ++j) Messages[j] = std::move(Messages[j + 1]);
  Messages[kMessageLines] = MessageLine{};
}

// A colour value of a message as a channel; values outside 0..255 are held at the ends.
uint8_t Channel(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

void AddMessage(std::string_view text, int r, int g, int b) {
  for (int i = 1; i <= kMessageLines; ++i) {
    if (Messages[i].Life != 0) continue;
    Messages[i] = MessageLine{r, g, b, std::string(text), kMessageLife};
    return;
  }
}

void AgeMessages() {
  // The pass goes on at the next index after a close-up, so the line that just moved into the
  // freed place is aged from the next tick on: messages added in one tick do not all vanish in
  // one tick, the column empties over a few.
  for (int i = 1; i <= kMessageLines; ++i) {
    MessageLine& line = Messages[i];
    if (line.Life <= 1) continue;
    line.Life -= 1;
    if (line.Life == 1) CloseUpFrom(i);
  }
}

void DrawMessages() {
  for (int i = 1; i <= kMessageLines; ++i) {
    const MessageLine& line = Messages[i];
    if (line.Life <= 0) continue;
    Colour colour{Channel(line.R), Channel(line.G), Channel(line.B), 255};
    DrawText(line.Text, colour, {15, 16 * i + 60, 400, 30});
  }
}

std::vector<std::string> LiveMessageTexts() {
  std::vector<std::string> texts;
  for (int i = 1; i <= kMessageLines; ++i)
    if (Messages[i].Life > 0) texts.push_back(Messages[i].Text);
  return texts;
}

void ClearMessages() { Messages = {}; }

}  // namespace graphics
