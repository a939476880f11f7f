/*
 * Acts as a small RFB client for a server on the loopback address. Connecting performs the whole
 * handshake and fixes the screen size and pixel format, which fetching a frame relies on
 * afterwards. Both directions share one socket, and replies are read in exact byte counts, so each
 * message must be consumed in full before the next.
 */
#include "support/RemoteScreen.h"

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QThread>

RemoteScreen::~RemoteScreen()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool RemoteScreen::connect(quint16 port, const QDeadlineTimer &deadline)
{
    // Retries every 20 ms with a new socket until the server accepts. The deadline is checked
    // after an attempt, so at least one is made.
    while (fd_ < 0) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            fd_ = fd;
            break;
        }
        ::close(fd);
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    // RFB 3.3: the version, no security, a shared session, the server's screen size; then one byte a pixel and
    // the raw encoding.
    QByteArray version = receive(12, deadline);
    // The conditions run left to right and form the conversation: the server's version is echoed,
    // its four-byte answer must be 1, then the shared flag goes out. The explicit length keeps the
    // zero bytes.
    if (!version.startsWith("RFB 003.") || !send(version) || receive(4, deadline) != QByteArray("\0\0\0\1", 4) ||
        !send(QByteArray(1, '\1')))
        return false;
    const QByteArray init = receive(24, deadline);
    if (init.size() != 24)
        return false;
    // Numbers arrive high byte first: bytes 3 and 32 give 3 * 256 + 32 = 800.
    width_ = quint16(uchar(init[0]) << 8 | uchar(init[1]));
    height_ = quint16(uchar(init[2]) << 8 | uchar(init[3]));
    const quint32 nameLength = quint32(uchar(init[20])) << 24 | quint32(uchar(init[21])) << 16 |
                               quint32(uchar(init[22])) << 8 | quint32(uchar(init[23]));
    // The name is not used, but must be read so that the next reply starts at its own first byte.
    if (receive(nameLength, deadline).size() != qsizetype(nameLength))
        return false;
    // SetPixelFormat: 8 bits a pixel, true colour, red and green 3 bits, blue 2 (black is 0).
    const char pixelFormat[20] = {0, 0, 0, 0, 8, 8, 0, 1, 0, 7, 0, 7, 0, 3, 0, 3, 6, 0, 0, 0};
    // SetEncodings: raw only.
    const char encodings[8] = {2, 0, 0, 1, 0, 0, 0, 0};
    return send(QByteArray(pixelFormat, sizeof pixelFormat)) && send(QByteArray(encodings, sizeof encodings));
}

QByteArray RemoteScreen::frame(const QDeadlineTimer &deadline)
{
    // FramebufferUpdateRequest of the whole screen, not incremental.
    const char request[10] = {3, 0, 0, 0, 0, 0, char(width_ >> 8), char(width_), char(height_ >> 8),
                              char(height_)};
    if (!send(QByteArray(request, sizeof request)))
        return {};
    // One byte per pixel, row by row; places no rectangle covers stay 0.
    QByteArray screen(qsizetype(width_) * height_, '\0');
    const QByteArray head = receive(4, deadline);
    if (head.size() != 4 || head[0] != 0)
        return {};
    const int rectangles = uchar(head[2]) << 8 | uchar(head[3]);
    for (int i = 0; i < rectangles; ++i) {
        const QByteArray r = receive(12, deadline);
        if (r.size() != 12)
            return {};
        // Reads a two-byte number at offset k of the rectangle's header; the last four bytes, the
        // encoding, are not looked at.
        const auto at = [&r](int k) { return int(uchar(r[k]) << 8 | uchar(r[k + 1])); };
        const int x = at(0), y = at(2), w = at(4), h = at(6);
        const QByteArray pixels = receive(qsizetype(w) * h, deadline);
        // The bounds are checked before copying, so no row is written outside the screen.
        if (pixels.size() != qsizetype(w) * h || x + w > width_ || y + h > height_)
            return {};
        for (int row = 0; row < h; ++row)
            std::copy_n(pixels.constData() + qsizetype(row) * w, w,
                        screen.data() + qsizetype(y + row) * width_ + x);
    }
    return screen;
}

bool RemoteScreen::type(const QByteArray &text)
{
    QByteArray events;
    for (const char key : text)
        for (const char down : {1, 0}) { // KeyEvent: pressed, released; an ASCII character is its own keysym
            const char event[8] = {4, down, 0, 0, 0, 0, 0, key};
            events.append(event, sizeof event);
        }
    return send(events);
}

bool RemoteScreen::send(const QByteArray &bytes)
{
    // MSG_NOSIGNAL turns a closed connection into an error result instead of a signal that ends
    // the process; a partial write counts as failure.
    return ::send(fd_, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

QByteArray RemoteScreen::receive(qsizetype n, const QDeadlineTimer &deadline)
{
    QByteArray bytes(n, '\0');
    qsizetype got = 0;
    // One recv may bring fewer bytes than asked, so it repeats within the time left. On timeout,
    // error or close the result is shorter than n, which callers detect by its size.
    while (got < n) {
        pollfd p{fd_, POLLIN, 0};
        const int remaining = int(std::max<qint64>(0, deadline.remainingTime()));
        if (::poll(&p, 1, remaining) <= 0)
            return bytes.left(got);
        const ssize_t r = ::recv(fd_, bytes.data() + got, size_t(n - got), 0);
        if (r <= 0)
            return bytes.left(got);
        got += r;
    }
    return bytes;
}
