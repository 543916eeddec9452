// art_item_bands: the level bands that choose an item's material and colour, one table for the
// icons, the hero's armour and his weapons alike.
#pragma once

// Equipment comes in seven level bands: the level it needs is 1, 7, 14, 22, 30, 40 or 50.
constexpr int ItemBandCount = 7;
constexpr int ItemBandLevels[ItemBandCount] = {1, 7, 14, 22, 30, 40, 50};

// The band (0..6) of an item needing level ndLevel: the highest band start not above it (a
// level below 1 is band 0).
constexpr int GetItemBand(int ndLevel) {
  int band = 0;
  while (band + 1 < ItemBandCount && ndLevel >= ItemBandLevels[band + 1]) ++band;
  return band;
}
