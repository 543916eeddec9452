// Frame composition: the view of the sub-map drawn each tick.
#pragma once

namespace graphics {

extern int NpcFrame;  // NPC idle animation step 0..3, advanced by the NPC timer

// Draws and presents the frame of a tick.
void ComposeFrame();

// The view of the sub-map between the black clear and the message lines.
void DrawSceneOfSubMap();

}  // namespace graphics
