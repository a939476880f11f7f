// Commands of the main window that put other values where entries were typed (骨材の選択 → 次へ, データ入力 →
// 閉じる → いいえ) and a mix file whose print name is longer than its field: each typed entry is asked about or kept,
// never dropped without a word; values of a mix file that its fields refuse are said when it opens. Then a walk over
// every button and menu command of every window, each fired over entries typed into the whole window.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <memory>

#include "RegisteredStart.h"
#include "WindowClasses.h"
#include "app/TDesignStepWindows.h"
#include "core/EntryKinds.h"
#include "core/windows/EntryFields.h"
#include "core/DataFolders.h"
#include "core/windows/DropDownComboBox.h"
#include "platform/CommandGuard.h"
#include "platform/Form.h"
#include "platform/GridClipboardMenu.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/UnsavedEntries.h"
#include "platform/XmlDocument.h"
#include "record/TPrintHaigoritu.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/TestScreen.h"

namespace {

const QString kReplacedMix = QStringLiteral("置換試験");
const QString kStoredPrintName = QStringLiteral("ファイルの印刷名");
const QString kStoredCell = QStringLiteral("40.0");

TIPData &recordMix() { return PrintHaigoritu().PData; }

// One kind of entry typed into the main window: how it is typed, what it shows and what the file holds.
struct TypedEntry {
    const char *what;
    QString typed;
    std::function<void(TfrmEditTallomere *, const QString &)> type;
    std::function<QString(TfrmEditTallomere *)> shown;
    QString stored;
};

const TypedEntry kTypedEntries[] = {
    {"印刷名1", QStringLiteral("手で入れた印刷名"),
     [](TfrmEditTallomere *w, const QString &text) { hostile::typeInto(w->Edit1, text); },
     [](TfrmEditTallomere *w) { return w->Edit1->text(); }, kStoredPrintName},
    {"現場配合表 cell", QStringLiteral("41.5"),
     [](TfrmEditTallomere *w, const QString &text) {
         // Typed where the user sees it: its tab shown, the window active.
         for (QWidget *p = w->Ad(14); p && p->parentWidget(); p = p->parentWidget())
             if (auto *pages = qobject_cast<QStackedWidget *>(p->parentWidget()))
                 pages->setCurrentWidget(p);
         w->activateWindow();
         static_cast<void>(QTest::qWaitForWindowActive(w)); // typed either way
         gridinput::enterText(*w->Ad(14), 1, 1, text);
     },
     [](TfrmEditTallomere *w) { return w->Ad(14)->cells(1, 1); }, kStoredCell},
};

class ReplacingCommands : public ::testing::Test {
protected:
    void TearDown() override { appWindows().FreeAll(); }

