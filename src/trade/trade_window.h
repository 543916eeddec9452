// The equipment trade window.
#pragma once
#include <filesystem>

namespace trade {

// Opens the trade window for the hero of a save file (the main window hides meanwhile).
void OpenTradeWindow(const std::filesystem::path& saveFile);

}  // namespace trade
