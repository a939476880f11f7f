#include <cstring>
#include <tuple>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/DBConnection.h"
#include "registers/windows/DropDownComboBox.h"

#include "GozaiRegisterTestSupport.h"
#include "platform/Grid.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TGozaiDef.h"
#include "registers/TRyudoRange.h"
#include "registers/THotBinHaigoritu.h"
#include "registers/windows/TfCyokinSetForm.h"
#include "registers/windows/TfRyudokikakuSave.h"
#include "registers/windows/TfrmEditHotbinHaigoritu.h"
#include "registers/windows/TfrmEditRyudoRage.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"

namespace {

class GozaiDefTest : public GozaiRegisterTest {
protected:
    static void product(TGouzaiD &g, const QString &name)
    {
        g.GozaiName = name;
        g.PrintName = QStringLiteral("密粒度アスコン");
        g.RyudoKIkakumei = QStringLiteral("[M1]M-25");
        g.Kosyu = QStringLiteral("表層基層(中間層)");
        g.HotBin[0][0] = QStringLiteral("6号");
        g.HotBin[0][2] = QStringLiteral("30.0");
        g.HotBin[1][0] = QStringLiteral("7号");
        g.HotBin[1][2] = QStringLiteral("64.4");
        g.HotBin[2][0] = QStringLiteral("アス");
        g.HotBin[2][2] = QStringLiteral("5.6");
        g.kakubin[11][18] = QStringLiteral("4_8");
        g.KTukikatame = QStringLiteral("50");
        g.GozaiPlantName = QStringLiteral("第一");
        g.SotoTenkaName3 = QStringLiteral("繊維");
    }
};

} // namespace

TEST_F(GozaiDefTest, AProductIsStoredByteForByteAndReplacedOnlyAfterTheQuestion)
{
    TGozaiDef &def = GozaiDef();
    product(def.GouzaiData, QStringLiteral("密粒度13"));
    const TGouzaiD stored = def.GouzaiData;
    ScriptedResponder r;
    EXPECT_TRUE(def.PutData());
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(quality(QStringLiteral("select PLANTNAME from GOUZAITOUROKU")), QStringLiteral("第一"));

    def.DBClear();
    def.GouzaiData.GozaiName = QStringLiteral("密粒度13");
    def.GetData();
    EXPECT_EQ(std::memcmp(&def.GouzaiData, &stored, sizeof stored), 0);

    // Overwriting asks; No keeps the stored row.
    def.GouzaiData.KTukikatame = QStringLiteral("75");
    r.answer(platform::mrNo);
    EXPECT_FALSE(def.PutData());
    EXPECT_EQ(r.texts().last(), QStringLiteral("品質管理の合材データを上書き保存しますか？"));
    def.GetData();
    EXPECT_EQ(def.GouzaiData.KTukikatame.str(), QStringLiteral("50"));
    def.GouzaiData.KTukikatame = QStringLiteral("75");
    r.answer(platform::mrYes);
    EXPECT_TRUE(def.PutData());
    def.GetData();
    EXPECT_EQ(def.GouzaiData.KTukikatame.str(), QStringLiteral("75"));
    EXPECT_EQ(quality(QStringLiteral("select count(*) from GOUZAITOUROKU")), QStringLiteral("1"));

    // A missing name, print name, 規格 or kind is refused with its message.
    const std::pair<platform::ShortStr<128> TGouzaiD::*, const char *> required[] = {
        {&TGouzaiD::GozaiName, "合材名を選択してください。"},
        {&TGouzaiD::PrintName, "印刷名を選択してください。"},
        {&TGouzaiD::RyudoKIkakumei, "粒度規格を入力してください。"},
        {&TGouzaiD::Kosyu, "工種を入力してください。"}};
    for (const auto &[field, message] : required) {
        product(def.GouzaiData, QStringLiteral("別"));
        (def.GouzaiData.*field).clear();
        r.answer(platform::mrOk);
        EXPECT_FALSE(def.PutData());
        EXPECT_EQ(r.texts().last(), QString::fromUtf8(message));
    }
    EXPECT_TRUE(r.allAnswered());
}

