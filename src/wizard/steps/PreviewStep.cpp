#include "wizard/steps/PreviewStep.h"

#include "common/ProgramLanguage.h"
#include "common/VwaError.h"
#include "package/PackageFile.h"
#include "package/PackageWriter.h"
#include "package/PreviewPage.h"
#include "wizard/steps/FormControls.h"
#include "wizard/steps/PreviewBrowser.h"
#include "wizard/steps/StepPanel.h"

#include <QFile>
#include <QPushButton>
#include <QUrl>

namespace
{

// The first player on the page, clicked as a visitor clicks it: its start
// button (Play, or Play/Pause alone) when it does not play, its Pause button
// (the second of Play, Pause and Stop, or Play/Pause alone) while it does.
const char *const kPlayOrPauseScript = R"((function () {
  const host = document.querySelector('.vantor-web-audio-player');
  if (!host) return '';
  const buttons = (host.shadowRoot || host).querySelectorAll('button');
  const state = host.getAttribute('data-state');
  const playing = state === 'playing' || state === 'waiting';
  const button = buttons[playing && buttons.length > 1 ? 1 : 0];
  if (button) button.click();
  return host.getAttribute('data-state');
})())";

} // namespace

TPreviewStep::TPreviewStep(TWizardContext &context) : TWizardStep(context, 5)
{
    Step3_Panel = AddPanel("Step3_Panel", kStepArea);
    // In the window's row of buttons, left of Back; shown with the step's
    // panel (it carries the step's tag).
    PlayPreview = MakeButton(Context.Window, "PlayPreview", tr("&Play or pause the preview"),
                             QRect(294, 452, 200, 23));
    SetTag(PlayPreview, Number());
    PlayPreview->hide();
    connect(PlayPreview, &QPushButton::clicked, this, &TPreviewStep::PlayPreviewClick);
}

void TPreviewStep::PlayPreviewClick()
{
    if (PreviewBrowser)
        PreviewBrowser->RunJavaScript(QLatin1String(kPlayOrPauseScript), nullptr);
}

void TPreviewStep::Enter()
{
    Context.PackageWriter().WritePlayerPackage(Context.PlayerSettings(), PreviewFolder(), false);
    // The sample page's player on a page as an owner's page is made, in the
    // wizard's language.
    QFile sample(Context.SamplePagePath);
    if (!sample.open(QIODevice::ReadOnly))
        throw EVwaError(tr("Cannot read the sample page \"%1\": %2")
                            .arg(Context.SamplePagePath, sample.errorString()));
    // One preview page at a time: a page of an earlier project name goes.
    const QString page = ::PreviewPagePath(Context.SamplePagePath);
    if (!PreviewPage.isEmpty() && PreviewPage != page)
        QFile::remove(PreviewPage);
    PreviewPage = page;
    WriteFileReplacing(PreviewPage, PreviewPageText(sample.readAll(), ProgramLanguage(),
                                                    tr("Preview of your player")));
    FullPreviewBrowser()->Navigate(QUrl::fromLocalFile(PreviewPage));
}

TPreviewBrowser *TPreviewStep::FullPreviewBrowser()
{
    if (!PreviewBrowser) {
        PreviewBrowser = CreatePreviewBrowser(Step3_Panel);
        PreviewBrowser->setObjectName(QStringLiteral("FullPreviewBrowser"));
        PreviewBrowser->setGeometry(16, 40, 537, 345);
        PreviewBrowser->show();
    }
    return PreviewBrowser;
}
