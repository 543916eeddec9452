// The window's scale in our own settings file.
#include "shell/display_settings.h"

#include <string>

#include "data/user_settings.h"

namespace shell {

namespace {
constexpr char kScaleKey[] = "scale";
constexpr int kLargestScale = 16;
}  // namespace

DisplaySettings ReadDisplaySettings() {
  DisplaySettings settings;
  // No "scale" key at all: no choice kept, and the value is not marked unreadable.
  if (!data::FindUserSetting(kScaleKey)) return settings;
  int scale = data::GetUserSettingInt(kScaleKey, 0, 1, kLargestScale);
  // A result of 0 is taken as a kept value that is no usable scale. `scale` stays empty and the
  // flag asks for a rewrite.
  if (scale == 0) {
    settings.unreadable = true;
  } else {
    settings.scale = scale;
  }
  return settings;
}

bool WriteDisplayScale(int scale) { return data::SetUserSetting(kScaleKey, std::to_string(scale)); }

}  // namespace shell
