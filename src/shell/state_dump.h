// The state dump of demo playback: the game state as JSON, for end-to-end tests and reviewers.
#pragma once
#include <filesystem>
#include <string>

namespace shell {

// The state as a JSON text: hero, items, gameLevel, paused, messages, monsters in view,
// groundItems, panels, labels and options. Keys not meaningful yet are present and empty.
std::string StateDumpJson();

// Writes StateDumpJson() to a file; false when it cannot be written.
bool WriteStateDump(const std::filesystem::path& file);

}  // namespace shell
