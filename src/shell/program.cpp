// The program's entry: command line, demo sessions, start-up and the exit codes.
#include "shell/program.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <system_error>

#include "graphics/device.h"
#include "graphics/pack.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/paths.h"
#include "platform/rnd.h"
#include "shell/dialogs.h"
#include "shell/event_pump.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "shell/timers.h"
#include "state/program_kind.h"

#ifndef XIAYING_DEFAULT_APPDIR
// The fallback data folder, set at build time, used when no installed world is found.
#define XIAYING_DEFAULT_APPDIR "game"
#endif

namespace shell {

namespace fs = std::filesystem;

// The macro is pasted between string literals, so it must expand to a string literal itself.
std::string ProgramUsage(const std::string& name) {
  return "usage: " + name +
         " [--appdir DIR] [--scale N] [--headless] [--seed N] [--record-demo FILE]\n"
         "       [--play-demo FILE [--timedemo] [--keep DIR]]\n"
         "  --appdir DIR        data folder (default: the installed world, "
         "else " XIAYING_DEFAULT_APPDIR
         ")\n"
         "  --scale N           window scale, a whole number (default: the largest that fits);\n"
         "                      kept for the next start, as Ctrl+= and Ctrl+- keep theirs\n"
         "  --headless          offscreen video, dummy audio, software renderer\n"
         "  --seed N            seed of the random numbers (a demo's own seed wins)\n"
         "  --record-demo FILE  record every input event while playing\n"
         "  --play-demo FILE    play a demo; exit 0 at its end, 2 if malformed, 3 if the game\n"
         "                      ended otherwise\n"
         "  --timedemo          with --play-demo: as fast as possible, then print the frame rate\n"
         "  --keep DIR          with --play-demo: keep the working copy of the data folder there\n";
}

// Reads the arguments left to right and stops at the first error; a repeated option overwrites the
// earlier value, and the pairing rules are checked only after the loop, so option order never
// matters for them.
std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& args,
                                                  std::string& error) {
  ProgramOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances i past the value so the loop does not read it as an option; when the option is the
    // last argument, e.g. {"--seed"}, it sets "--seed needs a value" and returns null.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--timedemo") {
      o.timeDemo = true;
    } else if (a == "--appdir" || a == "--record-demo" || a == "--play-demo" || a == "--keep") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (a == "--appdir")
        o.appDir = *v;
      else if (a == "--record-demo")
        o.recordDemo = *v;
      else if (a == "--play-demo")
        o.playDemo = *v;
      else
        o.keepDir = *v;
    } else if (a == "--seed") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      uint64_t seed = 0;
      // The whole text must be consumed: "12x" stops at 'x' and fails, "-1" is no unsigned number,
      // and a value too large for 64 bits reports out of range.
      auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
      if (ec != std::errc() || ptr != v->data() + v->size()) {
        error = "--seed needs a whole number";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--scale") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      int scale = 0;
      auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), scale);
      // Also rejects 0 and negatives, so the scale is always at least 1.
      if (ec != std::errc() || ptr != v->data() + v->size() || scale < 1) {
        error = "--scale needs a whole number from 1";
        return std::nullopt;
      }
      o.scale = scale;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  if (!o.recordDemo.empty() && !o.playDemo.empty()) {
    error = "--record-demo and --play-demo exclude each other";
    return std::nullopt;
  }
  if ((o.timeDemo || !o.keepDir.empty()) && o.playDemo.empty()) {
    error = "--timedemo and --keep go with --play-demo";
    return std::nullopt;
  }
  return o;
}

// E.g. a program at /usr/bin/xiaying gives /usr/share/games/xiaying, used only when the program's
// folder is named "bin" and that folder exists; the error code keeps is_directory from throwing on
// an unreadable path.
fs::path DefaultAppDir(const fs::path& program) {
  std::error_code ec;
  if (!program.empty()) {
    fs::path installed = program.parent_path().parent_path() / "share" / "games" / "xiaying";
    if (program.parent_path().filename() == "bin" && fs::is_directory(installed, ec))
      return installed;
  }
  return XIAYING_DEFAULT_APPDIR;
}