// A hot-bin table that is no blend is refused by name, whichever path stores the product, and nothing is stored;
// one without any ratio (a product without a site mix) and one within the rounding of its ratios are stored.
TEST_F(GozaiDefTest, AHotBinTableThatIsNoBlendIsNotStored)
{
    struct Case {
        const char *name;
        std::vector<std::tuple<const char *, const char *, const char *>> rows; // name, 骨材配合率, 全配合率
        const char *said;                                                       // "" = stored
    };
    const Case cases[] = {
        {"totals of 130 %", {{"1", "", "40.0"}, {"2", "", "84.4"}, {"アス", "", "5.6"}}, "合計が 130.0％"},
        {"a bin of -10 %", {{"1", "", "50.0"}, {"2", "", "-10.0"}, {"3", "", "54.4"}, {"アス", "", "5.6"}},
         "「2」の配合率 -10％"},
        {"an aggregate ratio below 0", {{"1", "-5.0", "30.0"}, {"2", "", "64.4"}, {"アス", "", "5.6"}},
         "ホットビン配合表（骨材配合率）の「1」の配合率 -5％"},
        {"a ratio above 100 %", {{"1", "", "120.0"}, {"2", "", "-25.6"}, {"アス", "", "5.6"}}, "「1」の配合率 120％"},
        {"no ratio at all", {{"1", "0.00", "0.00"}, {"R1", "0.00", "0.00"}}, ""},
        {"totals of 99.6 %", {{"1", "", "30.0"}, {"2", "", "64.0"}, {"アス", "", "5.6"}}, ""},
    };
    TGozaiDef &def = GozaiDef();
    int stored = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        product(def.GouzaiData, QString::fromUtf8(c.name));
        for (auto &row : def.GouzaiData.HotBin)
            for (auto &cell : row)
                cell.clear();
        int j = 0;
        for (const auto &[name, aggregate, total] : c.rows) {
            def.GouzaiData.HotBin[j][0] = QString::fromUtf8(name);
            def.GouzaiData.HotBin[j][1] = QString::fromUtf8(aggregate);
            def.GouzaiData.HotBin[j][2] = QString::fromUtf8(total);
            ++j;
        }
        ScriptedResponder r;
        if (*c.said)
            r.answer(platform::mrOk);
        EXPECT_EQ(def.PutData(), !*c.said);
        stored += *c.said ? 0 : 1;
        if (*c.said) {
            ASSERT_EQ(r.texts().size(), 1);
            EXPECT_TRUE(r.texts()[0].contains(QString::fromUtf8(c.said))) << r.texts()[0].toStdString();
            EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("は保存していません")));
        }
        EXPECT_EQ(quality(QStringLiteral("select count(*) from GOUZAITOUROKU")), QString::number(stored));
        EXPECT_TRUE(r.allAnswered());
    }
}

