#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "RegisterTestSupport.h"
#include "SpecRegisterTestSupport.h"
#include "platform/DateTime.h"
#include "platform/Grid.h"
#include "platform/XmlDocument.h"
#include "registers/TKongoubutsu.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/TFormTenkabutsu.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"

namespace {

class KongoubutsuTest : public SpecRegisterTest {
protected:
    // Saves name at date with measured value 1 and item name 1, as the register stores an additive.
    static void save(TKongoubutsu &k, const QString &name, const char *date, const QString &value, const QString &item)
    {
        k.Clear();
        k.IKongoubutsu.IKikaku.ZairyoName = name;
        k.IKongoubutsu.IKikaku.Koumoku[0] = item;
        k.IKongoubutsu.IKikaku.tani[0] = QStringLiteral("℃");
        k.IKongoubutsu.IKikaku.Kikakuti[0] = item + QStringLiteral("規格");
        k.IKongoubutsu.IData.Hiduke = day(date);
        k.IKongoubutsu.IData.Sikenti[0] = value;
        ASSERT_TRUE(k.PutData(name));
    }
    static QStringList dates(TKongoubutsu &k, const QString &name)
    {
        k.IKongoubutsu.IKikaku.ZairyoName = name;
        QStringList list;
        k.MakeHidukeList(list);
        return list;
    }
    static void writeUtf16(const QString &path, const QString &xml)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xFF\xFE");
        f.write(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
    }
};

// Saves in order, then the file's test dates, and what each date loads.
struct SaveStep {
    const char *date;
    const char *value;
    const char *item;
};
struct SaveCase {
    const char *what;
    std::vector<SaveStep> saves;
    QStringList fileDates;
    std::vector<SaveStep> loads; // date asked, then the value and item name it loads
};

TEST_F(KongoubutsuTest, SavesByDateTableOfCases)
{
    const std::vector<SaveCase> cases = {
        {"a new date appends its entry",
         {{"2024/04/01", "1", "針入度"}, {"2024/05/01", "2", "針入度"}},
         {"2024/04/01", "2024/05/01"},
         {{"2024/04/01", "1", "針入度"}, {"2024/05/01", "2", "針入度"}}},
        {"the same date replaces its entry, which moves to the end",
         {{"2024/04/01", "1", "x"}, {"2024/05/01", "2", "x"}, {"2024/04/01", "3", "x"}},
         {"2024/05/01", "2024/04/01"},
         {{"2024/04/01", "3", "x"}, {"2024/05/01", "2", "x"}}},
        {"item names, units and specifications of the last save hold for every date",
         {{"2024/04/01", "1", "針入度"}, {"2024/05/01", "2", "軟化点"}},
         {"2024/04/01", "2024/05/01"},
         {{"2024/04/01", "1", "軟化点"}, {"2024/05/01", "2", "軟化点"}}},
        {"a date without an entry loads the newest, whatever the file order",
         {{"2024/06/01", "6", "x"}, {"2024/03/01", "3", "x"}},
         {"2024/06/01", "2024/03/01"},
         {{"2025/01/01", "6", "x"}}},
    };
    int n = 0;
    for (const SaveCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("添加物%1").arg(++n);
        TKongoubutsu k;
        for (const SaveStep &s : c.saves)
            save(k, name, s.date, QString::fromUtf8(s.value), QString::fromUtf8(s.item));
        EXPECT_EQ(dates(k, name), c.fileDates);
        for (const SaveStep &l : c.loads) {
            TKongoubutsu reader;
            ASSERT_TRUE(reader.GetXMLData(name, day(l.date)));
            const TIKongoubutsu &r = reader.IKongoubutsu;
            EXPECT_EQ(r.IData.Sikenti[0].str(), QString::fromUtf8(l.value)) << l.date;
            EXPECT_EQ(r.IKikaku.Koumoku[0].str(), QString::fromUtf8(l.item)) << l.date;
            EXPECT_EQ(r.IKikaku.Kikakuti[0].str(), QString::fromUtf8(l.item) + QStringLiteral("規格"));
            EXPECT_EQ(r.IKikaku.ZairyoName.str(), name);
        }
    }
}

TEST_F(KongoubutsuTest, FileIsUtf16WithTheElementsInTheirOrder)
{
    TKongoubutsu k;
    k.IKongoubutsu.IKikaku.PrintName = QStringLiteral("印刷");
    k.IKongoubutsu.IKikaku.Kubun = 1;
    k.IKongoubutsu.IData.Hiduke = day("2024/04/01");
    k.IKongoubutsu.IKikaku.ZairyoName = QStringLiteral("SBS");
    ASSERT_TRUE(k.PutData(QStringLiteral("SBS")));
    const QByteArray bytes = readAll(dataPath(QStringLiteral("SBS.XTen")));
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    EXPECT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2)
                    .startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>")));

