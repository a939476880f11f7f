/*
 * Drives the product window TfEditGozaiDef, its chooser, and two neighbouring windows against a
 * test database and mix files. Plants and 粒度規格 are stored first, because the window takes its
 * column heads from the plant and its sieve rows from the 規格. Entries then go through the controls
 * into the shared GozaiDef() record and its tables, and are read back by query or by loading the
 * product again. Message boxes and modal windows are answered by a ScriptedResponder, whose
 * answers have to be queued before the action that opens them. Cells are addressed by head text,
 * since column numbers shift with the number of bins.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "GozaiRegisterTestSupport.h"
#include "core/XmlNode.h"
#include "platform/Grid.h"
#include "platform/XmlDocument.h"
#include "registers/GozaiMixImport.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TGozaiDef.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/TfDefGozaiSentakuForm.h"
#include "registers/windows/TfEditGozaiDef.h"
#include "registers/windows/TfKaisituseijyo.h"
#include "registers/windows/TfrmEditKongoukikaku.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"

namespace {

// The helpers write through the shared records Plant(), HinkanRyudoKikaku() and GozaiDef(), so
// each call replaces what the record held before. A plant and a 規格 must be stored before the
// window's FormShow and ComboBox2Click can lay out the grids from them.
class EditGozaiDefTest : public GozaiRegisterTest {
protected:

    // Stores a plant with the bins names (and their size ranges).
    static void plant(const QString &name, bool standard, const QStringList &bins, const QStringList &sizes = {})
    {
        // The record is shared between calls. Without Clear, a plant with two bins stored after
        // one with three would keep the third name.
        TPlant &p = Plant();
        p.Clear();
        p.PlantData.PlantName = name;
        p.PlantData.Hyojun = standard ? QStringLiteral("cbChecked") : QStringLiteral("UnChecked");
        for (int i = 0; i < bins.size(); ++i) {
            p.PlantData.BinName[0][i] = bins.at(i);
            // value() gives an empty string past the end of the list, so a caller may leave the
            // sizes out or give fewer than there are bins.
            p.PlantData.BinName[1][i] = sizes.value(i);
        }
        p.PutData2();
    }
    // A 粒度規格 with bands at 19.0, 13.2, 2.36 and 75μ.
    static void kikaku(const QString &name)
    {
        // One entry for each of 19 sieves, found by position: 7 is 19.0, 8 is 13.2, 11 is 2.36 and
        // 17 is 75μ. Entries left empty have no band and get no row in the window, so this 規格
        // gives four data rows.
        QStringList bands(19);
        bands[7] = QStringLiteral("100");
        bands[8] = QStringLiteral("95_100");
        bands[11] = QStringLiteral("35_50");
        bands[17] = QStringLiteral("4_8");
        HinkanRyudoKikaku().kikakuti = TRyudoKikaku::JoinBands(bands);
        HinkanRyudoKikaku().PutData2(name);
    }
    // Starts at column 1 because column 0 holds the row heads.
    static QStringList heads(const platform::Grid *g)
    {
        QStringList out;
        for (int c = 1; c < g->colCount(); ++c)
            out << g->cells(c, 0);
        return out;
    }
    // With the heads 6号, 7号, 砂 the index of 7号 is 1, so the result is column 2. A head that is
    // missing gives -1 + 1 = 0, the column of the row heads, so a misspelt head does not fail by
    // itself.
    static int col(const platform::Grid *g, const QString &head) { return int(heads(g).indexOf(head)) + 1; }
    // Gives the product names in the order of their sort numbers, which is what the save and
    // delete tests compare.
    static QStringList order()
    {
        QStringList names;
        GozaiDef().MakeListNarabi(names);
        return names;
    }

    // Fills the window with product name on 粒度規格 "自社" and values in every part.
    static void fill(TfEditGozaiDef &w, const QString &name)
    {
        // Plant and 規格 must be stored and FormShow run beforehand. ComboBox2Click is called right
        // after the 規格 name is set and before Ad3 is filled, because it lays out the sieve rows:
        // only then is row 2 the 13.2 sieve.
        w.ComboBox1->setEditText(name);
        w.Edit1->setText(QStringLiteral("密粒度アスコン13"));
        w.ComboBox2->setEditText(QStringLiteral("自社"));
        w.ComboBox2Click();
        w.ComboBox3->setEditText(QStringLiteral("表層基層(中間層)"));
        w.Ad1->setCells(1, 4, QStringLiteral("2.500"));
        w.Ad1->setCells(1, 5, QStringLiteral("3_5"));
        // The total ratios add up to 100, as a product's must: 9.5 in every column but the first.
        const QStringList ratioHeads = heads(w.Ad2);
        for (const QString &head : ratioHeads) {
            w.Ad2->setCells(col(w.Ad2, head), 1, QStringLiteral("10"));
            w.Ad2->setCells(col(w.Ad2, head), 2, QStringLiteral("9.5"));
        }
        // Column 1 takes the remainder. With two bins there are 10 heads, so it gets 100 - 9.5 × 9
        // = 14.5; with one bin there are 9 heads and it gets 24.0.
        w.Ad2->setCells(1, 2, QString::number(100 - 9.5 * double(ratioHeads.size() - 1), 'f', 1));
        // Each cell is marked with its own head, so a value that comes back under another column
        // shows up at once. The marks are not numbers, which setCells lets through but the opening
        // of a stored product reports.
        for (const QString &head : heads(w.Ad3))
            w.Ad3->setCells(col(w.Ad3, head), 2, head + QStringLiteral("-13.2"));
        for (const QString &head : heads(w.Ad4))
            w.Ad4->setCells(col(w.Ad4, head), 1, head + QStringLiteral("-mass"));
        w.Ad5->setCells(1, 6, QStringLiteral("50"));
        w.Edit3->setText(QStringLiteral("1190_1210"));
        w.Edit11->setText(QStringLiteral("繊維"));
        w.Edit5->setText(QStringLiteral("0.3"));
    }

};

// Follows the grids through three stages: as constructed, after FormShow has read the standard
// plant, and after a 規格 has been chosen.
TEST_F(EditGozaiDefTest, GridsFollowThePlantAndTheKikaku)
{
    plant(QStringLiteral("第一"), true, {QStringLiteral("6号"), QStringLiteral("7号"), QStringLiteral("砂")});
    kikaku(QStringLiteral("自社"));
    TfEditGozaiDef w;
    // Until FormShow runs, the heads do not come from the plant and Ad3 has its full 21 rows.
    EXPECT_EQ(heads(w.Ad2).first(), QStringLiteral("A"));
    EXPECT_EQ(w.Ad3->rowCount(), 21);
    w.FormShow();
    EXPECT_EQ(w.Label8->text(), QStringLiteral("現在の標準プラントは 「第一」"));
    EXPECT_EQ(heads(w.Ad2), (QStringList{"6号", "7号", "砂", "R1", "R2", "石粉1", "石粉2", "顔料", "アス", "ゴム", "添加剤"}));
    EXPECT_EQ(heads(w.Ad3), (QStringList{"6号", "7号", "砂", "R1", "R2", "石粉1", "石粉2", "顔料", "目標粒度"}));
    EXPECT_EQ(heads(w.Ad4), (QStringList{"6号", "7号", "砂", "R1", "R2", "石粉1", "石粉2", "顔料"}));
    EXPECT_EQ(w.Ad1->colors(1, 3), QColor(192, 220, 192));

    // A value under a row head that is no sieve never reaches the 106.0 sieve.
    w.Ad3->setCells(1, 1, QStringLiteral("99"));
    // CopyToDB moves the grid values into the shared record by the sieve named in the row head. No
    // 規格 is chosen yet, so row 1 names no sieve and its 99 must be dropped.
    w.CopyToDB();
    EXPECT_TRUE(GozaiDef().GouzaiData.kakubin[0][1].isEmpty());
    // Taking the entries into the record (a save, before its checks) leaves the rows as they were.
    EXPECT_EQ(w.Ad3->rowCount(), 21);
    EXPECT_EQ(w.Ad3->cells(1, 1), QStringLiteral("99"));

    // Choosing a 規格 lays out its sieves and keeps what was typed but not stored.
    w.Edit1->setText(QStringLiteral("未登録の印刷名"));
    w.Ad1->setCells(1, 3, QStringLiteral("2.35"));
    w.ComboBox2->setEditText(QStringLiteral("自社"));
    w.ComboBox2Click();
    QStringList rows;
    for (int r = 1; r < w.Ad3->rowCount(); ++r)
        rows << w.Ad3->cells(0, r);
    EXPECT_EQ(rows, (QStringList{"19.0", "13.2", "2.36", "75μ"}));
    w.Ad3->setCells(1, 2, QStringLiteral("97"));
    // Choosing the same 規格 a second time lays the rows out again, and the 97 just typed at 13.2
    // has to survive that.
    w.ComboBox2Click();
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("未登録の印刷名"));
    EXPECT_EQ(w.Ad1->cells(1, 3), QStringLiteral("2.35"));
    EXPECT_EQ(w.Ad3->cells(1, 2), QStringLiteral("97"));
    // A 規格 without any band leaves one data row.
    w.ComboBox2->setEditText(QStringLiteral("無い規格"));
    w.ComboBox2Click();
    // Two rows are the head row and one data row.
    EXPECT_EQ(w.Ad3->rowCount(), 2);
}

// Covers the whole life of a stored product: first save, overwriting, refused saves and loading.
// The list order is checked along the way, since each save also rewrites the sort numbers.
TEST_F(EditGozaiDefTest, SavingKeepsTheListOrderAndLoadingPlacesValuesByHead)
{
    plant(QStringLiteral("第一"), true, {QStringLiteral("6号"), QStringLiteral("7号")});
    kikaku(QStringLiteral("自社"));
    // The sort numbers 5 and 9 leave gaps on purpose. The save puts the new product last and
    // renumbers from 0, so 試料A, 既存 and 密粒13 become 0, 1 and 2.
    GozaiDef().PutData2(QStringLiteral("試料A"), 5);
    GozaiDef().PutData2(QStringLiteral("既存"), 9);
    ScriptedResponder r;
    TfEditGozaiDef w;
    w.FormShow();
    fill(w, QStringLiteral("密粒13"));
    w.BitBtn1->click();
    // No answer is queued for this first save, because a new name must not raise a question.
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(order(), (QStringList{"試料A", "既存", "密粒13"}));
    EXPECT_EQ(quality(QStringLiteral("select SORTID from GOUZAINARABI where NAME='密粒13'")), QStringLiteral("2"));

    // Saving it again asks; the order keeps its place, renumbered from 0.
    GozaiDef().PutData2(QStringLiteral("密粒13"), 0);
    // The order is now 密粒13 with 0, 既存 with 1 and 試料A with 4. Saving closes the gap, which makes
    // the highest number 2, and leaves 密粒13 first instead of moving it to the end.
    GozaiDef().PutData2(QStringLiteral("試料A"), 4);
    r.answer(platform::mrYes);
    w.S1->trigger();
    EXPECT_EQ(r.texts().last(), QStringLiteral("品質管理の合材データを上書き保存しますか？"));
    EXPECT_EQ(order(), (QStringList{"密粒13", "既存", "試料A"}));
    EXPECT_EQ(quality(QStringLiteral("select max(SORTID) from GOUZAINARABI")), QStringLiteral("2"));

    // A missing print name or kind stops the save with its message.
    const std::pair<QWidget *, const char *> required[] = {{w.Edit1, "印刷名を選択してください。"},
                                                            {w.ComboBox3, "工種を選択してください。"}};
    for (const auto &[control, message] : required) {
        // Filling the window again in each pass restores the field the previous pass emptied, so
        // exactly one required entry is missing and the message can be tied to it.
        fill(w, QStringLiteral("新しい"));
        if (auto *e = qobject_cast<QLineEdit *>(control))
            e->clear();
        else
            static_cast<QComboBox *>(control)->setEditText(QString());
        r.answer(platform::mrOk);
        w.BitBtn1->click();
        EXPECT_EQ(r.texts().last(), QString::fromUtf8(message));
    }
    // A refused save must not leave a name in the order list either.
    EXPECT_FALSE(order().contains(QStringLiteral("新しい")));

    // Loading shows the stored values again, the hot-bin ratios in their number format and the density range.
    w.N1->trigger();
    EXPECT_TRUE(w.ComboBox1->currentText().isEmpty());
    w.ComboBox1->setEditText(QStringLiteral("密粒13"));
    // The window was emptied by N1, so everything checked from here on was loaded. Values are
    // matched to columns by head, and the ratios are formatted on the way: the typed 10 shows as
    // 10.00 under 7号, the typed 9.5 as 9.500 under アス.
    w.ComboBox1Click();
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("密粒度アスコン13"));
    EXPECT_EQ(w.ComboBox3->currentIndex(), 2);
    EXPECT_EQ(w.Ad2->cells(col(w.Ad2, QStringLiteral("7号")), 1), QStringLiteral("10.00"));
    EXPECT_EQ(w.Ad2->cells(col(w.Ad2, QStringLiteral("アス")), 2), QStringLiteral("9.500"));
    EXPECT_EQ(w.Ad3->cells(col(w.Ad3, QStringLiteral("目標粒度")), 2), QStringLiteral("目標粒度-13.2"));
    EXPECT_EQ(w.Ad4->cells(col(w.Ad4, QStringLiteral("顔料")), 1), QStringLiteral("顔料-mass"));
    EXPECT_EQ(w.Ad5->cells(1, 6), QStringLiteral("50"));
    EXPECT_EQ(w.Label10->text(), QStringLiteral("2.383～2.417"));
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("1190_1210"));
    EXPECT_EQ(w.Edit11->text() + w.Edit5->text(), QStringLiteral("繊維0.3"));
    EXPECT_TRUE(w.CheckBox1->isChecked());
    // Fails if a queued answer was left over, that is, if an expected question was not asked.
    EXPECT_TRUE(r.allAnswered());
}

// Another copy of the program stores the same product name between the window's look-up and its write (here at the
// save notice, which comes between them): the window asks before it writes over that row, and a No leaves it.
TEST_F(EditGozaiDefTest, AProductAnotherCopyStoresMeanwhileIsNotOverwrittenWithoutTheQuestion)
{
    plant(QStringLiteral("第一"), true, {QStringLiteral("6号")});
    kikaku(QStringLiteral("自社"));
    for (const int answer : {platform::mrNo, platform::mrYes}) {
        SCOPED_TRACE(answer);
        // The row left by the previous pass is removed, so the window's first look-up finds no
        // such product and does not ask because of it.
        execQuality(QStringLiteral("delete from GOUZAITOUROKU"));
        SetRegisterSaveNotice([] {
            execQuality(QStringLiteral("insert into GOUZAITOUROKU (GOUZAIMEI,PRINTMEI) values ('密粒13','他のPC')"));
        });
        ScriptedResponder r;
        r.answer(answer);
        TfEditGozaiDef w;
        w.FormShow();
        fill(w, QStringLiteral("密粒13"));
        w.BitBtn1->click();
        // The notice is taken off right after the save, so that no later save inserts the other
        // copy's row again.
        SetRegisterSaveNotice({});
        // Exactly one question: it can only come from the second look at the table, after the
        // notice has inserted the row.
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("品質管理の合材データを上書き保存しますか？")});
        EXPECT_EQ(quality(QStringLiteral("select count(*) from GOUZAITOUROKU")), QStringLiteral("1"));
        // The print name tells who wrote the row last. The count of 1 above holds for both
        // answers, since a Yes replaces the row instead of adding a second one.
        EXPECT_EQ(quality(QStringLiteral("select PRINTMEI from GOUZAITOUROKU")),
                  answer == platform::mrYes ? QStringLiteral("密粒度アスコン13") : QStringLiteral("他のPC"));
    }
}

// A product is saved under a plant with bins 1, 2, 3 and loaded under one with bins A, B. Values
// belong to the head they were entered under, not to the column number, so the old bin values must
// not slide into the new bins.
TEST_F(EditGozaiDefTest, RenamedBinsShowNothingButTheOtherMaterialsStay)
{
    plant(QStringLiteral("旧"), true, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    kikaku(QStringLiteral("自社"));
    ScriptedResponder r;
    {
        TfEditGozaiDef w;
        w.FormShow();
        fill(w, QStringLiteral("密粒13"));
        w.BitBtn1Click();
    }
    // The old plant is stored again as not standard, which leaves 新 as the only standard plant for
    // the next FormShow.
    plant(QStringLiteral("旧"), false, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    plant(QStringLiteral("新"), true, {QStringLiteral("A"), QStringLiteral("B")});
    TfEditGozaiDef w;
    w.FormShow();
    w.ComboBox1->setEditText(QStringLiteral("密粒13"));
    w.ComboBox1Click();
    for (const char *bin : {"A", "B"}) {
        // A ratio cell without a value may be empty or show 0.00, because formatting the ratios
        // turns an empty cell into a zero.
        EXPECT_TRUE(w.Ad2->cells(col(w.Ad2, QString::fromLatin1(bin)), 2).isEmpty() ||
                    w.Ad2->cells(col(w.Ad2, QString::fromLatin1(bin)), 2) == QStringLiteral("0.00"));
        EXPECT_TRUE(w.Ad3->cells(col(w.Ad3, QString::fromLatin1(bin)), 2).isEmpty());
        EXPECT_TRUE(w.Ad4->cells(col(w.Ad4, QString::fromLatin1(bin)), 1).isEmpty());
    }
    for (const char *kept : {"R1", "石粉2", "顔料", "ゴム", "添加剤"})
        EXPECT_EQ(w.Ad2->cells(col(w.Ad2, QString::fromUtf8(kept)), 1), QStringLiteral("10.00")) << kept;
    // R2 was column 5 behind three bins and is column 4 behind two, so this value is found only if
    // it was placed by its head.
    EXPECT_EQ(w.Ad3->cells(col(w.Ad3, QStringLiteral("R2")), 2), QStringLiteral("R2-13.2"));
    EXPECT_EQ(w.Ad4->cells(col(w.Ad4, QStringLiteral("石粉1")), 1), QStringLiteral("石粉1-mass"));
    EXPECT_TRUE(r.shown().empty());
}

// Checks the cells the window computes itself: ranges around the bin values, bin masses, the
// density range and the number format of the ratios.
TEST_F(EditGozaiDefTest, BinRangesMassesAndDerivedCellsThroughTheControls)
{
    plant(QStringLiteral("第一"), true, {QStringLiteral("6号"), QStringLiteral("7号"), QStringLiteral("砂")},
          {QStringLiteral("13_20"), QStringLiteral("5_13"), QStringLiteral("0_2.5")});
    kikaku(QStringLiteral("自社"));
    TfEditGozaiDef w;
    w.FormShow();
    w.ComboBox2->setEditText(QStringLiteral("自社"));
    w.ComboBox2Click();
    // "R": rows 19.0, 13.2, 2.36, 75μ; the target column stays as typed.
    const QStringList values = {"100", "95", "60", "5"};
    for (int r = 1; r <= 4; ++r) {
        w.Ad3->setCells(1, r, values.at(r - 1));
        w.Ad3->setCells(col(w.Ad3, QStringLiteral("目標粒度")), r, values.at(r - 1));
    }
    // A cell that already holds a range must be left alone by the button, unlike the single
    // numbers in the first bin.
    w.Ad3->setCells(2, 2, QStringLiteral("80_90"));
    w.Edit2->clear();
    // An empty Edit2 is filled with 1.5, which applies above 2.36, and 0.3 applies from 2.36 down.
    // So 95 becomes 93.5_96.5, 60 becomes 59.7_60.3 and 5 becomes 4.7_5.3, while 100 stays a
    // single number.
    w.Button1->click();
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("1.5"));
    QStringList bin;
    for (int r = 1; r <= 4; ++r)
        bin << w.Ad3->cells(1, r);
    EXPECT_EQ(bin, (QStringList{"100", "93.5_96.5", "59.7_60.3", "4.7_5.3"}));
    EXPECT_EQ(w.Ad3->cells(2, 2), QStringLiteral("80_90"));
    EXPECT_EQ(w.Ad3->cells(col(w.Ad3, QStringLiteral("目標粒度")), 2), QStringLiteral("95"));

    // Bin masses: only bins with both ratios above 0.
    w.Ad2->setCells(col(w.Ad2, QStringLiteral("6号")), 1, QStringLiteral("30"));
    w.Ad2->setCells(col(w.Ad2, QStringLiteral("6号")), 2, QStringLiteral("28.5"));
    w.Ad2->setCells(col(w.Ad2, QStringLiteral("7号")), 1, QStringLiteral("20"));
    w.Ad2->setCells(col(w.Ad2, QStringLiteral("7号")), 2, QStringLiteral("0"));
    // 7号 has a total ratio of 0, so the button has to clear this leftover text and not merely skip
    // the bin.
    w.Ad4->setCells(col(w.Ad4, QStringLiteral("7号")), 1, QStringLiteral("old"));
    w.Button2->click();
    EXPECT_EQ(w.Ad4->cells(col(w.Ad4, QStringLiteral("6号")), 1), QStringLiteral("2600_2900"));
    EXPECT_TRUE(w.Ad4->cells(col(w.Ad4, QStringLiteral("7号")), 1).isEmpty());
    EXPECT_TRUE(w.Ad4->cells(col(w.Ad4, QStringLiteral("砂")), 1).isEmpty());

    // Typing into Ad1 recomputes the density range; into Ad2 re-formats the ratios.
    w.show();
    w.Ad1->setCells(1, 4, QStringLiteral("2.500"));
    gridinput::click(*w.Ad1, 1, 5);
    // A single number gives a single density, where a range such as 3_5 gives two joined by ～.
    gridinput::enterText(*w.Ad1, 1, 5, QStringLiteral("4"));
    EXPECT_EQ(w.Label10->text(), QStringLiteral("2.404"));
    gridinput::click(*w.Ad2, col(w.Ad2, QStringLiteral("アス")), 2);
    gridinput::enterText(*w.Ad2, col(w.Ad2, QStringLiteral("アス")), 2, QStringLiteral("5"));
    EXPECT_EQ(w.Ad2->cells(col(w.Ad2, QStringLiteral("アス")), 2), QStringLiteral("5.000"));
    // Nothing was entered for 砂, so its 0.00 shows that one edit formats the whole grid and not
    // just the edited cell.
    EXPECT_EQ(w.Ad2->cells(col(w.Ad2, QStringLiteral("砂")), 1), QStringLiteral("0.00"));
}

// This test stores no product, only a mix file under the product's name, so what the window shows
// on choosing that name comes from the file.
TEST_F(EditGozaiDefTest, PlantAdditivesAndMassesFromTheMixFile)
{
    plant(QStringLiteral("第一"), true, {QStringLiteral("6号")});
    plant(QStringLiteral("第二"), false, {QStringLiteral("5号"), QStringLiteral("6号")});
    platform::XmlDocument doc;
    QDomElement root = doc.resetRoot(QStringLiteral("配合設計書"));
    // The file names 第二, which is not the standard plant. It has to win over 第一 when the product
    // is chosen, and the bin heads change with it.
    AddChildText(GetOrAddChild(root, QStringLiteral("プラント情報")), QStringLiteral("プラント名"), QStringLiteral("第二"));
    QDomElement additive = GetOrAddChild(root, QStringLiteral("添加材料2"));
    AddChildText(additive, QStringLiteral("データ名"), QStringLiteral("繊維"));
    QDomElement table = GetOrAddChild(GetOrAddChild(root, QStringLiteral("配合データ")), QStringLiteral("最終現場配合表"));
    QDomElement row = GetOrAddChild(table, QStringLiteral("データ1"));
    // The additive and its ratio sit in different places of the file. The name 繊維 links them: it
    // is the data name of 添加材料2 and the material name of this row, whose 0.25 ends up in Edit5.
    AddChildText(row, QStringLiteral("ビンまたは材料名"), QStringLiteral("繊維"));
    AddChildText(row, QStringLiteral("混合物配合"), QStringLiteral("0.25"));
    for (const char *closing : {"a", "b", "c", "d"})
        AddChildText(table, QString::fromLatin1(closing), QString());
    doc.saveOrThrow(GozaiMixFilePath(QStringLiteral("密粒13")));

    TfEditGozaiDef w;
    w.FormShow();
    w.ComboBox1->setEditText(QStringLiteral("密粒13"));
    w.ComboBox1Click();
    EXPECT_EQ(w.Label8->text(), QStringLiteral("現在のプラントは 「第二」"));
    EXPECT_EQ(heads(w.Ad4).mid(0, 2), (QStringList{"5号", "6号"}));
    // The mix has no value for this box, and taking over the additives must not empty it.
    w.Edit8->setText(QStringLiteral("keep"));
    w.BitBtn4->click();
    EXPECT_EQ(w.Edit11->text(), QStringLiteral("繊維"));
    EXPECT_EQ(w.Edit5->text(), QStringLiteral("0.25"));
    EXPECT_EQ(w.Edit8->text(), QStringLiteral("keep"));
    // No mass in air in the mix: the range stays as it was.
    w.Edit3->setText(QStringLiteral("1190_1210"));
    w.BitBtn6->click();
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("1190_1210"));
    // GetOrAddChild returns the 配合データ node made above instead of adding a second one, so the
    // masses join the same tree.
    QDomElement masses = GetOrAddChild(
        GetOrAddChild(GetOrAddChild(GetOrAddChild(root, QStringLiteral("配合データ")), QStringLiteral("マーシャル試験")),
                      QStringLiteral("マーシャルデータ12")),
        QStringLiteral("空中重量"));
    AddChildText(masses, QStringLiteral("K1"), QStringLiteral("1201.5"));
    AddChildText(masses, QStringLiteral("K2"), QStringLiteral("1188"));
    // The window reads the file and not this document, so the added masses count only once it is
    // saved again.
    doc.saveOrThrow(GozaiMixFilePath(QStringLiteral("密粒13")));
    w.BitBtn6->click();
    // The range runs from the smallest mass to the largest, whatever their order in the file: K1
    // is 1201.5 and K2 is 1188, giving 1188_1201.5.
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("1188_1201.5"));
}

// Runs the menu commands on one window in sequence, so each part relies on the products the part
// before it left stored.
TEST_F(EditGozaiDefTest, OpenSaveAsAndDelete)
{
    plant(QStringLiteral("第一"), true, {QStringLiteral("6号")});
    kikaku(QStringLiteral("自社"));
    ScriptedResponder r;
    TfEditGozaiDef w;
    w.FormShow();
    fill(w, QStringLiteral("密粒13"));
    w.BitBtn1Click();

    // "名前を付けて保存" stores everything shown under the new name, at the end of the order.
    r.answer(platform::mrOk, QStringLiteral("密粒13改"));
    w.A1->trigger();
    EXPECT_EQ(r.shown().back().kind, platform::Shown::Input);
    EXPECT_EQ(order(), (QStringList{"密粒13", "密粒13改"}));
    // The name is the key GetData reads by, so it is set in the shared record first.
    GozaiDef().GouzaiData.GozaiName = QStringLiteral("密粒13改");
    GozaiDef().GetData();
    // The store keeps the ratio as typed, 10; the two decimals are added only for display.
    EXPECT_EQ(GozaiDef().GouzaiData.HotBin[0][1].str(), QStringLiteral("10"));

    // "開く" lists the products in the chooser and loads the one chosen.
    w.N1->trigger();
    // The handler is registered before O1 is triggered, because the chooser is modal and the
    // trigger does not return until it closes. The first item is 密粒13, following the saved order.
    r.window(QStringLiteral("TfDefGozaiSentakuForm"), [](QWidget *chooser) {
        auto *list = chooser->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
        EXPECT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("合材名"));
        list->topLevelItem(0)->setSelected(true);
        return int(platform::mrOk);
    });
    // The marks fill() leaves in the gradation and mass cells are no values these cells take: the opening says so.
    r.answer(platform::mrOk);
    w.O1->trigger();
    // With one bin, Ad3 has 7 marked cells (6号, R1, R2, 石粉1, 石粉2, 顔料, 目標粒度) and Ad4 has 6, the
    // same without 目標粒度. Together they make the 13 places named in the message.
    EXPECT_TRUE(r.texts().last().startsWith(QStringLiteral("合材データ「密粒13」には、入力できない値が13か所あります。")))
        << r.texts().last().toStdString();
    EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("密粒13"));
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("密粒度アスコン13"));

    // "削除": No keeps the product, Yes deletes it and empties the window; without a name nothing is asked.
    r.answer(platform::mrNo);
    w.D1->trigger();
    EXPECT_EQ(r.texts().last(), QStringLiteral("データを削除しますか？"));
    EXPECT_EQ(quality(QStringLiteral("select count(*) from GOUZAITOUROKU")), QStringLiteral("2"));
    r.answer(platform::mrYes);
    w.D1->trigger();
    EXPECT_EQ(quality(QStringLiteral("select count(*) from GOUZAITOUROKU")), QStringLiteral("1"));
    EXPECT_TRUE(w.ComboBox1->currentText().isEmpty());
    r.answer(platform::mrOk);
    // The deletion emptied the name box, so this press brings the request to select data and no
    // question about deleting.
    w.D1->trigger();
    EXPECT_EQ(r.texts().last(), QStringLiteral("データを選択してください。"));
    EXPECT_TRUE(r.allAnswered());
}

// Needs no fixture, since the chooser shows just the names handed to SetItems and reads no stored
// product.
TEST(DefGozaiSentaku, HeadClicksSortAndReverse)
{
    TfDefGozaiSentakuForm w;
    w.SetItems({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}, QStringLiteral("合材名"), 350);
    auto captions = [&w] {
        QStringList out;
        for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
            out << w.ListView1->topLevelItem(i)->text(0);
        return out;
    };
    w.ColumnClick(0);
    EXPECT_EQ(captions(), (QStringList{"a", "b", "c"}));
    w.ColumnClick(0);
    EXPECT_EQ(captions(), (QStringList{"c", "b", "a"}));
    // Sorting selects nothing, and without a selection the name is empty.
    EXPECT_TRUE(w.SelectedName().isEmpty());
}

// The number and range fields of the product window, the modifier-mixing properties and the mixture
// specifications get the hostile table typed through the window system: refused texts leave the value and name
// the field, numbers are kept in half width. A band typed as '3-6' is kept as "3_6"; a result in words
// (ductility "100+") and the blows ("両面各50") stay free.
TEST_F(EditGozaiDefTest, NumberAndRangeFieldsOfTheProductModifierAndSpecificationWindowsRefuseWhatIsNoNumber)
{
    // Two bins put 7号 in column 2 of Ad3 and Ad4, which the column numbers in the table below rely
    // on.
    plant(QStringLiteral("第一"), true, {QStringLiteral("6号"), QStringLiteral("7号")});
    kikaku(QStringLiteral("自社"));
    struct Field {
        const char *control; // a grid, or a box when col < 0
        int col, row;
        const char *name;
        const char *before;
        hostile::Field takes; // a range or a property below zero takes a sign
    };
    // Texts the cell must accept without a message. The full-width ９３－９７ is kept as 93_97, while
    // 両面各50 stays exactly as typed.
    struct Kept {
        const char *grid;
        int col, row;
        const char *typed, *kept;
    };
    // The windows are made through a function so that each is built in its own pass, after the
    // plant and the 規格 are stored.
    struct Window {
        std::function<std::unique_ptr<platform::Form>()> make;
        const char *windowClass;
        std::vector<Field> fields;
        std::vector<Kept> kept;
    };
    const Window windows[] = {
        {[] { return std::make_unique<TfEditGozaiDef>(); },
         "TfEditGozaiDef",
         {{"Ad1", 1, 4, "理論最大密度 設定値", "2.500", hostile::kSigned},
          {"Ad1", 1, 5, "空隙率 設定値", "3_5", hostile::kSigned},
          {"Ad5", 1, 2, "空隙率 規格値", "3_6", hostile::kSigned},
          {"Ad2", 1, 1, "骨材配合率 6号", "10.00", hostile::kNonNegative},
          {"Ad3", 2, 2, "13.2 7号", "95_100", hostile::kSigned},
          {"Ad4", 1, 1, "1 6号", "2600_2900", hostile::kSigned},
          {"Edit2", -1, 0, "各ﾋﾞﾝ範囲± 2.36以上", "2.0", hostile::kNonNegative},
          {"Edit6", -1, 0, "各ﾋﾞﾝ範囲± 2.36以下", "0.3", hostile::kNonNegative},
          {"Edit3", -1, 0, "基準密度空中重量", "1190_1210", hostile::kSigned},
          {"Edit4", -1, 0, "外添加材料1 骨材配合率", "0.3", hostile::kNonNegative},
          {"Edit10", -1, 0, "外添加材料3 全配合率", "0.3", hostile::kNonNegative}},
         {{"Ad3", 1, 2, "９３－９７", "93_97"}, {"Ad5", 1, 6, "両面各50", "両面各50"}}},
        {[] { return std::make_unique<TfKaisituseijyo>(); },
         "TfKaisituseijyo",
         {{"Ad1", 1, 1, "針入度[25℃](1/10mm) 性状値", "60", hostile::kNonNegative},
          {"Ad1", 1, 15, "フラース脆化点 性状値", "-12", hostile::kSigned},
          {"Ad1", 1, 10, "粘度(SFS) 混合温度(℃) 性状値", "160_170", hostile::kSigned}},
         {{"Ad1", 1, 3, "100+", "100+"}, {"Ad1", 1, 11, "140-150", "140_150"}, {"Ad1", 2, 1, "報告", "報告"}}},
        {[] { return std::make_unique<TfrmEditKongoukikaku>(); },
         "TfrmEditKongoukikaku",
         {{"Ad1", 2, 4, "吸水率 粗骨材", "_3.0", hostile::kSigned},
          {"Ad2", 1, 2, "空隙率 規格値", "3_6", hostile::kSigned},
          {"Ad3", 1, 1, "粘土塊量 細骨材", "_1.0", hostile::kSigned}},
         {{"Ad2", 1, 2, "3-6", "3_6"}, {"Ad2", 1, 6, "-", "-"}}},
    };
    for (const Window &window : windows) {
        SCOPED_TRACE(window.windowClass);
        std::unique_ptr<platform::Form> w = window.make();
        ScriptedResponder r;
        // Each refused text brings up a message that has to be closed before typing can go on.
        r.answerAllWith(platform::mrOk);
        // The handler only runs once showModal below has opened the window, so the checks are set
        // up here first. It closes the window through the result it returns.
        r.window(QString::fromLatin1(window.windowClass), [&](QWidget *) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
            // Only the product window needs a 規格 chosen: without its sieve rows, row 2 of Ad3
            // would not be 13.2 and the field name in the message would not match.
            if (auto *product = dynamic_cast<TfEditGozaiDef *>(w.get())) {
                product->ComboBox2->setEditText(QStringLiteral("自社"));
                product->ComboBox2Click();
            }
            for (const Field &f : window.fields) {
                const QString name = QString::fromUtf8(f.name);
                if (f.col < 0) {
                    hostile::checkBox(r, w->findChild<QLineEdit *>(QString::fromLatin1(f.control)), name,
                                      QString::fromUtf8(f.before), f.takes);
                    continue;
                }
                auto *g = w->findChild<platform::Grid *>(QString::fromLatin1(f.control));
                // The ASSERT macros return without a value and do not compile in a function that
                // returns one, so a missing grid is noted here and then skipped by hand.
                EXPECT_NE(g, nullptr) << f.control;
                if (g)
                    hostile::checkCell(r, *g, f.col, f.row, name, QString::fromUtf8(f.before), f.takes);
            }
            // The refusals above have already shown messages, so the accepted texts are measured
            // against this count and must add none.
            const size_t warnings = r.shown().size();
            for (const Kept &k : window.kept) {
                auto *g = w->findChild<platform::Grid *>(QString::fromLatin1(k.grid));
                EXPECT_NE(g, nullptr) << k.grid;
                if (!g)
                    continue;
                g->setFocus();
                gridinput::enterText(*g, k.col, k.row, QString::fromUtf8(k.typed));
                // Lets pending events run before the cell is read, so that any late change to its
                // text is included.
                QApplication::processEvents();
                EXPECT_EQ(g->cells(k.col, k.row), QString::fromUtf8(k.kept)) << k.typed;
            }
            EXPECT_EQ(r.shown().size(), warnings);
            return platform::mrCancel;
        });
        w->showModal();
    }
}

} // namespace
