// Modal boxes drawn by the interface pass, answered by the player, a demo or nobody.
#include "shell/dialogs.h"

#include <imgui.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "graphics/device.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "shell/event_pump.h"

namespace shell {

namespace {

enum class BoxKind { Message, Question, Input };

struct OpenBox {
  BoxKind kind = BoxKind::Message;
  std::string title;
  std::string text;
  char input[256] = {};
  bool answered = false;
  BoxAnswer answer;
  int serial = 0;
};

constexpr const char* kBoxTitle = "侠影江湖";
std::vector<OpenBox*> gBoxes;       // innermost last
std::vector<std::string> gClosing;  // interface ids of boxes answered but still shown
bool gSelfAnswer = false;
int gSerial = 0;

// Every box is announced on standard output, one line, so demo runs can be followed and checked.
void AnnounceBox(std::string_view title, std::string_view text) {
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n')
      line += "\\n";
    else
      line += c;
  }
  std::printf("box: %s | %s\n", std::string(title).c_str(), line.c_str());
  std::fflush(stdout);
}

std::string BoxId(const OpenBox& box) { return box.title + "##box" + std::to_string(box.serial); }

// A player's answer by key or button. In playback only `answer` lines answer a box; the
// recorded clicks and keys that gave them replay for their looks alone.
void Answer(OpenBox& box, bool ok) {
  if (CurrentInputSource() == InputSource::Playback) return;
  box.answered = true;
  box.answer.ok = ok;
  if (box.kind == BoxKind::Input && ok) box.answer.text = std::string(box.input);
}

BoxAnswer RunBox(BoxKind kind, std::string_view text, std::string_view initial,
                 std::string_view title = {}) {
  std::string shownTitle = title.empty() ? std::string(kBoxTitle) : std::string(title);
  AnnounceBox(shownTitle, text);
  BoxAnswer fallback{true,
                     kind == BoxKind::Input ? std::optional<std::string>(initial) : std::nullopt};
  if (!platform::VideoIsOpen() || gSelfAnswer) return fallback;

  OpenBox box;
  box.kind = kind;
  box.title = shownTitle;
  box.text = std::string(text);
  std::strncpy(box.input, std::string(initial).c_str(), sizeof box.input - 1);
  box.serial = ++gSerial;
  gBoxes.push_back(&box);
  struct PopOnExit {
    ~PopOnExit() {
      gClosing.push_back(BoxId(*gBoxes.back()));
      gBoxes.pop_back();
    }
  } pop;

  // Two frames: the interface measures a new box in its first frame and shows it in the second.
  graphics::RepaintWindow();
  graphics::RepaintWindow();
  while (!box.answered) {
    if (CurrentInputSource() == InputSource::Playback) {
      if (auto a = TakeDemoAnswer()) {
        box.answer = *a;
        if (kind != BoxKind::Input)
          box.answer.text.reset();
        else if (!box.answer.text)
          box.answer.text = std::string(box.input);
        box.answered = true;
        break;
      }
    }
    WaitForEvents(kNoDeadline);
  }
  RecordBoxAnswer(box.answer);
  return box.answer;
}

void RepaintAfterBox() {
  if (platform::VideoIsOpen()) graphics::RepaintWindow();
}

}  // namespace

void ShowMessageBox(std::string_view text, std::string_view title) {
  RunBox(BoxKind::Message, text, {}, title);
  RepaintAfterBox();
}

bool AskOkCancel(std::string_view text) {
  bool ok = RunBox(BoxKind::Question, text, {}).ok;
  RepaintAfterBox();
  return ok;
}

std::optional<std::string> AskText(std::string_view prompt, std::string_view initial,
                                   std::string_view title) {
  BoxAnswer a = RunBox(BoxKind::Input, prompt, initial, title);
  RepaintAfterBox();
  if (!a.ok) return std::nullopt;
  return a.text.value_or("");
}

bool BoxIsOpen() { return !gBoxes.empty(); }

void SetBoxesAnswerThemselves(bool on) { gSelfAnswer = on; }

void OfferKeyToBox(int key) {
  if (gBoxes.empty()) return;
  OpenBox& box = *gBoxes.back();
  if (key == platform::KeyReturn || key == platform::KeyKeypadEnter)
    Answer(box, true);
  else if (key == platform::KeyEscape)
    Answer(box, box.kind == BoxKind::Message);
}

void DrawOpenBox() {
  // A box answered by a key or a demo line is still open in the interface: close it, or it would
  // keep the keyboard from the game.
  for (const std::string& id : gClosing) {
    if (ImGui::BeginPopupModal(id.c_str())) {
      ImGui::CloseCurrentPopup();
      ImGui::EndPopup();
    }
  }
  gClosing.clear();
  if (gBoxes.empty()) return;
  OpenBox& box = *gBoxes.back();
  std::string id = BoxId(box);
  if (!ImGui::IsPopupOpen(id.c_str())) ImGui::OpenPopup(id.c_str());
  ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f),
                          ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGuiWindowFlags flags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                           ImGuiWindowFlags_NoSavedSettings;
  if (!ImGui::BeginPopupModal(id.c_str(), nullptr, flags)) return;
  ImGui::TextUnformatted(box.text.c_str());
  if (box.kind == BoxKind::Input) {
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    ImGui::InputText("##input", box.input, sizeof box.input);
  }
  ImGui::Spacing();
  if (ImGui::Button("确定", ImVec2(72, 0))) Answer(box, true);
  if (box.kind != BoxKind::Message) {
    ImGui::SameLine();
    if (ImGui::Button("取消", ImVec2(72, 0))) Answer(box, false);
  }
  ImGui::EndPopup();
}

}  // namespace shell
