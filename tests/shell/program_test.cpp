// The programs end to end, driven by demos on the headless test world.
#include "shell/program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "platform/paths.h"
#include "shell/event_pump.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::RunCommand;
using testing_support::RunResult;
using testing_support::WriteFile;

// Writes the demo to dir/demo.txt and runs the program headless with `world` as its app dir. The
// result carries the exit code and the combined output. The default program is the windowed
// client.
RunResult PlayDemo(const fs::path& world, const std::string& demo, const fs::path& dir,
                   const char* program = XIAYING_WNDCLIENT) {
  WriteFile(dir / "demo.txt", demo);
  return RunCommand({program, "--headless", "--appdir", world.string(), "--play-demo",
                     (dir / "demo.txt").string()});
}

// Start-up to the menu: both opening pictures passed with keys, then the menu screen.
std::string MenuDemo(const fs::path& dir) {
  // Times are in milliseconds from start. Return passes the first picture and the click passes the
  // second. The screenshot and the dump are both taken at 1500, and the end line comes at 1600.
  return "seed 11\n"
         "100 keydown Return\n"
         "120 keyup Return\n"
         "400 mousedown left 300 200\n"
         "410 mouseup left 300 200\n"
         "1500 screenshot " +
         (dir / "menu.png").string() +
         "\n"
         "1500 dump " +
         (dir / "menu.json").string() +
         "\n"
         "1600 end\n";
}

TEST(Program, ReachesTheMenuAndDumpsTheState) {
  fs::path dir = testing_support::MakeTempDir();
  RunResult run = PlayDemo(testing_support::TestWorld(), MenuDemo(dir), dir);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(dir / "menu.png"));
  auto dump = nlohmann::json::parse(ReadFile(dir / "menu.json"));
  for (const char* key : {"hero", "items", "gameLevel", "paused", "messages", "monsters",
                          "groundItems", "panels", "labels", "options"})
    EXPECT_TRUE(dump.contains(key)) << key;
  // At the menu no hero is loaded yet, so the game level and HP are zero and M20 is empty.
  EXPECT_EQ(dump["gameLevel"], 0);
  EXPECT_EQ(dump["hero"]["HP"], 0);
  EXPECT_EQ(dump["hero"]["M20"], "");
  EXPECT_EQ(dump["options"].size(), 8u);
  EXPECT_EQ(dump["program"], "wndclient");
}

