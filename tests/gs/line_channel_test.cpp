/*
 * Drives a line channel over an in-memory connection whose other end the tests read and write as
 * raw bytes. Nothing moves by itself: a test queues lines, calls writeLine or flush, then drains
 * the peer, and a peer left undrained is how a full buffer is produced. The first tests cover
 * splitting input into lines and resuming a partly written one. The rest cover which of game
 * lines, notices and chat leaves first, and what gives way when a queue or a shared room is full.
 */
#include "gs/net/line_channel.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lan/connection.h"

namespace velmora::gs {
namespace {

struct LineChannelTest : testing::Test {
  /// Feeds the channel as fast as the connection takes it, until a line or a failure comes of it.
  std::optional<std::string> feed(std::string_view bytes) {
    // A write may take just part of the bytes, so the part taken is removed and the channel is
    // read to make room for the rest. Feeding stops at the first line, and bytes not yet written
    // by then are dropped.
    std::optional<std::string> line;
    while (!bytes.empty() && !line && !channel.failure()) {
      bytes.remove_prefix(peer->write(bytes).bytes);
      line = channel.readLine();
    }
    return line;
  }

  // Performs one read of at most a full buffer, which also frees that room for the channel's next
  // write.
  std::string arrived() const {
    std::string bytes(lan::Connection::kBufferBytes, '\0');
    bytes.resize(peer->read(bytes).bytes);
    return bytes;
  }

