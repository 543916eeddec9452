// Screen effects: the slot list, the stepping and drawing of each kind, and their sounds.
#include "graphics/screen_effects.h"

#include "audio/sound.h"
#include "graphics/compose.h"
#include "graphics/texture_store.h"
#include "magic/transformation.h"
#include "state/game_state.h"

namespace graphics {

namespace {

constexpr platform::Colour kWhite{255, 255, 255, 255};

constexpr int kTransformTurnTick = 12;  // the hero changes (or changes back) at this frame
constexpr int kTransformSoundTick = 2;
constexpr int kTransformAnimationEnd = 24;  // the animation's pictures show below this tick
constexpr int kTransformWrapTick = 900;     // a transformation's length, counted in frames

void PlaySound(const char* file) {
  if (state::Options.SoundOn) audio::PlayEffect(file);
}

// Picture `picture` of kind `kind` at (x, y), white. A picture past the kind's last (a slot
// stepping on its freeing frame) shows nothing.
void DrawPicture(int kind, int picture, int x, int y) {
  if (Texture* t = SpFrame(kind, picture)) platform::DrawSprite(t, nullptr, x, y, kWhite);
}

// The cell point: X and Y are cell numbers, so this is the bottom-right corner of the effect's
// cell on screen; each kind places its picture at a fixed distance up and left of it.
int CellPointX(const state::ScreenEffect& e) { return (e.X - state::CamX) * 48 + ScrollX; }
int CellPointY(const state::ScreenEffect& e) { return (e.Y - state::CamY) * 32 + ScrollY; }

// Draws `picture` at the effect's cell point less (dx, dy); frees the slot once Tick passes
// `lastTick`.
void StepCellEffect(state::ScreenEffect& e, int picture, int dx, int dy, int lastTick) {
  DrawPicture(e.EffectKind, picture, CellPointX(e) - dx, CellPointY(e) - dy);
  if (e.Tick > lastTick) e = state::ScreenEffect{};
}

void StepParalysisSparks(state::ScreenEffect& e) {
  if (e.Tick % 5 == 0) e.Param = (e.Param + 1) % 4;
  StepCellEffect(e, e.Param + 1, 60, 80, 100);
}

// The transformation: its sound, the hero's change at the twelfth frame, one run of the
// animation, and the wrap that brings the change back after 900 frames. The slot stays while a
// form is set and is freed after its animation once Param is 0.
void StepTransformationEffect(state::ScreenEffect& e, int slot) {
  if (e.Tick == kTransformSoundTick) PlaySound("Sound\\变身.wav");
  if (e.Tick == kTransformTurnTick) magic::StepTransformation(slot);
  if (e.Tick < kTransformAnimationEnd)
    DrawPicture(e.EffectKind, e.Tick / 3 + 1, ScrollX + 296, ScrollY + 154);
  if (e.Tick > 22 && e.Param == 0) {
    e = state::ScreenEffect{};
    return;
  }
  if (e.Tick > kTransformWrapTick) e.Tick = 0;
}

void StepScreenEffect(int slot) {
  state::ScreenEffect& e = state::ScreenEffects[slot];
  e.Tick += 1;
  const int t = e.Tick;
  switch (e.EffectKind) {
    case kLevelUpGlow:
      if (t == 1) PlaySound("Sound\\升级.wav");
      DrawPicture(e.EffectKind, t / 6 + 1, 320, 120);
      if (t > 46) e = state::ScreenEffect{};
      break;
    case kParalysisSparks:
      StepParalysisSparks(e);
      break;
    case kMonsterSpell4:
      StepCellEffect(e, t / 3 + 1, 60, 80, 22);
      break;
    case kPoisonCloud:
      StepCellEffect(e, t / 3 + 1, 80, 90, 19);
      break;
    case kMonsterSpell6:
      StepCellEffect(e, t / 3 + 1, 75, 120, 22);
      break;
    case kMonsterSpell7:
      StepCellEffect(e, t / 3 + 1, 85, 130, 22);
      break;
    case kTransformation:
      StepTransformationEffect(e, slot);
      break;
    case kMonsterSpell9:
      StepCellEffect(e, (t / 3) % 6 + 1, 88, 112, 28);
      break;
    case kArrivalFlash:
      // Placed on the view, not the map: the camera's slide does not move it.
      DrawPicture(e.EffectKind, t / 3 + 1, e.X * 48 - 56, e.Y * 32 - 122);
      if (t >= 20) e = state::ScreenEffect{};
      break;
    default:
      e = state::ScreenEffect{};  // not a kind that can be shown
      break;
  }
}

}  // namespace

bool AddScreenEffect(int kind, int x, int y, int param) {
  if (kind < kFirstScreenEffect || kind > kLastScreenEffect) return false;
  for (int i = 1; i <= state::kScreenEffectCount; ++i) {
    state::ScreenEffect& e = state::ScreenEffects[i];
    if (e.EffectKind != 0) continue;
    e = state::ScreenEffect{x, y, kind, 0, param};
    return true;
  }
  return false;
}

bool TransformationEffectRunning() {
  for (int i = 1; i <= state::kScreenEffectCount; ++i)
    if (state::ScreenEffects[i].EffectKind == kTransformation) return true;
  return false;
}

void RunBuffEndEffects() {
  for (int i = 1; i <= state::kScreenEffectCount; ++i) {
    state::ScreenEffect& e = state::ScreenEffects[i];
    if (e.EffectKind != kBuffEndPuff) continue;
    e.Tick += 1;
    DrawPicture(kBuffEndPuff, e.Tick / 4 + 1, 308, 200);
    if (e.Tick > 22) e = state::ScreenEffect{};
  }
}

void RunScreenEffects() {
  for (int i = 1; i <= state::kScreenEffectCount; ++i) {
    const int kind = state::ScreenEffects[i].EffectKind;
    if (kind > 0 && kind != kBuffEndPuff) StepScreenEffect(i);
  }
}

void ClearScreenEffects() {
  for (int i = 1; i <= state::kScreenEffectCount; ++i) state::ScreenEffects[i] = {};
  magic::ForgetTransformation();
}

}  // namespace graphics
