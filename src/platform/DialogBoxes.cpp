#include "platform/DialogBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <utility>

#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/ScrollPage.h"

namespace platform {
namespace {

// Keeps a window that has just been shown on the screen's available area: larger than the area (with its frame),
// it is made as small as the area allows (its controls scroll where the window has scroll areas); a window
// hanging over an edge is moved inside.
void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen || window->isMaximized() || window->isFullScreen())
        return;
    const QRect area = screen->availableGeometry();
    const QRect frameRect = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins frame(qMax(kWindowFrameAllowance.left(), client.left() - frameRect.left()),
                         qMax(kWindowFrameAllowance.top(), client.top() - frameRect.top()),
                         qMax(kWindowFrameAllowance.right(), frameRect.right() - client.right()),
                         qMax(kWindowFrameAllowance.bottom(), frameRect.bottom() - client.bottom()));
    const QSize room = area.size().shrunkBy(frame);
    if (window->width() > room.width() || window->height() > room.height()) {
        QSize kept = window->size().boundedTo(room);
        // A page that now scrolls down brings its scroll bar, which would take the page's width: the window grows
        // by it where the screen has room, so the page does not scroll sideways as well.
        if (kept.height() < window->height())
            if (const auto *page = window->findChild<QScrollArea *>(); page && page->isVisibleTo(window))
                kept.setWidth(qMin(room.width(),
                                   kept.width() + page->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, page)));
        window->resize(kept.expandedTo(window->minimumSize()));
    }
    const QSize outer = window->size().grownBy(frame);
    const int left = qBound(area.left(), window->x(), qMax(area.left(), area.right() + 1 - outer.width()));
    const int top = qBound(area.top(), window->y(), qMax(area.top(), area.bottom() + 1 - outer.height()));
    if (left != window->x() || top != window->y())
        window->move(left, top);
}

// The Japanese texts of the standard buttons.
const std::pair<QMessageBox::StandardButton, const char *> kButtonTexts[] = {
    {QMessageBox::Yes, "はい(&Y)"},     {QMessageBox::No, "いいえ(&N)"},  {QMessageBox::Cancel, "キャンセル"},
    {QMessageBox::Retry, "再試行(&R)"}, {QMessageBox::Abort, "中止(&A)"}, {QMessageBox::Ignore, "無視(&I)"},
};

QMessageBox::StandardButtons standardButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// The modal result of a standard button; that of a box closed without a button for anything else.
int resultOf(int button, Buttons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Retry: return mrRetry;
    case QMessageBox::Abort: return mrAbort;
    case QMessageBox::Ignore: return mrIgnore;
    case QMessageBox::Cancel: return mrCancel;
    default: return buttons == Buttons::YesNo ? mrNo : mrCancel;
    }
}

// The list of a scrolling box, as large as its lines ask, up to what the screen gives it.
class BoxList : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize hint;
    QSize sizeHint() const override { return hint.isValid() ? hint : QPlainTextEdit::sizeHint(); }
};

