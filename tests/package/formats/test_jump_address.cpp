// The send-on address: web pages only (http, https, or relative to the
// page), with the scheme read as a browser reads it.

#include "package/JumpAddress.h"

#include <gtest/gtest.h>

// Runs addresses through JumpURLScheme and JumpURLProblem: the first gives the scheme in lower
// case, or nothing for a relative address, and the second an empty text when the address may be
// used. One table drives both, so the scheme read and the verdict are checked on the same input. A
// separate test pins the wording of a refusal.
struct TJumpCase {
    const char *Url;
    const char *Scheme; // as read; empty for a relative address
    bool Allowed;
};

class JumpSchemeTest : public testing::TestWithParam<TJumpCase>
{
};

TEST_P(JumpSchemeTest, OnlyWebPagesAreAllowed)
{
    const QString url = QString::fromUtf8(GetParam().Url);
    EXPECT_EQ(JumpURLScheme(url), QLatin1String(GetParam().Scheme));
    EXPECT_EQ(JumpURLProblem(url).isEmpty(), GetParam().Allowed);
}

// Leading blanks and control characters are skipped, and tabs and line breaks inside are dropped,
// so "java\tscr\nipt:" still reads as javascript. A drive letter counts as a scheme, which is why
// "C:\\site" gives "c" and is refused.
INSTANTIATE_TEST_SUITE_P(
    Schemes, JumpSchemeTest,
    testing::Values(
        TJumpCase{"http://", "http", true}, TJumpCase{"https://example.com/thanks", "https", true},
        TJumpCase{"HTTPS://EXAMPLE.COM", "https", true}, TJumpCase{"thanks.html", "", true},
        TJumpCase{"/shop/thanks.html?a=1&b=2", "", true}, TJumpCase{"../up.html", "", true},
        TJumpCase{"//example.com/x", "", true}, TJumpCase{"#top", "", true},
        TJumpCase{"?page=2", "", true}, TJumpCase{"", "", true},
        // A colon after something that is no scheme: a relative path.
        TJumpCase{"a b:c", "", true}, TJumpCase{"1http:x", "", true}, TJumpCase{"/x:y", "", true},
        TJumpCase{"page.html?time=10:30", "", true},
        TJumpCase{"javascript:alert(1)", "javascript", false},
        TJumpCase{"JavaScript:alert(1)", "javascript", false},
        TJumpCase{" \x01javascript:alert(1)", "javascript", false},
        TJumpCase{"java\tscr\nipt:alert(1)", "javascript", false},
        TJumpCase{"data:text/html,<b>hi</b>", "data", false},
        TJumpCase{"vbscript:msgbox(1)", "vbscript", false},
        TJumpCase{"file:///etc/passwd", "file", false},
        TJumpCase{"mailto:someone@example.com", "mailto", false},
        TJumpCase{"C:\\site\\thanks.html", "c", false}));

TEST(JumpScheme, TheProblemNamesTheScheme)
{
    // The message shows the scheme as read, so "Data:" appears as "data:".
    EXPECT_EQ(JumpURLProblem(QStringLiteral("Data:text/plain,x")),
              QStringLiteral("An address starting with \"data:\" cannot be used: visitors can only "
                             "be sent to web pages, with an address starting with http:// or "
                             "https:// or one relative to the page."));
}
