// The wizard's flow without a window: the step table, the rules for leaving
// a step, and which sample rates go with which bit rate.

#include "flow/EncodingRules.h"
#include "flow/WizardFlow.h"
#include "support/Captions.h"

#include <QtTest>

// Checks the wizard's decision functions as plain calls on values, with no widget created. Qt Test
// pairs each test slot with the slot of the same name ending in _data: that one runs first and
// fills a table, then the test slot runs once for each row. The two halves share nothing but the
// column names and types, so a name or type changed in one must be changed in the other. Inputs
// are fetched by name, while expected results are compared through the column named in QTEST.
class TestWizardFlow : public QObject
{
    Q_OBJECT

  private slots:
    void stepTable_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("nextCaption");
        QTest::addColumn<bool>("backShown");
        QTest::addColumn<bool>("nextShown");
        // Step 1 is the only row with two panel captions and the only one without Back.
        QTest::newRow("1") << 1
                           << QStringList{"Step 1. Record New Audio Or Use Existing Audio",
                                          "Audio Recorder And Player"}
                           << "Next >" << false << true;
        QTest::newRow("2") << 2 << QStringList{"Step 2. Select Background Audio Loop"} << "Next >"
                           << true << true;
        QTest::newRow("3")
            << 3 << QStringList{"Step 3. Select Vantor Web Audio Player Style, Color And Size"}
            << "Next >" << true << true;
        QTest::newRow("4") << 4 << QStringList{"Step 4. Set Auto-Play And Auto-Send To URL Options"}
                           << "Next >" << true << true;
        QTest::newRow("5") << 5 << QStringList{"Step 5. Preview Your Vantor Web Audio Player"}
                           << "Next >" << true << true;
        QTest::newRow("6")
            << 6 << QStringList{"Step 6. Select A Project Name And Save Vantor Web Audio Files"}
            << "Save All >" << true << true;
        // The last step hides Next, yet its row still has to carry the ordinary "Next >" caption.
        QTest::newRow("7") << 7 << QStringList{"Step 7. Vantor Web Audio Player Complete"}
                           << "Next >" << true << false;
    }
    void stepTable()
    {
        QFETCH(int, step);
        const TStepRow &row = StepRow(step);
        // Guards the lookup itself: a table read one place off would return a row with another
        // number.
        QCOMPARE(row.Number, step);
        QTEST(row.PanelCaptions, "captions");
        // The caption as it shows; its access key is the keyboard tests' part.
        QTEST(WithoutAccessKey(row.NextCaption), "nextCaption");
        QTEST(row.BackShown, "backShown");
        QTEST(row.NextShown, "nextShown");
    }

    // Only the style, options and project steps have rules of their own:
    // the style and a send-on address that is no web page hold Next, a
    // project name holds both Next and Back.
    void leavingRules_data()
    {
        // The four validity columns are inputs; next and back are the expected answers. Values in
        // a row are matched to columns by position.
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("styleValid");
        QTest::addColumn<bool>("jumpAllowed");
        QTest::addColumn<bool>("nameValid");
        QTest::addColumn<bool>("webAddressValid");
        QTest::addColumn<bool>("next");
        QTest::addColumn<bool>("back");
        // With all four facts false these steps must still allow both directions, which shows that
        // they look at none of them.
        for (int step : {1, 2, 5, 7})
            QTest::addRow("step %d, nothing valid", step)
                << step << false << false << false << false << true << true;
        QTest::newRow("style invalid") << 3 << false << false << true << true << false << true;
        QTest::newRow("style valid") << 3 << true << false << false << true << true << true;
        QTest::newRow("address not allowed")
            << 4 << false << false << false << true << false << true;
        // Only the jump address is good for this step's own rule; style and name are invalid, so a
        // rule borrowed from step 3 or 6 would fail here.
        QTest::newRow("address allowed") << 4 << false << true << false << true << true << true;
        // The other three facts are true, so the name alone must account for both refusals.
        QTest::newRow("name invalid") << 6 << true << true << false << true << false << false;
        QTest::newRow("name valid") << 6 << false << false << true << true << true << true;
        // A web address that is no http:// or https:// one holds Next, not Back.
        QTest::newRow("web address invalid") << 6 << true << true << true << false << false << true;
    }
    void leavingRules()
    {
        QFETCH(int, step);
        QFETCH(bool, styleValid);
        QFETCH(bool, jumpAllowed);
        QFETCH(bool, nameValid);
        QFETCH(bool, webAddressValid);
        // A new value for each row, so no fact carries over from the row before. VoiceOpen keeps
        // its default here.
        TStepFacts facts;
        facts.StyleValid = styleValid;
        facts.JumpURLAllowed = jumpAllowed;
        facts.ProjectNameValid = nameValid;
        facts.WebAddressValid = webAddressValid;
        QTEST(MayGoNext(step, facts), "next");
        QTEST(MayGoBack(step, facts), "back");
    }

    // Next on step 1 without a sound the recorder can play says why.
    void goNextProblems_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("voiceOpen");
        QTest::addColumn<bool>("refused");
        QTest::newRow("step 1, sound") << 1 << true << false;
        QTest::newRow("step 1, no sound") << 1 << false << true;
        // A missing sound matters only when leaving step 1; step 2 must report no problem.
        QTest::newRow("step 2, no sound") << 2 << false << false;
    }
    void goNextProblems()
    {
        QFETCH(int, step);
        QFETCH(bool, voiceOpen);
        QFETCH(bool, refused);
        TStepFacts facts;
        facts.VoiceOpen = voiceOpen;
        const QString problem = GoNextProblem(step, facts);
        // An empty text means that the step may be left. Only part of a refusal's wording is
        // checked, so the rest can change freely.
        QCOMPARE(!problem.isEmpty(), refused);
        if (refused)
            QVERIFY(problem.contains(QStringLiteral("cannot be played")));
    }

    void sampleRatesOffered_data()
    {
        QTest::addColumn<int>("kilobits");
        // The lists must match in length and order, not just in content.
        QTest::addColumn<QList<double>>("rates");
        for (int b : {8, 16})
            QTest::addRow("%d", b) << b << QList<double>{11.025, 22.05};
        for (int b : {32, 64, 128})
            QTest::addRow("%d", b) << b << QList<double>{11.025, 22.05, 44.1, 48.0};
        QTest::newRow("256") << 256 << QList<double>{44.1, 48.0};
    }
    void sampleRatesOffered()
    {
        QFETCH(int, kilobits);
        QTEST(AllowedSampleRates(kilobits), "rates");
    }

    // A change of the bit rate moves a rate no longer offered; encoding
    // also sends 256 kbit/s out at 44.1 kHz whatever was chosen.
    void forcedRates_data()
    {
        QTest::addColumn<int>("kilobits");
        QTest::addColumn<double>("chosen");
        QTest::addColumn<double>("afterChange");
        QTest::addColumn<double>("encoded");
        // The only row where the two results differ: 48 is offered at 256, so the change keeps it,
        // but encoding turns it into 44.1.
        QTest::newRow("256 at 48") << 256 << 48.0 << 48.0 << 44.1;
        QTest::newRow("256 at 22.05") << 256 << 22.05 << 44.1 << 44.1;
        QTest::newRow("256 at 11.025") << 256 << 11.025 << 44.1 << 44.1;
        QTest::newRow("256 at 44.1") << 256 << 44.1 << 44.1 << 44.1;
        // 48 is not offered at 8 kbit/s, so the rate drops to 22.05, the higher of the two that
        // are.
        QTest::newRow("8 at 48") << 8 << 48.0 << 22.05 << 22.05;
        QTest::newRow("16 at 44.1") << 16 << 44.1 << 22.05 << 22.05;
        QTest::newRow("16 at 11.025") << 16 << 11.025 << 11.025 << 11.025;
        QTest::newRow("8 at 22.05") << 8 << 22.05 << 22.05 << 22.05;
        QTest::newRow("32 at 48") << 32 << 48.0 << 48.0 << 48.0;
        QTest::newRow("128 at 11.025") << 128 << 11.025 << 11.025 << 11.025;
        QTest::newRow("64 at 44.1") << 64 << 44.1 << 44.1 << 44.1;
    }
    void forcedRates()
    {
        QFETCH(int, kilobits);
        QFETCH(double, chosen);
        QTEST(SampleRateForBitRate(kilobits, chosen), "afterChange");
        // This gets the rate as first chosen, not the one corrected above, so it must replace a
        // rate not offered by itself: 16 with 44.1 gives 22.05. The cast is needed because braces
        // refuse to narrow an int.
        const TEncodingChoices forced = WithForcedSampleRate({quint16(kilobits), false, chosen});
        QTEST(forced.SampleRateKHz, "encoded");
        QCOMPARE(int(forced.Kilobits), kilobits);
    }
};

// Starts a QCoreApplication, so the test needs no display. The .moc file is included because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestWizardFlow)
#include "test_wizard_flow.moc"
