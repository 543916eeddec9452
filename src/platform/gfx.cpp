// Window, renderer and textures over SDL_Renderer; colour-key transparency made at decode time.
#include "platform/gfx.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "platform/gfx_internal.h"
#include "platform/text.h"

namespace platform {

namespace {

SDL_Window* gWindow = nullptr;
SDL_Renderer* gRenderer = nullptr;
VideoSettings gSettings;
Texture* gBackBuffer = nullptr;
Texture* gWindowCanvas = nullptr;
Texture* gCurrentTarget = nullptr;
bool gTargetIsWindow = true;
std::unordered_set<Texture*> gLive;
std::string gLastError;
int gFailuresToInject = 0;
int gBackdropBar = 0;
std::string gCaption;
int gWindowScale = 1;
std::optional<int> gScaleChange;  // a change by the keys, not yet kept

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Rect ToSdl(const Rect& r) {
  return SDL_Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

bool InjectedFailure() {
  if (gFailuresToInject <= 0) return false;
  --gFailuresToInject;
  gLastError = "texture creation failed (injected)";
  return true;
}

// Decodes image bytes into a 32-bit ARGB surface (owned by the caller), or null.
SDL_Surface* DecodeImage(std::span<const uint8_t> bytes, const char* typeHint) {
  if (bytes.empty()) {
    gLastError = "empty picture";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    gLastError = SDL_GetError();
    return nullptr;
  }
  SDL_Surface* decoded = IMG_LoadTyped_RW(rw, 1, typeHint);
  if (!decoded) {
    gLastError = IMG_GetError();
    return nullptr;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, kPixelFormat, 0);
  SDL_FreeSurface(decoded);
  if (!argb) gLastError = SDL_GetError();
  return argb;
}

// Opaque black becomes fully transparent; every other pixel keeps its colour and alpha.
void ApplyBlackColourKey(SDL_Surface* s) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] == 0xFF000000u) row[x] = 0;
  }
  SDL_UnlockSurface(s);
}

