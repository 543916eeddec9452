// The full-screen program's backdrop: the hero's experience as a green bar along its bottom.
#pragma once

namespace graphics {

// The bar's width in pixels for the hero's experience toward the next level (Level² × 10), as
// a fraction of the backdrop's 800 pixels; 0 for a hero of level 0.
int ExperienceBarWidth();

// Sets the backdrop's bar from the hero (after loading him and after each kill).
void RefreshExperienceBar();

}  // namespace graphics