    // The main window showing the saved mix kReplacedMix, with a print name and one column of the site mix table.
    TfrmEditTallomere *startWithSavedMix()
    {
        TfrmEditTallomere *w = registeredstart::start();
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        TIPData &d = recordMix();
        d.KongoubutuName = kReplacedMix;
        d.PrintMei1 = kStoredPrintName;
        d.IGenbaHaigoSiken.BinName[0] = QStringLiteral("1B");
        d.IGenbaHaigoSiken.KotuzaiA[0] = kStoredCell;
        d.IMrs.ISimekatameKaisu = QStringLiteral("50");
        PrintHaigoritu().PutDataXML(kReplacedMix);
        showFile(w);
        return w;
    }
    // The mix as its file holds it, shown and unchanged.
    static void showFile(TfrmEditTallomere *w)
    {
        PrintHaigoritu().DataClear();
        PrintHaigoritu().GetDataXML(kReplacedMix);
        w->CopyGozaiToForm();
        w->showsMixFile(kReplacedMix);
        ASSERT_FALSE(w->IsModified());
    }
    static void press(QWidget *window, const QString &name)
    {
        auto *b = window->findChild<QPushButton *>(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        b->click();
    }
};

} // namespace

// 骨材の選択 → 次へ onto the open mix's own file over a typed entry: asked once, naming the mix and the file; いいえ
// keeps the entry and the selection window; はい shows the file. 次へ to a new mix keeps the entry unasked.
TEST_F(ReplacingCommands, AggregateSelectionAsksBeforeAFileReplacesTypedEntriesAndKeepsThemForANewMix)
{
    TfrmEditTallomere *w = startWithSavedMix();
    const QString question =
        platform::UnsavedEntries::ReplaceQuestion({kReplacedMix}, QStringLiteral("混合物「%1」のファイルの内容").arg(kReplacedMix));
    struct Case {
        const char *name;
        QString nextName; // the mix name in the selection window at 次へ
        int answer;       // to the question; mrNone: none asked
        bool kept;
    };
    const Case cases[] = {
        {"the file, いいえ", kReplacedMix, platform::mrNo, true},
        {"the file, はい", kReplacedMix, platform::mrYes, false},
        {"a new mix", QStringLiteral("新しい混合物"), platform::mrNone, true},
    };
    for (const TypedEntry &e : kTypedEntries)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(e.what) + " / " + c.name);
            showFile(w);
            e.type(w, e.typed);
            ASSERT_EQ(e.shown(w), e.typed);
            ScriptedResponder r;
            r.window(QStringLiteral("TFormSiyouZairyoSentaku"), [&](QWidget *window) {
                window->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"))->setEditText(c.nextName);
                if (c.answer != platform::mrNone)
                    ScriptedResponder::installed()->answer(c.answer);
                press(window, QStringLiteral("BitBtn3"));
                // Kept: the selection stays to be closed or sent elsewhere.
                EXPECT_EQ(window->isVisible(), c.answer == platform::mrNo);
                if (window->isVisible())
                    press(window, QStringLiteral("BitBtn2"));
                return int(platform::mrNone);
            });
            press(w, QStringLiteral("BitBtn3"));
            EXPECT_TRUE(r.allAnswered());
            EXPECT_EQ(r.texts(), c.answer == platform::mrNone ? QStringList() : QStringList{question});
            EXPECT_EQ(e.shown(w), c.kept ? e.typed : e.stored);
        }
}

// データ入力 → 閉じる → いいえ drops the run's results only: entries typed before the run stay shown, unsaved, and the
// question says so.
TEST_F(ReplacingCommands, DataInputsNoKeepsTheEntriesTypedBeforeTheRun)
{
    TfrmEditTallomere *w = startWithSavedMix();
    for (const TypedEntry &e : kTypedEntries) {
        SCOPED_TRACE(e.what);
        showFile(w);
        e.type(w, e.typed);
        ScriptedResponder r;
        r.window(QStringLiteral("TFormMokuhyoryudo"), [](QWidget *) {
            recordMix().IMrs.ISimekatameKaisu = QStringLiteral("75"); // what the run computed
            return int(platform::mrCancel);
        });
        r.answer(platform::mrNo);
        press(w, QStringLiteral("BitBtn4"));
        EXPECT_TRUE(r.allAnswered());
        ASSERT_EQ(r.texts().size(), 1);
        EXPECT_TRUE(r.texts()[0].endsWith(QStringLiteral("いいえ：このデータ入力の結果を捨て、データ入力を始める前の内容に"
                                                         "戻します（その前に入力・変更した内容は保存されないまま残ります）。")))
            << r.texts()[0].toStdString();
        EXPECT_EQ(e.shown(w), e.typed);
        EXPECT_EQ(recordMix().IMrs.ISimekatameKaisu.str(), QStringLiteral("50"));
        EXPECT_TRUE(w->IsModified());
    }
    // Nothing typed before the run: いいえ reads the file back, as the question says.
    showFile(w);
    ScriptedResponder r;
    r.window(QStringLiteral("TFormMokuhyoryudo"), [](QWidget *) { return int(platform::mrCancel); });
    r.answer(platform::mrNo);
    press(w, QStringLiteral("BitBtn4"));
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_TRUE(r.texts()[0].endsWith(QStringLiteral("いいえ：このデータ入力の結果を捨て、保存されている配合データに戻します。")));
    EXPECT_FALSE(w->IsModified());
}

