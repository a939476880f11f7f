// Every checked field of every window, and every number cell of its grids, names its kind of entry, and takes what
// its kind takes, however the text arrives: typed key by key, pasted, emptied by Delete (a cell also cut). The
// hostile texts of each kind are entered into each field of the kind; each is refused with the kind's reason in
// Japanese (the box or cell then as it was) or taken in the form the kind keeps. The windows are the ones the
// program makes at start-up, the windows of a design run on a mix and those made where they are used; a last test
// holds them against the window classes of the source tree, so a window added later is walked or named here.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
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

// The boxes and grid cells a person may type into that name no kind of entry, each with the reason the walk leaves
// it out: "Window.Box", "Window.Grid" for a whole grid. Any other box or cell that names no kind fails the walk.
const std::map<QString, QString> &LeftOutEntries()
{
    const QString kRecordName = QStringLiteral(
        "the name of the record to find, store or delete: the store takes it by its register's one key rule and "
        "refuses, naming it, what it cannot hold (RegisterKeyTest)");
    const QString kDate = QStringLiteral("a date or part of one: the table has no date kind; its command reads it as a date");
    const QString kPick = QStringLiteral("picks a registered name; its store keys it by the register's rule");
    const QString kTestNumber =
        QStringLiteral("picks a stored test of its day by its number, from the list of that day's tests");
    const QString kSettings =
        QStringLiteral("a setting (a folder, a file, an account, a print choice): checked where it is chosen, no record field");
    const QString kHiddenPlantPage = QStringLiteral(
        "on the plant page the window keeps hidden: nobody types there; the company file's plant passes through each "
        "save as the file holds it");
    static const std::map<QString, QString> leftOut = {
        {"TfrmEditTallomere.ComboBox1", kRecordName},
        {"TfrmEditTallomere.Edit3", kDate},
        {"TfRyudokikakuSave.ComboBox1", kRecordName},
        {"TfKankyousettei.Edit14", kSettings},
        {"TfKankyousettei.Edit4", kSettings},
        {"TfKankyousettei.Edit5", kSettings},
        {"TfKankyousettei.Edit6", kSettings},
        {"TfKankyousettei.Edit7", kSettings},
        {"TfKankyousettei.Edit8", kSettings},
        {"TfKankyousettei.Edit9", kSettings},
        {"TfKankyousettei.Edit1", kSettings},
        {"TfKankyousettei.Edit2", kSettings},
        {"TfKankyousettei.Edit15", kSettings},
        {"TfKankyousettei.EditDBUserName", kSettings},
        {"TfKankyousettei.EditDBPassword", kSettings},
        {"TfKankyousettei.Edit3", kSettings},
        {"TFormPrint.ComboBox1", kSettings},
        {"TFormPrint.ComboBox2", kSettings},
        {"TFormPrint.Edit6", kSettings},
        {"Tfkankyouset.Edit1", kSettings},
        {"Tfkankyouset.Edit6", kSettings},
        {"Tfkankyouset.Edit5", kSettings},
        {"TfEditGozaiDef.ComboBox1", kRecordName},
        {"TfEditGozaiDef.ComboBox2", kPick},
        {"TfrmEditRyudoRage.Edit1", QStringLiteral("the number of the range to show (no entry of the range): read as a whole "
                                                   "number where it picks one, refused, naming the text, otherwise")},
        {"Tfsimei.ComboBox1", kRecordName},
        {"TfSiryoutouroku.ComboBox1", kRecordName},
        {"TfEditKaisya.Edit7", kHiddenPlantPage},
        {"TfEditKaisya.SS1", kHiddenPlantPage},
        {"TfSelectHandOverPlant.ComboBox1", kSettings},
        {"TfSetEnvironment.Edit3", kSettings},
        {"TfSetName.Edit1", kSettings},
        {"TfHotbinHenkan.ComboBox1", kRecordName},
        {"TfCalender.Edit1", kDate},
        {"TfCalender.Edit2", kDate},
        {"TfLEABSIMForm.ComboBox1", kRecordName},
        {"TfFormPlant.ComboBox1", kRecordName},
        {"TfFormPlant.Ad1(2)", QStringLiteral("a bin's size range in mm, read where it is typed as the hot-bin simulation "
                                              "reads it ('2.36-5' kept as \"2.36_5\"), of its field's length (PlantTest)")},
        {"TfrmEditKongoukikaku.ComboBox1", kRecordName},
        {"TFormAsfalt.ComboBox1", kRecordName},
        {"TFormAsfalt.ComboBox2", kDate},
        {"TFormKaisituzai.ComboBox1", kRecordName},
        {"TFormKaisituzai.ComboBox2", kDate},
        {"TFormGanryo.ComboBox1", kRecordName},
        {"TFormGanryo.ComboBox2", kDate},
        {"TFormTenkazai.ComboBox1", kRecordName},
        {"TFormTenkazai.ComboBox2", kDate},
        {"TFormTenkazairyo.ComboBox1", kRecordName},
        {"TFormTenkazairyo.ComboBox2", kDate},
        {"TFormIsiko.ComboBox1", kRecordName},
        {"TFormIsiko.ComboBox2", kDate},
        {"TFormSinkotu.ComboBox1", kRecordName},
        {"TFormSinkotu.ComboBox2", kDate},
        {"TFormSinkotu.ComboBox3", kPick},
        {"TFormEditRyudoKikaku.ComboBox1", kRecordName},
        {"TFormMrsSim2.ComboBox1", kRecordName},
        {"TFormSaikotu.ComboBox1", kRecordName},
        {"TFormSaikotu.ComboBox2", kDate},
        {"TFormSaikotu.ComboBox3", kPick},
        {"TfLeabSimForm2.ComboBox1", kRecordName},
        {"TflocalpassForm.ComboBox1", kSettings},
        {"TflocalpassForm.ComboBox2", kSettings},
        {"TflocalpassForm.ComboBox3", kSettings},
        {"TfNetpassForm.ComboBox1", kSettings},
        {"TfNetpassForm.ComboBox2", kSettings},
        {"TfNetpassForm.ComboBox3", kSettings},
        {"TfNetpassForm.ComboBox4", kSettings},
        {"TfNetpassForm.ComboBox5", kSettings},
        {"TfMitsudoOverRangeForm.ComboBox1", kRecordName},
        {"TfMitsudoOverRangeForm.ComboBox2", kPick},
        {"TfMitsudoOverRangeForm.ComboBox7", kDate},
        {"TfMitsudoOverRangeForm.ComboBox4", kDate},
        {"TfMitsudoOverRangeForm.ComboBox8", kTestNumber},
        {"TfMitsudoOverRangeForm.ComboBox5", kDate},
        {"TfMitsudoOverRangeForm.ComboBox6", kDate},
        {"TfAddShikengamen.ComboBox3", kDate},
        {"TfAddShikengamen.ComboBox10", kDate},
        {"TfAddShikengamen.ComboBox15", kDate},
        {"TFormGHSimulation.ComboBox1", kRecordName},
        {"TFormSimulation.ComboBox1", kRecordName},
        {"TFormSiyouZairyoSentaku.ComboBox1", kRecordName},
        {"TFormTenkabutsu.ComboBox1", kRecordName},
        {"TFormTenkabutsu.ComboBox2", kDate},
        {"TfAtsuTenkaBackForm.ComboBox1", kRecordName},
        {"TfHaigoBackUpForm.Edit1", kSettings},
        {"TfHaigoBackUpForm.Edit2", kSettings},
        {"TfHuruiGouseiRyudoSet.ComboBox1", kPick},
        {"TfHuruiwakeSikenSim.EditYear", kDate},
        {"TfHuruiwakeSikenSim.EditMonth", kDate},
        {"TfKaisituseijyo.ComboBox1", kRecordName},
        {"TfKotuzaiMitudoKyusui.ComboBox2", kDate},
        {"TfKoujiTouroku.Edit1", kRecordName},
        {"TfLeabMrsSetForm2.ComboBox1", kRecordName},
        {"TfMitudoKyusuiSim.EditYear", kDate},
        {"TfMitudoKyusuiSim.EditMonth", kDate},
        {"TfNewHuruiwakesiken.ComboBox3", kDate},
        {"TfNewHuruiwakesiken.ComboBox6", kTestNumber},
        {"TfNewHuruiwakesiken.ComboBox5", kPick},
        {"TfkotuzaiSikenItiranHyou.Edit8", kPick},
        {"TfkotuzaiSikenItiranHyou.Edit9", kPick},
        {"TfkotuzaiSikenItiranHyou.ComboBox2", kDate},
        {"TfkotuzaiSikenItiranHyou.Edit6", kDate},
        {"TfkotuzaiSikenItiranHyou.Edit7", kDate},
    };
    return leftOut;
}

