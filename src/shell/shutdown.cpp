// Shutdown: release the graphics objects, then unwind to the program's entry.
#include "shell/shutdown.h"

#include "audio/sound.h"
#include "graphics/device.h"
#include "graphics/texture_store.h"
#include "magic/effect_images.h"
#include "platform/gfx.h"
#include "platform/ui.h"
#include "shell/dialogs.h"
#include "world/transitions.h"

namespace shell {

// Frees the minimap picture, every texture and the effect images before the device itself, then
// closes the interface, the video and the sound.
void ReleaseGraphics() {
  world::ReleaseMinimapPicture();
  graphics::ReleaseAllTextures();
  magic::ReleaseEffectImages();
  graphics::ReleaseDevice();
  platform::CloseUi();
  platform::CloseVideo();
  audio::CloseSound();
}

void AskToQuit() {
  if (AskOkCancel("确实要退出游戏吗？")) Shutdown(kExitNormal);
}

void Shutdown(int exitCode) {
  ReleaseGraphics();
  // demoFinished stays false here; the throw unwinds every caller up to the program's entry, so
  // nothing after a Shutdown call runs.
  throw ProgramEnded{exitCode, false};
}

}  // namespace shell
