#include "calc/TDesignStepForm.h"

#include <memory>

#include <QApplication>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/Cp932.h"
#include "platform/Dialogs.h"
#include "platform/ScrollPage.h"
#include "record/TPrintHaigoritu.h"

TDesignStepForm::TDesignStepForm(QWidget *parent, const QString &objectName, const QString &caption, bool withBack)
    : platform::Form(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    // Narrow margins: a step's page has its height for its grids and chart on a low screen.
    layout->setContentsMargins(6, 6, 6, 6);
    // The step's controls lie on a page that scrolls on a screen lower or narrower than the window; the step
    // buttons stay along the bottom.
    auto *page = new QWidget;
    body_ = new QVBoxLayout(page);
    body_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(platform::NewScrollPage(this, page, QStringLiteral("StepPage")), 1);
    auto *buttons = new QHBoxLayout;
    NextReason = new QLabel(this);
    NextReason->setObjectName(QStringLiteral("NextReason"));
    NextReason->setStyleSheet(QStringLiteral("color: #c00000;"));
    buttons->addWidget(NextReason);
    buttonRow_ = buttons;
    buttons->addStretch();
    auto button = [this, buttons](const char *name, const QString &text, int result) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        platform::OnCommand(b, &QPushButton::clicked, this, [this, result] {
            // "閉じる" leaves as Escape does, through mayClose; "＜前へ" asks first what to do with the entries.
            if (result == platform::mrCancel || (result == platform::mrRetry ? mayGoBack() : StepLeaving(result)))
                setModalResult(result);
        });
        buttons->addWidget(b);
        return b;
    };
    if (withBack)
        BackButton = button("BackButton", QStringLiteral("＜前へ"), platform::mrRetry);
    NextButton = button("NextButton", QStringLiteral("次へ＞"), platform::mrOk);
    CloseButton = button("CloseButton", QStringLiteral("閉じる"), platform::mrCancel);
    layout->addLayout(buttons);
}

void TDesignStepForm::SetNextAllowed(bool allowed, const QString &whyNot)
{
    nextAllowed_ = allowed;
    whyNotNext_ = allowed ? QString() : whyNot;
    const bool refused = !designRefusal_.isEmpty();
    NextButton->setEnabled(allowed && !refused);
    const QString why = refused ? designRefusal_ : whyNotNext_;
    NextReason->setText(why);
    NextButton->setToolTip(why);
}

void TDesignStepForm::SetDesignRefusal(const QString &why)
{
    designRefusal_ = why;
    SetNextAllowed(nextAllowed_, whyNotNext_);
}

TIPData &TDesignStepForm::mixData()
{
    return PrintHaigoritu().PData;
}

bool TDesignStepForm::KeptValueDiffers(const QString &stored, const QString &computed)
{
    const QString kept = stored.trimmed();
    const QString fresh = computed.trimmed();
    if (kept.isEmpty() || fresh.isEmpty() || kept == fresh)
        return false;
    bool keptNumber = false, freshNumber = false;
    const double a = kept.toDouble(&keptNumber);
    const double b = fresh.toDouble(&freshNumber);
    return !(keptNumber && freshNumber && a == b);
}

QString TDesignStepForm::KeptValue(const TKeptValue &value, const QString &stored, const QString &computed,
                                   bool unseen)
{
    if (unseen || !KeptValueDiffers(stored, computed))
        return computed;
    const QString kept = stored.trimmed();
    const QString fresh = computed.trimmed();
    TDesignStamps &answers = PrintHaigoritu().Stamps;
    const QString cause = kept + QLatin1Char('/') + fresh;
    if (answers.answeredFor(value.key, cause))
        return kept;
    const bool replace = platform::Dialogs::yesNo(QStringLiteral("%1は %2%3 です。\n"
                                                                 "%4から求めた値は %5%3 です。\n"
                                                                 "%5 に置き換えますか？\n"
                                                                 "いいえ：%2 のまま計算します。")
                                                      .arg(value.what, kept, value.unit, value.source, fresh));
    if (replace)
        answers.forgetAnswer(value.key);
    else
        answers.setAnswered(value.key, cause, true);
    return replace ? computed : kept;
}

bool TDesignStepForm::StoreUnseen()
{
    return StepLeaving(platform::mrOk);
}

bool TDesignStepForm::RecomputeUnseen()
{
    TIPData &d = mixData();
    const auto before = std::make_unique<TIPData>(d);
    bool done = false;
    try {
        done = ShowUnseen() && nextAllowed_ && designRefusal_.isEmpty() && StoreUnseen();
    } catch (const platform::CommandError &) {
        // A refusal of the step's own: the step stays to be walked, where the window says why.
        done = false;
    } catch (...) {
        d = *before;
        throw;
    }
    if (!done)
        d = *before;
    return done;
}