    platform::XmlDocument doc;
    ASSERT_TRUE(doc.load(dataPath(QStringLiteral("SBS.XTen"))));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("添加物データ"));
    auto childNames = [](const QDomElement &e) {
        QStringList names;
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            names << c.tagName();
        return names;
    };
    EXPECT_EQ(childNames(root), (QStringList{"データ名", "印刷名", "産地", "納入者", "区分", "規格値データ", "試験値"}));
    EXPECT_EQ(platform::xml::text(platform::xml::child(root, QStringLiteral("区分"))), QStringLiteral("1"));
    const QDomElement kikaku = platform::xml::child(root, QStringLiteral("規格値データ"));
    EXPECT_EQ(childNames(kikaku), (QStringList{"項目名", "単位", "規格値"}));
    EXPECT_EQ(childNames(platform::xml::child(kikaku, QStringLiteral("規格値"))),
              (QStringList{"規格1", "規格2", "規格3", "規格4", "規格5"}));
    const QDomElement entry = platform::xml::child(root, QStringLiteral("試験値"));
    EXPECT_EQ(childNames(entry), (QStringList{"試験日", "試験データ"}));
    EXPECT_EQ(platform::xml::text(platform::xml::child(entry, QStringLiteral("試験日"))), QStringLiteral("2024/04/01"));
    EXPECT_EQ(childNames(platform::xml::child(entry, QStringLiteral("試験データ"))),
              (QStringList{"試験1", "試験2", "試験3", "試験4", "試験5"}));
}

TEST_F(KongoubutsuTest, AFileWithoutEntriesOrItemsLoadsWhatItHas)
{
    writeUtf16(dataPath(QStringLiteral("古い.XTen")),
               QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<添加物データ><データ名>古い</データ名>"
                              "<産地>千葉</産地><区分>abc</区分></添加物データ>"));
    TKongoubutsu k;
    k.IKongoubutsu.IKikaku.Koumoku[2] = QStringLiteral("残り");
    k.IKongoubutsu.IData.Sikenti[0] = QStringLiteral("残り");
    k.IKongoubutsu.IKikaku.Kubun = 1;
    ASSERT_TRUE(k.GetXMLData(QStringLiteral("古い"), day("2024/04/01")));
    const TIKongoubutsu &r = k.IKongoubutsu;
    EXPECT_EQ(r.IKikaku.ZairyoName.str(), QStringLiteral("古い"));
    EXPECT_EQ(r.IKikaku.Santi.str(), QStringLiteral("千葉"));
    EXPECT_EQ(testenv::fieldValue(r.IKikaku.Kubun), 0);
    EXPECT_TRUE(r.IKikaku.Koumoku[2].isEmpty());
    EXPECT_TRUE(r.IData.Sikenti[0].isEmpty());
    EXPECT_EQ(testenv::fieldValue(r.IData.Hiduke), day("2024/04/01"));

    // Saving it adds the missing parts.
    k.IKongoubutsu.IData.Sikenti[0] = QStringLiteral("5");
    ASSERT_TRUE(k.PutData(QStringLiteral("古い")));
    EXPECT_EQ(dates(k, QStringLiteral("古い")), QStringList{QStringLiteral("2024/04/01")});
}

