// The converter of the mix records that earlier versions kept as rows of HAIGOUDATA, on real database files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/XmlNode.h"
#include "platform/DateTime.h"
#include "platform/XmlDocument.h"
#include "registers/MaterialRegisters.h"
#include "registers/TKongoukikaku.h"
#include "registers/TPlant.h"
#include "registers/TRyudokikaku.h"
#include "settings/TPrintHaigorituXML.h"
#include "settings/TfXMLConvert.h"
#include "platform/Grid.h"
#include "support/PackedField.h"
#include "support/TestEnvironment.h"

#include "OldRecordRows.h"

using OldRecord = UPDataXMLConvert::TIPData;

namespace {

// load and at read back the file that PutDataXML wrote, so the mix-file test checks what is on
// disk. The other tests look at the converter's record, its rows in HAIGOUDATA or the window
// alone.
class OldRecordConverterTest : public OldRecordFixture {
protected:
    // The caller supplies doc and keeps it for as long as it uses the elements, which belong to
    // that document.
    static QDomElement load(const QString &name, platform::XmlDocument &doc)
    {
        EXPECT_TRUE(doc.load(GetMixDataFolder() + name + QStringLiteral(".XGoz"))) << doc.errorString().toStdString();
        return doc.documentElement();
    }
    static QDomElement at(QDomElement e, std::initializer_list<const char *> path)
    {
        for (const char *p : path)
            e = platform::xml::child(e, QString::fromUtf8(p));
        return e;
    }

};

} // namespace

TEST_F(OldRecordConverterTest, DataClearGivesTheStandardKikakuAndTheCompanyBlock)
{
    // The settings are written before DataClear, which copies them into the company block of the
    // record.
    WriteSettingString(QStringLiteral("LicName"), QStringLiteral("株式会社テスト舗装"));
    WriteSettingString(QStringLiteral("LicFax"), QStringLiteral("03-0000-0001"));
    TPrintHaigorituXML &c = PrintHaigorituXML();
    // These leftovers make the clearing visible: both names must be empty afterwards, and
    // IJunban[3] must go from 9 back to 4.
    c.PData.KongoubutuName = QStringLiteral("前の配合");
    c.PData.AsKikaku.AsfaltName = QStringLiteral("前のアス");
    c.PData.IKeiryoJun.IJunban[3] = 9;
    c.DataClear();
    const OldRecord &d = c.PData;
    EXPECT_EQ(d.RyudoName.str(), QStringLiteral("[0]標準"));
    EXPECT_EQ(d.Kongoubutukikaku.str(), QStringLiteral("[0]標準"));
    EXPECT_EQ(d.MainRyudo.RyudoKikakuName.str(), QStringLiteral("[0]標準"));
    EXPECT_EQ(d.KonGouKikaku.KikakuName.str(), QStringLiteral("[0]標準"));
    EXPECT_TRUE(d.KongoubutuName.isEmpty());
    EXPECT_TRUE(d.AsKikaku.AsfaltName.isEmpty());
    // Cleared does not mean empty for every name: this one gets the text Not.
    EXPECT_EQ(d.KaiSituData.KoumokuName.str(), QStringLiteral("Not"));
    EXPECT_EQ(testenv::fieldValue(d.IHijyuHosei.IHosei), 1);
    const int order[15] = {1, 2, 3, 4, 5, 6, 7, 8, 3, 0, 1, 2, 1, 3, 2};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(testenv::fieldValue(d.IKeiryoJun.IJunban[i]), order[i]) << i;
    EXPECT_EQ(d.IComPInfo.ICompName.str(), QStringLiteral("株式会社テスト舗装"));
    EXPECT_EQ(d.IComPInfo.IFaxNo.str(), QStringLiteral("03-0000-0001"));
    EXPECT_EQ(d.IMrsGraphYRangeMax[5].str(), QStringLiteral("100.00"));
    EXPECT_EQ(d.IMrsGraphYRangeMin[0].str(), QStringLiteral("0.00"));
}

