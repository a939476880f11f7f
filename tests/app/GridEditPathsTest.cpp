// Every way an entry can change a grid's cell goes through that cell's one rule: on the summary sheet as the user
// meets it (the Marshall table, the asphalt grid, the grids typed into, then the mix file), and in every grid of
// every window the program makes at start-up, where a cell that typing cannot change changes by no paste, Delete or
// cut, and a text pasted is taken or refused as the same text typed and ended with Enter is.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "RegisteredStart.h"
#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "support/GridInput.h"
#include "support/ScriptedResponder.h"

namespace {

class GridEditPaths : public ::testing::Test {
protected:
    void TearDown() override { appWindows().FreeAll(); }
};

QString mixFileText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
}

} // namespace

// The summary sheet, 配合設計1: the Marshall table is not typed into, so no paste, Delete or cut changes it, and a
// paste says what it left out; the asphalt grid takes no block beyond its rows either; the grids typed into take
// what their cells' rules take. The saved file holds what the grids show.
TEST_F(GridEditPaths, TheSummarySheetChangesOnlyWhereTheCellsRulesLetIt)
{
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    TfrmEditTallomere *w = registeredstart::start();
    TIPData &d = PrintHaigoritu().PData;
    d.IMrsseijo.Kikakuti[1] = QStringLiteral("-");
    d.IMrsseijo.Kikakuti[4] = QStringLiteral("3_6");
    d.IMrsseijo.Situnai[0] = QStringLiteral("5.4");
    d.IMrsseijo.Situnai[1] = QStringLiteral("2.365");
    d.IChuSyutuRyudo.AsRyo = QStringLiteral("5.3");
    w->CopyGozaiToForm();
    w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("配合E"));
    platform::Grid *ad12 = w->Ad(12);
    ASSERT_EQ(ad12->cells(2, 2), QStringLiteral("2.365"));
    ASSERT_EQ(ad12->cells(2, 1), QStringLiteral("-"));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    w->PageControl1->setCurrentIndex(2);

    // Ctrl+V and the pop-up paste of a block on the 室内 row, whose cells refuse typing.
    QApplication::clipboard()->setText(QStringLiteral("abc\t1.5\r\n2\txyz\r\n"));
    for (const bool menu : {false, true}) {
        ad12->setSelection(platform::GridRect{1, 2, 1, 2});
        if (menu)
            ad12->popupMenu()->actions().at(2)->trigger();
        else
            gridinput::key(*ad12, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ad12->cells(1, 2), QStringLiteral("5.4"));
        EXPECT_EQ(ad12->cells(2, 2), QStringLiteral("2.365"));
        EXPECT_EQ(ad12->cells(1, 3), QString());
        EXPECT_EQ(ad12->cells(2, 3), QString());
    }
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("4個の値（「abc」「1.5」「2」「xyz」）は貼り付けませんでした")))
        << r.shown()[0].text.toStdString();
    // typing on the 規格値 row, Delete and Ctrl+X there, and the pop-up cut.
    ad12->setSelection(platform::GridRect{2, 1, 5, 1});
    gridinput::key(*ad12, Qt::Key_Delete);
    ad12->setSelection(platform::GridRect{5, 1, 5, 1});
    gridinput::key(*ad12, Qt::Key_X, Qt::ControlModifier);
    ad12->popupMenu()->actions().at(1)->trigger();
    gridinput::type(*ad12, QStringLiteral("9"));
    EXPECT_EQ(ad12->cells(2, 1), QStringLiteral("-"));
    EXPECT_EQ(ad12->cells(5, 1), QStringLiteral("3_6"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("3_6\n")); // copied all the same
    ASSERT_EQ(r.shown().size(), 5u);
    EXPECT_TRUE(r.shown()[2].text.contains(QStringLiteral("変更できないセルの2個の値（「-」「3_6」）は消去しませんでした")))
        << r.shown()[2].text.toStdString();
    EXPECT_TRUE(r.shown()[3].text.contains(QStringLiteral("（「3_6」）はコピーしましたが、消去しませんでした。"))) << r.shown()[3].text.toStdString();

    // Five rows into the asphalt grid: nothing of them, and said so.
    w->PageControl1->setCurrentIndex(0);
    w->Ad(1)->pasteTextAt(1, 1, QStringLiteral("1\n2\n3\n4\n5\n"));
    EXPECT_EQ(w->Ad(1)->cells(1, 1), QString());
    ASSERT_EQ(r.shown().size(), 6u);
    EXPECT_TRUE(r.shown()[5].text.contains(QStringLiteral("表からはみ出す1個の値（「5」）"))) << r.shown()[5].text.toStdString();

    // The extraction test takes numbers: "abc" refused, "５．６" taken in half width.
    platform::Grid *ad15 = w->Ad(15);
    w->PageControl1->setCurrentIndex(3);
    ad15->pasteTextAt(1, 1, QStringLiteral("abc"));
    EXPECT_EQ(ad15->cells(1, 1), QStringLiteral("5.3"));
    ASSERT_EQ(r.shown().size(), 7u);
    EXPECT_TRUE(r.shown()[6].text.contains(QStringLiteral("「抽出粒度 アス量(%)」"))) << r.shown()[6].text.toStdString();
    ad15->pasteTextAt(1, 1, QStringLiteral("５．６"));
    EXPECT_EQ(ad15->cells(1, 1), QStringLiteral("5.6"));
    EXPECT_EQ(r.shown().size(), 7u);

    r.answerAllWith(platform::mrOk);
    w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    const QString file = mixFileText(GetMixDataFolder() + QStringLiteral("配合E.XGoz"));
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(file.contains(QStringLiteral("abc")));
    EXPECT_FALSE(file.contains(QStringLiteral("xyz")));
    EXPECT_EQ(d.IMrsseijo.Situnai[0].str(), QStringLiteral("5.4"));
    EXPECT_EQ(d.IMrsseijo.Situnai[1].str(), QStringLiteral("2.365"));
    EXPECT_EQ(d.IMrsseijo.Kikakuti[1].str(), QStringLiteral("-"));
    EXPECT_EQ(d.IMrsseijo.Kikakuti[4].str(), QStringLiteral("3_6"));
    EXPECT_EQ(d.IChuSyutuRyudo.AsRyo.str(), QStringLiteral("5.6"));
}