// A box whose text a message box cannot show on the screen (a list of files a command could not handle, however
// long): the heading that says what happened above, the rest in a list that scrolls, its buttons below, the whole
// no larger than the screen's available area. The list can be selected and copied.
class ScrollingBox : public QDialog {
public:
    ScrollingBox(const Shown &shown, const QString &heading, const QString &body, QWidget *parent)
        : QDialog(parent), buttons_(shown.buttons)
    {
        setObjectName(QStringLiteral("ScrollingBox"));
        setWindowTitle(shown.caption);
        auto *grid = new QGridLayout(this);
        const QStyle::StandardPixmap pixmap = shown.kind == Shown::Warning    ? QStyle::SP_MessageBoxWarning
                                              : shown.kind == Shown::Error    ? QStyle::SP_MessageBoxCritical
                                              : shown.kind == Shown::Question ? QStyle::SP_MessageBoxQuestion
                                                                              : QStyle::SP_MessageBoxInformation;
        const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        auto *icon = new QLabel(this);
        icon->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(iconSize, iconSize));
        grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
        auto *head = new QLabel(heading, this);
        head->setObjectName(QStringLiteral("Heading"));
        head->setWordWrap(true);
        head->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(head, 0, 1);
        list_ = new BoxList(this);
        list_->setObjectName(QStringLiteral("Items"));
        list_->setReadOnly(true);
        list_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        list_->setPlainText(body);
        grid->addWidget(list_, 1, 1);
        grid->setRowStretch(1, 1);
        auto *box = new QDialogButtonBox(this);
        box->setObjectName(QStringLiteral("Buttons"));
        const QMessageBox::StandardButtons wanted = standardButtons(shown.buttons);
        for (const QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No,
                                                    QMessageBox::Retry, QMessageBox::Abort, QMessageBox::Ignore,
                                                    QMessageBox::Cancel})
            if (wanted.testFlag(b))
                box->addButton(QDialogButtonBox::StandardButton(int(b)));
        for (const auto &[button, text] : kButtonTexts)
            if (QPushButton *shownButton = box->button(QDialogButtonBox::StandardButton(int(button))))
                shownButton->setText(QString::fromUtf8(text));
        const QDialogButtonBox::StandardButton inOrder[] = {QDialogButtonBox::Yes, QDialogButtonBox::No,
                                                            QDialogButtonBox::Cancel};
        for (qsizetype i = 0; i < shown.buttonTexts.size() && i < 3; ++i)
            if (QPushButton *shownButton = box->button(inOrder[i]))
                shownButton->setText(shown.buttonTexts[i]);
        grid->addWidget(box, 2, 0, 1, 2);
        QObject::connect(box, &QDialogButtonBox::clicked, this,
                         [this, box](QAbstractButton *b) { done(resultOf(int(box->standardButton(b)), buttons_)); });
        if (const QList<QAbstractButton *> all = box->buttons(); !all.isEmpty())
            if (auto *first = qobject_cast<QPushButton *>(all.first()))
                first->setDefault(true);
        fitToScreen(body);
    }

    // The result of the button pressed; that of a box closed without a button (Esc, the close box) else.
    int answer(int exec) const { return exec == QDialog::Rejected ? resultOf(-1, buttons_) : exec; }

private:
    // As wide as the longest line asks, within a readable width, and as tall as the lines ask, within the room the
    // screen gives the box with its frame: a longer list scrolls.
    void fitToScreen(const QString &body)
    {
        const QSize room = RoomOnScreen(this);
        const QFontMetrics fm(list_->font());
        const int chrome = 2 * list_->frameWidth() + 2 * int(std::ceil(list_->document()->documentMargin())) +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_) + 4;
        const QStringList lines = body.split(QLatin1Char('\n'));
        int longest = 0;
        for (const QString &line : lines)
            longest = qMax(longest, fm.horizontalAdvance(line));
        const int width = qBound(360, longest + chrome, qMax(360, qMin(720, room.width() * 3 / 4)));
        const int textWidth = qMax(1, width - chrome);
        int rows = 0;
        for (const QString &line : lines)
            rows += qMax(1, int(std::ceil(double(fm.horizontalAdvance(line)) / textWidth)));
        list_->hint = QSize(width, rows * fm.lineSpacing() + chrome);
        resize(sizeHint().boundedTo(room).expandedTo(minimumSizeHint()));
    }

    Buttons buttons_;
    BoxList *list_ = nullptr;
};