Texture* TextureFromSurface(SDL_Surface* s, SDL_BlendMode blend) {
  SDL_Texture* t = SDL_CreateTexture(gRenderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
  if (!t) {
    gLastError = SDL_GetError();
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch);
  SDL_SetTextureBlendMode(t, blend);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return AdoptTexture(t, false);
}

// A texture that can be drawn into, cleared to `clear`, drawn itself with `blend`, its pixels
// in `format`.
Texture* NewTargetTexture(int w, int h, SDL_BlendMode blend = SDL_BLENDMODE_NONE,
                          Colour clear = {0, 0, 0, 255}, Uint32 format = kPixelFormat) {
  SDL_Texture* t = SDL_CreateTexture(gRenderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) {
    gLastError = SDL_GetError();
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, blend);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  Texture* tex = AdoptTexture(t, true);
  UseTarget(tex);
  SDL_SetRenderDrawColor(gRenderer, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(gRenderer);
  return tex;
}

// The window canvas is kept in the window's own pixel format where that is a plain 32-bit one:
// the software renderer then scales it with a straight nearest-pixel copy instead of converting
// every pixel of the larger window, which at 2× and more is most of a frame's cost.
Uint32 WindowCanvasFormat() {
  Uint32 format = SDL_GetWindowPixelFormat(gWindow);
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888 ? format
                                                                                : kPixelFormat;
}

// `wanted` (0: the largest) held to what fits the usable desktop of display `display`. Headless
// there is no desktop to fit: the scale asked for, else 1.
int FittingScale(int wanted, int display) {
  if (gSettings.headless) return std::max(wanted, 1);
  SDL_Rect area{0, 0, kWindowWidth, kWindowHeight};
  if (SDL_GetDisplayUsableBounds(display, &area) != 0) area = {0, 0, kWindowWidth, kWindowHeight};
  int largest = LargestScaleThatFits(area.w, area.h, kWindowWidth, kWindowHeight);
  return wanted <= 0 || wanted > largest ? largest : wanted;
}

}  // namespace

int LargestScaleThatFits(int areaWidth, int areaHeight, int viewWidth, int viewHeight) {
  // Room for the window's title bar and frame, which the usable area does not take off.
  constexpr int kFrameAllowance = 40;
  if (viewWidth <= 0 || viewHeight <= 0) return 1;
  int scale = std::min(areaWidth / viewWidth, (areaHeight - kFrameAllowance) / viewHeight);
  return std::max(scale, 1);
}

SDL_Renderer* Renderer() { return gRenderer; }
SDL_Window* Window() { return gWindow; }

void UseTarget(Texture* texture) {
  bool toWindow = texture == nullptr;
  if (toWindow == gTargetIsWindow && texture == gCurrentTarget) return;
  SDL_SetRenderTarget(gRenderer, texture ? texture->sdl : nullptr);
  gCurrentTarget = texture;
  gTargetIsWindow = toWindow;
}

Texture* AdoptTexture(SDL_Texture* sdl, bool target) {
  auto* t = new Texture;
  t->sdl = sdl;
  t->target = target;
  SDL_QueryTexture(sdl, nullptr, nullptr, &t->width, &t->height);
  gLive.insert(t);
  return t;
}

void OpenVideo(const VideoSettings& settings) {
  gSettings = settings;
  gCaption = settings.caption;
  if (settings.headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // The software renderer shows its pixels straight from memory: without this SDL puts a GL
  // texture behind the window, which on a machine without a GPU costs a software GL (llvmpipe)
  // several times the game's own drawing and 60 MB more memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    throw std::runtime_error(std::string("SDL_image: ") + IMG_GetError());

  Uint32 flags = SDL_WINDOW_SHOWN;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  gWindowScale = settings.fullScreen ? 1 : FittingScale(settings.scale, 0);
  gScaleChange.reset();
  int w = kWindowWidth * gWindowScale, h = kWindowHeight * gWindowScale;
  SDL_DisplayMode desktop{};
  if (settings.fullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    // Desktop-sized and placed at the origin as well, so the backdrop covers the screen even
    // where no window manager honours the full-screen request.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    x = y = 0;
    w = desktop.w;
    h = desktop.h;
  }
  gWindow = SDL_CreateWindow(settings.caption.c_str(), x, y, w, h, flags);
  if (!gWindow) throw std::runtime_error(std::string("window: ") + SDL_GetError());

  // SDL's software renderer draws a frame of this game in about a millisecond and keeps a
  // standing hero at a few per cent of a core in 70 MB; a GL renderer adds its driver's memory
  // (often past 50 MB) and, without a GPU, a software GL that costs several times the drawing.
  // A player who wants another renderer names it in SDL_RENDER_DRIVER ("opengl", …).
  const Uint32 target = SDL_RENDERER_TARGETTEXTURE;
  const char* wanted = std::getenv("SDL_RENDER_DRIVER");
  if (!settings.headless && wanted && *wanted) gRenderer = SDL_CreateRenderer(gWindow, -1, target);
  if (!gRenderer) gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_SOFTWARE | target);
  if (!gRenderer) throw std::runtime_error(std::string("renderer: ") + SDL_GetError());
  // The canvas is scaled by whole numbers only, nearest pixel, black bars where the shape
  // differs: small pixel art stays sharp on a large screen. SDL maps the mouse back.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (settings.fullScreen)
    SDL_RenderSetLogicalSize(gRenderer, kBackdropWidth, kBackdropHeight);
  else
    SDL_RenderSetLogicalSize(gRenderer, kWindowWidth, kWindowHeight);
  SDL_RenderSetIntegerScale(gRenderer, SDL_TRUE);
  SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);

  gTargetIsWindow = true;
  gCurrentTarget = nullptr;
  gBackBuffer = NewTargetTexture(kScreenWidth, kScreenHeight);
  gWindowCanvas = NewTargetTexture(kWindowWidth, kWindowHeight, SDL_BLENDMODE_NONE,
                                   Colour{0, 0, 0, 255}, WindowCanvasFormat());
  if (!gBackBuffer || !gWindowCanvas) throw std::runtime_error("render targets: " + gLastError);
}

