// Which hosts a search hands over, and in what order, the first time and when it searches again.
#include <gmock/gmock.h>

#include "gs/discovery/seeker.h"
#include "gs/protocol/constants.h"
#include "lan/lan.h"

namespace velmora::gs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct SeekerTest : testing::Test {
  /// The host advertises at each of these times after now, and at no other.
  void advertise(lan::Host& host, std::vector<Millis> times) {
    for (const Millis time : times) {
      adverts.push_back(
          loop.after(time, [&host] { host.openSender().socket->broadcast(kDiscoveryPort, kGameKey); }));
    }
  }

  /// The host advertises every 20 ms from `from` after now until the end of the test.
  void keepAdvertising(lan::Host& host, Millis from = 0ms) {
    adverts.push_back(loop.after(from, [this, &host] {
      adverts.push_back(
          loop.every(20ms, [&host] { host.openSender().socket->broadcast(kDiscoveryPort, kGameKey); }));
    }));
  }

  EventLoop loop{EventLoop::Clock::Virtual};
  lan::Lan lan{loop};
  lan::Host& own = lan.addHost();
  lan::Host& ann = lan.addHost();
  lan::Host& bob = lan.addHost();
  lan::Host& cy = lan.addHost();
  Seeker seeker{loop, own};
  std::vector<Timer> adverts;
  std::vector<std::vector<std::string>> handedOver;
  const Seeker::FoundHandler record = [this](const std::vector<std::string>& hosts) {
    handedOver.push_back(hosts);
  };
};

TEST_F(SeekerTest, ListensForOneAdvertisingPeriodAfterTheFirstHostItHears) {
  ASSERT_FALSE(seeker.start(record));
  // The seeker reads at 100 ms and 200 ms: it hears Ann at the first read and Bob at the second, an
  // advertising period later, and hands over before Cy speaks.
  advertise(ann, {10ms});
  advertise(bob, {150ms});
  advertise(cy, {250ms});
  loop.advance(199ms);
  EXPECT_THAT(handedOver, IsEmpty());
  loop.advance(1min);
  EXPECT_THAT(handedOver, ElementsAre(ElementsAre(bob.getIP(), ann.getIP())));
}

TEST_F(SeekerTest, SearchingAgainPutsTheHostsTriedBehindEveryOther) {
  ASSERT_FALSE(seeker.start(record));
  keepAdvertising(ann);
  loop.advance(1s);
  ASSERT_THAT(handedOver, ElementsAre(ElementsAre(ann.getIP())));

  // Ann, tried, is heard at once, but the seeker waits for a host not yet tried.
  ASSERT_FALSE(seeker.searchAgain());
  keepAdvertising(bob, 1s);
  loop.advance(1200ms);
  EXPECT_THAT(handedOver.back(), ElementsAre(bob.getIP(), ann.getIP()));

  // Hearing only hosts tried before, it hands them over once it has waited, the longest tried ago first.
  handedOver.clear();
  ASSERT_FALSE(seeker.searchAgain());
  loop.advance(Seeker::kRetryListen);
  EXPECT_THAT(handedOver, IsEmpty());
  loop.advance(200ms);
  EXPECT_THAT(handedOver, ElementsAre(ElementsAre(bob.getIP(), ann.getIP())));

  // A new search has tried nothing.
  handedOver.clear();
  ASSERT_FALSE(seeker.start(record));
  loop.advance(300ms);
  EXPECT_THAT(handedOver, ElementsAre(UnorderedElementsAre(ann.getIP(), bob.getIP())));
}

}  // namespace
}  // namespace velmora::gs