TEST_F(KongoubutsuTest, DeletingADateNeverRemovesTheOnlyEntry)
{
    using R = TKongoubutsu::DeleteResult;
    TKongoubutsu k;
    k.IKongoubutsu.IKikaku.ZairyoName = QStringLiteral("無い");
    EXPECT_EQ(k.DeleteOneData(), R::NoFile);
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("無い.XTen"))));

    save(k, QStringLiteral("E"), "2024/04/01", QStringLiteral("1"), QStringLiteral("x"));
    EXPECT_EQ(k.DeleteOneData(), R::OnlyEntry);
    save(k, QStringLiteral("E"), "2024/05/01", QStringLiteral("2"), QStringLiteral("x"));
    k.IKongoubutsu.IData.Hiduke = day("2024/06/01");
    EXPECT_EQ(k.DeleteOneData(), R::NoSuchDate);
    k.IKongoubutsu.IData.Hiduke = day("2024/04/01");
    EXPECT_EQ(k.DeleteOneData(), R::Removed);
    EXPECT_EQ(dates(k, QStringLiteral("E")), QStringList{QStringLiteral("2024/05/01")});
    k.IKongoubutsu.IData.Hiduke = day("2024/05/01");
    EXPECT_EQ(k.DeleteOneData(), R::OnlyEntry);
    EXPECT_EQ(dates(k, QStringLiteral("E")), QStringList{QStringLiteral("2024/05/01")});

    EXPECT_TRUE(k.DeleteData());
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("E.XTen"))));
    EXPECT_FALSE(k.DeleteData());
}

TEST_F(KongoubutsuTest, FilesLiveInTheAdditiveDataFolderWhenItIsSet)
{
    const QString other = testenv::makeFolder(QStringLiteral("other"));
    WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), other);
    TKongoubutsu k;
    save(k, QStringLiteral("F"), "2024/04/01", QStringLiteral("1"), QStringLiteral("x"));
    EXPECT_TRUE(QFile::exists(QDir(other).filePath(QStringLiteral("F.XTen"))));
    EXPECT_FALSE(QFile::exists(QDir(dataFolder).filePath(QStringLiteral("F.XTen"))));
    EXPECT_TRUE(k.XMLPathName.startsWith(QDir(other).path()));
    QStringList names;
    k.MakeList(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("F")});
    TKongoubutsu reader;
    EXPECT_TRUE(reader.GetXMLData(QStringLiteral("F"), 0));
    EXPECT_TRUE(k.DeleteData());
    k.MakeList(names);
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(KongoubutsuTest, ANameThatCannotBeAFileNameIsNeverUsedAsOne)
{
    TKongoubutsu k;
    for (const QString &name : {QStringLiteral("../外"), QStringLiteral("a/b"), QStringLiteral("a:b"), QString()}) {
        k.IKongoubutsu.IKikaku.ZairyoName = name;
        EXPECT_FALSE(k.PutData(name)) << name.toStdString();
        EXPECT_FALSE(k.GetXMLData(name, 0));
        EXPECT_EQ(k.DeleteOneData(), TKongoubutsu::DeleteResult::NoFile);
    }
    EXPECT_TRUE(QDir(dataFolder).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(testenv::root()).filePath(QStringLiteral("外.XTen"))));
}

// --- the window -------------------------------------------------------------------------------------------------

class TenkabutsuWindowTest : public KongoubutsuTest {
protected:
    // Fills the window as a person does: name, print name, date and the five items.
    static void fill(TFormTenkabutsu &w, const QString &name, const QString &date, const QString &value)
    {
        w.ComboBox1->setEditText(name);
        w.Edit1->setText(QStringLiteral("印刷名"));
        w.ComboBox2->setEditText(date);
        w.RadioGroup1->setItemIndex(1);
        for (int i = 1; i <= 5; ++i) {
            w.Ad1->setCells(0, i, QStringLiteral("項目%1").arg(i));
            w.Ad1->setCells(1, i, QStringLiteral("%"));
            w.Ad1->setCells(2, i, value + QString::number(i));
            w.Ad1->setCells(3, i, QStringLiteral("_%1").arg(i));
        }
    }
};