void CloseVideo() {
  if (!gRenderer && !gWindow) return;
  CloseGameFont();
  for (Texture* t : gLive) {
    SDL_DestroyTexture(t->sdl);
    delete t;
  }
  gLive.clear();
  gBackBuffer = gWindowCanvas = gCurrentTarget = nullptr;
  gTargetIsWindow = true;
  if (gRenderer) SDL_DestroyRenderer(gRenderer);
  if (gWindow) SDL_DestroyWindow(gWindow);
  gRenderer = nullptr;
  gWindow = nullptr;
  IMG_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool VideoIsOpen() { return gRenderer != nullptr; }

Texture* BackBuffer() { return gBackBuffer; }

Texture* CreateKeyedTexture(std::span<const uint8_t> bytes, const char* typeHint) {
  if (InjectedFailure()) return nullptr;
  SDL_Surface* s = DecodeImage(bytes, typeHint);
  if (!s) return nullptr;
  ApplyBlackColourKey(s);
  Texture* t = TextureFromSurface(s, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(s);
  return t;
}

Texture* CreateSurfaceFromImage(std::span<const uint8_t> bytes, const char* typeHint) {
  if (InjectedFailure()) return nullptr;
  SDL_Surface* s = DecodeImage(bytes, typeHint);
  if (!s) return nullptr;
  Texture* t = TextureFromSurface(s, SDL_BLENDMODE_NONE);
  SDL_FreeSurface(s);
  return t;
}

Texture* CreateSurface(int width, int height) {
  if (InjectedFailure()) return nullptr;
  return NewTargetTexture(width, height);
}

bool LoadImageIntoSurface(Texture* surface, std::span<const uint8_t> bytes, const char* typeHint) {
  if (!surface || !surface->target) {
    gLastError = "not a surface";
    return false;
  }
  Texture* picture = CreateSurfaceFromImage(bytes, typeHint);
  if (!picture) return false;
  UseTarget(surface);
  SDL_SetTextureScaleMode(picture->sdl, SDL_ScaleModeLinear);  // the default filter stretches
  SDL_RenderCopy(gRenderer, picture->sdl, nullptr, nullptr);
  DestroyTexture(picture);
  return true;
}

void DestroyTexture(Texture* texture) {
  if (!texture || gLive.erase(texture) == 0) return;
  if (gCurrentTarget == texture) UseTarget(gBackBuffer);
  SDL_DestroyTexture(texture->sdl);
  delete texture;
}

Texture* CreateTintedCopy(Texture* source, Colour tint) {
  if (!source) return nullptr;
  Texture* copy =
      NewTargetTexture(source->width, source->height, SDL_BLENDMODE_BLEND, Colour{0, 0, 0, 0});
  if (!copy) return nullptr;
  // Without blending the tinted colour and alpha replace the clear pixels as they are.
  SDL_BlendMode old;
  SDL_GetTextureBlendMode(source->sdl, &old);
  SDL_SetTextureBlendMode(source->sdl, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source->sdl, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(source->sdl, tint.a);
  SDL_RenderCopy(gRenderer, source->sdl, nullptr, nullptr);
  SDL_SetTextureBlendMode(source->sdl, old);
  return copy;
}

int TextureWidth(const Texture* texture) { return texture ? texture->width : 0; }
int TextureHeight(const Texture* texture) { return texture ? texture->height : 0; }
const std::string& LastVideoError() { return gLastError; }
void FailNextTextureCreations(int count) { gFailuresToInject = count; }
int LiveTextureCount() { return static_cast<int>(gLive.size()); }

void ClearScene(Colour c) {
  UseTarget(gBackBuffer);
  SDL_SetRenderDrawColor(gRenderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(gRenderer);
}

void FillSceneRect(const Rect& rect, Colour c) {
  UseTarget(gBackBuffer);
  SDL_Rect r = ToSdl(rect);
  SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(gRenderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(gRenderer, &r);
  SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
}

namespace {
bool gRecordingSprites = false;
std::vector<SpriteDraw> gSpriteDraws;
}  // namespace

void RecordSpriteDraws(bool on) {
  gRecordingSprites = on;
  gSpriteDraws.clear();
}

std::vector<SpriteDraw> TakeRecordedSpriteDraws() { return std::exchange(gSpriteDraws, {}); }

void DrawSprite(Texture* texture, const Rect* source, int x, int y, Colour tint, int scale) {
  if (!texture) return;
  if (gRecordingSprites) gSpriteDraws.push_back({texture, x, y, tint});
  UseTarget(gBackBuffer);
  SDL_Rect src = source ? ToSdl(*source) : SDL_Rect{0, 0, texture->width, texture->height};
  if (src.w <= 0 || src.h <= 0) return;
  SDL_Rect dst{x, y, src.w * scale, src.h * scale};
  SDL_SetTextureColorMod(texture->sdl, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture->sdl, tint.a);
  SDL_RenderCopy(gRenderer, texture->sdl, &src, &dst);
}

void CopySurface(Texture* source, const Rect& rect, int x, int y, Texture* target) {
  if (!source || !target) return;
  UseTarget(target);
  SDL_Rect src = ToSdl(rect);
  if (src.w <= 0 || src.h <= 0) return;
  SDL_Rect dst{x, y, src.w, src.h};
  SDL_BlendMode old;
  SDL_GetTextureBlendMode(source->sdl, &old);
  SDL_SetTextureBlendMode(source->sdl, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source->sdl, 255, 255, 255);
  SDL_SetTextureAlphaMod(source->sdl, 255);
  SDL_RenderCopy(gRenderer, source->sdl, &src, &dst);
  SDL_SetTextureBlendMode(source->sdl, old);
}

void DrawTextTexture(Texture* texture, int x, int y) {
  if (!texture) return;
  UseTarget(gBackBuffer);
  SDL_Rect dst{x, y, texture->width, texture->height};
  SDL_RenderCopy(gRenderer, texture->sdl, nullptr, &dst);
}

void FlushDrawing() { SDL_RenderFlush(gRenderer); }

std::vector<uint8_t> ReadTexturePixels(Texture* texture) {
  std::vector<uint8_t> pixels;
  if (!texture || !texture->target) return pixels;
  UseTarget(texture);
  pixels.resize(static_cast<size_t>(texture->width) * texture->height * 4);
  SDL_RenderReadPixels(gRenderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(),
                       texture->width * 4);
  return pixels;
}

void BeginWindowComposition() {
  UseTarget(gWindowCanvas);
  SDL_Rect part{0, 0, kWindowWidth, kWindowHeight};
  SDL_RenderCopy(gRenderer, gBackBuffer->sdl, &part, &part);
}

void FinishWindowComposition() {
  UseTarget(nullptr);
  // A window of exactly the canvas times its scale is covered by the canvas's copy, so it needs
  // no clear first, which at a large scale costs as much as the copy. Full screen, or a window
  // a window manager sized otherwise, has bars to clear.
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(gRenderer, &outW, &outH);
  if (gSettings.fullScreen || outW != kWindowWidth * gWindowScale ||
      outH != kWindowHeight * gWindowScale) {
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
  }
  if (gSettings.fullScreen) {
    // The backdrop: black, the title label at its top left, the experience bar at the bottom.
    DrawTextLineToWindow(gCaption, Colour{255, 255, 255, 255}, 4, 4);
    if (gBackdropBar > 0) {
      SDL_SetRenderDrawColor(gRenderer, 0, 255, 0, 255);
      SDL_Rect bar{0, 592, gBackdropBar, 9};
      SDL_RenderFillRect(gRenderer, &bar);
    }
    SDL_Rect dst{kGameViewLeft, kGameViewTop, kWindowWidth, kWindowHeight};
    SDL_RenderCopy(gRenderer, gWindowCanvas->sdl, nullptr, &dst);
  } else {
    SDL_RenderCopy(gRenderer, gWindowCanvas->sdl, nullptr, nullptr);
  }
  SDL_RenderPresent(gRenderer);
}

void SetBackdropBarWidth(int pixels) {
  gBackdropBar = pixels < 0 ? 0 : pixels > 800 ? 800 : pixels;
}

std::vector<uint8_t> ReadWindowPixels() { return ReadTexturePixels(gWindowCanvas); }

namespace {

// Writes the left `width` columns of the window canvas as last shown through `save`.
template <class Save>
bool SaveWindowColumns(int width, Save save) {
  std::vector<uint8_t> pixels = ReadWindowPixels();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, kWindowHeight, 32,
                                                      kWindowWidth * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    gLastError = SDL_GetError();
    return false;
  }
  bool ok = save(s);
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

bool SaveWindowPng(const std::filesystem::path& file) {
  return SaveWindowColumns(kWindowWidth, [&](SDL_Surface* s) {
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    if (!ok) gLastError = IMG_GetError();
    return ok;
  });
}

bool SaveGameViewBmp(const std::filesystem::path& file) {
  return SaveWindowColumns(720, [&](SDL_Surface* s) {
    bool ok = SDL_SaveBMP(s, file.string().c_str()) == 0;
    if (!ok) gLastError = SDL_GetError();
    return ok;
  });
}

int WindowScale() { return gWindowScale; }

int SetWindowScale(int scale) {
  if (!gWindow || gSettings.fullScreen) return gWindowScale;
  int display = SDL_GetWindowDisplayIndex(gWindow);
  int fitting = FittingScale(std::max(scale, 1), display < 0 ? 0 : display);
  if (fitting == gWindowScale) return gWindowScale;
  gWindowScale = fitting;
  SDL_SetWindowSize(gWindow, kWindowWidth * fitting, kWindowHeight * fitting);
  int where = SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display);
  SDL_SetWindowPosition(gWindow, where, where);
  return gWindowScale;
}

void StepWindowScale(int step) {
  int before = gWindowScale;
  if (SetWindowScale(gWindowScale + step) != before) gScaleChange = gWindowScale;
}

std::optional<int> TakeWindowScaleChange() { return std::exchange(gScaleChange, std::nullopt); }

void WindowToGamePixels(int& x, int& y) {
  if (gSettings.fullScreen) {
    x -= kGameViewLeft;
    y -= kGameViewTop;
  }
}

std::string RendererName() {
  SDL_RendererInfo info{};
  if (!gRenderer || SDL_GetRendererInfo(gRenderer, &info) != 0) return "none";
  return info.name;
}

void ShowSystemErrorBox(const std::string& title, const std::string& text) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string(driver) == "offscreen") return;
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void SetCaption(const std::string& caption) {
  gCaption = caption;
  if (gWindow) SDL_SetWindowTitle(gWindow, caption.c_str());
}

}  // namespace platform
