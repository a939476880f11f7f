// The crusher-run 30-0 combination: its computation, its record in MITUDOGOUSEIDATA and its window.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "MitudoKyusuiTestSupport.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/TMitsudoOVData.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "labtests/TfMitsudoOverRangeForm.h"
#include "labtests/TfTestPickLists.h"
#include "platform/Grid.h"
#include "registers/HinkanRyudoKikaku.h"
#include "support/HostileInput.h"
#include "support/PackedField.h"

namespace {

using mitudo_test::day;

// One row of the table below. hasRow and P are passed straight on as the first two arguments,
// while coarse0 and fine0 replace just the first of the four entries of each part, the surface-dry
// density. The last three fields are compared as text, so the number of decimals counts as well as
// the value.
struct GouseiCase {
    const char *name;
    bool hasRow;
    double P;
    QString coarse0, fine0;
    QString per1, per2, hyoukan;
};

TEST(MitsudoGouseiTest, SharesAndCombinedDensity)
{
    // Written before the calculation so that the two-decimal absorption expected below, 1.48, is
    // computed under a known setting and not under whatever was stored before.
    WriteSettingString(QStringLiteral("MitudoKyusui_KyusuiketaThree"), QStringLiteral("False"));
    // For P 35.2 the coarse share is 100 - 35.2 = 64.8, and the density is 100 / (64.8 / 2.650 +
    // 35.2 / 2.600) = 100 / 37.991 = 2.632. With P 0.04 the shares print as 100.0 and 0.0, and
    // nothing is combined although both densities are valid. A fine density of 0 would be a
    // divisor, so it empties the density but leaves the shares.
    const GouseiCase cases[] = {
        {"P 35.2", true, 35.2, "2.650", "2.600", "64.8", "35.2", "2.632"},
        {"P 0.04", true, 0.04, "2.650", "2.600", "100.0", "0.0", ""},
        {"no 2.36 row", false, 35.2, "2.650", "2.600", "0.0", "0.0", ""},
        {"zero fine density", true, 35.2, "2.650", "0", "64.8", "35.2", ""},
    };
    for (const GouseiCase &c : cases) {
        const QString coarse[4] = {c.coarse0, QStringLiteral("2.600"), QStringLiteral("2.700"), QStringLiteral("1.20")};
        const QString fine[4] = {c.fine0, QStringLiteral("2.500"), QStringLiteral("2.700"), QStringLiteral("2.00")};
        const TMitsudoGousei g = MitsudoGouseiKeisan(c.hasRow, c.P, coarse, fine);
        EXPECT_EQ(g.SokotsuPer, c.per1) << c.name;
        EXPECT_EQ(g.SaikotsuPer, c.per2) << c.name;
        EXPECT_EQ(g.Hyoukan, c.hyoukan) << c.name;
        // The row is picked by its name, so renaming it in the table would silently skip these two
        // checks. Both parts have an apparent density of 2.700, and the combination of two equal
        // densities is that same density.
        if (QString(c.name) == "P 35.2") {
            EXPECT_EQ(g.Mikake, "2.700");
            // Absorption is a mass ratio: the mass-weighted mean (64.8 × 1.20 + 35.2 × 2.00) / 100 = 1.4816, where
            // the density formula would give 1.40.
            EXPECT_EQ(g.Kyusui, "1.48");
        }
    }
}

// Entries and results no aggregate can have are refused by name and leave their combined figures empty: a passing
// at 2.36 above 100 % gives no shares at all; a density typed a decimal place off, or an absorption above 100 %,
// leaves its combination empty. The realistic case of the table above keeps its figures.
TEST(MitsudoGouseiTest, ImpossibleEntriesAreNamedAndCombineToNothing)
{
    WriteSettingString(QStringLiteral("MitudoKyusui_KyusuiketaThree"), QStringLiteral("False"));
    // Each row varies three inputs only: P, the coarse surface-dry density (entry 0) and the fine
    // absorption (entry 3). The other entries keep possible values, so a refusal can come only
    // from the value the row changes.
    const struct {
        const char *what;
        double P;
        const char *coarseSsd, *fineAbsorption;
        const char *named; // "" = possible
        const char *per1, *hyoukan, *kyusui;
    } cases[] = {
        {"realistic", 35.2, "2.650", "2.00", "", "64.8", "2.632", "1.48"},
        {"P 105", 105, "2.650", "2.00", "2.36 の通過質量百分率", "", "", ""},
        {"P -5", -5, "2.650", "2.00", "2.36 の通過質量百分率", "", "", ""},
        {"coarse density 26.50", 35.2, "26.50", "2.00", "粗骨材の表乾密度", "64.8", "", "1.48"},
        {"coarse density 0.265", 35.2, "0.265", "2.00", "粗骨材の表乾密度", "64.8", "", "1.48"},
        {"fine absorption 200", 35.2, "2.650", "200", "細骨材の吸水率", "64.8", "2.632", ""},
    };
    for (const auto &c : cases) {
        const QString coarse[4] = {QString::fromLatin1(c.coarseSsd), QStringLiteral("2.600"), QStringLiteral("2.700"),
                                   QStringLiteral("1.20")};
        const QString fine[4] = {QStringLiteral("2.600"), QStringLiteral("2.500"), QStringLiteral("2.700"),
                                 QString::fromLatin1(c.fineAbsorption)};
        const TMitsudoGousei g = MitsudoGouseiKeisan(true, c.P, coarse, fine);
        // why must be empty exactly when the row names nothing. This carries the whole check for
        // the possible row, because the contains() that follows is true for an empty string.
        EXPECT_EQ(g.why.isEmpty(), *c.named == 0) << c.what << ": " << g.why.toStdString();
        EXPECT_TRUE(g.why.contains(QString::fromUtf8(c.named))) << c.what << ": " << g.why.toStdString();
        // A refusal reaches only what depends on the refused value. The shares come from P alone,
        // so a bad density keeps 64.8. The absorption mean uses no density and stays 1.48, and an
        // absorption of 200 likewise leaves the density at 2.632. A bad P takes the shares away,
        // and with them everything weighted by them.
        EXPECT_EQ(g.SokotsuPer, QString::fromLatin1(c.per1)) << c.what;
        EXPECT_EQ(g.Hyoukan, QString::fromLatin1(c.hyoukan)) << c.what;
        EXPECT_EQ(g.Kyusui, QString::fromLatin1(c.kyusui)) << c.what;
    }
}

// A part whose densities are out of their order cannot be one aggregate: a coarse surface-dry density of 2.600
// below its oven-dry 2.700 (typed in the wrong row) combined to 表乾 2.600 below かさ 2.645 unsaid. It is named and no
// density is combined; densities in their order, equal ones included, combine.
TEST(MitsudoGouseiTest, DensitiesOutOfTheirOrderAreNamedAndCombineToNothing)
{
    WriteSettingString(QStringLiteral("MitudoKyusui_KyusuiketaThree"), QStringLiteral("False"));
    // The absorptions are not part of a row; they are fixed at 1.20 and 2.00 in the loop, so the
    // combined absorption is the same for every row.
    const struct {
        const char *what;
        const char *coarse[3], *fine[3]; // surface-dry, oven-dry, apparent
        const char *named;
        const char *hyoukan, *kasa;
    } cases[] = {
        {"in order", {"2.650", "2.600", "2.700"}, {"2.600", "2.500", "2.700"}, "", "2.632", "2.564"},
        {"equal densities", {"2.650", "2.650", "2.650"}, {"2.600", "2.500", "2.700"}, "", "2.632", "2.595"},
        {"coarse surface-dry below oven-dry", {"2.600", "2.700", "2.750"}, {"2.600", "2.500", "2.700"},
         "粗骨材の表乾密度 2.600 g/cm3 が絶乾密度 2.700 g/cm3 より小さく", "", ""},
        {"fine apparent below surface-dry", {"2.650", "2.600", "2.700"}, {"2.600", "2.500", "2.550"},
         "細骨材の見掛密度 2.550 g/cm3 が表乾密度 2.600 g/cm3 より小さく", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString coarse[4] = {QString::fromLatin1(c.coarse[0]), QString::fromLatin1(c.coarse[1]),
                                   QString::fromLatin1(c.coarse[2]), QStringLiteral("1.20")};
        const QString fine[4] = {QString::fromLatin1(c.fine[0]), QString::fromLatin1(c.fine[1]),
                                 QString::fromLatin1(c.fine[2]), QStringLiteral("2.00")};
        const TMitsudoGousei g = MitsudoGouseiKeisan(true, 35.2, coarse, fine);
        EXPECT_EQ(g.why.isEmpty(), *c.named == 0) << g.why.toStdString();
        EXPECT_TRUE(g.why.contains(QString::fromUtf8(c.named))) << g.why.toStdString();
        EXPECT_EQ(g.Hyoukan, QString::fromLatin1(c.hyoukan));
        EXPECT_EQ(g.Kasa, QString::fromLatin1(c.kasa));
        // One pair out of order in one part empties all three combined densities, including the
        // apparent one whose own entries may be fine. The absorption is still combined, since it
        // does not use the densities.
        EXPECT_EQ(g.Mikake.isEmpty(), *c.named != 0);
        EXPECT_EQ(g.Kyusui, QStringLiteral("1.48"));
    }
}

// The empty subclass gives these tests a suite name of their own while they keep the set-up and
// helpers of the base fixture.
class MitsudoOVDataTest : public mitudo_test::MitudoKyusuiTest {};

TEST_F(MitsudoOVDataTest, RecordIsStoredWholeAndAnsweringNoKeepsIt)
{
    TMitsudoOVData ov;
    ov.MOVD.CODE = QStringLiteral("K1");
    ov.MOVD.Koujimei = QStringLiteral("本線工事");
    ov.MOVD.fZairyoName = QStringLiteral("切込砕石");
    ov.MOVD.Shikenbi = day(2024, 7, 1);
    ov.MOVD.GouseiHyoukan = QStringLiteral("2.632");
    ov.MOVD.Ryudo[11] = QStringLiteral("35.2");
    {
        // The first store under a key has no row to overwrite, so no answer is scripted.
        ScriptedResponder none;
        ASSERT_TRUE(ov.PutData());
    }
    auto db = CreateDBConnection(GetFileDBName());
    db->Query.setSql(QStringLiteral("select DATA from MITUDOGOUSEIDATA"));
    db->Query.open();
    // The size of the stored record is pinned to the byte, so a change to its layout shows up
    // here.
    EXPECT_EQ(db->Query.fieldBlob(QStringLiteral("DATA")).size(), 1019);

    // The new figure exists only in memory. After いいえ, PutData returns false, and GetData brings
    // back 2.632 over the 9.999, which shows that the row was not touched.
    ov.MOVD.GouseiHyoukan = QStringLiteral("9.999");
    ScriptedResponder r;
    r.answer(platform::mrNo);
    EXPECT_FALSE(ov.PutData());
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データを上書き保存しますか？")});
    ov.GetData();
    EXPECT_EQ(ov.MOVD.GouseiHyoukan.str(), "2.632");
    EXPECT_EQ(ov.MOVD.Ryudo[11].str(), "35.2");

    // No combination is stored for this day. GetData then keeps the sample and date that were
    // asked for, empties the figures left from the day before, and gives FuruiNo its starting
    // value of 1.
    ov.MOVD.Shikenbi = day(2024, 7, 2);
    ov.GetData();
    EXPECT_EQ(ov.MOVD.fZairyoName.str(), "切込砕石");
    EXPECT_EQ(testenv::fieldValue(ov.MOVD.Shikenbi), day(2024, 7, 2));
    EXPECT_TRUE(ov.MOVD.GouseiHyoukan.isEmpty());
    EXPECT_EQ(ov.MOVD.FuruiNo.str(), "1");
}

// Each call supplies the part the previous message asked for. At the first call the project name
// and the sample name are both empty and one message appears, so the project name is checked first
// and a refusal stops at the first missing part. The project code is never set here, and no
// message mentions it.
TEST_F(MitsudoOVDataTest, MissingKeyPartsAreRefused)
{
    TMitsudoOVData ov;
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    ov.MOVD.Koujimei = QString();
    EXPECT_FALSE(ov.PutData());
    ov.MOVD.Koujimei = QStringLiteral("本線工事");
    EXPECT_FALSE(ov.PutData());
    ov.MOVD.fZairyoName = QStringLiteral("x");
    // A date of 0 counts as not entered.
    ov.MOVD.Shikenbi = 0;
    EXPECT_FALSE(ov.PutData());
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("工事名を選択してください。"), QStringLiteral("試料名を選択してください。"),
                                      QStringLiteral("試験日を入力してください。")}));
}

