// The column lists of the hero and item records.
#include "data/record_columns.h"

#include <array>

namespace data {

namespace {

using P = state::PlayerRecord;
using I = state::ItemRecord;

// Each entry pairs a Save1 column name with the PlayerRecord int it fills. Reading, writing and
// CreateSaveDatabase all walk this list in order, so a new entry becomes a column of new saves and
// is read and written by every load and save. A save file that lacks a listed column then fails to
// load, because the store's lookup throws on an unknown name.
constexpr std::array kHero = {
    HeroIntColumn{"MainMap", &P::MainMap},
    HeroIntColumn{"SubMap", &P::SubMap},
    HeroIntColumn{"X", &P::X},
    HeroIntColumn{"Y", &P::Y},
    HeroIntColumn{"GoMain", &P::GoMain},
    HeroIntColumn{"GoSub", &P::GoSub},
    HeroIntColumn{"GoX", &P::GoX},
    HeroIntColumn{"GoY", &P::GoY},
    HeroIntColumn{"HP", &P::HP},
    HeroIntColumn{"HpMax", &P::HpMax},
    HeroIntColumn{"Mp", &P::Mp},
    HeroIntColumn{"MpMax", &P::MpMax},
    HeroIntColumn{"Dc", &P::Dc},
    HeroIntColumn{"DcMax", &P::DcMax},
    HeroIntColumn{"Mc", &P::Mc},
    HeroIntColumn{"McMax", &P::McMax},
    HeroIntColumn{"Df", &P::Df},
    HeroIntColumn{"DfMax", &P::DfMax},
    HeroIntColumn{"Mf", &P::Mf},
    HeroIntColumn{"MfMax", &P::MfMax},
    HeroIntColumn{"Nb", &P::Nb},
    HeroIntColumn{"Acc", &P::Acc},
    HeroIntColumn{"DcSpeed", &P::DcSpeed},
    HeroIntColumn{"XiHP", &P::XiHP},
    HeroIntColumn{"MaBi", &P::MaBi},
    HeroIntColumn{"zd", &P::zd},
    HeroIntColumn{"Luck", &P::Luck},
    HeroIntColumn{"Heavy", &P::Heavy},
    HeroIntColumn{"Level", &P::Level},
    HeroIntColumn{"Ex", &P::Ex},
    HeroIntColumn{"LevelPoint", &P::LevelPoint},
    HeroIntColumn{"SpPoint", &P::SpPoint},
    HeroIntColumn{"Direction", &P::Direction},
    HeroIntColumn{"Money", &P::Money},
    HeroIntColumn{"Bank", &P::Bank},
    HeroIntColumn{"NowMc", &P::NowMc},
    HeroIntColumn{"SP", &P::SP},
};

// These are the Save2 names, matched without case by the store, so "mf" fills Mf and "xihp" fills
// XiHP. CreateSaveDatabase writes them in this order after ID, No, Name and Type2. Only int
// members belong here, since Name and Type2 are text and the row readers and writers handle them
// themselves.
constexpr std::array kItem = {
    ItemIntColumn{"Type", &I::Type},       ItemIntColumn{"Pic1", &I::Pic1},
    ItemIntColumn{"Pic2", &I::Pic2},       ItemIntColumn{"Hp", &I::Hp},
    ItemIntColumn{"Mp", &I::Mp},           ItemIntColumn{"Dc", &I::Dc},
    ItemIntColumn{"DcMax", &I::DcMax},     ItemIntColumn{"DcSpeed", &I::DcSpeed},
    ItemIntColumn{"Mc", &I::Mc},           ItemIntColumn{"McMax", &I::McMax},
    ItemIntColumn{"Df", &I::Df},           ItemIntColumn{"DfMax", &I::DfMax},
    ItemIntColumn{"mf", &I::Mf},           ItemIntColumn{"mfMax", &I::MfMax},
    ItemIntColumn{"Nb", &I::Nb},           ItemIntColumn{"xihp", &I::XiHP},
    ItemIntColumn{"mabi", &I::MaBi},       ItemIntColumn{"zd", &I::zd},
    ItemIntColumn{"dzlevel", &I::dzlevel}, ItemIntColumn{"luck", &I::Luck},
    ItemIntColumn{"Acc", &I::Acc},         ItemIntColumn{"Weight", &I::Weight},
    ItemIntColumn{"Money", &I::Money},     ItemIntColumn{"NdDc", &I::NdDc},
    ItemIntColumn{"NdMc", &I::NdMc},       ItemIntColumn{"NdLevel", &I::NdLevel},
    ItemIntColumn{"JP", &I::JP},           ItemIntColumn{"SP", &I::SP},
    ItemIntColumn{"Ex", &I::Ex},
};

}  // namespace

// Both spans view the arrays above, which live for the whole program, so callers may keep them.
std::span<const HeroIntColumn> HeroIntColumns() { return kHero; }
std::span<const ItemIntColumn> ItemIntColumns() { return kItem; }

}  // namespace data
