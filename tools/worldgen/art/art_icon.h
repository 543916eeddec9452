// art_icon: the program's icon for the desktop's menus: the night moon, a sword and 侠.
#pragma once
#include <filesystem>
#include <string>

// The sizes the desktop's icon theme folders hold (hicolor/NxN/apps).
inline constexpr int IconSizes[] = {48, 128, 256};

// Draws the icon at size × size pixels, with its own alpha (a rounded tile, clear corners), into
// a PNG file; sets `error` when the file cannot be written.
void DrawIconInto(const std::filesystem::path& pngFile, int size, std::string& error);

// Writes <dir>/NxN/apps/xiaying.png for every size of IconSizes; returns "" or what failed.
std::string WriteIcons(const std::filesystem::path& dir);
