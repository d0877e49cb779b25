// The project-name rule: the name becomes a folder inside the chosen one.

#include "package/ProjectName.h"

#include <gtest/gtest.h>

// Checks which project names may become a folder: IsValidProjectName gives the verdict,
// ProjectNameProblem the reason, and HasBadSymbols searches a text for characters of a given set.
struct TProjectNameCase {
    const char *Name;
    bool Valid;
};

class ProjectNameTest : public testing::TestWithParam<TProjectNameCase>
{
};

TEST_P(ProjectNameTest, IsAcceptedOrRefusedWithAReason)
{
    const QString name = QString::fromUtf8(GetParam().Name);
    // Both functions must agree: a name is valid exactly when its problem text is empty.
    EXPECT_EQ(IsValidProjectName(name), GetParam().Valid);
    EXPECT_EQ(ProjectNameProblem(name).isEmpty(), GetParam().Valid);
}

// "." and ".." are refused because they mean the folder itself and its parent, while "..." and
// ".hidden" are ordinary names. The line separator U+2028 is refused like the other line breaks;
// accented letters pass.
INSTANTIATE_TEST_SUITE_P(
    Names, ProjectNameTest,
    testing::Values(TProjectNameCase{"Project1", true}, TProjectNameCase{"My Project", true},
                    TProjectNameCase{"Bob's", true}, TProjectNameCase{"...", true},
                    TProjectNameCase{".hidden", true}, TProjectNameCase{"", false},
                    TProjectNameCase{".", false}, TProjectNameCase{"..", false},
                    TProjectNameCase{"my:project", false}, TProjectNameCase{"a\\b", false},
                    TProjectNameCase{"a/b", false}, TProjectNameCase{"why?", false},
                    TProjectNameCase{"*", false}, TProjectNameCase{"a|b", false},
                    TProjectNameCase{"\"q\"", false}, TProjectNameCase{"<b>", false},
                    // A line break would cut the embed script's lines.
                    TProjectNameCase{"a\nb", false}, TProjectNameCase{"a\rb", false},
                    TProjectNameCase{"tab\there", false}, TProjectNameCase{"a\u2028b", false},
                    TProjectNameCase{"Caf\u00e9 \u00fcber", true}));

TEST(HasBadSymbols, LooksForAnyCharacterOfTheSet)
{
    EXPECT_TRUE(HasBadSymbols(QStringLiteral("A/B"), QLatin1String(kBadSymbols)));
    EXPECT_FALSE(HasBadSymbols(QStringLiteral("Audio"), QLatin1String(kBadSymbols)));
    // An empty set matches nothing, so even a colon passes here.
    EXPECT_FALSE(HasBadSymbols(QStringLiteral("a:b"), QString()));
}