TEST_F(TenkabutsuWindowTest, ShowsEmptyWithTodayAndItsMenus)
{
    TFormTenkabutsu w;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormTenkabutsu"), [&](QWidget *) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("添加物"));
        EXPECT_EQ(w.ComboBox2->currentText(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        EXPECT_FALSE(w.Label6->text().isEmpty());
        EXPECT_EQ(w.RadioGroup1->itemIndex(), 0);
        EXPECT_EQ(w.Ad1->cells(2, 0), QStringLiteral("性状値"));
        QStringList items;
        for (QAction *a : w.FileMenu->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(items, (QStringList{"新規作成(&N)", "-", "開く(&O)", "-", "材料削除(&D)", "日付データ削除(&E)", "-",
                                      "閉じる(&C)"}));
        QStringList popup;
        for (QAction *a : w.Ad1->popupMenu()->actions())
            popup << a->text();
        EXPECT_EQ(popup, (QStringList{"コピー(&C)", "切り取り(&X)", "貼り付け(&V)", "削除"}));
        // The item names and units are typed into the fixed columns.
        EXPECT_TRUE(w.Ad1->canEditCell(0, 1));
        w.ComboBox2->setEditText(QStringLiteral("日付でない"));
        EXPECT_TRUE(w.Label6->text().isEmpty());
        return platform::mrCancel;
    });
    EXPECT_EQ(w.showModal(), platform::mrCancel);
}

TEST_F(TenkabutsuWindowTest, SaveAndCloseStoresFirstAndChoosingANameLoadsTheNewestWhenTheDateHasNoEntry)
{
    {
        TFormTenkabutsu w;
        ScriptedResponder r;
        r.window(QStringLiteral("TFormTenkabutsu"), [&](QWidget *) {
            fill(w, QStringLiteral("改質材G"), QStringLiteral("2024/04/01"), QStringLiteral("a"));
            w.BitBtn1->click();
            fill(w, QStringLiteral("改質材G"), QStringLiteral("2024/05/01"), QStringLiteral("b"));
            w.BitBtn2->click();
            return platform::mrNone;
        });
        EXPECT_EQ(w.showModal(), platform::mrOk);
        EXPECT_TRUE(r.texts().isEmpty());
    }
    TFormTenkabutsu w;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormTenkabutsu"), [&](QWidget *) {
        w.ComboBox1->showPopup();
        w.ComboBox1->hidePopup();
        EXPECT_EQ(w.ComboBox1->count(), 1);
        w.ComboBox2->setEditText(QStringLiteral("2023/01/01"));
        emit w.ComboBox1->chosen(QStringLiteral("改質材G"));
        EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("2024/05/01"));
        EXPECT_EQ(w.Ad1->cells(2, 1), QStringLiteral("b1"));
        EXPECT_EQ(w.Ad1->cells(0, 5), QStringLiteral("項目5"));
        EXPECT_EQ(w.Edit1->text(), QStringLiteral("印刷名"));
        EXPECT_EQ(w.RadioGroup1->itemIndex(), 1);
        w.ComboBox2->showPopup();
        w.ComboBox2->hidePopup();
        EXPECT_EQ(w.ComboBox2->count(), 2);
        emit w.ComboBox2->chosen(QStringLiteral("2024/04/01"));
        EXPECT_EQ(w.Ad1->cells(2, 3), QStringLiteral("a3"));
        return platform::mrCancel;
    });
    w.showModal();
}

// A name longer than the record's 32 bytes is refused with a message naming 材料名, never cut into another
// additive's name: no file is written; one of the whole 32 bytes is stored under itself.
TEST_F(TenkabutsuWindowTest, ALongNameIsRefusedNeverCut)
{
    const QString longName = QStringLiteral("Aあいうえおかきくけこさしすせそたち"); // 35 bytes
    const QString whole = QStringLiteral("あいうえおかきくけこさしすせそた");    // 32 bytes
    TFormTenkabutsu w;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormTenkabutsu"), [&](QWidget *) {
        fill(w, longName, QStringLiteral("2024/04/01"), QStringLiteral("v"));
        w.BitBtn1->click();
        fill(w, whole, QStringLiteral("2024/04/01"), QStringLiteral("v"));
        w.BitBtn1->click();
        return platform::mrCancel;
    });
    r.answer(platform::mrOk);
    w.showModal();
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_TRUE(r.texts()[0].startsWith(QStringLiteral("材料名が長すぎます"))) << r.texts()[0].toStdString();
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("A") + whole.left(15) + QStringLiteral(".XTen"))));
    ASSERT_TRUE(QFile::exists(dataPath(whole + QStringLiteral(".XTen"))));
    TKongoubutsu k;
    ASSERT_TRUE(k.GetXMLData(whole, 0));
    EXPECT_EQ(k.IKongoubutsu.IKikaku.ZairyoName.str(), whole);
}

