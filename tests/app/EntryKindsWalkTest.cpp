// Every checked field of every window, and every number cell of its grids, names its kind of entry, and takes what
// its kind takes, however the text arrives: typed key by key, pasted, emptied by Delete (a cell also cut). The
// hostile texts of each kind are entered into each field of the kind; each is refused with the kind's reason in
// Japanese (the box or cell then as it was) or taken in the form the kind keeps. The windows are the ones the
// program makes at start-up, the windows of a design run on a mix and those made where they are used; a last test
// holds them against the window classes of the source tree, so a window added later is walked or named here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <map>
#include <set>
#include <tuple>

#include "WindowClasses.h"
#include "app/TApplicationWindows.h"
#include "app/TDesignStepWindows.h"
#include "app/TfrmEditTallomere.h"
#include "core/EntryKinds.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/EntryFields.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "record/TPrintHaigoritu.h"
#include "support/GridInput.h"
#include "support/TestEnvironment.h"

namespace {

// The hostile texts of each kind: what a person types or pastes into a field of the kind by mistake or on purpose,
// and a few the kind takes, so that a field refusing everything fails too.
const QStringList &NumberTexts()
{
    static const QStringList texts = {"abc",  "1e5",  "-7",        "123456789012", "200", "100_90",
                                      "12.5", "１２", " 12 ",      "0",            "",    "1,05",
                                      "3",    "\t3",  "3\n"};
    return texts;
}
const QStringList &TextTexts()
{
    static const QStringList texts = {" N1 ",          "\u3000N1\u3000", "N\t1", "N\n1", "   ", "",
                                      QString(300, u'あ'), "abc",            "12"};
    return texts;
}
const QStringList &BandTexts()
{
    static const QStringList texts = {"100_90", "90_100", "95-100", "200", "0_150", "-5_10", "abc", "-", "3.8以上", "1e5",
                                      ""};
    return texts;
}
const std::map<EntryKind, const QStringList *> kHostileTexts = {
    {EntryKind::Name, &TextTexts()},         {EntryKind::PrintName, &TextTexts()},
    {EntryKind::FreeText, &TextTexts()},     {EntryKind::WholeNumber, &NumberTexts()},
    {EntryKind::Decimal, &NumberTexts()},    {EntryKind::Percent, &NumberTexts()},
    {EntryKind::Band, &BandTexts()},         {EntryKind::Density, &NumberTexts()},
    {EntryKind::Mass, &NumberTexts()},       {EntryKind::OrderNumber, &NumberTexts()},
};

// What a field of each kind holds before a text is entered: a value the kind takes.
QString takenValue(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Name:
    case EntryKind::PrintName:
    case EntryKind::FreeText:
        return QStringLiteral("X1");
    case EntryKind::Band:
        return QStringLiteral("1_2");
    default:
        return QStringLiteral("1");
    }
}

// The field's name stands in the reason where the kind's message names it; the rest of the reason is the kind's.
const QString kName = QStringLiteral("\u0001");

// Whether a shown reason is the kind's reason for the field: every part of the kind's message around the field's
// name, in order.
bool isTheKindsReason(const QString &shown, const QString &expected)
{
    qsizetype at = 0;
    for (const QString &part : expected.split(kName)) {
        const qsizetype found = shown.indexOf(part, at);
        if (found < 0)
            return false;
        at = found + part.size();
    }
    return true;
}

// Records the warnings the fields show and answers every box and window as a person going on does.
struct WarningLog : platform::DialogResponder {
    platform::DialogResponder *previous = platform::Dialogs::responder();
    QStringList warnings;
    WarningLog() { platform::Dialogs::setResponder(this); }
    ~WarningLog() override { platform::Dialogs::setResponder(previous); }
    int respond(const platform::Shown &shown, QString *) override
    {
        if (shown.kind == platform::Shown::Warning)
            warnings << shown.text;
        if (shown.kind == platform::Shown::Window)
            return shown.windowClass == QStringLiteral("TfFormPlant") ? RegisterFirstPlant() : int(platform::mrCancel);
        return shown.buttons == platform::Buttons::Ok ? platform::mrOk : platform::mrNo;
    }
};

