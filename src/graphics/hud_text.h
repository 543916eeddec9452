// The fixed texts of the heads-up display: HP and MP figures, the frame rate, the sub-map name
// with the hero's position, and the name of the targeted monster. Each is one line drawn with the
// game font from its left-top point; frame composition calls them at fixed places.
#pragma once
#include <string>
#include <string_view>

namespace graphics {

// The text with blanks put in front until it is 4 characters long (unchanged from 4 on), so
// short monster names stand right-aligned over the target bar.
std::string PadName4(std::string_view text);

// Frame composition, right after the HP bar: Hero.HP "/" Hero.HpMax at (103, 26), blue.
void DrawHpText();

// Frame composition, right after the MP bar: Hero.Mp "/" Hero.MpMax at (103, 42), red.
void DrawMpText();

// Frame composition, after the MP text: the frames of the last second at (8, 8), red.
void DrawFpsText();

// Frame composition, after the floating numbers: the current sub-map's name and the hero's
// position (CamX + 7, CamY + 7) at (14, 384), white.
void DrawPositionText();

// Frame composition, while the big target HP bar is drawn and right after it: the monster
// kind's name of `monster` (an index into Monsters), padded to 4 characters, at (330, 20),
// white. Nothing for an index or kind that names no monster.
void DrawTargetName(int monster);

}  // namespace graphics
