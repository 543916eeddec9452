// The transformation of the hero by a spirit item: begin, end and the snapshot between them.
#include "magic/transformation.h"

#include "graphics/screen_effects.h"
#include "graphics/texture_store.h"
#include "sim/stats.h"

namespace magic {

state::PlayerRecord TransformSnapshot;
int TransformSlot = 0;

namespace {

// Index 0 unused. Creature forms grow stronger from the bat to the blood demon.
constexpr TransformForm kForms[kTransformForms + 1] = {
    {"", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"蝙蝠之灵", 10, 20, 5, 10, 5, 10, 8, 10, 0},
    {"鸡之灵", 5, 10, 1, 5, 1, 5, 4, 0, 0},
    {"恶蛆之灵", 10, 25, 3, 8, 3, 8, 2, 0, 0},
    {"骷髅之灵", 25, 50, 5, 10, 5, 10, 1, 0, 0},
    {"卫士之灵", 25, 65, 5, 15, 5, 10, 2, 0, 0},
    {"教主之灵", 30, 70, 15, 20, 10, 15, 2, 0, 3},
    {"血魔之灵", 40, 90, 15, 25, 10, 25, 2, 1, 3},
};

constexpr int kFormAcc = 10;
constexpr int kFormDcSpeed = 5;

void BeginTransformation(int slot, const TransformForm& form, int formNumber) {
  state::PlayerRecord& h = state::Hero;
  TransformSnapshot = h;
  TransformSlot = slot;
  // Without magic the hero cannot cast, and the head and weapon are hidden by the sheet number.
  h.Mc = h.McMax = 0;
  h.Dc = form.Dc;
  h.DcMax = form.DcMax;
  h.Df = form.Df;
  h.DfMax = form.DfMax;
  h.Mf = form.Mf;
  h.MfMax = form.MfMax;
  h.Nb = form.Nb;
  h.XiHP = form.XiHP;
  h.MaBi = form.MaBi;
  h.Acc = kFormAcc;
  h.DcSpeed = kFormDcSpeed;
  h.zd = 0;
  sim::RefreshHeroPanel();
  graphics::LoadBodySheet(kTransformBodySheet + formNumber);
}

// Gives the hero back his own fighting values (only those: HP, MP, experience and gold earned
// while transformed stay) and the sheets of what he wears.
void RestoreHero() {
  const state::PlayerRecord& s = TransformSnapshot;
  state::PlayerRecord& h = state::Hero;
  h.Dc = s.Dc;
  h.DcMax = s.DcMax;
  h.Mc = s.Mc;
  h.McMax = s.McMax;
  h.Df = s.Df;
  h.DfMax = s.DfMax;
  h.Mf = s.Mf;
  h.MfMax = s.MfMax;
  h.Acc = s.Acc;
  h.Nb = s.Nb;
  h.XiHP = s.XiHP;
  h.MaBi = s.MaBi;
  h.zd = s.zd;
  h.DcSpeed = s.DcSpeed;
  TransformSlot = 0;
  sim::RefreshHeroPanel();
  graphics::RefreshHeroSheets();
}

}  // namespace

const TransformForm* FindTransformForm(int form) {
  return (form >= 1 && form <= kTransformForms) ? &kForms[form] : nullptr;
}

bool HeroTransformed() { return TransformSlot != 0; }

void StepTransformation(int slot) {
  state::ScreenEffect& effect = state::ScreenEffects[slot];
  if (TransformSlot == slot) {
    RestoreHero();
    effect.Param = 0;
    return;
  }
  const TransformForm* form = FindTransformForm(effect.Param);
  if (form && !HeroTransformed()) {
    BeginTransformation(slot, *form, effect.Param);
    return;
  }
  effect.Param = 0;  // no form, or the hero is already another creature: only the animation
}

void EndTransformation() {
  if (!HeroTransformed()) return;
  state::ScreenEffect& effect = state::ScreenEffects[TransformSlot];
  if (effect.EffectKind == graphics::kTransformation) {
    effect.Param = 0;
    effect.Tick = 0;
  }
  RestoreHero();
}

void RaiseSnapshotDefence(int df, int dfMax) {
  if (!HeroTransformed()) return;
  TransformSnapshot.Df += df;
  TransformSnapshot.DfMax += dfMax;
}

void ForgetTransformation() {
  TransformSnapshot = state::PlayerRecord{};
  TransformSlot = 0;
}

}  // namespace magic