// A mix file of another program whose print names are longer than their fields opens with what the fields hold
// (never half a character) and says so, naming the field and the length; one that fits says nothing.
TEST_F(ReplacingCommands, ALongPrintNameInAMixFileIsSaidWhenTheMixOpens)
{
    TfrmEditTallomere *w = startWithSavedMix();
    const QString path = GetMixDataFolder() + kReplacedMix + QStringLiteral(".XGoz");
    const QString longName = QString(70, QChar(0x3042)); // 70 double-byte characters: 140 bytes of 128
    {
        platform::XmlDocument doc;
        doc.loadOrThrow(path);
        doc.documentElement().firstChildElement(QStringLiteral("印刷名1")).firstChild().setNodeValue(longName);
        doc.saveOrThrow(path);
    }
    ScriptedResponder r;
    r.answer(platform::mrOk);
    w->ComboBox1->setEditText(kReplacedMix);
    emit w->ComboBox1->chosen(kReplacedMix);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("合材データ「%1」の印刷名1は70文字（140バイト）あり、記録できる128バイトを"
                                                    "超えているため、先頭の64文字だけを読み込みました。ファイルは変更していません。")
                                         .arg(kReplacedMix)});
    EXPECT_EQ(w->Edit1->text(), longName.left(64));
    EXPECT_EQ(recordMix().PrintMei1.str(), longName.left(64));
}

// A mix file holding values its fields refuse when typed (a recycled aggregate's inverted 規格値 band, an extracted
// asphalt content of 200 %, text in a site mix cell): the mix opens showing them as the file has them, and one message after the opening names each; the mixes
// the program writes open without it.
TEST_F(ReplacingCommands, ValuesAMixFileHoldsThatItsFieldsRefuseAreSaidOnceWhenTheMixOpens)
{
    TfrmEditTallomere *w = startWithSavedMix();
    const QString refused = QStringLiteral("読込試験");
    TIPData &d = recordMix();
    d.KongoubutuName = refused;
    d.SaikotuKikaku2.Kikakuti[2] = QStringLiteral("6_3");
    d.IChuSyutuRyudo.AsRyo = QStringLiteral("200");
    d.IGenbaHaigoSiken.KotuzaiA[0] = QStringLiteral("abc");
    PrintHaigoritu().PutDataXML(refused);
    showFile(w);

    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    w->ComboBox1->setEditText(refused);
    emit w->ComboBox1->chosen(refused);
    ASSERT_EQ(r.texts().size(), 1) << r.texts().join(QLatin1Char('\n')).toStdString();
    const QStringList lines = r.texts()[0].split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("合材データ「%1」には、入力できない値が3か所あります。ファイルのとおりに表示しています。"
                                             "直してから計算・保存してください。")
                                  .arg(refused));
    const QString reasons = lines.mid(1).join(QLatin1Char('\n'));
    for (const char *value : {"6_3", "200", "abc"})
        EXPECT_TRUE(reasons.contains(QString::fromUtf8(value))) << value << "\n" << reasons.toStdString();
    EXPECT_EQ(w->Ad(14)->cells(1, 1), QStringLiteral("abc"));
    EXPECT_EQ(recordMix().IGenbaHaigoSiken.KotuzaiA[0].str(), QStringLiteral("abc"));
    EXPECT_EQ(recordMix().IChuSyutuRyudo.AsRyo.str(), QStringLiteral("200"));
    EXPECT_EQ(w->Ad(7)->cells(3, 1), QStringLiteral("6_3"));

    for (const char *fixture : {"標準配合", "旧形式配合"}) {
        const QString name = QString::fromUtf8(fixture);
        ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/%1.XGoz").arg(name)),
                                GetMixDataFolder() + name + QStringLiteral(".XGoz")));
        ScriptedResponder quiet;
        quiet.answerAllWith(platform::mrOk);
        w->ComboBox1->setEditText(name);
        emit w->ComboBox1->chosen(name);
        for (const QString &text : quiet.texts())
            EXPECT_FALSE(text.contains(QStringLiteral("入力できない値"))) << fixture << "\n" << text.toStdString();
    }
}

// --- every command of every window -------------------------------------------------------------------------------

