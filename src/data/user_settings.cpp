// The file of our own settings: loading, typed reads that catch rubbish, and writes.
#include "data/user_settings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "data/seal.h"
#include "data/table_store.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace data {

namespace {

// One held line: the key and everything after the first '=' on that line.
struct Setting {
  std::string key;
  std::string value;
};

// Written back in this order; a key set for the first time is appended at the end.
std::vector<Setting> Held;  // in the file's order
// Set by parsing and by a getter that drops a bad value; cleared by loading, resetting and
// RewriteUserSettingsIfRubbish.
bool Rubbish = false;       // something read was dropped or replaced by a default

// Accepts only ASCII letters, digits, '_' and '.', so "ui.scale" passes while "ui scale" and an
// empty key fail.
bool IsKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '.';
  });
}

// Stripping '\r' lets files with CRLF endings read like LF ones; blanks inside the value are kept.
std::string_view TrimLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

Setting* FindHeld(std::string_view key) {
  auto it = std::find_if(Held.begin(), Held.end(), [&](const Setting& s) { return s.key == key; });
  return it == Held.end() ? nullptr : &*it;
}

// A repeated key overwrites the value in place, so the last line wins but the key keeps its first
// position.
void Put(std::string_view key, std::string value) {
  if (Setting* s = FindHeld(key)) {
    s->value = std::move(value);
  } else {
    Held.push_back({std::string(key), std::move(value)});
  }
}

// The key ends at the first '=', so "a=b=c" keeps "b=c" as the value; "scale =2" fails IsKey
// because of its blank and is dropped as rubbish.
void ParseSettings(std::string_view text) {
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = TrimLine(text.substr(0, end));
    // At the last line without '\n', the whole rest is consumed so the loop ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty()) continue;
    size_t eq = line.find('=');
    std::string_view key = eq == std::string_view::npos ? line : line.substr(0, eq);
    if (eq == std::string_view::npos || !IsKey(key) ||
        line.find_first_of(std::string_view("\0", 1)) != std::string_view::npos) {
      Rubbish = true;
      continue;
    }
    Put(key, std::string(line.substr(eq + 1)));
  }
}

std::string SettingsText() {
  std::string text;
  for (const Setting& s : Held) text += s.key + "=" + s.value + "\n";
  return text;
}

// Only a StoreError from ReplaceFile becomes false; a missing writable path does too.
bool WriteSettings() {
  const auto file = platform::ResolveWritablePath(kUserSettingsFile);
  if (file.empty()) return false;
  try {
    ReplaceFile(file, SettingsText());
  } catch (const StoreError&) {
    return false;
  }
  return true;
}

// A file that exists but cannot be read counts as present and empty, so loading does not fall back
// to the old scale file.
std::optional<std::string> ReadIfPresent(std::string_view dataPath) {
  const auto file = platform::ResolveWritablePath(dataPath);
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return std::nullopt;
  auto text = platform::ReadWholeFile(file);
  return text ? text : std::optional<std::string>(std::string());
}

}  // namespace

void LoadUserSettings() {
  Held.clear();
  Rubbish = false;
  if (auto text = ReadIfPresent(kUserSettingsFile)) {
    ParseSettings(*text);
    return;
  }
  // A player of an earlier version kept only the scale, in a file of its own: carried over.
  if (auto old = ReadIfPresent(kOldScaleFile)) {
    ParseSettings(*old);
    Held.erase(std::remove_if(Held.begin(), Held.end(),
                              [](const Setting& s) { return s.key != "scale"; }),
               Held.end());
    Rubbish = false;
    if (!Held.empty()) WriteSettings();
  }
}

std::optional<std::string> FindUserSetting(std::string_view key) {
  if (const Setting* s = FindHeld(key)) return s->value;
  return std::nullopt;
}

// from_chars must consume the whole value: "+5", " 5" and out-of-range numbers fail, and with lo
// 1, hi 5 the value "7" is dropped and the fallback returned.
int GetUserSettingInt(std::string_view key, int fallback, int lo, int hi) {
  Setting* s = FindHeld(key);
  if (!s) return fallback;
  int value = 0;
  const char* first = s->value.data();
  const char* last = first + s->value.size();
  auto [end, ec] = std::from_chars(first, last, value);
  if (ec == std::errc() && end == last && value >= lo && value <= hi) return value;
  // Dropped, so the rewrite leaves the default to whoever reads the key next.
  std::erase_if(Held, [&](const Setting& held) { return held.key == key; });
  Rubbish = true;
  return fallback;
}

bool GetUserSettingFlag(std::string_view key, bool fallback) {
  // Only "0" or "1" are kept; "true" or "2" are dropped like a bad number.
  return GetUserSettingInt(key, fallback ? 1 : 0, 0, 1) == 1;
}

// Memory is updated before the write, so a failed write still leaves the new values held.
bool SetUserSettings(const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [key, value] : values) Put(key, value);
  return WriteSettings();
}

bool SetUserSetting(std::string_view key, std::string value) {
  return SetUserSettings({{std::string(key), std::move(value)}});
}

bool RemoveUserSettings(const std::vector<std::string>& keys) {
  std::erase_if(Held, [&](const Setting& s) {
    return std::find(keys.begin(), keys.end(), s.key) != keys.end();
  });
  return WriteSettings();
}

void RewriteUserSettingsIfRubbish() {
  if (!Rubbish) return;
  // Cleared before writing, so a failed rewrite is reported once and not retried; substr(1) drops
  // the leading backslash from the shown name.
  Rubbish = false;
  if (WriteSettings()) {
    std::fprintf(stderr, "settings: %s held lines that could not be read; rewritten with defaults\n",
                 std::string(kUserSettingsFile.substr(1)).c_str());
  } else {
    std::fprintf(stderr, "settings: %s holds rubbish and cannot be rewritten\n",
                 std::string(kUserSettingsFile.substr(1)).c_str());
  }
}

bool UserSettingsNeedRewriting() { return Rubbish; }

void ResetUserSettingsState() {
  Held.clear();
  Rubbish = false;
}

}  // namespace data