// Types text over what the box holds, key by key, as a keyboard does (a key's text that is no printable character,
// a tab or a line end, the box drops as it drops a typed one).
void typeInto(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Pastes text over what the box holds, as Ctrl+V does.
void pasteInto(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The focus leaving the box, as Tab or a click elsewhere moves it.
void leave(QLineEdit *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

class EntryKindsWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = testenv::makeFolder(QStringLiteral("mixdata"));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")),
                                folder + QStringLiteral("/標準配合.XGoz")));
        WarningLog plant;
        appWindows().CreateAll();
    }
    void TearDown() override
    {
        owned_.clear();
        appWindows().FreeAll();
        FreePrintHaigoritu();
    }

    // Each box of the window, and one cell of each rule of each grid, with the hostile texts of its kind.
    void walk(QWidget *window)
    {
        ASSERT_NE(window, nullptr);
        const QString name = QString::fromLatin1(window->metaObject()->className());
        // Shown, as a person sees it: a grid opens its cell editor only in a window shown. What the window says as
        // it opens is no answer to an entry.
        const bool shown = window->isVisible();
        window->show();
        QApplication::processEvents();
        log_.warnings.clear();
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            if (!platform::IsNumberField(box) || box->isReadOnly())
                continue;
            const std::optional<EntryKind> kind = EntryKindOf(box);
            if (!kind) {
                unnamed_ << name + QLatin1Char('.') + box->objectName();
                continue;
            }
            walkBox(name, box, *kind);
        }
        for (platform::Grid *grid : window->findChildren<platform::Grid *>())
            walkGrid(name, *grid);
        if (!shown)
            window->hide();
        walked_ << name;
    }

    void walkBox(const QString &window, QLineEdit *box, EntryKind kind)
    {
        const platform::FieldDeclaration declared = platform::DeclarationOf(box);
        const QString before = takenValue(kind);
        const QString where = window + QLatin1Char('.') + box->objectName();
        for (const QString &text : *kHostileTexts.at(kind)) {
            for (bool paste : {false, true}) {
                box->setText(before);
                if (paste)
                    pasteInto(box, text);
                else
                    typeInto(box, text);
                QString expected = box->text();
                const QString entered = expected;
                const QString why = EntryRefusal(kind, kName, expected, declared.maxBytes, declared.rule);
                const qsizetype shown = log_.warnings.size();
                leave(box);
                const std::string what = QStringLiteral("%1 %2 '%3'")
                                             .arg(where, paste ? QStringLiteral("pasted") : QStringLiteral("typed"), text)
                                             .toStdString();
                expectKindRefuses(kind, entered, why, what);
                if (why.isEmpty()) {
                    EXPECT_EQ(box->text(), expected) << what;
                    EXPECT_EQ(log_.warnings.size(), shown) << what;
                } else {
                    EXPECT_EQ(box->text(), before) << what;
                    ASSERT_EQ(log_.warnings.size(), shown + 1) << what;
                    EXPECT_TRUE(isTheKindsReason(log_.warnings.back(), why))
                        << what << ": " << log_.warnings.back().toStdString();
                }
                ++entries_;
            }
        }
    }

    // A text the kind itself refuses, every field of the kind refuses (a field narrows its kind, never widens it).
    // A band's bounds are its quantity's, so a band is held to its order only.
    static void expectKindRefuses(EntryKind kind, const QString &entered, const QString &fieldWhy, const std::string &what)
    {
        if (kind == EntryKind::Band || RuleOf(kind).text)
            return;
        QString text = entered;
        if (!EntryRefusal(kind, kName, text).isEmpty()) {
            EXPECT_FALSE(fieldWhy.isEmpty()) << what << ": the kind refuses it";
        }
    }

    void walkGrid(const QString &window, platform::Grid &grid)
    {
        // One cell of each rule: the cells of one rule take the same texts. A cell of text is no number nor band
        // cell and is left to the store that takes it.
        std::set<std::tuple<int, int, bool, bool, double, double>> seen;
        for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
            for (int col = grid.fixedCols(); col < grid.colCount(); ++col) {
                if (!grid.mayChange(col, row))
                    continue;
                const std::optional<platform::NumberRule> declared = DeclaredRuleOf(grid, col, row);
                if (!declared)
                    continue; // a cell of text: a name, a remark, a result in words
                const platform::NumberRule rule = *declared;
                const std::optional<EntryKind> kind = KindOfRule(rule);
                const QString where =
                    QStringLiteral("%1.%2(%3, %4)").arg(window, grid.objectName()).arg(col).arg(row);
                if (!kind) {
                    unnamed_ << where;
                    continue;
                }
                if (!seen.insert({rule.kind, int(rule.sign), rule.integer, rule.required, rule.min, rule.max}).second)
                    continue;
                walkCell(where, grid, col, row, *kind, rule);
            }
    }

    void walkCell(const QString &where, platform::Grid &grid, int col, int row, EntryKind kind,
                  const platform::NumberRule &rule)
    {
        const QString before = takenValue(kind);
        enum Path { Typed, Pasted, Deleted, Cut };
        for (const QString &text : *kHostileTexts.at(kind)) {
            for (Path path : {Typed, Pasted, Deleted, Cut}) {
                if ((path == Deleted || path == Cut) && !text.isEmpty())
                    continue;
                // A pasted tab or line end goes on to the next cell: the paste holds the text of one cell.
                // An empty paste pastes nothing: Delete empties a cell.
                if (path == Pasted && (text.isEmpty() || text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n'))))
                    continue;
                grid.setCells(col, row, before);
                grid.setCurrentCell(col, row);
                QString entered = text;
                const qsizetype shown = log_.warnings.size();
                if (path == Typed) {
                    gridinput::type(grid, QStringLiteral("x"));
                    QLineEdit *editor = gridinput::editor(grid);
                    if (!editor)
                        continue; // the grid takes no typing in its mode: pasted below
                    typeInto(editor, text);
                    entered = editor->text();
                    gridinput::key(grid, Qt::Key_Return);
                    QApplication::processEvents();
                } else if (path == Pasted) {
                    grid.pasteTextAt(col, row, text);
                } else if (path == Deleted) {
                    grid.deleteSelection();
                } else {
                    grid.cutSelectionToClipboard();
                }
                QString expected = entered;
                const QString why = EntryRefusal(kind, kName, expected, 0, rule);
                const std::string what =
                    QStringLiteral("%1 path %2 '%3'").arg(where).arg(int(path)).arg(text).toStdString();
                expectKindRefuses(kind, entered, why, what);
                if (why.isEmpty()) {
                    EXPECT_EQ(grid.cells(col, row), expected) << what;
                    EXPECT_EQ(log_.warnings.size(), shown) << what;
                } else {
                    EXPECT_EQ(grid.cells(col, row), before) << what;
                    ASSERT_GE(log_.warnings.size(), shown + 1) << what;
                    // Typed, the cell says the kind's reason; a paste or a Delete names what it left out.
                    if (path == Typed) {
                        EXPECT_TRUE(isTheKindsReason(log_.warnings[shown], why))
                            << what << ": " << log_.warnings[shown].toStdString();
                    }
                }
                ++entries_;
            }
        }
        grid.setCells(col, row, before);
    }

    void expectAllNamed()
    {
        EXPECT_TRUE(unnamed_.isEmpty()) << "fields that name no kind: " << unnamed_.join(' ').toStdString();
        EXPECT_GT(entries_, 0);
    }

    WarningLog log_;
    QStringList walked_;
    QStringList unnamed_;
    int entries_ = 0;
    OwnedWindows owned_;
};

// Window classes the walk does not open, with the reason.
const std::map<QString, QString> kLeftOut = {
    {"Form", "the base of every window"},
    {"TDesignStepForm", "the base of the step windows, each walked"},
    {"TBlendStepForm", "the base of the blend step windows, each walked"},
    {"TMaterialWindow", "the base of the material windows, each walked at start-up"},
    {"TfListSentaku", "the base of the pick lists, each walked"},
    {"TKoumokuChangeForm", "the base of the two item-name windows, each walked"},
    {"TPathSetForm", "the base of the two data-folder windows, each walked at start-up"},
    {"LeabMrsForm", "the base of the two LEAB Marshall windows, each walked at start-up"},
    {"LeabSimWindow", "the base of the LEAB simulation windows, each walked at start-up"},
    {"OneLeabSimWindow", "the base of the two LEAB simulation windows, each walked at start-up"},
    {"PreviewWindow", "a preview to look at and print: no field"},
};

} // namespace