TEST_F(MitsudoOVDataTest, CombinationSettingOpensTheWindowFilledFromTheDensityTest)
{
    TMitudoKyusuiShiken m;
    store(m, QStringLiteral("K1"), QStringLiteral("切込砕石"), day(2024, 7, 1), QStringLiteral("0"), QStringLiteral("1"));
    // In a test stored with "0", index 9 holds the figure that later shows as the coarse
    // surface-dry density, and index 16 the absorption.
    m.MKData.SikenData[1][9] = QStringLiteral("2.650");
    m.MKData.SikenData[1][16] = QStringLiteral("1.20");
    {
        // store has already written this row, so saving the added figures is an overwrite and
        // needs a yes.
        ScriptedResponder yes;
        yes.answerAllWith(platform::mrYes);
        m.PutData();
    }
    // The fine part comes from another day and is stored with "2", where the same two figures sit
    // at index 8 and 17 instead of 9 and 16. Reading the wrong pair would leave the fine cells
    // without 2.600 and 2.00.
    store(m, QStringLiteral("K1"), QStringLiteral("切込砕石"), day(2024, 7, 2), QStringLiteral("2"), QStringLiteral("1"));
    m.MKData.SikenData[1][8] = QStringLiteral("2.600");
    m.MKData.SikenData[1][17] = QStringLiteral("2.00");
    {
        ScriptedResponder yes;
        yes.answerAllWith(platform::mrYes);
        m.PutData();
    }
    TfKotuzaiMitudoKyusui w;
    w.Edit2->setText(QStringLiteral("K1"));
    w.ComboBox4->setEditText(QStringLiteral("本線工事"));
    w.ComboBox1->setEditText(QStringLiteral("切込砕石"));
    w.ComboBox2->setEditText(QStringLiteral("2024/07/01"));
    // Clicking a disabled button does nothing, so the window script below would never run;
    // stopping here gives the clearer failure.
    ASSERT_TRUE(w.Button7->isEnabled());
    ScriptedResponder r;
    // The script has to be registered before the click, because the window opens and is answered
    // inside it. The checks in the lambda run only then, and allAnswered at the end confirms that
    // they did.
    r.window("TfMitsudoOverRangeForm", [](QWidget *window) {
        auto *f = static_cast<TfMitsudoOverRangeForm *>(window);
        EXPECT_EQ(f->windowTitle(), "切り込砕石30-0用");
        EXPECT_EQ(f->Edit1->text(), "K1");
        // All the dates start from the density test's own day; each can then be changed
        // separately, as is done below for the fine part.
        for (TDropDownComboBox *date : {f->ComboBox7, f->ComboBox4, f->ComboBox5, f->ComboBox6})
            EXPECT_EQ(date->currentText(), "2024/07/01");
        EXPECT_EQ(f->ComboBox8->currentText(), "1");
        f->GetDataMitsudoSokotsu();
        EXPECT_EQ(f->Ad2->cells(1, 1), "2.650");
        EXPECT_EQ(f->Ad2->cells(1, 4), "1.20");
        f->ComboBox6->setEditText(QStringLiteral("2024/07/02"));
        f->GetDataMitsudoSaikotsu(); // a method-2 test: its own average rows
        EXPECT_EQ(f->Ad3->cells(1, 1), "2.600");
        EXPECT_EQ(f->Ad3->cells(1, 4), "2.00");
        // No sieve test: no "2.36" row, both shares 0 and nothing combined.
        f->Button2->click();
        EXPECT_EQ(f->Edit2->text(), "0.0");
        EXPECT_EQ(f->Edit3->text(), "0.0");
        EXPECT_EQ(f->Edit4->text(), "");
        // A "2.36" row typed in.
        f->Ad1->setRowCount(2);
        // Cells are addressed column first: column 0 holds the sieve name and column 1 its
        // passing, with row 0 as the title row. The calculation finds its row by the text "2.36".
        f->Ad1->setCells(0, 1, QStringLiteral("2.36"));
        f->Ad1->setCells(1, 1, QStringLiteral("35.2"));
        f->Button2->click();
        EXPECT_EQ(f->Edit2->text(), "64.8");
        EXPECT_EQ(f->Edit4->text(), "2.632");
        return platform::mrCancel;
    });
    w.Button7->click();
    EXPECT_TRUE(r.allAnswered());
}

