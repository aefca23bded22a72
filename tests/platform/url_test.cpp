/*
 * Pins down the URL helpers with plain strings and no network: encoding and parsing queries,
 * deciding which addresses may serve as services, and resolving references against a page.
 */
#include "platform/net/url.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(Url, QueriesSurviveAnyText) {
  const Fields fields{{"a b", "x&y=z+é~"}, {"empty", ""}};
  EXPECT_EQ(encodeQuery(fields), "a%20b=x%26y%3Dz%2B%C3%A9~&empty=");
  EXPECT_EQ(queryOf(withQuery("https://a.test/p#top", fields)), fields);
  // New fields join an existing query with `&` and go before the fragment, which has to stay last.
  EXPECT_EQ(withQuery("https://a.test/?k=1#top", {{"n", "2"}}), "https://a.test/?k=1&n=2#top");
  // Parsing is lenient: `+` reads as a space, empty parts are skipped, a name alone gets an empty
  // value, and broken escapes are kept as they are.
  EXPECT_EQ(parseQuery("a=1+2&&flag&b=%zz%4"), (Fields{{"a", "1 2"}, {"flag", ""}, {"b", "%zz%4"}}));
}

TEST(Url, ServicesAreSecureOrOnThisDevice) {
  for (const char* url : {"https://a.test/x", "HTTPS://a.test", "http://127.0.0.1:80/x", "http://localhost/",
                          "http://[::1]:9/"}) {
    EXPECT_TRUE(isServiceUrl(url)) << url;
  }
  for (const char* url :
       {"", "a.test", "http://a.test", "http://127.0.0.1.a.test/", "http://127.0.0.1@a.test/",
        "http://localhost.a.test", "http://10.0.0.1", "file:///etc/passwd", "ftp://127.0.0.1/"}) {
    EXPECT_FALSE(isServiceUrl(url)) << url;
  }
}

TEST(Url, ReferencesResolveAgainstTheirPage) {
  const std::string page = "https://a.test/rules/index.html?v=1#old";
  EXPECT_EQ(resolveUrl(page, "../im/a.png"), "https://a.test/im/a.png");
  EXPECT_EQ(resolveUrl(page, "//b.test/c"), "https://b.test/c");
  // A bare fragment keeps the query of the page, while a new file name, as below, drops it.
  EXPECT_EQ(resolveUrl(page, "#ships"), "https://a.test/rules/index.html?v=1#ships");
  EXPECT_EQ(resolveUrl(page, "more.html#ships"), "https://a.test/rules/more.html#ships");
  EXPECT_EQ(resolveUrl(page, "mailto:x@a.test"), "mailto:x@a.test");
  EXPECT_EQ(resolveUrl("file:///res/rules/index.html", "a.png"), "file:///res/rules/a.png");
}

}  // namespace
}  // namespace velmora::platform