TEST_F(OldRecordConverterTest, ListAndLoadRowsWholeShortAndMissing)
{
    TPrintHaigorituXML &c = PrintHaigorituXML();
    OldRecord full{};
    // The name inside the blob differs from the row name A, so the test can tell which of them the
    // record shows after loading.
    full.KongoubutuName = QStringLiteral("ブロブの名前");
    full.ITenkaZairyoSoto[8] = QStringLiteral("0.3");
    {
        // The rows of an older file, from before the names were kept unique: a name may stand twice.
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        db->Query.setSql(QStringLiteral("alter table HAIGOUDATA drop constraint UQ_HAIGOUDATA_KONGOUBUTUNAME"));
        db->Query.execSql();
    }
    insertOldRow(QStringLiteral("A"), full);
    insertOldRow(QStringLiteral("A"), full);
    // A row without a name can be stored, but MakeZList must leave it out.
    insertOldRow(QString(), full);
    // A short blob: only the names at the start of the record.
    OldRecord head{};
    head.KongoubutuName = QStringLiteral("短い");
    head.PrintMei1 = QStringLiteral("印刷名");
    // 300 bytes reach past both names set above but end before RyudoName, which the checks below
    // rely on.
    insertOldRow(QStringLiteral("B"), head, 300);

    QStringList names;
    c.MakeZList(names);
    // Sorted because the test does not depend on the order in which the rows are listed.
    names.sort();
    // Four rows give two names: the doubled A counts once and the nameless row not at all. The
    // extra parentheses keep the preprocessor from splitting the braced list at its comma.
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    // Each load starts from a cleared record; otherwise values of the row loaded before could pass
    // for those of this one.
    c.DataClear();
    c.GetData(QStringLiteral("A"));
    EXPECT_EQ(c.PData.KongoubutuName.str(), QStringLiteral("ブロブの名前"));
    EXPECT_EQ(c.PData.ITenkaZairyoSoto[8].str(), QStringLiteral("0.3"));

    c.DataClear();
    c.GetData(QStringLiteral("B"));
    EXPECT_EQ(c.PData.KongoubutuName.str(), QStringLiteral("短い"));
    EXPECT_EQ(c.PData.PrintMei1.str(), QStringLiteral("印刷名"));
    EXPECT_EQ(c.PData.RyudoName.str(), QStringLiteral("[0]標準")); // past the blob: the cleared state
    // This is the default set by DataClear; a zero would mean that the part past the short blob
    // had been wiped.
    EXPECT_EQ(testenv::fieldValue(c.PData.IHijyuHosei.IHosei), 1);

    c.DataClear();
    // A row that is not there still leaves its mark: the name asked for becomes the name of the
    // otherwise cleared record.
    c.GetData(QStringLiteral("消えた行"));
    EXPECT_EQ(c.PData.KongoubutuName.str(), QStringLiteral("消えた行"));
    // An empty name changes nothing, so the name from the call before is still in place.
    c.GetData(QString());
    EXPECT_EQ(c.PData.KongoubutuName.str(), QStringLiteral("消えた行"));
}

