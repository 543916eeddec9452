// The trade's message texts: the fixed-width item fields of an offer message, the cutting of the
// received byte stream into messages, and the GBK form they travel in.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace trade {

// Every message ends with this character; it never appears inside one.
inline constexpr char kMessageEnd = '*';

// A received message longer than this many characters (or twice as many bytes waiting without
// an end) is dropped: no message of ours comes near it.
inline constexpr size_t kMaxMessageChars = 256;

// The longest chat line the input box takes, so our own lines always arrive.
inline constexpr size_t kMaxChatChars = 200;

// Characters of an offer payload: the flag, two slot digits and, for a set, the 87 item fields.
inline constexpr size_t kOfferClearLength = 3;
inline constexpr size_t kOfferSetLength = 90;

// The text with every "*" replaced by "＊", so it cannot end a message early.
std::string WithoutMessageEnd(std::string_view text);

// True when every travelling field of the item fits its width (numbers 0 up to the width's
// digits, a name of at most ten characters, one character for Type2) and every character has a
// GBK form. An item that does not fit is never offered.
bool FitsOfferFields(const state::ItemRecord& item);

// True when two items hold the same name and the same value in every field that travels.
bool SameItem(const state::ItemRecord& a, const state::ItemRecord& b);

// The payload of an offer message for offer slot 1..10: "1" + slot + the item fields, or "0" +
// slot for an empty offer. The item must fit (FitsOfferFields).
std::string EncodeOfferPayload(int slot, const state::ItemRecord* item);

// A received offer payload, checked: the flag, the slot, and for a set the item's fields read
// from their fixed positions into `item` (fields that do not travel keep what `item` held).
struct OfferUpdate {
  int slot = 0;
  bool set = false;
};
std::optional<OfferUpdate> DecodeOfferPayload(std::string_view payload, state::ItemRecord& item);

// Cuts the received byte stream into messages at each "*": `pending` keeps the bytes of an
// unfinished message between arrivals. A run of more than twice kMaxMessageChars bytes without
// an end is thrown away up to the next end.
struct MessageCutter {
  std::string pending;
  bool discarding = false;
};
std::vector<std::string> CutMessages(MessageCutter& cutter, std::string_view bytes);

// UTF-8 text → the bytes that travel (GBK); a character without a GBK form travels as "?".
std::string ToWireBytes(std::string_view text);

// Received bytes → UTF-8 text; nothing when they are not GBK.
std::optional<std::string> FromWireBytes(std::string_view bytes);

}  // namespace trade