class EntryKindsWalk : public ::testing::Test {
protected:
    void SetUp() override { CreateWindowsOverStandardMix(); }

    // Every box the user types into and every cell of a grid the user may change names its kind, or is left out
    // with its reason (LeftOutEntries); nothing is typed.
    void checkDeclarations(QWidget *window)
    {
        ASSERT_NE(window, nullptr);
        const QString name = QString::fromLatin1(window->metaObject()->className());
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            if (!isEntryBox(box))
                continue;
            if (EntryKindOf(box))
                ++entries_;
            else
                noteUndeclared(name + QLatin1Char('.') + boxName(box), platform::IsNumberField(box));
        }
        for (platform::Grid *grid : window->findChildren<platform::Grid *>())
            for (int row = grid->fixedRows(); row < grid->rowCount(); ++row)
                for (int col = grid->fixedCols(); col < grid->colCount(); ++col) {
                    const std::optional<platform::NumberRule> rule = DeclaredRuleOf(*grid, col, row);
                    if (!rule) {
                        if (grid->mayChange(col, row))
                            noteUndeclaredCell(name, *grid, col);
                        continue;
                    }
                    if (KindOfRule(*rule))
                        ++entries_;
                    else
                        unnamed_ << QStringLiteral("%1.%2(%3, %4)").arg(name, grid->objectName()).arg(col).arg(row);
                }
    }

    // A box a person types into: not read-only, not the box of a spin box (a number by the widget itself).
    static bool isEntryBox(const QLineEdit *box)
    {
        if (auto *combo = qobject_cast<const QComboBox *>(box->parentWidget()); combo && !combo->isEditable())
            return false;
        return !box->isReadOnly() && !box->isHidden() && !qobject_cast<const QAbstractSpinBox *>(box->parentWidget());
    }
    // The name of a box as its window calls it: an editable combo box's box by the combo box's name.
    static QString boxName(const QLineEdit *box)
    {
        if (auto *combo = qobject_cast<const QComboBox *>(box->parentWidget()))
            return combo->objectName();
        return box->objectName();
    }

    // A box or cells that name no kind: a number field is unnamed; any other is unexpected unless left out.
    void noteUndeclared(const QString &where, bool checked)
    {
        if (checked)
            unnamed_ << where;
        else if (!LeftOutEntries().count(where))
            undeclared_ << where;
        else
            leftOutSeen_ << where;
    }
    void noteUndeclaredCell(const QString &window, const platform::Grid &grid, int col)
    {
        const QString wholeGrid = window + QLatin1Char('.') + grid.objectName();
        const QString where = QStringLiteral("%1(%2)").arg(wholeGrid).arg(col);
        if (LeftOutEntries().count(wholeGrid))
            leftOutSeen_ << wholeGrid;
        else if (!undeclared_.contains(where))
            noteUndeclared(where, false);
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
            if (!isEntryBox(box))
                continue;
            const QString where = name + QLatin1Char('.') + boxName(box);
            if (!EntryKindOf(box))
                noteUndeclared(where, platform::IsNumberField(box));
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

    // One cell of each rule: the cells of one rule (a text cell's of one length) take the same texts. A cell the
    // user may change that names no kind is unexpected unless left out with its reason.
    void walkGrid(const QString &window, platform::Grid &grid)
    {
        std::set<std::tuple<int, int, bool, bool, double, double, int>> seen;
        for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
            for (int col = grid.fixedCols(); col < grid.colCount(); ++col) {
                if (!grid.mayChange(col, row))
                    continue;
                const std::optional<platform::NumberRule> rule = DeclaredRuleOf(grid, col, row);
                if (!rule) {
                    noteUndeclaredCell(window, grid, col);
                    continue;
                }
                const QString where = QStringLiteral("%1.%2(%3, %4)").arg(window, grid.objectName()).arg(col).arg(row);
                if (!KindOfRule(*rule)) {
                    unnamed_ << where;
                    continue;
                }
                const std::tuple key{rule->kind, int(rule->sign), rule->integer, rule->required, rule->min, rule->max,
                                     DeclaredMaxBytesOf(grid, col, row)};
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
        EXPECT_TRUE(undeclared_.isEmpty()) << "boxes and cells that name no kind and are not left out: "
                                           << undeclared_.join(' ').toStdString();
        EXPECT_GT(entries_, 0);
    }

    entrywalk::WarningLog log_;
    QStringList unnamed_;
    QStringList undeclared_;
    QSet<QString> leftOutSeen_;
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

// Every box or cell the walk leaves out is still one that names no kind: one declared since leaves the table.
TEST_F(EntryKindsWalk, EveryEntryLeftOutStillNamesNoKind)
{
    for (const WindowSet set : kWindowSets)
        ForEachWindow(set, owned_, [this](QWidget *window) { checkDeclarations(window); });
    QStringList stale;
    for (const auto &[where, reason] : LeftOutEntries())
        if (!leftOutSeen_.contains(where))
            stale << where;
    EXPECT_TRUE(stale.isEmpty()) << "left out, but declared or gone: " << stale.join(' ').toStdString();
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
