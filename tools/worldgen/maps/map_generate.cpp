// map_generate: caverns, forest paths, halls and scattered start places for the sub-map plans.
#include "maps/map_generate.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <string>

#include "prng.h"

namespace {

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw MapPlanError(file + ":" + std::to_string(line) + ": " + what);
}

// The ground as the generator sees it, with the plan's bounds.
struct Field {
  SubMapPlan& Plan;
  int W, H;
  char& At(int col, int row) {
    return Plan.Ground[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
  }
  bool Inside(const PlanRect& a, int col, int row) const {
    return col >= a.Col1 && col <= a.Col2 && row >= a.Row1 && row <= a.Row2;
  }
  size_t Index(int col, int row) const {
    return static_cast<size_t>(row - 1) * static_cast<size_t>(W) + static_cast<size_t>(col - 1);
  }
};

bool IsOpenFloor(char c) {
  return c == '.' || c == ',' || c == '_' || c == 'd' || c == 's' || c == '%' || c == 'w';
}

// The cells every generated part keeps free: gates, NPCs, monsters, spots and arrivals.
std::vector<std::pair<int, int>> ListAnchors(const SubMapPlan& plan,
                                             const std::vector<std::pair<int, int>>& arrivals) {
  std::vector<std::pair<int, int>> anchors = arrivals;
  for (const PlanGate& g : plan.Gates) anchors.push_back({g.Col, g.Row});
  for (const PlanNpc& n : plan.Npcs) anchors.push_back({n.Col, n.Row});
  for (const PlanMonster& m : plan.Monsters) anchors.push_back({m.Col, m.Row});
  for (const PlanSpot& s : plan.Spots) anchors.push_back({s.Col, s.Row});
  if (plan.Map == 1 && plan.SubMap == 1) anchors.push_back({13, 13});
  return anchors;
}

// 1 for each cell within `radius` (chessboard) of an anchor.
std::vector<uint8_t> MarkNearAnchors(const Field& f,
                                     const std::vector<std::pair<int, int>>& anchors, int radius) {
  std::vector<uint8_t> near(static_cast<size_t>(f.W) * static_cast<size_t>(f.H), 0);
  for (auto [c, r] : anchors)
    for (int y = std::max(1, r - radius); y <= std::min(f.H, r + radius); ++y)
      for (int x = std::max(1, c - radius); x <= std::min(f.W, c + radius); ++x)
        near[f.Index(x, y)] = 1;
  return near;
}

// True for the cells a generator may redraw: grass, trees, bushes and the cave pieces. Roads,
// water, swamp, sand, planks, flowers, walls, fences and placed objects are the designer's and
// stay as drawn.
bool IsGeneratorCell(const Field& f, int col, int row) {
  const char c = const_cast<Field&>(f).At(col, row);
  return (c == '.' || c == 'T' || c == 'X' || c == '_' || c == 'r' || c == 'b' || c == 'x') &&
         f.Plan.Solid[f.Index(col, row)] == 0;
}

// Digs the shortest way from (col, row) to a cell of `joined` through cells a generator may
// redraw or that are open already; the dug cells and the start become joined.
void DigToJoined(Field& f, const PlanRect& inner, int col, int row, std::vector<uint8_t>& joined,
                 char floor) {
  std::vector<int> from(joined.size(), -1);
  std::deque<std::pair<int, int>> queue{{col, row}};
  from[f.Index(col, row)] = static_cast<int>(f.Index(col, row));
  int found = joined[f.Index(col, row)] ? static_cast<int>(f.Index(col, row)) : -1;
  while (!queue.empty() && found < 0) {
    auto [c, r] = queue.front();
    queue.pop_front();
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
      const int nc = c + s[0], nr = r + s[1];
      if (!f.Inside(inner, nc, nr) || from[f.Index(nc, nr)] >= 0) continue;
      if (f.Plan.IsBlocked(nc, nr) && !IsGeneratorCell(f, nc, nr)) continue;
      from[f.Index(nc, nr)] = static_cast<int>(f.Index(c, r));
      if (joined[f.Index(nc, nr)]) {
        found = static_cast<int>(f.Index(nc, nr));
        break;
      }
      queue.push_back({nc, nr});
    }
  }
  for (int at = found; at >= 0;) {
    const int c = at % f.W + 1, r = at / f.W + 1;
    if (f.Plan.IsBlocked(c, r)) f.At(c, r) = floor;
    joined[static_cast<size_t>(at)] = 1;
    if (at == from[static_cast<size_t>(at)]) break;
    at = from[static_cast<size_t>(at)];
  }
}

