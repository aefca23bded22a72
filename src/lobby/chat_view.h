/// The chat panel: the lobby's strip, and the game's side panel, which also holds the game's log.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "app/consts.h"
#include "gs/client/varkon_gs_client.h"
#include "platform/controls/scroll_view.h"
#include "ui/button.h"
#include "ui/input_text.h"

namespace velmora::lobby {

enum class ChatType { Global = 1, Game = 2 };

struct ChatOptions {
  /// In the parent.
  Rect area;
  /// A side panel, with a button that slides it out of view.
  bool isVertical = false;
  /// Gets every line of a game's chat that comes from a seat.
  std::function<void(const std::string& text, rules::Seat seat)> showBubble;
};

/// Its nodes are named "chat", "chatInput" and "chatToggle".
class ChatView {
 public:
  ChatView(const ui::Kit& kit, const app::Consts& consts, gs::VarkonGSClient& client, const ui::Group& parent,
           ChatOptions options);
  ChatView(const ChatView&) = delete;
  ChatView& operator=(const ChatView&) = delete;
  ~ChatView();

  /// Lines below the player's chosen level are dropped. Only a USER_MSG takes the colour.
  void writeLine(std::string text, rules::MsgType level = rules::MsgType::INFO,
                 std::optional<Color> color = std::nullopt);

  /// On: listens to that chat, and sends to it. Off: stops, and takes the lines and the field down for good.
  void activate(bool on, ChatType type);

  /// Moves the panel. At another size it is built afresh, with its latest lines and what is being typed.
  void setArea(Rect area);

  bool isMinimized() const { return isMinimized_; }

  /// The panel's slot, which stays put while the panel slides.
  ui::Group view() const { return view_; }
  /// A side panel's button. It starts in the top left corner of the safe area.
  ui::Button minButton() const { return minButton_; }

 private:
  struct Line {
    std::string text;
    Color ink;
  };

  void addLine(const Line& entry);
  Point minimizedPlace() const;
  void addScrollArea();
  void addInputField();
  void addMinButton(const ui::Group& parent);
  void send(const std::string& text);
  void onGameMsg(const gs::msg::GameMsg& line);
  void slide(bool outOfView);

  ui::Kit kit_;
  const app::Consts& consts_;
  gs::VarkonGSClient& client_;
  ChatOptions options_;

  ui::Group view_;
  ui::Group panel_;
  platform::ScrollView area_;
  ui::InputText inputField_;
  ui::Button minButton_;
  std::deque<Line> latestLines_;
  double currPos_ = 0;
  bool isMinimized_ = false;
  /// Set while active.
  std::optional<ChatType> chatType_;
  Subscription listening_;
};

}  // namespace velmora::lobby
