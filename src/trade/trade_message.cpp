// The trade's message texts: offer fields at fixed character positions, the stream cutter and
// the GBK wire form.
#include "trade/trade_message.h"

#include <span>

#include "platform/gbk.h"
#include "state/fixed_text.h"

namespace trade {

namespace {

// Names travel as exactly ten characters. EncodeOfferPayload pads a shorter name with leading
// spaces, and DecodeOfferPayload reads characters 3 to 12 and trims them.
constexpr int kNameWidth = 10;

// The numeric item fields in the order they travel, each with its width in digits; Type2 (one
// character) travels between the first and the second.
struct NumberField {
  // A pointer to an int member of ItemRecord. One table can then drive the fit check, the writing,
  // the reading and the comparison, and all four keep the same order.
  int state::ItemRecord::*field;
  int width;
};

constexpr NumberField kBeforeType2[] = {{&state::ItemRecord::Type, 2}};
// Widths here add up to 74: three 1-digit fields, eight 2-digit, fifteen 3-digit and two 5-digit.
// With Type 2, Type2 1 and the name 10, an item takes 87 characters, and the 3 leading characters
// make kOfferSetLength 90.
constexpr NumberField kAfterType2[] = {
    {&state::ItemRecord::DcSpeed, 1}, {&state::ItemRecord::Nb, 1},
    {&state::ItemRecord::Acc, 1},     {&state::ItemRecord::Weight, 2},
    {&state::ItemRecord::MaBi, 2},    {&state::ItemRecord::XiHP, 2},
    {&state::ItemRecord::Luck, 2},    {&state::ItemRecord::zd, 2},
    {&state::ItemRecord::dzlevel, 2}, {&state::ItemRecord::SP, 2},
    {&state::ItemRecord::JP, 2},      {&state::ItemRecord::Pic1, 3},
    {&state::ItemRecord::Pic2, 3},    {&state::ItemRecord::Hp, 3},
    {&state::ItemRecord::Mp, 3},      {&state::ItemRecord::Dc, 3},
    {&state::ItemRecord::DcMax, 3},   {&state::ItemRecord::Mc, 3},
    {&state::ItemRecord::McMax, 3},   {&state::ItemRecord::Df, 3},
    {&state::ItemRecord::DfMax, 3},   {&state::ItemRecord::Mf, 3},
    {&state::ItemRecord::MfMax, 3},   {&state::ItemRecord::NdDc, 3},
    {&state::ItemRecord::NdMc, 3},    {&state::ItemRecord::NdLevel, 3},
    {&state::ItemRecord::Money, 5},   {&state::ItemRecord::Ex, 5},
};

// Returns 10 to the power of width, so width 3 gives 1000. The widest field here is 5, which gives
// 100000 and fits an int.
int Limit(int width) {
  int limit = 1;
  for (int i = 0; i < width; ++i) limit *= 10;
  return limit;
}

// A value fits when it lies in 0 to 10^width-1, so width 2 takes 0 to 99. A negative value fails
// because its minus sign would take a digit position.
bool Fits(int value, int width) { return value >= 0 && value < Limit(width); }

bool FieldsFit(std::span<const NumberField> fields, const state::ItemRecord& item) {
  for (const NumberField& f : fields)
    if (!Fits(item.*f.field, f.width)) return false;
  return true;
}

// Pads with leading zeros to the width, so 7 at width 3 becomes "007". The min stops the pad count
// from wrapping when the value has more digits than the width. The output is exactly `width`
// characters only for values that pass Fits.
void AppendNumber(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  out.append(static_cast<size_t>(width) - std::min(digits.size(), static_cast<size_t>(width)),
             '0');
  out += digits;
}

void AppendFields(std::string& out, std::span<const NumberField> fields,
                  const state::ItemRecord& item) {
  for (const NumberField& f : fields) AppendNumber(out, item.*f.field, f.width);
}

// The payload as characters, each its own UTF-8 text, so positions count characters.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> chars;
  size_t i = 0;
  while (i < text.size()) {
    size_t start = i;
    // NextCodePoint moves i past one character. The bytes from start to i become one element, so a
    // CJK character or "＊" takes one position, just as CharCount counts it.
    state::NextCodePoint(text, i);
    chars.emplace_back(text.substr(start, i - start));
  }
  return chars;
}

// Reads a run of digits at character `pos` (0-based); nothing when any is not a digit.
std::optional<int> ReadNumber(const std::vector<std::string>& chars, size_t pos, int width) {
  int value = 0;
  // chars must hold pos+width elements. DecodeOfferPayload ensures this by checking the exact
  // length before any read. A multi-byte character or a non-digit anywhere fails the field, so
  // "0a" at width 2 gives nothing.
  for (size_t k = pos; k < pos + static_cast<size_t>(width); ++k) {
    if (chars[k].size() != 1 || chars[k][0] < '0' || chars[k][0] > '9') return std::nullopt;
    value = value * 10 + (chars[k][0] - '0');
  }
  return value;
}

// Advances pos by each width in turn and stops at the first bad field, leaving `item` partly
// written. This is why DecodeOfferPayload reads into a copy.
bool ReadFields(const std::vector<std::string>& chars, size_t& pos,
                std::span<const NumberField> fields, state::ItemRecord& item) {
  for (const NumberField& f : fields) {
    auto value = ReadNumber(chars, pos, f.width);
    if (!value) return false;
    item.*f.field = *value;
    pos += static_cast<size_t>(f.width);
  }
  return true;
}

// Strips only ASCII spaces, the padding EncodeOfferPayload adds. Spaces a name had at either end
// are lost with the padding.
std::string Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

// Works byte by byte. This is enough because UTF-8 bytes inside a multi-byte character are all
// 0x80 or above, so a '*' byte is always a real asterisk.
std::string WithoutMessageEnd(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == kMessageEnd)
      out += "＊";
    else
      out += c;
  }
  return out;
}