// Joins the area's open ground into one: the largest four-connected group stays, groups holding
// a designer's cell (a road, a bridge) are dug through to it, and the other small pockets are
// filled with `wall`. Returns the joined cells.
std::vector<uint8_t> JoinOpenings(Field& f, const PlanRect& a, char wall, char floor) {
  std::vector<int> group(static_cast<size_t>(f.W) * static_cast<size_t>(f.H), 0);
  std::vector<size_t> sizes{0};
  std::vector<std::pair<int, int>> firstCell{{0, 0}};
  std::vector<uint8_t> designed{0};
  for (int row = a.Row1; row <= a.Row2; ++row)
    for (int col = a.Col1; col <= a.Col2; ++col) {
      if (f.Plan.IsBlocked(col, row) || group[f.Index(col, row)]) continue;
      const int id = static_cast<int>(sizes.size());
      sizes.push_back(0);
      firstCell.push_back({col, row});
      designed.push_back(0);
      std::deque<std::pair<int, int>> queue{{col, row}};
      group[f.Index(col, row)] = id;
      while (!queue.empty()) {
        auto [c, r] = queue.front();
        queue.pop_front();
        ++sizes[static_cast<size_t>(id)];
        if (!IsGeneratorCell(f, c, r)) designed[static_cast<size_t>(id)] = 1;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : steps) {
          const int nc = c + s[0], nr = r + s[1];
          if (!f.Inside(a, nc, nr) || f.Plan.IsBlocked(nc, nr) || group[f.Index(nc, nr)]) continue;
          group[f.Index(nc, nr)] = id;
          queue.push_back({nc, nr});
        }
      }
    }
  const size_t best =
      static_cast<size_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
  std::vector<uint8_t> joined(group.size(), 0);
  for (size_t i = 0; i < group.size(); ++i)
    joined[i] = best > 0 && group[i] == static_cast<int>(best);
  for (size_t id = 1; id < sizes.size(); ++id) {
    if (id == best || !designed[id]) continue;
    DigToJoined(f, a, firstCell[id].first, firstCell[id].second, joined, floor);
    for (size_t i = 0; i < group.size(); ++i)
      if (group[i] == static_cast<int>(id)) joined[i] = 1;
  }
  for (int row = a.Row1; row <= a.Row2; ++row)
    for (int col = a.Col1; col <= a.Col2; ++col)
      if (!f.Plan.IsBlocked(col, row) && !joined[f.Index(col, row)] && IsGeneratorCell(f, col, row))
        f.At(col, row) = wall;
  return joined;
}

// Opens each anchor inside the area (with the cells around it) and digs the shortest way from
// it to the joined ground; the first anchor seeds the ground when the area has none.
void JoinAnchors(Field& f, const PlanRect& a, const std::vector<std::pair<int, int>>& anchors,
                 std::vector<uint8_t>& joined, char floor) {
  bool any = std::any_of(joined.begin(), joined.end(), [](uint8_t j) { return j != 0; });
  for (auto [ac, ar] : anchors) {
    if (!f.Inside(a, ac, ar)) continue;
    for (int y = ar - 1; y <= ar + 1; ++y)
      for (int x = ac - 1; x <= ac + 1; ++x)
        if (f.Inside(a, x, y) && IsGeneratorCell(f, x, y) && f.Plan.IsBlocked(x, y))
          f.At(x, y) = floor;
    if (!any) {
      joined[f.Index(ac, ar)] = 1;
      any = true;
    }
    DigToJoined(f, a, ac, ar, joined, floor);
    for (int y = ar - 1; y <= ar + 1; ++y)
      for (int x = ac - 1; x <= ac + 1; ++x)
        if (f.Inside(a, x, y) && !f.Plan.IsBlocked(x, y)) joined[f.Index(x, y)] = 1;
  }
}

