/*
 * Loads pages into a web view on a virtual-clock stage, with a fake HTTP client that gives
 * prepared answers and records the requests made. Listeners collect requests, errors and links to
 * the outside in lists. A test prepares the answers, requests or taps, advances the clock so that
 * the loading can finish, and then compares the lists and the current address. Two tests also use
 * the page and its resources directly, without a view.
 */
#include "platform/web/web_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "fakes/fake_http.h"
#include "platform/system/folders.h"
#include "platform/web/html_page.h"

namespace velmora::platform {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// A link that fills the view.
std::string linkTo(const std::string& url) {
  // As high as the view of 300, so a tap in the middle hits the link wherever it fills the view.
  return "<a style='display:block; height:300px' href='" + url + "'>link</a>";
}

struct WebViewTest : testing::Test {
  // The listener keeps a reference to the list, so the list has to outlive the view. The fixture
  // declares its lists before `web` for this reason.
  static WebViewOptions::Listener into(std::vector<std::string>& list) {
    return [&list](const std::string& text) { list.push_back(text); };
  }

  void visit(const std::string& url, const std::string& html) {
    // The answer is registered before the request that needs it.
    http.answer(url, 200, html);
    web.request(url);
    player.advance(1s);
  }

  void tapPage() {
    player.tap(Point{200, 150});
    player.advance(1s);
  }

