// Every checked field of every window, and every number cell of its grids, names its kind of entry, and takes what
// its kind takes, however the text arrives: typed key by key, pasted, emptied by Delete (a cell also cut). The
// hostile texts of each kind are entered into each field of the kind; each is refused with the kind's reason in
// Japanese (the box or cell then as it was) or taken in the form the kind keeps. The windows are the ones the
// program makes at start-up, the windows of a design run on a mix and those made where they are used; a last test
// holds them against the window classes of the source tree, so a window added later is walked or named here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <map>
#include <memory>
#include <optional>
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
#include "support/EntryWalk.h"
#include "support/TestEnvironment.h"

namespace {

class EntryKindsWalk : public ::testing::Test {
protected:
    void SetUp() override { CreateWindowsOverStandardMix(); }

    // Every checked box and every number or band cell of the window names its kind; nothing is typed.
    void checkDeclarations(QWidget *window)
    {
        ASSERT_NE(window, nullptr);
        const QString name = QString::fromLatin1(window->metaObject()->className());
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            if (!platform::IsNumberField(box))
                continue;
            if (EntryKindOf(box))
                ++entries_;
            else
                unnamed_ << name + QLatin1Char('.') + box->objectName();
        }
        for (platform::Grid *grid : window->findChildren<platform::Grid *>())
            for (int row = grid->fixedRows(); row < grid->rowCount(); ++row)
                for (int col = grid->fixedCols(); col < grid->colCount(); ++col) {
                    const std::optional<platform::NumberRule> rule = DeclaredRuleOf(*grid, col, row);
                    if (!rule)
                        continue;
                    if (KindOfRule(*rule))
                        ++entries_;
                    else
                        unnamed_ << QStringLiteral("%1.%2(%3, %4)").arg(name, grid->objectName()).arg(col).arg(row);
                }
    }
    void TearDown() override
    {
        owned_.clear();
        appWindows().FreeAll();
        FreePrintHaigoritu();
    }

    // Each checked box of the window, and one cell of each rule of each grid, with the hostile texts of its kind.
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
            const QString where = name + QLatin1Char('.') + box->objectName();
            if (!EntryKindOf(box))
                unnamed_ << where;
            else {
                BringForward(box);
                entries_ += entrywalk::WalkBox(box, where, log_.warnings);
            }
        }
        for (platform::Grid *grid : window->findChildren<platform::Grid *>())
            walkGrid(name, *grid);
        if (!shown)
            window->hide();
    }

    // One cell of each rule: the cells of one rule take the same texts. A cell of text is no number nor band cell
    // and is left to the store that takes it.
    void walkGrid(const QString &window, platform::Grid &grid)
    {
        std::set<std::tuple<int, int, bool, bool, double, double>> seen;
        for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
            for (int col = grid.fixedCols(); col < grid.colCount(); ++col) {
                if (!grid.mayChange(col, row))
                    continue;
                const std::optional<platform::NumberRule> rule = DeclaredRuleOf(grid, col, row);
                if (!rule)
                    continue;
                const QString where = QStringLiteral("%1.%2(%3, %4)").arg(window, grid.objectName()).arg(col).arg(row);
                if (!KindOfRule(*rule)) {
                    unnamed_ << where;
                    continue;
                }
                const std::tuple key{rule->kind, int(rule->sign), rule->integer, rule->required, rule->min, rule->max};
                if (seen.count(key) || !keepsEntries(grid, col, row, *KindOfRule(*rule)))
                    continue;
                seen.insert(key);
                BringForward(&grid);
                entries_ += entrywalk::WalkCell(grid, col, row, where, log_.warnings);
            }
    }

    // Whether the cell keeps what is entered there: a figure the window works out again from the others after every
    // entry (a total, a content derived from the typed ones) is no entry of the person's, whatever its rule.
    static bool keepsEntries(platform::Grid &grid, int col, int row, EntryKind kind)
    {
        const QString value = entrywalk::TakenValue(kind);
        grid.pasteTextAt(col, row, value);
        return entrywalk::ShowsAs(kind, grid.cells(col, row), value);
    }

    void expectAllNamed()
    {
        EXPECT_TRUE(unnamed_.isEmpty()) << "fields that name no kind: " << unnamed_.join(' ').toStdString();
        EXPECT_GT(entries_, 0);
    }

    entrywalk::WarningLog log_;
    QStringList unnamed_;
    int entries_ = 0;
    OwnedWindows owned_;
};


} // namespace

// Every checked box and every number or band cell of every window names its kind of entry: the windows made at
// start-up (the main window, the registers, the settings, the LEAB and test windows), a design run's windows and
// the windows made where used.
TEST_F(EntryKindsWalk, StartupWindowsNameTheKindOfEveryField)
{
    ForEachWindow(WindowSet::Startup, owned_, [this](QWidget *window) { checkDeclarations(window); });
    expectAllNamed();
}

TEST_F(EntryKindsWalk, StepWindowsNameTheKindOfEveryField)
{
    ForEachWindow(WindowSet::StepsOfRun, owned_, [this](QWidget *window) { checkDeclarations(window); });
    expectAllNamed();
}

TEST_F(EntryKindsWalk, WindowsMadeWhereUsedNameTheKindOfEveryField)
{
    ForEachWindow(WindowSet::MadeWhereUsed, owned_, [this](QWidget *window) { checkDeclarations(window); });
    expectAllNamed();
}

// The three walks below type and paste into every field.

// The windows made at start-up.
TEST_F(EntryKindsWalk, StartupWindows)
{
    ForEachWindow(WindowSet::Startup, owned_, [this](QWidget *window) { walk(window); });
    expectAllNamed();
}

// The windows of a design run on a mix: the site mix tables, the Marshall windows, the simulations.
TEST_F(EntryKindsWalk, StepWindows)
{
    ForEachWindow(WindowSet::StepsOfRun, owned_, [this](QWidget *window) { walk(window); });
    expectAllNamed();
}

// The test windows, the print windows and the dialogs that are made where they are used.
TEST_F(EntryKindsWalk, WindowsMadeWhereUsed)
{
    ForEachWindow(WindowSet::MadeWhereUsed, owned_, [this](QWidget *window) { walk(window); });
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
    for (const auto &[name, reason] : WindowBaseClasses())
        named.insert(name);
    named.insert(QStringLiteral("PreviewWindow")); // a preview to look at and print: no field
    const QStringList missing = WindowClassesNotIn(named);
    EXPECT_TRUE(missing.isEmpty()) << "windows neither walked nor left out: " << missing.join(' ').toStdString();
}