// The passings, the densities and absorptions and the combined values take numbers only, typed through the window
// system: "abc" and "1,05" are refused, naming the value and the test.
TEST_F(MitsudoOVDataTest, ValuesRefuseWhatIsNoNumber)
{
    TfMitsudoOverRangeForm f;
    f.show();
    f.activateWindow();
    // Typed keys go to the active window, so the checks must wait until this one is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    // Densities must be above 0 because the combination divides by them, whereas an absorption of
    // 0 is a possible figure.
    hostile::checkCell(r, *f.Ad2, 1, 1, QStringLiteral("表乾密度（粗骨材）"), QStringLiteral("2.650"), hostile::kPositive);
    hostile::checkCell(r, *f.Ad3, 1, 4, QStringLiteral("吸水率（細骨材）"), QStringLiteral("2.00"), hostile::kNonNegative);
    hostile::checkBox(r, f.Edit4, QStringLiteral("表乾比重"), QStringLiteral("2.632"), hostile::kPositive);
}

TEST_F(MitsudoOVDataTest, DeletingWithoutAProjectSaysSo)
{
    TfMitsudoOverRangeForm f;
    ScriptedResponder r;
    // A new form has no project chosen, so the one message is all that appears and no question
    // about deleting comes before it.
    r.answer(platform::mrOk);
    f.D1->trigger();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データを選択してください。")});
}

} // namespace