  EventLoop loop{EventLoop::Clock::Virtual};
  std::shared_ptr<lan::Connection> connection = std::make_shared<lan::Connection>(loop);
  LineChannel channel{connection->open(lan::Connection::Caller, {})};
  std::unique_ptr<Stream> peer = connection->open(lan::Connection::Callee, {});
};

TEST_F(LineChannelTest, JoinsPiecesAndGivesOneLineAtATime) {
  EXPECT_EQ(feed("fir"), std::nullopt);
  // The carriage return inside "sec\rond" vanishes like the one before a line feed. The doubled
  // line feed gives an empty line, which differs from nullopt: the latter means that "thi" is
  // still incomplete.
  EXPECT_EQ(feed("st\r\nsec\rond\n\nthi"), "first");
  EXPECT_EQ(channel.readLine(), "second");
  EXPECT_EQ(channel.readLine(), "");
  EXPECT_EQ(channel.readLine(), std::nullopt);
  EXPECT_EQ(feed("rd\r\n"), "third");
}

TEST_F(LineChannelTest, TakesTheLongestLineAndEndsAtALongerOne) {
  const std::string longest(kMaxLineBytes, 'a');
  EXPECT_TRUE(feed(longest + "\r\n") == longest);
  // No line end has come, and three extra bytes are more than a "\r\n" could account for, so the
  // channel fails without waiting for one.
  EXPECT_EQ(feed(longest + "aaa"), std::nullopt);
  EXPECT_EQ(channel.failure(), std::errc::message_size);
}

TEST_F(LineChannelTest, FinishesAPartlyWrittenLineBeforeTheNext) {
  // Ten bytes more than the connection holds, so the first write must leave a remainder.
  const std::string large(lan::Connection::kBufferBytes + 10, 'a');
  channel.queue(large);
  // A line over the limit is left out without failing the channel: "next" follows directly below.
  channel.queue(std::string(kMaxLineBytes + 1, 'x'));
  channel.queue("next");
  channel.writeLine();
  // Sends nothing, because the peer has not read and the buffer is still full.
  channel.writeLine();
  EXPECT_EQ(arrived().size(), lan::Connection::kBufferBytes);
  channel.writeLine();
  EXPECT_EQ(arrived(), "aaaaaaaaaa\r\n");
  channel.writeLine();
  EXPECT_EQ(arrived(), "next\r\n");
}

TEST_F(LineChannelTest, ANoticeCanBeTakenBackWhileItWaits) {
  struct Step {
    std::string line;
    std::string key;
    enum { Queue, Withdraw, FindNone } how = Queue;
  };
  struct Case {
    std::vector<Step> steps;
    std::string sent;
  };
  // In the first case two lines share the key "j", and withdrawing it takes back the later one
  // only: "join 1" and "info" still leave. In the second nothing is queued under the key, so
  // withdraw reports false.
  const std::vector<Case> cases{
      {{{"join 1", "j"}, {"info", "i"}, {"join 2", "j"}, {"", "j", Step::Withdraw}}, "join 1\r\ninfo\r\n"},
      {{{"", "j", Step::FindNone}, {"data"}}, "data\r\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.sent);
    LineChannel fresh(connection->open(lan::Connection::Caller, {}));
    for (const Step& step : test.steps) {
      switch (step.how) {
        case Step::Queue: fresh.queue(step.line, step.key); break;
        case Step::Withdraw: EXPECT_TRUE(fresh.withdraw(step.key)); break;
        case Step::FindNone: EXPECT_FALSE(fresh.withdraw(step.key)); break;
      }
    }
    // The expected text includes the line ends, so queuedBytes counts those too.
    EXPECT_EQ(fresh.queuedBytes(), test.sent.size());
    fresh.flush();
    EXPECT_EQ(arrived(), test.sent);
  }

  // A line that has begun to leave stays as it is.
  const std::string large(lan::Connection::kBufferBytes + 10, 'a');
  // Part of this line is already with the peer after one write. Withdrawing the remainder would
  // join the next line onto a fragment.
  channel.queue(large, "i");
  channel.writeLine();
  EXPECT_FALSE(channel.withdraw("i"));
  EXPECT_EQ(arrived().size(), lan::Connection::kBufferBytes);
  channel.flush();
  EXPECT_EQ(arrived(), "aaaaaaaaaa\r\n");
}

TEST_F(LineChannelTest, ANoticeQueuedForLaterIsMadeOnceWhenItLeavesOrBeforeAGameLine) {
  int made = 0;
  std::string state = "info 1";
  // The maker is called with the key when the text is needed, and an empty string means there is
  // nothing to send.
  channel.setNoticeMaker([&](std::string_view key) {
    ++made;
    return key == "i" ? state : std::string();
  });
  // Asked for three times among notices: made once, with what holds when it leaves.
  channel.queueLater("i");
  channel.queue("join", "j");
  channel.queueLater("i");
  channel.queue("leave", "l");
  channel.queueLater("i");
  state = "info 3";
  EXPECT_EQ(made, 0);
  // The notice keeps the place of its first request, ahead of "join", but carries the state at the
  // time of leaving.
  channel.flush();
  EXPECT_EQ(arrived(), "info 3\r\njoin\r\nleave\r\n");
  EXPECT_EQ(made, 1);

  // A game line after it gets it made as it stands then; one that tells nothing is left out.
  channel.queueLater("i");
  state = "info 4";
  // Queued without a key, hence a game line. The waiting notice is made at this moment, so the
  // change to "info 5" comes too late for it.
  channel.queue("data");
  state = "info 5";
  channel.queueLater("none");
  // A line with a key is a notice and does not force the waiting one to be made.
  channel.queue("more", "j");
  channel.flush();
  EXPECT_EQ(arrived(), "info 4\r\ndata\r\nmore\r\n");
}

TEST_F(LineChannelTest, AfterANoticeWaitingChatGoesAheadOfTheNextButNotOfGameData) {
  const auto chat = [](const std::string& text) {
    return std::make_shared<const std::string>(text + "\r\n");
  };
  // Different keys, so that these are three separate notices.
  for (int i = 1; i <= 3; ++i) channel.queue(fmt::format("notice {}", i), fmt::format("n{}", i));
  channel.queueChat(chat("chat 1"));
  channel.queueChat(chat("chat 2"));
  std::string sent;
  // Each poll writes one line, so five polls show the alternation: notice, chat, notice, chat,
  // notice.
  for (int poll = 0; poll < 5; ++poll) {
    channel.writeLine();
    sent += arrived();
  }
  EXPECT_EQ(sent, "notice 1\r\nchat 1\r\nnotice 2\r\nchat 2\r\nnotice 3\r\n");

  // Everything has been sent, so this poll finds an empty queue.
  channel.writeLine();
  channel.queue("notice", "n");
  channel.queue("data");
  channel.queueChat(chat("chat"));
  sent.clear();
  // After the notice it would be chat's turn, but "data" has no key and goes first.
  for (int poll = 0; poll < 3; ++poll) {
    channel.writeLine();
    sent += arrived();
  }
  EXPECT_EQ(sent, "notice\r\ndata\r\nchat\r\n");
}

TEST_F(LineChannelTest, EndsWhenItsQueueOverfills) {
  for (std::size_t i = 0; i < kMaxQueuedLines; ++i) channel.queue("line");
  EXPECT_FALSE(channel.failure());
  // Exactly kMaxQueuedLines may wait; the next one ends the channel.
  channel.queue("line");
  EXPECT_EQ(channel.failure(), std::errc::no_buffer_space);

  LineChannel bulky(connection->open(lan::Connection::Caller, {}));
  // The texts alone reach kMaxQueuedBytes, and their line ends take the total past it.
  for (std::size_t bytes = 0; bytes < kMaxQueuedBytes; bytes += kMaxLineBytes) {
    bulky.queue(std::string(kMaxLineBytes, 'a'));
  }
  EXPECT_EQ(bulky.failure(), std::errc::no_buffer_space);
}

SharedLine chat(std::string_view text) {
  return std::make_shared<const std::string>(std::string(text) + "\r\n");
}

TEST_F(LineChannelTest, GameLinesLeaveBeforeChatAndTheOldestWaitingChatGivesWay) {
  const std::string large(lan::Connection::kBufferBytes + 10, 'c');
  channel.queueChat(chat(large));
  channel.writeLine();
  EXPECT_EQ(channel.stalledPolls(), 0);
  // A poll counts as stalled when a line is waiting and no byte of it can leave. The first write
  // made progress; these two do not.
  channel.writeLine();
  channel.writeLine();
  EXPECT_EQ(channel.stalledPolls(), 2);
  EXPECT_EQ(arrived().size(), lan::Connection::kBufferBytes);
  // The bound is inclusive, so one chat line too many is queued and "0", the oldest, is dropped.
  for (std::size_t i = 0; i <= LineChannel::kMaxQueuedChatLines; ++i)
    channel.queueChat(chat(std::to_string(i)));
  channel.queue("game");
  // The full chat allowance, plus the chat line already begun, plus the game line.
  EXPECT_EQ(channel.queuedLines(), LineChannel::kMaxQueuedChatLines + 2);

  // The chat line that has begun ends first; then the game line; then the newest chat lines.
  channel.writeLine();
  EXPECT_EQ(arrived(), "cccccccccc\r\n");
  channel.writeLine();
  EXPECT_EQ(arrived(), "game\r\n");
  channel.writeLine();
  EXPECT_EQ(arrived(), "1\r\n");
  EXPECT_EQ(channel.stalledPolls(), 0);
  channel.dropChat();
  EXPECT_EQ(channel.queuedBytes(), 0U);
}

TEST_F(LineChannelTest, OwnBytesCountInTheWholeRoomOnlyAndChatGivesWayToTheGame) {
  // Each text below is two bytes shorter than this, so that with its line end it takes exactly
  // 16384 bytes.
  constexpr std::size_t kPiece = 16 * 1024;
  LineRoom whole(kFreeQueuedBytes + 2 * kPiece);
  LineRoom address(kPiece, &whole);
  LineChannel first(connection->open(lan::Connection::Caller, {}), {.sendQueue = &address});
  // One piece more than the free allowance. The address room is charged for that last piece alone,
  // while the whole room is charged for all of them.
  for (std::size_t piece = 0; piece < kFreeQueuedBytes / kPiece + 1; ++piece)
    first.queue(std::string(kPiece - 2, 'a'));
  EXPECT_EQ(address.held(), kPiece);
  EXPECT_EQ(whole.held(), kFreeQueuedBytes + kPiece);

  // The address is full, but a channel's own allowance still counts in the whole.
  LineChannel second(connection->open(lan::Connection::Caller, {}), {.sendQueue = &address});
  second.queueChat(chat(std::string(kPiece - 2, 'b')));
  EXPECT_EQ(whole.held(), kFreeQueuedBytes + 2 * kPiece);
  // The whole is full: chat is left out, and a game line first drops the channel's own chat.
  second.queueChat(chat("more"));
  EXPECT_EQ(second.queuedLines(), 1U);
  // The whole room has no space left, so the 16 KiB of chat is dropped and the game line takes its
  // place exactly.
  second.queue(std::string(kPiece - 2, 'g'));
  EXPECT_FALSE(second.failure());
  EXPECT_EQ(second.queuedChatBytes(), 0U);
  second.queue("one too many");
  EXPECT_EQ(second.failure(), std::errc::no_buffer_space);
  // A failed channel gives back what it held, leaving the first channel's bytes.
  EXPECT_EQ(whole.held(), kFreeQueuedBytes + kPiece);
}

// The callback claims success each time but frees nothing. If the room believed it and retried,
// one take would ask up to 1000 times; it has to stop when a reclaim leaves no more space than
// before.
TEST(LineRoomTest, AReclaimThatFreesNothingIsNotAskedAgain) {
  int asked = 0;
  LineRoom room(100, nullptr, [&asked](const LineChannel*, bool) { return ++asked < 1000; });
  EXPECT_TRUE(room.take(100));
  EXPECT_FALSE(room.take(1));
  EXPECT_EQ(asked, 1);
}

// The peer's lines are already in the connection when it goes. The failed write must not stop
// readLine from handing them out before the channel is given up.
TEST_F(LineChannelTest, AFailedWriteDoesNotLoseThePeersLastLines) {
  peer->write("last\r\nwords\r\n");
  peer.reset();
  channel.queue("too late");
  channel.writeLine();
  EXPECT_EQ(channel.readLine(), "last");
  EXPECT_EQ(channel.readLine(), "words");
  EXPECT_EQ(channel.readLine(), std::nullopt);
  EXPECT_EQ(channel.failure(), std::errc::connection_reset);
}

}  // namespace
}  // namespace velmora::gs