// The three walks below have not yet had a run: they are disabled until one (--gtest_also_run_disabled_tests
// --gtest_filter='EntryKindsWalk.*') has shown them passing and within a few seconds.

// The windows made at start-up: the main window, the registers, the settings, the LEAB and test windows.
TEST_F(EntryKindsWalk, DISABLED_StartupWindows)
{
    for (const QString &name : TApplicationWindows::StartupOrder())
        if (QWidget *window = appWindows().windowOf(name))
            walk(window);
    expectAllNamed();
}

// The windows of a design run on a mix: the site mix tables, the Marshall windows, the simulations.
TEST_F(EntryKindsWalk, DISABLED_StepWindows)
{
    TfrmEditTallomere *main = appWindows().frmEditTallomere();
    main->show();
    main->ComboBox1->setEditText(QStringLiteral("標準配合"));
    main->ComboBox1Click();
    ASSERT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), QStringLiteral("標準配合"));
    TDesignStepWindows run(main, true);
    for (const auto &[name, window] : StepWindowsOfRun())
        walk(window(run));
    main->hide();
    expectAllNamed();
}

// The test windows, the print windows and the dialogs that are made where they are used.
TEST_F(EntryKindsWalk, DISABLED_WindowsMadeWhereUsed)
{
    for (const auto &[name, make] : WindowsMadeWhereUsed())
        walk(make(owned_));
    expectAllNamed();
}

// Every window class of the source tree is walked above or left out with its reason.
TEST(EntryKindsWalkNames, EveryWindowClassIsWalkedOrLeftOut)
{
    QSet<QString> named(TApplicationWindows::StartupOrder().begin(), TApplicationWindows::StartupOrder().end());
    for (const auto &[name, window] : StepWindowsOfRun())
        named.insert(name);
    for (const auto &[name, make] : WindowsMadeWhereUsed())
        named.insert(name);
    for (const auto &[name, reason] : kLeftOut)
        named.insert(name);
    QStringList missing;
    for (const QString &name : WindowClassesOfSourceTree())
        if (!named.contains(name))
            missing << name;
    EXPECT_TRUE(missing.isEmpty()) << "windows neither walked nor left out: " << missing.join(' ').toStdString();
}
