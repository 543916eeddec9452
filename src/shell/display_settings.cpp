// The settings file of the window's scale: one line "scale=N".
#include "shell/display_settings.h"

#include <charconv>
#include <string>
#include <system_error>

#include "data/seal.h"
#include "data/table_store.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace shell {

namespace {
constexpr int kLargestScale = 16;
}  // namespace

std::optional<int> ParseDisplayScale(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.remove_suffix(1);
  constexpr std::string_view kKey = "scale=";
  if (!text.starts_with(kKey)) return std::nullopt;
  text.remove_prefix(kKey.size());
  int scale = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), scale);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (scale < 1 || scale > kLargestScale) return std::nullopt;
  return scale;
}

DisplaySettings ReadDisplaySettings() {
  DisplaySettings settings;
  const auto file = platform::ResolveWritablePath(kDisplaySettingsFile);
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return settings;
  auto text = platform::ReadWholeFile(file);
  settings.scale = text ? ParseDisplayScale(*text) : std::nullopt;
  settings.unreadable = !settings.scale;
  return settings;
}

bool WriteDisplayScale(int scale) {
  const auto file = platform::ResolveWritablePath(kDisplaySettingsFile);
  if (file.empty()) return false;
  try {
    data::ReplaceFile(file, "scale=" + std::to_string(scale) + "\n");
  } catch (const data::StoreError&) {
    return false;
  }
  return true;
}

}  // namespace shell