namespace {

// A stored combination shows its own combined gradation: the chart is the combination's curve, whatever sieve test
// the shared sieve record last held.
TEST_F(MitsudoOVDataTest, AStoredCombinationDrawsItsOwnCurve)
{
    // Only three of the 19 sieves get a band. The grid shows a row for each banded sieve, which
    // gives the 4 rows asserted below.
    QStringList bands(19, QString());
    bands[7] = bands[10] = bands[17] = QStringLiteral("0_100");
    HinkanRyudoKikaku().kikakuti = TRyudoKikaku::JoinBands(bands);
    HinkanRyudoKikaku().PutData2(QStringLiteral("[5]三段"));
    TfMitsudoOverRangeForm f;
    f.resize(900, 700);
    f.Record().MOVD.CODE = QStringLiteral("K1");
    f.Record().MOVD.fZairyoName = QStringLiteral("切込砕石");
    // This name ties the record to the bands stored above; ToForm gets the sieves to show through
    // it.
    f.Record().MOVD.RyudoKikakuName = QStringLiteral("[5]三段");
    f.ToForm();
    // Drawn before the record has any passings, this picture is the baseline: the same bands and
    // the same size, without a curve.
    const QImage empty = f.Image1->pixmap().toImage();
    ASSERT_EQ(f.Ad1->rowCount(), 4); // the title row and the three banded sieves

    // The passings fall in steps of 5, from 100 at index 0 to 15 at index 17, so the banded sieves
    // at 7, 10 and 17 get 65, 50 and 15.
    for (int p = 0; p < 18; ++p)
        f.Record().MOVD.Ryudo[p] = QString::number(100 - 5 * p);
    f.ToForm();
    const QImage curve = f.Image1->pixmap().toImage();
    EXPECT_NE(curve, empty);
    // The bands were set on an object shared by all callers, so it is released to keep them out of
    // later tests.
    FreeHinkanRyudoKikaku();
}

} // namespace

