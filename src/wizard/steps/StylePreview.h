#pragma once

#include "wizard/steps/FlashRuntime.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;
class TPreviewBrowser;

// The style step's live preview: one web page with the Flash runtime
// loaded, in a web view in the style panel, behind the panel's other
// controls. Each Show hands the page a new movie and size; the page starts
// a player for it beside the one on screen and swaps them when the new
// movie has drawn its first frame with its setup.xml read, so the preview
// never shows an empty or half-made player. A request made while another
// is still loading waits, and only the newest waiting one is kept.
//
// The page notes its timings in `vwaStylePreview`: `shown` and `painted`
// are the serials of the last movie handed over and of the one on screen;
// `times[serial]` holds, in milliseconds since the epoch, when it was
// `requested`, `started`, had its `metadata`, read its `setup`, `drawn` its
// first frame with it and was `painted` on screen.
class TStylePreview : public QObject
{
    Q_OBJECT
  public:
    // The preview's top-left corner is `origin` in `panel`; the page's
    // background is `background` (the panel's colour). The Flash runtime is
    // taken from `runtimeFolder`; when it is not there, the preview area
    // says so instead of showing players.
    TStylePreview(QWidget *panel, QPoint origin, QColor background,
                  QString runtimeFolder = FlashRuntimePlace());

    // Shows the movie file at `size` pixels; the view covers the part of it
    // inside the panel. Returns the serial the page knows the movie by.
    int Show(const QString &movieFile, QSize size);

    // The web view, made by the first Show; nullptr before.
    TPreviewBrowser *Browser() const { return View; }
    int LastSerial() const { return Serial; }
    bool PageLoaded() const { return Loaded; }
    // Whether the runtime was missing when the view was made.
    bool RuntimeMissing() const { return Missing; }

    // The page's file.
    static QString PageFile();

  private:
    void CreateBrowser();

    QWidget *Panel;
    QPoint Origin;
    QColor Background;
    QString RuntimeFolder;
    TPreviewBrowser *View = nullptr;
    bool Loaded = false;
    bool Missing = false;
    QString Pending; // the newest request made before the page had loaded
    int Serial = 0;
};
