// build_world: a switch over topics, each turning drawn pictures and offsets into file bytes.
#include "build_world.h"

#include <string>

#include "art_buttons.h"
#include "art_creatures.h"
#include "art_effects.h"
#include "art_hero.h"
#include "art_interface.h"
#include "art_objects.h"
#include "art_tiles.h"
#include "help_page.h"
#include "image_writer.h"
#include "maps.h"
#include "offsets.h"
#include "pack_writer.h"
#include "sound_synth.h"
#include "wav_writer.h"

namespace {

void AddPack(const std::string& base, const std::vector<Image>& pictures,
             std::vector<OutputFile>& files) {
  std::vector<std::vector<uint8_t>> entries;
  entries.reserve(pictures.size());
  for (const Image& picture : pictures) entries.push_back(EncodeBmp(picture));
  Pack pack = MakePack(entries);
  files.push_back(OutputFile{base + ".Mxx", std::move(pack.Index)});
  files.push_back(OutputFile{base + ".dat", std::move(pack.Data)});
}

}  // namespace

const std::vector<WorldTopic> AllWorldTopics = {
    WorldTopic::GamePack,       WorldTopic::HeroHeads,     WorldTopic::NpcOffsets,
    WorldTopic::MonsterOffsets, WorldTopic::DamageNumbers, WorldTopic::MagicPictures,
    WorldTopic::ItemIcons,      WorldTopic::ClickSounds,   WorldTopic::HeroBodies,
    WorldTopic::HelpPage,       WorldTopic::PanelButtons,  WorldTopic::Maps,
    WorldTopic::ScreenEffects,  WorldTopic::FloorTiles,    WorldTopic::MapObjects,
    WorldTopic::NpcSheets,      WorldTopic::MonsterSheets,
};

