// Costs of the drawing operations every frame is made of.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "graphics/device.h"
#include "platform/gfx.h"
#include "platform/text.h"
#include "shell/dialogs.h"

namespace {

// A 24-bit BMP of a coloured figure on black, the shape of an actor's frame.
std::string FigureBmp(int w, int h) {
  int row = (w * 3 + 3) & ~3;
  std::string s = "BM";
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    s.push_back(static_cast<char>(v));
    s.push_back(static_cast<char>(v >> 8));
  };
  put32(54 + row * h);
  put32(0);
  put32(54);
  put32(40);
  put32(w);
  put32(h);
  put16(1);
  put16(24);
  put32(0);
  put32(row * h);
  put32(2835);
  put32(2835);
  put32(0);
  put32(0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      bool inside = dx * dx + dy * dy < 1.0;
      s.push_back(static_cast<char>(inside ? 60 : 0));
      s.push_back(static_cast<char>(inside ? 120 : 0));
      s.push_back(static_cast<char>(inside ? 200 : 0));
    }
    s.append(static_cast<size_t>(row - w * 3), '\0');
  }
  return s;
}

void OpenDevice() {
  if (platform::VideoIsOpen()) return;
  shell::SetBoxesAnswerThemselves(true);
  graphics::SetUpDevice({false, true, "bench"});
}

std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// One actor-sized sprite (64 × 80, keyed) per iteration, in `tint`.
void DrawSprites(benchmark::State& state, platform::Colour tint) {
  OpenDevice();
  std::string bmp = FigureBmp(64, 80);
  platform::Texture* t = platform::CreateKeyedTexture(Bytes(bmp), nullptr);
  int i = 0;
  for (auto _ : state) {
    platform::DrawSprite(t, nullptr, (i * 37) % 650, (i * 23) % 370, tint);
    if (++i % 64 == 0) platform::FlushDrawing();
  }
  platform::FlushDrawing();
  platform::DestroyTexture(t);
}

// White, as most of a frame is drawn.
void BM_DrawSprite(benchmark::State& state) { DrawSprites(state, {255, 255, 255, 255}); }
BENCHMARK(BM_DrawSprite);

// Tinted (monster colours, hit flashes, translucent hero).
void BM_DrawSpriteTinted(benchmark::State& state) { DrawSprites(state, {255, 200, 200, 200}); }
BENCHMARK(BM_DrawSpriteTinted);

// One floor tile (48 × 32) copied into the floor canvas per iteration.
void BM_CopySurfaceTile(benchmark::State& state) {
  OpenDevice();
  std::string bmp = FigureBmp(48, 32);
  platform::Texture* tile = platform::CreateSurfaceFromImage(Bytes(bmp), nullptr);
  int i = 0;
  for (auto _ : state) {
    platform::CopySurface(tile, {0, 0, 48, 32}, (i % 19) * 48, ((i / 19) % 18) * 32,
                          graphics::FloorCanvas);
    if (++i % 64 == 0) platform::FlushDrawing();
  }
  platform::FlushDrawing();
  platform::DestroyTexture(tile);
}
BENCHMARK(BM_CopySurfaceTile);

// The view's part of the floor canvas (720 × 448) copied onto the back buffer.
void BM_CopySurfaceView(benchmark::State& state) {
  OpenDevice();
  for (auto _ : state) {
    platform::CopySurface(graphics::FloorCanvas, {96, 64, 816, 512}, 0, 0, platform::BackBuffer());
    platform::FlushDrawing();
  }
}
BENCHMARK(BM_CopySurfaceView);

// A line of Chinese text already in the text cache.
void BM_DrawTextCached(benchmark::State& state) {
  OpenDevice();
  for (auto _ : state) {
    graphics::DrawText("侠影江湖 HP 30/30", {255, 255, 255, 255}, {20, 20, 20, 20});
    platform::FlushDrawing();
  }
}
BENCHMARK(BM_DrawTextCached);

// Presenting a frame: scene to window canvas, interface pass, window.
void BM_PresentFrame(benchmark::State& state) {
  OpenDevice();
  for (auto _ : state) graphics::Present();
}
BENCHMARK(BM_PresentFrame);

}  // namespace
