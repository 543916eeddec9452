// contact_sheets: overview pictures of everything the world build draws, for review: every
// pack (hero layers, weapons, monsters, NPCs, tiles, objects, the game pictures) and every
// folder of loose pictures (icons, effects, death pictures, digits, buttons) as one PNG each.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "output/file_output.h"
#include "output/image_writer.h"

// The pictures of a built file, decoded from the bytes our encoders write: a 24-bit BMP (pure
// black becomes transparent, as the game draws it) or a 32-bit TGA. Nothing for other bytes.
std::vector<Image> DecodePictures(const std::string& path, const std::vector<uint8_t>& bytes);

// The overview of a group of pictures: a grid of equal cells, `columns` wide (0 picks a width
// near 1600 pixels), on a muted ground so that transparency shows.
Image ComposeContactSheet(const std::vector<Image>& pictures, int columns);

// Groups the built files into sheets and writes them as PNG files into `dir` (created when
// missing): "pack-<path>.png" for a pack, "folder-<path>.png" for a folder of pictures, the
// path's "/" written as "_". Returns "" or a message naming the file that failed.
std::string WriteContactSheets(const std::vector<OutputFile>& files,
                               const std::filesystem::path& dir);
