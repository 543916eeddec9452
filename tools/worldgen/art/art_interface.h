// art_interface: the interface pictures: the game pack (story, opening, menu, HUD), damage
// digits, magic pictures of the hero's set aura and spirit, and item icons.
#pragma once
#include <cstdint>
#include <vector>

#include "output/image_writer.h"

// Entries of the game pack ("date/Game"), in entry order (entry 1 first).
constexpr int GamePictureCount = 15;

// Draws the game pack's 15 pictures: 1 opening story, 2-4 ending story, 5-6 the two opening
// pictures, 7 menu emblem, 8 menu title, 9-15 HUD orb, bars and frames.
std::vector<Image> DrawGamePictures(uint64_t seed);

// Damage number pictures: 0..9 are the digits, 10 the word "MISS".
constexpr int DamagePictureCount = 11;

// Draws damage picture n (0..10): light bold glyphs with a near-black outline on black.
Image DrawDamagePicture(int n);

// Draws the equipment-set aura (a soft glowing ring, white so the game's tint colours it).
Image DrawSetAura();

// Draws the spirit's casting sparkle on black.
Image DrawSpiritSparkle();

// Gold piles are item pictures 1..GoldPileCount, rising in size.
constexpr int GoldPileCount = 5;

// Draws item picture n (1..GoldPileCount): a pile of gold coins on black, 30 x 30.
Image DrawGoldPile(int n, uint64_t seed);