bool TDesignStepForm::KeepEntriesAtEnd()
{
    if (!isVisible())
        return false;
    // A window the step opened over itself that stores into the record (manual chart ranges, pigment shares, the
    // hot-bin simulation's table) puts its entries there first; the step's own then go in over them as "次へ＞"
    // stores them. Such a window may belong to another (one made at the start and kept): every window is asked,
    // and only one shown over the step has a way to keep its entries set.
    bool kept = false;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *over = dynamic_cast<platform::Form *>(window);
        if (!over || over == this)
            continue;
        try {
            kept = over->keepEntriesAtEnd() || kept;
        } catch (...) {
            qWarning().noquote() << QStringLiteral("「%1」の入力を配合データに入れられませんでした。").arg(over->windowTitle())
                                 << platform::CurrentExceptionMessage();
        }
    }
    if (!entriesModified())
        return kept;
    try {
        if (!StoreUnseen())
            return kept;
        // Stored as "次へ＞" stores them: the steps take them as the step's results (stamped, and known to hold
        // figures of the user's own), so that the design restored from the recovery asks about them as after a walk.
        if (KeptAtEnd)
            KeptAtEnd();
        return true;
    } catch (...) {
        qWarning().noquote() << QStringLiteral("「%1」の入力を配合データに入れられませんでした。").arg(windowTitle())
                             << platform::CurrentExceptionMessage();
        return false;
    }
}

bool TDesignStepForm::StepLeaving(int result)
{
    return result != platform::mrOk || SaveStep();
}

bool TDesignStepForm::mayClose()
{
    entriesKept_ = false;
    bool discard = false;
    if (entriesModified()) {
        switch (platform::Dialogs::choice(
            QStringLiteral("この画面で入力した内容と計算した結果は、まだ確定していません。残しますか？\n"
                           "残す：「次へ＞」と同じく配合データに入れて、データ入力を終えます。\n"
                           "破棄：配合データをこの画面を開いたときの内容に戻して、データ入力を終えます。"),
            {QStringLiteral("残す"), QStringLiteral("破棄"), QStringLiteral("キャンセル")})) {
        case platform::mrYes:
            return keepLikeNext();
        case platform::mrNo:
            discard = true;
            break;
        default:
            return false;
        }
    }
    if (!StepLeaving(platform::mrCancel))
        return false;
    // Dropped: also what the window's commands wrote into the record while it was open. A window closed with
    // nothing changed keeps what its showing computed, as it always did.
    if (discard) {
        foundAtShowing_.restoreInto(mixData());
        restoreEntries();
    }
    return true;
}

bool TDesignStepForm::mayGoBack()
{
    entriesKept_ = false;
    // A window that asks about its entries itself when it is left back (the Marshall test) does so.
    if (asksGoingBack() || !entriesModified())
        return StepLeaving(platform::mrRetry);
    switch (platform::Dialogs::choice(
        QStringLiteral("この画面で入力した内容と計算した結果は、まだ確定していません。残しますか？\n"
                       "残す：「次へ＞」と同じく配合データに入れて、前の画面に戻ります。\n"
                       "破棄：この画面で入力した内容は配合データに入れずに、前の画面に戻ります。"),
        {QStringLiteral("残す"), QStringLiteral("破棄"), QStringLiteral("キャンセル")})) {
    case platform::mrYes:
        return keepLikeNext();
    case platform::mrNo:
        // Left back as without the question: what the window's commands put into the record stays there (the
        // design steps name it), the entries that only the window shows are dropped.
        if (!StepLeaving(platform::mrRetry))
            return false;
        restoreEntries();
        return true;
    default:
        return false;
    }
}

bool TDesignStepForm::keepLikeNext()
{
    if (refusesLikeNext() || !StepLeaving(platform::mrOk))
        return false;
    entriesKept_ = true;
    return true;
}

bool TDesignStepForm::refusesLikeNext() const
{
    if (NextButton->isEnabled())
        return false;
    QString why = NextReason->text();
    if (why.isEmpty())
        why = QStringLiteral("「次へ＞」に進めない状態です。");
    platform::Dialogs::warning(why + QStringLiteral("\n（入力した内容は残せません。）"));
    return true;
}

bool TDesignStepForm::changedMix() const
{
    return atEntriesSaved_.differs(mixData());
}

void TDesignStepForm::markEntriesSaved()
{
    platform::Form::markEntriesSaved();
    atEntriesSaved_.take(mixData());
}

bool TDesignStepForm::entriesModified() const
{
    return platform::Form::entriesModified() || changedMix();
}

void TDesignStepForm::ShowWholePage()
{
    auto *page = findChild<QScrollArea *>(QStringLiteral("StepPage"), Qt::FindDirectChildrenOnly);
    if (!page)
        return;
    // Sizing adds the room of a scroll bar where the page scrolls. A window that still has the size its last
    // sizing gave it is sized again from the size it was sized from, not from that size with the bar's room in
    // it: a window shown again (the Marshall window three times in a run) keeps its size instead of growing by a
    // bar at every showing. A size given since (by the person using it) is taken as it is.
    if (size() != sizedTo_)
        sizedFrom_ = size();
    platform::ResizeToShowPage(this, page, sizedFrom_);
    sizedTo_ = size();
}

void TDesignStepForm::showEvent(QShowEvent *event)
{
    // Before the window's own showing, which may already compute into the record.
    if (!event->spontaneous())
        foundAtShowing_.take(mixData());
    ShowWholePage();
    platform::Form::showEvent(event);
    if (QWidget *owner = parentWidget())
        move(x(), owner->window()->y());
}

QString StepCaption(const QString &title, const QString &mixName, int maxBytes, const QString &code)
{
    namespace cp932 = platform::cp932;
    return cp932::decode(cp932::cutBytes(cp932::encode(title + mixName), maxBytes)) + code;
}