TEST_F(TenkabutsuWindowTest, RefusalsSayWhyAndWriteNothing)
{
    TFormTenkabutsu w;
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    r.window(QStringLiteral("TFormTenkabutsu"), [&](QWidget *) {
        fill(w, QStringLiteral("a|b"), QStringLiteral("2024/04/01"), QStringLiteral("v"));
        w.BitBtn2->click();
        EXPECT_TRUE(w.isVisible());
        fill(w, QStringLiteral("H"), QStringLiteral("2024/13/45"), QStringLiteral("v"));
        w.BitBtn1->click();
        w.N4->trigger(); // 日付データ削除 with a date that is not a date
        fill(w, QStringLiteral("   "), QStringLiteral("2024/04/01"), QStringLiteral("v"));
        w.BitBtn1->click();
        fill(w, QStringLiteral("無い"), QStringLiteral("2024/04/01"), QStringLiteral("v"));
        w.N4->trigger(); // a name without a file
        w.N3->trigger();
        return platform::mrCancel;
    });
    w.showModal();
    const QStringList texts = r.texts();
    ASSERT_EQ(texts.size(), 9) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.at(0).contains(QStringLiteral("ファイル名に使えません")));
    EXPECT_EQ(texts.at(1), QStringLiteral("'2024/13/45' は正しい日付ではありません。"));
    EXPECT_EQ(texts.at(2), QStringLiteral("現在の日付のデータを削除しますか？"));
    EXPECT_EQ(texts.at(3), QStringLiteral("'2024/13/45' は正しい日付ではありません。"));
    EXPECT_EQ(texts.at(4), QStringLiteral("材料名を選択してください。"));
    EXPECT_EQ(texts.at(5), QStringLiteral("現在の日付のデータを削除しますか？"));
    EXPECT_EQ(texts.at(6), QStringLiteral("削除するデータがありません。"));
    EXPECT_EQ(texts.at(7), QStringLiteral("現在のデータを削除しますか？"));
    EXPECT_EQ(texts.at(8), QStringLiteral("削除するデータがありません。"));
    EXPECT_TRUE(QDir(dataFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(TenkabutsuWindowTest, OpenLoadsTheChosenFileAndDeletingADateKeepsTheLast)
{
    TKongoubutsu k;
    save(k, QStringLiteral("J"), "2024/04/01", QStringLiteral("1"), QStringLiteral("x"));
    save(k, QStringLiteral("J"), "2024/05/01", QStringLiteral("2"), QStringLiteral("x"));
    TFormTenkabutsu w;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormTenkabutsu"), [&](QWidget *) {
        w.N2->trigger();
        EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("J"));
        EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("2024/05/01"));
        EXPECT_EQ(w.Ad1->cells(2, 1), QStringLiteral("2"));
        w.N4->trigger(); // 2024/05/01 goes
        w.ComboBox2->setEditText(QStringLiteral("2024/04/01"));
        w.N4->trigger(); // the last one stays
        return platform::mrCancel;
    });
    r.window(QStringLiteral("QFileDialog"), [&](QWidget *dialog) {
        static_cast<QFileDialog *>(dialog)->selectFile(dataPath(QStringLiteral("J.XTen")));
        return platform::mrOk;
    });
    r.answer(platform::mrYes).answer(platform::mrYes).answer(platform::mrOk);
    w.showModal();
    EXPECT_EQ(r.texts().last(), QStringLiteral("試験日が一つだけのデータは日付では削除できません。"));
    EXPECT_EQ(dates(k, QStringLiteral("J")), QStringList{QStringLiteral("2024/04/01")});
}

} // namespace
