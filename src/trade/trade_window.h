// The equipment trade: the connect panel Pnet shown over the main menu, and the trade window
// Form2, a screen of its own in place of the menu while it is open. The window drives the link:
// it polls the socket, runs the send pump (400 ms) and the connect retry (2000 ms) as window
// timers, and carries out what the link asks for (boxes, closing).
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "trade/trade_link.h"
#include "ui/controls.h"

namespace trade {

// The TCP port of every trade.
inline constexpr uint16_t kTradePort = 8305;

inline constexpr const char* kTradeCaption = "侠影江湖 - 装备交易系统";

// The state of the open (or last) trade window.
extern TradeSide Trade;

// Shows the connect panel for the hero of a roster line and its save file.
void OpenTradeWindow(std::string_view rosterLine, const std::filesystem::path& saveFile);

// True while the trade window is open (the menu screen gives way to it).
bool TradeWindowIsOpen();

// True while a link is open or being attempted: demo playback then keeps to real time.
bool TradeLinkActive();

// Whether the window opened (true) or closed (false) since last asked: the menu screen gives
// way to it and comes back, with the caption.
std::optional<bool> TakeTradeScreenChange();

// Closes the window from any state: "OVER*" to the peer, the socket closed, the menu shown.
void CloseTradeWindow();

// The trade's window timers: the socket poll, the send pump and the connect retry.
int64_t NextTradeTimerDue();
void RunDueTradeTimers(int64_t nowMs);

// Demo playback while a link is open or attempted: waits until real time has caught up with the
// virtual clock since the link opened, so the peer (living in real time) keeps pace.
void KeepPlaybackToRealTime();

// Draws Pnet and Form2 when shown (the interface pass).
void DrawTradePanels();

// Runs an action of the trade's controls; false when the action is not theirs.
bool RunTradeAction(const ui::UiAction& action);

// Adds the panels' visibility and texts to the dump's maps.
void AddTradePanelsToDump(std::map<std::string, bool>& panels,
                          std::map<std::string, ui::ControlText>& labels);

// Tests: the port both ends use (0 for the host: any free port, read back with
// TradeListenPort) and the address the host takes for its own.
void SetTradePortForTests(uint16_t port);
uint16_t TradeListenPort();
void SetLocalAddressForTests(std::string address);

// Everything closed and cleared (start-up, tests).
void ResetTradeState();

}  // namespace trade
