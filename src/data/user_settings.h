// Our own settings — the window's scale, the key map, the controls, the volumes — kept as plain
// "key=value" lines in one file ("Settings.cfg") beside "Config.cfg" in the player's folder.
// "Config.cfg" keeps its fixed line; nothing of ours ever goes into it.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace data {

inline constexpr std::string_view kUserSettingsFile = "\\Settings.cfg";
// The scale's file of earlier versions, read once when the new file does not exist yet.
inline constexpr std::string_view kOldScaleFile = "\\Scale.cfg";

// Reads the settings file of the writable root into memory, replacing what was held. A line
// that is not `key=value` (a key of letters, digits, '_' and '.') is dropped and the file is
// marked for rewriting. Lines are kept in their order, keys nobody reads included.
void LoadUserSettings();

// The text kept for `key`, or nothing.
std::optional<std::string> FindUserSetting(std::string_view key);

// The whole number kept for `key` when it lies in [lo, hi]. Otherwise `fallback`; a value that
// was there but is not such a number is dropped (a missing key means the default) and the file
// is marked for rewriting.
int GetUserSettingInt(std::string_view key, int fallback, int lo, int hi);

// "1" or "0" for `key`; anything else as GetUserSettingInt treats a bad number.
bool GetUserSettingFlag(std::string_view key, bool fallback);

// Sets the keys in memory and writes the file at once (temporary file and rename). False when
// it cannot be written; memory holds the new values all the same.
bool SetUserSettings(const std::vector<std::pair<std::string, std::string>>& values);
bool SetUserSetting(std::string_view key, std::string value);

// Removes the keys (a "restore the defaults" button) and writes the file at once.
bool RemoveUserSettings(const std::vector<std::string>& keys);

// When loading or a getter met rubbish, writes the file with what is now held (the defaults
// in place of the rubbish) and says so in one line on the error stream. Called once at the
// end of start-up, after every subsystem has read its keys.
void RewriteUserSettingsIfRubbish();

// Whether the held settings differ from the file because of rubbish (tests).
bool UserSettingsNeedRewriting();

void ResetUserSettingsState();

}  // namespace data
