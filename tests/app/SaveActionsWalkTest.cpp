// Every action of every window that stores its entries - a button, a menu item, the item's shortcut and the closing
// question's "保存" - fired with a text that is no number typed into a number field (or a number cell) and not left,
// as a person does who presses Ctrl+S or picks the menu item at once: the action refuses the text before anything
// else (the first thing it shows is the field's refusal), the field shows what it held before, and nothing is
// stored: no database commit, no file written or changed, the mix record as it was. The windows are those of the
// walks over every window (WindowClasses): the windows made at start-up, a design run's windows and the windows made
// where they are used.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>

#include "WindowClasses.h"
#include "app/TApplicationWindows.h"
#include "app/TDesignStepWindows.h"
#include "app/TfrmEditTallomere.h"
#include "core/EntryKinds.h"
#include "core/windows/EntryFields.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "platform/UnsavedEntries.h"
#include "record/TPrintHaigoritu.h"
#include "support/GridInput.h"
#include "support/TestEnvironment.h"
#include "support/TestScreen.h"

namespace saveactionswalk {

// What is typed: no number of any kind, nor a band.
const QString kRefused = QStringLiteral("abc");

// Whether a button or menu item stores the window's entries, by what it says: "登録", "保存", "上書き保存",
// "名前を付けて保存", "配合データへ保存" ..., and the buttons that end a window with its entries taken ("OK", "確定",
// "採用", "設定", "転記"). Items that only name a register to open ("試料名登録") or a place ("保存先") are no save.
bool savesByText(QString text)
{
    text.remove(QLatin1Char('&'));
    text.remove(QRegularExpression(QStringLiteral("\\([A-Z]\\)")));
    text.remove(QChar(0x3000));
    text = text.trimmed();
    if (text.contains(QStringLiteral("保存先")))
        return false;
    static const QStringList taking = {QStringLiteral("OK"), QStringLiteral("ＯＫ"), QStringLiteral("確定"),
                                       QStringLiteral("採用"), QStringLiteral("設定"), QStringLiteral("転記")};
    return text.startsWith(QStringLiteral("登録")) || text.contains(QStringLiteral("保存")) || taking.contains(text);
}

// Actions that say they store but store no entry of the window, with the reason.
const std::map<QString, QString> kNoEntryStored = {
    {"PDF保存", "writes the pages shown as a PDF file: no entry of the window is stored"},
};

// A save action of a window: how it is fired, and what it is called in a failure.
struct SaveAction {
    QString what;
    QPointer<QPushButton> button; // a button: fired where it is shown only
    QPointer<QAction> action;     // a menu item
    bool shortcut = false;        // the item's shortcut typed rather than the item chosen
    bool closing = false;         // the close box, answered "保存"
};

QList<SaveAction> saveActionsOf(QWidget *window)
{
    QList<SaveAction> actions;
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->window() == window && savesByText(b->text()) && !kNoEntryStored.count(b->text()))
            actions << SaveAction{QStringLiteral("button %1 \"%2\"").arg(b->objectName(), b->text()), b, nullptr};
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        QList<QAction *> items;
        for (QAction *menu : bar->actions())
            if (menu->menu())
                items << menu->menu()->actions();
        for (QAction *a : items) {
            if (a->menu() || a->isSeparator() || !savesByText(a->text()) || kNoEntryStored.count(a->text()))
                continue;
            actions << SaveAction{QStringLiteral("menu %1 \"%2\"").arg(a->objectName(), a->text()), nullptr, a};
            if (!a->shortcut().isEmpty())
                actions << SaveAction{QStringLiteral("shortcut %1 of \"%2\"").arg(a->shortcut().toString(), a->text()),
                                      nullptr, a, true};
        }
    }
    actions << SaveAction{QStringLiteral("the closing question's 保存"), nullptr, nullptr, false, true};
    return actions;
}

// Records everything shown in order and answers as a person who wants the entries stored: OK to a notice, Yes to
// a question, "保存" to a choice, OK to a name asked for (its preset kept), Cancel to a window.
struct StoringResponder : platform::DialogResponder {
    platform::DialogResponder *previous = platform::Dialogs::responder();
    QStringList shown;          // "kind: text" of each box and window, in order
    bool offeredSave = false;   // a choice offering "保存" was shown
    StoringResponder() { platform::Dialogs::setResponder(this); }
    ~StoringResponder() override { platform::Dialogs::setResponder(previous); }
    StoringResponder(const StoringResponder &) = delete;
    StoringResponder &operator=(const StoringResponder &) = delete;
    int respond(const platform::Shown &s, QString *) override
    {
        switch (s.kind) {
        case platform::Shown::Window:
            shown << QStringLiteral("window: ") + s.windowClass;
            return platform::mrCancel;
        case platform::Shown::Input:
            shown << QStringLiteral("input: ") + s.text;
            return platform::mrOk;
        case platform::Shown::Question:
            shown << QStringLiteral("question: ") + s.text;
            if (s.buttonTexts.contains(QStringLiteral("保存"))) {
                offeredSave = true;
                return platform::mrYes;
            }
            return s.buttons == platform::Buttons::YesNo || s.buttons == platform::Buttons::YesNoCancel
                       ? platform::mrYes
                       : platform::mrOk;
        case platform::Shown::Warning:
            shown << QStringLiteral("warning: ") + s.text;
            return platform::mrOk;
        default:
            shown << QStringLiteral("notice: ") + s.text;
            return platform::mrOk;
        }
    }
};

