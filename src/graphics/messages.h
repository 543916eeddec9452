// Message lines, floating numbers and the HUD texts.
#pragma once

namespace graphics {

// Ages the message lines once a tick: old lines fade and scroll away.
void AgeMessages();

}  // namespace graphics