bool FitsOfferFields(const state::ItemRecord& item) {
  std::string name = WithoutMessageEnd(item.Name);
  // The name is checked after the replacement, because that form travels. "a*b" stays three
  // characters, since "＊" counts as one.
  return !item.IsEmpty() && state::CharCount(name) <= kNameWidth && platform::IsGbkText(name) &&
         platform::IsGbkText(item.Type2.Text()) && FieldsFit(kBeforeType2, item) &&
         FieldsFit(kAfterType2, item);
}

bool SameItem(const state::ItemRecord& a, const state::ItemRecord& b) {
  if (a.Name != b.Name || !(a.Type2 == b.Type2)) return false;
  for (std::span<const NumberField> fields :
       {std::span<const NumberField>(kBeforeType2), std::span<const NumberField>(kAfterType2)})
    for (const NumberField& f : fields)
      if (a.*f.field != b.*f.field) return false;
  return true;
}

// A clear for slot 4 gives "004". A set gives "1", two slot digits, the padded name, Type, the one
// Type2 character, then the kAfterType2 digits.
std::string EncodeOfferPayload(int slot, const state::ItemRecord* item) {
  std::string out = item ? "1" : "0";
  AppendNumber(out, slot, 2);
  if (!item) return out;
  std::string name = WithoutMessageEnd(item->Name);
  size_t chars = state::CharCount(name);
  if (chars < kNameWidth) out.append(kNameWidth - chars, ' ');
  out += name;
  AppendFields(out, kBeforeType2, *item);
  out += WithoutMessageEnd(item->Type2.Text());
  AppendFields(out, kAfterType2, *item);
  return out;
}

std::optional<OfferUpdate> DecodeOfferPayload(std::string_view payload, state::ItemRecord& item) {
  std::vector<std::string> chars = Characters(payload);
  // Checking the exact length first guarantees that every fixed position read below exists.
  if (chars.size() != kOfferClearLength && chars.size() != kOfferSetLength) return std::nullopt;
  if (chars[0] != "0" && chars[0] != "1") return std::nullopt;
  OfferUpdate update;
  update.set = chars[0] == "1";
  // The flag must agree with the length: a "1" with 3 characters or a "0" with 90 is rejected.
  if (update.set != (chars.size() == kOfferSetLength)) return std::nullopt;
  auto slot = ReadNumber(chars, 1, 2);
  if (!slot || *slot < 1 || *slot > 10) return std::nullopt;
  update.slot = *slot;
  if (!update.set) return update;

  // Reads into a copy, so a failed decode leaves `item` untouched. Fields that do not travel keep
  // what `item` held.
  state::ItemRecord read = item;
  std::string name;
  for (size_t k = 3; k < 3 + kNameWidth; ++k) name += chars[k];
  read.Name = Trim(name);
  size_t pos = 3 + kNameWidth;
  if (!ReadFields(chars, pos, kBeforeType2, read)) return std::nullopt;
  // Character 15 is Type2, taken as it is, even a space or "＊". The kAfterType2 digits then fill
  // positions 16 to 89.
  read.Type2 = state::FixedText<1>(chars[pos]);
  ++pos;
  if (!ReadFields(chars, pos, kAfterType2, read)) return std::nullopt;
  // A set message with a blank name would offer an empty slot: read it as malformed.
  if (read.Name.empty()) return std::nullopt;
  item = std::move(read);
  return update;
}

// pending survives between calls, so a message split over two arrivals is joined. Each message
// keeps its closing '*'. GBK trail bytes start at 0x40, so a '*' byte in GBK text always ends a
// message.
std::vector<std::string> CutMessages(MessageCutter& cutter, std::string_view bytes) {
  std::vector<std::string> messages;
  constexpr size_t kMaxPendingBytes = 2 * kMaxMessageChars;
  for (char c : bytes) {
    if (cutter.discarding) {
      if (c == kMessageEnd) cutter.discarding = false;
      continue;
    }
    cutter.pending += c;
    if (c == kMessageEnd) {
      messages.push_back(std::move(cutter.pending));
      cutter.pending.clear();
    } else if (cutter.pending.size() > kMaxPendingBytes) {
      cutter.pending.clear();
      cutter.discarding = true;
    }
  }
  return messages;
}

std::string ToWireBytes(std::string_view text) {
  // Converts the whole text in one call first. Only when that fails does it convert character by
  // character, so one character with no GBK form costs only itself and becomes "?".
  if (auto gbk = platform::Utf8ToGbk(text)) return *gbk;
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t start = i;
    state::NextCodePoint(text, i);
    auto one = platform::Utf8ToGbk(text.substr(start, i - start));
    out += one ? *one : "?";
  }
  return out;
}

std::optional<std::string> FromWireBytes(std::string_view bytes) {
  return platform::GbkToUtf8(bytes);
}

}  // namespace trade
