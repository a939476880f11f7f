// The final site mix table's calculations (weighing masses with the box decimals, recorded masses per scale in box
// and per-kind mode, hand-entered totals, the choice and reading of the per-kind settings) and the digit settings
// window that writes them.
#include <memory>

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "calc/sitemix/TSaisyuGenbaHaigoHyo.h"
#include "calc/sitemix/TfGenbaKetaSet.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Grid.h"
#include "record/TIPData.h"
#include "support/GridInput.h"
#include "support/ScriptedResponder.h"

using sitemix::TFinalDigits;
using sitemix::THaigoHyoLine;
using sitemix::TSaisyuGenbaHaigoHyo;

namespace {

class FinalSiteMixTable : public ::testing::Test {
protected:
    std::unique_ptr<TIPData> data = std::make_unique<TIPData>();
    TIPData &d = *data;
    std::vector<THaigoHyoLine> rows;
    THaigoHyoLine total;
    std::array<int, 19> order{};
    TFinalDigits digits;

    TSaisyuGenbaHaigoHyo table() { return TSaisyuGenbaHaigoHyo(d, order, rows, total, digits); }

    // A material row of both the site mix table (block 0) and the final table, with its weighing mass.
    void add(const QString &name, const QString &mass, int position)
    {
        TIGenbaHaigoHyoRow &site = d.IGenbaHaigoHyo[0].IRow[rows.size()];
        site.IName = name;
        site.IKeijuryo = mass;
        site.IKijuryo = QStringLiteral("copied");
        order[rows.size()] = position;
        rows.push_back({name, {QString(), QString(), QString(), mass, QStringLiteral("copied")}});
    }
    QStringList recorded() const
    {
        QStringList v;
        for (const THaigoHyoLine &r : rows)
            v << r.V[4];
        return v;
    }
    void threeBins(const QString &mass)
    {
        for (int j = 0; j < 3; ++j) {
            d.Plant.BinName[0][j] = QStringLiteral("%1B").arg(j + 1);
            add(QStringLiteral("%1B").arg(j + 1), mass, j + 1);
        }
    }
};

// Three bins of 10.04 kg at positions 1, 2, 3 with ⑤ = 1: the running sum rounded at every step when the recycled
// aggregates are weighed with the bins, kept exact (and shown rounded) when they are weighed on their own.
TEST_F(FinalSiteMixTable, RunningSumsOfTheBins)
{
    threeBins(QStringLiteral("10.04"));
    digits.Kiroku = 1;
    d.IGenbaHaigoHyo[0].IRuikeiSaiseiNomi = 1;
    table().RecordedMasses(false);
    EXPECT_EQ(recorded(), (QStringList{"10.0", "20.0", "30.0"}));
    d.IGenbaHaigoHyo[0].IRuikeiSaiseiNomi = 0;
    table().RecordedMasses(false);
    EXPECT_EQ(recorded(), (QStringList{"10.0", "20.1", "30.1"}));
    // The total follows the weighing-mass total in box mode without "全ての材料".
    total.V[3] = QStringLiteral("30.12");
    table().RecordedMasses(false);
    EXPECT_EQ(total.V[4], QStringLiteral("30.12"));
}

// Bins sharing a weighing position, recycled aggregates weighed on their own: the bins are put in order by a
// selection sort that swaps, so a bin moved forward sends the one it replaces behind its equals.
TEST_F(FinalSiteMixTable, TiedPositionsFollowTheSwappingSort)
{
    struct Case {
        std::array<int, 4> positions;
        QStringList expected; // recorded masses of 1B..4B
    };
    const Case cases[] = {
        // 4B first; then 2B, 3B and 1B (1B swapped to the end), not 1B, 2B, 3B.
        {{2, 2, 2, 1}, {"969.0", "288.0", "618.0", "91.0"}},
        // 3B first, swapped with 1B: then 2B before 1B (a stable sort weighs 1B before 2B).
        {{2, 2, 1, 3}, {"878.0", "527.0", "330.0", "969.0"}},
        // No tie: plain order of the positions.
        {{4, 3, 2, 1}, {"969.0", "618.0", "421.0", "91.0"}},
        // All tied: slot order.
        {{1, 1, 1, 1}, {"351.0", "548.0", "878.0", "969.0"}},
    };
    const QString masses[] = {QStringLiteral("351"), QStringLiteral("197"), QStringLiteral("330"),
                              QStringLiteral("91")};
    for (const Case &c : cases) {
        rows.clear();
        for (int j = 0; j < 4; ++j) {
            d.Plant.BinName[0][j] = QStringLiteral("%1B").arg(j + 1);
            add(QStringLiteral("%1B").arg(j + 1), masses[j], c.positions[size_t(j)]);
        }
        digits.Kiroku = 1;
        d.IGenbaHaigoHyo[0].IRuikeiSaiseiNomi = 0;
        table().RecordedMasses(false);
        EXPECT_EQ(recorded(), c.expected) << c.positions[0] << c.positions[1] << c.positions[2] << c.positions[3];
    }
}

TEST_F(FinalSiteMixTable, GlassBinAndEmptyMassesKeepTheirOwnSums)
{
    d.IGenbaHaigoHyo[0].IRuikeiSaiseiNomi = 1;
    d.Plant.BinName[0][0] = QStringLiteral("1B");
    d.Plant.BinName[0][1] = QStringLiteral("ｶﾞﾗｽ");
    d.Plant.BinName[0][2] = QStringLiteral("2B");
    d.Plant.BinName[0][3] = QStringLiteral("3B");
    add(QStringLiteral("1B"), QStringLiteral("300"), 1);
    add(QStringLiteral("ｶﾞﾗｽ"), QStringLiteral("40"), 2);
    add(QStringLiteral("2B"), QStringLiteral("0"), 3);
    add(QStringLiteral("3B"), QStringLiteral("100"), 4);
    table().RecordedMasses(false);
    EXPECT_EQ(recorded(), (QStringList{"300.00", "40.00", "", "400.00"}));
}

// Box mode, "全ての材料" off: asphalt at 1 (50.0 kg), modifier at 2 (2.5 kg).
TEST_F(FinalSiteMixTable, BinderScaleCumulatesOrNot)
{
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス");
    d.KaisituKikaku[0].kaisituName = QStringLiteral("改質剤");
    add(QStringLiteral("ストアス"), QStringLiteral("50.0"), 1);
    add(QStringLiteral("改質剤"), QStringLiteral("2.5"), 2);
    d.IGenbaHaigoHyo[0].IRuikeiAs = 0;
    table().RecordedMasses(false);
    EXPECT_EQ(recorded(), (QStringList{"50.00", "52.50"}));
    d.IGenbaHaigoHyo[0].IRuikeiAs = 1;
    table().RecordedMasses(false);
    EXPECT_EQ(recorded(), (QStringList{"50.00", "2.50"}));
}

TEST_F(FinalSiteMixTable, FillerScaleLeavesTheSiteMixTableAlone)
{
    d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
    d.TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("繊維");
    d.GanryoKikaku[0].GanryoName = QStringLiteral("顔料");
    add(QStringLiteral("石粉"), QStringLiteral("30"), 1);
    add(QStringLiteral("繊維"), QStringLiteral("1.234"), 1);
    add(QStringLiteral("顔料"), QStringLiteral("5"), 0);
    d.IGenbaHaigoHyo[0].IRuikeiIsiko = 1;
    table().RecordedMasses(false);
    EXPECT_EQ(recorded(), (QStringList{"30.00", "1.23", "5.00"}));
    EXPECT_EQ(d.IGenbaHaigoHyo[0].IRow[1].IKijuryo.str(), QStringLiteral("copied"));
    // Stone dust cumulating: the additive material keeps what it had.
    d.IGenbaHaigoHyo[0].IRuikeiIsiko = 0;
    rows[1].V[4] = QStringLiteral("copied");
    table().RecordedMasses(false);
    EXPECT_EQ(recorded(), (QStringList{"30.00", "copied", "5.00"}));
}

TEST_F(FinalSiteMixTable, WeighingMassesWithTheBoxDecimals)
{
    threeBins(QStringLiteral("10.04"));
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス");
    add(QStringLiteral("ストアス"), QStringLiteral("0.456"), 1);
    d.IGenbaHaigoHyo[0].IRuikeiSaiseiNomi = 1;
    digits.Keiryo = 1;
    digits.Kiroku = 1;
    table().WeighingMasses();
    // Only the aggregate takes the box decimals unless they apply to every material.
    EXPECT_EQ(rows[0].V[3], QStringLiteral("10.0"));
    EXPECT_EQ(rows[3].V[3], QStringLiteral("0.456"));
    EXPECT_EQ(total.V[3], QStringLiteral("30.46"));
    EXPECT_EQ(recorded(), (QStringList{"10.0", "20.0", "30.0", "0.46"}));

    digits.AllMaterials = true;
    table().WeighingMasses();
    EXPECT_EQ(rows[3].V[3], QStringLiteral("0.5"));
    EXPECT_EQ(total.V[3], QStringLiteral("30.5"));
    table().RecordedMasses(false);
    EXPECT_EQ(total.V[4], QStringLiteral("30.5"));
    EXPECT_EQ(recorded(), (QStringList{"10.0", "20.0", "30.0", "0.5"}));

    // A total entered by hand: the column's sum.
    rows[0].V[2] = QStringLiteral("60.5");
    rows[1].V[2] = QStringLiteral("39.5");
    table().TotalEntered(3, false);
    EXPECT_EQ(total.V[2], QStringLiteral("100.00"));
}

TEST_F(FinalSiteMixTable, PerKindDecimalsFromTheSettingOfTheMix)
{
    struct Case {
        const char *what;
        bool recycled, modifier;
        const char *setting;
    };
    for (const Case &c : {Case{"new", false, false, "SaisyuGenbaKetaListShinzai"},
                          Case{"modifier", false, true, "SaisyuGenbaKetaListShinzaiTenkazai"},
                          Case{"recycled", true, true, "SaisyuGenbaKetaList"}}) {
        SCOPED_TRACE(c.what);
        d = TIPData{};
        d.SaikotuKikaku[0].SaikotuName = c.recycled ? QStringLiteral("再生") : QString();
        d.KaisituKikaku[1].kaisituName = c.modifier ? QStringLiteral("改質剤") : QString();
        EXPECT_EQ(TFinalDigits::PerKindSettingName(d), QString::fromLatin1(c.setting));
    }

    d = TIPData{};
    EXPECT_EQ(TFinalDigits::ReadPerKind(d), (std::array<int, 8>{2, 2, 2, 2, 2, 2, 2, 2}));
    WriteSettingString(QStringLiteral("SaisyuGenbaKetaListShinzai"), QStringLiteral("1\t2\t2\t0\t2\t2\t2\t1\t"));
    digits.PerKind = TFinalDigits::ReadPerKind(d);
    threeBins(QStringLiteral("10.04"));
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス");
    add(QStringLiteral("ストアス"), QStringLiteral("20.6"), 1);
    d.IGenbaHaigoHyo[0].IRuikeiAs = 1;
    table().RecordedMasses(true);
    EXPECT_EQ(recorded(), (QStringList{"10.0", "20.1", "30.1", "21"}));
    EXPECT_EQ(total.V[4], QStringLiteral("50.7"));

    for (const char *bad : {"1\t2\t2\t", "1\tx\t2\t2\t2\t2\t2\t2\t"}) {
        WriteSettingString(QStringLiteral("SaisyuGenbaKetaListShinzai"), QString::fromLatin1(bad));
        EXPECT_THROW(TFinalDigits::ReadPerKind(d), platform::CommandError) << bad;
    }
}

// A number of decimals is a whole number, typed through the window system: "abc" and "1.5" are refused, naming
// the kind, and the cell keeps its digits.
TEST(GenbaKetaSet, DigitsTakeWholeNumbersOnly)
{
    TfGenbaKetaSet form;
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    r.window(QStringLiteral("TfGenbaKetaSet"), [&](QWidget *w) {
        auto *f = static_cast<TfGenbaKetaSet *>(w);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        for (const char *typed : {"abc", "1.5", "３"}) {
            f->Ad2->setFocus();
            f->Ad2->setCurrentCell(2, 1);
            gridinput::type(*f->Ad2, QStringLiteral("x"));
            gridinput::key(*f->Ad2, Qt::Key_Backspace);
            gridinput::type(*f->Ad2, QString::fromUtf8(typed));
            gridinput::key(*f->Ad2, Qt::Key_Return);
        }
        f->BitBtn1->click();
        return platform::mrNone;
    });
    EXPECT_EQ(form.showModal(), platform::mrOk);
    EXPECT_EQ(ReadSettingString(QStringLiteral("SaisyuGenbaKetaListShinzai")), QStringLiteral("2\t2\t3\t2\t2\t2\t2\t2\t"));
    ASSERT_EQ(r.texts().size(), 2);
    for (const QString &text : r.texts())
        EXPECT_TRUE(text.contains(QStringLiteral("「石粉・顔料の桁数（1行目）」"))) << text.toStdString();
}

TEST(GenbaKetaSet, ShowsAndStoresTheThreeSettings)
{
    WriteSettingString(QStringLiteral("SaisyuGenbaKetaListShinzai"), QStringLiteral("0\t1\t"));
    TfGenbaKetaSet form;
    EXPECT_EQ(TfGenbaKetaSet::Instance(), &form);
    ScriptedResponder r;
    r.window(QStringLiteral("TfGenbaKetaSet"), [](QWidget *w) {
        auto *f = static_cast<TfGenbaKetaSet *>(w);
        EXPECT_EQ(f->Ad1->cells(0, 0), QStringLiteral("ビン"));
        EXPECT_EQ(f->Ad2->cells(7, 0), QStringLiteral("合材合計"));
        // A stored text of two pieces fills the first two cells; everything else starts at "2".
        EXPECT_EQ(f->Ad2->cells(0, 1), QStringLiteral("0"));
        EXPECT_EQ(f->Ad2->cells(1, 1), QStringLiteral("1"));
        EXPECT_EQ(f->Ad2->cells(2, 1), QStringLiteral("2"));
        EXPECT_EQ(f->Ad2->cells(7, 2), QStringLiteral("2"));
        EXPECT_EQ(f->Ad1->cells(0, 1), QStringLiteral("2"));
        EXPECT_FALSE(f->CheckBox1->isChecked());
        f->Ad1->setCells(0, 1, QStringLiteral("1"));
        f->CheckBox1->setChecked(true);
        f->BitBtn1->click();
        return platform::mrNone;
    });
    EXPECT_EQ(form.showModal(), platform::mrOk);
    EXPECT_EQ(ReadSettingString(QStringLiteral("SaisyuGenbaKetaList")), QStringLiteral("1\t2\t2\t2\t2\t2\t2\t2\t"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("SaisyuGenbaKetaListShinzai")), QStringLiteral("0\t1\t2\t2\t2\t2\t2\t2\t"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("SaisyuGenbaKetaFlg")), QStringLiteral("True"));

    // Closed without "OK": the settings stay.
    r.window(QStringLiteral("TfGenbaKetaSet"), [](QWidget *w) {
        static_cast<TfGenbaKetaSet *>(w)->CheckBox1->setChecked(false);
        return platform::mrCancel;
    });
    form.showModal();
    EXPECT_EQ(ReadSettingString(QStringLiteral("SaisyuGenbaKetaFlg")), QStringLiteral("True"));
}

} // namespace