// Caverns: random rock smoothed by the neighbour rule until it settles into rounded halls; the
// first passes also raise rock in the middle of wide empty stretches, so large caves stay a
// maze of galleries instead of one open field.
void DrawCaves(Field& f, const PlanRect& a, Prng& prng) {
  for (int row = a.Row1; row <= a.Row2; ++row)
    for (int col = a.Col1; col <= a.Col2; ++col) {
      const bool rock = NextUnit(prng) < 0.45;
      if (IsGeneratorCell(f, col, row)) f.At(col, row) = rock ? 'X' : '_';
    }
  std::vector<char> next(static_cast<size_t>(f.W) * static_cast<size_t>(f.H));
  auto isRock = [&](int x, int y) { return !f.Inside(a, x, y) || f.At(x, y) == 'X'; };
  for (int pass = 0; pass < 7; ++pass) {
    for (int row = a.Row1; row <= a.Row2; ++row)
      for (int col = a.Col1; col <= a.Col2; ++col) {
        int near = 0, wide = 0;
        for (int y = row - 2; y <= row + 2; ++y)
          for (int x = col - 2; x <= col + 2; ++x) {
            if (!isRock(x, y)) continue;
            ++wide;
            if (std::abs(x - col) <= 1 && std::abs(y - row) <= 1) ++near;
          }
        // The cell itself counts: rock stays rock among four rock neighbours.
        const bool rock = near >= 5 || (pass < 4 && wide <= 2);
        next[f.Index(col, row)] = rock ? 'X' : '_';
      }
    for (int row = a.Row1; row <= a.Row2; ++row)
      for (int col = a.Col1; col <= a.Col2; ++col)
        if (IsGeneratorCell(f, col, row)) f.At(col, row) = next[f.Index(col, row)];
  }
}

// Halls: rooms of cut stone joined one by one by corridors two cells wide.
void DrawHalls(Field& f, const PlanRect& a, Prng& prng) {
  for (int row = a.Row1; row <= a.Row2; ++row)
    for (int col = a.Col1; col <= a.Col2; ++col)
      if (IsGeneratorCell(f, col, row)) f.At(col, row) = 'X';
  const int areaW = a.Col2 - a.Col1 + 1, areaH = a.Row2 - a.Row1 + 1;
  struct Room {
    int C, R, W, H;
  };
  std::vector<Room> rooms;
  const int tries = std::max(20, areaW * areaH / 40);
  const int wanted = std::max(2, areaW * areaH / 180);
  for (int t = 0; t < tries && static_cast<int>(rooms.size()) < wanted; ++t) {
    Room room{0, 0, NextInt(prng, 6, 14), NextInt(prng, 5, 11)};
    if (room.W > areaW - 2 || room.H > areaH - 2) continue;
    room.C = NextInt(prng, a.Col1 + 1, a.Col2 - room.W);
    room.R = NextInt(prng, a.Row1 + 1, a.Row2 - room.H);
    const bool overlaps = std::any_of(rooms.begin(), rooms.end(), [&](const Room& o) {
      return room.C < o.C + o.W + 2 && o.C < room.C + room.W + 2 && room.R < o.R + o.H + 2 &&
             o.R < room.R + room.H + 2;
    });
    if (overlaps) continue;
    rooms.push_back(room);
    for (int y = room.R; y < room.R + room.H; ++y)
      for (int x = room.C; x < room.C + room.W; ++x)
        if (IsGeneratorCell(f, x, y)) f.At(x, y) = ',';
  }
  auto dig = [&](int x, int y) {
    for (int dy = 0; dy <= 1; ++dy)
      for (int dx = 0; dx <= 1; ++dx)
        if (f.Inside(a, x + dx, y + dy) && IsGeneratorCell(f, x + dx, y + dy))
          f.At(x + dx, y + dy) = ',';
  };
  for (size_t i = 1; i < rooms.size(); ++i) {
    // To the nearest room made before, first across then up or down (or the other way).
    size_t near = 0;
    long best = -1;
    const int cx = rooms[i].C + rooms[i].W / 2, cy = rooms[i].R + rooms[i].H / 2;
    for (size_t j = 0; j < i; ++j) {
      const long dx = rooms[j].C + rooms[j].W / 2 - cx, dy = rooms[j].R + rooms[j].H / 2 - cy;
      if (best < 0 || dx * dx + dy * dy < best) best = dx * dx + dy * dy, near = j;
    }
    const int tx = rooms[near].C + rooms[near].W / 2, ty = rooms[near].R + rooms[near].H / 2;
    const bool acrossFirst = NextInt(prng, 0, 1) == 0;
    const int turnX = acrossFirst ? tx : cx, turnY = acrossFirst ? cy : ty;
    for (int x = std::min(cx, turnX); x <= std::max(cx, turnX); ++x) dig(x, acrossFirst ? cy : ty);
    for (int y = std::min(cy, ty); y <= std::max(cy, ty); ++y) dig(turnX, y);
    for (int x = std::min(turnX, tx); x <= std::max(turnX, tx); ++x) dig(x, turnY);
  }
}