  EventLoop loop{EventLoop::Clock::Virtual};
  fakes::FakeHttp http{loop};
  Path resources = findResourceFolder().value_or("res");
  Stage stage{loop, resources};
  driver::Driver player{stage};
  std::vector<std::string> requests;
  std::vector<std::string> errors;
  std::vector<std::string> outsideLinks;
  WebView web = WebView::create(stage.sceneLayer(), http,
                                {{0, 0, 400, 300}, into(requests), into(errors), into(outsideLinks)});
};

TEST_F(WebViewTest, LinksLeadToPagesToAnchorsAndOutside) {
  http.answer("https://a.test/rules/2.html", 200,
              linkTo("#end") + "<div style='height:900px'></div><div id=end>" + linkTo("mailto:a@a.test"));
  visit("https://a.test/rules/1.html", linkTo("2.html"));
  tapPage();
  EXPECT_EQ(web.url(), "https://a.test/rules/2.html");
  // The same point is tapped twice. The first tap follows `#end` and scrolls down without a
  // request, which brings the mail link under the point for the second.
  tapPage();
  tapPage();
  EXPECT_THAT(outsideLinks, ElementsAre("mailto:a@a.test"));
  EXPECT_EQ(http.requests.size(), 2);
}

TEST_F(WebViewTest, FailuresAreReportedAndThePageStays) {
  visit("https://a.test/good", "Good");
  http.answer("https://a.test/gone", 404, "");
  http.hang("https://a.test/slow");
  for (const char* url : {"https://a.test/gone", "https://a.test/slow", "file:///rules/index.html"}) {
    web.request(url);
    // A minute of virtual time is enough for the request that never gets an answer to time out.
    player.advance(60s);
  }
  EXPECT_THAT(errors, ElementsAre(HasSubstr("404"), HasSubstr("Timeout"), HasSubstr("cannot be shown")));
  // The address changes only with a page that is shown, so after three failures it is still the
  // last good one.
  EXPECT_EQ(web.url(), "https://a.test/good");
}

TEST_F(WebViewTest, NonsenseIsShownAsWellAsItCanBe) {
  const std::string pages[] = {
      "",
      readFile(resources / "bgs/cardGrain.jpg").value(),
      "<html style='display:none'><a href>x",
      "<p style='font-size:0'>a<p style='font-size:99999px; margin:-9999px'>b",
      "<base href><link rel=stylesheet><img><meta http-equiv=refresh><table><td colspan=0 rowspan=99>",
      "<div style='height:2000000000px; border:9px solid; border-radius:900px; overflow:hidden'>a",
  };
  int number = 0;
  for (const std::string& page : pages) {
    // Each page has its own address, so the check at the end proves that this page was accepted,
    // and that neither scrolling nor tapping led away from it.
    const std::string url = "https://a.test/" + std::to_string(++number);
    visit(url, page);
    player.wheel({200, 150}, -3);
    tapPage();
    EXPECT_EQ(web.url(), url);
  }
}

TEST_F(WebViewTest, ARemotePageCannotLeadIntoTheDevice) {
  visit("https://a.test/", "<meta http-equiv=refresh content='0;url=file:///rules/index.html'>" +
                               linkTo("file:///rules/index.html") + "<img src='http://127.0.0.1/x'>");
  tapPage();
  EXPECT_EQ(web.url(), "https://a.test/");
  // The one request is for the page itself: the refresh, the link and the picture on the loopback
  // address caused none.
  EXPECT_EQ(http.requests.size(), 1);
  EXPECT_THAT(outsideLinks, ElementsAre());

  // The same file is asked for on behalf of two pages. It is refused to the remote one and given
  // to the bundled one.
  PageResources remote(http, resources, "https://a.test/");
  PageResources bundled(http, resources, bundledUrl("rules/index.html"));
  EXPECT_EQ(remote.get("file:///falquinUA.html"), "");
  EXPECT_NE(bundled.get("file:///falquinUA.html"), "");
  // Even a bundled page gets nothing from outside the resources, whether the way up is written
  // plainly or escaped, or the path is absolute.
  for (const char* url : {"file:///../run.sh", "file:///%2E%2E/run.sh", "file:////etc/passwd"}) {
    EXPECT_EQ(bundled.get(url), "") << url;
  }
}

TEST_F(WebViewTest, StyleSheetsAndTheirPicturesAreFetchedAndPainted) {
  http.answer("https://a.test/css/a.css", 200,
              "@import 'a.css'; html { background: #102030 } body { margin: 0 }"
              "div { height: 100px; background: url(paper.jpg) }");
  http.answer("https://a.test/css/paper.jpg", 200, readFile(resources / "bgs/gameViewBG.jpg").value());
  const std::string html = "<link rel=stylesheet href=css/a.css><div></div><img src=broken.png>";
  PageResources fetched(http, resources, "https://a.test/");
  std::optional<HtmlPage> page;
  // Building the page reveals which resources it lacks. They are fetched and the page is built
  // again, since a style sheet that has arrived can name further pictures. The loop ends when a
  // build asks for nothing new, so the missing `broken.png` must count as settled too.
  while (page.emplace(html, "https://a.test/", Size{50, 300}, fetched), fetched.hasUnfetched()) {
    fetched.fetch([] {});
    player.advance(1s);
  }
  page->layOut();
  constexpr std::uint32_t kBackground = 0xFF102030;
  // At a scale of 2 the `div` of 100 covers the rows 0 to 199. Row 198 is therefore all picture,
  // and row 200 is all background.
  EXPECT_THAT(page->paint(198, 1, 2).pixels, testing::Each(testing::Ne(kBackground)));
  EXPECT_THAT(page->paint(200, 1, 2).pixels, testing::Each(kBackground));
}

TEST_F(WebViewTest, AHiddenViewLearnsTheUserAgentAndMayBeRemovedOnTheSpot) {
  // Declared apart from its creation because the listener refers to it.
  WebView hidden;
  hidden = WebView::create(stage.sceneLayer(), http,
                           {.area = {0, -742, 5, 5},
                            .onRequest =
                                [&](const std::string& url) {
                                  requests.push_back(url);
                                  // The second request is the one the page makes by itself, with
                                  // the user agent at its end. Removing the view here destroys it
                                  // in the middle of its own callback, which has to be harmless.
                                  if (requests.size() == 2) hidden.remove();
                                },
                            .onError = into(errors)})
               .hide();
  hidden.requestResource("falquinUA.html");
  player.advance(1s);
  EXPECT_THAT(requests,
              ElementsAre(EndsWith("falquinUA.html"), EndsWith(std::string("userAgent=") + kUserAgent)));
  EXPECT_THAT(errors, ElementsAre());
}

TEST_F(WebViewTest, TheRulebookNeedsNoNetwork) {
  web.requestResource("rules/index.html");
  player.advance(1s);
  EXPECT_THAT(web.url(), EndsWith("rules/index.html"));
  // The page is read from the resources, so the HTTP client is never asked.
  EXPECT_TRUE(http.requests.empty());
}

}  // namespace
}  // namespace velmora::platform
