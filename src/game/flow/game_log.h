/// The side panel that holds the players' chat and the game's own lines.
#pragma once

#include "game/seat_views.h"
#include "lobby/chat_view.h"

namespace velmora::game {

class GameLog {
 public:
  GameLog(const Display& display, const app::Consts& consts, gs::VarkonGSClient& client,
          const SeatViews& seats);

  /// Writes the text of a key, with the values in its placeholders.
  template <class... Values>
  void line(MsgType level, std::string_view key, const Values&... values) {
    write(level, display_.text(key, values...));
  }
  void write(MsgType level, std::string text);

  lobby::ChatView& chat() { return chat_; }

 private:
  const Display& display_;
  lobby::ChatView chat_;
};

}  // namespace velmora::game
