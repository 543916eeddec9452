// The window's scale as the player last chose it, kept in a small file of our own ("Scale.cfg")
// beside "Config.cfg" in the writable root — never inside "Config.cfg", whose line is fixed.
#pragma once
#include <optional>
#include <string_view>

namespace shell {

inline constexpr std::string_view kDisplaySettingsFile = "\\Scale.cfg";

// The scale a settings text holds ("scale=N", N from 1 to 16), or nothing for any other text.
std::optional<int> ParseDisplayScale(std::string_view text);

struct DisplaySettings {
  std::optional<int> scale;  // nothing: no choice kept, the largest that fits
  bool unreadable = false;   // the file holds rubbish: it is rewritten with what is used
};

// Reads the settings file of the writable root.
DisplaySettings ReadDisplaySettings();

// Keeps `scale` as the player's choice. False when the file cannot be written.
bool WriteDisplayScale(int scale);

}  // namespace shell
