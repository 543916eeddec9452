// NPC dialogues and story texts: the dialogue panel (Pspt) with its text label, opening it for a
// clicked NPC or for a story after a kill, and closing it with the panels a dialogue opened.
#pragma once
#include <map>
#include <string>
#include <string_view>

#include "ui/controls.h"

namespace script {

// The dialogue panel: LSay shows the dialogue's or the story's text (lines end in "\r\n");
// the label Lquit "关闭" at its top right closes it.
struct DialoguePanel {
  bool visible = false;
  std::string LSay;
};

extern DialoguePanel Pspt;

// Starts the dialogue of the NPC whose code ("N" + name) was clicked.
void OpenNpcDialogue(std::string_view npcCode);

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
