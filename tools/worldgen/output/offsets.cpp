// offsets: one anchor rule (feet on the cell's bottom centre) for every actor sheet, so NPCs,
// monsters and the hero line up on the same ground.
#include "output/offsets.h"

#include <cstdio>

FrameOffset StandOnCell(int frameWidth, int frameHeight) {
  return FrameOffset{(CellWidth - frameWidth) / 2, CellHeight - frameHeight};
}

std::vector<uint8_t> MakeOffsetFile(const std::vector<FrameOffset>& offsets) {
  std::vector<uint8_t> text;
  for (const FrameOffset& offset : offsets) {
    char line[32];
    int length = std::snprintf(line, sizeof line, "%d,%d\r\n", offset.X, offset.Y);
    text.insert(text.end(), line, line + length);
  }
  return text;
}

std::vector<uint8_t> MakeOneAnchorOffsetFile(int frames, FrameOffset offset) {
  return MakeOffsetFile(std::vector<FrameOffset>(frames, offset));
}

FrameSize GetMonsterFrameSize(int sheet) {
  // The bandit stands as tall as the hero and needs room to fall full length.
  if (sheet == 3) return FrameSize{80, 80};
  return FrameSize{64, 64};
}
