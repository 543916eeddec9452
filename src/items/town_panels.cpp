// The towns' trade panels: opening and closing them, drawing them and running their controls.
#include "items/town_panels.h"

#include <imgui.h>

#include <vector>

#include "graphics/texture_store.h"
#include "items/bank.h"
#include "items/forge.h"
#include "items/inventory.h"
#include "items/shop.h"
#include "platform/ui.h"
#include "script/dialogue.h"
#include "sim/hero_panel.h"
#include "state/game_state.h"

namespace items {

namespace {

// Just left of the hero panel, where neither the message column at the window's left edge nor
// the dialogue panel's close label is hidden, and above the place where the item info box opens
// beside the bag (its top is 280), so the box never covers a button.
constexpr float kPanelX = 262, kPanelY = 4, kPanelW = 148, kPanelH = 272;
// Width inside the panel padding, 132, used for the lists and text wrapping.
constexpr float kInner = kPanelW - 16;
constexpr float kPicture = 30;

// Every open function calls this, so the bag stays pickable beside the panel.
void ShowBag() {
  sim::Psys2.visible = true;
  sim::Psys2.skillPage = false;  // the bag must show to pick from it
}

// Opening another panel clears these, so a shop price is never left over beside it.
void ClearShopPreview() {
  PickPanels.Ibuy.clear();
  PickPanels.Lbuy.clear();
}

void DrawButton(const char* control, const char* caption, float width) {
  // The "##control" suffix gives each button its own ImGui ID, even though three buttons share the
  // caption 放弃.
  std::string label = std::string(caption) + "##" + control;
  // A press only queues {control, ""}; RunTownPanelAction turns the control name into its deed.
  if (ImGui::Button(label.c_str(), ImVec2(width, 24))) ui::QueueUiAction({control, ""});
  ui::NoteLastDrawnControl(control);
}

// A picture of the panel with its text beside it.
void DrawPreview(const char* control, const std::string& picture, const char* label,
                 const char* caption, const std::string& text) {
  ImVec2 at = ImGui::GetCursorPos();
  ImVec2 origin = ImGui::GetWindowPos();
  // The cursor is window-local, so the window origin is added for the draw list; the frame sits
  // one pixel outside the 30-pixel picture.
  ImGui::GetWindowDrawList()->AddRect(
      ImVec2(origin.x + at.x - 1, origin.y + at.y - 1),
      ImVec2(origin.x + at.x + kPicture + 1, origin.y + at.y + kPicture + 1),
      IM_COL32(110, 90, 60, 255));
  // An empty name, or a picture PanelPicture does not give, leaves an empty square of the same
  // size, so the layout never shifts.
  if (platform::Texture* t = picture.empty() ? nullptr : graphics::PanelPicture(picture)) {
    platform::UiPicture(t, kPicture, kPicture);
  } else {
    ImGui::Dummy(ImVec2(kPicture, kPicture));
  }
  ui::NoteLastDrawnControl(control);
  // Caption and text sit right of the picture, 2 and 16 pixels below its top; afterwards the
  // cursor returns below the picture.
  ImGui::SetCursorPos(ImVec2(at.x + kPicture + 6, at.y + 2));
  ImGui::TextUnformatted(caption);
  ImGui::SetCursorPos(ImVec2(at.x + kPicture + 6, at.y + 16));
  ImGui::TextUnformatted(text.c_str());
  // The text is noted under the label only when one is given; the forge passes "" and notes no
  // label.
  if (*label) ui::NoteLastDrawnControl(label);
  ImGui::SetCursorPos(ImVec2(at.x, at.y + kPicture + 6));
}

// A list of names; a click or a demo's choice selects an entry (value: its index).
void DrawList(const char* control, const std::vector<std::string>& lines, int selected,
              float height) {
  std::string id = std::string("##") + control;
  if (ImGui::BeginListBox(id.c_str(), ImVec2(kInner, height))) {
    std::vector<std::string_view> texts(lines.begin(), lines.end());
    // A requested choice counts as a click on that entry and is scrolled into view.
    auto chosen = ui::TakeRequestedChoice(control, texts);
    for (size_t i = 0; i < lines.size(); ++i) {
      ImGui::PushID(static_cast<int>(i));
      // The highlight follows the selection passed in; a click changes it only after the queued
      // action runs.
      bool isSelected = selected == static_cast<int>(i);
      if (ImGui::Selectable(lines[i].c_str(), isSelected) || chosen == i)
        ui::QueueUiAction({control, std::to_string(i)});
      if (chosen == i) ImGui::SetScrollHereY();
      ImGui::PopID();
    }
    ImGui::EndListBox();
  }
  ui::NoteLastDrawnControl(control);
}

void DrawTitle(const char* title) {
  ImGui::TextColored(ImVec4(1, 0.9f, 0.5f, 1), "%s", title);
  ImGui::Separator();
}

void DrawShop() {
  // DrawTownPanels calls ImGui::End after this whatever BeginPanel returned.
  if (!ui::BeginPanel("Pbuy", kPanelX, kPanelY, kPanelW, kPanelH)) return;
  DrawTitle("货物");
  DrawList("BuyList", Pbuy.BuyList, Pbuy.selected, 156);
  DrawPreview("Ibuy", PickPanels.Ibuy, "Lbuy", "价格", PickPanels.Lbuy);
  DrawButton("Command12", "购买", 62);
  ImGui::SameLine(0, 6);
  DrawButton("Command11", "放弃", 62);
}

void DrawSell() {
  if (!ui::BeginPanel("Psell", kPanelX, kPanelY, kPanelW, kPanelH)) return;
  DrawTitle("收购");
  ImGui::PushTextWrapPos(kInner);
  ImGui::TextUnformatted("在背包中点选要卖的物品");
  ImGui::PopTextWrapPos();
  ImGui::Spacing();
  DrawPreview("Isell", PickPanels.Isell, "Lsell", "售价", PickPanels.Lsell);
  DrawButton("Command10", "卖掉", 62);
  ImGui::SameLine(0, 6);
  DrawButton("Command9", "放弃", 62);
}

void DrawBank() {
  if (!ui::BeginPanel("Pbank", kPanelX, kPanelY, kPanelW, kPanelH)) return;
  // The description of a bank entry gives way to a mouse moving over the bank.
  ImVec2 moved = ImGui::GetIO().MouseDelta;
  // Only a real mouse move over the bank or its list, while the info box is up, queues "Pbank",
  // which hides the box.
  if (ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) && (moved.x != 0 || moved.y != 0) &&
      sim::Psys2.infoVisible)
    ui::QueueUiAction({"Pbank", ""});
  DrawTitle("次元箱");
  // BankList is copied into strings every frame for DrawList.
  std::vector<std::string> lines(BankList.begin(), BankList.end());
  DrawList("BankList", lines, Pbank.selected, 124);
  DrawPreview("Ibank", PickPanels.Ibank, "Bmoney", "存款", Pbank.Bmoney);
  DrawButton("Command5", "存储道具", 64);
  ImGui::SameLine(0, 4);
  DrawButton("Command6", "取出道具", 64);
  DrawButton("Command7", "存钱", 64);
  ImGui::SameLine(0, 4);
  DrawButton("Command8", "取钱", 64);
}

void DrawForge() {
  if (!ui::BeginPanel("PwUP", kPanelX, kPanelY, kPanelW, kPanelH)) return;
  DrawTitle("锻造");
  DrawPreview("IwUP", PickPanels.IwUP, "", "武器", "");
  ImGui::PushTextWrapPos(kInner);
  ImGui::TextUnformatted(PickPanels.LwUP.c_str());
  ui::NoteLastDrawnControl("LwUP");
  ImGui::PopTextWrapPos();
  // The buttons are pinned 34 pixels above the bottom, below wrapped text whose length varies.
  ImGui::SetCursorPos(ImVec2(8, kPanelH - 34));
  DrawButton("Command21", "武器升级", 72);
  ImGui::SameLine(0, 4);
  DrawButton("Command13", "放弃", 56);
}

}  // namespace