// Every grid of every window of the start-up list (a window added there is walked without further code): a cell
// that typing cannot change (a key opens no editor on it, or it is a title) changes by no paste, Delete or cut; on
// a cell typing can change, a pasted text is refused exactly where the same text typed is.
TEST_F(GridEditPaths, EveryGridOfTheStartupWindowsChangesOnlyWhereTypingDoes)
{
    {
        ScriptedResponder first;
        first.answerAllWith(platform::mrOk);
        first.window(QStringLiteral("TfFormPlant"), registeredstart::registerFirstPlant);
        appWindows().CreateAll();
    }
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    int grids = 0, typable = 0, fixed = 0;
    QStringList problems;
    for (const QString &name : TApplicationWindows::StartupOrder()) {
        QWidget *window = appWindows().windowOf(name);
        if (!window)
            continue;
        for (platform::Grid *g : window->findChildren<platform::Grid *>()) {
            ++grids;
            const QString where = name + QLatin1Char('.') + g->objectName();
            // At most the first 12 rows and 24 columns: enough for every kind of cell a grid has.
            for (int row = 0; row < std::min(g->rowCount(), 12); ++row)
                for (int col = 0; col < std::min(g->colCount(), 24); ++col) {
                    const QString cell = QStringLiteral("%1 (%2, %3)").arg(where).arg(col).arg(row);
                    const QString before = g->cells(col, row).isEmpty() ? QStringLiteral("8") : g->cells(col, row);
                    g->setCells(col, row, before);
                    bool typed = false;
                    bool typedRefused = false;
                    if (!g->isFixedCell(col, row) && g->colWidths(col) > 0 && g->rowHeights(row) > 0) {
                        // A key on the cell: an editor opens where typing can change it. "abc" typed, then the
                        // edit ended as Enter ends it.
                        g->setCurrentCell(col, row);
                        gridinput::sendKey(g, Qt::Key_A, Qt::NoModifier, QStringLiteral("abc"));
                        typed = g->isEditingCell();
                        if (typed) {
                            const size_t shown = r.shown().size();
                            g->endEdit();
                            typedRefused = r.shown().size() > shown;
                            g->setCells(col, row, before);
                        }
                    } else {
                        ++fixed;
                    }
                    typable += typed ? 1 : 0;
                    const std::pair<const char *, std::function<void()>> paths[] = {
                        {"paste", [&] { g->pasteTextAt(col, row, QStringLiteral("abc")); }},
                        {"Delete", [&] {
                             g->setSelection(platform::GridRect{col, row, col, row});
                             g->deleteSelection();
                         }},
                        {"cut", [&] {
                             g->setSelection(platform::GridRect{col, row, col, row});
                             g->cutSelectionToClipboard();
                         }},
                    };
                    for (const auto &[pathName, apply] : paths) {
                        if (g->isFixedCell(col, row) && std::string(pathName) != "paste")
                            continue; // a title cannot be selected
                        const size_t shown = r.shown().size();
                        apply();
                        const QString after = g->cells(col, row);
                        if (!typed && after != before)
                            problems << QStringLiteral("%1: typing cannot change it, %2 made it '%3'")
                                            .arg(cell, QString::fromUtf8(pathName), after);
                        // The window may rewrite a text it took (its format, its sums): that the text was taken
                        // or refused is what the paths share.
                        const bool pasteRefused = r.shown().size() > shown;
                        if (typed && std::string(pathName) == "paste" && pasteRefused != typedRefused)
                            problems << QStringLiteral("%1: 'abc' typed was %2, pasted %3")
                                            .arg(cell, typedRefused ? QStringLiteral("refused") : QStringLiteral("taken"),
                                                 pasteRefused ? QStringLiteral("refused") : QStringLiteral("taken"));
                        g->setCells(col, row, before);
                    }
                }
        }
    }
    EXPECT_GT(grids, 30);
    EXPECT_GT(typable, 100);
    EXPECT_GT(fixed, 100);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " cells:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}
