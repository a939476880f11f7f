// The data selection window: year and plant folders, their selection, creation, deletion and hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/YearPlantFolders.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/TfSelectHandOverPlant.h"
#include "core/windows/TfSetEnvironment.h"
#include "core/windows/TfSetName.h"
#include "platform/AtomicSaveFile.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "support/ModeRefusals.h"
#include "support/SaveFaults.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::mrNone;
using platform::mrOk;

namespace {

QString folderOf(const QString &year, const QString &plant = QString())
{
    QString f = GetDataRootFolder() + QStringLiteral("/") + year;
    if (!plant.isEmpty())
        f += QStringLiteral("/") + plant;
    return f;
}

void makeFolder(const QString &year, const QString &plant = QString()) { ASSERT_TRUE(QDir().mkpath(folderOf(year, plant))); }

QStringList texts(const QListWidget *list)
{
    QStringList t;
    for (int i = 0; i < list->count(); ++i)
        t << list->item(i)->text();
    return t;
}

QString selected(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

// A click with the mouse on the item, as the window system delivers it to the list.
void click(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// A database file with one table T of texts, holding rows.
void makeDatabase(const QString &path, const QStringList &rows)
{
    platform::Database::create(path);
    platform::Database db(path);
    platform::Query q(db);
    q.setSql(QStringLiteral("create table T (N varchar(32))"));
    q.execSql();
    for (const QString &row : rows) {
        q.setSql(QStringLiteral("insert into T (N) values (:A)"));
        q.setString(QStringLiteral("A"), row);
        q.execSql();
    }
}

void addRow(const QString &path, const QString &row)
{
    platform::Database db(path);
    platform::Query q(db);
    q.setSql(QStringLiteral("insert into T (N) values (:A)"));
    q.setString(QStringLiteral("A"), row);
    q.execSql();
}

QStringList rowsOf(const QString &path)
{
    platform::Database db(path);
    platform::Query q(db);
    q.setSql(QStringLiteral("select N from T"));
    q.open();
    QStringList rows;
    for (; !q.eof(); q.next())
        rows << q.fieldString(QStringLiteral("N"));
    rows.sort();
    return rows;
}

// The hand-over dialog answered: the year chosen from its list, then the plants, then "プラント選択".
std::function<int(QWidget *)> handOver(const QStringList &plantsToPick, const QString &year)
{
    return [=](QWidget *window) {
        auto *dialog = static_cast<TfSelectHandOverPlant *>(window);
        dialog->ComboBox1->showPopup();
        dialog->ComboBox1->hidePopup();
        const int index = dialog->ComboBox1->findText(year);
        dialog->ComboBox1->setCurrentIndex(index);
        emit dialog->ComboBox1->activated(index);
        for (int i = 0; i < dialog->ListBox1->count(); ++i)
            dialog->ListBox1->item(i)->setSelected(plantsToPick.contains(dialog->ListBox1->item(i)->text()));
        dialog->Button1->click();
        return mrNone;
    };
}

class DataSelection : public ::testing::Test {
protected:
    TfSetEnvironment w;

    QListWidget *years() { return w.findChild<QListWidget *>(QStringLiteral("ListBox1")); }
    QListWidget *plants() { return w.findChild<QListWidget *>(QStringLiteral("ListBox2")); }
    QLabel *label2() { return w.findChild<QLabel *>(QStringLiteral("Label2")); }
    QPushButton *button(const char *name) { return w.findChild<QPushButton *>(QString::fromLatin1(name)); }
    QAction *menu(const char *name) { return w.findChild<QAction *>(QString::fromLatin1(name)); }

    // Shows the window modally, as its openers do; act drives it while it is shown. r holds the boxes expected
    // while the window shows (before) and those expected while act runs (after).
    int show(ScriptedResponder &r, const std::function<void()> &act, const std::function<void()> &after = {})
    {
        r.window(QStringLiteral("TfSetEnvironment"), [&](QWidget *) {
            act();
            return mrNone;
        });
        if (after)
            after();
        return w.showModal();
    }

    // A name typed into the name entry dialog, confirmed with Enter.
    static void typeName(ScriptedResponder &r, const QString &expectedLabel, const QString &name)
    {
        r.window(QStringLiteral("TfSetName"), [=](QWidget *dialog) {
            EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("Label1"))->text(), expectedLabel);
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("Edit1"));
            EXPECT_TRUE(edit->text().isEmpty());
            edit->setText(name);
            static_cast<TfSetName *>(dialog)->Button1->click();
            return mrNone;
        });
    }
};

} // namespace

TEST_F(DataSelection, CreatedWithTheDataRootFolder)
{
    EXPECT_TRUE(QFileInfo(GetDataRootFolder()).isDir());
    EXPECT_EQ(GetDataRootFolder(), testenv::documents() + QStringLiteral("/KOBRANT"));
    EXPECT_EQ(label2()->text(), GetDataRootFolder());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("データ選択"));
}

