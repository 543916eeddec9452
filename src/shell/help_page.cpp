// The help page.
#include "shell/help_page.h"

#include "audio/sound.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "shell/game_state.h"

namespace shell {

// Plays the click only when sound is on, then returns whatever opening the resolved help page with
// the desktop reports.
bool ShowHelpPage() {
  if (Options.SoundOn) audio::PlayClick("Sound\\按键1.wav");
  return platform::OpenWithDesktop(platform::ResolvePath(kHelpPage));
}

}  // namespace shell
