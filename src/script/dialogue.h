// NPC dialogues and story texts: the dialogue panel (Pspt) with its text label, opening it for a
// clicked NPC or for a story after a kill, and closing it with the panels a dialogue opened.
#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "ui/controls.h"

namespace script {

// The dialogue panel: LSay shows the dialogue's or the story's text (lines end in "\r\n");
// six link labels Lb(1)..Lb(6) (1..3 in the left column, 4..6 in the right, an empty one not
// shown) lead to the labels of the script; the label Lquit "关闭" at its top right closes it.
struct DialoguePanel {
  bool visible = false;
  std::string LSay;
  std::array<std::string, 7> Lb;  // 1..6
};

extern DialoguePanel Pspt;

// Starts the dialogue of the NPC whose code ("N" + name) was clicked: its script for the current
// sub-map, run from its first line. An NPC without a script, or a table that cannot be read,
// shows an empty dialogue.
void OpenNpcDialogue(std::string_view npcCode);

// A click on the link Lb(k), k 1..6: the click sound, no shop preview, then the jump to the
// link's label. Other k: nothing.
void ClickDialogueLink(int k);

// A story told after a kill: the game pauses and the panel shows the text until it is closed.
void ShowStoryText(std::string_view text);

// Lquit "关闭": clicks (whatever the sound option says), hides the dialogue panel and the panels
// a dialogue opens (bank, sell, forge, the item info box) with their pictures and prices, lets
// go of the held item and resumes the game.
void CloseNpcPanels();

void DrawDialoguePanel();
bool RunDialoguePanelAction(const ui::UiAction& action);
void AddDialoguePanelToDump(std::map<std::string, bool>& panels,
                            std::map<std::string, ui::ControlText>& labels);

// The dialogue panel closed and empty (start-up, tests).
void ResetDialogueState();

}  // namespace script
