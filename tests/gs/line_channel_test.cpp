#include "gs/net/line_channel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lan/connection.h"

namespace velmora::gs {
namespace {

struct LineChannelTest : testing::Test {
  /// Feeds the channel as fast as the connection takes it, until a line or a failure comes of it.
  std::optional<std::string> feed(std::string_view bytes) {
    std::optional<std::string> line;
    while (!bytes.empty() && !line && !channel.failure()) {
      bytes.remove_prefix(peer->write(bytes).bytes);
      line = channel.readLine();
    }
    return line;
  }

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
  EXPECT_EQ(feed("st\r\nsec\rond\n\nthi"), "first");
  EXPECT_EQ(channel.readLine(), "second");
  EXPECT_EQ(channel.readLine(), "");
  EXPECT_EQ(channel.readLine(), std::nullopt);
  EXPECT_EQ(feed("rd\r\n"), "third");
}

TEST_F(LineChannelTest, TakesTheLongestLineAndEndsAtALongerOne) {
  const std::string longest(kMaxLineBytes, 'a');
  EXPECT_TRUE(feed(longest + "\r\n") == longest);
  EXPECT_EQ(feed(longest + "aaa"), std::nullopt);
  EXPECT_EQ(channel.failure(), std::errc::message_size);
}

TEST_F(LineChannelTest, FinishesAPartlyWrittenLineBeforeTheNext) {
  const std::string large(lan::Connection::kBufferBytes + 10, 'a');
  channel.queue(large);
  channel.queue(std::string(kMaxLineBytes + 1, 'x'));
  channel.queue("next");
  channel.writeLine();
  channel.writeLine();
  EXPECT_EQ(arrived().size(), lan::Connection::kBufferBytes);
  channel.writeLine();
  EXPECT_EQ(arrived(), "aaaaaaaaaa\r\n");
  channel.writeLine();
  EXPECT_EQ(arrived(), "next\r\n");
}

TEST_F(LineChannelTest, ANoticeOvertakesOnlyNoticesThatWaitAndCanBeTakenBack) {
  struct Step {
    std::string line;
    std::string key;
    enum { Queue, Replace, Withdraw, FindNone } how = Queue;
  };
  struct Case {
    std::vector<Step> steps;
    std::string sent;
  };
  const std::vector<Case> cases{
      {{{"a"}, {"info 1", "i", Step::Replace}, {"join", "j"}, {"info 2", "i", Step::Replace}},
       "a\r\ninfo 2\r\njoin\r\n"},
      {{{"info 1", "i", Step::Replace}, {"data"}, {"info 2", "i", Step::Replace}},
       "info 1\r\ndata\r\ninfo 2\r\n"},
      {{{"join 1", "j"}, {"info", "i"}, {"join 2", "j"}, {"", "j", Step::Withdraw}}, "join 1\r\ninfo\r\n"},
      {{{"", "j", Step::FindNone}, {"data"}}, "data\r\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.sent);
    LineChannel fresh(connection->open(lan::Connection::Caller, {}));
    for (const Step& step : test.steps) {
      switch (step.how) {
        case Step::Queue: fresh.queue(step.line, step.key); break;
        case Step::Replace: fresh.queueReplacing(step.line, step.key); break;
        case Step::Withdraw: EXPECT_TRUE(fresh.withdraw(step.key)); break;
        case Step::FindNone: EXPECT_FALSE(fresh.withdraw(step.key)); break;
      }
    }
    EXPECT_EQ(fresh.queuedBytes(), test.sent.size());
    fresh.flush();
    EXPECT_EQ(arrived(), test.sent);
  }

  // A line that has begun to leave stays as it is.
  const std::string large(lan::Connection::kBufferBytes + 10, 'a');
  channel.queue(large, "i");
  channel.writeLine();
  channel.queueReplacing("newer", "i");
  EXPECT_TRUE(channel.withdraw("i"));
  EXPECT_FALSE(channel.withdraw("i"));
  EXPECT_EQ(arrived().size(), lan::Connection::kBufferBytes);
  channel.flush();
  EXPECT_EQ(arrived(), "aaaaaaaaaa\r\n");
}

TEST_F(LineChannelTest, EndsWhenItsQueueOverfills) {
  for (std::size_t i = 0; i < kMaxQueuedLines; ++i) channel.queue("line");
  EXPECT_FALSE(channel.failure());
  channel.queue("line");
  EXPECT_EQ(channel.failure(), std::errc::no_buffer_space);

  LineChannel bulky(connection->open(lan::Connection::Caller, {}));
  for (std::size_t bytes = 0; bytes < kMaxQueuedBytes; bytes += kMaxLineBytes) {
    bulky.queue(std::string(kMaxLineBytes, 'a'));
  }
  EXPECT_EQ(bulky.failure(), std::errc::no_buffer_space);
}

TEST_F(LineChannelTest, AFullSendRoomIsTakenFromTheLongerQueueAndTheLongestPaysItself) {
  constexpr std::size_t kPiece = 64 * 1024;
  std::vector<LineChannel*> channels;
  LineRoom room(16 * kPiece, nullptr, [&](const LineRoom& /*asking*/, std::size_t holding) {
    const auto longest = std::ranges::max_element(channels, {}, &LineChannel::queuedBytes);
    if ((*longest)->queuedBytes() <= holding) return false;
    (*longest)->giveUpQueue();
    return true;
  });
  LineChannel longer(connection->open(lan::Connection::Caller, {}), {.sendQueue = &room});
  LineChannel shorter(connection->open(lan::Connection::Caller, {}), {.sendQueue = &room});
  channels = {&longer, &shorter};
  const auto fill = [](LineChannel& filled, std::size_t beyondFree) {
    while (!filled.failure() && filled.queuedBytes() < kFreeQueuedBytes + beyondFree) {
      filled.queue(std::string(kPiece, 'a'));
    }
  };
  fill(longer, 12 * kPiece);
  fill(shorter, 8 * kPiece);
  EXPECT_EQ(longer.failure(), std::errc::no_buffer_space);
  EXPECT_EQ(longer.queuedBytes(), 0U);
  ASSERT_FALSE(shorter.failure());
  EXPECT_LE(room.held(), 16 * kPiece);

  fill(shorter, 17 * kPiece);
  EXPECT_EQ(shorter.failure(), std::errc::no_buffer_space);
  EXPECT_EQ(room.held(), 0U);
}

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