// Every button and menu command of every window, fired with a value typed into each entry of the window (its boxes,
// notes, spin boxes and grid cells): a command that puts other values where typed ones stood asks first (and the
// answer that keeps them keeps them), or is one of the few that compute the very values the user asks them for,
// named below with the reason. A command that replaced a typed entry without a word fails the walk. The windows
// are those of the walks over every window (WindowClasses).
namespace replacingwalk {

QString commandText(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\(&?[A-Z]\\)")));
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// Commands the walk does not fire, by what they say, with the reason.
const std::map<QString, QString> kNotFired = {
    {"閉じる", "ends the window: the closing walk asks about its entries"},
    {"終了", "ends the window: the closing walk asks about its entries"},
    {"キャンセル", "ends the window: the closing walk asks about its entries"},
    {"ヘルプ", "opens a page in the desktop's browser"},
    {"コピー", "the clipboard command of a grid, on the cells the user selected"},
    {"切り取り", "the clipboard command of a grid, on the cells the user selected"},
    {"貼り付け", "the clipboard command of a grid, on the cells the user selected"},
};

// 削除 beside コピー in a menu is the clipboard command of a grid, on the cells the user selected, and is not fired; a
// 削除 anywhere else (a button, a register's file menu) deletes a record, and is fired as every command is.
bool isClipboardDelete(const QString &text, const QMenu *menu)
{
    if (text != QStringLiteral("削除") || !menu)
        return false;
    for (const QAction *a : menu->actions())
        if (commandText(a->text()) == QStringLiteral("コピー"))
            return true;
    return false;
}

// Commands that put values of their own where the user may have typed, because computing or choosing them is what
// the user asks the command for: the window class, the command's text, the reason.
const std::map<std::pair<QString, QString>, QString> kComputingCommands = {
    {{"TfNewHuruiwakesiken", "再計算"}, "computes the sums and percentages of the grid from its masses"},
    {{"TfLeabMrsSetForm2", "シミュレーション"},
     "computes the results of the specimens (their rows below each block) before the simulation shows them"},
    {{"TfLEABMrsSetForm", "シミュレーション"},
     "computes the results of the specimens (their rows below each block) before the simulation shows them"},
    {{"TfMitsudoOverRangeForm", "計算"}, "computes the densities from the masses"},
    {{"TFormGenbaHaigoHyo2", "再計算"}, "computes the site mix table from its shares"},
    {{"TFormSitunai", "再計算"}, "computes the laboratory mix from its asphalt content"},
    {{"TFormMrs", "再計算"}, "computes the volumes, densities, stabilities and means of the specimens from their readings"},
    {{"TFormSitunai", "中央値"}, "puts the median asphalt content in and computes the mix from it"},
    {{"TFormKotuHaigo", "↑"}, "raises the blend ratio of the material chosen by a step"},
    {{"TFormKotuHaigo", "↓"}, "lowers the blend ratio of the material chosen by a step"},
    {{"TFormKotuHaigo", "補完"}, "makes the blend ratio of the material chosen what the others leave of 100"},
    {{"TfSetAsKotuHaigoUnit", "↑"}, "raises the blend ratio of the material chosen by a step"},
    {{"TfSetAsKotuHaigoUnit", "↓"}, "lowers the blend ratio of the material chosen by a step"},
    {{"TfSetAsKotuHaigoUnit", "補完"}, "makes the blend ratio of the material chosen what the others leave of 100"},
    {{"TfAsCyusyutuSIMForm", "全てSet"}, "fills every cell with the simulation's values"},
    {{"TfAsCyusyutuSIMForm", "ｾﾙ範囲Set"}, "fills the cells chosen with the simulation's values"},
    {{"TfCalender", "今月"}, "turns the calendar to this month: the boxes say which month it shows"},
    {{"TfNewRironMax2", "F/A無し"}, "the choice of no F/A empties its value"},
    {{"TFormMrs", "安定度・フロー値削除"}, "empties the stability and flow of the specimens selected, as 削除 does"},
};

// Commands that replace entries a command walked before them stored (登録 under the name the window shows): what
// they drop is stored, so they rightly ask nothing here; over entries not stored they ask, as their window's test
// shows.
const std::map<std::pair<QString, QString>, QString> kReplacingStoredEntries = {
    {{"TFormSimulation", "新規作成"},
     "登録 stores the typed settings under the mix's name first (MrsSimWindow.NewSettingsAskAboutTheSettingsTyped)"},
};

// Commands that still put other values where typed ones stood without asking: faults known and not yet mended.
// The walk holds them to this list, so that no other command joins them.
const std::map<std::pair<QString, QString>, QString> kStillReplacingUnasked = {
};

// One entry typed into: a box, a note, a spin box, or a cell of a grid.
struct TypedEntry {
    QPointer<QWidget> control;
    int col = -1, row = -1;
    QString where;
    QString typed; // what it shows once typed
    QString value() const
    {
        if (auto *g = qobject_cast<platform::Grid *>(control.data()))
            return g->cells(col, row);
        return platform::UnsavedEntries::ValueOf(control);
    }
};

// A value an entry of the kind takes, other than what it shows.
QString valueFor(std::optional<EntryKind> kind, const QString &shown)
{
    QStringList candidates = {QStringLiteral("7"), QStringLiteral("8")};
    if (kind == EntryKind::Band)
        candidates = {QStringLiteral("1_2"), QStringLiteral("1_3")};
    else if (kind == EntryKind::Density)
        candidates = {QStringLiteral("2.5"), QStringLiteral("2.6")};
    return candidates[0] == shown ? candidates[1] : candidates[0];
}

// Types text into w key by key, as a keyboard does (a key of any character).
void typeKeys(QWidget *w, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Whether a text shows value: the same text, or the same number in the window's digits ("7" shown "7.00").
bool showsValue(const QString &shown, const QString &value)
{
    if (shown == value)
        return true;
    bool okShown = false, okValue = false;
    const double a = shown.toDouble(&okShown), b = value.toDouble(&okValue);
    return okShown && okValue && qAbs(a - b) < 1e-9;
}

// Types into the entry as a person does, the entry ended as leaving it ends it; a grid's cells each get a value
// (pasted, through the cell's rule). The entries typed, with what was typed, to be read once all are typed.
QList<TypedEntry> typeInto(QWidget *w, const QString &name)
{
    QList<TypedEntry> made;
    BringForward(w);
    if (!w->isVisible())
        return made;
    if (auto *g = qobject_cast<platform::Grid *>(w)) {
        for (int row = g->fixedRows(); row < g->rowCount(); ++row)
            for (int col = g->fixedCols(); col < g->colCount(); ++col) {
                if (!g->mayChange(col, row) || g->rowHeights(row) <= 0 || g->colWidths(col) <= 0)
                    continue;
                const std::optional<platform::NumberRule> rule = DeclaredRuleOf(*g, col, row);
                const QString value = valueFor(rule ? KindOfRule(*rule) : std::nullopt, g->cells(col, row));
                g->pasteTextAt(col, row, value);
                made << TypedEntry{g, col, row,
                                   QStringLiteral("%1.%2(%3, %4)").arg(name, g->objectName()).arg(col).arg(row), value};
            }
        return made;
    }
    QString value;
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        value = valueFor(EntryKindOf(e), e->text());
        e->setFocus();
        e->selectAll();
        typeKeys(e, value);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        m->setFocus();
        m->moveCursor(QTextCursor::End);
        typeKeys(m, QStringLiteral("入力"));
        value = m->toPlainText();
    } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
        s->setFocus();
        QTest::keyClick(s, s->value() < s->maximum() ? Qt::Key_Up : Qt::Key_Down);
        value = s->text();
    }
    made << TypedEntry{w, -1, -1, name + QLatin1Char('.') + w->objectName(), value};
    return made;
}

// Every entry of the window typed into, on every page; the entries that show what was typed once all are typed (a
// cell or box the window worked out afresh from the others holds no entry of the person's).
QList<TypedEntry> typeIntoEveryEntry(QWidget *window)
{
    const QString name = QString::fromLatin1(window->metaObject()->className());
    QList<TypedEntry> typed;
    // The boxes, notes, spin boxes and grids; a list box picks a record or a value of its list, and is left to
    // the closing walk, which types into it.
    for (QWidget *w : window->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QSpinBox *>(w) ||
            qobject_cast<platform::Grid *>(w)) {
            BringForward(w);
            if (TakesTyping(w, window))
                typed << typeInto(w, name);
        }
    QList<TypedEntry> shown;
    for (TypedEntry &e : typed) {
        const QString now = e.value();
        if (e.control && showsValue(now, e.typed)) {
            e.typed = now;
            shown << e;
        }
    }
    return shown;
}

// The commands of the window: its buttons and the items of its menus (the menu bar's and its pop-up menus').
struct Command {
    QString text;
    QPointer<QPushButton> button;
    QPointer<QAction> action;
};
QList<Command> commandsOf(QWidget *window)
{
    QList<Command> commands;
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->window() == window && !kNotFired.count(commandText(b->text())))
            commands << Command{commandText(b->text()), b, nullptr};
    QList<QMenu *> menus = window->findChildren<QMenu *>();
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QAction *a : bar->actions())
            if (a->menu() && !menus.contains(a->menu()))
                menus << a->menu();
    QSet<QAction *> seen;
    for (int i = 0; i < menus.size(); ++i)
        for (QAction *a : menus[i]->actions()) {
            if (a->menu()) {
                if (!menus.contains(a->menu()))
                    menus << a->menu();
                continue;
            }
            if (a->isSeparator() || seen.contains(a) || kNotFired.count(commandText(a->text())) ||
                isClipboardDelete(commandText(a->text()), menus[i]))
                continue;
            seen.insert(a);
            commands << Command{commandText(a->text()), nullptr, a};
        }
    return commands;
}

