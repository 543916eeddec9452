// NPC dialogues.
#include "script/dialogue.h"

namespace script {

DialoguePanel Pspt;

// Not built yet: will look up the NPC's script and run its first page in the dialogue panel.
void OpenNpcDialogue(std::string_view) {}

void ResetDialogueState() { Pspt = DialoguePanel{}; }

}  // namespace script