TEST(Program, ADemoPlayedTwiceGivesTheSameDumpAndScreenshot) {
  fs::path world = testing_support::TestWorld();
  fs::path first = testing_support::MakeTempDir();
  fs::path second = testing_support::MakeTempDir();
  // The same demo text (same file names) in both folders.
  std::string demo = MenuDemo(fs::path("out"));
  fs::create_directories(first / "out");
  fs::create_directories(second / "out");
  for (const fs::path& dir : {first, second}) {
    WriteFile(dir / "demo.txt", demo);
    std::error_code ec;
    fs::current_path(dir);
    RunResult run = RunCommand(
        {XIAYING_WNDCLIENT, "--headless", "--appdir", world.string(), "--play-demo", "demo.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
  EXPECT_EQ(ReadFile(first / "out/menu.json"), ReadFile(second / "out/menu.json"));
  std::string png = ReadFile(first / "out/menu.png");
  // The size floor keeps two empty or stub files from passing as equal.
  EXPECT_GT(png.size(), 100u);
  EXPECT_EQ(png, ReadFile(second / "out/menu.png"));
}

// Return at 100 and Space at 400 get past the opening pictures. In the first run, both Escape and
// a window close ask the question, each is cancelled, and the demo reaches its end with exit 0.
// Boxes are echoed to the output as "box: title | text".
TEST(Program, TheExitQuestionEndsTheGameOnlyOnOk) {
  fs::path world = testing_support::TestWorld();
  fs::path dir = testing_support::MakeTempDir();
  const std::string start = "100 keydown Return\n400 keydown Space\n";
  RunResult cancelled = PlayDemo(world,
                                 start +
                                     "1000 keydown Escape\n1100 answer cancel\n"
                                     "1200 close\n1300 answer cancel\n1400 end\n",
                                 dir);
  EXPECT_EQ(cancelled.exitCode, 0) << cancelled.output;
  EXPECT_NE(cancelled.output.find("box: 侠影江湖 | 确实要退出游戏吗？"), std::string::npos);

  // OK ends the game with exit 3 before the end line at 5000 is reached.
  RunResult quit = PlayDemo(world, start + "1000 close\n1100 answer ok\n5000 end\n", dir);
  EXPECT_EQ(quit.exitCode, 3) << quit.output;  // the game ended before the demo did
}

TEST(Program, ATapWithinOneMillisecondStillPassesAnOpeningPicture) {
  // Press and release arrive together; the wait polls the key state, so it must see the press.
  fs::path dir = testing_support::MakeTempDir();
  RunResult run = PlayDemo(testing_support::TestWorld(),
                           "300 keydown Return\n300 keyup Return\n"
                           "900 mousedown right 5 5\n900 mouseup right 5 5\n"
                           "1400 keydown Escape\n1500 answer cancel\n1600 end\n",
                           dir);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Esc asks to quit only once the menu is reached.
  EXPECT_NE(run.output.find("box: 侠影江湖 | 确实要退出游戏吗？"), std::string::npos) << run.output;
}

// A copy of the world is used because creating a hero writes a save. The demo clicks ID, types a
// name, picks a class, creates the hero with Command1, picks the listed line, loads it with
// Command2, and enters with I_Nm.
TEST(Program, AHeroIsCreatedListedAndContinuedFromTheMenu) {
  fs::path world = testing_support::CopyOfTestWorld();
  fs::path dir = testing_support::MakeTempDir();
  std::string line = "侠客      战士 等级：1   普通";  // a new hero has no save date yet
  RunResult run = PlayDemo(world,
                           "300 keydown Return\n300 keyup Return\n"
                           "900 keydown Return\n900 keyup Return\n"
                           "1300 click ID\n"
                           "1310 text 侠客\n"
                           "1320 choose Cb 战士\n"
                           "1330 click Command1\n"
                           "1400 dump " +
                               (dir / "listed.json").string() +
                               "\n"
                               "1410 screenshot " +
                               (dir / "listed.png").string() +
                               "\n"
                               "1500 choose IdList " +
                               line +
                               "\n"
                               "1510 click Command2\n"
                               "1600 dump " +
                               (dir / "loaded.json").string() +
                               "\n"
                               "1700 click I_Hd\n"  // locked for a new hero: nothing happens
                               "1750 click I_Nm\n"
                               "1900 keydown Return\n"  // past the opening story picture
                               "1910 keyup Return\n"
                               "2000 click SysB2\n"
                               "2100 dump " +
                               (dir / "world.json").string() +
                               "\n"
                               "2110 screenshot " +
                               (dir / "world.png").string() +
                               "\n"
                               "2200 end\n",
                           dir);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto listed = nlohmann::json::parse(ReadFile(dir / "listed.json"));
  // The list holds exactly the one new hero.
  EXPECT_EQ(listed["labels"]["IdList"], nlohmann::json::array({line}));
  // The check takes 12 bytes: each full-width space is 3 bytes in UTF-8 and 战士 is 6 bytes, so the
  // help text begins with two such spaces and the class name.
  EXPECT_EQ(listed["labels"]["HelpText"].get<std::string>().substr(0, 12), "　　战士");
  auto loaded = nlohmann::json::parse(ReadFile(dir / "loaded.json"));
  const auto& hero = loaded["hero"];
  EXPECT_EQ(hero["ID"], "侠客");
  EXPECT_EQ(hero["ZhiYe"], "战士");
  EXPECT_EQ(hero["HP"], 30);
  EXPECT_EQ(hero["DcMax"], 3);
  EXPECT_EQ(hero["Heavy"], 35);
  EXPECT_EQ(hero["Money"], 50);
  EXPECT_EQ(hero["M20"], "普通");
  EXPECT_EQ(loaded["panels"]["MainMeun"], false);
  EXPECT_EQ(loaded["items"][0]["Name"], "布衣");
  EXPECT_EQ(loaded["panels"]["PLevel"], true);
  EXPECT_EQ(loaded["labels"]["IdList"], nlohmann::json::array({line}));

  auto entered = nlohmann::json::parse(ReadFile(dir / "world.json"));
  EXPECT_EQ(entered["gameLevel"], 1);
  EXPECT_EQ(entered["hero"]["Et19"], 1);  // the opening story was shown once
  EXPECT_EQ(entered["panels"]["PLevel"], false);
  EXPECT_EQ(entered["panels"]["SideBar"], true);
  // SysB2, clicked at 2000, left the hero panel open in the world.
  EXPECT_EQ(entered["panels"]["Psys2"], true);
  EXPECT_EQ(entered["panels"]["Psx"], true);
  EXPECT_EQ(entered["labels"]["Llevel"], "1");
  EXPECT_EQ(entered["labels"]["Ldc"], "1-3");
  EXPECT_EQ(entered["labels"]["Lmoney"], "50");
  EXPECT_EQ(entered["panels"]["McI(7)"], false);  // a warrior's page has no Taoist skills
  EXPECT_FALSE(fs::exists(world / "Save"));       // the demo played on a copy of the world
}

TEST(Program, AMalformedDemoLineIsNamed) {
  fs::path dir = testing_support::MakeTempDir();
  RunResult run =
      PlayDemo(testing_support::TestWorld(), "seed 1\n10 keydown Return\n20 jump\n", dir);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("demo.txt:3:"), std::string::npos) << run.output;
}

TEST(Program, AClickOnAControlNotShownFailsTheDemo) {
  fs::path dir = testing_support::MakeTempDir();
  RunResult run = PlayDemo(testing_support::TestWorld(),
                           "100 keydown Return\n400 keydown Space\n1000 click NoSuchButton\n", dir);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("demo line 3"), std::string::npos) << run.output;
}

TEST(Program, AChoiceTheListCannotMakeFailsTheDemo) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"1500 choose IdList 无名      战士 等级：1   普通", "list 'IdList' holds no item"},
      {"1500 choose Cb 剑客", "list 'Cb' holds no item '剑客'"},
      {"1500 choose NoSuchList 战士", "no list named 'NoSuchList' on screen"},
  };
  for (const Case& c : cases) {
    fs::path dir = testing_support::MakeTempDir();
    RunResult run =
        PlayDemo(testing_support::TestWorld(),
                 std::string("300 keydown Return\n300 keyup Return\n900 keydown Return\n"
                             "900 keyup Return\n") +
                     c.line + "\n2000 end\n",
                 dir);
    EXPECT_EQ(run.exitCode, 2) << c.line << "\n" << run.output;
    EXPECT_NE(run.output.find(std::string("demo line 5: ") + c.reason), std::string::npos)
        << run.output;
  }
}

