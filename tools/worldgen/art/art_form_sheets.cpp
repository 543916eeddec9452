// art_form_sheets: the chicken's frames are the monster sheet's, laid out as the hero's; every
// other form is painted on the hero's rig by art_forms.
#include "art/art_form_sheets.h"

#include <stdexcept>
#include <string>

#include "art/art_creatures.h"
#include "art/art_hero_rig.h"

namespace {

// ---- The chicken ----------------------------------------------------------------------------------

// The monster frame that shows the chicken doing what the hero's frame does.
int GetChickenFrame(HeroAction action, int direction, int step) {
  switch (action) {
    case HeroAction::Stand:
      return GetMonsterFrame(MonsterAction::Stand, direction, step);
    case HeroAction::Walk:
    case HeroAction::Run:
      return GetMonsterFrame(MonsterAction::Move, direction, step);
    case HeroAction::Attack:
    case HeroAction::Cast:
      return GetMonsterFrame(MonsterAction::Attack, direction, step);
    case HeroAction::Hit:  // the first steps of a monster's death are its recoil
      return GetMonsterFrame(MonsterAction::Die, direction, step);
    case HeroAction::Die: {
      static const int fall[4] = {4, 6, 8, 10};
      return GetMonsterFrame(MonsterAction::Die, direction, fall[step - 1]);
    }
  }
  throw std::invalid_argument("unknown hero action");
}

FrameSheet DrawChickenForm() {
  const std::vector<Image> frames = DrawMonsterSheet(ChickenMonsterSheet);
  const FrameSize size = GetMonsterFrameSize(ChickenMonsterSheet);
  const FrameOffset anchor = StandOnCell(size.Width, size.Height);
  FrameSheet sheet;
  sheet.Pictures.resize(HeroFrameCount);
  sheet.Offsets.resize(HeroFrameCount);
  for (HeroAction action : AllHeroActions)
    for (int direction = 0; direction < 8; ++direction)
      for (int step = 1; step <= GetHeroStepCount(action); ++step) {
        const int k = GetHeroFrame(action, direction, step) - 1;
        int left = 0, top = 0;
        sheet.Pictures[k] =
            CropToShape(frames[GetChickenFrame(action, direction, step) - 1], left, top);
        sheet.Offsets[k] = FrameOffset{anchor.X + left, anchor.Y + top};
      }
  return sheet;
}

}  // namespace

FrameSheet DrawHeroForm(int form) {
  if (form < 1 || form > FormCount)
    throw std::out_of_range("no transformation form " + std::to_string(form));
  const HeroForm which = static_cast<HeroForm>(form);
  return which == HeroForm::Chicken ? DrawChickenForm() : DrawRiggedHeroForm(which);
}
