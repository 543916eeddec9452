// The transformation of the hero by a spirit item: his stats become those of a creature form and
// his body sheet its picture (101..107), for about 900 frames. It runs inside a kind-8 screen
// effect; this module keeps the snapshot of the hero's own values and knows which slot holds the
// transformation in force.
#pragma once
#include "state/game_state.h"

namespace magic {

constexpr int kTransformForms = 7;
constexpr int kTransformBodySheet = 100;  // form n wears body sheet 100 + n

// The stats a form gives (the rest: Acc 10, DcSpeed 5, zd 0, no magic).
struct TransformForm {
  const char* Item;  // the spirit item that gives it
  int Dc, DcMax, Df, DfMax, Mf, MfMax, Nb, XiHP, MaBi;
};

// Form n (1..7); null outside.
const TransformForm* FindTransformForm(int form);

// The whole hero as he was when the transformation in force began.
extern state::PlayerRecord TransformSnapshot;

// The screen-effect slot (1..20) whose transformation is in force; 0 when the hero is himself.
extern int TransformSlot;

// True while a transformation is in force.
bool HeroTransformed();

// The transformation's turn at the twelfth frame of kind-8 slot `slot`: the slot that holds the
// transformation in force ends it; a slot started by a spirit item (form 1..7) while the hero is
// himself transforms him; any other slot only plays its animation (its Param becomes 0).
void StepTransformation(int slot);

// Before a save: ends the transformation in force, if any. Its slot restarts its animation with
// Param 0 and is then freed; the hero gets back his own fighting values and sheets. A slot still
// waiting for its twelfth frame is left alone: the hero is not transformed yet.
void EndTransformation();

// A level-up while transformed raises the hero's current defence; the snapshot is raised by the
// same amount so that the end of the transformation keeps the gain. Nothing when not transformed.
void RaiseSnapshotDefence(int df, int dfMax);

// Forgets the transformation without touching the hero (start-up and tests).
void ForgetTransformation();

}  // namespace magic