// The list starts empty, and entries come afterwards through AddShopEntry; the sell, bank and
// forge flags are left as they are.
void OpenShopPanel() {
  Pbuy.BuyList.clear();
  Pbuy.selected = -1;
  Pbuy.visible = true;
  ShowBag();
}

// Duplicate names become separate entries.
void AddShopEntry(std::string_view itemName) { Pbuy.BuyList.emplace_back(itemName); }

// Shop and bank close, but the forge flag is left alone.
void OpenSellPanel() {
  PickPanels.sellShown = true;
  PickPanels.bankShown = false;
  Pbuy.visible = false;
  ClearShopPreview();
  ShowBag();
}

void OpenBankPanel() {
  PickPanels.bankShown = true;
  // The deposit label is read from Hero.Bank once, at opening.
  Pbank.Bmoney = std::to_string(state::Hero.Bank);
  Pbuy.visible = false;
  PickPanels.sellShown = false;
  ClearShopPreview();
  ShowBag();
}

void OpenForgePanel() {
  PickPanels.forgeShown = true;
  PickPanels.bankShown = false;
  // The sell flag is left as it is.
  Pbuy.visible = false;
  ClearShopPreview();
  // A weapon picked before the smith was asked is the one he talks about.
  if (HeldSlot > 0) {
    ShowForgeInfo();
  } else {
    PickPanels.LwUP = kForgePrompt;
  }
  ShowBag();
}

