/// The side panel that holds the players' chat and the game's own lines.
#pragma once

#include <string_view>
#include <type_traits>

#include "app/line_breaks.h"
#include "game/seat_views.h"
#include "lobby/chat_view.h"

namespace velmora::game {

template <class Value>
decltype(auto) asOnePiece(const Value& value) {
  if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
    return app::keepWordsTogether(value);
  } else {
    return value;
  }
}

class GameLog {
 public:
  GameLog(const Display& display, const app::Consts& consts, gs::VarkonGSClient& client,
          const SeatViews& seats);

  /// Writes the text of a key, with the values in its placeholders.
  template <class... Values>
  void line(MsgType level, std::string_view key, const Values&... values) {
    write(level, compose(display_.kit.i10l, key, values...));
  }
  /// A name of several words, such as "Plain cloth", stays on one line with the count beside it.
  template <class... Values>
  static std::string compose(const app::I10l& i10l, std::string_view key, const Values&... values) {
    return i10l.text(key, asOnePiece(values)...);
  }
  void write(MsgType level, std::string text);

  lobby::ChatView& chat() { return chat_; }

 private:
  const Display& display_;
  lobby::ChatView chat_;
};

}  // namespace velmora::game
