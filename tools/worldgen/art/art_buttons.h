// art_buttons: the small interface pictures of the hero panel and the menus: skill icons,
// the panel's round buttons, the hot-key plates and the difficulty buttons.
#pragma once
#include "output/image_writer.h"

// Skill icons 1..SkillIconCount, 32 x 32 each.
constexpr int SkillIconCount = 15;

// Round panel buttons 1..PanelButtonCount, 36 x 36 each.
constexpr int PanelButtonCount = 9;

// Hot-key plates F1..F(HotKeyCount), 32 x 20 each.
constexpr int HotKeyCount = 8;

// Difficulty levels 1..DifficultyCount (普通, 困难, 地狱); their buttons are 120 x 36.
constexpr int DifficultyCount = 3;

// Draws skill icon n (1..SkillIconCount): one symbol on a dark rounded square. The symbols in
// order: sword slash, shield, flame, lightning, whirlwind, snowflake, healing leaf, spirit
// skull, rolling stone, fire ring, eye, fist, wind arrow, star, yin and yang.
Image DrawSkillIcon(int n);

// Draws panel button n (1..PanelButtonCount): a round lacquer button with one character
// (系 属 包 装 属 包 技 关 技); pressed draws it darker and sunk in.
Image DrawPanelButton(int n, bool pressed);

// Draws the hot-key plate "F<n>" (n 1..HotKeyCount); lit draws it glowing gold.
Image DrawHotKeyPlate(int n, bool lit);

// The three looks of a difficulty button: locked (dim), open (bright with a glowing edge) and
// pressed (open, sunk in and darker).
enum class ButtonLook { Locked, Open, Pressed };

// Draws the difficulty button of level (1..DifficultyCount) with its name in gold.
Image DrawDifficultyButton(int level, ButtonLook look);