TEST_F(GozaiDefTest, LoadingAMissingOrShortProduct)
{
    TGozaiDef &def = GozaiDef();
    product(def.GouzaiData, QStringLiteral("無い"));
    def.GouzaiData.kijyunmitudo[2] = QStringLiteral("2.38");
    def.GetData();
    EXPECT_EQ(def.GouzaiData.GozaiName.str(), QStringLiteral("無い"));
    EXPECT_EQ(def.GouzaiData.PrintName.str(), QStringLiteral("密粒度アスコン"));
    EXPECT_TRUE(def.GouzaiData.Kosyu.isEmpty() && def.GouzaiData.kijyunmitudo[2].isEmpty());
    EXPECT_TRUE(def.GouzaiData.HotBin[0][0].isEmpty() && def.GouzaiData.SotoTenkaName3.isEmpty());
    EXPECT_EQ(def.GouzaiData.KTukikatame.str(), QStringLiteral("50"));
    EXPECT_EQ(def.GouzaiData.Ruiseki.str(), QStringLiteral("cbUnChecked"));

    // A blob that holds only the first 44,849 bytes keeps the plant name of its column.
    product(def.GouzaiData, QStringLiteral("短い"));
    {
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("insert into GOUZAITOUROKU (GOUZAIMEI,PRINTMEI,RYUDOKIKAKU,KOUSYUMEI,DATA,PLANTNAME) "
                                        "values (:A,:B,:C,:D,:E,:F)"));
        db->Query.setString(QStringLiteral("A"), QStringLiteral("短い"));
        db->Query.setString(QStringLiteral("B"), QStringLiteral("p"));
        db->Query.setString(QStringLiteral("C"), QStringLiteral("c"));
        db->Query.setString(QStringLiteral("D"), QStringLiteral("安定処理"));
        db->Query.setBlob(QStringLiteral("E"), QByteArray(reinterpret_cast<const char *>(&def.GouzaiData), 44849));
        db->Query.setString(QStringLiteral("F"), QStringLiteral("第二"));
        db->Query.execSql();
    }
    def.DBClear();
    def.GouzaiData.GozaiName = QStringLiteral("短い");
    def.GetData();
    EXPECT_EQ(def.GouzaiData.GozaiPlantName.str(), QStringLiteral("第二"));
    EXPECT_EQ(def.GouzaiData.HotBin[0][2].str(), QStringLiteral("30.0"));
    EXPECT_TRUE(def.GouzaiData.SotoTenkaName3.isEmpty());

    QStringList names;
    def.MakeList(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("短い")});
}

TEST_F(GozaiDefTest, QualityControlKikakuDefaultsOrderAndIdentifiers)
{
    TRyudoKikaku &k = HinkanRyudoKikaku();
    k.SetDefaultdata({});
    QStringList names;
    k.KikakuList(names);
    ASSERT_EQ(names.size(), 17);
    EXPECT_EQ(names.first(), QStringLiteral("[0]標準"));
    EXPECT_EQ(quality(QStringLiteral("select max(ID) from RYUDOKIKAKU")), QStringLiteral("17"));
    k.GetData2(QStringLiteral("[S1]S-5"));
    EXPECT_EQ(k.kikakuti, QStringLiteral("\t\t\t\t\t\t\t\t100\t\t85_100\t0_25\t0_5\t\t\t\t\t\t-\t\t"));

    EXPECT_EQ(SortKikakuNames({QStringLiteral("A"), QStringLiteral("[10]x"), QStringLiteral("[S1]y"),
                               QStringLiteral("[2]z"), QStringLiteral("[0]標準")}),
              (QStringList{QStringLiteral("[0]標準"), QStringLiteral("[2]z"), QStringLiteral("[10]x"), QStringLiteral("A"),
                           QStringLiteral("[S1]y")}));

    // An existing name keeps its identifier; a new one takes the largest plus one.
    k.kikakuti = TRyudoKikaku::JoinBands({QStringLiteral("100")});
    k.PutData2(QStringLiteral("[S1]S-5"));
    EXPECT_EQ(k.ID(), 3);
    k.DeleteData(QStringLiteral("[S3]S-20"));
    k.PutData2(QStringLiteral("新規"));
    EXPECT_EQ(k.ID(), 18);
    EXPECT_FALSE(k.GetData2(QStringLiteral("無い")));
    EXPECT_TRUE(k.kikakuti.isEmpty());
}

