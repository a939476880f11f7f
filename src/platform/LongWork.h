#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include <QString>

namespace platform {

// What a long piece of work shows while it runs, supplied by the platform's widget half (the command guard):
// the wait cursor and a modal box with a bar and 中止. Without one (no display) nothing is shown.
class LongWorkView {
public:
    virtual ~LongWorkView() = default;
    // Sets the wait cursor, until the view goes (no window event is let in for it).
    virtual void showWaitCursor() = 0;
    // Shows (first call) or updates the box: what is being done and done of total steps. False once 中止 was pressed.
    virtual bool showProgress(const QString &what, qint64 done, qint64 total) = 0;
    // Lets pending window events run (the cursor appears, the shown box takes 中止).
    virtual void keepResponsive() = 0;
};

// One piece of work of the running command that may take long, such as reading every mix file of a folder, copying
// a plant's data or a database. The wait cursor shows at once; the work calls step() between its steps, often; from
// kRespondAfter on, step() lets the window system in now and then (the cursor is drawn, the window repainted), from
// kBoxAfter on it shows a box with what is being done, a bar and 中止. 中止 makes step() raise CommandCancelled (the
// command guard then ends the command without a message); the work puts back what it must before it lets that pass.
// The cursor and the box go with the object. Pieces of work inside one another share the outer one's.
//
//   LongWork work(QStringLiteral("合材データを読み込んでいます"), files.size());
//   for (qsizetype i = 0; i < files.size(); ++i) { work.step(i); ... }
class LongWork {
public:
    static constexpr std::chrono::milliseconds kRespondAfter{200};
    static constexpr std::chrono::milliseconds kBoxAfter{1000};

    LongWork(const QString &what, qint64 total);
    ~LongWork();
    LongWork(const LongWork &) = delete;
    LongWork &operator=(const LongWork &) = delete;

    // done steps of total are done. Raises CommandCancelled once 中止 was pressed.
    void step(qint64 done);
    // Whether the box has been shown (for tests and for the work's closing message).
    bool boxShown() const { return boxShown_; }
    // Shows the box now, before the work's first look that may wait (a walk of a folder, the end of the database
    // connections), so that 中止 is there from the start. Raises CommandCancelled once 中止 was pressed.
    void showBoxNow();

    // For a call of the running command that waits (a file call on a folder that answers slowly): whether the box of
    // the piece of work running now stands, so that the call waits under it rather than showing a box of its own.
    static bool boxStands();
    // Lets that box take 中止 while the call waits: false once 中止 was pressed on it.
    static bool stillWantedWhileWaiting();

    // The view the platform's widget half supplies for each long piece of work.
    static void setViewFactory(std::function<std::unique_ptr<LongWorkView>()> factory);
    // Tests: the box shows at the first step, so that a test can see it and press 中止.
    static void setShowAtOnce(bool on);
    // The piece of work running now, innermost; nullptr when none.
    static LongWork *current();

private:
    using Clock = std::chrono::steady_clock;
    QString what_;
    qint64 total_;
    Clock::time_point start_, nextLook_;
    std::unique_ptr<LongWorkView> view_;
    LongWork *outer_;
    bool responding_ = false;
    bool boxShown_ = false;
};

} // namespace platform
