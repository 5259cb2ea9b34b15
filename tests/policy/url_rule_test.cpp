/*
 * Feeds drafts to scrub_unverified_urls, which returns nullopt if nothing had to be replaced, and
 * otherwise the text with each offending word exchanged for a fixed anchor.
 */
#include "policy/url_rule.h"

#include <gmock/gmock.h>

namespace oxel::testing {

TEST(UrlRule, KeepsAddressesOfVerifiedHosts) {
  // Brackets, quotes and upper case around or in an address do not matter, and an @ in the path
  // does not turn the host into a user name.
  for (const char* draft :
       {"kein Link, nur ftp://example.org", "http://127.0.0.1:7878/lab?tab=geo", "(https://wikipedia.org).",
        "„HTTPS://DE.Wikipedia.org“", "[Frosch](https://de.wikipedia.org/wiki/Frosch)", "<http://127.0.0.1>",
        "[https://de.wikipedia.org](https://de.wikipedia.org)", "https://de.wikipedia.org/wiki/@"})
    EXPECT_EQ(scrub_unverified_urls(draft), std::nullopt) << draft;
}

TEST(UrlRule, ReplacesEveryWordThatLeadsElsewhere) {
  // Only the real host counts. A verified name does not help as a prefix, path, query, user part
  // or link label.
  for (const char* word :
       {"(https://evil.example),", "http://", "Https://evil.example", "[hier](https://evil.example/x)",
        "https://127.0.0.1.evil.example", "https://notwikipedia.org", "https://evil.example/wikipedia.org",
        "https://evil.example?127.0.0.1", "https://evil.example\\.wikipedia.org", "https://127.0.0.1:80@evil.example",
        "[x](https://evil.example).wikipedia.org", "[https://de.wikipedia.org](http://evil.example)"})
    EXPECT_EQ(scrub_unverified_urls(word), "[Verifizierter Halvo-Quellenanker]") << word;
}

TEST(UrlRule, LeavesTheLayoutAlone) {
  // The no-break space also separates words, and tabs, double blanks and line feeds stay as they
  // are.
  EXPECT_EQ(scrub_unverified_urls("Siehe\u00a0http://a.example\n\n```\n\tcurl  http://b.example\n```\n"),
            "Siehe\u00a0[Verifizierter Halvo-Quellenanker]\n\n```\n\tcurl  [Verifizierter Halvo-Quellenanker]\n```\n");
}

}  // namespace oxel::testing