// Answers as a person who keeps what is typed: No to a yes/no question, Cancel to a choice, an input or a window,
// OK to a notice; counts the questions.
struct KeepingResponder : platform::DialogResponder {
    platform::DialogResponder *previous = platform::Dialogs::responder();
    QStringList questions;
    KeepingResponder() { platform::Dialogs::setResponder(this); }
    ~KeepingResponder() override { platform::Dialogs::setResponder(previous); }
    KeepingResponder(const KeepingResponder &) = delete;
    KeepingResponder &operator=(const KeepingResponder &) = delete;
    int respond(const platform::Shown &shown, QString *) override
    {
        switch (shown.kind) {
        case platform::Shown::Window:
        case platform::Shown::Input:
            return platform::mrCancel;
        case platform::Shown::Question:
            questions << shown.text;
            return shown.buttons == platform::Buttons::YesNo ? platform::mrNo : platform::mrCancel;
        case platform::Shown::Wait:
            return platform::mrOk;
        default:
            return platform::mrOk;
        }
    }
};

class ReplacingCommandsWalk : public ::testing::TestWithParam<WindowSet> {
protected:
    void SetUp() override
    {
        testscreen::setSize(QSize(1366, 768));
        CreateWindowsOverStandardMix();
    }
    void TearDown() override
    {
        owned_.clear();
        appWindows().FreeAll();
        FreePrintHaigoritu();
        testscreen::restore();
    }

