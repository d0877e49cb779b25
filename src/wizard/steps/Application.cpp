#include "wizard/steps/Application.h"

#include "common/ProductInfo.h"
#include "common/VwaError.h"

#include <QMessageBox>

namespace
{
std::function<void(const QString &)> &ErrorSink()
{
    static std::function<void(const QString &)> sink;
    return sink;
}
} // namespace

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(kProgramName));
    setApplicationVersion(QString::fromLatin1(kProductVersion));
    setApplicationDisplayName(QString::fromLatin1(kProductTitle));
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EVwaError &e) {
        ShowError(e.Message());
    } catch (const std::exception &e) {
        ShowError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void TApplication::ShowError(const QString &message)
{
    if (ErrorSink()) {
        ErrorSink()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, applicationDisplayName(), message, QMessageBox::Ok,
                    activeWindow());
    box.exec();
}

void TApplication::SetErrorSink(std::function<void(const QString &)> sink)
{
    ErrorSink() = std::move(sink);
}