// The selection restored at each showing, from the folders present and the settings 選択年度 / 選択プラント.
TEST_F(DataSelection, ShowingRestoresTheSelection)
{
    struct Case {
        const char *what;
        QStringList folders; // "year" or "year/plant"
        QString savedYear, savedPlant;
        QString message;     // the box shown, if any
        QString year, plant; // selected afterwards
        QString label2;      // relative to the data root; "" = the data root itself
    };
    const Case cases[] = {
        {"no year folder", {}, "2024", "本社", QStringLiteral("年度データが未登録です"), "", "", ""},
        {"one year and one plant, whatever is saved", {"2023/本社"}, "2024", "支店", "", "2023", "本社", "2023/本社"},
        {"the saved year and plant", {"2023/A", "2024/A", "2024/b", "2024/C"}, "2024", "C", "", "2024", "C", "2024/C"},
        {"an unknown plant gives the first in the list's order", {"2024/c", "2024/B", "2024/a"}, "2024", "x", "", "2024",
         "a", "2024/a"},
        {"an unknown year gives the first", {"2022/P", "2021/Q"}, "1999", "Q", "", "2021", "Q", "2021/Q"},
        {"the saved name compares exactly", {"2024/Plant", "2024/PLANT"}, "2024", "PLANT", "", "2024", "PLANT",
         "2024/PLANT"},
        {"a year without plants", {"2024", "2023/P"}, "2024", "P", QStringLiteral("プラントデータが未登録です"), "2024", "",
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testenv::resetForTest();
        TfSetEnvironment window;
        for (const QString &f : c.folders)
            ASSERT_TRUE(QDir().mkpath(GetDataRootFolder() + QStringLiteral("/") + f));
        WriteSettingString(QStringLiteral("選択年度"), c.savedYear);
        WriteSettingString(QStringLiteral("選択プラント"), c.savedPlant);

        ScriptedResponder r;
        if (!c.message.isEmpty())
            r.answer(mrOk);
        r.window(QStringLiteral("TfSetEnvironment"), [](QWidget *) { return platform::mrCancel; });
        EXPECT_EQ(window.showModal(), platform::mrCancel);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(r.shown().front().caption, QStringLiteral("注意"));
        }
        EXPECT_EQ(selected(window.ListBox1), c.year);
        EXPECT_EQ(selected(window.ListBox2), c.plant);
        EXPECT_EQ(window.Label2->text(),
                  c.label2.isEmpty() ? GetDataRootFolder() : GetDataRootFolder() + QStringLiteral("/") + c.label2);
    }
}

TEST_F(DataSelection, ListsAreSortedWithoutRegardToCase)
{
    for (const char *y : {"b", "A", "c", "B2"})
        makeFolder(QString::fromLatin1(y), QStringLiteral("p"));
    ScriptedResponder r;
    show(r, [] {});
    EXPECT_EQ(texts(years()), (QStringList{"A", "b", "B2", "c"}));
}

