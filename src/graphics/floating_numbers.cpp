// Floating numbers: the list of 25 and their drawing with the digit pictures.
#include "graphics/floating_numbers.h"

#include <algorithm>
#include <cstdint>

#include "graphics/compose.h"
#include "graphics/texture_store.h"
#include "state/fixed_text.h"

namespace graphics {

state::List<FloatingNumber, kFloatingNumberCount> FloatingNumbers;

namespace {

constexpr int kRisePerFrame = 2;
constexpr int kFadeFrom = 99;  // above this the number fades
constexpr int kFreedAbove = 120;
constexpr int kMissPicture = 10;
constexpr int kDigitSpacing = 10;  // pixels between digits, also the gap before the first

uint8_t Channel(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// The digit picture of a character: its value for 0..9; anything else shows as 0.
int DigitPictureOf(char32_t c) { return (c >= U'0' && c <= U'9') ? static_cast<int>(c - U'0') : 0; }

void DrawNumber(const FloatingNumber& n, uint8_t alpha) {
  const int left = (n.X - state::CamX) * 48 + ScrollX;
  const int top = (n.Y - state::CamY) * 32 + ScrollY - n.Rise;
  if (n.Text == "MISS") {
    if (Texture* miss = DigitTexture(kMissPicture))
      platform::DrawSprite(miss, nullptr, left, top, {255, 255, 255, alpha});
    return;
  }
  const platform::Colour colour{Channel(n.R), Channel(n.G), Channel(n.B), alpha};
  size_t i = 0;
  for (int p = 1; i < n.Text.size(); ++p) {
    Texture* digit = DigitTexture(DigitPictureOf(state::NextCodePoint(n.Text, i)));
    if (digit) platform::DrawSprite(digit, nullptr, left + kDigitSpacing * p, top, colour);
  }
}

}  // namespace

void AddFloatingText(std::string_view text, int x, int y, int r, int g, int b) {
  for (int i = 1; i <= kFloatingNumberCount; ++i) {
    if (FloatingNumbers[i].Rise != 0) continue;
    FloatingNumbers[i] = FloatingNumber{x, y, r, g, b, std::string(text), 1};
    return;
  }
}

void DrawFloatingNumbers() {
  if (!state::Options.ShowDamage) return;
  for (int i = 1; i <= kFloatingNumberCount; ++i) {
    FloatingNumber& n = FloatingNumbers[i];
    if (n.Rise <= 0) continue;
    n.Rise += kRisePerFrame;
    const int alpha = n.Rise > kFadeFrom ? 1255 - 10 * n.Rise : 255;
    DrawNumber(n, Channel(alpha));
    if (n.Rise > kFreedAbove) n = FloatingNumber{};
  }
}

void ClearFloatingNumbers() { FloatingNumbers = {}; }

}  // namespace graphics
