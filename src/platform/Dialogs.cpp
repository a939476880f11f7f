#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {
namespace {

DialogResponder *g_responder = nullptr;

int showBox(Shown::Kind kind, const QString &text, const QString &caption, Buttons buttons)
{
    Shown shown;
    shown.kind = kind;
    shown.text = text;
    shown.caption = caption.isEmpty() ? Dialogs::applicationTitle() : caption;
    shown.buttons = buttons;
    if (g_responder)
        return g_responder->respond(shown, nullptr);

    QMessageBox::Icon icon = QMessageBox::Information;
    switch (kind) {
    case Shown::Warning: icon = QMessageBox::Warning; break;
    case Shown::Error: icon = QMessageBox::Critical; break;
    case Shown::Question: icon = QMessageBox::Question; break;
    default: break;
    }
    QMessageBox::StandardButtons sb = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::Ok: sb = QMessageBox::Ok; break;
    case Buttons::OkCancel: sb = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNo: sb = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel: sb = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Buttons::RetryCancel: sb = QMessageBox::Retry | QMessageBox::Cancel; break;
    case Buttons::AbortRetryIgnore: sb = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
    }
    QMessageBox box(icon, shown.caption, text, sb, QApplication::activeWindow());
    box.setButtonText(QMessageBox::Yes, QStringLiteral("はい(&Y)"));
    box.setButtonText(QMessageBox::No, QStringLiteral("いいえ(&N)"));
    box.setButtonText(QMessageBox::Cancel, QStringLiteral("キャンセル"));
    box.setButtonText(QMessageBox::Retry, QStringLiteral("再試行(&R)"));
    box.setButtonText(QMessageBox::Abort, QStringLiteral("中止(&A)"));
    box.setButtonText(QMessageBox::Ignore, QStringLiteral("無視(&I)"));
    const int pressed = box.exec();
    switch (pressed) {
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Retry: return mrRetry;
    case QMessageBox::Abort: return mrAbort;
    case QMessageBox::Ignore: return mrIgnore;
    default: return buttons == Buttons::YesNo ? mrNo : mrCancel;
    }
}

} // namespace

QString Dialogs::applicationTitle()
{
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("総括表") : name;
}

void Dialogs::information(const QString &text, const QString &caption) { showBox(Shown::Information, text, caption, Buttons::Ok); }
void Dialogs::warning(const QString &text, const QString &caption) { showBox(Shown::Warning, text, caption, Buttons::Ok); }
void Dialogs::error(const QString &text, const QString &caption) { showBox(Shown::Error, text, caption, Buttons::Ok); }

int Dialogs::question(const QString &text, const QString &caption, Buttons buttons)
{
    return showBox(Shown::Question, text, caption, buttons);
}

bool Dialogs::yesNo(const QString &text, const QString &caption)
{
    return question(text, caption, Buttons::YesNo) == mrYes;
}

bool Dialogs::inputQuery(const QString &caption, const QString &prompt, QString &value)
{
    if (g_responder) {
        Shown shown;
        shown.kind = Shown::Input;
        shown.caption = caption;
        shown.text = prompt;
        shown.buttons = Buttons::OkCancel;
        QString entered = value;
        const int r = g_responder->respond(shown, &entered);
        if (r != mrOk)
            return false;
        value = entered;
        return true;
    }
    bool ok = false;
    const QString entered =
        QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
        value = entered;
    return ok;
}

int Dialogs::execModal(QDialog *window)
{
    if (!window)
        return mrCancel;
    if (g_responder) {
        Shown shown;
        shown.kind = Shown::Window;
        shown.caption = window->windowTitle();
        shown.windowClass = QString::fromLatin1(window->metaObject()->className());
        shown.window = window;
        window->setResult(mrNone);
        window->show(); // the window's show logic runs as it would for a person
        const int answered = g_responder->respond(shown, nullptr);
        const int result = answered != mrNone ? answered : window->result();
        window->hide();
        return result;
    }
    return window->exec();
}

void Dialogs::setResponder(DialogResponder *responder) { g_responder = responder; }
DialogResponder *Dialogs::responder() { return g_responder; }

} // namespace platform
