// Shared helpers of the tests.
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/save_file.h"
#include "data/seal.h"
#include "data/table_store.h"
#include "graphics/device.h"
#include "graphics/pack.h"
#include "graphics/texture_store.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/paths.h"
#include "shell/dialogs.h"
#include "shell/event_pump.h"
#include "shell/reset.h"
#include "shell/shutdown.h"
#include "state/game_state.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Folders made by MakeTempDir; gCleanUp removes them when the process ends.
std::vector<fs::path> gTempDirs;

// Every test runs headless, also the programs it starts.
struct Headless {
  // This runs at static start-up, before any test, and the setting passes to every child program,
  // so neither opens a display or a sound device.
  Headless() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
} gHeadless;

// Every test starts from the game's start values, whatever the test before it left behind, so
// the suite passes in one process and in any order as well as one test per process.
class ResetBeforeEachTest : public ::testing::EmptyTestEventListener {
  // The listener runs before every test, so each test starts from the start values.
  void OnTestStart(const ::testing::TestInfo&) override { shell::ResetAllState(); }
};

struct ResetListener {
  // Google Test owns the listener once it has been appended and deletes it itself.
  ResetListener() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
  }
} gResetListener;

struct CleanUp {
  ~CleanUp() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of a destructor at exit.
    for (const fs::path& d : gTempDirs) fs::remove_all(d, ec);
  }
} gCleanUp;

}  // namespace

fs::path TestWorld() {
  const char* world = std::getenv("XIAYING_TEST_WORLD");
  if (!world || !fs::is_directory(world)) {
    ADD_FAILURE() << "XIAYING_TEST_WORLD is not set to a built world (run the tests through ctest)";
    // The failure is recorded and an empty path is returned, so the calling test goes on instead
    // of stopping.
    return {};
  }
  return world;
}

fs::path MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "xiaying-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX inside the buffer, so the string holds the real name afterwards.
  if (!mkdtemp(pattern.data())) {
    ADD_FAILURE() << "mkdtemp failed";
    return {};
  }
  gTempDirs.emplace_back(pattern);
  return pattern;
}

fs::path CopyOfTestWorld() {
  fs::path dir = MakeTempDir();
  fs::copy(TestWorld(), dir, fs::copy_options::recursive);
  return dir;
}

void OpenHeadlessDevice(const fs::path& appDir, int scale) {
  platform::SetAppDir(appDir);
  // Pack indexes belong to the old app folder and are read again from the new one.
  graphics::ForgetPackIndexes();
  shell::SetBoxesAnswerThemselves(true);
  // The device is opened once per process; later calls only switch the app folder and the boxes.
  if (!platform::VideoIsOpen()) graphics::SetUpDevice({false, true, "tests", scale});
}

void CloseHeadlessDevice() { shell::ReleaseGraphics(); }

RunResult RunCommand(const std::vector<std::string>& argv) {
  int pipeFds[2];
  RunResult result;
  if (pipe(pipeFds) != 0) return result;
  pid_t pid = fork();
  if (pid == 0) {
    // The child sends both standard output and standard error into the pipe, so they arrive mixed
    // in one text.
    dup2(pipeFds[1], 1);
    dup2(pipeFds[1], 2);
    close(pipeFds[0]);
    close(pipeFds[1]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH, so argv[0] must be a path. _exit skips static destructors, so
    // the child's copy of gCleanUp never removes the parent's folders.
    execv(args[0], args.data());
    _exit(127);
  }
  // The parent closes its write end, so that read returns 0 once the child has ended.
  close(pipeFds[1]);
  char buf[4096];
  ssize_t n;
  while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) result.output.append(buf, n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal is reported as -1.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // Binary mode writes the text unchanged, with no line-ending translation; any existing file is
  // truncated.
  std::ofstream(file, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteEmptySave(const fs::path& file, const std::string& id) {
  // Each item slot is given a single blank as its name, and the store is sealed only after it is
  // closed.
  data::CreateSaveDatabase(file, data::StorePassword());
  data::OpenStore(data::ConnectionText(file.string()));
  data::Query(data::StoreQuery{"Save1", {}});
  data::AddRow();
  data::Set("ID", data::StoreValue::Text(id));
  data::CommitRow();
  data::CloseQuery();
  data::Query(data::StoreQuery{"Save2", {}});
  for (int slot = 1; slot <= state::kHeroItemSlots; ++slot) {
    data::AddRow();
    data::Set("ID", data::StoreValue::Text(id));
    data::Set("No", data::StoreValue::Number(slot));
    data::Set("Name", data::StoreValue::Text(" "));
    data::CommitRow();
  }
  data::CloseStore();
  data::Seal(file);
}

}  // namespace testing_support