TEST_F(GozaiDefTest, TheKikakuWindowWritesTheDefaultsAndRegisters)
{
    ScriptedResponder r;
    TfRyudokikakuSave w;
    w.FormShow();
    EXPECT_EQ(quality(QStringLiteral("select count(*) from RYUDOKIKAKU")), QStringLiteral("17"));
    EXPECT_EQ(w.Ad1->cells(1, 4), QStringLiteral("-"));
    EXPECT_TRUE(w.Ad1->cells(1, 1).isEmpty());
    w.ComboBox1->setEditText(QStringLiteral("[0]標準"));
    r.answer(platform::mrOk);
    w.D1Click();
    EXPECT_EQ(r.texts().last(), QStringLiteral("[0]標準は削除できません。"));
    w.N1Click();
    w.ComboBox1->setEditText(QStringLiteral("自社"));
    w.Ad1->setCells(1, 7, QStringLiteral("100"));
    w.BitBtn2Click();
    TRyudoKikaku &k = HinkanRyudoKikaku();
    k.GetData2(QStringLiteral("自社"));
    EXPECT_EQ(k.kikakuti.split(QLatin1Char('\t')).value(6), QStringLiteral("100"));
    EXPECT_EQ(notices, 1);
}

// 採用 takes the chosen 規格 and leaves the window: a cell changed and not registered is asked about first, as on
// closing; キャンセル keeps the window and the edit, 破棄 takes the 規格 as stored.
TEST_F(GozaiDefTest, AdoptingAKikakuAsksAboutAnEditNotRegistered)
{
    ScriptedResponder r;
    TfRyudokikakuSave w;
    r.window(QStringLiteral("TfRyudokikakuSave"), [&](QWidget *) {
        w.ComboBox1->setEditText(QStringLiteral("自社"));
        w.Ad1->setCells(1, 7, QStringLiteral("100"));
        r.answer(platform::mrCancel);
        w.BitBtn1->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Ad1->cells(1, 7), QStringLiteral("100"));
        r.answer(platform::mrNo); // 破棄
        w.BitBtn1->click();
        return platform::mrNone;
    });
    EXPECT_EQ(w.showModal(), platform::mrOk);
    ASSERT_EQ(r.shown().size(), 3u); // the window and the question twice
    EXPECT_EQ(r.shown().at(1).buttonTexts.value(0), QStringLiteral("保存"));
    EXPECT_EQ(quality(QStringLiteral("select count(*) from RYUDOKIKAKU where KIKAKUMEI = '自社'")),
              QStringLiteral("0"));
}

TEST_F(GozaiDefTest, HotBinRatioSets)
{
    GozaiDef(); // the product register makes the table
    TfrmEditHotbinHaigoritu w;
    w.Edit1->setText(QStringLiteral("7"));
    w.Ad1->setCells(1, 1, QStringLiteral("30.5"));
    w.Ad1->setCells(14, 1, QStringLiteral("x"));
    w.Button1Click();
    // A set without a row is stored under the largest identifier plus one.
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("1"));
    THotBinHaigoritu set;
    set.LoadByID(1);
    EXPECT_DOUBLE_EQ(set.HData[0], 30.5);
    EXPECT_DOUBLE_EQ(set.HData[13], 0);
    set.LoadByID(5);
    EXPECT_EQ(set.ID(), 5);
    EXPECT_DOUBLE_EQ(set.HData[0], 0);
}