// The files under the test's folder as they are now (name, size and time of change); the database files are watched
// through their commits.
std::map<QString, QString> filesNow()
{
    std::map<QString, QString> files;
    QDirIterator it(testenv::root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        const QString suffix = f.suffix().toUpper();
        if (suffix == QLatin1String("FDB") || suffix == QLatin1String("LOCK") || f.filePath().contains(QLatin1String("/firebird/")))
            continue;
        files[f.filePath()] = QString::number(f.size()) + QLatin1Char('@') +
                              QString::number(f.lastModified().toMSecsSinceEpoch());
    }
    return files;
}

// One field a refused text is typed into: a box, or a cell of a grid.
struct RefusedField;
bool showsAsBefore(const RefusedField &field, const QString &before);

struct RefusedField {
    QPointer<QLineEdit> box;
    QPointer<platform::Grid> grid;
    int col = -1, row = -1;
    QString where;
    QString value() const { return box ? box->text() : grid ? grid->cells(col, row) : QString(); }
};

// Whether the field shows what it held before: the same text, or the same number in the form the window lays it
// out in once an edit ends (an empty cell shown "0.00", a figure the window works out from others shown afresh).
bool showsAsBefore(const RefusedField &field, const QString &before)
{
    const QString now = field.value();
    if (now == before)
        return true;
    bool okNow = true, okBefore = true;
    const double a = now.trimmed().isEmpty() ? 0 : now.toDouble(&okNow);
    const double b = before.trimmed().isEmpty() ? 0 : before.toDouble(&okBefore);
    return okNow && okBefore && a == b;
}

class SaveActionsWalk : public ::testing::TestWithParam<WindowSet> {
protected:
    void SetUp() override
    {
        testscreen::setSize(QSize(1366, 768));
        CreateWindowsOverStandardMix();
        platform::Database::setCommitHook([this](const QString &) { ++commits_; });
    }
    void TearDown() override
    {
        platform::Database::setCommitHook(nullptr);
        owned_.clear();
        appWindows().FreeAll();
        FreePrintHaigoritu();
        testscreen::restore();
    }

