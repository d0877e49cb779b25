// setup.xml: the built-in template and how the wizard's choices fill it.

#include "package/SetupXml.h"
#include "package/TextLines.h"

#include <gtest/gtest.h>

namespace
{

const TSetupAudio kFullAudio{QStringLiteral("VantorWebAudio.mp3"),
                             QStringLiteral("VantorWebAudio-loop.mp3"), 4500};

} // namespace

TEST(SetupXmlTemplate, HasTheExactBytes)
{
    const QByteArray xml = ReadFile(QStringLiteral(":/SETUP_XML"));
    EXPECT_EQ(xml.size(), 725);
    // Equal counts mean there is no lone line feed. Unlike the HTML template, this one ends with a
    // break, so 18 breaks make 18 lines.
    EXPECT_EQ(xml.count("\r\n"), 18);
    EXPECT_EQ(xml.count('\n'), 18);
    EXPECT_TRUE(xml.startsWith("<0.Design param=\"---Design---\"/>\r\n"));
    EXPECT_TRUE(xml.contains("\r\n<7.AudioLenght param=\"---AudioTime---\"/>\r\n"));
    EXPECT_TRUE(xml.contains("\r\n<16.TimeOut param=\"---ChangeBGVolumeTime---\"/>\r\n"));
    EXPECT_TRUE(xml.endsWith("\r\n<17.ChangePaths=\"---ChangePaths---\">\r\n"));
}