// Each case removes one data file from a fresh copy of the world. The start must then end with
// exit 3 and the texture error box instead of running on to 9000.
TEST(Program, MissingPicturesEndWithTheTextureMessage) {
  struct Case {
    const char* what;
    const char* file;
  };
  const Case cases[] = {
      {"opening picture pack", "date/Game.Mxx"},    {"head offsets", "date/Rpg/Head.zb"},
      {"a monster offset file", "date/Mon/119.zb"}, {"a digit", "date/Number/10.bmp"},
      {"the set aura", "date/Mgc/Tz.tga"},
  };
  for (const Case& c : cases) {
    fs::path world = testing_support::CopyOfTestWorld();
    fs::remove(world / c.file);
    fs::path dir = testing_support::MakeTempDir();
    RunResult run = PlayDemo(world, "100 keydown Return\n400 keydown Space\n9000 end\n", dir);
    EXPECT_EQ(run.exitCode, 3) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find("box: 侠影江湖 | 游戏纹理创建错误！"), std::string::npos)
        << c.what << "\n"
        << run.output;
  }
}

// The folder's write time changes when entries are added, removed or renamed inside it, so an
// unchanged time shows that playback left the data folder's list of files as it was. No pic folder
// may be created either.
TEST(Program, PlaybackNeverChangesTheDataFolder) {
  fs::path world = testing_support::CopyOfTestWorld();
  fs::path dir = testing_support::MakeTempDir();
  auto before = fs::last_write_time(world / "date");
  RunResult run = PlayDemo(world, MenuDemo(dir), dir);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(fs::last_write_time(world / "date"), before);
  EXPECT_FALSE(fs::exists(world / "pic"));
}

// A non-numeric seed and --timedemo given alone both exit with 2, and the first case also prints
// the usage text.
TEST(Program, CommandLineErrorsExitWithUsage) {
  RunResult run = RunCommand({XIAYING_WNDCLIENT, "--seed", "abc"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("usage:"), std::string::npos);
  EXPECT_EQ(RunCommand({XIAYING_WNDCLIENT, "--timedemo"}).exitCode, 2);
}

// Only the program passed to PlayDemo changes here, so the same demo is run by the full-screen
// client.
TEST(Program, FullScreenProgramReachesTheMenuToo) {
  fs::path dir = testing_support::MakeTempDir();
  RunResult run = PlayDemo(testing_support::TestWorld(), MenuDemo(dir), dir, XIAYING_FSCLIENT);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(dir / "menu.png"));
  // The entry told the game which program it is.
  EXPECT_EQ(nlohmann::json::parse(ReadFile(dir / "menu.json"))["program"], "fsclient");
}

}  // namespace