    static void showWindow(QWidget *window)
    {
        window->show();
        window->activateWindow();
        QApplication::processEvents();
    }

    void walk(QWidget *window)
    {
        ASSERT_NE(window, nullptr);
        const QString name = QString::fromLatin1(window->metaObject()->className());
        if (qobject_cast<QMainWindow *>(window)) {
            const FirstPlant plant;
            window->show();
        }
        KeepingResponder quiet;
        showWindow(window);
        QList<TypedEntry> typed = typeIntoEveryEntry(window);
        const QList<Command> commands = commandsOf(window);
        const QWidgetList before = QApplication::topLevelWidgets();
        for (const Command &command : commands) {
            QWidget *control = command.button ? static_cast<QWidget *>(command.button) : nullptr;
            if (control)
                BringForward(control);
            if (command.button ? !command.button->isVisible() || !command.button->isEnabled()
                               : !command.action || !command.action->isEnabled())
                continue;
            const QString what = QStringLiteral("%1 \"%2\"").arg(name, command.text);
            KeepingResponder r;
            if (command.button)
                command.button->click();
            else
                command.action->trigger();
            QApplication::processEvents();
            ++fired_;
            // Windows the command showed beside this one (a simulation) go again.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w != window && w->isVisible() && !before.contains(w))
                    w->hide();
            if (!window->isVisible()) {
                // The command ended the window (its OK, its steps' 次へ＞): nothing of it is replaced. It shows
                // again, typed afresh, for the next command.
                showWindow(window);
                typed = typeIntoEveryEntry(window);
                continue;
            }
            QStringList dropped;
            for (const TypedEntry &e : std::as_const(typed))
                if (e.control && !showsValue(e.value(), e.typed))
                    dropped << QStringLiteral("%1 (\"%2\" is now \"%3\")").arg(e.where, e.typed, e.value());
            if (!dropped.isEmpty()) {
                if (!r.questions.isEmpty())
                    problems_ << QStringLiteral("%1 asked, was answered to keep the entries, and replaced %2")
                                     .arg(what, dropped.join(QStringLiteral(", ")));
                else if (!kComputingCommands.count({name, command.text}) &&
                         !kReplacingStoredEntries.count({name, command.text}) &&
                         !kStillReplacingUnasked.count({name, command.text}))
                    problems_ << QStringLiteral("%1 replaced %2 without asking").arg(what, dropped.join(QStringLiteral(", ")));
                typed = typeIntoEveryEntry(window);
            } else if (auto *form = qobject_cast<platform::Form *>(window); form && !form->entriesModified()) {
                // The command stored what was typed (保存): nothing typed is left for a later command to drop
                // unasked. The entries are typed afresh.
                typed = typeIntoEveryEntry(window);
            }
        }
        window->hide();
    }