// Whether text is too long for a message box on the screen of parent: it would stand taller than the room there.
bool tooTallForABox(const QString &text, const QWidget *parent)
{
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QSize room = screen->availableGeometry().size().shrunkBy(kWindowFrameAllowance);
    const QFontMetrics fm(QApplication::font("QMessageLabel"));
    const QRect needed = fm.boundingRect(QRect(0, 0, qMax(200, room.width() / 2), 1 << 20),
                                         Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
    // The icon, margins and the row of buttons take the rest of a message box's height.
    constexpr int kBoxChrome = 120;
    return needed.height() + kBoxChrome > room.height();
}

// Runs a scrolling box: shown modal first, as execModal does, so that it is kept on the screen.
int execScrolling(const Shown &shown, const QString &heading, const QString &body)
{
    ScrollingBox box(shown, heading, body, QApplication::activeWindow());
    box.setAttribute(Qt::WA_ShowModal, true);
    box.show();
    keepOnScreen(&box);
    return box.answer(box.exec());
}

class WidgetBoxes : public DialogPresenter {
public:
    int showBox(const Shown &shown) override
    {
        // A list below its heading, or any text too tall for a message box, scrolls in a box that fits the screen.
        if (!shown.items.isEmpty()) {
            const QString body = shown.items.join(QLatin1Char('\n'));
            QString heading = shown.text;
            if (heading.endsWith(body))
                heading.chop(body.size());
            return execScrolling(shown, heading.trimmed(), body);
        }
        if (tooTallForABox(shown.text, QApplication::activeWindow())) {
            const qsizetype paragraph = shown.text.indexOf(QStringLiteral("\n\n"));
            const qsizetype cut = paragraph >= 0 ? paragraph : shown.text.indexOf(QLatin1Char('\n'));
            return execScrolling(shown, shown.text.left(cut).trimmed(), shown.text.mid(cut).trimmed());
        }
        QMessageBox::Icon icon = QMessageBox::Information;
        switch (shown.kind) {
        case Shown::Warning: icon = QMessageBox::Warning; break;
        case Shown::Error: icon = QMessageBox::Critical; break;
        case Shown::Question: icon = QMessageBox::Question; break;
        default: break;
        }
        QMessageBox box(icon, shown.caption, shown.text, standardButtons(shown.buttons), QApplication::activeWindow());
        for (const auto &[button, text] : kButtonTexts) {
            if (QAbstractButton *shownButton = box.button(button))
                shownButton->setText(QString::fromUtf8(text));
        }
        const QMessageBox::StandardButton inOrder[] = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        for (qsizetype i = 0; i < shown.buttonTexts.size() && i < 3; ++i)
            if (QAbstractButton *shownButton = box.button(inOrder[i]))
                shownButton->setText(shown.buttonTexts[i]);
        return resultOf(box.exec(), shown.buttons);
    }

    bool inputQuery(const QString &caption, const QString &prompt, QString &value) override
    {
        bool ok = false;
        const QString entered =
            QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
        if (ok)
            value = entered;
        return ok;
    }

    int showWaitBox(const Shown &shown, const std::function<bool()> &finished, bool stand) override
    {
        if (stand || standing_)
            return waitUnderStandingBox(shown, finished);
        QMessageBox box(QMessageBox::Information, shown.caption, shown.text, QMessageBox::Abort,
                        QApplication::activeWindow());
        prepareWaitBox(box);
        bool ended = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            if (!ended && finished()) {
                ended = true;
                box.done(QMessageBox::Ok);
            }
        });
        poll.start(20);
        const int result = box.exec();
        return ended || result == QMessageBox::Ok ? mrOk : mrAbort;
    }

    bool standingWaitBoxShown() override { return standing_ && standing_->isVisible(); }

    bool takeStandingWaitBoxStop() override
    {
        if (standing_ && !standing_->isVisible())
            dropStandingBox(); // 中止 closed it while no call waited under it
        return std::exchange(standingStopped_, false);
    }

    void closeStandingWaitBox() override
    {
        dropStandingBox();
        standingStopped_ = false;
    }

    QString displayName() override { return QApplication::applicationDisplayName(); }
    void beep() override { QApplication::beep(); }