namespace {

// The first game of a new hero: into the world, a run by the mouse and by the S key down the
// road through the gate into the next map, a save from the system menu, and the exit question.
// Then a second game continues him: he arrives at his return point, not where he was saved.
TEST(Program, AHeroWalksThroughAGateSavesAndResumesAtTheReturnPoint) {
  // The first run is given `kept` through --keep, and the second run uses `kept` as its app dir
  // and finds the hero saved in the first. So the second game depends on what the first run left
  // in that folder.
  fs::path world = testing_support::CopyOfTestWorld();
  fs::path dir = testing_support::MakeTempDir();
  fs::path kept = dir / "kept";
  auto out = [&](const char* name) { return (dir / name).string(); };
  // Timeline: a Taoist hero is created and entered, the left button is held from 2210 to 2700, S
  // is held for four seconds from 2900, SysB1 opens the system menu, and Label4 saves at 8200.
  // Escape answered with OK then ends the game.
  std::string first =
      "300 keydown Return\n300 keyup Return\n900 keydown Return\n900 keyup Return\n"
      "1300 click ID\n1310 text 游侠\n1320 choose Cb 道士\n1330 click Command1\n"
      "1500 choose IdList 游侠      道士 等级：1   普通\n1510 click Command2\n"
      "1700 click I_Nm\n"
      "1800 screenshot " +
      out("story.png") +
      "\n"
      "1900 keydown Return\n1910 keyup Return\n"
      "2100 screenshot " +
      out("world.png") +
      "\n"
      "2200 mousemove 360 400\n2210 mousedown left 360 400\n2700 mouseup left 360 400\n"
      "2800 dump " +
      out("mouse.json") +
      "\n"
      "2900 keydown S\n6900 keyup S\n"
      "8000 dump " +
      out("gate.json") +
      "\n"
      "8010 screenshot " +
      out("gate.png") +
      "\n"
      "8100 click SysB1\n8200 click Label4\n"
      "8300 dump " +
      out("saved.json") +
      "\n"
      "8400 keydown Escape\n8410 answer ok\n9000 end\n";
  testing_support::WriteFile(dir / "first.txt", first);
  RunResult played =
      RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir", world.string(), "--play-demo",
                  (dir / "first.txt").string(), "--keep", kept.string()});
  ASSERT_EQ(played.exitCode, 3) << played.output;  // the exit question ended the game

  auto mouse = nlohmann::json::parse(ReadFile(dir / "mouse.json"));
  EXPECT_GT(mouse["position"]["row"].get<int>(), 13);  // the mouse ran him south
  EXPECT_EQ(mouse["position"]["col"], 13);
  auto gate = nlohmann::json::parse(ReadFile(dir / "gate.json"));
  EXPECT_EQ(gate["position"]["map"], 2);  // through the gate at the road's end
  EXPECT_EQ(gate["position"]["subMap"], 1);
  EXPECT_EQ(gate["position"]["col"], 18);
  EXPECT_EQ(gate["position"]["row"], 26);
  auto saved = nlohmann::json::parse(ReadFile(dir / "saved.json"));
  EXPECT_EQ(saved["messages"], nlohmann::json::array({"游戏已存档"}));
  for (const char* shot : {"story.png", "world.png", "gate.png"})
    EXPECT_GT(fs::file_size(dir / shot), 1000u) << shot;

  std::string second =
      "300 keydown Return\n300 keyup Return\n900 keydown Return\n900 keyup Return\n"
      "1500 choose IdList 游侠      道士 等级：1  2000-01-01 普通\n1510 click Command2\n"
      "1600 dump " +
      out("loaded.json") +
      "\n"
      "1700 click I_Nm\n"
      "1900 dump " +
      out("back.json") +
      "\n"
      "2000 end\n";
  testing_support::WriteFile(dir / "second.txt", second);
  RunResult resumed = RunCommand({XIAYING_WNDCLIENT, "--headless", "--appdir", kept.string(),
                                  "--play-demo", (dir / "second.txt").string()});
  ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
  auto loaded = nlohmann::json::parse(ReadFile(dir / "loaded.json"));
  // The saved X and Y are each one less than the col and row dumped at the gate, 18 and 26.
  EXPECT_EQ(loaded["hero"]["MainMap"], 2);  // saved beyond the gate …
  EXPECT_EQ(loaded["hero"]["X"], 17);
  EXPECT_EQ(loaded["hero"]["Y"], 25);
  auto back = nlohmann::json::parse(ReadFile(dir / "back.json"));
  EXPECT_EQ(back["position"]["map"], 1);  // … and back at the return point
  EXPECT_EQ(back["position"]["subMap"], 1);
  EXPECT_EQ(back["position"]["col"], 13);
  EXPECT_EQ(back["position"]["row"], 13);
  EXPECT_EQ(back["hero"]["Et19"], 1);  // the opening story is not shown again
}

}  // namespace

