// Window, renderer, textures and the drawing operations of the game, over SDL_Renderer.
//
// The game draws its scene into `BackBuffer` (722 × 450, the GameScreen of the window). Presenting
// copies the scene into the window canvas (722 × 448, what the player sees and what
// screenshots hold), lets the interface pass draw panels and boxes over it, and shows the
// canvas in the window — 1:1 in the windowed program, at (39, 76) of a scaled 800 × 600
// backdrop in the full-screen one.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct Texture;  // a picture in video memory; opaque to game code

struct Colour {
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// A rectangle as the game gives it: left, top, right, bottom (right and bottom exclusive).
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

constexpr int kWindowWidth = 722;
constexpr int kWindowHeight = 448;
constexpr int kScreenWidth = 722;  // BackBuffer
constexpr int kScreenHeight = 450;
constexpr int kBackdropWidth = 800;
constexpr int kBackdropHeight = 600;
constexpr int kGameViewLeft = 39;  // the game view on the full-screen backdrop
constexpr int kGameViewTop = 76;

struct VideoSettings {
  bool fullScreen = false;  // fsclient: borderless desktop-sized window with the backdrop
  bool headless = false;    // offscreen video driver, software renderer
  std::string caption;      // window caption, and the backdrop label in full screen
  int scale = 0;            // the window's whole-number scale; 0: the largest that fits
};

// The largest whole-number scale (at least 1) at which a window showing `viewWidth` ×
// `viewHeight` pixels, with its frame, fits an area of the desktop.
int LargestScaleThatFits(int areaWidth, int areaHeight, int viewWidth, int viewHeight);

// Opens the window and renderer (accelerated when available, software otherwise) and the
// canvases. Throws std::runtime_error with SDL's reason when the video system cannot start.
void OpenVideo(const VideoSettings& settings);

// Releases every texture still alive, the renderer and the window.
void CloseVideo();

bool VideoIsOpen();

// The scene render target (722 × 450). Valid while video is open.
Texture* BackBuffer();

// --- textures -------------------------------------------------------------------------------

// Decodes an image file held in memory (BMP, TGA, PNG …; `typeHint` "TGA" for TGA, which has no
// magic) into a texture with opaque black as its colour key: every pixel exactly (0, 0, 0, 255)
// becomes fully transparent. Nothing on failure; the reason is in LastVideoError().
Texture* CreateKeyedTexture(std::span<const uint8_t> bytes, const char* typeHint);

// Decodes an image into a plain surface: no colour key, copied without blending.
Texture* CreateSurfaceFromImage(std::span<const uint8_t> bytes, const char* typeHint);

// An empty surface (opaque black) of the given size that can also be drawn into.
Texture* CreateSurface(int width, int height);

// Decodes an image and stretches it into an existing surface (no colour key). False on failure.
bool LoadImageIntoSurface(Texture* surface, std::span<const uint8_t> bytes, const char* typeHint);

void DestroyTexture(Texture* texture);
int TextureWidth(const Texture* texture);
int TextureHeight(const Texture* texture);

// Text of the last texture or video failure.
const std::string& LastVideoError();

// Tests: the next `count` texture creations fail as if video memory were exhausted.
void FailNextTextureCreations(int count);

// A copy of a keyed texture with every pixel already multiplied by `tint` (colour and alpha), to
// be drawn with a white tint: the software renderer blends a plain texture several times faster
// than it tints one while drawing. Null when the copy cannot be made.
Texture* CreateTintedCopy(Texture* source, Colour tint);

// Number of live textures (tests check that releases release).
int LiveTextureCount();

// --- drawing (into BackBuffer unless said otherwise) ----------------------------------------

void ClearScene(Colour colour);
// Sets every pixel of a rectangle of BackBuffer to `colour` (no blending).
void FillSceneRect(const Rect& rect, Colour colour);

// Draws the source rectangle of a keyed texture (the whole texture when `source` is null) with
// its top-left at (x, y), every pixel multiplied by `tint`, scaled by `scale`, blended.
void DrawSprite(Texture* texture, const Rect* source, int x, int y, Colour tint, int scale = 1);

// Test hook: while on, every sprite drawn is also written down in order, so tests can check
// which picture was drawn where and in which pass.
struct SpriteDraw {
  const Texture* texture = nullptr;
  int x = 0, y = 0;
  Colour tint;
};
void RecordSpriteDraws(bool on);
std::vector<SpriteDraw> TakeRecordedSpriteDraws();

// Copies a rectangle of a surface to (x, y) of `target` (BackBuffer or a surface) without
// scaling, tint or transparency.
void CopySurface(Texture* source, const Rect& rect, int x, int y, Texture* target);

// Draws a ready texture of text (made by the text module) at (x, y), blended.
void DrawTextTexture(Texture* texture, int x, int y);

// Carries out every drawing queued so far (the renderer batches; benchmarks need the cost).
void FlushDrawing();

// Reads back the pixels of a texture that can be drawn into, as RGBA bytes, row by row.
std::vector<uint8_t> ReadTexturePixels(Texture* texture);

// --- presenting -----------------------------------------------------------------------------

// Starts composing the window: the scene is copied into the window canvas, which becomes the
// target of the interface pass that follows.
void BeginWindowComposition();

// Ends composing and shows the canvas; in full screen also draws the backdrop, its label and the
// experience bar (`backdropBarWidth` pixels of 800, green, 9 high at y 592).
void FinishWindowComposition();

// Sets the width of the full-screen experience bar (clamped to 0..800).
void SetBackdropBarWidth(int pixels);

// The window canvas as last shown, as RGBA bytes (722 × 448).
std::vector<uint8_t> ReadWindowPixels();

// Writes the window canvas as last shown to a PNG file. False (with LastVideoError) on failure.
bool SaveWindowPng(const std::filesystem::path& file);

// Writes the game view (the left 720 × 448 pixels of the window canvas as last shown) to a BMP
// file: the player's screenshot. False (with LastVideoError) on failure.
bool SaveGameViewBmp(const std::filesystem::path& file);

// The whole-number scale the windowed program shows its 722 × 448 canvas at (1 in full screen,
// which always fills the screen by the largest whole number that fits).
int WindowScale();

// Sets the window's scale, falling back to the largest that fits the desktop; the window keeps
// showing the same canvas, only larger or smaller. Returns the scale now in use.
int SetWindowScale(int scale);

// The scale the player changed to with Ctrl + "=" / Ctrl + "-" since the last call, if any.
std::optional<int> TakeWindowScaleChange();

// Converts a position in real window pixels (as SDL reports it after logical scaling) into
// main-window pixels.
void WindowToGamePixels(int& x, int& y);

// Renderer name ("software", "opengl" …), for logs and benchmarks.
std::string RendererName();

// A system message box for failures before or outside the game's own boxes (no window yet,
// no font). Does nothing where no display is available.
void ShowSystemErrorBox(const std::string& title, const std::string& text);

// Sets the window caption (the windowed program) or the backdrop label (full screen).
void SetCaption(const std::string& caption);

}  // namespace platform