private:
    static void prepareWaitBox(QMessageBox &box)
    {
        box.button(QMessageBox::Abort)->setText(QStringLiteral("中止(&A)"));
        box.setEscapeButton(QMessageBox::Abort);
        // 中止 in the middle: the message that follows a stop has its OK at the side, where a second press on 中止
        // (the box did not close at once) does not close that message unread.
        if (auto *buttons = box.findChild<QDialogButtonBox *>())
            buttons->setCenterButtons(true);
    }

    // The box that stands over a command's calls. It belongs to no window: only this object deletes it (at the
    // command's end, or after 中止), whichever of the program's windows goes meanwhile; it stands in front of the
    // window that was active when it first showed.
    int waitUnderStandingBox(const Shown &shown, const std::function<bool()> &finished)
    {
        if (takeStandingWaitBoxStop())
            return mrAbort; // 中止 was pressed between two calls: this one is not waited for
        for (;;) {
            bool putAway = false;
            const int answer = waitUnderStandingBoxOnce(shown, finished, putAway);
            // Put away for a message or a window while the call waited, the box stands again once that is
            // answered, as long as the call waits: a call never waits without its 中止. Under a box that stays
            // (a long work's progress), the call waits under that one; in a program that is ending, under none.
            if (!putAway || Dialogs::isEnding() || QApplication::activeModalWidget())
                return answer;
        }
    }

    int waitUnderStandingBoxOnce(const Shown &shown, const std::function<bool()> &finished, bool &putAway)
    {
        if (finished())
            return mrOk;
        if (!standing_) {
            auto *box = new QMessageBox(QMessageBox::Information, shown.caption, shown.text, QMessageBox::Abort);
            standing_ = box;
            prepareWaitBox(*box);
            box->setObjectName(QStringLiteral("StandingWaitBox"));
            box->setWindowModality(Qt::ApplicationModal);
            if (QWidget *active = QApplication::activeWindow(); active && active->windowHandle()) {
                box->winId();
                box->windowHandle()->setTransientParent(active->windowHandle());
            }
            // 中止, Escape or the window's close button: the command is stopped, now or at its next call.
            QObject::connect(box, &QDialog::finished, box, [this] { standingStopped_ = true; });
            box->show();
        } else {
            if (standing_->text() != shown.text)
                standing_->setText(shown.text);
            if (!standing_->isVisible())
                standing_->show(); // put away for a box that has been answered since, or that this call waits under
        }
        QPointer<QMessageBox> box = standing_;
        QEventLoop loop;
        bool ended = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (finished()) {
                ended = true;
                loop.quit();
            } else if (!box || !box->isVisible()) {
                loop.quit();
            }
        });
        QObject::connect(box.data(), &QDialog::finished, &loop, &QEventLoop::quit);
        poll.start(20);
        ++waiting_;
        loop.exec();
        --waiting_;
        if (ended || finished()) {
            // A box put away while the call waited (another box was to show) goes now; 中止 pressed just as the
            // call ended stops the command's next call (takeStandingWaitBoxStop).
            if (standing_ && !standing_->isVisible())
                dropStandingBox();
            return mrOk;
        }
        const bool stopped = std::exchange(standingStopped_, false);
        // Put away for another box while the call waited (waitUnderStandingBox shows it again); a loop that ended
        // for none of this is the application's own end.
        putAway = !stopped && (!box || !box->isVisible());
        dropStandingBox();
        return stopped ? mrAbort : mrNone;
    }

    void dropStandingBox()
    {
        QMessageBox *box = standing_;
        if (!box)
            return;
        if (waiting_ > 0) {
            // A call waits under it in its own event loop: it is hidden now and deleted when that wait ends.
            box->hide();
            return;
        }
        standing_ = nullptr;
        delete box;
    }

    QPointer<QMessageBox> standing_;
    bool standingStopped_ = false;
    int waiting_ = 0;
};

// A window a modal window opens without running it modally (a simulation settings window beside its step window,
// a test's simulation window, a preview) would be blocked by that modal window like every other window, and would
// ignore every click and key until the modal run ended. Such a window is made a child of the running modal window
// for as long as it is shown: both take input, the rest of the program stays blocked. Shown again with no modal
// window running, it belongs to its own parent again.
class ModalWindowChildren : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            attach(static_cast<QWidget *>(watched));
        return false;
    }