void BuildTopic(WorldTopic topic, const WorldInputs& inputs, std::vector<OutputFile>& files) {
  switch (topic) {
    case WorldTopic::GamePack:
      AddPack("date/Game", DrawGamePictures(inputs.Seed), files);
      break;
    case WorldTopic::HeroHeads: {
      FrameSheet heads = DrawHeroHeads();
      AddPack("date/Rpg/Head", heads.Pictures, files);
      files.push_back(OutputFile{"date/Rpg/Head.zb", MakeOffsetFile(heads.Offsets)});
      break;
    }
    case WorldTopic::HeroBodies:
      for (BodyLook look : {BodyLook::Bare, BodyLook::ClothRobe}) {
        const std::string base = "date/Rpg/" + std::to_string(static_cast<int>(look));
        FrameSheet bodies = DrawHeroBodies(look);
        AddPack(base, bodies.Pictures, files);
        files.push_back(OutputFile{base + ".zb", MakeOffsetFile(bodies.Offsets)});
      }
      break;
    case WorldTopic::HelpPage:
      files.push_back(OutputFile{"Help/help.htm", MakeHelpPage()});
      break;
    case WorldTopic::NpcOffsets: {
      const FrameOffset anchor = StandOnCell(NpcFrameWidth, NpcFrameHeight);
      for (int n = 1; n <= NpcSheetCount; ++n)
        files.push_back(OutputFile{"date/NPC/" + std::to_string(n) + ".zb",
                                   MakeOneAnchorOffsetFile(NpcFramesPerSheet, anchor)});
      break;
    }
    case WorldTopic::MonsterOffsets:
      for (int n = 1; n <= MonsterSheetCount; ++n) {
        const FrameSize size = GetMonsterFrameSize(n);
        const FrameOffset anchor = StandOnCell(size.Width, size.Height);
        files.push_back(OutputFile{"date/Mon/" + std::to_string(n) + ".zb",
                                   MakeOneAnchorOffsetFile(MonsterFramesPerSheet, anchor)});
      }
      break;
    case WorldTopic::DamageNumbers:
      for (int n = 0; n < DamagePictureCount; ++n)
        files.push_back(OutputFile{"date/Number/" + std::to_string(n) + ".bmp",
                                   EncodeBmp(DrawDamagePicture(n))});
      break;
    case WorldTopic::MagicPictures:
      files.push_back(OutputFile{"date/Mgc/Tz.tga", EncodeTga(DrawSetAura())});
      files.push_back(OutputFile{"date/Mgc/Sp.bmp", EncodeBmp(DrawSpiritSparkle())});
      break;
    case WorldTopic::ItemIcons:
      for (int n = 1; n <= GoldPileCount; ++n)
        files.push_back(OutputFile{"date/Item/" + std::to_string(n) + ".bmp",
                                   EncodeBmp(DrawGoldPile(n, inputs.Seed))});
      files.push_back(OutputFile{"date/Item/32.bmp", EncodeBmp(DrawClothRobeIcon())});
      break;
    case WorldTopic::ClickSounds:
      for (int n = 1; n <= 2; ++n)
        files.push_back(OutputFile{"Sound/按键" + std::to_string(n) + ".wav",
                                   EncodeWav(SynthesizeClick(n, inputs.Seed))});
      break;
    case WorldTopic::PanelButtons:
      for (int n = 1; n <= SkillIconCount; ++n)
        files.push_back(
            OutputFile{"date/Mgc/ico/" + std::to_string(n) + ".bmp", EncodeBmp(DrawSkillIcon(n))});
      // Buttons and plates are BMP pictures under a .dat name; state 1 is up, 2 pressed or lit.
      for (int n = 1; n <= PanelButtonCount; ++n)
        for (int state = 1; state <= 2; ++state)
          files.push_back(
              OutputFile{"date/button/bt" + std::to_string(n) + std::to_string(state) + ".dat",
                         EncodeBmp(DrawPanelButton(n, state == 2))});
      for (int n = 1; n <= HotKeyCount; ++n)
        for (int state = 1; state <= 2; ++state)
          files.push_back(
              OutputFile{"date/button/F" + std::to_string(n) + std::to_string(state) + ".dat",
                         EncodeBmp(DrawHotKeyPlate(n, state == 2))});
      // level<n>.dat is the open look of level n, level<n>2.dat its pressed look and
      // level<n>0.dat its locked look (the panel's own picture of a closed level).
      for (int level = 1; level <= DifficultyCount; ++level) {
        std::string stem = "date/button/level" + std::to_string(level);
        files.push_back(
            OutputFile{stem + ".dat", EncodeBmp(DrawDifficultyButton(level, ButtonLook::Open))});
        files.push_back(OutputFile{stem + "2.dat",
                                   EncodeBmp(DrawDifficultyButton(level, ButtonLook::Pressed))});
        if (level > 1)
          files.push_back(OutputFile{stem + "0.dat",
                                     EncodeBmp(DrawDifficultyButton(level, ButtonLook::Locked))});
      }
      break;
    case WorldTopic::Maps:
      BuildMapFiles(inputs.ContentDir, files);
      break;
    case WorldTopic::ScreenEffects:
      for (int kind = 1; kind <= ScreenEffectKindCount; ++kind) {
        const std::vector<Image> pictures = DrawScreenEffectPictures(kind, inputs.Seed);
        for (size_t i = 0; i < pictures.size(); ++i)
          files.push_back(OutputFile{
              "date/Mgc/sp" + std::to_string(kind) + "/" + std::to_string(i + 1) + ".tga",
              EncodeTga(pictures[i])});
      }
      break;
    case WorldTopic::FloorTiles:
      AddPack("date/floor", DrawFloorTiles(inputs.Seed), files);
      break;
    case WorldTopic::MapObjects:
      for (int set = 1; set <= ObjectSetCount; ++set)
        AddPack("date/fj/" + std::to_string(set), DrawObjectSet(set, inputs.Seed), files);
      break;
    case WorldTopic::NpcSheets: {
      // Sheets past the twelve people repeat them, so they are drawn once.
      std::vector<std::vector<Image>> people;
      for (int sheet = 1; sheet <= NpcPeopleCount; ++sheet) people.push_back(DrawNpcSheet(sheet));
      for (int sheet = 1; sheet <= NpcSheetCount; ++sheet)
        AddPack("date/NPC/" + std::to_string(sheet), people[(sheet - 1) % NpcPeopleCount], files);
      break;
    }
    case WorldTopic::MonsterSheets: {
      const CreatureArtList art = ListCreatureArt(inputs.ContentDir);
      for (int sheet : art.MonsterSheets)
        AddPack("date/Mon/" + std::to_string(sheet), DrawMonsterSheet(sheet), files);
      for (int type : art.DeathTypes) {
        const std::vector<Image> pictures = DrawDeathPictures(type, inputs.Seed);
        for (size_t i = 0; i < pictures.size(); ++i)
          files.push_back(
              OutputFile{"date/Dead/" + std::to_string(type) + "/" + std::to_string(i + 1) + ".tga",
                         EncodeTga(pictures[i])});
      }
      break;
    }
  }
}

std::vector<OutputFile> BuildWorld(const WorldInputs& inputs) {
  std::vector<OutputFile> files;
  for (WorldTopic topic : AllWorldTopics) BuildTopic(topic, inputs, files);
  return files;
}

std::string WriteWorld(const std::vector<OutputFile>& files, const std::filesystem::path& outDir) {
  for (const OutputFile& file : files) {
    std::string error = WriteFileReplacing(outDir / file.Path, file.Bytes);
    if (!error.empty()) return error;
  }
  return "";
}