TEST(FillSetupXml, FullPackageWithDefaultsAndALoop)
{
    TPlayerSettings settings;
    // Apart from the loop, the settings keep their start values, so the list below also pins those
    // values as they are written.
    settings.UseBGLoop = true;
    settings.SelectedLoopIndex = 0;
    // The last argument is false for a full package, which puts 1 into ChangePaths; the
    // design-only test passes true and gets 0.
    const QStringList lines = CrLfLines(FillSetupXml(settings, kFullAudio, false));
    const QStringList expected = {
        QStringLiteral("<0.Design param=\"1\"/>"),
        QStringLiteral("<1.ButtonCount param=\"3\"/>"),
        QStringLiteral("<2.Color param=\"0xFFFFFF\"/>"),
        QStringLiteral("<3.Autoplay param=\"0\"/>"),
        QStringLiteral("<4.Repeat param=\"0\"/>"),
        QStringLiteral("<5.AudioPath param=\"VantorWebAudio.mp3\"/>"),
        QStringLiteral("<6.LoopPath param=\"VantorWebAudio-loop.mp3\"/>"),
        QStringLiteral("<7.AudioLenght param=\"4500\"/>"),
        QStringLiteral("<8.AudioVolume param=\"100\"/>"),
        QStringLiteral("<9.StartLoopVolume param=\"100\"/>"),
        QStringLiteral("<10.BGLoopVolume param=\"20\"/>"),
        QStringLiteral("<11.LeadTime param=\"3000\"/>"),
        QStringLiteral("<12.AudioFadeOut param=\"0\"/>"),
        QStringLiteral("<13.LoopFadeUp param=\"0\"/>"),
        QStringLiteral("<14.LoopEndTime param=\"3000\"/>"),
        QStringLiteral("<15.URL param=\"\"/>"),
        QStringLiteral("<16.TimeOut param=\"5000\"/>"),
        QStringLiteral("<17.ChangePaths=\"1\">"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(FillSetupXml, DesignOnlyNamesNoAudio)
{
    // The loop is on and full audio is passed in, yet with the design-only flag both paths must
    // come out empty and the length 0.
    TPlayerSettings settings;
    settings.UseBGLoop = true;
    settings.DesignIndex = 3;
    settings.ButtonIndex = 0;
    const QStringList lines = CrLfLines(FillSetupXml(settings, kFullAudio, true));
    // Design and button count are not written as indexes: design index 3 gives 4, and button index
    // 0 gives one button.
    EXPECT_EQ(lines[0], QStringLiteral("<0.Design param=\"4\"/>"));
    EXPECT_EQ(lines[1], QStringLiteral("<1.ButtonCount param=\"1\"/>"));
    EXPECT_EQ(lines[5], QStringLiteral("<5.AudioPath param=\"\"/>"));
    EXPECT_EQ(lines[6], QStringLiteral("<6.LoopPath param=\"\"/>"));
    EXPECT_EQ(lines[7], QStringLiteral("<7.AudioLenght param=\"0\"/>"));
    EXPECT_EQ(lines[17], QStringLiteral("<17.ChangePaths=\"0\">"));
}

TEST(FillSetupXml, LoopAndOptionValuesComeFromTheirControls)
{
    // With the loop off the loop controls keep their values, and those are
    // written all the same.
    TPlayerSettings settings;
    // Red is the low byte of the number, so this is 0x563412 in memory and 0x123456 in the file.
    // Three different bytes make a swapped order show.
    settings.Color = 0x12 + 0x34 * 256 + 0x56 * 65536;
    settings.AutoPlay = true;
    settings.StartLoopVolume = 0;
    settings.BGLoopVolume = 65;
    settings.LeadTimeSeconds = 60;
    settings.EndTimeSeconds = 0;
    settings.FadeOut = true;
    settings.FadeUp = true;
    const QStringList lines =
        CrLfLines(FillSetupXml(settings, {QStringLiteral("VantorWebAudio.mp3"), {}, 61234}, false));
    EXPECT_EQ(lines[2], QStringLiteral("<2.Color param=\"0x123456\"/>"));
    EXPECT_EQ(lines[3], QStringLiteral("<3.Autoplay param=\"1\"/>"));
    EXPECT_EQ(lines[6], QStringLiteral("<6.LoopPath param=\"\"/>"));
    EXPECT_EQ(lines[7], QStringLiteral("<7.AudioLenght param=\"61234\"/>"));
    EXPECT_EQ(lines[9], QStringLiteral("<9.StartLoopVolume param=\"0\"/>"));
    EXPECT_EQ(lines[10], QStringLiteral("<10.BGLoopVolume param=\"65\"/>"));
    EXPECT_EQ(lines[11], QStringLiteral("<11.LeadTime param=\"60000\"/>"));
    EXPECT_EQ(lines[12], QStringLiteral("<12.AudioFadeOut param=\"1\"/>"));
    EXPECT_EQ(lines[13], QStringLiteral("<13.LoopFadeUp param=\"1\"/>"));
    EXPECT_EQ(lines[14], QStringLiteral("<14.LoopEndTime param=\"0\"/>"));
}

struct TJumpCase {
    bool Use;
    const char *Typed;
    const char *Written; // the value of line 15's param
};

class JumpAddressTest : public testing::TestWithParam<TJumpCase>
{
};

// The address arrives as typed: ordinary addresses are written unchanged,
// and the characters that would end or break the attribute become entities.
TEST_P(JumpAddressTest, IsWrittenIntoLine15)
{
    TPlayerSettings settings;
    settings.UseJumpURL = GetParam().Use;
    settings.JumpURL = QString::fromUtf8(GetParam().Typed);
    const QStringList lines = CrLfLines(FillSetupXml(settings, kFullAudio, false));
    // Guards the indexes below and shows that the address has not added a line.
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[15],
              QStringLiteral("<15.URL param=\"%1\"/>").arg(QString::fromUtf8(GetParam().Written)));
    EXPECT_EQ(lines[16], QStringLiteral("<16.TimeOut param=\"5000\"/>"));
}

// With the address switched off the value is empty, whatever was typed. An ampersand is escaped
// even where the typed text already looks like an entity: "&amp;" becomes "&amp;amp;", which reads
// back as the five characters typed.
INSTANTIATE_TEST_SUITE_P(
    Addresses, JumpAddressTest,
    testing::Values(
        TJumpCase{false, "http://", ""}, TJumpCase{false, "http://example.com/?a=1&b=2", ""},
        TJumpCase{true, "http://", "http://"},
        TJumpCase{true, "https://example.com/thanks.html", "https://example.com/thanks.html"},
        TJumpCase{true, "http://example.com/?a=1&b=2", "http://example.com/?a=1&amp;b=2"},
        TJumpCase{true, "http://x/\"><script>", "http://x/&quot;&gt;&lt;script&gt;"},
        TJumpCase{true, "http://x/&amp;", "http://x/&amp;amp;"}));

// Text that looks like a placeholder stays text and takes no later value.
TEST(FillSetupXml, PlaceholderTextInTheAddressLeavesLaterLinesIntact)
{
    TPlayerSettings settings;
    settings.UseJumpURL = true;
    settings.JumpURL = QStringLiteral("---ChangeBGVolumeTime------ChangePaths---");
    const QStringList lines = CrLfLines(FillSetupXml(settings, kFullAudio, false));
    EXPECT_EQ(lines[15],
              QStringLiteral("<15.URL param=\"---ChangeBGVolumeTime------ChangePaths---\"/>"));
    EXPECT_EQ(lines[16], QStringLiteral("<16.TimeOut param=\"5000\"/>"));
    EXPECT_EQ(lines[17], QStringLiteral("<17.ChangePaths=\"1\">"));
}
