// Fuzzes the demo-file reader, and checks that what it reads writes back to the same events.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/demo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  shell::DemoError error;
  auto demo = shell::ParseDemo(text, error);
  if (!demo) {
    if (error.line < 1 || error.message.empty()) std::abort();
    return 0;
  }
  // Written back, every event reads again as itself.
  std::string written;
  for (const shell::DemoEvent& e : demo->events) written += shell::FormatDemoEvent(e) + "\n";
  shell::DemoError again;
  auto reread = shell::ParseDemo(written, again);
  if (!reread || reread->events.size() != demo->events.size()) std::abort();
  for (size_t i = 0; i < demo->events.size(); ++i)
    if (shell::FormatDemoEvent(reread->events[i]) != shell::FormatDemoEvent(demo->events[i]))
      std::abort();
  return 0;
}