// Forest: dense trees opened by wandering dirt paths with grassy verges and a few glades.
void DrawForest(Field& f, const PlanRect& a, Prng& prng) {
  for (int row = a.Row1; row <= a.Row2; ++row)
    for (int col = a.Col1; col <= a.Col2; ++col)
      if (IsGeneratorCell(f, col, row)) f.At(col, row) = 'T';
  const int areaW = a.Col2 - a.Col1 + 1, areaH = a.Row2 - a.Row1 + 1;
  const int walkers = std::max(2, (areaW + areaH) / 25);
  const int length = areaW * areaH / (walkers * 3) + 20;
  auto open = [&](int x, int y, char c) {
    if (f.Inside(a, x, y) && IsGeneratorCell(f, x, y) && (f.At(x, y) == 'T' || c == 'd'))
      f.At(x, y) = c;
  };
  for (int w = 0; w < walkers; ++w) {
    int x = (a.Col1 + a.Col2) / 2, y = (a.Row1 + a.Row2) / 2;
    int dir = NextInt(prng, 0, 3);
    for (int step = 0; step < length; ++step) {
      if (NextUnit(prng) < 0.18) dir = (dir + (NextInt(prng, 0, 1) ? 1 : 3)) % 4;
      const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
      const int nx = x + dx[dir], ny = y + dy[dir];
      if (!f.Inside(a, nx, ny) || nx <= a.Col1 || ny <= a.Row1 || nx >= a.Col2 || ny >= a.Row2) {
        dir = (dir + 2) % 4;
        continue;
      }
      x = nx, y = ny;
      for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox) open(x + ox, y + oy, '.');
      open(x, y, 'd');
      if (NextUnit(prng) < 0.012) {  // a glade
        const int radius = NextInt(prng, 3, 5);
        for (int oy = -radius; oy <= radius; ++oy)
          for (int ox = -radius; ox <= radius; ++ox)
            if (ox * ox + oy * oy <= radius * radius) open(x + ox, y + oy, '.');
      }
    }
  }
}

// Puts `c` on open floor cells of the area whose eight neighbours are all open (so no way is
// ever cut), away from the anchors.
void Scatter(Field& f, const PlanRect& a, char c, int count, const std::vector<uint8_t>& near,
             Prng& prng, int line) {
  std::vector<std::pair<int, int>> cells;
  for (int row = a.Row1; row <= a.Row2; ++row)
    for (int col = a.Col1; col <= a.Col2; ++col)
      if (IsOpenFloor(f.At(col, row)) && !f.Plan.IsBlocked(col, row) && !near[f.Index(col, row)])
        cells.push_back({col, row});
  const bool blocks = IsBlockedGround(c);
  int placed = 0;
  for (size_t i = cells.size(); i > 0 && placed < count; --i) {
    const size_t pick = static_cast<size_t>(NextInt(prng, 0, static_cast<int>(i) - 1));
    std::swap(cells[pick], cells[i - 1]);
    auto [col, row] = cells[i - 1];
    if (blocks) {
      bool allOpen = true;
      for (int y = row - 1; y <= row + 1 && allOpen; ++y)
        for (int x = col - 1; x <= col + 1; ++x)
          if ((x != col || y != row) && (f.Plan.IsBlocked(x, y) || !IsOpenFloor(f.At(x, y)))) {
            allOpen = false;
            break;
          }
      if (!allOpen) continue;
    }
    f.At(col, row) = c;
    ++placed;
  }
  if (placed < count)
    Fail(f.Plan.File, line,
         "room for " + std::to_string(placed) + " of " + std::to_string(count) + " only");
}