namespace {

// The program's own file, for finding the installed world beside it.
fs::path ProgramFile() {
  std::error_code ec;
  // An empty path on failure makes DefaultAppDir fall back to the built default.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self;
}

// A fresh copy of the data folder for a demo to play on, so it never touches a player's saves
// and every play starts from the same files. Empty on failure (reason on stderr).
fs::path MakeWorkingCopy(const fs::path& source, const fs::path& keepDir) {
  std::error_code ec;
  fs::path work = keepDir;
  if (work.empty()) {
    // mkdtemp replaces the trailing XXXXXX in the string itself, so the buffer must stay writable
    // and then names the new folder.
    std::string pattern = (fs::temp_directory_path(ec) / "xiaying-demo-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      return {};
    }
    work = pattern;
  } else {
    fs::create_directories(work, ec);
  }
  // Copies the folder's contents into work; overwrite_existing lets a kept folder from an earlier
  // play be reused.
  fs::copy(source, work, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) {
    std::fprintf(stderr, "cannot copy %s to %s: %s\n", source.c_str(), work.c_str(),
                 ec.message().c_str());
    // Only a temporary folder is removed; a folder named by --keep is left as it is.
    if (keepDir.empty()) fs::remove_all(work, ec);
    return {};
  }
  return work;
}

// Playback maps the end to its own codes: a finished demo exits normally, a malformed one keeps
// kExitBadDemo, and any other end becomes kExitDemoGameEnded, also after a fatal error.
int RunSession(bool fullScreen, bool headless, std::optional<int> scale) {
  try {
    StartProgram({fullScreen, headless, scale, true});
    // The loop has no exit of its own: the session ends only by ProgramEnded or another exception.
    for (;;) WaitForEvents(kNoDeadline);  // the menu: everything happens in event handlers
  } catch (const ProgramEnded& ended) {
    ReleaseGraphics();
    if (CurrentInputSource() == InputSource::Playback) {
      if (ended.demoFinished) return kExitNormal;
      return ended.exitCode == kExitBadDemo ? kExitBadDemo : kExitDemoGameEnded;
    }
    return ended.exitCode;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "侠影江湖: %s\n", failure.what());
    platform::ShowSystemErrorBox("侠影江湖", failure.what());
    ReleaseGraphics();
    return CurrentInputSource() == InputSource::Playback ? kExitDemoGameEnded : kExitFatal;
  }
}

}  // namespace

int RunProgram(int argc, char** argv, bool fullScreen) {
  state::SetProgram(fullScreen ? state::Program::FullScreen : state::Program::Windowed);
  std::vector<std::string> args(argv + 1, argv + argc);
  // Falls back to a fixed name when the system passes no program name.
  std::string name = argc > 0 ? fs::path(argv[0]).filename().string() : "xiaying";
  std::string error;
  auto options = ParseProgramOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "%s: %s\n%s", name.c_str(), error.c_str(), ProgramUsage(name).c_str());
    // Command-line errors exit with 2, the same code a malformed demo gets.
    return 2;
  }
  if (options->help) {
    std::printf("%s", ProgramUsage(name).c_str());
    return 0;
  }

  fs::path appDir = options->appDir.empty() ? DefaultAppDir(ProgramFile()) : options->appDir;
  // A missing folder only warns; the program still starts.
  if (!fs::is_directory(appDir))
    std::fprintf(stderr, "%s: no data folder at %s (build it with worldgen)\n", name.c_str(),
                 appDir.c_str());

  // The clock seeds the run unless --seed is given; a seed written in the demo overrides both.
  uint64_t seed = options->seed.value_or(platform::SeedFromClock());
  fs::path workCopy;
  if (!options->playDemo.empty()) {
    auto text = platform::ReadWholeFile(options->playDemo);
    if (!text) {
      std::fprintf(stderr, "%s: cannot read %s\n", name.c_str(), options->playDemo.c_str());
      return 2;
    }
    DemoError demoError;
    auto demo = ParseDemo(*text, demoError);
    if (!demo) {
      std::fprintf(stderr, "%s:%d: %s\n", options->playDemo.c_str(), demoError.line,
                   demoError.message.c_str());
      return 2;
    }
    if (demo->seed) seed = *demo->seed;
    workCopy = MakeWorkingCopy(appDir, options->keepDir);
    // A failed copy is reported as a demo whose game ended otherwise, not as a malformed demo.
    if (workCopy.empty()) return kExitDemoGameEnded;
    appDir = workCopy;
    StartPlayback(std::move(*demo));
  } else if (!options->recordDemo.empty()) {
    try {
      StartRecording(options->recordDemo, seed);
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "%s: %s\n", name.c_str(), failure.what());
      return 2;
    }
  } else {
    StartLiveInput();
  }
  // Headless play without a demo has nobody to answer a box: boxes answer themselves.
  SetBoxesAnswerThemselves(options->headless && options->playDemo.empty() &&
                           options->recordDemo.empty());

  // The working copy, when one was made, has replaced the data folder by now.
  platform::SetAppDir(fs::absolute(appDir));
  platform::SeedRnd(seed);
  // Taken just before the session so the time demo counts only the session's own time.
  int64_t realStart = platform::RealElapsedMs();
  int code = RunSession(fullScreen, options->headless, options->scale);
  // Runs after every outcome, since RunSession turns both kinds of exception into a code.
  FinishRecording();
  StopWindowTimers();

  if (options->timeDemo) {
    int64_t ms = platform::RealElapsedMs() - realStart;
    int frames = graphics::PresentedFrames;
    // The frames > 0 guard avoids dividing by zero; e.g. 6000 ms over 3000 frames prints 2.000.
    std::printf("frames %d, ms/frame %.3f\n", frames,
                frames > 0 ? static_cast<double>(ms) / frames : 0.0);
  }
  // The temporary working copy is removed; a copy kept with --keep stays for inspection.
  if (!workCopy.empty() && options->keepDir.empty()) {
    std::error_code ec;
    fs::remove_all(workCopy, ec);
  }
  return code;
}

}  // namespace shell