// The set number is taken once its entry is done (Return, or the focus leaving the box), as every number field
// takes its entry, never key by key: "２" typed shows set 2 once Return is pressed, and nothing before; "1e5", "abc"
// and an emptied box are refused once each, the box back at the number shown and the set shown left alone.
TEST_F(GozaiDefTest, HotBinSetNumberIsTakenOnceItsEntryIsDone)
{
    GozaiDef();
    for (const double ratio : {11.0, 22.0}) {
        THotBinHaigoritu set;
        set.LoadByID(0);
        set.HData[0] = ratio;
        set.PutData(); // sets 1 and 2
    }
    TfrmEditHotbinHaigoritu w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Edit1->setText(QStringLiteral("1"));
    w.Edit1Change();
    ASSERT_EQ(w.Ad1->cells(1, 1), QStringLiteral("11"));
    struct Case {
        const char *typed;
        const char *number; // the number shown once Return is pressed
        const char *ratio;  // the first ratio shown then
        int refusals;
    };
    const Case cases[] = {
        {"２", "2", "22", 0},
        {"1e5", "2", "22", 1},
        {"abc", "2", "22", 1},
        {"1", "1", "11", 0},
        {"", "1", "11", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString shown = w.Ad1->cells(1, 1);
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        hostile::typeInto(w.Edit1, QString::fromUtf8(c.typed));
        EXPECT_EQ(w.Ad1->cells(1, 1), shown); // nothing while typing
        EXPECT_TRUE(r.texts().isEmpty());
        QTest::keyClick(w.Edit1, Qt::Key_Return);
        EXPECT_EQ(w.Edit1->text(), QString::fromUtf8(c.number));
        EXPECT_EQ(w.Ad1->cells(1, 1), QString::fromUtf8(c.ratio));
        EXPECT_EQ(r.texts().size(), c.refusals) << r.texts().join(u'|').toStdString();
    }
}

namespace {

// One new row typed into Window, a register window of table that numbers every new row, and stored while its
// commit's answer is lost: made, the commit was made before the answer was lost; else it never was (the row the
// commit made is taken away again). Returns the number the window showed after the failure, which it says once as
// possibly stored; 保存 again then stores the row.
template <class Window>
QString saveAgainAfterTheAnswerWasLost(Window &w, const QString &table, const QString &typed, bool made)
{
    w.Edit1->setText(QStringLiteral("7")); // no row has it: a new row
    w.Ad1->setCells(1, 1, typed);
    // A hook that raises the kind "may have been stored" has the commit made first.
    platform::Database::setCommitHook([](const QString &) {
        throw platform::DatabaseError(QStringLiteral("接続が切れました。保存されたかどうかは分かりません。"),
                                      platform::DatabaseError::Kind::MaybeStored);
    });
    QString shown;
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        w.Button1->click();
        platform::Database::setCommitHook(nullptr);
        EXPECT_EQ(r.texts().size(), 1) << r.texts().join(u'|').toStdString();
        EXPECT_TRUE(r.texts().value(0).contains(QStringLiteral("保存されたかどうかは分かりません")))
            << r.texts().value(0).toStdString();
        shown = w.Edit1->text();
    }
    if (!made) {
        platform::Database db(GetFileDBName());
        platform::Query q(db);
        q.setSql(QStringLiteral("delete from %1").arg(table));
        q.execSql();
    }
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    w.Button1->click();
    EXPECT_EQ(r.texts(), QStringList());
    return shown;
}

} // namespace

