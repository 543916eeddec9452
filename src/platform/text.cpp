// Text through SDL_ttf: lines are rendered once into textures and kept in a small cache, since
// the same labels are drawn every frame.
#include "platform/text.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <list>
#include <stdexcept>
#include <unordered_map>

#include "platform/gfx_internal.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr int kFontPixels = 12;  // 9 points at 96 dpi
// Cap on cached line textures; past it, the least recently used line is destroyed.
constexpr size_t kCacheLimit = 512;
// Tried in this order, only when fontconfig offers no suitable face.
const char* const kKnownFontFiles[] = {
    "/usr/share/fonts/truetype/arphic/uming.ttc",
    "/usr/share/fonts/truetype/arphic/ukai.ttc",
};

// Null until OpenGameFont succeeds; while it is null, the drawing and measuring calls do nothing
// and return nothing.
TTF_Font* gFont = nullptr;

// The key is kept in the entry so that evicting from the list's tail can also erase the matching
// index entry.
struct CachedLine {
  std::string key;
  Texture* texture = nullptr;
};
std::list<CachedLine> gLines;  // most recently used first
// std::list iterators stay valid when splice moves a node, so a cache hit never needs to update
// this index.
std::unordered_map<std::string, std::list<CachedLine>::iterator> gLineIndex;

// The four colour bytes form a fixed-length prefix, so the same text in two colours gets two
// entries. For example, "OK" in opaque white becomes 255, 255, 255, 255, 'O', 'K'.
std::string CacheKey(std::string_view text, Colour c) {
  std::string key;
  key.reserve(text.size() + 4);
  key.push_back(static_cast<char>(c.r));
  key.push_back(static_cast<char>(c.g));
  key.push_back(static_cast<char>(c.b));
  key.push_back(static_cast<char>(c.a));
  key.append(text);
  return key;
}

// CloseGameFont calls this before closing the font, so no cached texture outlives it.
void DropCache() {
  for (CachedLine& line : gLines) DestroyTexture(line.texture);
  gLines.clear();
  gLineIndex.clear();
}

// The cached picture of a line, made on first use; null for empty text.
Texture* LineTexture(std::string_view text, Colour colour) {
  if (!gFont || text.empty()) return nullptr;
  std::string key = CacheKey(text, colour);
  if (auto found = gLineIndex.find(key); found != gLineIndex.end()) {
    // A hit moves its node to the front without copying it, which makes it the most recently used
    // line.
    gLines.splice(gLines.begin(), gLines, found->second);
    return gLines.front().texture;
  }
  // Copied so that SDL_ttf gets a NUL-terminated string.
  std::string line(text);
  // Rendered with full alpha; the colour's alpha is applied afterwards as the texture's alpha
  // modulation, so the smoothed glyph edges keep their own alpha.
  SDL_Surface* s =
      TTF_RenderUTF8_Blended(gFont, line.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(Renderer(), s);
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(t, colour.a);
  Texture* texture = AdoptTexture(t, false);
  gLines.push_front(CachedLine{key, texture});
  gLineIndex[key] = gLines.begin();
  // Eviction runs after the insert at the front, so the line just made is never the one removed.
  while (gLines.size() > kCacheLimit) {
    gLineIndex.erase(gLines.back().key);
    DestroyTexture(gLines.back().texture);
    gLines.pop_back();
  }
  return texture;
}

// Asks fontconfig for a Chinese Ming/Song face; empty when it has none.
fs::path AskFontconfig() {
  fs::path file;
  if (FcInit()) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("AR PL UMing CN:lang=zh-cn"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
      FcChar8* name = nullptr;
      FcCharSet* chars = nullptr;
      // Only accept a face that really has Chinese glyphs ("游" of the version line).
      if (FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch &&
          FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
          FcCharSetHasChar(chars, 0x6E38))
        file = reinterpret_cast<const char*>(name);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcFini();  // the answer is all we need: free fontconfig's caches at once
  }
  return file;
}

}  // namespace

fs::path FindGameFontFile() {
  // A function-local static, so the search runs once, on the first call. Every later call returns
  // that same path, even if fonts are installed in the meantime.
  static const fs::path found = [] {
    fs::path file = AskFontconfig();
    if (!file.empty()) return file;
    for (const char* known : kKnownFontFiles)
      if (fs::exists(known)) return fs::path(known);
    return fs::path();
  }();
  return found;
}

void OpenGameFont() {
  if (gFont) return;
  // Initializes SDL_ttf only if nothing else has already done so.
  if (!TTF_WasInit() && TTF_Init() != 0)
    throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  fs::path file = FindGameFontFile();
  if (file.empty()) throw std::runtime_error("no Chinese font found (install fonts-arphic-uming)");
  // Index 0 selects the first face when the file is a .ttc collection.
  gFont = TTF_OpenFontIndex(file.c_str(), kFontPixels, 0);
  if (!gFont) throw std::runtime_error("font " + file.string() + ": " + TTF_GetError());
}

// Safe to call when the font was never opened: the cache is empty and the null font is skipped.
void CloseGameFont() {
  DropCache();
  if (gFont) TTF_CloseFont(gFont);
  gFont = nullptr;
  if (TTF_WasInit()) TTF_Quit();
}

void DrawTextLine(std::string_view text, Colour colour, int x, int y) {
  DrawTextTexture(LineTexture(text, colour), x, y);
}

// Draws straight onto the renderer's current target, bypassing DrawTextTexture, but through the
// same cache.
void DrawTextLineToWindow(const std::string& text, Colour colour, int x, int y) {
  Texture* t = LineTexture(text, colour);
  if (!t) return;
  SDL_Rect dst{x, y, t->width, t->height};
  SDL_RenderCopy(Renderer(), t->sdl, nullptr, &dst);
}

// Measures without rendering or caching. The result is 0 when the font is closed or the text is
// empty, and w stays 0 if measuring fails.
int TextLineWidth(std::string_view text) {
  if (!gFont || text.empty()) return 0;
  std::string line(text);
  int w = 0, h = 0;
  TTF_SizeUTF8(gFont, line.c_str(), &w, &h);
  return w;
}

int TextCacheSize() { return static_cast<int>(gLines.size()); }

}  // namespace platform
