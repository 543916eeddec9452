// Device set-up and presentation.
#include "graphics/device.h"

#include "graphics/compose.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "shell/interface.h"

namespace graphics {

// The canvas the floor is composed on, made by SetUpDevice and destroyed by ReleaseDevice; null
// outside that span.
Texture* FloorCanvas = nullptr;
Texture* TitleSurface = nullptr;
Texture* EmblemSurface = nullptr;
platform::Colour HeroTint{255, 255, 255, 255};
int PresentedFrames = 0;

// Video opens before the font and interface, and the canvas is made last because it is a surface
// of the opened renderer.
void SetUpDevice(const platform::VideoSettings& settings) {
  platform::OpenVideo(settings);
  platform::OpenGameFont();
  platform::OpenUi();
  // The floor canvas starts black: cells never floored show black, not an unrelated picture.
  FloorCanvas = platform::CreateSurface(912, 576);
  // Marks the floor as not yet drawn, so the first frame composes it onto the new black canvas.
  ForgetFloorCanvas();
  PresentedFrames = 0;
}

void ReleaseDevice() {
  platform::DestroyTexture(FloorCanvas);
  platform::DestroyTexture(TitleSurface);
  platform::DestroyTexture(EmblemSurface);
  // The globals are nulled so that none still names a destroyed texture.
  FloorCanvas = TitleSurface = EmblemSurface = nullptr;
  ForgetFloorCanvas();
}

void Clear(Colour colour) { platform::ClearScene(colour); }

void ClearRect(const Rect& rect, Colour colour) { platform::FillSceneRect(rect, colour); }

// The count grows even when RepaintWindow draws nothing because video is closed.
void Present() {
  RepaintWindow();
  ++PresentedFrames;
}

void RepaintWindow() {
  if (!platform::VideoIsOpen()) return;
  platform::BeginWindowComposition();
  shell::DrawInterfacePass();
  platform::FinishWindowComposition();
}

void DrawText(std::string_view text, Colour colour, const Rect& rect) {
  // Only the left and top of the rectangle are used.
  platform::DrawTextLine(text, colour, rect.left, rect.top);
}

void ResetDeviceState() {
  HeroTint = {255, 255, 255, 255};
  PresentedFrames = 0;
}

}  // namespace graphics