// With forgeToo false the forge stays open while the others close; the pick previews are kept.
void HideTownPanels(bool forgeToo) {
  PickPanels.sellShown = PickPanels.bankShown = false;
  if (forgeToo) PickPanels.forgeShown = false;
  Pbuy.visible = false;
  ClearShopPreview();
}

// Empties the goods and the selection but leaves the shop preview.
void HideShopPanel() {
  Pbuy.visible = false;
  Pbuy.BuyList.clear();
  Pbuy.selected = -1;
}

void ClearTradePrices() {
  PickPanels.Lbuy.clear();
  PickPanels.Lsell.clear();
}

// All four panels can draw in the same frame at the same place, each closed with its own End.
void DrawTownPanels() {
  if (Pbuy.visible) {
    DrawShop();
    ImGui::End();
  }
  if (PickPanels.sellShown) {
    DrawSell();
    ImGui::End();
  }
  if (PickPanels.bankShown) {
    DrawBank();
    ImGui::End();
  }
  if (PickPanels.forgeShown) {
    DrawForge();
    ImGui::End();
  }
}

bool RunTownPanelAction(const ui::UiAction& action) {
  const std::string& c = action.control;
  if (c == "BuyList") {
    // std::stoi throws on a value that is not a number; the lists always queue an index as text.
    SelectShopEntry(std::stoi(action.value));
  } else if (c == "Command12") {
    BuySelectedEntry();
  } else if (c == "Command10") {
    SellHeldItem();
  } else if (c == "BankList") {
    SelectBankEntry(std::stoi(action.value));
  } else if (c == "Command5") {
    StoreHeldItem();
  } else if (c == "Command6") {
    TakeOutBankItem();
  } else if (c == "Command7") {
    AskAndDepositGold();
  } else if (c == "Command8") {
    AskAndWithdrawGold();
  } else if (c == "Command21") {
    ForgeWeapon();
  } else if (c == "Command9" || c == "Command11" || c == "Command13") {
    // All three 放弃 buttons close the NPC panels.
    script::CloseNpcPanels();
  } else if (c == "Pbank") {
    sim::HideInfoBox();
  } else {
    // Any other control is left to other handlers.
    return false;
  }
  return true;
}

void AddTownPanelsToDump(std::map<std::string, bool>& panels,
                         std::map<std::string, ui::ControlText>& labels) {
  panels["Pbuy"] = Pbuy.visible;
  panels["Psell"] = PickPanels.sellShown;
  panels["Pbank"] = PickPanels.bankShown;
  panels["PwUP"] = PickPanels.forgeShown;
  // Lists go in as {true, lines}, single labels and picture names as {false, {text}}.
  labels["BuyList"] = {true, Pbuy.BuyList};
  labels["BankList"] = {true, std::vector<std::string>(BankList.begin(), BankList.end())};
  labels["Lbuy"] = {false, {PickPanels.Lbuy}};
  labels["Lsell"] = {false, {PickPanels.Lsell}};
  labels["LwUP"] = {false, {PickPanels.LwUP}};
  labels["Bmoney"] = {false, {Pbank.Bmoney}};
  labels["Ibuy"] = {false, {PickPanels.Ibuy}};
  labels["Isell"] = {false, {PickPanels.Isell}};
  labels["Ibank"] = {false, {PickPanels.Ibank}};
  labels["IwUP"] = {false, {PickPanels.IwUP}};
}

// PickPanels is left as it is; ResetInventoryState resets it.
void ResetTownPanelsState() {
  ResetShopState();
  ResetBankPanelState();
}

}  // namespace items