namespace {

// Zero, negative, fractional and non-numeric values are all rejected, and so is --scale given with
// no value.
TEST(Program, TheScaleOptionTakesAWholeNumberFromOne) {
  std::string error;
  auto options = shell::ParseProgramOptions({"--scale", "3"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->scale, 3);
  for (const char* bad : {"0", "-1", "2.5", "x"})
    EXPECT_FALSE(shell::ParseProgramOptions({"--scale", bad}, error)) << bad;
  EXPECT_FALSE(shell::ParseProgramOptions({"--scale"}, error));
}

// With only prefix/bin present, the default world from the build is used. Once
// prefix/share/games/xiaying exists, a program in prefix/bin uses that folder. A program in
// prefix/src keeps the default even though the share folder exists.
TEST(Program, AnInstalledProgramFindsTheWorldInstalledBesideIt) {
  fs::path prefix = testing_support::MakeTempDir();
  fs::create_directories(prefix / "bin");
  EXPECT_EQ(shell::DefaultAppDir(prefix / "bin" / "xiaying"), fs::path(XIAYING_DEFAULT_WORLD));
  fs::create_directories(prefix / "share/games/xiaying");
  EXPECT_EQ(shell::DefaultAppDir(prefix / "bin" / "xiaying"), prefix / "share/games/xiaying");
  // A program in a build folder keeps the checkout's world.
  EXPECT_EQ(shell::DefaultAppDir(prefix / "src" / "wndclient"), fs::path(XIAYING_DEFAULT_WORLD));
}

// The desktop ends the game (logout, shutdown, Ctrl+C): at once, with no question, exit 0.
TEST(Program, TermAndInterruptSignalsEndARunningGameCleanly) {
  // The child sends its output to /dev/null and replaces itself with the game. If execl fails, the
  // child exits with 127.
  for (int signal : {SIGTERM, SIGINT}) {
    fs::path world = testing_support::CopyOfTestWorld();
    pid_t pid = fork();
    if (pid == 0) {
      int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, 1);
      dup2(devnull, 2);
      // Live and headless: it waits at the first opening picture for a key nobody presses.
      execl(XIAYING_WNDCLIENT, XIAYING_WNDCLIENT, "--headless", "--scale", "1", "--appdir",
            world.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(pid, 0);
    // The scale named on the command line is written once the window is open, after the
    // signal handlers are in place.
    int status = 0;
    // The loop polls for up to 2000 × 10 ms, which is 20 s. Each round checks that the child is
    // still running, because waitpid with WNOHANG returns 0 while it is.
    for (int i = 0; i < 2000 && !fs::exists(world / "Settings.cfg"); ++i) {
      ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the game ended by itself";
      usleep(10000);
    }
    ASSERT_TRUE(fs::exists(world / "Settings.cfg"));
    // The game must exit normally with status 0 rather than be killed by the signal.
    kill(pid, signal);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "signal " << signal;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "signal " << signal;
  }
}

}  // namespace

namespace {

// A player's folder that cannot be made: a box says where and why, and the game ends at once,
// before anything is written.
TEST(Program, APlayersFolderThatCannotBeMadeEndsTheStartWithABox) {
  // A plain file stands where the player's folder must be made, so creating that folder fails. The
  // program runs in-process on a demo whose only line ends it at 5000, so it never waits for live
  // input.
  fs::path world = testing_support::CopyOfTestWorld();
  fs::path blocked = testing_support::MakeTempDir();
  WriteFile(blocked / "xiaying", "a file where the folder should be");
  platform::SetAppDir(world);
  platform::UseWritableRoot(blocked / "xiaying");
  shell::DemoError error;
  shell::StartPlayback(*shell::ParseDemo("5000 end\n", error));
  testing::internal::CaptureStdout();
  // The exit code stays at -1 if StartProgram returns instead of throwing ProgramEnded, which
  // makes the check below fail.
  int exitCode = -1;
  try {
    shell::StartProgram({false, true, std::nullopt});
  } catch (const shell::ProgramEnded& ended) {
    exitCode = ended.exitCode;
  }
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(exitCode, shell::kExitFatal);
  EXPECT_NE(out.find("box: 侠影江湖 | 无法建立玩家的存档目录："), std::string::npos) << out;
  // The file's contents are unchanged, so nothing was written over it.
  EXPECT_EQ(ReadFile(blocked / "xiaying"), "a file where the folder should be");
  // Live input and the app dir are set back for the tests that follow.
  shell::StartLiveInput();
  platform::SetAppDir(world);
}

}  // namespace