    // The number fields a person can reach in the window: the number boxes, and one number cell of each grid.
    static QList<RefusedField> numberFieldsOf(QWidget *window)
    {
        QList<RefusedField> fields;
        const QString name = QString::fromLatin1(window->metaObject()->className());
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            const std::optional<EntryKind> kind = EntryKindOf(box);
            if (box->window() != window || !kind || RuleOf(*kind).text || box->isReadOnly())
                continue;
            BringForward(box);
            if (box->isVisible() && box->isEnabled())
                fields << RefusedField{box, nullptr, -1, -1, name + QLatin1Char('.') + box->objectName()};
        }
        for (platform::Grid *grid : window->findChildren<platform::Grid *>()) {
            if (grid->window() != window)
                continue;
            BringForward(grid);
            if (!grid->isVisible() || !grid->isEnabled())
                continue;
            bool found = false;
            for (int row = grid->fixedRows(); row < grid->rowCount() && !found; ++row)
                for (int col = grid->fixedCols(); col < grid->colCount() && !found; ++col) {
                    const std::optional<platform::NumberRule> rule = DeclaredRuleOf(*grid, col, row);
                    const std::optional<EntryKind> kind = rule ? KindOfRule(*rule) : std::nullopt;
                    if (!kind || RuleOf(*kind).text || !grid->mayChange(col, row) || grid->rowHeights(row) <= 0 ||
                        grid->colWidths(col) <= 0)
                        continue;
                    found = true;
                    fields << RefusedField{nullptr, grid, col, row,
                                           QStringLiteral("%1.%2(%3, %4)").arg(name, grid->objectName()).arg(col).arg(row)};
                }
        }
        return fields;
    }

    // The refused text typed into the field, as a person types it, the field left as it is (its edit not ended).
    // False when the field took no typing.
    static bool typeRefused(const RefusedField &field)
    {
        if (field.box) {
            BringForward(field.box);
            field.box->setFocus();
            field.box->selectAll();
            QTest::keyClicks(field.box, kRefused);
            return field.box->text() == kRefused;
        }
        platform::Grid &grid = *field.grid;
        BringForward(&grid);
        grid.setFocus();
        grid.setCurrentCell(field.col, field.row);
        gridinput::type(grid, kRefused);
        QLineEdit *editor = gridinput::editor(grid);
        return editor && editor->text().endsWith(kRefused);
    }

    // Fires the action; false when it cannot be fired with the field's page shown (a button of another page).
    static bool fire(QWidget *window, const SaveAction &a, const RefusedField &field)
    {
        if (a.closing) {
            testscreen::pressCloseBox(window);
            return true;
        }
        if (a.button) {
            if (!a.button->isVisible() || !a.button->isEnabled())
                return false;
            a.button->click();
            return true;
        }
        if (!a.action || !a.action->isEnabled())
            return false;
        if (!a.shortcut) {
            a.action->trigger();
            return true;
        }
        QWidget *focus = field.box ? static_cast<QWidget *>(field.box) : gridinput::editor(*field.grid);
        if (!focus)
            return false;
        QTest::keySequence(focus, a.action->shortcut());
        return true;
    }

    // Every number field of the window with every save action: refused, and nothing stored.
    void walk(QWidget *window)
    {
        ASSERT_NE(window, nullptr);
        if (qobject_cast<QMainWindow *>(window)) {
            // Its first showing is a start: the plant registered where the start asks for one.
            const FirstPlant plant;
            window->show();
        }
        // What is said between the actions (a refusal as an entry left over ends, a window shown) is answered too.
        StoringResponder between;
        window->show();
        window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(window)); // typed either way
        QApplication::processEvents();
        const QList<SaveAction> actions = saveActionsOf(window);
        const QList<RefusedField> fields = numberFieldsOf(window);
        for (const RefusedField &field : fields)
            for (const SaveAction &action : actions) {
                if (!window->isVisible()) {
                    window->show();
                    window->activateWindow();
                    static_cast<void>(QTest::qWaitForWindowActive(window)); // typed either way
                }
                const QString where = QStringLiteral("%1, %2").arg(field.where, action.what);
                BringForward(field.box ? static_cast<QWidget *>(field.box) : field.grid.data());
                const QString before = field.value();
                // Whatever the action leaves, the next one starts from the field as it was.
                const auto putBack = qScopeGuard([&field, &before] {
                    if (field.grid) {
                        field.grid->endEdit();
                        if (field.grid->cells(field.col, field.row) != before)
                            field.grid->setCells(field.col, field.row, before);
                    } else if (field.box) {
                        field.box->setText(before);
                        field.box->clearFocus();
                    }
                });
                if (!typeRefused(field)) {
                    untyped_ << where;
                    break;
                }
                const auto files = filesNow();
                const auto record = std::make_unique<TIPData>(PrintHaigoritu().PData);
                commits_ = 0;
                StoringResponder r;
                if (!fire(window, action, field))
                    continue; // not in reach with this page shown
                QApplication::processEvents();
                ++fired_;
                if (action.closing && !r.offeredSave) {
                    // Closing offers no save here (the window asks whether to drop the entries, or keeps them).
                    if (!window->isVisible())
                        window->show();
                    continue;
                }
                // The closing question, or the question of an action that leaves the window as closing does,
                // answered "保存", comes before the refusal.
                const QStringList said = r.offeredSave ? r.shown.mid(1) : r.shown;
                if (said.isEmpty() || !said.first().startsWith(QStringLiteral("warning: ")) ||
                    !said.first().contains(QStringLiteral("「%1」").arg(kRefused)))
                    problems_ << QStringLiteral("%1: not refused first; shown: %2").arg(where, r.shown.join(QStringLiteral(" | ")));
                if (!showsAsBefore(field, before))
                    problems_ << QStringLiteral("%1: the field shows \"%2\", not \"%3\"").arg(where, field.value(), before);
                if (commits_ != 0)
                    problems_ << QStringLiteral("%1: %2 database commits").arg(where).arg(commits_.load());
                if (filesNow() != files)
                    problems_ << QStringLiteral("%1: a file was written").arg(where);
                if (std::memcmp(record.get(), &PrintHaigoritu().PData, sizeof(TIPData)) != 0)
                    problems_ << QStringLiteral("%1: the mix record changed").arg(where);
                if (!window->isVisible()) {
                    problems_ << QStringLiteral("%1: the window closed").arg(where);
                    window->show();
                }
            }
        window->hide();
    }

    void expectNoProblems()
    {
        EXPECT_TRUE(problems_.isEmpty()) << problems_.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(untyped_.isEmpty()) << "fields that took no typing: " << untyped_.join(QLatin1Char('\n')).toStdString();
        EXPECT_GT(fired_, 0);
    }

    std::atomic<int> commits_{0};
    QStringList problems_, untyped_;
    int fired_ = 0;
    OwnedWindows owned_;
};

} // namespace saveactionswalk

using saveactionswalk::SaveActionsWalk;

// Each of the three sets of windows: those made at start-up (the main window, the registers, the settings, the test
// windows), a design run's and those made where they are used.
TEST_P(SaveActionsWalk, EverySaveActionRefusesANumberTypedAndNotLeft)
{
    ForEachWindow(GetParam(), owned_, [this](QWidget *window) { walk(window); });
    expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(WindowSets, SaveActionsWalk, ::testing::ValuesIn(kWindowSets),
                         [](const ::testing::TestParamInfo<WindowSet> &info) { return std::string(WindowSetName(info.param)); });
