// Access keys (Alt and the underlined letter) on every step, in the language
// the test runs in (VWA_TEST_LANG): every button, check box and radio button
// whose caption has a letter, and every caption that names a control (a
// label with a buddy), has one; no two controls shown together share one,
// Back, Next and Close included; and pressing one reaches its control (a
// button is pressed, a caption's control takes the focus).

#include "common/ProgramLanguage.h"
#include "recorder/SndRec.h"
#include "support/AudioFiles.h"
#include "support/WizardWindow.h"
#include "wizard/MainWindow.h"
#include "wizard/steps/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// The control a caption's access key reaches, with the caption.
struct TAccessKey {
    QWidget *Captioned; // the button, or the label
    QWidget *Reached;   // the button, or the label's buddy
    QString Caption;
};

bool HasLetter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The window's controls shown now that carry, or should carry, an access key.
QList<TAccessKey> CaptionedControls(QWidget *window)
{
    QList<TAccessKey> found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (HasLetter(button->text()))
                found << TAccessKey{button, button, button->text()};
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->buddy())
                found << TAccessKey{label, label->buddy(), label->text()};
        }
    }
    return found;
}

} // namespace

class TestKeyboardAccessKeys : public QObject
{
    Q_OBJECT

    QTemporaryDir Work;

    // The access keys of the controls shown now: each captioned control has
    // one, none shares it, and pressing it reaches the control.
    static void CheckAccessKeys(QWidget *form, const QString &step, QStringList &problems,
                                int &pressed)
    {
        auto *close = Find<QWidget>(form, "CancelButton");
        QHash<QKeySequence, QString> taken;
        for (const TAccessKey &key : CaptionedControls(form)) {
            const QString where = QStringLiteral("step %1: %2 \"%3\"")
                                      .arg(step, key.Captioned->objectName(), key.Caption);
            const QKeySequence sequence = QKeySequence::mnemonic(key.Caption);
            if (sequence.isEmpty()) {
                problems << where + QStringLiteral(" has no access key");
                continue;
            }
            if (taken.contains(sequence)) {
                problems << where +
                                QStringLiteral(" has the access key of %1").arg(taken[sequence]);
                continue;
            }
            taken.insert(sequence, where);
            if (!key.Reached->isEnabled())
                continue; // nothing to reach now
            // Pressed with the control's own handlers kept out: the key is
            // tested, not what the control does.
            auto *button = qobject_cast<QAbstractButton *>(key.Reached);
            // A box or choice pressed quietly is put back as it was after,
            // with its group: the window stays as its handlers left it.
            QList<std::pair<QAbstractButton *, bool>> states;
            if (button && button->isCheckable())
                for (QAbstractButton *b : button->parentWidget()->findChildren<QAbstractButton *>(
                         Qt::FindDirectChildrenOnly))
                    states << std::pair(b, b->isChecked());
            const QSignalBlocker quiet(key.Reached);
            if (!button)
                close->setFocus(Qt::TabFocusReason);
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : form, sequence[0].key(),
                            sequence[0].keyboardModifiers());
            ++pressed;
            const bool reached = button ? button->isDown() : key.Reached->hasFocus();
            if (!reached)
                problems << where + QStringLiteral(" is not reached by %1")
                                        .arg(sequence.toString(QKeySequence::NativeText));
            // The button's press ends while its signals are still held.
            if (button && !QTest::qWaitFor([button] { return !button->isDown(); }))
                problems << where + QStringLiteral(" stays pressed");
            for (const auto &[b, checked] : states) {
                const QSignalBlocker alsoQuiet(b);
                b->setChecked(checked);
            }
        }
    }

  private slots:
    void initTestCase() { qInfo("language %s", qPrintable(ProgramLanguage())); }

    void accessKeysOnEveryStep()
    {
        const QString voice = Work.filePath(QStringLiteral("voice.wav"));
        QVERIFY(WriteToneWav(voice, 22050, 1, 1.0));
        TMainForm form(nullptr, TMainForm::TStepCreation::AllAtOnce);
        Find<QLineEdit>(&form, "ProjectFolder")->setText(Work.path());
        // The loop's settings are enabled, as once the box is ticked.
        Find<QCheckBox>(&form, "UseBGLoop")->setChecked(true);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        QStringList problems;
        int pressed = 0;
        // Step 1 with each source: its buttons change with it.
        for (const char *source : {"SavedButton", "PackageButton", "RecordButton"}) {
            Find<QRadioButton>(&form, source)->setChecked(true);
            CheckAccessKeys(&form, QStringLiteral("1 (%1)").arg(QLatin1String(source)), problems,
                            pressed);
        }
        Find<QRadioButton>(&form, "SavedButton")->setChecked(true);
        Find<TSoundRecorder>(&form, "Recorder")->LoadFile(voice);
        for (int step = 2; step <= 7; ++step) {
            form.ShowStep(step);
            QCOMPARE(form.CurrentStep(), step);
            CheckAccessKeys(&form, QString::number(step), problems, pressed);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY2(pressed > 30, qPrintable(QString::number(pressed)));
    }
};

int main(int argc, char **argv)
{
    // A temporary folder of its own: the test goes through every step, and
    // the preview packages of its runs in the other languages, at the same
    // time, must not meet it.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TApplication app(argc, argv);
    if (!qEnvironmentVariableIsEmpty("VWA_TEST_LANG"))
        SetProgramLanguage(qEnvironmentVariable("VWA_TEST_LANG"));
    InstallProgramTranslations();
    TestKeyboardAccessKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_keyboard_access_keys.moc"
