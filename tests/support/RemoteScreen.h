#pragma once
#include <QByteArray>
#include <QDeadlineTimer>

// The screen of a program started on Qt's VNC platform (QT_QPA_PLATFORM=vnc:size=WxH:port=P), reached through the
// RFB protocol on 127.0.0.1: a test types into the program as a person at the screen would, and sees when what the
// screen shows has changed. Each call waits at most until the deadline it is given and fails when that passes.
//
//   RemoteScreen screen;
//   if (!screen.connect(port, deadline)) …
//   const QByteArray shown = screen.frame(deadline);  // one byte a pixel, black 0
//   screen.type("MIXA");
class RemoteScreen {
public:
    RemoteScreen() = default;
    ~RemoteScreen();
    RemoteScreen(const RemoteScreen &) = delete;
    RemoteScreen &operator=(const RemoteScreen &) = delete;

    // Connects to the program's screen server on port, waiting until it listens; false when it did not in time or
    // does not speak RFB 3.3 without a password.
    bool connect(quint16 port, const QDeadlineTimer &deadline);
    // The whole screen as it is shown now, one byte a pixel, row by row; empty when the server did not answer in time.
    QByteArray frame(const QDeadlineTimer &deadline);
    // Types text (printable ASCII, each character its own key) in one message, so that the program takes all its
    // keys before it paints again.
    bool type(const QByteArray &text);

private:
    bool send(const QByteArray &bytes);
    QByteArray receive(qsizetype n, const QDeadlineTimer &deadline);

    int fd_ = -1;
    quint16 width_ = 0;
    quint16 height_ = 0;
};