TEST_F(OldRecordConverterTest, MixFileCarriesTheSectionsOfTheOldRecord)
{
    TPrintHaigorituXML &c = PrintHaigorituXML();
    c.DataClear();
    OldRecord &d = c.PData;
    // This name must appear as データ名 inside the file, while the file itself is called X after the
    // argument of PutDataXML.
    d.KongoubutuName = QStringLiteral("格納名");
    d.Sakuseibi = QStringLiteral("2003/05/06");
    d.KaisituKikaku.kaisituName = QStringLiteral("A");
    d.KaisituKikaku.Kikakuti[6] = QStringLiteral("1.02");
    d.KaiSituData.Sikenti[0] = QStringLiteral("55");
    d.TenkaZairyouKikaku.ZairyoName = QStringLiteral("繊維");
    // Dates are counted in days from 1899/12/30, so 0 is written as that day and not as an empty
    // text.
    d.TenkaZairyouData.Hiduke = 0;
    d.TenkaZairyouData.Sikenti[1] = QStringLiteral("90");
    d.SinkotuKikaku[0].SinkotuName = QStringLiteral("6号砕石");
    d.SinkotuKikaku[0].kubun = 1;
    // Index 8 is sieve 13.2 and index 10 is 4.75. They are the only sieves given a text, and the
    // file must list just these two.
    d.SinkotuKikaku[0].Ryudo[8] = QStringLiteral("100");
    d.SinkotuKikaku[0].Ryudo[10] = QStringLiteral("0_15");
    // 2003/04/01 is day 37712 in this count and must come back as the same date text.
    d.SinkotuData[0].Hiduke = platform::toTDateTime(QDate(2003, 4, 1));
    d.SinkotuData[0].Sikenti[0] = QStringLiteral("2.650");
    d.AsKikaku.Kikakuti[0][0] = QStringLiteral("-");
    d.Plant.PlantName = QStringLiteral("第一");
    // The text ends in a space, and the file is expected to say FALSE for it, in capitals unlike
    // the False of the flags in 配合データ.
    d.Plant.Hyojun = QStringLiteral("cbChecked ");
    d.SaikotuKikaku2.Kikakuti[2] = QStringLiteral("2.5");
    c.PutDataXML(QStringLiteral("X"));

    platform::XmlDocument doc;
    const QDomElement root = load(QStringLiteral("X"), doc);
    EXPECT_EQ(root.tagName(), QStringLiteral("配合設計書"));
    EXPECT_EQ(GetChildText(root, QStringLiteral("データ名")), QStringLiteral("格納名"));
    EXPECT_EQ(GetChildText(root, QStringLiteral("作成年月日")), QStringLiteral("2003/05/06"));
    // The one modifier block set above goes into all three modifier sections, with its name,
    // specification and test values.
    for (const char *n : {"改質剤1", "改質剤2", "改質剤3"}) {
        EXPECT_EQ(GetChildText(at(root, {n}), QStringLiteral("データ名")), QStringLiteral("A")) << n;
        EXPECT_EQ(GetChildText(at(root, {n, "規格値"}), QStringLiteral("混合後密度")), QStringLiteral("1.02")) << n;
        EXPECT_EQ(GetChildText(at(root, {n, "試験値"}), QStringLiteral("全固形分")), QStringLiteral("55")) << n;
    }
    EXPECT_EQ(GetChildText(at(root, {"添加材料1", "試験値"}), QStringLiteral("セルロース含有量")), QStringLiteral("90"));
    // The additive is treated differently from the modifier: its name 繊維 does not reach the second
    // section, which stays nameless.
    EXPECT_EQ(GetChildText(at(root, {"添加材料2"}), QStringLiteral("データ名")), QString());
    EXPECT_EQ(GetChildText(at(root, {"添加材料3", "試験値"}), QStringLiteral("試験日")), QStringLiteral("1899/12/30"));
    EXPECT_EQ(GetChildText(at(root, {"顔料2", "試験値"}), QStringLiteral("試験日")), QStringLiteral("1899/12/30"));

    // The children are collected in document order, so the comparison covers their order as well
    // as their number.
    const QDomElement sieves = at(root, {"新骨材1", "規格値", "粒度"});
    QStringList names;
    for (QDomElement e = sieves.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("F13.2"), QStringLiteral("F4.75")}));
    EXPECT_EQ(GetChildText(at(root, {"新骨材1"}), QStringLiteral("区分")), QStringLiteral("1"));
    EXPECT_EQ(GetChildText(at(root, {"新骨材1", "試験値"}), QStringLiteral("試験日")), QStringLiteral("2003/04/01"));
    EXPECT_EQ(GetChildText(at(root, {"新骨材1", "試験値"}), QStringLiteral("見掛密度")), QStringLiteral("2.650"));
    EXPECT_EQ(GetChildText(at(root, {"アスファルト", "規格値1"}), QStringLiteral("針入度")), QStringLiteral("-"));
    EXPECT_EQ(GetChildText(at(root, {"プラント情報"}), QStringLiteral("標準プラント")), QStringLiteral("FALSE"));
    EXPECT_EQ(GetChildText(at(root, {"再生骨材2", "規格値"}), QStringLiteral("密度")), QStringLiteral("2.5"));
    EXPECT_EQ(GetChildText(at(root, {"粒度規格"}), QStringLiteral("規格名")), QStringLiteral("[0]標準"));
    // Only the presence of the section is checked here; its contents have tests of their own in
    // OldMixDataSectionTest.
    EXPECT_FALSE(at(root, {"配合データ"}).isNull());
}

