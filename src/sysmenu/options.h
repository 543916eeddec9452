// The eight on/off options and their file "Config.cfg" in AppDir: one line of eight 0/1 items.
#pragma once
#include <array>
#include <string>

#include "state/game_state.h"

namespace sysmenu {

// One option as the system menu shows it, in file order.
struct OptionItem {
  const char* Control;             // the menu's check box
  const char* Caption;             // its caption
  bool state::OptionFlags::*Flag;  // the flag in Options it sets
  bool Default;                    // its value when the file does not give it
};

constexpr int kOptionCount = 8;
extern const std::array<OptionItem, kOptionCount> OptionItems;  // in the order of the file

// The options when the file is missing: game sounds and damage numbers on, the rest off.
state::OptionFlags DefaultOptions();

// The file's line for the current Options, without its line end ("1,0,0,0,1,0,0,0").
std::string OptionsLine();

// Sets Options from AppDir\Config.cfg. A missing file gives the defaults and is written at once;
// missing or empty items of a short or garbled line take their defaults (the file is left as it
// is until the next change); any other item is on unless it is "0".
void ReadOptions();

// Writes OptionsLine() and CR LF to AppDir\Config.cfg through a temporary file beside it that is
// renamed over it, so the old file stays whole on any failure. False when it could not be written.
bool WriteOptions();

}  // namespace sysmenu
