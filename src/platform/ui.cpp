// Dear ImGui set-up and input feeding over the SDL_Renderer back end.
#include "platform/ui.h"

#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>

#include <stdexcept>
#include <string>

#include "platform/gbk.h"
#include "platform/gfx_internal.h"
#include "platform/text.h"
#include "platform/ui_draw.h"

namespace platform {

namespace {

bool gOpen = false;
int64_t gLastFrameMs = -1;
std::string gFontFile;

// ImGui 1.86 keeps key state in a 512-entry table; our key codes above 255 fold into 256..511.
int UiKeyIndex(Key key) {
  int32_t k = static_cast<int32_t>(key);
  return k < 256 ? k : 256 + (k & 0xFF);
}

void MapKeys(ImGuiIO& io) {
  io.KeyMap[ImGuiKey_Tab] = UiKeyIndex(KeyTab);
  io.KeyMap[ImGuiKey_LeftArrow] = UiKeyIndex(KeyLeft);
  io.KeyMap[ImGuiKey_RightArrow] = UiKeyIndex(KeyRight);
  io.KeyMap[ImGuiKey_UpArrow] = UiKeyIndex(KeyUp);
  io.KeyMap[ImGuiKey_DownArrow] = UiKeyIndex(KeyDown);
  io.KeyMap[ImGuiKey_PageUp] = UiKeyIndex(KeyPageUp);
  io.KeyMap[ImGuiKey_PageDown] = UiKeyIndex(KeyPageDown);
  io.KeyMap[ImGuiKey_Home] = UiKeyIndex(KeyHome);
  io.KeyMap[ImGuiKey_End] = UiKeyIndex(KeyEnd);
  io.KeyMap[ImGuiKey_Insert] = UiKeyIndex(KeyInsert);
  io.KeyMap[ImGuiKey_Delete] = UiKeyIndex(KeyDelete);
  io.KeyMap[ImGuiKey_Backspace] = UiKeyIndex(KeyBackspace);
  io.KeyMap[ImGuiKey_Space] = UiKeyIndex(KeySpace);
  io.KeyMap[ImGuiKey_Enter] = UiKeyIndex(KeyReturn);
  io.KeyMap[ImGuiKey_Escape] = UiKeyIndex(KeyEscape);
  io.KeyMap[ImGuiKey_KeyPadEnter] = UiKeyIndex(KeyKeypadEnter);
  io.KeyMap[ImGuiKey_A] = UiKeyIndex(KeyA);
  io.KeyMap[ImGuiKey_C] = UiKeyIndex(KeyC);
  io.KeyMap[ImGuiKey_V] = UiKeyIndex(KeyV);
  io.KeyMap[ImGuiKey_X] = UiKeyIndex(KeyX);
  io.KeyMap[ImGuiKey_Y] = UiKeyIndex(KeyY);
  io.KeyMap[ImGuiKey_Z] = UiKeyIndex(KeyZ);
}

// The interface font's glyphs: ASCII, Latin-1 and every character of GB2312 (symbols and both
// levels of hanzi), which covers the game's texts and nearly every name a player types, at a
// fraction of the time and memory of the whole CJK block.
ImVector<ImWchar> InterfaceGlyphRanges() {
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(ImGui::GetIO().Fonts->GetGlyphRangesDefault());
  for (int hi = 0xA1; hi <= 0xF7; ++hi) {
    for (int lo = 0xA1; lo <= 0xFE; ++lo) {
      const char pair[2] = {static_cast<char>(hi), static_cast<char>(lo)};
      if (auto utf8 = GbkToUtf8(std::string_view(pair, 2))) builder.AddText(utf8->c_str());
    }
  }
  ImVector<ImWchar> ranges;
  builder.BuildRanges(&ranges);
  return ranges;
}

ImVector<ImWchar> gGlyphRanges;  // must outlive the font atlas

}  // namespace

void OpenUi() {
  if (gOpen) return;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.DisplaySize = ImVec2(static_cast<float>(kWindowWidth), static_cast<float>(kWindowHeight));
  io.ConfigInputTextCursorBlink = false;
  io.BackendFlags = 0;
  MapKeys(io);

  gFontFile = FindGameFontFile().string();
  if (gFontFile.empty()) throw std::runtime_error("no Chinese font for the interface");
  ImFontConfig config;
  config.FontNo = 0;
  config.OversampleH = 1;
  config.OversampleV = 1;
  config.PixelSnapH = true;
  if (gGlyphRanges.empty()) gGlyphRanges = InterfaceGlyphRanges();
  io.Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;  // a third less atlas memory
  if (!io.Fonts->AddFontFromFileTTF(gFontFile.c_str(), 12.0f, &config, gGlyphRanges.Data))
    throw std::runtime_error("interface font " + gFontFile);

  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  // Square panel corners and plain one-pixel frames: SDL's software renderer draws a rectangle
  // as a fast fill, but a rounded or smoothed outline as many small triangles, which cost the
  // side and quick bars half a millisecond every frame. Plain frames also suit the pixel art.
  style.WindowRounding = 0.0f;
  style.AntiAliasedLines = false;
  style.FrameRounding = 2.0f;
  if (!ImGui_ImplSDLRenderer_Init(Renderer()) || !ImGui_ImplSDLRenderer_CreateFontsTexture())
    throw std::runtime_error("interface renderer");
  // Once the glyphs are in video memory, the font file (21 MB) and the atlas pixels are not
  // needed again.
  io.Fonts->ClearTexData();
  io.Fonts->ClearInputData();
  gLastFrameMs = -1;
  gOpen = true;
}

void CloseUi() {
  if (!gOpen) return;
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui::DestroyContext();
  gOpen = false;
}

bool UiIsOpen() { return gOpen; }

void FeedUiEvent(const InputEvent& event) {
  if (!gOpen) return;
  ImGuiIO& io = ImGui::GetIO();
  switch (event.kind) {
    case InputKind::MouseMove:
      io.MousePos = ImVec2(static_cast<float>(event.x), static_cast<float>(event.y));
      break;
    case InputKind::MouseDown:
    case InputKind::MouseUp:
      io.MousePos = ImVec2(static_cast<float>(event.x), static_cast<float>(event.y));
      io.MouseDown[event.button == MouseButton::Left ? 0 : 1] = event.kind == InputKind::MouseDown;
      break;
    case InputKind::KeyDown:
    case InputKind::KeyUp: {
      bool down = event.kind == InputKind::KeyDown;
      io.KeysDown[UiKeyIndex(event.key)] = down;
      io.KeyCtrl = IsKeyDown(KeyLeftCtrl) || IsKeyDown(KeyRightCtrl);
      io.KeyShift = IsKeyDown(KeyLeftShift) || IsKeyDown(KeyRightShift);
      io.KeyAlt = IsKeyDown(KeyLeftAlt) || IsKeyDown(KeyRightAlt);
      break;
    }
    case InputKind::Text:
      io.AddInputCharactersUTF8(event.text.c_str());
      break;
    case InputKind::Close:
      break;
  }
}

void BeginUiFrame(int64_t nowMs) {
  ImGuiIO& io = ImGui::GetIO();
  // Frame time from the game clock; at least 1 ms because ImGui refuses a zero step.
  int64_t step = gLastFrameMs < 0 ? 16 : nowMs - gLastFrameMs;
  io.DeltaTime = static_cast<float>(step < 1 ? 1 : step) / 1000.0f;
  gLastFrameMs = nowMs;
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui::NewFrame();
}

void EndUiFrame() {
  ImGui::Render();
  DrawUiFrame(ImGui::GetDrawData());
}

namespace {

ImVec4 TintVector(Colour tint) {
  return ImVec4(tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, 1.0f);
}

}  // namespace

void UiPicture(Texture* texture, float width, float height, Colour tint) {
  if (!texture) return;
  ImGui::Image(static_cast<ImTextureID>(texture->sdl), ImVec2(width, height), ImVec2(0, 0),
               ImVec2(1, 1), TintVector(tint));
}

UiButtonEvents UiPictureButton(const char* id, Texture* up, Texture* down, float width,
                               float height, Colour tint) {
  ImVec2 at = ImGui::GetCursorScreenPos();
  UiButtonEvents events;
  events.over = ImGui::InvisibleButton(id, ImVec2(width, height));
  events.pressed = ImGui::IsItemActivated();
  events.released = ImGui::IsItemDeactivated();
  Texture* shown = ImGui::IsItemActive() && down ? down : up;
  if (shown)
    ImGui::GetWindowDrawList()->AddImage(static_cast<ImTextureID>(shown->sdl), at,
                                         ImVec2(at.x + width, at.y + height), ImVec2(0, 0),
                                         ImVec2(1, 1), ImGui::GetColorU32(TintVector(tint)));
  return events;
}

bool UiWantsMouse() { return gOpen && ImGui::GetIO().WantCaptureMouse; }
bool UiWantsKeyboard() { return gOpen && ImGui::GetIO().WantCaptureKeyboard; }

}  // namespace platform
