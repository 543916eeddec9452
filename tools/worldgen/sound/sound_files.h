// sound_files: the "Sound/" folder of a world — every effect, and the four sounds of every
// monster voice the content's monster table names.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/content_tables.h"
#include "output/file_output.h"

// The paths ("Sound/钱.wav", "Sound/鸡-1.wav", ...) a world with this monster table gets, in the
// order BuildSoundFiles appends them.
std::vector<std::string> ListSoundFiles(const MonsterTable& monsters);

// Appends every sound file as 16-bit mono WAV; the bytes depend only on the content and seed.
void BuildSoundFiles(const MonsterTable& monsters, uint64_t seed,
                     std::vector<OutputFile>& files);
