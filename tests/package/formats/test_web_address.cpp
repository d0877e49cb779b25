// The package's web address: what an owner may type, the form packages
// carry it in, and the package folder's address under it.

#include "package/TextLines.h"
#include "package/WebAddress.h"

#include <gtest/gtest.h>

namespace
{

struct TAddressCase {
    const char *Typed;
    const char *Normalized; // empty: refused
    const char *Problem;    // a part of the message for a refused one
    bool Warned;            // http: pages served over https refuse it
};

void PrintTo(const TAddressCase &c, std::ostream *out)
{
    *out << '"' << c.Typed << '"';
}

class WebAddressTest : public testing::TestWithParam<TAddressCase>
{
};

} // namespace

TEST_P(WebAddressTest, IsTakenInItsOwnFormOrRefusedSayingWhy)
{
    const TAddressCase &c = GetParam();
    const QString typed = QString::fromUtf8(c.Typed);
    EXPECT_EQ(NormalizedWebAddress(typed), QString::fromUtf8(c.Normalized));
    const QString problem = WebAddressProblem(typed);
    if (*c.Problem) {
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.Problem))) << problem.toStdString();
    } else {
        EXPECT_EQ(problem, QString());
    }
    EXPECT_EQ(!WebAddressWarning(typed).isEmpty(), c.Warned);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, WebAddressTest,
    testing::Values(
        TAddressCase{"", "", "", false}, TAddressCase{"   ", "", "", false},
        TAddressCase{"https://www.myshop.com/audio/", "https://www.myshop.com/audio/", "", false},
        TAddressCase{"  HTTPS://WWW.MyShop.com/audio  ", "https://www.myshop.com/audio/", "",
                     false},
        TAddressCase{"http://www.myshop.com", "http://www.myshop.com/", "", true},
        TAddressCase{"https://shop.example:8443/a/../audio/", "https://shop.example:8443/audio/",
                     "", false},
        TAddressCase{"https://shop.example/Bäckerei/o'neil x/",
                     "https://shop.example/B%C3%A4ckerei/o%27neil%20x/", "", false},
        TAddressCase{"https://münchen.example/", "https://xn--mnchen-3ya.example/", "", false},
        TAddressCase{"www.myshop.com/audio/", "", "https://", false},
        TAddressCase{"ftp://www.myshop.com/audio/", "", "https://", false},
        TAddressCase{"javascript:alert(1)", "", "https://", false},
        TAddressCase{"file:///var/www/audio/", "", "https://", false},
        TAddressCase{"https:///audio/", "", "no site", false},
        TAddressCase{"https://owner:secret@www.myshop.com/", "", "password", false},
        TAddressCase{"https://www.myshop.com/audio/?lang=de", "", "\"?\"", false},
        TAddressCase{"https://www.myshop.com/audio/#player", "", "\"#\"", false}));

TEST(PackageWebAddress, IsTheFolderOfTheNamedPackageUnderTheAddress)
{
    const QString audio = QStringLiteral("https://www.myshop.com/audio/");
    EXPECT_EQ(PackageWebAddress(audio, QStringLiteral("Promo")),
              QStringLiteral("https://www.myshop.com/audio/Promo/"));
    EXPECT_EQ(PackageWebAddress(audio, QStringLiteral("Bäckerei Süß & Co's #1")),
              QStringLiteral("https://www.myshop.com/audio/"
                             "B%C3%A4ckerei%20S%C3%BC%C3%9F%20%26%20Co%27s%20%231/"));
    EXPECT_EQ(PackageWebAddress(QString(), QStringLiteral("Promo")), QString());

    EXPECT_EQ(ParentWebAddress(QStringLiteral("https://www.myshop.com/audio/Promo/")), audio);
    EXPECT_EQ(ParentWebAddress(QStringLiteral("https://www.myshop.com/Promo/")),
              QStringLiteral("https://www.myshop.com/"));
    for (const char *none : {"https://www.myshop.com/", "Promo/", "/audio/Promo/", ""})
        EXPECT_EQ(ParentWebAddress(QLatin1String(none)), QString()) << none;
}