TEST_F(DataSelection, SetStoresTheChosenPlantFolderAsBothLocations)
{
    makeFolder(QStringLiteral("2024"), QStringLiteral("本社"));
    makeFolder(QStringLiteral("2024"), QStringLiteral("第二"));
    WriteSettingString(QStringLiteral("HaigoDataPath09F"), QStringLiteral("//server/qc"));
    WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), QStringLiteral("//server/mix"));
    ScriptedResponder r;
    const int result = show(r, [&] {
        click(plants(), QStringLiteral("第二"));
        EXPECT_EQ(label2()->text(), folderOf("2024", "本社")) << "a click does not change the label";
        button("Button3")->click();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(label2()->text(), folderOf("2024", "第二"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("選択年度")), QStringLiteral("2024"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("選択プラント")), QStringLiteral("第二"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("qx09passdata")), folderOf("2024", "第二"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), folderOf("2024", "第二"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09F")), QStringLiteral("//server/qc"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09FHaigou")), QStringLiteral("//server/mix"));
}

TEST_F(DataSelection, AnotherYearClickedKeepsThePlantFolder)
{
    makeFolder(QStringLiteral("2023"), QStringLiteral("本社"));
    makeFolder(QStringLiteral("2024"), QStringLiteral("支店"));
    WriteSettingString(QStringLiteral("選択年度"), QStringLiteral("2023"));
    WriteSettingString(QStringLiteral("選択プラント"), QStringLiteral("本社"));
    ScriptedResponder r;
    EXPECT_EQ(show(r, [&] {
                  click(years(), QStringLiteral("2024"));
                  EXPECT_EQ(texts(plants()), QStringList{QStringLiteral("支店")});
                  EXPECT_TRUE(selected(plants()).isEmpty());
                  button("Button3")->click();
              }),
              mrOk);
    EXPECT_EQ(ReadSettingString(QStringLiteral("選択年度")), QStringLiteral("2024"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("選択プラント")), QStringLiteral("本社"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("qx09passdata")), folderOf("2023", "本社"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), folderOf("2023", "本社"));
    EXPECT_EQ(label2()->text(), folderOf("2023", "本社")) << "the opener takes the folder stored";
}

TEST_F(DataSelection, AYearClickedIsTheYearShownAndMadeInto)
{
    makeFolder(QStringLiteral("令和8年度"), QStringLiteral("第一プラント"));
    makeFolder(QStringLiteral("令和9年度"), QStringLiteral("本社"));
    WriteSettingString(QStringLiteral("選択年度"), QStringLiteral("令和8年度"));
    WriteSettingString(QStringLiteral("選択プラント"), QStringLiteral("第一プラント"));
    ScriptedResponder r;
    show(r, [&] {
        click(years(), QStringLiteral("令和9年度"));
        EXPECT_EQ(selected(years()), QStringLiteral("令和9年度"));
        EXPECT_EQ(texts(plants()), QStringList{QStringLiteral("本社")});
        typeName(r, QStringLiteral("プラント名"), QStringLiteral("第二プラント"));
        button("Button2")->click();
        EXPECT_EQ(texts(plants()), (QStringList{"本社", "第二プラント"}));

        // A year just made is chosen by a click too, and takes the plant made next.
        typeName(r, QStringLiteral("年度名"), QStringLiteral("令和10年度"));
        button("Button1")->click();
        click(years(), QStringLiteral("令和10年度"));
        EXPECT_TRUE(texts(plants()).isEmpty());
        typeName(r, QStringLiteral("プラント名"), QStringLiteral("新工場"));
        button("Button2")->click();
        EXPECT_EQ(texts(plants()), QStringList{QStringLiteral("新工場")});
        button("Button4")->click();
    });
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(QFileInfo(folderOf("令和9年度", "第二プラント")).isDir());
    EXPECT_FALSE(QFileInfo::exists(folderOf("令和8年度", "第二プラント")));
    EXPECT_TRUE(QFileInfo(folderOf("令和10年度", "新工場")).isDir());
}

TEST_F(DataSelection, SetWithoutAPlantChangesNoLocation)
{
    WriteSettingString(QStringLiteral("qx09passdata"), QStringLiteral("/data/qc"));
    WriteSettingString(QStringLiteral("HaigoDataPath09"), QStringLiteral("/data/mix"));
    ScriptedResponder r;
    r.answer(mrOk); // 年度データが未登録です
    const int result = show(r, [&] { button("Button3")->click(); }, [&] { r.answer(mrOk); });
    EXPECT_EQ(result, mrNone) << "the window stays open";
    EXPECT_EQ(r.texts().value(1), QStringLiteral("プラントが選択されていません。\nプラントを作成して選択してください。"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("qx09passdata")), QStringLiteral("/data/qc"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigoDataPath09")), QStringLiteral("/data/mix"));
    EXPECT_TRUE(ReadSettingString(QStringLiteral("選択年度")).isEmpty());
}

TEST_F(DataSelection, CurrentStateDropsClicksNotStored)
{
    makeFolder(QStringLiteral("2024"), QStringLiteral("A"));
    makeFolder(QStringLiteral("2024"), QStringLiteral("B"));
    WriteSettingString(QStringLiteral("選択年度"), QStringLiteral("2024"));
    WriteSettingString(QStringLiteral("選択プラント"), QStringLiteral("A"));
    ScriptedResponder r;
    show(r, [&] {
        click(plants(), QStringLiteral("B"));
        button("Button5")->click();
        EXPECT_EQ(selected(plants()), QStringLiteral("A"));
        EXPECT_EQ(w.selection().plantFolder, folderOf("2024", "A"));
        button("Button4")->click();
    });
    EXPECT_EQ(ReadSettingString(QStringLiteral("選択プラント")), QStringLiteral("A"));
    EXPECT_TRUE(ReadSettingString(QStringLiteral("qx09passdata")).isEmpty()) << "閉じる stores no location";
}

TEST_F(DataSelection, YearAndPlantFoldersAreCreatedFromCheckedNames)
{
    makeFolder(QStringLiteral("2024"), QStringLiteral("本社"));
    ScriptedResponder r;
    show(r, [&] {
        typeName(r, QStringLiteral("年度名"), QStringLiteral("2025"));
        button("Button1")->click();
        EXPECT_EQ(texts(years()), (QStringList{"2024", "2025"}));
        EXPECT_TRUE(years()->selectedItems().isEmpty());
        EXPECT_EQ(w.selection().yearFolder, folderOf("2024")) << "the chosen year is unchanged";

        typeName(r, QStringLiteral("プラント名"), QStringLiteral("第三"));
        button("Button2")->click();
        EXPECT_EQ(texts(plants()), (QStringList{"本社", "第三"}));

        // Names that would leave the data root or nest folders are refused.
        for (const QString &bad : {QStringLiteral("../外"), QStringLiteral("a/b"), QStringLiteral(".."),
                                   QStringLiteral("a:b")}) {
            typeName(r, QStringLiteral("年度名"), bad);
            r.answer(mrOk);
            button("Button1")->click();
        }
        // An empty name or a cancelled dialog creates nothing.
        typeName(r, QStringLiteral("プラント名"), QString());
        button("Button2")->click();
        r.window(QStringLiteral("TfSetName"), [](QWidget *) { return platform::mrCancel; });
        button("Button1")->click();
        button("Button4")->click();
    });
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(QFileInfo(folderOf("2024", "第三")).isDir());
    EXPECT_EQ(SortedSubFolders(GetDataRootFolder()), (QStringList{"2024", "2025"}));
    EXPECT_FALSE(QFileInfo::exists(testenv::documents() + QStringLiteral("/外")));
    EXPECT_EQ(r.texts().count(FolderNameError()), 4);
}

TEST_F(DataSelection, FoldersInUseAreNotDeleted)
{
    makeFolder(QStringLiteral("2023"), QStringLiteral("本社"));
    makeFolder(QStringLiteral("2024"), QStringLiteral("本社"));
    makeFolder(QStringLiteral("2024"), QStringLiteral("支店"));
    makeFolder(QStringLiteral("2025"));
    makeFolder(QStringLiteral("2026"));
    WriteSettingString(QStringLiteral("選択年度"), QStringLiteral("2024"));
    WriteSettingString(QStringLiteral("選択プラント"), QStringLiteral("本社"));
    testenv::writeFile(folderOf("2024", "支店") + QStringLiteral("/QX09.FDB"), "db");
    // What the program keeps of the plants of a folder's mix files is none of the user's files.
    testenv::writeFile(folderOf("2023", "本社") + QLatin1Char('/') + MixPlantIndexFileName(), "index");

    ScriptedResponder r;
    show(r, [&] {
        // The plant in use, then a plant still holding files: refused, nothing deleted.
        r.answer(mrOk);
        menu("N2")->trigger();
        click(plants(), QStringLiteral("支店"));
        r.answer(mrOk);
        menu("N2")->trigger();
        // A plant of the same name in another year may go.
        click(years(), QStringLiteral("2023"));
        click(plants(), QStringLiteral("本社"));
        menu("N2")->trigger();
        EXPECT_TRUE(texts(plants()).isEmpty());

        // The year in use is refused even when it could be removed; another year holding plants fails.
        click(years(), QStringLiteral("2024"));
        r.answer(mrOk);
        menu("N1")->trigger();
        r.answer(mrOk);
        click(years(), QStringLiteral("2023"));
        menu("N1")->trigger(); // empty now: removed; the lists are restored
        click(years(), QStringLiteral("2025"));
        menu("N1")->trigger();
        EXPECT_EQ(texts(years()), (QStringList{"2024", "2026"}));
        EXPECT_EQ(selected(years()), QStringLiteral("2024"));
        button("Button4")->click();
    });
    EXPECT_EQ(r.texts().mid(0, 3),
              (QStringList{QStringLiteral("使用中のプラントは削除できません"),
                           QStringLiteral("フォルダが空ではないため削除できません。\n") + folderOf("2024", "支店"),
                           QStringLiteral("使用中の年度は削除できません")}));
    EXPECT_TRUE(QFileInfo::exists(folderOf("2024", "支店") + QStringLiteral("/QX09.FDB")));
    EXPECT_TRUE(QFileInfo(folderOf("2024", "本社")).isDir());
    EXPECT_FALSE(QFileInfo::exists(folderOf("2023")));
}

TEST_F(DataSelection, HandOverCopiesPlantsAndAsksBeforeReplacing)
{
    makeFolder(QStringLiteral("2024"), QStringLiteral("本社"));
    testenv::writeFile(folderOf("2024", "本社") + QStringLiteral("/QX09.FDB"), "old-2024");
    testenv::writeFile(folderOf("2024", "本社") + QStringLiteral("/mix/A.XGoz"), "mix-a");
    testenv::writeFile(folderOf("2024", "支店") + QStringLiteral("/QX09.FDB"), "branch");
    testenv::writeFile(folderOf("2024", "工場") + QStringLiteral("/QX09.FDB"), "factory");
    makeFolder(QStringLiteral("2025"), QStringLiteral("本社"));
    testenv::writeFile(folderOf("2025", "本社") + QStringLiteral("/QX09.FDB"), "new-2025");
    // Each folder keeps its own index of its mix files' plants: it is neither asked about nor copied.
    testenv::writeFile(folderOf("2024", "本社") + QLatin1Char('/') + MixPlantIndexFileName(), "index-2024");
    testenv::writeFile(folderOf("2025", "本社") + QLatin1Char('/') + MixPlantIndexFileName(), "index-2025");
    // What a killed database making left where it ran is no plant, and is not handed over.
    const QString deadMaking = QLatin1Char('/') + platform::Database::makingFolderName() +
                               QStringLiteral("/QX09.FDB.0123456789abcdef0123456789abcdef.new");
    testenv::writeFile(folderOf("2024", "支店") + deadMaking, "dead");
    testenv::writeFile(folderOf("2024") + deadMaking, "dead");
    WriteSettingString(QStringLiteral("選択年度"), QStringLiteral("2025"));

    const auto pick = [](const QStringList &plantsToPick, const QString &year) {
        return [=](QWidget *window) {
            auto *dialog = static_cast<TfSelectHandOverPlant *>(window);
            dialog->ComboBox1->showPopup();
            dialog->ComboBox1->hidePopup();
            EXPECT_EQ(dialog->ComboBox1->count(), 2);
            const int index = dialog->ComboBox1->findText(year);
            dialog->ComboBox1->setCurrentIndex(index);
            emit dialog->ComboBox1->activated(index);
            EXPECT_EQ(dialog->ListBox1->count(), 3);
            for (int i = 0; i < dialog->ListBox1->count(); ++i)
                dialog->ListBox1->item(i)->setSelected(plantsToPick.contains(dialog->ListBox1->item(i)->text()));
            dialog->Button1->click();
            return mrNone;
        };
    };

    ScriptedResponder r;
    show(r, [&] {
        // 本社 exists in 2025 with a file of the same name: asked, and kept on No.
        r.window(QStringLiteral("TfSelectHandOverPlant"), pick({QStringLiteral("本社"), QStringLiteral("支店")}, "2024"));
        r.answer(platform::mrNo);
        r.answer(platform::mrOk); // what was done
        menu("N3")->trigger();
        EXPECT_EQ(texts(plants()), (QStringList{"支店", "本社"}));
        EXPECT_EQ(r.texts().constLast(), QStringLiteral("引継ぎが終わりました。1 個のファイルを年度「2025」へ引き継ぎました。"));
        // Asked again, and replaced on Yes.
        r.window(QStringLiteral("TfSelectHandOverPlant"), pick({QStringLiteral("本社")}, "2024"));
        r.answer(platform::mrYes);
        r.answer(platform::mrOk);
        menu("N3")->trigger();
        EXPECT_EQ(r.texts().constLast(), QStringLiteral("引継ぎが終わりました。2 個のファイルを年度「2025」へ引き継ぎました。"));
        // The year itself as source is refused.
        r.window(QStringLiteral("TfSelectHandOverPlant"), [](QWidget *window) {
            auto *dialog = static_cast<TfSelectHandOverPlant *>(window);
            dialog->ComboBox1->setEditText(QStringLiteral("2025"));
            dialog->Button1->click();
            return mrNone;
        });
        r.answer(mrOk);
        menu("N3")->trigger();
        button("Button4")->click();
    });
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.shown().at(2).text, QStringLiteral("プラント「本社」には同じ名前のファイルが1個あります。\n上書きしますか？"));
    EXPECT_EQ(r.texts().constLast(), QStringLiteral("同じ年度には引き継げません。"));
    EXPECT_EQ(testenv::readFile(folderOf("2025", "支店") + QStringLiteral("/QX09.FDB")), "branch");
    EXPECT_EQ(testenv::readFile(folderOf("2025", "本社") + QStringLiteral("/QX09.FDB")), "old-2024");
    EXPECT_EQ(testenv::readFile(folderOf("2025", "本社") + QStringLiteral("/mix/A.XGoz")), "mix-a");
    EXPECT_EQ(testenv::readFile(folderOf("2025", "本社") + QLatin1Char('/') + MixPlantIndexFileName()), "index-2025");
    EXPECT_FALSE(QFileInfo::exists(folderOf("2025", "工場")));
    EXPECT_FALSE(QFileInfo::exists(folderOf("2025", "支店") + deadMaking));
}

TEST(HandOverDialog, AllSelectsOrDeselectsAndATypedYearIsTaken)
{
    ASSERT_TRUE(QDir().mkpath(folderOf("2024", "A")));
    ASSERT_TRUE(QDir().mkpath(folderOf("2024", "B")));
    TfSelectHandOverPlant dialog;
    dialog.Button3->click();
    EXPECT_TRUE(dialog.selectedPlants().isEmpty()) << "nothing happens on an empty list";
    const QString year = QStringLiteral("2024");
    dialog.ComboBox1->setEditText(year);
    emit dialog.ComboBox1->chosen(year);
    ASSERT_EQ(dialog.ListBox1->count(), 2);
    dialog.ListBox1->item(1)->setSelected(true);
    dialog.Button3->click();
    EXPECT_EQ(dialog.selectedPlants().size(), 2) << "the first unselected: all selected";
    dialog.Button3->click();
    EXPECT_TRUE(dialog.selectedPlants().isEmpty());
    // A typed year that is not chosen from the list leaves the plants as they were, yet is the year handed over.
    dialog.ComboBox1->setEditText(QStringLiteral("2023"));
    EXPECT_EQ(dialog.ListBox1->count(), 2);
    EXPECT_EQ(dialog.handOverYear(), QStringLiteral("2023"));
}

// The plant handed over onto is the one whose database the program has attached. The old file is not replaced
// under the engine, which would go on writing into it after it is unlinked: what is entered after the hand-over
// goes into the file handed over and is still there at the next start.
TEST_F(DataSelection, HandOverOntoTheDatabaseInUseKeepsWhatIsEnteredAfterwards)
{
    const QString from = folderOf("2024", "本社") + QStringLiteral("/QX09.FDB");
    const QString to = folderOf("2025", "本社") + QStringLiteral("/QX09.FDB");
    makeFolder(QStringLiteral("2024"), QStringLiteral("本社"));
    makeFolder(QStringLiteral("2025"), QStringLiteral("本社"));
    makeDatabase(from, {QStringLiteral("前年度の行")});
    makeDatabase(to, {QStringLiteral("今年度の行")});
    WriteSettingString(QStringLiteral("選択年度"), QStringLiteral("2025"));
    WriteSettingString(QStringLiteral("選択プラント"), QStringLiteral("本社"));
    addRow(to, QStringLiteral("引き継ぐ前の行"));
    ASSERT_GE(platform::Database::keptAttachments(), 1); // the program holds the plant's database

    ScriptedResponder r;
    show(r, [&] {
        r.window(QStringLiteral("TfSelectHandOverPlant"), handOver({QStringLiteral("本社")}, QStringLiteral("2024")));
        r.answer(platform::mrYes); // 上書きしますか？
        r.answer(platform::mrOk);  // what was done
        menu("N3")->trigger();
        button("Button4")->click();
    });
    EXPECT_TRUE(r.allAnswered());
    addRow(to, QStringLiteral("引き継いだ後の行"));

    platform::Database::detachAll(); // as the next start of the program
    EXPECT_EQ(rowsOf(to), (QStringList{QStringLiteral("前年度の行"), QStringLiteral("引き継いだ後の行")}));
}

// A plant folder with what a hand-over cannot copy: a named pipe (opening it to read would wait for a writer for
// ever), a link to itself, a database another program holds. The hand-over from the window copies every regular
// file, each through the atomic save with its own permissions, leaves the rest where it is and says what it left
// and why; it never waits.
TEST_F(DataSelection, HandOverCopiesTheRegularFilesAndSaysWhatItLeftWithoutWaiting)
{
    makeFolder(QStringLiteral("2024"), QStringLiteral("本社"));
    makeFolder(QStringLiteral("2025"), QStringLiteral("本社"));
    WriteSettingString(QStringLiteral("選択年度"), QStringLiteral("2025"));
    WriteSettingString(QStringLiteral("選択プラント"), QStringLiteral("本社"));
    const QString from = folderOf("2024", "本社");
    const QString to = folderOf("2025", "本社");
    testenv::writeFile(from + QStringLiteral("/密粒度13.XGoz"), "mix");
    testenv::writeFile(from + QStringLiteral("/資料/写真.txt"), "photo");
    ASSERT_TRUE(QFile::setPermissions(from + QStringLiteral("/密粒度13.XGoz"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));
    ASSERT_EQ(::mkfifo(QFile::encodeName(from + QStringLiteral("/pipe")).constData(), 0644), 0);
    const QString loop = from + QStringLiteral("/loop.XGoz");
    ASSERT_EQ(::symlink(QFile::encodeName(loop).constData(), QFile::encodeName(loop).constData()), 0);
    makeDatabase(from + QStringLiteral("/QX09.FDB"), {QStringLiteral("前年度の行")});
    platform::Database::detachAll();
    const int held = ::open(QFile::encodeName(from + QStringLiteral("/QX09.FDB")).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_SH | LOCK_NB), 0); // as a database engine holds the files it has open
    const quint64 syncsBefore = platform::AtomicSaveFile::folderSyncs();

    ScriptedResponder r;
    show(r, [&] {
        r.window(QStringLiteral("TfSelectHandOverPlant"), handOver({QStringLiteral("本社")}, QStringLiteral("2024")));
        r.answer(platform::mrOk); // what was left
        r.answer(platform::mrOk); // what was done
        menu("N3")->trigger();
        button("Button4")->click();
    });
    ::close(held);
    EXPECT_TRUE(r.allAnswered());
    QStringList boxes; // the boxes shown, beside the windows
    for (const platform::Shown &shown : r.shown())
        if (shown.kind != platform::Shown::Window)
            boxes << shown.text;
    ASSERT_EQ(boxes.size(), 2) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boxes.back(), QStringLiteral("引継ぎが終わりました。2 個のファイルを年度「2025」へ引き継ぎました。"));
    const QString said = boxes.front();
    EXPECT_TRUE(said.startsWith(QStringLiteral("次のものは引き継ぎませんでした"))) << said.toStdString();
    for (const QString &left : {QStringLiteral("「%1/pipe」 名前付きパイプです。").arg(from),
                                QStringLiteral("「%1」 リンクが自分自身を指していて、たどれません。").arg(loop),
                                QStringLiteral("「%1/QX09.FDB」は使用中のためコピーできません。").arg(from)})
        EXPECT_TRUE(said.contains(left)) << left.toStdString() << "\n" << said.toStdString();

    EXPECT_EQ(testenv::readFile(to + QStringLiteral("/密粒度13.XGoz")), QByteArray("mix"));
    EXPECT_EQ(testenv::readFile(to + QStringLiteral("/資料/写真.txt")), QByteArray("photo"));
    const QFileDevice::Permissions ownerGroupOthers(0x7077);
    EXPECT_EQ(QFileInfo(to + QStringLiteral("/密粒度13.XGoz")).permissions() & ownerGroupOthers,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    for (const char *name : {"pipe", "loop.XGoz", "QX09.FDB"})
        EXPECT_FALSE(QFileInfo::exists(to + QLatin1Char('/') + QLatin1String(name)) ||
                     QFileInfo(to + QLatin1Char('/') + QLatin1String(name)).isSymLink())
            << name;
    EXPECT_GE(platform::AtomicSaveFile::folderSyncs() - syncsBefore, 2u); // each copy renamed in, its folder synced
}

// A new year's folder whose file system refuses to change a file's mode: the copies are kept, and the note after
// the hand-over says who may read and write each as it is (the mode it was made with under the account's umask,
// here 0644), beside what its original allows.
TEST_F(DataSelection, HandOverSaysACopyWhoseModeWasRefusedAsItIs)
{
    makeFolder(QStringLiteral("2024"), QStringLiteral("本社"));
    makeFolder(QStringLiteral("2025"), QStringLiteral("本社"));
    WriteSettingString(QStringLiteral("選択年度"), QStringLiteral("2025"));
    WriteSettingString(QStringLiteral("選択プラント"), QStringLiteral("本社"));
    const QString from = folderOf("2024", "本社");
    const QString to = folderOf("2025", "本社");
    testenv::writeFile(from + QStringLiteral("/密粒度13.XGoz"), "mix");
    ASSERT_TRUE(QFile::setPermissions(from + QStringLiteral("/密粒度13.XGoz"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));
    const mode_t before = ::umask(022);
    ScriptedResponder r;
    {
        const testenv::ModeRefusals refusing(to);
        show(r, [&] {
            r.window(QStringLiteral("TfSelectHandOverPlant"), handOver({QStringLiteral("本社")}, QStringLiteral("2024")));
            r.answerAllWith(platform::mrOk);
            menu("N3")->trigger();
            button("Button4")->click();
        });
        EXPECT_GT(refusing.refused(), 0) << "the hand-over never changed a copy's mode";
    }
    ::umask(before);
    const QString copy = to + QStringLiteral("/密粒度13.XGoz");
    EXPECT_EQ(testenv::readFile(copy), QByteArray("mix"));
    EXPECT_EQ(QFileInfo(copy).permissions() & QFileDevice::Permissions(0x7077),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QStringList notes = r.texts().filter(QStringLiteral("同じアクセス権にできませんでした"));
    ASSERT_EQ(notes.size(), 1) << r.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(notes[0].contains(QStringLiteral("「%1」").arg(copy))) << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains(
        QStringLiteral("保存したファイル: 所有者は読み書き可、グループは読み込みのみ、その他のアカウントは読み込みのみ")))
        << notes[0].toStdString();
    EXPECT_TRUE(notes[0].contains(
        QStringLiteral("元のファイル: 所有者は読み書き可、グループは読み書き可、その他のアカウントは使用不可")))
        << notes[0].toStdString();
}

// What a hand-over could not copy is listed below a heading that says what happened: nothing handed over (a full
// disk refusing every file of a plant of 30 mixes and 12 specifications), or the others handed over (a pipe beside
// one mix). The list goes to the list box, which scrolls whatever its length.
TEST_F(DataSelection, HandOverSaysWhetherAnythingWasHandedOverAboveWhatItLeft)
{
    struct Case {
        const char *what;
        std::function<void(const QString &from)> fill;
        bool fullDisk;
        QString heading;
        int listed;
    };
    const Case cases[] = {
        {"a full disk",
         [](const QString &from) {
             for (int i = 1; i <= 30; ++i)
                 testenv::writeFile(from + QStringLiteral("/配合%1.XGoz").arg(i), "mix");
             for (int i = 1; i <= 12; ++i)
                 testenv::writeFile(from + QStringLiteral("/規格%1.K02").arg(i), "spec");
         },
         true, QStringLiteral("何も引き継ぎませんでした。次のものを引き継げませんでした。"), 42},
        {"a pipe beside a mix",
         [](const QString &from) {
             testenv::writeFile(from + QStringLiteral("/配合.XGoz"), "mix");
             ASSERT_EQ(::mkfifo(QFile::encodeName(from + QStringLiteral("/pipe")).constData(), 0644), 0);
         },
         false, QStringLiteral("次のものは引き継ぎませんでした（ほかの1個のファイルは引き継ぎました）。"), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString year = c.fullDisk ? QStringLiteral("2023") : QStringLiteral("2024");
        makeFolder(year, QStringLiteral("本社"));
        makeFolder(QStringLiteral("2025"), QStringLiteral("支店"));
        WriteSettingString(QStringLiteral("選択年度"), QStringLiteral("2025"));
        c.fill(folderOf(year, QStringLiteral("本社")));
        ScriptedResponder r;
        show(r, [&] {
            r.window(QStringLiteral("TfSelectHandOverPlant"), handOver({QStringLiteral("本社")}, year));
            r.answer(platform::mrOk); // what was left
            r.answer(platform::mrOk); // what was done
            click(years(), QStringLiteral("2025"));
            if (c.fullDisk) {
                const savefaults::Injected full({savefaults::Call::Write, ENOSPC});
                menu("N3")->trigger();
            } else {
                menu("N3")->trigger();
            }
            button("Button4")->click();
        });
        EXPECT_TRUE(r.allAnswered());
        const auto box = std::find_if(r.shown().begin(), r.shown().end(),
                                      [](const platform::Shown &s) { return s.kind == platform::Shown::Warning; });
        ASSERT_NE(box, r.shown().end());
        EXPECT_TRUE(box->text.startsWith(c.heading + QStringLiteral("\n\n"))) << box->text.toStdString();
        EXPECT_EQ(box->items.size(), c.listed) << box->items.join(QLatin1Char('\n')).toStdString();
        QDir(folderOf(QStringLiteral("2025"), QStringLiteral("本社"))).removeRecursively();
    }
}

// A database another program has open (here isql-fb with the program's engine settings, as a second copy of the
// program would) is neither replaced nor copied: it is named with the reason among what was not handed over and
// stays as it is. Once that program has ended, the same hand-over copies it.
TEST_F(DataSelection, HandOverLeavesADatabaseAnotherProgramHasOpenAndSaysSo)
{
    const QString from = folderOf("2024", "本社") + QStringLiteral("/QX09.FDB");
    const QString to = folderOf("2025", "本社") + QStringLiteral("/QX09.FDB");
    struct Case {
        bool holdTarget; // which file the other program has open: the one replaced, or the one copied
        const char *message;
    };
    const Case cases[] = {
        {true, "」は使用中のため置き換えられません。"},
        {false, "」は使用中のためコピーできません。"},
    };
    const auto yes = [](const QString &, const QStringList &) { return true; };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.holdTarget ? "target" : "source");
        QDir(GetDataRootFolder()).removeRecursively();
        makeFolder(QStringLiteral("2024"), QStringLiteral("本社"));
        makeFolder(QStringLiteral("2025"), QStringLiteral("本社"));
        makeDatabase(from, {QStringLiteral("前年度の行")});
        makeDatabase(to, {QStringLiteral("今年度の行")});
        platform::Database::detachAll();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FIREBIRD"), platform::Database::engineRoot());
        QProcess isql;
        isql.setProcessEnvironment(env);
        isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), c.holdTarget ? to : from});
        ASSERT_TRUE(isql.waitForStarted()) << "isql-fb missing";
        isql.write("select count(*) from T;\n");
        QByteArray out;
        while (!out.contains("COUNT") && isql.waitForReadyRead(30000))
            out += isql.readAllStandardOutput();
        ASSERT_TRUE(out.contains("COUNT")) << out.toStdString(); // attached

        QString error;
        QStringList skipped;
        EXPECT_TRUE(
            HandOverPlants(QStringLiteral("2024"), QStringLiteral("2025"), {QStringLiteral("本社")}, yes, &error, &skipped));
        EXPECT_TRUE(skipped.join(QLatin1Char('\n')).contains(QString::fromUtf8(c.message)))
            << skipped.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(rowsOf(to), (QStringList{QStringLiteral("今年度の行")}));
        platform::Database::detachAll();

        isql.write("quit;\n");
        isql.closeWriteChannel();
        ASSERT_TRUE(isql.waitForFinished(30000));
        EXPECT_TRUE(
            HandOverPlants(QStringLiteral("2024"), QStringLiteral("2025"), {QStringLiteral("本社")}, yes, &error, &skipped))
            << error.toStdString();
        EXPECT_TRUE(skipped.isEmpty()) << skipped.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(rowsOf(to), (QStringList{QStringLiteral("前年度の行")}));
        platform::Database::detachAll();
    }
}

// Only the database files (*.fdb in any case) are claimed for a hand-over: a file of another kind that some program
// holds locked is copied as it is, a database file in any case of its name is left while held, and a database
// file that cannot be opened for the claim is not reported as in use but named with its own message and the reason.
TEST_F(DataSelection, HandOverClaimsOnlyDatabaseFilesAndTellsAnUnopenableOneApart)
{
    const auto yes = [](const QString &, const QStringList &) { return true; };
    struct Case {
        const char *what;
        QString file;      // the file below the plant folder of both years
        bool holdTarget;   // another program holds that file of the year handed over onto
        bool loopTarget;   // that file of the year handed over onto is a link to itself (opened by no one)
        bool unreadableSource;
        const char *message; // "" when the hand-over goes through
    };
    const Case cases[] = {
        {"a locked mix file", QStringLiteral("密粒度13.XGoz"), true, false, false, ""},
        {"a database in lower case held", QStringLiteral("qx09.fdb"), true, false, false, "」は使用中のため置き換えられません。"},
        {"a database in mixed case held", QStringLiteral("QxInji09.Fdb"), true, false, false, "」は使用中のため置き換えられません。"},
        {"a database that is a link to itself", QStringLiteral("QX09.FDB"), false, true, false,
         "」を開けないため、使用中かどうかを確かめられず、置き換えられません。"},
        {"a database without read permission", QStringLiteral("QX09.FDB"), false, false, true,
         "」を開けないため、使用中かどうかを確かめられず、コピーできません。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.unreadableSource && geteuid() == 0)
            continue; // permissions do not bind the administrator; the link covers an open that fails as root
        QDir(GetDataRootFolder()).removeRecursively();
        makeFolder(QStringLiteral("2024"), QStringLiteral("本社"));
        makeFolder(QStringLiteral("2025"), QStringLiteral("本社"));
        const QString from = folderOf("2024", "本社") + QLatin1Char('/') + c.file;
        const QString to = folderOf("2025", "本社") + QLatin1Char('/') + c.file;
        testenv::writeFile(from, "new");
        if (c.loopTarget)
            ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(to).constData()), 0);
        else
            testenv::writeFile(to, "old");
        if (c.unreadableSource)
            QFile::setPermissions(from, QFile::WriteOwner);
        int held = -1;
        if (c.holdTarget) {
            held = ::open(QFile::encodeName(to).constData(), O_RDONLY);
            ASSERT_GE(held, 0);
            ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        }

        QString error;
        QStringList skipped;
        const bool done = HandOverPlants(QStringLiteral("2024"), QStringLiteral("2025"), {QStringLiteral("本社")}, yes,
                                         &error, &skipped);
        if (held >= 0)
            ::close(held);
        QFile::setPermissions(from, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_TRUE(done) << error.toStdString();
        const QString failed = QString::fromUtf8(c.message);
        if (failed.isEmpty()) {
            EXPECT_TRUE(skipped.isEmpty()) << skipped.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(testenv::readFile(to), QByteArray("new"));
            continue;
        }
        ASSERT_EQ(skipped.size(), 1) << skipped.join(QLatin1Char('\n')).toStdString();
        error = skipped.front();
        EXPECT_TRUE(error.contains(failed)) << error.toStdString();
        const QString named = c.unreadableSource ? from : to;
        EXPECT_TRUE(error.contains(QStringLiteral("「") + QDir::toNativeSeparators(named) + failed)) << error.toStdString();
        if (c.loopTarget || c.unreadableSource) {
            EXPECT_TRUE(error.contains(QStringLiteral("詳細: "))) << error.toStdString();
        }
        if (!c.loopTarget) {
            EXPECT_EQ(testenv::readFile(to), QByteArray("old"));
        }
    }
}
