// Message lines, floating numbers and the HUD texts.
#include "graphics/messages.h"

namespace graphics {

// Not built yet: will fade and drop the oldest message lines.
void AgeMessages() {}

}  // namespace graphics
