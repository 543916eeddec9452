// NPC dialogues: the dialogue panel (Pspt) and opening it for a clicked NPC.
#pragma once
#include <string_view>

namespace script {

struct DialoguePanel {
  bool visible = false;
};

extern DialoguePanel Pspt;

// Starts the dialogue of the NPC whose code ("N" + name) was clicked.
void OpenNpcDialogue(std::string_view npcCode);

// The dialogue panel closed (start-up, tests).
void ResetDialogueState();

}  // namespace script