// Start places of a monster kind on open floor, apart from each other and from the anchors.
void Spawn(Field& f, const PlanStep& step, const std::vector<uint8_t>& near, Prng& prng) {
  std::vector<uint8_t> taken(near.size(), 0);
  for (const PlanMonster& m : f.Plan.Monsters) taken[f.Index(m.Col, m.Row)] = 1;
  std::vector<std::pair<int, int>> cells;
  for (int row = step.Area.Row1; row <= step.Area.Row2; ++row)
    for (int col = step.Area.Col1; col <= step.Area.Col2; ++col)
      if (!f.Plan.IsBlocked(col, row) && !near[f.Index(col, row)] && !taken[f.Index(col, row)] &&
          f.At(col, row) != '~')
        cells.push_back({col, row});
  int placed = 0;
  for (size_t i = cells.size(); i > 0 && placed < step.Count; --i) {
    const size_t pick = static_cast<size_t>(NextInt(prng, 0, static_cast<int>(i) - 1));
    std::swap(cells[pick], cells[i - 1]);
    auto [col, row] = cells[i - 1];
    bool crowded = false;  // keep a free cell between two start places
    for (int y = row - 1; y <= row + 1 && !crowded; ++y)
      for (int x = col - 1; x <= col + 1; ++x)
        if (x >= 1 && y >= 1 && x <= f.W && y <= f.H && taken[f.Index(x, y)]) crowded = true;
    if (crowded) continue;
    taken[f.Index(col, row)] = 1;
    f.Plan.Monsters.push_back({col, row, step.Style, step.Line});
    ++placed;
  }
  if (placed < step.Count)
    Fail(f.Plan.File, step.Line,
         "room for " + std::to_string(placed) + " of " + std::to_string(step.Count) +
             " monsters only");
}

}  // namespace

void GenerateMapPlan(SubMapPlan& plan, const std::vector<std::pair<int, int>>& arrivals) {
  if (plan.Steps.empty()) return;
  Field f{plan, plan.Width(), plan.Height()};
  // Anchors are taken before the spawns add their monsters: a monster need not be an anchor of
  // the parts after it, only the hand-placed ones are.
  const std::vector<std::pair<int, int>> anchors = ListAnchors(plan, arrivals);
  const std::vector<uint8_t> nearAnchors = MarkNearAnchors(f, anchors, 2);
  std::vector<std::pair<int, int>> calm = arrivals;  // where heroes arrive or talk: no monsters
  for (const PlanGate& g : plan.Gates) calm.push_back({g.Col, g.Row});
  for (const PlanNpc& n : plan.Npcs) calm.push_back({n.Col, n.Row});
  for (const PlanSpot& s : plan.Spots) calm.push_back({s.Col, s.Row});
  if (plan.Map == 1 && plan.SubMap == 1) calm.push_back({13, 13});
  const std::vector<uint8_t> nearCalm = MarkNearAnchors(f, calm, 6);
  for (const PlanStep& step : plan.Steps) {
    char topic[48];
    std::snprintf(topic, sizeof topic, "map %02d%02d line %d", plan.Map, plan.SubMap, step.Line);
    Prng prng = SeedPrng(step.Seed, topic);
    switch (step.What) {
      case PlanStep::Kind::Generate: {
        char wall = 'X', floor = '_';
        if (step.Style == "cave") {
          DrawCaves(f, step.Area, prng);
        } else if (step.Style == "dungeon") {
          plan.RockFloor = floor = ',';
          DrawHalls(f, step.Area, prng);
        } else {
          wall = 'T', floor = 'd';
          DrawForest(f, step.Area, prng);
        }
        std::vector<uint8_t> joined = JoinOpenings(f, step.Area, wall, floor);
        JoinAnchors(f, step.Area, anchors, joined, floor);
        break;
      }
      case PlanStep::Kind::Scatter:
        Scatter(f, step.Area, step.Style[0], step.Count, nearAnchors, prng, step.Line);
        break;
      case PlanStep::Kind::Spawn:
        Spawn(f, step, nearCalm, prng);
        break;
    }
  }
}

void GenerateMapPlans(std::vector<SubMapPlan>& plans) {
  std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> arrivals;
  for (const SubMapPlan& p : plans)
    for (const PlanGate& g : p.Gates)
      arrivals[{g.TargetMap, g.TargetSubMap}].push_back({g.TargetCol, g.TargetRow});
  for (SubMapPlan& p : plans) GenerateMapPlan(p, arrivals[{p.Map, p.SubMap}]);
}
