// Using a carried item: potions, bundles, the town scroll, the antidote and the invisibility
// potion, the three weapon oils and the spirit items that transform the hero.
#pragma once
#include <string_view>

namespace items {

// Uses the item of quick-bar or bag slot n; an empty slot does nothing. Draws one random number
// first whatever the item (the oils' roll). Potions, bundles, scrolls, oils and spirit items are
// used up when they act; an item of any other kind, or a refused use, keeps its slot.
void UseItem(int slot);

// The command a bundle carries out ("#give 金创药小 6"); "" for a name that is no known bundle.
std::string_view BundleCommand(std::string_view name);

// The form (1..7) a spirit item transforms the hero into; 0 for any other name.
int SpiritForm(std::string_view name);

}  // namespace items
