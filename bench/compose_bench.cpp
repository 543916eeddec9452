// Composing the frame of a busy view: every cell floored and decorated, 40 monsters, five running
// spells, five short effects and a full message column, on the world worldgen builds, with the
// software renderer.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_tables.h"
#include "graphics/compose.h"
#include "graphics/device.h"
#include "graphics/messages.h"
#include "graphics/pack.h"
#include "graphics/screen_effects.h"
#include "graphics/texture_store.h"
#include "magic/effects.h"
#include "platform/gfx.h"
#include "platform/paths.h"
#include "shell/dialogs.h"
#include "shell/game_loop.h"
#include "state/game_state.h"
#include "world/map_load.h"
#include "world/transitions.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHeroCol = 13, kHeroRow = 13;  // where a new hero starts, in the first town
constexpr int kViewCols = 15, kViewRows = 14;
constexpr int kMonstersInView = 40;

// Runs worldgen on the default world's sources into `dir`, so the view holds the real monster
// sheets (bosses up to 176 pixels), its report thrown away (its errors still shown); true when
// it succeeded.
bool RunWorldgen(const fs::path& dir) {
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    execl(XIAYING_WORLDGEN, XIAYING_WORLDGEN, "--out", dir.c_str(), "--seed", "7", "--content",
          XIAYING_BENCH_CONTENT, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The world built by the real tool, once per run, removed at exit; empty when worldgen failed.
const fs::path& BenchWorld() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "xiaying-bench-world-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return fs::path();
    if (RunWorldgen(pattern)) return fs::path(pattern);
    std::error_code ec;
    fs::remove_all(pattern, ec);
    return fs::path();
  }();
  static const struct RemoveAtExit {
    ~RemoveAtExit() {
      std::error_code ec;
      if (!dir.empty()) fs::remove_all(dir, ec);
    }
  } removeAtExit;
  return dir;
}

void OpenDevice() {
  if (platform::VideoIsOpen()) return;
  shell::SetBoxesAnswerThemselves(true);
  graphics::SetUpDevice({false, true, "bench"});
}

// The object a view cell carries: every set, every look, small and large pieces.
std::string ObjectText(int col, int row) {
  const int set = 1 + (col + row) % 4;
  const int object = 1 + (col * 7 + row * 3) % 64;
  char text[8];
  std::snprintf(text, sizeof text, "%d%04d", set, object);
  return text;
}

// The depth of a cell's object: under the actors, among them, or over them.
const char* DepthText(int col, int row) {
  static constexpr const char* kDepths[] = {"", "1", "2"};
  return kDepths[(col * 2 + row) % 3];
}

// Floors and decorates every cell of the view (and the two-cell margin the actor pass walks).
void DecorateView() {
  const int subMap = state::Hero.SubMap;
  for (int i = -2; i < kViewRows + 2; ++i)
    for (int j = -2; j < kViewCols + 2; ++j) {
      const int col = j + state::CamX + 1, row = i + state::CamY + 1;
      if (state::CellText(subMap, col, row, 1).empty())
        state::SetCellText(subMap, col, row, 1, std::to_string(16 + (col * 5 + row) % 60));
      state::SetCellText(subMap, col, row, 2, ObjectText(col, row));
      state::SetCellText(subMap, col, row, 3, DepthText(col, row));
    }
}

// Forty monsters of the table's kinds spread over the view, never on the hero's cell (7, 7).
void PlaceMonsters() {
  state::Occupancy.Clear();
  state::MonsterCount = kMonstersInView;
  for (int n = 1; n <= kMonstersInView; ++n) {
    const int cell = 5 * (n - 1) + 1;  // screen cells 1, 6, 11 … 196 of the 15 × 14 view
    const int j = cell % kViewCols, i = cell / kViewCols;
    state::MonsterInstance& m = state::Monsters[n];
    m = state::MonsterInstance{};
    m.X = j + state::CamX + 1;
    m.Y = i + state::CamY + 1;
    m.Kind = 1 + n % state::MonsterKindCount;
    const state::MonsterKind& kind = state::MonsterKinds[m.Kind];
    m.Hp = 1 << 29;  // the spells strike every frame, and nobody may fall
    m.State = "停";
    m.Direction = n % 8;
    m.Frame = 4 * m.Direction + 1;
    m.R = kind.R;
    m.G = kind.G;
    m.B = kind.B;
    m.A = kind.A;
    if (n % 4 == 0) m.R = m.B = 120;  // every fourth one poisoned green: tinted frames cost most
    state::Occupancy.Set(m.X, m.Y, static_cast<state::OccupancyCode>(n));
  }
}

// A hero of some levels in a robe, standing, with the bars half full.
void DressHero() {
  state::Hero.ID = "测试";
  state::Hero.ZhiYe = "战士";
  state::Hero.Level = 12;
  state::Hero.Ex = 700;
  state::Hero.HP = 140;
  state::Hero.HpMax = 260;
  state::Hero.Mp = 35;
  state::Hero.MpMax = 80;
  state::Hero.McMax = 1;  // the head layer is drawn
  state::Hero.Direction = 4;
  state::HeroState = "停";
  state::HeroFrame = 4 * state::Hero.Direction + 1;
  state::HeroItems[5].Name = "布衣";
  state::HeroItems[5].Type2 = state::FixedText<1>("衣");
  state::HeroItems[5].Pic2 = 1;
  graphics::RefreshHeroSheets();
}