// A register that numbers every new row (hot-bin ratio sets, gradation ranges): a store whose commit's answer was lost
// may have been made. The window shows the number the new row took, so that 保存 again looks that row up and
// replaces it: made or not, one row holds what was typed, never two.
TEST_F(GozaiDefTest, ANumberedRowWhoseCommitAnswerWasLostIsOneRowWhenSavedAgain)
{
    GozaiDef();           // makes HOTBINHAIGORITU
    HinkanRyudoKikaku(); // makes RYUDORANGE
    // A first store through each window brings what its numbering uses up to date, so that the commit played with
    // below is the row's own.
    {
        TfrmEditHotbinHaigoritu w;
        w.Edit1->setText(QStringLiteral("1"));
        w.Button1Click();
    }
    {
        TfrmEditRyudoRage w;
        w.Edit1->setText(QStringLiteral("1"));
        w.Button1Click();
    }
    for (const bool made : {true, false}) {
        SCOPED_TRACE(made ? "made" : "not made");
        for (const char *table : {"HOTBINHAIGORITU", "RYUDORANGE"})
            execQuality(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        {
            TfrmEditHotbinHaigoritu w;
            const QString shown = saveAgainAfterTheAnswerWasLost(w, QStringLiteral("HOTBINHAIGORITU"), QStringLiteral("30.5"), made);
            EXPECT_NE(shown, QStringLiteral("7"));
            EXPECT_EQ(quality(QStringLiteral("select count(*) from HOTBINHAIGORITU")), QStringLiteral("1"));
            THotBinHaigoritu set;
            set.LoadByID(w.Edit1->text().toInt());
            EXPECT_DOUBLE_EQ(set.HData[0], 30.5);
            if (made) {
                EXPECT_EQ(w.Edit1->text(), shown);
            }
        }
        {
            TfrmEditRyudoRage w;
            const QString shown = saveAgainAfterTheAnswerWasLost(w, QStringLiteral("RYUDORANGE"), QStringLiteral("0_5"), made);
            EXPECT_NE(shown, QStringLiteral("7"));
            EXPECT_EQ(quality(QStringLiteral("select count(*) from RYUDORANGE")), QStringLiteral("1"));
            const QString id = quality(QStringLiteral("select ID from RYUDORANGE"));
            if (made) {
                EXPECT_EQ(id, shown);
            }
            TRyudoRange range;
            range.LoadByID(id.toInt());
            EXPECT_EQ(range.RData[0], QStringLiteral("0_5"));
        }
    }
}

TEST_F(GozaiDefTest, TheNearestBinWindowStoresTheHighestTickedRow)
{
    TIPlant plant{};
    plant.BinName[0][0] = QStringLiteral("6号");
    plant.BinName[0][2] = QStringLiteral("7号");
    plant.BinName[0][3] = QStringLiteral("砂");
    WriteSettingString(QStringLiteral("INJI236CHOKIN"), QStringLiteral("3"));
    ScriptedResponder r;
    r.window(QStringLiteral("TfCyokinSetForm"), [](QWidget *w) {
        auto *g = w->findChild<platform::Grid *>(QStringLiteral("Ad1"));
        EXPECT_EQ(g->cells(0, 3), QStringLiteral("7号"));
        EXPECT_TRUE(g->checkBoxState(1, 3));
        EXPECT_FALSE(g->hasCheckBox(1, 2));
        g->setCheckBoxState(1, 1, true);
        g->setCheckBoxState(1, 4, true);
        return int(platform::mrOk);
    });
    EXPECT_TRUE(ChooseInji236Chokin(plant, nullptr));
    EXPECT_EQ(ReadSettingString(QStringLiteral("INJI236CHOKIN")), QStringLiteral("4"));

    // A setting that is no bin number is refused before the window opens.
    WriteSettingString(QStringLiteral("INJI236CHOKIN"), QStringLiteral("9"));
    r.answer(platform::mrOk);
    EXPECT_FALSE(ChooseInji236Chokin(plant, nullptr));
    EXPECT_TRUE(r.texts().last().contains(QStringLiteral("1から6")));
}

TEST_F(GozaiDefTest, PrintOffsetsPerWindowAndDirection)
{
    TGozaiDef &def = GozaiDef();
    // Start-up makes the table; the test's database has it unless it was made empty.
    if (quality(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'HINKANPRINTOFFSETDATA'")) ==
        QLatin1String("0"))
        execQuality(QStringLiteral("create table HINKANPRINTOFFSETDATA (NAME VARCHAR(255), DATA VARCHAR(255), "
                                   "HOUKOU VARCHAR(255), X VARCHAR(8), Y VARCHAR(8))"));
    WriteSettingString(QStringLiteral("hin_YohakuX2"), QStringLiteral("20"));
    def.GetOffset(QStringLiteral("合材"), QStringLiteral("縦"));
    EXPECT_EQ(def.OffsetX, QStringLiteral("20"));
    EXPECT_TRUE(def.OffsetName.isEmpty());
    def.OffsetX = QStringLiteral("5");
    def.OffsetY = QStringLiteral("7");
    def.PutOffSet(QStringLiteral("合材"), QStringLiteral("縦"));
    def.OffsetX.clear();
    def.GetOffset(QStringLiteral("合材"), QStringLiteral("縦"));
    EXPECT_EQ(def.OffsetName + def.OffsetX + def.OffsetY, QStringLiteral("合材57"));
}