namespace {

// Counts the stored combinations. The argument is appended to the statement as it stands, so it
// must be a complete where clause, or empty to count the whole table.
int synthesisRows(const QString &where)
{
    auto db = CreateDBConnection(GetFileDBName());
    db->Query.setSql(QStringLiteral("select count(*) as N from MITUDOGOUSEIDATA ") + where);
    db->Query.open();
    return int(db->Query.fieldInteger(QStringLiteral("N")));
}

} // namespace

// Data an older program stored under the project code with blanks around it (" K1") is K1's: loaded, stored over
// and deleted by K1; an いいえ to the overwrite leaves its row as it was.
TEST_F(MitsudoOVDataTest, DataStoredUnderAPaddedProjectCodeIsTheProjects)
{
    TMitsudoOVData ov;
    // Refills only the key fields, so it can be called between steps without disturbing the
    // figures in the record.
    const auto key = [&] {
        ov.MOVD.CODE = QStringLiteral("K1");
        ov.MOVD.Koujimei = QStringLiteral("本線工事");
        ov.MOVD.fZairyoName = QStringLiteral("切込砕石");
        ov.MOVD.Shikenbi = day(2024, 7, 1);
    };
    key();
    ov.MOVD.GouseiHyoukan = QStringLiteral("2.632");
    {
        ScriptedResponder none;
        ASSERT_TRUE(ov.PutData());
    }
    const QString padded = QStringLiteral("where KOUJIID=' K1'");
    {
        auto db = CreateDBConnection(GetFileDBName());
        // Without a where clause this changes the whole table, which holds just the one row stored
        // above.
        db->Query.setSql(QStringLiteral("update MITUDOGOUSEIDATA set KOUJIID=' K1'"));
        db->Query.execSql();
    }
    ov.GetData();
    EXPECT_EQ(ov.MOVD.GouseiHyoukan.str(), "2.632") << "loaded";

    key();
    ov.MOVD.GouseiHyoukan = QStringLiteral("9.999");
    {
        ScriptedResponder r;
        r.answer(platform::mrNo);
        EXPECT_FALSE(ov.PutData());
    }
    // The exact match on ' K1' shows that after いいえ the row is not only still there but still
    // under its padded code.
    EXPECT_EQ(synthesisRows(padded), 1) << "いいえ";
    {
        ScriptedResponder r;
        r.answer(platform::mrYes);
        EXPECT_TRUE(ov.PutData());
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データを上書き保存しますか？")});
    }
    // The whole table is counted here: a store that wrote K1 and left ' K1' in place would give 2.
    EXPECT_EQ(synthesisRows({}), 1) << "replaced, not beside it";
    ov.GetData();
    EXPECT_EQ(ov.MOVD.GouseiHyoukan.str(), "9.999");

    {
        auto db = CreateDBConnection(GetFileDBName());
        // The code is padded again so that deletion too starts from a padded row, whichever code
        // the overwrite stored.
        db->Query.setSql(QStringLiteral("update MITUDOGOUSEIDATA set KOUJIID=' K1'"));
        db->Query.execSql();
    }
    key();
    ov.DeleteData();
    EXPECT_EQ(synthesisRows({}), 0) << "deleted";
}
