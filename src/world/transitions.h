// Moves between maps and sub-maps (gates, "#move", the return to town, world entry), entering a
// sub-map, the return point and the minimap picture of the current sub-map.
#pragma once
#include <string>
#include <string_view>

#include "platform/gfx.h"

namespace world {

// The minimap picture of the current sub-map ("map\MMSS.dat", 5 pixels a cell), null when the
// sub-map has none, and its place inside the minimap box so that the hero's cell lies under the
// box's centre marker. Released with the other graphics when the device closes.
extern platform::Texture* MinimapPicture;
extern int MinimapPictureLeft, MinimapPictureTop;

// The towns whose sub-map names raise Hero.MapS, numbered 1..5.
inline constexpr const char* kTownNames[] = {"镇安村", "齐扬城", "神秘家园", "小渔村", "新月村"};

// Carries out a move text: a command word, then MMSS (map, sub-map) or "ME" (stay on the
// current sub-map), then the column x and row y of the target cell, blank-separated
// ("#move 0101 27 31", "#MOVE ME 5 9"). Puts the camera so the hero stands on (x, y); loads the
// map first when it is not the loaded one, enters the sub-map unless the code is "ME", places
// the minimap and flashes the arrival. A missing map ends the game (LoadMap). Returns false and
// changes nothing for a malformed text, a sub-map the map does not have, a cell outside 1..200,
// or while a map loads (a gate stepped on meanwhile must not start a second load).
bool MoveTo(std::string_view text);

// Makes sub-map n (1..SubMapCount) of the loaded map the current one: Hero.SubMap, its minimap
// picture, the live occupancy, monsters (back at their start places with full hit points),
// empty ground items and corpses, no locked target; then runs its script. Other n: nothing.
void EnterSubMap(int n);

// Moves to the return point (Hero.GoMain, GoSub, GoX, GoY). False when MoveTo refused it.
bool GoToReturnPoint();

// Makes the hero's own cell the return point; a town's sub-map raises Hero.MapS to its number.
void SetReturnPoint();

// The town number 1..5 of a sub-map name; 0 for any other place.
int TownNumber(std::string_view subMapName);

// Shows the minimap picture of (map, subMap) in place of the current one; none when the file is
// missing or unreadable, or no device is open.
void ShowMinimapPicture(int map, int subMap);

// Puts the minimap picture for the camera: left 10 − 5 × CamX, top 10 − 5 × CamY.
void PlaceMinimapPicture();

// Releases the minimap picture (MinimapPicture becomes null).
void ReleaseMinimapPicture();

// Hides the target's HP bar.
void HideTargetBar();

// Runs the script of sub-map n in map mode: the dialogue panel is not shown, its text and links
// are emptied and its text lines still go to it.
void RunSubMapScript(int n);

// Flashes the arrival (screen effect 10) at the hero's screen cell (8, 8).
void StartArrivalFlash();

}  // namespace world
