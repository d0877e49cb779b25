#pragma once

// Answering the modal windows that a click opens. The click runs the
// window's own event loop and returns only once the window has closed, so
// the answer is set up before the click and runs as soon as a window of the
// wanted kind is up: not after a fixed time, which a busy machine may
// overrun or a quick one reach before the window shows.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Calls `answer` once with the next shown modal window of type T, looked for
// every 10 ms while an event loop runs. The watch lasts as long as the
// returned timer: keep it until the click that opens the window returns.
template <class T = QWidget>
[[nodiscard]] std::unique_ptr<QTimer> OnNextModal(std::function<void(T *)> answer)
{
    auto poll = std::make_unique<QTimer>();
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        T *modal = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible() || !timer->isActive())
            return;
        timer->stop();
        answer(modal);
    });
    timer->start(10);
    return poll;
}
