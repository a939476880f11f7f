#pragma once
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include <QApplication>
#include <QObject>
#include <QString>

namespace platform {

// The program's one command guard. Every handler of a menu item, button, grid event or window event runs inside
// it: an exception that leaves the handler becomes an error box with the failure's message (what could not be done
// and why), and the program goes on. A handler changes the open mix only once its work has succeeded, so a failure
// leaves the mix as it was.
//
// New windows need no thought beyond connecting their handlers with OnCommand instead of QObject::connect:
//   platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
// and a handler called from a virtual event function (closeEvent, showEvent ...) wraps its body in RunCommand.
//
// Returns true when the command ran through, false when it failed (its message then shown).
//
// A command run within another (the commands a window runs as it shows, within the command that opens it) does not
// say a failure again that a command of the same chain has said since the user's last command: a window whose
// opening reads a database that another program holds says so once, not once per read.
bool RunCommand(const std::function<void()> &command);

// RunCommand for what the user does (a button, a menu item, a key, a grid's event: see OnCommand): its failure is
// said whatever the commands it runs within said before.
bool RunUserCommand(const std::function<void()> &command);

// How many commands have failed with a database error (platform::DatabaseError) since the program started, said or
// not: a modal window whose opening meets one is not run (Dialogs::execModal), since what it would store would be
// refused as well.
quint64 DatabaseFailuresSoFar();

// The message RunCommand shows for the exception being handled (call only inside a catch block).
QString CurrentExceptionMessage();

// An error whose message already says what could not be done and why.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const QString &message);
    const QString &message() const { return message_; }

private:
    QString message_;
};

// Inside a catch block: raises the error being handled again as a CommandError whose message is `failed` (what
// could not be done, e.g. "合材データ「A」を保存できませんでした。") followed, on the next line, by the reason.
[[noreturn]] void RethrowAs(const QString &failed);

namespace detail {
// Calls fn with the longest leading part of args it accepts, as Qt does for a slot that takes fewer arguments
// than its signal.
template <class Fn, class Tuple, std::size_t... I>
void invokeLeading(Fn &fn, Tuple &args, std::index_sequence<I...>)
{
    if constexpr (std::is_invocable_v<Fn &, std::tuple_element_t<I, Tuple>...>) {
        fn(std::get<I>(args)...);
    } else {
        static_assert(sizeof...(I) > 0, "the handler cannot be called with the signal's arguments");
        if constexpr (sizeof...(I) > 0)
            invokeLeading(fn, args, std::make_index_sequence<sizeof...(I) - 1>{});
    }
}
} // namespace detail

// Connects sender's signal to fn so that fn runs inside RunCommand; fn may take fewer arguments than the signal.
// The connection lives while context does, and its command runs only while context is whole: a window's own
// destructor has run before its controls are deleted, and a box that loses the focus then (editingFinished) must
// not reach a handler of the window that is no longer there.
template <class Sender, class Signal, class Context, class Fn>
    requires std::is_base_of_v<QObject, Context>
QMetaObject::Connection OnCommand(const Sender *sender, Signal signal, const Context *context, Fn fn)
{
    return QObject::connect(sender, signal, context, [context, fn = std::move(fn)](auto &&...args) mutable {
        if (!dynamic_cast<const Context *>(static_cast<const QObject *>(context)))
            return;
        RunUserCommand([&] {
            auto all = std::forward_as_tuple(args...);
            detail::invokeLeading(fn, all, std::make_index_sequence<sizeof...(args)>{});
        });
    });
}

// The same for a member function of receiver, which is also the connection's context:
//   platform::OnCommand(BitBtn1, &QPushButton::clicked, this, &TfMyWindow::BitBtn1Click);
template <class Sender, class Signal, class Receiver, class Owner, class R, class... A>
    requires std::is_base_of_v<Owner, Receiver>
QMetaObject::Connection OnCommand(const Sender *sender, Signal signal, Receiver *receiver, R (Owner::*method)(A...))
{
    return OnCommand(sender, signal, receiver, [receiver, method](A... args) { (receiver->*method)(args...); });
}

// The application object of the program: the last-resort guard. Whatever still escapes an event handler is shown
// as the command guard shows it, and the event loop goes on, instead of the program ending.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace platform
