// The places the cheat panel's "移动" goes to: the caption in its list and the move it makes.
// Header-only, so that the world tool's tests can check every journey against the maps.
#pragma once
#include <array>

namespace cheat {

struct Journey {
  const char* Place;    // the list's caption
  const char* Command;  // the move: "#move MMSS col row"
};

// In list order; the full-screen program lists and handles the first kFullScreenJourneys only.
inline constexpr std::array<Journey, 18> kJourneys = {{
    {"无名村", "#move 0101 27 31"},    {"镇安村", "#move 0201 41 13"},
    {"齐扬城", "#move 0301 23 73"},    {"神秘家园", "#move 1201 47 34"},
    {"小鱼村", "#move 3301 24 70"},    {"新月村", "#move 3501 59 51"},
    {"野猪洞", "#move 0401 175 178"},  {"蜘蛛洞", "#move 0701 124 29"},
    {"修魔洞", "#move 0801 19 28"},    {"罗魔洞", "#move 1401 25 30"},
    {"扎克圣地", "#move 1301 84 91"},  {"魔窟", "#move 0601 170 33"},
    {"牛魔洞", "#move 3601 30 30"},    {"古墓", "#move 0501 25 177"},
    {"新月树林南", "#move 4201 24 34"}, {"山谷村庄", "#move 4303 48 56"},
    {"修罗神殿", "#move 4701 29 30"},  {"恶魔巢穴", "#move 5101 21 38"},
}};
inline constexpr int kFullScreenJourneys = 14;

}  // namespace cheat
