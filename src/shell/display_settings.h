// The window's scale as the player last chose it, kept as "scale=N" in our own settings file
// beside "Config.cfg" — never inside "Config.cfg", whose line is fixed.
#pragma once
#include <optional>

namespace shell {

struct DisplaySettings {
  std::optional<int> scale;  // nothing: no choice kept, the largest that fits
  bool unreadable = false;   // the kept value is rubbish: it is rewritten with what is used
};

// The scale held in the settings (LoadUserSettings has read the file).
DisplaySettings ReadDisplaySettings();

// Keeps `scale` (1 to 16) as the player's choice. False when the file cannot be written.
bool WriteDisplayScale(int scale);

}  // namespace shell
