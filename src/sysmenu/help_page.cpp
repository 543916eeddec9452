// The help page.
#include "sysmenu/help_page.h"

#include "audio/sound.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "state/game_state.h"

namespace sysmenu {

bool ShowHelpPage() {
  if (state::Options.SoundOn) audio::PlayClick("Sound\\按键1.wav");
  // The click plays before the browser starts, so a failed open still clicks; the result is the
  // opener's own.
  return platform::OpenWithDesktop(platform::ResolvePath(kHelpPage));
}

}  // namespace sysmenu
