#pragma once

// A private X display (Xvfb) for running a program with real windows, and a
// small X client that does what a user and a window manager do to them:
// find a window, give it the keyboard focus, press keys, click, and ask it to
// close (the title bar's close button).

#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

class TVirtualDisplay
{
  public:
    TVirtualDisplay()
    {
        // Xvfb picks a free display number and writes it to its output.
        Server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1024x768x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!Server.waitForStarted())
            return;
        QElapsedTimer clock;
        clock.start();
        while (!Server.canReadLine() && clock.elapsed() < 20000 &&
               Server.state() == QProcess::Running)
            Server.waitForReadyRead(200);
        const QString number = QString::fromLatin1(Server.readLine()).trimmed();
        if (!number.isEmpty())
            Name = QLatin1Char(':') + number;
    }
    ~TVirtualDisplay()
    {
        Server.terminate();
        Server.waitForFinished(5000);
    }

    QString Name; // ":N", empty when the server did not start

  private:
    QProcess Server;
};

class TXClient
{
  public:
    explicit TXClient(const QString &display)
    {
        Connection = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(Connection))
            return;
        Screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
        Protocols = Atom("WM_PROTOCOLS");
        DeleteWindow = Atom("WM_DELETE_WINDOW");
        NetWmName = Atom("_NET_WM_NAME");
        Utf8String = Atom("UTF8_STRING");
    }
    ~TXClient() { xcb_disconnect(Connection); }

    bool Ok() const { return Screen != nullptr; }

    // Waits for a shown top-level window with this title and client size;
    // 0 when none appears in time.
    xcb_window_t WaitForWindow(const QString &title, QSize size, int timeoutMs = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        do {
            if (xcb_window_t window = FindWindow(title, size))
                return window;
            QThread::msleep(50);
        } while (clock.elapsed() < timeoutMs);
        return 0;
    }

    bool WindowShown(const QString &title, QSize size) { return FindWindow(title, size) != 0; }

    // Gives the window the keyboard focus and returns once the server has
    // done so (true) or refused (false). The window's FocusIn is then queued
    // before any key or click sent after this, so the program sees them in
    // that order.
    bool Focus(xcb_window_t window)
    {
        xcb_set_input_focus(Connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_get_input_focus_reply_t *reply =
            xcb_get_input_focus_reply(Connection, xcb_get_input_focus(Connection), nullptr);
        const bool focused = reply && reply->focus == window;
        std::free(reply);
        return focused;
    }

    // Presses and releases the key that types `keysym` (0xff0d Return,
    // 0xff1b Escape), as the keyboard sends it to the focused window.
    void Key(xcb_window_t window, xcb_keysym_t keysym)
    {
        const xcb_keycode_t code = KeyCode(keysym);
        for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
            xcb_key_press_event_t event{};
            event.response_type = type;
            event.detail = code;
            event.time = XCB_CURRENT_TIME;
            event.root = Screen->root;
            event.event = window;
            event.same_screen = 1;
            Send(window, &event);
        }
    }

    // A left click at `where` in the window's client area.
    void Click(xcb_window_t window, QPoint where)
    {
        const QRect frame = Geometry(window);
        for (uint8_t type : {uint8_t(XCB_BUTTON_PRESS), uint8_t(XCB_BUTTON_RELEASE)}) {
            xcb_button_press_event_t event{};
            event.response_type = type;
            event.detail = 1;
            event.time = XCB_CURRENT_TIME;
            event.root = Screen->root;
            event.event = window;
            event.root_x = int16_t(frame.x() + where.x());
            event.root_y = int16_t(frame.y() + where.y());
            event.event_x = int16_t(where.x());
            event.event_y = int16_t(where.y());
            event.state = type == XCB_BUTTON_RELEASE ? uint16_t(XCB_BUTTON_MASK_1) : uint16_t(0);
            event.same_screen = 1;
            Send(window, &event);
        }
    }

    // What a window manager sends when the title bar's close button is pressed.
    void Close(xcb_window_t window)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = Protocols;
        event.data.data32[0] = DeleteWindow;
        event.data.data32[1] = XCB_CURRENT_TIME;
        Send(window, &event);
    }

  private:
    template <typename Event> void Send(xcb_window_t window, const Event *event)
    {
        char buffer[32] = {};
        std::memcpy(buffer, event, sizeof(Event) < 32 ? sizeof(Event) : 32);
        xcb_send_event(Connection, 0, window, XCB_EVENT_MASK_NO_EVENT, buffer);
        xcb_flush(Connection);
    }

    xcb_atom_t Atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            Connection, xcb_intern_atom(Connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    QRect Geometry(xcb_window_t window)
    {
        xcb_get_geometry_reply_t *reply =
            xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, window), nullptr);
        QRect rect;
        if (reply)
            rect = QRect(reply->x, reply->y, reply->width, reply->height);
        std::free(reply);
        return rect;
    }

    QString Title(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            Connection, xcb_get_property(Connection, 0, window, NetWmName, Utf8String, 0, 256),
            nullptr);
        QString title;
        if (reply)
            title = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                                      xcb_get_property_value_length(reply));
        std::free(reply);
        return title;
    }

    bool Viewable(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(
            Connection, xcb_get_window_attributes(Connection, window), nullptr);
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return viewable;
    }

    xcb_window_t FindWindow(const QString &title, QSize size)
    {
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(Connection, xcb_query_tree(Connection, Screen->root), nullptr);
        if (!tree)
            return 0;
        xcb_window_t found = 0;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            if (Viewable(children[i]) && Geometry(children[i]).size() == size &&
                Title(children[i]) == title)
                found = children[i];
        }
        std::free(tree);
        return found;
    }

    xcb_keycode_t KeyCode(xcb_keysym_t keysym)
    {
        const xcb_setup_t *setup = xcb_get_setup(Connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t *reply = xcb_get_keyboard_mapping_reply(
            Connection, xcb_get_keyboard_mapping(Connection, setup->min_keycode, uint8_t(count)),
            nullptr);
        xcb_keycode_t code = 0;
        if (reply) {
            const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply);
            for (int i = 0; i < count * reply->keysyms_per_keycode && !code; ++i)
                if (syms[i] == keysym)
                    code = xcb_keycode_t(setup->min_keycode + i / reply->keysyms_per_keycode);
        }
        std::free(reply);
        return code;
    }

    xcb_connection_t *Connection = nullptr;
    xcb_screen_t *Screen = nullptr;
    xcb_atom_t Protocols = XCB_ATOM_NONE, DeleteWindow = XCB_ATOM_NONE;
    xcb_atom_t NetWmName = XCB_ATOM_NONE, Utf8String = XCB_ATOM_NONE;
};
