#pragma once
#include <QObject>

class QTimer;

namespace platform {

// The toolkit's timer: an interval and an enabled switch, ticking on the user-interface thread while enabled.
// Tests make every timer instant (setInstant): ticks then come at once from the event loop, one per pass, and the
// waits they skip are added to simulatedMs(), so a test can tell how long a window would have waited.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    int interval() const { return interval_; }
    void setInterval(int ms);

    bool enabled() const { return enabled_; }
    // Enabling starts a fresh interval; disabling stops the ticks (also from inside a tick).
    void setEnabled(bool on);

    // Instant mode for tests: waits take no time. Applies to timers enabled afterwards.
    static void setInstant(bool on);
    static bool instant();
    // The milliseconds of waiting skipped by instant timers since the program started.
    static qint64 simulatedMs();

signals:
    void tick();

private:
    void fire();
    void restart();

    QTimer *timer_;
    int interval_ = 1000;
    bool enabled_ = false;
};

} // namespace platform
