#include "wizard/steps/LoopStep.h"

#include "audio/LoopCatalogue.h"
#include "audio/MP3Probe.h"
#include "common/TempDir.h"
#include "common/TempFiles.h"
#include "package/PackageReader.h"
#include "recorder/MediaModule.h"
#include "wizard/steps/Application.h"
#include "wizard/steps/FormControls.h"
#include "wizard/steps/StepPanel.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTreeWidget>
#include <QUrl>

namespace
{

const char *const kAuditionFileName = "vnw-soundtest.mp3";

// The list's picture: a pair of quavers.
QIcon LoopIcon()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 140));
    p.drawEllipse(QRectF(1.5, 10.5, 5, 4));
    p.drawEllipse(QRectF(8.5, 9, 5, 4));
    p.drawPolygon(QPolygonF({{5.5, 12.5}, {6.5, 12.5}, {6.5, 4}, {5.5, 4}}));
    p.drawPolygon(QPolygonF({{12.5, 11}, {13.5, 11}, {13.5, 2.5}, {12.5, 2.5}}));
    p.drawPolygon(QPolygonF({{5.5, 3.5}, {13.5, 1.5}, {13.5, 4}, {5.5, 6}}));
    return QIcon(picture);
}

// What the chosen loop's title shows before a loop is chosen. In English
// the label's own name, as the step has always shown it; the translations
// say that no loop is chosen yet.
QString NoLoopChosenText()
{
    //: Shown where the chosen loop's title goes while no loop is chosen: in English the label's
    //: name, kept as it always was; translate it as "No loop chosen".
    return TLoopStep::tr("SelectedLoop");
}

QSlider *MakeTrackBar(QWidget *parent, const char *name, QRect bounds, int position)
{
    auto *bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(bounds);
    bar->setRange(0, 100);
    bar->setTickInterval(5);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setValue(position);
    return bar;
}

// A track bar's value as a percentage, at the right end of the line above
// it, following the bar.
QLabel *MakePercentLabel(QWidget *parent, const char *name, QSlider *bar, int top)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(bar->geometry().right() - 59, top, 60, 13);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    const auto show = [label](int value) {
        //: A volume in per cent, as the language writes it ("100 %" in German).
        label->setText(TLoopStep::tr("%1%").arg(QLocale().toString(value)));
    };
    QObject::connect(bar, &QSlider::valueChanged, label, show);
    show(bar->value());
    return label;
}

QSpinBox *MakeSpinEdit(QWidget *parent, const char *name, QRect bounds, int value)
{
    auto *edit = new QSpinBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(bounds);
    edit->setRange(0, 60);
    edit->setValue(value);
    return edit;
}

QTreeWidget *MakeLoopList(QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("BuiltInSoundsListView"));
    list->setGeometry(8, 8, 225, 289);
    list->setColumnCount(2);
    list->setHeaderLabels({QCoreApplication::translate("TLoopStep", "Background Loop Title"),
                           QCoreApplication::translate("TLoopStep", "Loop Time")});
    list->setColumnWidth(0, 140);
    list->setColumnWidth(1, 70);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->header()->setSectionsClickable(false);
    list->header()->setSectionsMovable(false);
    // The chosen row stays highlighted when the list loses the focus.
    QPalette pal = list->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    list->setPalette(pal);
    return list;
}

// The audition's copy of the loop, replacing an older one.
void WriteAuditionFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw EVwaError(QCoreApplication::translate("TLoopStep", "Cannot create file \"%1\". %2")
                            .arg(path, file.errorString()));
}

} // namespace

