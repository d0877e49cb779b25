// The wizard's player packages: entering step 5 writes the full package into
// the preview folder and shows its sample page; entering step 7 saves it
// into the project folder; closing the window removes the last preview.

#include "audio/SndRec.h"
#include "common/VwaError.h"
#include "package/PackageWriter.h"
#include "wizard/MainWindow.h"
#include "wizard/PreviewBrowser.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>

TPlayerSettings TMainForm::PlayerSettings() const
{
    // Every value starts as the start value of its control; the values of
    // the steps whose controls the window has are read from them.
    TPlayerSettings settings;
    settings.UseBGLoop = UseBGLoop->isChecked();
    settings.SelectedLoopIndex = SelectedLoopIndex;
    settings.StartLoopVolume = StartLoopVol->value();
    settings.BGLoopVolume = BGLoopVol->value();
    settings.LeadTimeSeconds = LeadTime->value();
    settings.EndTimeSeconds = EndTime->value();
    settings.FadeUp = FadeUp->isChecked();
    settings.FadeOut = FadeOut->isChecked();
    settings.ProjectName = ProjectName->text();
    return settings;
}

TPackageWriter &TMainForm::PackageWriter()
{
    if (!Writer) {
        TPackageServices services;
        services.SaveRecording = [this] { return VoiceToEncode(); };
        services.EncodeToMP3 = [this](const QString &source, const QString &destination,
                                      const std::function<void()> &meanwhile) {
            EncodeToMP3(source, destination, meanwhile);
        };
        services.ShowScriptTag = [this](const QString &tag) { ShowScriptTag(tag); };
        Writer = std::make_unique<TPackageWriter>(PackageFiles, SamplePagePath, services);
    }
    return *Writer;
}

void TMainForm::WritePlayerPackage(const QString &ParentFolder, bool DesignOnly)
{
    PackageWriter().WritePlayerPackage(PlayerSettings(), ParentFolder, DesignOnly);
}

void TMainForm::SaveProjectFiles()
{
    PackageWriter().SaveProjectFiles(PlayerSettings(), ProjectFolder->text());
}

void TMainForm::ShowFullPreview()
{
    // The page as today's visitors see it: no Flash runtime, so the
    // package's HTML5 player plays it.
    FullPreviewBrowser()->Navigate(QUrl::fromLocalFile(SamplePagePath));
}

void TMainForm::ShowScriptTag(const QString &tag)
{
    // The user may have scrolled the long line to copy a part of it.
    const int scrolled = Memo1->horizontalScrollBar()->value();
    Memo1->setPlainText(tag + QLatin1Char('\n'));
    Memo1->horizontalScrollBar()->setValue(scrolled);
}

void TMainForm::FormDestroy()
{
    if (!Writer)
        return;
    try {
        Writer->DeletePackageFiles(PreviewFolder());
    } catch (const EVwaError &) {
        // Without a temporary folder there is no preview to remove.
    }
}

QString TMainForm::VoiceToEncode()
{
    const QString file = Recorder->SaveRecording();
    // An empty recording would make a player with nothing to say.
    if (Recorder->MediaPlayer()->Length() <= 0)
        throw EVwaError(QStringLiteral(
            "There is no voice message yet. Record one or load a sound file in step 1."));
    return file;
}
