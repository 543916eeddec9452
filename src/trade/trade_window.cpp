// The trade window and its connect panel: drawing, actions, and the link they drive.
#include "trade/trade_window.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "graphics/texture_store.h"
#include "items/inventory.h"
#include "platform/clock.h"
#include "platform/net_link.h"
#include "platform/ui.h"
#include "shell/dialogs.h"
#include "state/fixed_text.h"
#include "trade/trade_exchange.h"
#include "trade/trade_save.h"

namespace trade {

// The one trade side, shared by the window, the exchange protocol and the save read and write.
// StartTrade clears it through ClearTradeSide for each trade.
TradeSide Trade;

namespace {

namespace fs = std::filesystem;

// Returned by NextTradeTimerDue when no timer should run, so a caller taking the minimum of due
// times is not affected.
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
// How often the socket is looked at while the window is open: well under the send pump's
// 400 ms, so acknowledgements come back within the same pump tick as in play.
constexpr int64_t kPollIntervalMs = 10;
// Events taken from the socket per poll at most, so a flood cannot hold the window.
constexpr int kEventsPerPoll = 64;
// Pictures are 32 pixels and placed 35 apart, leaving a 3-pixel gap for the drawn frame.
constexpr float kSlot = 32, kStep = 35;

// Pnet: the choice of hosting or joining.
struct NetPanel {
  bool visible = false;
  bool join = false;  // O2 chosen; O1 (host) otherwise
  std::string DIP = "0.0.0.0";
  // A one-shot request: DrawNetPanel gives the address box focus once and clears the flag.
  bool focusDip = false;
  // Its first four characters name the hero in the opening log line.
  std::string rosterLine;
  fs::path saveFile;
};

// Form2's own controls (the trade state itself is Trade).
struct TradeWindowPanel {
  bool visible = false;
  // These change only through the "ItemInf" action, which FollowMouseWithDescription queues when
  // the lines differ.
  std::string ItemInf1, ItemInf2;
  // The chat box text, kept to kMaxChatChars characters by the "Tsay" action.
  std::string Tsay;
  // A one-shot flag: DrawLog scrolls to the end once and clears it.
  bool scrollLog = false;
};

NetPanel Pnet;
TradeWindowPanel Form2;
// The handle from NetOpen; 0 means no link, and every socket call is guarded by a check on it.
int gLink = 0;
uint16_t gPort = kTradePort;
std::string gLocalAddress;                         // this machine's, taken as a window opens
std::optional<std::string> gLocalAddressForTests;  // stands in for it in tests
// The trimmed address each connect retry aims at.
std::string gJoinAddress;
// Due times on the TickCount clock, in milliseconds.
int64_t gPollDue = 0, gPumpDue = 0, gRetryDue = 0;
bool gPumpRunning = false;  // the pump's due time has been set since it came on
bool gFinishing = false;    // a close is being carried out (its box may run timers)
bool gCaptionIsTrade = false;  // the screen last shown is the trade's
// Playback keeps to real time from here: the virtual and real moments the link opened.
int64_t gPaceVirtualMs = 0, gPaceRealMs = 0;

std::string Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

const std::string& LocalAddress() { return gLocalAddress; }

// ---- the link ----------------------------------------------------------------------------

void FinishIfClosing();

// Hands the texts the protocol left in the outbox to the socket, in order.
void FlushOutbox() {
  // Takes the whole outbox before sending, and clear gives the moved-from vector a known empty
  // state. Texts queued during the sends then wait for the next flush.
  std::vector<std::string> texts = std::move(Trade.outbox);
  Trade.outbox.clear();
  for (const std::string& text : texts) {
    // Once the link is gone, the remaining texts are dropped one by one.
    if (!gLink || !platform::NetIsConnected(gLink)) continue;  // nobody to tell any more
    // A failed send asks for a close with a message, which FinishIfClosing then carries out.
    if (!platform::NetSend(gLink, ToWireBytes(text))) RequestClose(Trade, "连接已断开");
  }
  FinishIfClosing();
}

bool Listen() {
  std::string error;
  // NetListen's error text is not used; only success or failure matters.
  return platform::NetListen(gLink, gPort, error);
}

// A peer knocked at the host.
void OnConnectionRequest() {
  if (Trade.pumpOn) {  // a trade is running: the newcomer is turned away
    platform::NetRefuseRequest(gLink);
    return;
  }
  std::string remote = platform::NetRemoteAddress(gLink);
  platform::NetAcceptRequest(gLink);
  // The request is accepted first and then closed with the conflict message when the peer's
  // address equals this machine's.
  if (remote == LocalAddress()) {
    RequestClose(Trade, "IP冲突，交易结束！");
    return;
  }
  OnConnectionMade(Trade);
}

void OnLinkBroken() {
  OnLinkLost(Trade);
  // Before the handshake the host waits on for the next peer.
  if (!Trade.closing && Trade.hosting && !platform::NetIsConnected(gLink) && !Listen())
    RequestClose(Trade, "不能创建两个交易主机");
}

void PollLink(int64_t nowMs) {
  // Stops at 64 events, at NetEventKind::None, once a close is asked for, or once gLink is cleared
  // by a close finished in FlushOutbox.
  for (int n = 0; n < kEventsPerPoll && gLink && !Trade.closing; ++n) {
    platform::NetEvent e = platform::NetPoll(gLink);
    switch (e.kind) {
      case platform::NetEventKind::None:
        return;
      case platform::NetEventKind::ConnectionRequest:
        OnConnectionRequest();
        break;
      case platform::NetEventKind::Connected:
        OnConnectionMade(Trade);
        break;
      case platform::NetEventKind::ConnectFailed:
        CountFailedConnect(Trade);
        break;
      case platform::NetEventKind::Data:
        ReceiveBytes(Trade, e.bytes, nowMs);
        break;
      case platform::NetEventKind::Closed:
        OnLinkBroken();
        break;
    }
    // Flushes after each event, so replies leave in the order their events came.
    FlushOutbox();
  }
}

// The connect retry's tick: a new attempt unless one is under way or made.
void RetryConnect() {
  if (platform::NetConnecting(gLink) || platform::NetIsConnected(gLink)) return;
  // A start that fails at once counts as a failed attempt, the same as a ConnectFailed event.
  if (!platform::NetStartConnect(gLink, gJoinAddress, gPort)) CountFailedConnect(Trade);
}

// Example: due 100, period 10, now 135. 110 is not after 135, so the next due is 145, not 110, 120
// and 130 in turn.
int64_t NextDue(int64_t due, int64_t period, int64_t nowMs) {
  due += period;
  return due <= nowMs ? nowMs + period : due;  // a late timer fires once, never in a burst
}

// Says "OVER*" only while connected and ignores whether the send worked. Trade.closing is left as
// it is.
void HideTradeWindow() {
  if (gLink) {
    if (platform::NetIsConnected(gLink)) platform::NetSend(gLink, ToWireBytes("OVER*"));
    platform::NetClose(gLink);
    gLink = 0;
  }
  Trade.pumpOn = Trade.retryOn = false;
  Trade.lostSlot = 0;
  Form2.visible = false;
}

// Carries out a close the protocol asked for: its box first, then the window goes.
void FinishIfClosing() {
  // gFinishing blocks re-entry while the message box runs, since the box may run timers that reach
  // here again. RunDueTradeTimers also returns while it is set.
  if (!Trade.closing || gFinishing || !Form2.visible) return;
  gFinishing = true;
  if (!Trade.closeMessage.empty()) shell::ShowMessageBox(Trade.closeMessage);
  HideTradeWindow();
  gFinishing = false;
}

// ---- Pnet ---------------------------------------------------------------------------------

void StartTrade() {
  // Only a joiner needs an address; a host never reads DIP.
  if (Pnet.join && (Trim(Pnet.DIP) == "0.0.0.0" || Trim(Pnet.DIP).empty())) {
    shell::ShowMessageBox("请正确填写对方的IP地址", "错误");
    Pnet.focusDip = true;
    return;
  }
  ClearTradeSide(Trade);
  Form2 = TradeWindowPanel{};
  // The address is taken fresh for each trade, and a test address takes precedence.
  gLocalAddress = gLocalAddressForTests.value_or(platform::LocalNetworkAddress());
  Trade.log = "您选择使用『 " + state::FirstChars(Pnet.rosterLine, 4) + " 』进行交易\r\n您的IP地址：" +
              LocalAddress();
  // A save that fails to load ends in the same box as a failed listen.
  bool ok = LoadTradeHero(Trade, Pnet.saveFile);
  if (ok) {
    gLink = platform::NetOpen();
    // A host listens at once. A joiner only turns the retry on, so its first attempt comes at the
    // first retry tick, kRetryIntervalMs after now.
    if (!Pnet.join) {
      Trade.hosting = true;
      ok = Listen();
      AppendLogLine(Trade, "等待加入 …");
    } else {
      gJoinAddress = Trim(Pnet.DIP);
      Trade.retryOn = true;
      AppendLogLine(Trade, "连接到：" + Pnet.DIP);
    }
  }
  if (!ok) {
    if (gLink) platform::NetClose(gLink);
    gLink = 0;
    Trade.retryOn = false;
    shell::ShowMessageBox("不能创建两个交易主机");
    return;
  }
  // All timers count from this moment, and the pacing pair is taken at the same instant so
  // KeepPlaybackToRealTime starts from zero drift.
  int64_t now = platform::TickCount();
  gPollDue = now + kPollIntervalMs;
  gRetryDue = now + kRetryIntervalMs;
  gPumpRunning = false;
  gPaceVirtualMs = now;
  gPaceRealMs = platform::RealElapsedMs();
  Pnet.visible = false;
  Form2.visible = true;
  Form2.scrollLog = true;
}

// ---- drawing ------------------------------------------------------------------------------

std::string Control(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

// Actions of the trade's controls carry this prefix: Form2 reuses control names of the menu.
std::string Action(std::string_view control) { return "Trade:" + std::string(control); }

void DrawButton(const char* name, const char* caption, float width) {
  // A click only queues an action; RunTradeAction carries it out later, outside the drawing.
  if (ImGui::Button(caption, ImVec2(width, 22))) ui::QueueUiAction({Action(name), ""});
  ui::NoteLastDrawnControl(name);
}

// Whether the mouse is over any item picture, empty or not, in the frame being drawn.
bool gSlotHovered = false;

// One item picture; returns whether the mouse is over it.
bool DrawItemSlot(const std::string& control, const state::ItemRecord& item, float x, float y) {
  ImVec2 origin = ImGui::GetWindowPos();
  // The frame is drawn one pixel outside the picture in screen coordinates, so it is offset by the
  // window position.
  ImGui::GetWindowDrawList()->AddRect(ImVec2(origin.x + x - 1, origin.y + y - 1),
                                      ImVec2(origin.x + x + kSlot + 1, origin.y + y + kSlot + 1),
                                      IM_COL32(110, 90, 60, 255));
  ImGui::SetCursorPos(ImVec2(x, y));
  // An empty item draws its button with no picture, so the slot is still clickable.
  platform::Texture* picture =
      item.IsEmpty() ? nullptr
                     : graphics::PanelPicture("\\Date\\Item\\" + std::to_string(item.Pic1) + ".bmp");
  ImGui::PushID(control.c_str());
  if (platform::UiPictureButton(control.c_str(), picture, nullptr, kSlot, kSlot).pressed)
    ui::QueueUiAction({Action(control), "left"});
  bool hovered = ImGui::IsItemHovered();
  gSlotHovered = gSlotHovered || hovered;
  // The picture button reports only a left press, so a right click over the slot is caught here
  // and sent as "right".
  if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Right))
    ui::QueueUiAction({Action(control), "right"});
  ui::NoteLastDrawnControl(control.c_str());
  ImGui::PopID();
  return hovered;
}

// Ten slots in two rows of five. Slot 7 sits at column 1, row 1, so x is 45 and y is y+55.
void DrawOfferRow(const char* title, const char* name, const char* boxName, bool ticked,
                  bool clickable, const state::List<state::ItemRecord, kOfferSlots>& offer,
                  float y, const state::ItemRecord*& hovered) {
  ImGui::SetCursorPos(ImVec2(10, y));
  ImGui::TextUnformatted(title);
  for (int i = 1; i <= kOfferSlots; ++i) {
    float x = 10 + static_cast<float>((i - 1) % 5) * kStep;
    float row = y + 20 + static_cast<float>((i - 1) / 5) * kStep;
    if (DrawItemSlot(Control(name, i), offer[i], x, row) && !offer[i].IsEmpty())
      hovered = &offer[i];
  }
  ImGui::SetCursorPos(ImVec2(190, y + 36));
  // The checkbox works on a copy, so ImGui never changes Trade.CMY or CDF itself. A click only
  // queues the action, and the peer's box is always disabled.
  bool box = ticked;
  if (!clickable) ImGui::BeginDisabled();
  if (ImGui::Checkbox((std::string("交易##") + boxName).c_str(), &box))
    ui::QueueUiAction({Action(boxName), ""});
  if (!clickable) ImGui::EndDisabled();
  ui::NoteLastDrawnControl(boxName);
}

void DrawLog() {
  ImGui::SetCursorPos(ImVec2(280, 8));
  ImGui::BeginChild("T", ImVec2(432, 250), true, ImGuiWindowFlags_AlwaysVerticalScrollbar);
  ImGui::PushTextWrapPos(0);
  ImGui::TextUnformatted(Trade.log.c_str());
  ImGui::PopTextWrapPos();
  // The caret follows every new line to the end of the log.
  if (Form2.scrollLog) {
    ImGui::SetScrollHereY(1.0f);
    Form2.scrollLog = false;
  }
  ImGui::EndChild();
  ui::NoteLastDrawnControl("T");
}

// Cuts at a character boundary: for 205 characters it keeps the bytes of the first 200 and deletes
// the rest.
int LimitChat(ImGuiInputTextCallbackData* data) {
  std::string text(data->Buf, static_cast<size_t>(data->BufTextLen));
  if (state::CharCount(text) > kMaxChatChars) {
    std::string cut = state::FirstChars(text, kMaxChatChars);
    data->DeleteChars(static_cast<int>(cut.size()),
                      data->BufTextLen - static_cast<int>(cut.size()));
  }
  return 0;
}

void DrawChat() {
  // The box is rebuilt from Form2.Tsay each frame. An edit reaches Form2.Tsay only through the
  // queued "Tsay" action.
  char line[1024] = {};
  std::strncpy(line, Form2.Tsay.c_str(), sizeof line - 1);
  ImGui::SetCursorPos(ImVec2(280, 264));
  ImGui::SetNextItemWidth(360);
  bool enter = ImGui::InputText("##Tsay", line, sizeof line,
                                ImGuiInputTextFlags_EnterReturnsTrue |
                                    ImGuiInputTextFlags_CallbackEdit,
                                LimitChat);
  if (Form2.Tsay != line) ui::QueueUiAction({Action("Tsay"), line});
  ui::NoteLastDrawnControl("Tsay");
  ImGui::SameLine();
  DrawButton("Command1", "发送", 64);
  // Enter queues the same action as the send button.
  if (enter) ui::QueueUiAction({Action("Command1"), ""});

  ImGui::SetCursorPos(ImVec2(280, 294));
  ImGui::TextUnformatted("快捷发言：");
  // Eight phrases in two columns. Phrase i becomes control Label1(i), which RunFormAction passes
  // to SayQuickPhrase.
  for (int i = 0; i < 8; ++i) {
    ImGui::SetCursorPos(ImVec2(290 + static_cast<float>(i % 2) * 150,
                               314 + static_cast<float>(i / 2) * 20));
    std::string name = Control("Label1", i);
    if (ImGui::Selectable((std::string(kQuickPhrases[i]) + "##" + name).c_str(), false, 0,
                          ImVec2(140, 0)))
      ui::QueueUiAction({Action(name), ""});
    ui::NoteLastDrawnControl(name.c_str());
  }
  ImGui::SetCursorPos(ImVec2(600, 318));
  DrawButton("Command3", "交易帮助", 100);
  ImGui::SetCursorPos(ImVec2(600, 350));
  DrawButton("Command6", "结束交易", 100);
}

// ItemInf follows the mouse: an item's lines over an item, nothing over the background.
void FollowMouseWithDescription(const state::ItemRecord* hovered, bool overBackground) {
  // Over the background both lines stay empty, so the labels are cleared. An action is queued only
  // when the lines differ, not every frame.
  std::array<std::string, 2> lines;
  if (hovered) {
    lines = items::DescribeItem(*hovered);
  } else if (!overBackground) {
    return;  // over an empty slot or another control: the labels stay
  }
  if (lines[0] != Form2.ItemInf1 || lines[1] != Form2.ItemInf2)
    ui::QueueUiAction({Action("ItemInf"), lines[0] + '\n' + lines[1]});
}

void DrawDiscardPanel() {
  // The panel exists only while a discard waits for an answer.
  if (Trade.lostSlot == 0) return;
  if (ui::BeginPanel("Plost", 261, 150, 200, 130)) {
    ImGui::TextUnformatted("确实要丢弃这件道具？");
    ImGui::SetCursorPos(ImVec2(84, 34));
    platform::Texture* picture =
        graphics::PanelPicture("\\Date\\Item\\" + std::to_string(Trade.lostItem.Pic1) + ".bmp");
    platform::UiPicture(picture, kSlot, kSlot);
    ui::NoteLastDrawnControl("Ilost");
    if (ImGui::IsItemHovered()) FollowMouseWithDescription(&Trade.lostItem, false);
    ImGui::SetCursorPos(ImVec2(20, 90));
    DrawButton("Command2", "确认", 70);
    ImGui::SameLine();
    DrawButton("Command4", "取消", 70);
  }
  ImGui::End();
}

void DrawTradeWindow() {
  // A screen of its own: nothing of the menu shows through.
  ImVec4 background = ImGui::GetStyleColorVec4(ImGuiCol_WindowBg);
  // Alpha 1 makes the window opaque over the menu.
  background.w = 1;
  ImGui::PushStyleColor(ImGuiCol_WindowBg, background);
  bool shown = ui::BeginPanel("Form2", 0, 0, 722, 448);
  ImGui::PopStyleColor();
  if (shown) {
    const state::ItemRecord* hovered = nullptr;
    gSlotHovered = false;
    DrawOfferRow("对方的交换栏", "Idf", "CDF", Trade.CDF, false, Trade.PeerOffer, 6, hovered);
    DrawOfferRow("我的交换栏", "Imy", "CMY", Trade.CMY, true, Trade.OwnOffer, 100, hovered);
    ImGui::SetCursorPos(ImVec2(10, 194));
    ImGui::TextUnformatted("道具栏");
    // Bag slots keep their item index n in the control name, six to a row.
    for (int n = kBagFirst; n <= kBagLast; ++n) {
      int i = n - kBagFirst;
      float x = 10 + static_cast<float>(i % 6) * kStep, y = 214 + static_cast<float>(i / 6) * kStep;
      if (DrawItemSlot(Control("Iitem", n), Trade.items[n], x, y) && !Trade.items[n].IsEmpty())
        hovered = &Trade.items[n];
    }
    DrawLog();
    DrawChat();
    ImGui::SetCursorPos(ImVec2(280, 396));
    ImGui::TextUnformatted(Form2.ItemInf1.c_str());
    ui::NoteLastDrawnControl("ItemInf(1)");
    ImGui::SetCursorPos(ImVec2(280, 416));
    ImGui::TextUnformatted(Form2.ItemInf2.c_str());
    ui::NoteLastDrawnControl("ItemInf(2)");
    // ImGui's "any item hovered" still holds the last frame's hover; the slots say it for now.
    bool overBackground = ImGui::IsWindowHovered() && !gSlotHovered;
    // While the discard panel is open, the description belongs to that panel.
    if (Trade.lostSlot == 0) FollowMouseWithDescription(hovered, overBackground);
  }
  ImGui::End();
  DrawDiscardPanel();
}

// Selects the whole address whenever the box calls back.
int SelectAll(ImGuiInputTextCallbackData* data) {
  data->SelectAll();
  return 0;
}

void DrawNetPanel() {
  if (ui::BeginPanel("Pnet", 211, 120, 300, 180)) {
    ImGui::TextUnformatted("装备交易系统 - 请选择交易方式");
    ImGui::Separator();
    if (ImGui::RadioButton("创建交易主机", !Pnet.join)) ui::QueueUiAction({Action("O1"), ""});
    ui::NoteLastDrawnControl("O1");
    if (ImGui::RadioButton("加入交易主机", Pnet.join)) ui::QueueUiAction({Action("O2"), ""});
    ui::NoteLastDrawnControl("O2");
    char address[64] = {};
    std::strncpy(address, Pnet.DIP.c_str(), sizeof address - 1);
    // A host's address box is disabled, since it is never read.
    if (!Pnet.join) ImGui::BeginDisabled();
    if (Pnet.focusDip) {
      ImGui::SetKeyboardFocusHere();
      Pnet.focusDip = false;
    }
    ImGui::SetNextItemWidth(200);
    ImGui::InputText("##DIP", address, sizeof address,
                     ImGuiInputTextFlags_CharsNoBlank | ImGuiInputTextFlags_AutoSelectAll, SelectAll);
    if (Pnet.DIP != address) ui::QueueUiAction({Action("DIP"), address});
    if (!Pnet.join) ImGui::EndDisabled();
    ui::NoteLastDrawnControl("DIP");
    ImGui::Spacing();
    DrawButton("Command15", "开始", 80);
    ImGui::SameLine();
    DrawButton("Command14", "取消", 80);
  }
  ImGui::End();
}

// "Iitem(12)" with the name "Iitem" gives index 12. One to three digits are required, so "Iitem()"
// fails and stoi cannot overflow.
bool IsIndexed(std::string_view control, std::string_view name, int& index) {
  if (!control.starts_with(name) || control.size() < name.size() + 3 ||
      control[name.size()] != '(' || control.back() != ')')
    return false;
  std::string digits(control.substr(name.size() + 1, control.size() - name.size() - 2));
  if (digits.empty() || digits.size() > 3 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  index = std::stoi(digits);
  return true;
}

// Controls with no branch here, such as Idf and CDF, do nothing.
void RunFormAction(std::string_view c, const std::string& value) {
  int i = 0;
  if (c == "Command1") {
    if (SendChatLine(Trade, Form2.Tsay)) Form2.Tsay.clear();
  } else if (c == "Tsay") {
    Form2.Tsay = state::FirstChars(value, kMaxChatChars);
  } else if (c == "CMY") {
    ClickOwnReady(Trade);
  } else if (c == "Command3") {
    ShowTradeHelp(Trade);
  } else if (c == "Command6") {
    CloseTradeWindow();
  } else if (c == "Command2") {
    ConfirmDiscard(Trade);
  } else if (c == "Command4") {
    CancelDiscard(Trade);
  } else if (c == "ItemInf") {
    size_t cut = value.find('\n');
    Form2.ItemInf1 = value.substr(0, cut);
    Form2.ItemInf2 = cut == std::string::npos ? "" : value.substr(cut + 1);
  } else if (IsIndexed(c, "Label1", i)) {
    SayQuickPhrase(Trade, i);
  } else if (IsIndexed(c, "Iitem", i)) {
    PressBagSlot(Trade, i, value == "right");
  } else if (IsIndexed(c, "Imy", i)) {
    PressOwnOffer(Trade, i);
  }
}

}  // namespace

// Shows only the choice panel; no link exists until Command15 runs StartTrade.
void OpenTradeWindow(std::string_view rosterLine, const fs::path& saveFile) {
  Pnet.visible = true;
  Pnet.join = false;
  Pnet.DIP = "0.0.0.0";
  Pnet.rosterLine = std::string(rosterLine);
  Pnet.saveFile = saveFile;
}

bool TradeWindowIsOpen() { return Form2.visible; }

// Reports each change of screen once. After the window opens it returns true once, then nothing
// until it closes.
std::optional<bool> TakeTradeScreenChange() {
  if (Form2.visible == gCaptionIsTrade) return std::nullopt;
  gCaptionIsTrade = Form2.visible;
  return gCaptionIsTrade;
}

bool TradeLinkActive() { return Form2.visible && gLink != 0; }

// Asks for a close with an empty message, so no box shows, and hides the window at once.
void CloseTradeWindow() {
  if (!Form2.visible) return;
  RequestClose(Trade, "");
  HideTradeWindow();
}

// Before the pump's first due time is set, the poll's due time stands in, so the next tick sets it
// up.
int64_t NextTradeTimerDue() {
  if (!Form2.visible || Trade.closing || !gLink) return kNever;
  int64_t due = gPollDue;
  if (Trade.pumpOn) due = std::min(due, gPumpRunning ? gPumpDue : gPollDue);
  if (Trade.retryOn) due = std::min(due, gRetryDue);
  return due;
}

// Runs poll, then pump, then retry. Each step checks closing again because the step before may
// have asked for a close, and the close is carried out once at the end.
void RunDueTradeTimers(int64_t nowMs) {
  if (!Form2.visible || Trade.closing || gFinishing || !gLink) return;
  if (nowMs >= gPollDue) {
    PollLink(nowMs);
    gPollDue = NextDue(gPollDue, kPollIntervalMs, nowMs);
  }
  if (Trade.pumpOn && !gPumpRunning) {
    gPumpRunning = true;
    // The pump's first run comes kPumpIntervalMs after the tick that first sees pumpOn.
    gPumpDue = nowMs + kPumpIntervalMs;
  }
  if (Trade.pumpOn && !Trade.closing && nowMs >= gPumpDue) {
    RunSendPump(Trade, nowMs);
    FlushOutbox();
    gPumpDue = NextDue(gPumpDue, kPumpIntervalMs, nowMs);
  }
  if (Trade.retryOn && !Trade.closing && nowMs >= gRetryDue) {
    RetryConnect();
    FlushOutbox();
    gRetryDue = NextDue(gRetryDue, kRetryIntervalMs, nowMs);
  }
  FinishIfClosing();
}

// If the virtual clock moved 500 ms while real time moved 300 ms, it sleeps 200.
void KeepPlaybackToRealTime() {
  if (!TradeLinkActive()) return;
  int64_t ahead = (platform::TickCount() - gPaceVirtualMs) -
                  (platform::RealElapsedMs() - gPaceRealMs);
  if (ahead > 0) platform::SleepMs(ahead);
}

void DrawTradePanels() {
  if (Pnet.visible && !Form2.visible) DrawNetPanel();
  if (Form2.visible) DrawTradeWindow();
}

// Returns true for every "Trade:" action, even one it ignores. Pnet actions run at any time, but
// Form2 actions are ignored during a close.
bool RunTradeAction(const ui::UiAction& action) {
  std::string_view c = action.control;
  if (!c.starts_with("Trade:")) return false;
  c.remove_prefix(6);
  if (c == "O1") {
    Pnet.join = false;
  } else if (c == "O2") {
    Pnet.join = true;
    Pnet.focusDip = true;
  } else if (c == "DIP") {
    Pnet.DIP = action.value;
  } else if (c == "Command14") {
    Pnet.visible = false;
  } else if (c == "Command15") {
    StartTrade();
  } else if (Form2.visible && !Trade.closing) {
    size_t logBefore = Trade.log.size();
    RunFormAction(c, action.value);
    if (Trade.log.size() != logBefore) Form2.scrollLog = true;
    // Flushes only if the action left the window open.
    if (Form2.visible) FlushOutbox();
  }
  return true;
}

void AddTradePanelsToDump(std::map<std::string, bool>& panels,
                          std::map<std::string, ui::ControlText>& labels) {
  panels["Pnet"] = Pnet.visible;
  panels["Form2"] = Form2.visible;
  // The discard panel counts as shown only inside a visible trade window.
  panels["Plost"] = Form2.visible && Trade.lostSlot != 0;
  labels["DIP"] = {false, {Pnet.DIP}};
  labels["T"] = {false, {Trade.log}};
  labels["Tsay"] = {false, {Form2.Tsay}};
  if (Form2.visible) {  // the hero panel's labels of the same names otherwise
    labels["ItemInf(1)"] = {false, {Form2.ItemInf1}};
    labels["ItemInf(2)"] = {false, {Form2.ItemInf2}};
  }
  labels["CMY"] = {false, {Trade.CMY ? "1" : "0"}};
  labels["CDF"] = {false, {Trade.CDF ? "1" : "0"}};
  auto names = [](const state::List<state::ItemRecord, kOfferSlots>& offer) {
    std::vector<std::string> lines;
    // One line per offer slot; an empty slot gives its empty name.
    for (int i = 1; i <= kOfferSlots; ++i) lines.push_back(offer[i].Name);
    return lines;
  };
  labels["Imy"] = {true, names(Trade.OwnOffer)};
  labels["Idf"] = {true, names(Trade.PeerOffer)};
}

void SetTradePortForTests(uint16_t port) { gPort = port; }

// Returns 0 when there is no link.
uint16_t TradeListenPort() { return gLink ? platform::NetListenPort(gLink) : 0; }

void SetLocalAddressForTests(std::string address) { gLocalAddressForTests = std::move(address); }

void ResetTradeState() {
  // Closes the link without the "OVER*" that HideTradeWindow sends.
  if (gLink) platform::NetClose(gLink);
  gLink = 0;
  ClearTradeSide(Trade);
  Pnet = NetPanel{};
  Form2 = TradeWindowPanel{};
  gPort = kTradePort;
  gLocalAddress.clear();
  gLocalAddressForTests.reset();
  gJoinAddress.clear();
  gPollDue = gPumpDue = gRetryDue = 0;
  gPumpRunning = false;
  gFinishing = false;
  gCaptionIsTrade = false;
  gSlotHovered = false;
  gPaceVirtualMs = gPaceRealMs = 0;
  ResetTradeSaveState();
}

}  // namespace trade