TEST_F(OldRecordConverterTest, NamesThatCannotBeFilesAreRefused)
{
    TPrintHaigorituXML &c = PrintHaigorituXML();
    // The name would lead out of the mix-data folder. This check comes before the setting is
    // emptied, since afterwards any name could be refused for that reason.
    EXPECT_THROW(c.PutDataXML(QStringLiteral("../外")), platform::XmlError);
    // With this setting empty, even an ordinary name has to be refused.
    WriteSettingString(QStringLiteral("HaigoDataPath09"), QString());
    EXPECT_THROW(c.PutDataXML(QStringLiteral("名前")), platform::XmlError);
}

// A mix-data folder that cannot take the mix file is said for the file the user asked for, before anything is
// written ("unwritable" for a test that may run as the super-user: /sys refuses new files to everyone, and nothing
// can be made below a regular file).
TEST_F(OldRecordConverterTest, AFolderThatCannotTakeTheMixFileIsSaidForThatFile)
{
    const QString base = testenv::makeFolder(QStringLiteral("変換先"));
    QFile note(base + QStringLiteral("/メモ.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    // The three cases are a folder that does not exist, a path that runs through a regular file,
    // and an existing folder that takes no new files.
    const std::pair<QString, QString> cases[] = {
        {base + QStringLiteral("/無い フォルダ"), QStringLiteral("が見つかりません。")},
        {base + QStringLiteral("/メモ.txt/配合"), QStringLiteral("がフォルダではなくファイルです。")},
        {QStringLiteral("/sys/kernel"), QStringLiteral("にファイルを書き込めません。")},
    };
    TPrintHaigorituXML &c = PrintHaigorituXML();
    for (const auto &[folder, why] : cases) {
        SCOPED_TRACE(folder.toStdString());
        // The same converter serves all cases, so the folder has to be looked up anew at each call
        // and not kept from an earlier one.
        WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), folder);
        // SaveProblem gives the reason without writing; PutDataXML must then throw an error with
        // exactly this text.
        const QString problem = c.SaveProblem(QStringLiteral("旧A"));
        EXPECT_TRUE(problem.startsWith(QStringLiteral("「旧A.XGoz」に変換できません。"))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(why)) << problem.toStdString();
        EXPECT_FALSE(problem.contains(QStringLiteral(".K02")));
        // Written out instead of EXPECT_THROW because the message is compared too. ADD_FAILURE is
        // reached only when PutDataXML returns normally.
        try {
            c.PutDataXML(QStringLiteral("旧A"));
            ADD_FAILURE() << "written";
        } catch (const platform::XmlError &e) {
            EXPECT_EQ(e.message(), problem);
        }
    }
    // The note is still alone in the folder: no part of a mix file was left, and the missing
    // folder was not created.
    EXPECT_EQ(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("メモ.txt")});
    WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), base);
    // An empty text means that nothing stands in the way, here once the setting names a writable
    // folder.
    EXPECT_TRUE(c.SaveProblem(QStringLiteral("旧A")).isEmpty());
}

TEST(XMLConvertWindow, CheckTicksTheRowsWithANameAndOnlyThoseAreReturned)
{
    TfXMLConvert w;
    w.setNames({QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
    // Row 0 is the heading and at least 200 rows follow it, so three names still give 201 rows.
    EXPECT_EQ(w.Ad1->rowCount(), 201);
    EXPECT_TRUE(w.checkedNames().isEmpty());
    // Ticks rows 1 to 3, which hold the names; row 4 is the first without one and must stay
    // unticked.
    w.Button3Click();
    EXPECT_TRUE(w.Ad1->checkBoxState(0, 3));
    EXPECT_FALSE(w.Ad1->checkBoxState(0, 4));
    // Row 2 holds the second name, 二, which must then be missing from the result.
    w.Ad1->setCheckBoxState(0, 2, false);
    EXPECT_EQ(w.checkedNames(), (QStringList{QStringLiteral("一"), QStringLiteral("三")}));
    EXPECT_FALSE(w.Ad1->canEditCell(1, 1));

    QStringList many;
    for (int i = 0; i < 230; ++i)
        many << QString::number(i);
    // 230 names exceed the 200 rows, so the grid grows to 231 with its heading, and name i stands
    // in row i+1. The new list also has to drop the ticks of the old one.
    w.setNames(many);
    EXPECT_EQ(w.Ad1->rowCount(), 231);
    EXPECT_EQ(w.Ad1->cells(1, 230), QStringLiteral("229"));
    EXPECT_TRUE(w.checkedNames().isEmpty());
}