TLoopStep::TLoopStep(TWizardContext &context) : TWizardStep(context, 2)
{
    PanelForLoopAudio = AddPanel("PanelForLoopAudio", kStepArea);
    UseBGLoop =
        MakeCheckBox(PanelForLoopAudio, "UseBGLoop",
                     tr("Check &this box to use a background audio loop"), QRect(16, 32, 345, 17));
    // Checked as laid out; unchecked below once the list is filled, which
    // disables the rest.
    UseBGLoop->setChecked(true);

    auto *inner = new QWidget(PanelForLoopAudio);
    inner->setObjectName(QStringLiteral("LoopSettingsPanel"));
    inner->setGeometry(16, 56, 537, 337);

    BuiltInSoundsListView = MakeLoopList(inner);
    ImageList1 = LoopIcon();
    BuiltInSoundsListView->setIconSize(QSize(16, 16));

    Label9 = MakeLabel(inner, "Label9", tr("Start &Volume For Audio Loop:"), QPoint(248, 8));
    StartLoopVol = MakeTrackBar(inner, "StartLoopVol", QRect(240, 24, 273, 33), 100);
    StartLoopVolValue = MakePercentLabel(inner, "StartLoopVolValue", StartLoopVol, 8);
    Label11 = MakeLabel(inner, "Label11", tr("&Loop Lead Time:"), QPoint(248, 72));
    Label7 =
        MakeLabel(inner, "Label7", tr("(number of seconds before fade down)"), QPoint(336, 72));
    LeadTime = MakeSpinEdit(inner, "LeadTime", QRect(248, 88, 49, 26), 3);
    Label14 = MakeLabel(inner, "Label14", tr("seconds"), QPoint(304, 94));
    Label20 =
        MakeLabel(inner, "Label20", tr("Back&ground Volume for Audio Loop:"), QPoint(248, 136));
    BGLoopVol = MakeTrackBar(inner, "BGLoopVol", QRect(240, 152, 273, 33), 20);
    BGLoopVolValue = MakePercentLabel(inner, "BGLoopVolValue", BGLoopVol, 136);
    Label27 = MakeLabel(inner, "Label27", tr("Loop &End Time:"), QPoint(248, 200));
    Label15 =
        MakeLabel(inner, "Label15", tr("(number of seconds after any fade)"), QPoint(328, 200));
    EndTime = MakeSpinEdit(inner, "EndTime", QRect(248, 216, 49, 26), 3);
    Label21 = MakeLabel(inner, "Label21", tr("seconds"), QPoint(304, 222));
    // The captions above the sliders and boxes name them for screen readers.
    Label9->setBuddy(StartLoopVol);
    Label11->setBuddy(LeadTime);
    Label20->setBuddy(BGLoopVol);
    Label27->setBuddy(EndTime);
    BuiltInSoundsListView->setAccessibleName(tr("Background loops"));
    FadeUp =
        MakeCheckBox(inner, "FadeUp", tr("&Fade Up Background Loop"), QRect(248, 256, 161, 17));
    FadeOut =
        MakeCheckBox(inner, "FadeOut", tr("Fade &Out Background Loop"), QRect(248, 280, 185, 17));
    SelectedLoop = MakeLabel(inner, "SelectedLoop", NoLoopChosenText(), QPoint(248, 312));
    PlayStopLoop = MakeButton(inner, "PlayStopLoop", tr("&Play"), QRect(8, 304, 49, 25));
    // Apart from Play by the gap between Stop and the next button (the
    // layout had the two touching).
    StopLoop = MakeButton(inner, "StopLoop", tr("&Stop"), QRect(60, 304, 49, 25));
    LoadLoopFile =
        MakeButton(inner, "LoadLoopFile", tr("Load from file..."), QRect(112, 304, 121, 25));

    // Tab reads the list, the settings beside it, then the buttons under both.
    SetTabOrder({UseBGLoop, BuiltInSoundsListView, StartLoopVol, LeadTime, BGLoopVol, EndTime,
                 FadeUp, FadeOut, PlayStopLoop, StopLoop, LoadLoopFile});

    // The hidden audition player is made at the first audition: starting the
    // sound system's media framework would hold up the window's first paint.

    MoreLoopsAddress = QString::fromLatin1(VWA_MORE_LOOPS_ADDRESS);

    // Unchecking from code must disable the controls too, so the handler
    // follows the state, not only the user's clicks.
    connect(UseBGLoop, &QCheckBox::toggled, this, &TLoopStep::UseBGLoopClick);
    // Ticked by the user, the box comes with a loop: the one chosen before,
    // or the first.
    connect(UseBGLoop, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            ChooseLoopOnTicking();
    });
    connect(BuiltInSoundsListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                for (const QModelIndex &index : deselected.indexes())
                    if (index.column() == 0)
                        BuiltInSoundsListViewSelectItem(
                            BuiltInSoundsListView->topLevelItem(index.row()), false);
                for (const QModelIndex &index : selected.indexes())
                    if (index.column() == 0)
                        BuiltInSoundsListViewSelectItem(
                            BuiltInSoundsListView->topLevelItem(index.row()), true);
            });
    connect(PlayStopLoop, &QPushButton::clicked, this, &TLoopStep::PlayStopLoopClick);
    connect(StopLoop, &QPushButton::clicked, this, &TLoopStep::StopLoopClick);
    connect(LoadLoopFile, &QPushButton::clicked, this, &TLoopStep::LoadLoopFileClick);

    LoadLoopFile->setText(tr("&Add More Loops..."));
    SelectedLoopIndex = -1;
    FillLoopList();
    UseBGLoop->setChecked(false);
}

void TLoopStep::Leave()
{
    StopLoopClick(); // leaving the loop step ends its audition
}

void TLoopStep::AddSettings(TPlayerSettings &settings) const
{
    settings.UseBGLoop = UseBGLoop->isChecked();
    settings.SelectedLoopIndex = SelectedLoopIndex;
    settings.StartLoopVolume = StartLoopVol->value();
    settings.BGLoopVolume = BGLoopVol->value();
    settings.LeadTimeSeconds = LeadTime->value();
    settings.EndTimeSeconds = EndTime->value();
    settings.FadeUp = FadeUp->isChecked();
    settings.FadeOut = FadeOut->isChecked();
    if (SelectedLoopIndex == kOwnLoopIndex)
        settings.OwnLoop = OwnLoop;
}

