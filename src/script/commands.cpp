// The script commands other parts of the game call directly, and argument reading.
#include "script/commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "audio/sound.h"
#include "items/inventory.h"
#include "sim/stats.h"
#include "state/game_state.h"

namespace script {

namespace {

// The argument as a number when the whole of it is one: an optional sign, digits and an
// optional fraction (at least one digit in all).
std::optional<double> ReadNumber(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  size_t digits = 0;
  bool point = false;
  for (size_t j = i; j < text.size(); ++j) {
    char c = text[j];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  std::string plain(text.substr(text[0] == '+' ? 1 : 0));
  double value = 0;
  auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

std::optional<int> FitInt(double value) {
  if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// Gold moved by a script stays a 32-bit amount: a sum past either end stops there.
int AddGold(int money, long long amount) {
  long long sum = static_cast<long long>(money) + amount;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

constexpr std::string_view kGold = "金币";

// Bag slots (21..56) holding an item of this name: what TakeItem can still take.
int BagCount(std::string_view name) {
  int count = 0;
  for (int slot = 21; slot <= 56; ++slot) count += state::HeroItems[slot].Name == name ? 1 : 0;
  return count;
}

}  // namespace

std::string ScriptArg(std::string_view line, int k) {
  size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return "";
  std::string_view rest = line.substr(blank + 1);
  std::string_view field;
  for (int n = 1;; ++n) {
    size_t next = rest.find(' ');
    field = rest.substr(0, next);
    if (n == k || next == std::string_view::npos) break;
    rest = rest.substr(next + 1);
  }
  return std::string(field);
}

std::optional<int> ReadRoundedNumber(std::string_view text) {
  std::optional<double> value = ReadNumber(text);
  if (!value) return std::nullopt;
  return FitInt(std::nearbyint(*value));  // the default rounding mode: halves to even
}

std::optional<int> ReadCutNumber(std::string_view text) {
  std::optional<double> value = ReadNumber(text);
  if (!value) return std::nullopt;
  return FitInt(std::floor(*value));
}

void GiveCommand(std::string_view line) {
  std::string name = ScriptArg(line, 1);
  std::optional<int> count = ReadRoundedNumber(ScriptArg(line, 2));
  if (!count) return;
  if (name == kGold) {
    state::Hero.Money = AddGold(state::Hero.Money, *count);
    sim::RefreshHeroPanel();
    audio::PlayEffect("Sound\\钱.wav");
    items::AnnounceGift(name, items::GiftPlace::Purse);
    return;
  }
  // Past what the bag and the ground can hold, a gift only takes the place of an earlier one on
  // the ground: a count in the millions would otherwise hold the game up for minutes.
  const int gifts = std::min(*count, state::kHeroItemSlots + state::kMaxGroundItems);
  items::GiftPlace place = items::GiftPlace::Bag;
  for (int i = 0; i < gifts; ++i) {
    place = items::GiveItem(name);
    audio::PlayEffect("Sound\\衣服.wav");
    if (place == items::GiftPlace::Nowhere) break;  // no such item: the rest would fail too
  }
  items::AnnounceGift(name, place);
}

void TakeCommand(std::string_view line) {
  std::string name = ScriptArg(line, 1);
  std::optional<int> count = ReadRoundedNumber(ScriptArg(line, 2));
  if (!count) return;
  if (name == kGold) {
    state::Hero.Money = AddGold(state::Hero.Money, -static_cast<long long>(*count));
    sim::RefreshHeroPanel();
    return;
  }
  for (int i = 0; i < *count && BagCount(name) > 0; ++i) items::TakeItem(name);
}

void MobCommand(std::string_view line) {
  std::string name = ScriptArg(line, 1);
  std::optional<int> col = ReadCutNumber(ScriptArg(line, 2));
  std::optional<int> row = ReadCutNumber(ScriptArg(line, 3));
  if (!col || !row || !state::OccupancyGrid::InRange(*col, *row)) return;
  if (state::Occupancy.Get(*col, *row) > 0) return;        // a monster stands there
  if (state::MonsterCount >= state::kMaxMonsters) return;  // the list is full
  int kind = 0;
  for (int k = 1; k <= state::MonsterKindCount && k <= state::MonsterKinds.Count(); ++k) {
    if (state::MonsterKinds[k].MonName == name) {
      kind = k;
      break;
    }
  }
  if (kind == 0) return;
  const state::MonsterKind& from = state::MonsterKinds[kind];
  state::MonsterInstance& m = state::Monsters[++state::MonsterCount];
  m = state::MonsterInstance{};
  m.X = *col;
  m.Y = *row;
  m.Kind = kind;
  m.Hp = from.Hp;
  m.State = "停";
  m.Step = m.Frame = m.AnimStep = 1;
  m.R = from.R;
  m.G = from.G;
  m.B = from.B;
  m.A = from.A;
  state::Occupancy.Set(*col, *row, static_cast<state::OccupancyCode>(state::MonsterCount));
}

}  // namespace script