void FillMessages() {
  graphics::ClearMessages();
  for (int n = 1; n <= graphics::kMessageLines; ++n)
    graphics::AddMessage("获得经验 " + std::to_string(n * 13) + "，野狗掉落了金创药", 255,
                         (n * 40) % 256, 0);
}

// Five short effects (monster spells, a poison cloud) at cells of the view.
constexpr int kEffectKinds[] = {graphics::kMonsterSpell4, graphics::kPoisonCloud,
                                graphics::kMonsterSpell6, graphics::kMonsterSpell7,
                                graphics::kMonsterSpell9};

void StartEffects() {
  graphics::ClearScreenEffects();  // the arrival flash of the move included
  int n = 0;
  for (int kind : kEffectKinds) {
    ++n;
    graphics::AddScreenEffect(kind, state::CamX + 3 * n, state::CamY + 2 + 2 * n, 0);
  }
}

// The five spell slots in the middle of a wizard's fight: the fire formation round the hero and
// the whirlwind on a crowd among them, with lightning, the rolling stone and the charging wind.
void StartSpells() {
  state::Hero.Mp = state::Hero.MpMax = 1 << 29;  // every spell is paid on its first frame
  for (int k = 2; k <= 15; ++k) state::Hero.M[k] = "??3";
  const state::MonsterInstance& first = state::Monsters[1];
  const state::MonsterInstance& crowd = state::Monsters[12];
  magic::StartMagicEffect(15, 0, 0, 0, 20);
  magic::StartMagicEffect(13, crowd.X, crowd.Y, 0, 0);
  magic::StartMagicEffect(11, first.X, first.Y, 0, 0);
  magic::StartMagicEffect(12, kHeroCol, kHeroRow, 2, 4);
  magic::StartMagicEffect(14, kHeroCol, kHeroRow, 6, 5);
}

// The slots as they stand after each of the first seven frames of the spells, while all five
// run (the rolling stone's segment, the shortest, ends on the eighth): replaying them in turn
// keeps every spell running, where they would end.
std::vector<std::vector<state::EffectSlot>> gSpellFrames;

void RecordSpellFrames() {
  gSpellFrames.clear();
  for (int frame = 1; frame <= 7; ++frame) {
    graphics::ComposeFrame();
    std::vector<state::EffectSlot> slots;
    for (int i = 1; i <= state::kEffectSlotCount; ++i) slots.push_back(state::EffectSlots[i]);
    gSpellFrames.push_back(std::move(slots));
  }
}

// Keeps the effects running: each frame steps them one tick, and they would end.
void RewindEffects(int frame) {
  for (int slot = 1; slot <= 5; ++slot) state::ScreenEffects[slot].Tick = 2 + (frame + slot) % 15;
  const std::vector<state::EffectSlot>& slots = gSpellFrames[frame % gSpellFrames.size()];
  for (int i = 1; i <= state::kEffectSlotCount; ++i) state::EffectSlots[i] = slots[i - 1];
}

// The busy view of the budget, on map 1 of the built world. False when it cannot be made.
bool SetUpBusyView(benchmark::State& state) {
  const fs::path& world = BenchWorld();
  if (world.empty()) {
    state.SkipWithError("worldgen failed");
    return false;
  }
  platform::SetAppDir(world);
  platform::ForgetResolvedPaths();
  graphics::ForgetPackIndexes();
  OpenDevice();
  state::ResetGameState();
  graphics::ReleaseAllTextures();
  state::GameLevel = 1;
  data::LoadMonsterKinds(1);
  graphics::LoadResidentTextures();
  world::LoadMap(1);
  if (!world::MoveTo("#move 0101 " + std::to_string(kHeroCol) + " " + std::to_string(kHeroRow))) {
    state.SkipWithError("the move to the first town failed");
    return false;
  }
  graphics::SetViewForStep(-1);
  graphics::ScrollX = graphics::ScrollY = 0;
  DecorateView();
  PlaceMonsters();
  DressHero();
  FillMessages();
  StartEffects();
  StartSpells();
  graphics::TargetBar = {1, 1 << 30};  // the HP bar of the monster last hit stays up
  return true;
}

// The frame of a tick, composed and presented (interface pass included).
void BM_ComposeBusyFrame(benchmark::State& state) {
  if (!SetUpBusyView(state)) return;
  RecordSpellFrames();  // reads every picture the view shows, outside the timing
  int frame = 0;
  for (auto _ : state) {
    RewindEffects(frame++);
    graphics::ComposeFrame();
  }
  int spells = 0;
  for (const state::EffectSlot& slot : gSpellFrames.back()) spells += slot.Skill != 0;
  state.counters["spells"] = spells;
  state.counters["textures"] = graphics::LoadedTextureCount();
  state.SetLabel(platform::RendererName());
}
BENCHMARK(BM_ComposeBusyFrame)->Unit(benchmark::kMillisecond);

// The same frame while the hero walks east: the view slides a few pixels each frame, so the
// floor canvas is drawn afresh every time.
void BM_ComposeBusyFrameWalking(benchmark::State& state) {
  if (!SetUpBusyView(state)) return;
  RecordSpellFrames();
  graphics::SetViewForStep(2);
  int frame = 0;
  for (auto _ : state) {
    RewindEffects(frame);
    graphics::ScrollX = 48 - 4 * (frame++ % 12);  // the picture slides from the east
    graphics::ComposeFrame();
  }
  state.SetLabel(platform::RendererName());
}
BENCHMARK(BM_ComposeBusyFrameWalking)->Unit(benchmark::kMillisecond);

}  // namespace