void TLoopStep::ShowSaved(const TSavedPackage &package)
{
    const TPlayerSettings &saved = package.Settings;
    // The package's own loop is the row after the built-in ones; another
    // package's own loop replaces it, and a package without one takes it
    // away.
    OwnLoop = saved.OwnLoop;
    while (BuiltInSoundsListView->topLevelItemCount() > kBuiltInLoopCount)
        delete BuiltInSoundsListView->takeTopLevelItem(kBuiltInLoopCount);
    if (saved.SelectedLoopIndex == kOwnLoopIndex) {
        QByteArray bytes = OwnLoop;
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        TMP3FrameInfo info;
        const qint32 ms = ProbeMP3Stream(stream, info);
        auto *row =
            new QTreeWidgetItem({tr("Own loop of %1").arg(saved.ProjectName), LoopTimeTextOf(ms)});
        row->setIcon(0, ImageList1);
        BuiltInSoundsListView->addTopLevelItem(row);
    }
    if (saved.SelectedLoopIndex >= 0) {
        QTreeWidgetItem *row = BuiltInSoundsListView->topLevelItem(saved.SelectedLoopIndex);
        BuiltInSoundsListView->setCurrentItem(row);
        BuiltInSoundsListView->scrollToItem(row);
        BuiltInSoundsListViewSelectItem(row, true);
    } else {
        BuiltInSoundsListView->clearSelection();
        SelectedLoopIndex = -1;
        SelectedLoop->setText(NoLoopChosenText());
        SelectedLoop->adjustSize();
    }
    StartLoopVol->setValue(saved.StartLoopVolume);
    BGLoopVol->setValue(saved.BGLoopVolume);
    LeadTime->setValue(saved.LeadTimeSeconds);
    EndTime->setValue(saved.EndTimeSeconds);
    FadeUp->setChecked(saved.FadeUp);
    FadeOut->setChecked(saved.FadeOut);
    UseBGLoop->setChecked(saved.UseBGLoop);
}

void TLoopStep::FillLoopList()
{
    BuiltInSoundsListView->clear();
    for (int number = 1; number <= kBuiltInLoopCount; ++number) {
        auto *row = new QTreeWidgetItem({ReadLoopTitle(number), LoopTimeText(number)});
        row->setIcon(0, ImageList1);
        BuiltInSoundsListView->addTopLevelItem(row);
    }
}

void TLoopStep::BuiltInSoundsListViewSelectItem(QTreeWidgetItem *Item, bool Selected)
{
    // A deselection (a click on empty space) keeps the chosen loop.
    if (!Selected || !Item)
        return;
    SelectedLoopIndex = BuiltInSoundsListView->indexOfTopLevelItem(Item);
    SelectedLoop->setText(Item->text(0));
    SelectedLoop->adjustSize();
}

void TLoopStep::UseBGLoopClick()
{
    const bool on = UseBGLoop->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{BuiltInSoundsListView,
                                                             Label9,
                                                             StartLoopVol,
                                                             Label11,
                                                             LeadTime,
                                                             Label14,
                                                             Label20,
                                                             BGLoopVol,
                                                             Label27,
                                                             EndTime,
                                                             Label21,
                                                             FadeUp,
                                                             FadeOut,
                                                             LoadLoopFile,
                                                             SelectedLoop,
                                                             PlayStopLoop,
                                                             StopLoop,
                                                             Label7,
                                                             Label15,
                                                             StartLoopVolValue,
                                                             BGLoopVolValue})
        control->setEnabled(on);
    QPalette pal = BuiltInSoundsListView->palette();
    pal.setColor(QPalette::Base,
                 on ? QApplication::palette().color(QPalette::Active, QPalette::Base)
                    : Context.PanelColor);
    BuiltInSoundsListView->setPalette(pal);
}

void TLoopStep::ChooseLoopOnTicking()
{
    const int row = SelectedLoopIndex >= 0 ? SelectedLoopIndex : 0;
    QTreeWidgetItem *item = BuiltInSoundsListView->topLevelItem(row);
    if (!item)
        return;
    BuiltInSoundsListView->setCurrentItem(item); // selects it: the label follows
    BuiltInSoundsListView->scrollToItem(item);
}

void TLoopStep::CreateLoopTest()
{
    // The player reports its failures later, not when asked to play: they
    // are shown the way the window shows any error.
    LoopTest = MediaModule().CreateAuditionPlayer(
        this, [](const QString &message) { TApplication::ShowError(message); });
}

void TLoopStep::PlayStopLoopClick()
{
    if (SelectedLoopIndex == -1)
        return;
    if (!LoopTest)
        CreateLoopTest();
    // Closing stops an audition in progress and lets go of the file.
    LoopTest->Close();

    QString folder = GetTempDir();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString audition = folder + QLatin1String(kAuditionFileName);
    WriteAuditionFile(audition, SelectedLoopIndex == kOwnLoopIndex
                                    ? OwnLoop
                                    : ReadLoopSound(SelectedLoopIndex + 1));
    AddTempFile(audition);

    if (QFile::exists(audition))
        LoopTest->Play(audition); // once, from the start
}

void TLoopStep::StopLoopClick()
{
    if (LoopTest && LoopTest->IsPlaying())
        LoopTest->Stop();
}

void TLoopStep::LoadLoopFileClick()
{
    QDesktopServices::openUrl(QUrl(MoreLoopsAddress));
}