    void expectNoProblems()
    {
        EXPECT_TRUE(problems_.isEmpty()) << problems_.join(QLatin1Char('\n')).toStdString();
        EXPECT_GT(fired_, 0);
    }

    QStringList problems_;
    int fired_ = 0;
    OwnedWindows owned_;
};

} // namespace replacingwalk

using replacingwalk::ReplacingCommandsWalk;

// Each of the three sets of windows: those made at start-up (the main window, the registers, the settings, the test
// windows), a design run's and those made where they are used.
TEST_P(ReplacingCommandsWalk, EveryCommandAsksBeforeReplacingTypedEntries)
{
    ForEachWindow(GetParam(), owned_, [this](QWidget *window) { walk(window); });
    expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(WindowSets, ReplacingCommandsWalk, ::testing::ValuesIn(kWindowSets),
                         [](const ::testing::TestParamInfo<WindowSet> &info) { return std::string(WindowSetName(info.param)); });

namespace replacingwalk {

// The walk itself, on a window made for it: a 削除 that deletes a record and empties the entries without asking fails
// the walk, by button and by a file menu's item alike; one that asks first passes. A grid's clipboard 削除 (beside
// コピー) is not fired.
class ReplacingCommandsWalkCheck : public ReplacingCommandsWalk {};

TEST_F(ReplacingCommandsWalkCheck, ADeleteThatDropsEntriesUnaskedFailsTheWalk)
{
    struct Case {
        const char *what;
        bool menuItem; // the file menu's 削除, else a button
        bool asks;
        bool fails;
    };
    const Case cases[] = {
        {"a button that empties the entries", false, false, true},
        {"a menu item that empties the entries", true, false, true},
        {"a button that asks first", false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        problems_.clear();
        fired_ = 0;
        QMainWindow window;
        auto *central = new QWidget(&window);
        window.setCentralWidget(central);
        auto *box = new QLineEdit(central);
        box->setObjectName(QStringLiteral("Edit1"));
        SetEntryField(box, EntryKind::FreeText, QStringLiteral("備考"));
        box->move(10, 10);
        auto *grid = new platform::Grid(central);
        grid->setObjectName(QStringLiteral("Ad1"));
        grid->setColCount(2);
        grid->setRowCount(2);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setEditing(true);
        grid->setNumberCells([](int col, int) { return col == 1; }, {}, [](int, int) { return KindRule(EntryKind::Mass); });
        grid->setGeometry(10, 50, 200, 80);
        QMenu *popup = platform::AddGridClipboardMenu(grid, {QStringLiteral("PopupMenu1"), QStringLiteral("Copy1"),
                                                             QStringLiteral("Cut1"), QStringLiteral("Paste1"),
                                                             QStringLiteral("Delete1")});
        // The clipboard 削除 on the cell the walk typed would empty it: fired, it would fail every case.
        grid->setCurrentCell(1, 1);
        ASSERT_NE(popup, nullptr);
        const auto remove = [box, grid, asks = c.asks] {
            if (asks && !platform::Dialogs::yesNo(QStringLiteral("削除しますか？")))
                return;
            box->clear();
            grid->setCells(1, 1, QString());
        };
        if (c.menuItem) {
            QMenu *file = window.menuBar()->addMenu(QStringLiteral("ファイル"));
            platform::OnCommand(file->addAction(QStringLiteral("削除(&D)")), &QAction::triggered, &window, remove);
        } else {
            auto *button = new QPushButton(QStringLiteral("削除"), central);
            button->move(10, 140);
            platform::OnCommand(button, &QPushButton::clicked, &window, remove);
        }
        window.resize(400, 300);
        walk(&window);
        EXPECT_GT(fired_, 0);
        EXPECT_EQ(!problems_.isEmpty(), c.fails) << problems_.join(QLatin1Char('\n')).toStdString();
        if (c.fails && !problems_.isEmpty()) {
            EXPECT_TRUE(problems_.front().contains(QStringLiteral("\"削除\""))) << problems_.front().toStdString();
        }
    }
}

} // namespace replacingwalk