private:
    static constexpr const char *kAttached = "platformModalChild";

    // The window is the modal window or one of its own (grand)children, which the modal run never blocks.
    static bool ownedBy(const QWidget *window, const QWidget *modal)
    {
        for (const QWidget *w = window; w; w = w->parentWidget())
            if (w == modal)
                return true;
        return false;
    }

    static void attach(QWidget *window)
    {
        if (!window->isWindow() || window->windowModality() != Qt::NonModal)
            return;
        const Qt::WindowType type = window->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
            return;
        QWindow *handle = window->windowHandle();
        if (!handle)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->windowHandle() && !ownedBy(window, modal)) {
            handle->setTransientParent(modal->windowHandle());
            window->setProperty(kAttached, true);
        } else if (window->property(kAttached).toBool()) {
            QWidget *parent = window->parentWidget();
            handle->setTransientParent(parent ? parent->window()->windowHandle() : nullptr);
            window->setProperty(kAttached, QVariant());
        }
    }
};

// The file list of a file dialog with its dates in the program's locale: the list itself gives them in the
// session's (QLocale::system()), which may be any language.
class JapaneseDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        constexpr int kDateColumn = 3;
        if (role == Qt::DisplayRole && index.column() == kDateColumn) {
            if (const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel()))
                return QLocale(QLocale::Japanese, QLocale::Japan)
                    .toString(files->lastModified(mapToSource(index)), QStringLiteral("yyyy/MM/dd HH:mm"));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void prepareFileDialog(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new JapaneseDates(&dialog));
}

void InstallDialogBoxes()
{
    static WidgetBoxes boxes;
    Dialogs::setPresenter(&boxes);
    static QPointer<ModalWindowChildren> children;
    if (!children && qApp) {
        children = new ModalWindowChildren;
        children->setParent(qApp);
        qApp->installEventFilter(children);
    }
}

namespace {

// Shows window, whose showing reads what it shows: false (the window hidden again) when a database refused that
// (another program's engine has the file, the file is gone, the server does not answer): the refusal was said, and
// a window left open would take entries whose storing would be refused as well. A window where the user chooses
// the databases' place opens all the same (Form::opensWhenTheDatabaseFails).
bool showUnlessRefused(QDialog *window)
{
    const quint64 failures = DatabaseFailuresSoFar();
    window->show();
    if (DatabaseFailuresSoFar() == failures || window->property(Form::kOpensWhenTheDatabaseFails).toBool())
        return true;
    window->hide();
    return false;
}

} // namespace

int Dialogs::execModal(QDialog *window)
{
    if (!window || isEnding())
        return mrCancel;
    closeStandingWaitBox();
    if (DialogResponder *answering = responder()) {
        Shown shown;
        shown.kind = Shown::Window;
        shown.caption = window->windowTitle();
        shown.windowClass = QString::fromLatin1(window->metaObject()->className());
        shown.window = window;
        window->setResult(mrNone);
        // The window's show logic runs as it would for a person.
        if (!showUnlessRefused(window))
            return mrCancel;
        keepOnScreen(window);
        const int answered = answering->respond(shown, nullptr);
        const int result = answered != mrNone ? answered : window->result();
        window->hide();
        return result;
    }
    // Shown modal first, as exec shows it, so that it can be kept on the screen before the modal loop runs.
    const bool wasModal = window->testAttribute(Qt::WA_ShowModal);
    window->setAttribute(Qt::WA_ShowModal, true);
    if (!showUnlessRefused(window)) {
        window->setAttribute(Qt::WA_ShowModal, wasModal);
        return mrCancel;
    }
    keepOnScreen(window);
    const int result = window->exec();
    window->setAttribute(Qt::WA_ShowModal, wasModal);
    return result;
}

} // namespace platform
