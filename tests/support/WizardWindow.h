#pragma once

// Finding the wizard's controls the way its layout names them, and hosting
// a single step outside the window.

#include "support/Captions.h"
#include "wizard/steps/WizardStep.h"

#include <QObject>
#include <QWidget>
#include <QtGlobal>

// The control named `name` below `root`; the test stops with the name when
// there is none, since every later check would fail for the same reason.
template <class T = QWidget> T *Find(const QObject *root, const char *name)
{
    T *found = root->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// A window of the wizard's size that holds one step, with the context the
// steps share: a step tested on its own.
struct TStepHost {
    TStepHost()
    {
        Window.setFixedSize(743, 482);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        Window.setFont(font);
    }
    QWidget Window;
    TWizardContext Context{&Window};
};
