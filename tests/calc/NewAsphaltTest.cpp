// The new asphalt amount: outer percentages and the parts of the binder per asphalt content, the content
// shortcut, what is stored, and the window that shows it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "StepWindowSupport.h"
#include "calc/mix/TFormSinAsRyo.h"
#include "calc/mix/TSinAsRyo.h"
#include "platform/Grid.h"
#include "support/GridInput.h"
#include "support/ScriptedResponder.h"

using platform::mrNone;
using platform::mrOk;
using R = TSinAsRyo;

namespace {

class NewAsphalt : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        d().KongoubutuName = QStringLiteral("再生密粒13");
        d().SinkotuKikaku[3].SinkotuName = QStringLiteral("6号砕石");
    }
    // Recycled aggregate p in blend column col with blend ratio ratio (as entered) and old asphalt content a.
    void recycled(int p, int col, const char *ratio, const char *a)
    {
        d().SaikotuKikaku[p].SaikotuName = QStringLiteral("再生骨材%1").arg(p + 1);
        d().IKotuhaigo.ISaikotuIndex[p] = col;
        d().IHijyuHosei.IHosei = 1;
        d().IHijyuHosei.IGrid1[col][1] = QString::fromLatin1(ratio);
        d().SaikotuData[p].Sikenti[0] = QString::fromLatin1(a);
    }
    static TSinAsRyoSheet sheetWith(const QString &content, const QString &k1 = {})
    {
        TSinAsRyoSheet s;
        s.at(1, R::RowAsUti) = content;
        s.k1 = k1;
        return s;
    }
};

struct ColumnCase {
    const char *what;
    const char *oldAsphalt; // of recycled aggregate 1 ("" = no recycled aggregate)
    const char *k1;         // modifier 1 ratio ("-" = no modifier)
    const char *typedM1;    // outer modifier typed in row 6
    const char *content;
    // rows 2, 3 (column 3), 4 (column 3), 5, 6, 7
    const char *soto, *old, *saiten, *sinAs, *m1Soto, *m1Uti;
};

TEST_F(NewAsphalt, ColumnOfOneContent)
{
    const ColumnCase cases[] = {
        {"plain", "", "-", "", "5.0", "5.26", "0.00", "0.00", "5.26", "", ""},
        // 30 / 0.95 − 30 = 1.578… → 1.58 of old asphalt; the additive is 10 % of it.
        {"recycled", "5.0", "-", "", "5.0", "5.26", "1.58", "0.16", "3.52", "", ""},
        {"modifier by ratio", "5.0", "3", "", "5.0", "5.26", "1.58", "0.16", "3.36", "0.16", "0.15"},
        {"modifier typed", "", "", "0.5", "5.0", "5.26", "0.00", "0.00", "4.76", "0.50", "0.50"},
        {"no content", "5.0", "3", "", "", "", "1.58", "0.16", "", "", ""},
        {"not a number", "", "-", "", "abc", "", "0.00", "0.00", "", "", ""},
        // Mended: all binder has no outer percentage, an aggregate of pure old asphalt no aggregate part.
        {"content 100 %", "", "-", "", "100", "", "0.00", "0.00", "", "", ""},
        {"old asphalt 100 %", "100", "-", "", "5.0", "5.26", "", "", "", "", ""},
    };
    for (const ColumnCase &c : cases) {
        SCOPED_TRACE(c.what);
        FreePrintHaigoritu();
        d().SinkotuKikaku[3].SinkotuName = QStringLiteral("6号砕石");
        d().ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("10");
        if (*c.oldAsphalt)
            recycled(0, 2, "30.0", c.oldAsphalt);
        if (QString::fromLatin1(c.k1) != QStringLiteral("-"))
            d().KaisituKikaku[0].kaisituName = QStringLiteral("SBS");
        TSinAsRyoSheet s = sheetWith(QString::fromLatin1(c.content), QString::fromLatin1(c.k1));
        s.at(1, R::RowKai1Soto) = QString::fromLatin1(c.typedM1);
        R::Keisan(d(), s);
        EXPECT_EQ(s.at(1, R::RowAsSoto), QString::fromLatin1(c.soto));
        EXPECT_EQ(s.at(3, R::RowKyuAs), QString::fromLatin1(c.old));
        EXPECT_EQ(s.at(3, R::RowSaiten), QString::fromLatin1(c.saiten));
        EXPECT_EQ(s.at(1, R::RowSinAs), QString::fromLatin1(c.sinAs));
        EXPECT_EQ(s.at(1, R::RowKai1Soto), QString::fromLatin1(c.m1Soto));
        EXPECT_EQ(s.at(1, R::RowKai1Uti), QString::fromLatin1(c.m1Uti));
    }
}

TEST_F(NewAsphalt, OldAsphaltOfEachRecycledAggregateAndTheAdditiveRules)
{
    recycled(0, 2, "30.0", "5.0");  // 1.58
    recycled(1, 3, "10.0", "10.0"); // 10 / 0.9 − 10 = 1.11
    d().IHijyuHosei.IHosei = 0;     // corrected ratios (cell 4) count, not the ratios entered
    d().IHijyuHosei.IGrid1[2][4] = QStringLiteral("20.0"); // 1.05
    d().IHijyuHosei.IGrid1[3][4] = QStringLiteral("10.0");
    d().ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("10");
    TSinAsRyoSheet s = sheetWith(QStringLiteral("5.0"));
    R::Keisan(d(), s);
    EXPECT_EQ(s.at(3, R::RowKyuAs), QStringLiteral("2.16"));
    EXPECT_EQ(s.at(3, R::RowSaiten), QStringLiteral("0.22"));

    // An amount below 0 (a hand-typed one, an older mix file) gives no additive and is said with its step.
    d().ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("-2.0");
    R::Keisan(d(), s);
    EXPECT_EQ(s.at(3, R::RowSaiten), QString());
    EXPECT_TRUE(s.impossible.contains(QStringLiteral("「再生添加量の計算」の添加量 -2.0％"))) << s.impossible.toStdString();
    d().ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("10");

    // Method 2 and a mix of recycled aggregate only take no recycling additive.
    d().ISaitenkaryo.IHouhou = 2;
    R::Keisan(d(), s);
    EXPECT_EQ(s.at(3, R::RowSaiten), QString());
    EXPECT_EQ(s.at(1, R::RowSinAs), QStringLiteral("3.10"));
    d().ISaitenkaryo.IHouhou = 0;
    d().SinkotuKikaku[3].SinkotuName.clear();
    R::Keisan(d(), s);
    EXPECT_EQ(s.at(3, R::RowSaiten), QString());
}

TEST_F(NewAsphalt, TwoModifiersAndThreeDecimals)
{
    d().KaisituKikaku[0].kaisituName = QStringLiteral("SBS");
    d().KaisituKikaku[1].kaisituName = QStringLiteral("SBR");
    TSinAsRyoSheet s = sheetWith(QStringLiteral("5.0"), QStringLiteral("3"));
    s.k2 = QStringLiteral("5");
    R::Keisan(d(), s);
    EXPECT_EQ(s.at(1, R::RowKai2Soto), QStringLiteral("0.26")); // 5.26 × 5 %
    EXPECT_EQ(s.at(1, R::RowKai2Uti), QStringLiteral("0.25"));
    EXPECT_EQ(s.at(1, R::RowSinAs), QStringLiteral("4.84"));   // 5.26 − 0.16 − 0.26

    WriteSettingString(QStringLiteral("KaisituKetaCheck"), QStringLiteral("true"));
    R::Keisan(d(), s);
    EXPECT_EQ(s.at(1, R::RowAsSoto), QStringLiteral("5.263"));
    EXPECT_EQ(s.at(1, R::RowKai1Soto), QStringLiteral("0.158"));
    EXPECT_EQ(s.at(1, R::RowKai2Uti), QStringLiteral("0.250"));
    // The new asphalt to the decimals of the outer content it is taken from: the parts add up to 5.263.
    EXPECT_EQ(s.at(1, R::RowKai2Soto), QStringLiteral("0.263"));
    EXPECT_EQ(s.at(1, R::RowSinAs), QStringLiteral("4.842"));
}

TEST_F(NewAsphalt, AdditiveMaterials)
{
    d().TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("中温化剤");
    d().TenkaZairyouKikakuData[0].Kubun = 0; // on the asphalt
    d().TenkaZairyouKikaku[1].ZairyoName = QStringLiteral("繊維");
    d().TenkaZairyouKikakuData[1].Kubun = 1; // on the mixture
    TSinAsRyoSheet s = sheetWith(QStringLiteral("5.0"));
    s.at(2, R::RowAsUti) = QStringLiteral("5.5");
    s.k3 = QStringLiteral("5");
    s.at(1, R::RowTenka2) = QStringLiteral("0.3");
    s.at(4, R::RowTenka1) = QStringLiteral("9.99"); // a column without a content
    s.at(1, R::RowTenka3) = QStringLiteral("1");    // an unnamed slot
    R::Keisan(d(), s);
    EXPECT_EQ(s.at(1, R::RowTenka1), QStringLiteral("0.25"));
    EXPECT_EQ(s.at(2, R::RowTenka1), QStringLiteral("0.28")); // 0.275
    EXPECT_EQ(s.at(4, R::RowTenka1), QString());
    EXPECT_EQ(s.at(1, R::RowTenka2), QStringLiteral("0.3"));
    EXPECT_EQ(s.at(1, R::RowTenka3), QString());
    EXPECT_EQ(R::UsedColumns(s), 2);
}

TEST_F(NewAsphalt, EnterOnTheFirstContentFillsFourMore)
{
    TSinAsRyoSheet s = sheetWith(QStringLiteral("5.0"));
    s.at(3, R::RowAsUti) = QStringLiteral("8.0");
    EXPECT_TRUE(R::FillContents(s));
    QStringList row;
    for (int c = 1; c <= 6; ++c)
        row << s.at(c, R::RowAsUti);
    EXPECT_EQ(row, (QStringList{"5.0", "5.5", "8.0", "6.5", "7.0", ""}));
    TSinAsRyoSheet none = sheetWith(QStringLiteral("0"));
    EXPECT_FALSE(R::FillContents(none));
    EXPECT_TRUE(none.at(2, R::RowAsUti).isEmpty());
}

TEST_F(NewAsphalt, StoredContentsHaveOneDecimal)
{
    TSinAsRyoSheet s = sheetWith(QStringLiteral("4.26"));
    s.at(2, R::RowAsUti) = QStringLiteral("abc");
    s.at(9, R::RowAsUti) = QStringLiteral("6");
    s.k1 = QStringLiteral("3");
    s.at(3, R::RowKyuAs) = QStringLiteral("1.58");
    R::ToRecord(s, d());
    EXPECT_EQ(d().ISinAsRyo.ISaiAsUti[0].str(), QStringLiteral("4.3"));
    EXPECT_EQ(d().ISinAsRyo.ISaiAsUti[1].str(), QString());
    EXPECT_EQ(d().ISinAsRyo.ISaiAsUti[8].str(), QStringLiteral("6.0"));
    EXPECT_EQ(d().ISinAsRyo.IKonnyuRitu1.str(), QStringLiteral("3"));
    EXPECT_EQ(d().ISinAsRyo.IKyuAsSoto.str(), QStringLiteral("1.58"));
    const TSinAsRyoSheet back = R::FromRecord(d());
    EXPECT_EQ(back.at(1, R::RowAsUti), QStringLiteral("4.3"));
    EXPECT_EQ(back.at(3, R::RowKyuAs), QStringLiteral("1.58"));
}

// --- the window ---------------------------------------------------------------------------------------------------

int newAsphaltShow(TFormSinAsRyo &form, const std::function<void(TFormSinAsRyo &)> &act)
{
    ScriptedResponder r;
    r.window(QStringLiteral("TFormSinAsRyo"), [&](QWidget *) {
        act(form);
        return mrNone;
    });
    return form.showModal();
}

TEST_F(NewAsphalt, WindowFillsContentsOnEnterAndStoresThemOnNext)
{
    d().TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("繊維");
    d().TenkaZairyouKikakuData[0].Kubun = 1;
    TFormSinAsRyo form;
    EXPECT_EQ(newAsphaltShow(form,
                   [](TFormSinAsRyo &f) {
                       EXPECT_EQ(f.windowTitle(), QStringLiteral("新アス量の計算：再生密粒13.G07"));
                       // Without recycled aggregate the old asphalt, additive and new asphalt rows are hidden,
                       // and so are the rows of the unnamed modifiers.
                       EXPECT_EQ(f.Ad1->cells(0, 1), QStringLiteral("アスファルト量"));
                       EXPECT_EQ(f.Ad1->rowHeights(R::RowKyuAs), 0);
                       EXPECT_EQ(f.Ad1->rowHeights(R::RowKai1Soto), 0);
                       EXPECT_GT(f.Ad1->rowHeights(R::RowTenka1), 0);
                       EXPECT_FALSE(f.Edit1->isEnabled());
                       EXPECT_FALSE(f.Edit3->isEnabled()); // no additive on the asphalt

                       f.Ad1->setCells(1, 1, QStringLiteral("5.0"));
                       f.Ad1->setCurrentCell(1, 1);
                       f.Ad1->setFocus();
                       gridinput::key(*f.Ad1, Qt::Key_Return);
                       EXPECT_EQ(f.Ad1->cells(5, 1), QStringLiteral("7.0"));
                       EXPECT_EQ(f.Ad1->cells(5, 2), QStringLiteral("7.53"));
                       // One amount of the additive on the mixture for the five contents.
                       EXPECT_EQ(f.Ad1->columnSpan(R::RowTenka1, 1), 5);
                       f.Ad1->setCells(1, 1, QStringLiteral("4.26"));
                       f.NextButton->click();
                   }),
              mrOk);
    const TISinAsRyo &s = d().ISinAsRyo;
    QStringList stored;
    for (const auto &t : s.ISaiAsUti)
        stored << t.str();
    EXPECT_EQ(stored, (QStringList{"4.3", "5.5", "6.0", "6.5", "7.0", "", "", "", ""}));
    EXPECT_EQ(s.ISaiAsSoto[1].str(), QStringLiteral("5.82"));

    // A second visit shows what was stored; "閉じる" stores nothing.
    TFormSinAsRyo again;
    newAsphaltShow(again, [](TFormSinAsRyo &f) {
        EXPECT_EQ(f.Ad1->cells(1, 1), QStringLiteral("4.3"));
        f.Ad1->setCells(1, 1, QStringLiteral("9.0"));
        CloseDiscarding(f.CloseButton);
    });
    EXPECT_EQ(d().ISinAsRyo.ISaiAsUti[0].str(), QStringLiteral("4.3"));
}

TEST_F(NewAsphalt, WindowWithRecycledAggregateAndModifier)
{
    recycled(0, 2, "30.0", "5.0");
    d().KaisituKikaku[0].kaisituName = QStringLiteral("SBS");
    d().ISinAsRyo.ISaiAsUti[0] = QStringLiteral("5.0");
    TFormSinAsRyo form;
    newAsphaltShow(form, [](TFormSinAsRyo &f) {
        EXPECT_EQ(f.Ad1->cells(0, 1), QStringLiteral("再生アスファルト量 (内割)"));
        EXPECT_EQ(f.Ad1->cells(0, R::RowKai1Uti), QStringLiteral("改質剤量 SBS (内割)"));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("再生アス量の"));
        EXPECT_GT(f.Ad1->rowHeights(R::RowKyuAs), 0);
        EXPECT_EQ(f.Ad1->cells(3, R::RowKyuAs), QStringLiteral("1.58"));
        EXPECT_EQ(f.Ad1->cells(1, R::RowSinAs), QStringLiteral("3.68")); // 5.26 − 1.58, no additive rate
        // Typing a ratio recomputes at once.
        f.Edit1->setText(QStringLiteral("3"));
        emit f.Edit1->textEdited(f.Edit1->text());
        EXPECT_EQ(f.Ad1->cells(1, R::RowKai1Soto), QStringLiteral("0.16"));
        EXPECT_EQ(f.Ad1->cells(1, R::RowSinAs), QStringLiteral("3.52"));
        CloseDiscarding(f.CloseButton);
    });
}

// Designs whose binder cannot be: the window says which entry makes it so beside the greyed-out "次へ＞", shows no
// impossible figure, and stores nothing of it (neither by "次へ＞" nor by keeping the entries on closing).
TEST_F(NewAsphalt, ImpossibleDesignsAreSaidAndNeverStored)
{
    struct Case {
        const char *what;
        const char *ratio, *oldAsphalt; // recycled aggregate 1 in blend column 2
        const char *content;
        const char *k1, *k2, *k3;       // modifier ratios (named when given), additive on the asphalt
        const char *said;               // a part of the reason
    };
    const Case cases[] = {
        {"old asphalt beyond the content", "100.0", "5.0", "3.5", "", "", "", "新アスファルト量が -1.63％"},
        // The content as its field shows it, with its decimal.
        {"old asphalt beyond a whole-number content", "100.0", "5.0", "4", "", "", "", "アスファルト量 4.0％ では新アスファルト量が -1.09％"},
        {"an old-asphalt content near 100 %", "30.0", "99.9", "5.0", "", "", "", "新アスファルト量が"},
        {"an aggregate of old asphalt only", "30.0", "100", "5.0", "", "", "", "旧アス含有量 100％"},
        {"a negative old-asphalt content", "30.0", "-5", "5.0", "", "", "", "旧アス含有量 -5％"},
        {"modifiers beyond the asphalt", "30.0", "5.0", "5.0", "60", "50", "", "合計 110％"},
        {"an additive beyond the asphalt", "30.0", "5.0", "5.0", "", "", "150", "添加材料（Asに対して）の添加率 150％"},
        {"a negative content", "30.0", "5.0", "-3", "", "", "", "アスファルト量（1） -3％"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FreePrintHaigoritu();
        d().KongoubutuName = QStringLiteral("再生密粒13");
        recycled(0, 2, c.ratio, c.oldAsphalt);
        if (*c.k1)
            d().KaisituKikaku[0].kaisituName = QStringLiteral("SBS");
        if (*c.k2)
            d().KaisituKikaku[1].kaisituName = QStringLiteral("SBR");
        if (*c.k3) {
            d().TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("中温化剤");
            d().TenkaZairyouKikakuData[0].Kubun = 0;
        }
        d().ISinAsRyo.ISaiAsUti[0] = QStringLiteral("5.0"); // stored before: stays
        TFormSinAsRyo form;
        EXPECT_EQ(newAsphaltShow(form,
                                 [&](TFormSinAsRyo &f) {
                                     f.Edit1->setText(QString::fromLatin1(c.k1));
                                     f.Edit2->setText(QString::fromLatin1(c.k2));
                                     f.Edit3->setText(QString::fromLatin1(c.k3));
                                     f.Ad1->setCells(1, R::RowAsUti, QString::fromLatin1(c.content));
                                     emit f.Ad1->editingDone(1, R::RowAsUti);
                                     const QString said = QString::fromUtf8(c.said);
                                     EXPECT_TRUE(f.NextReason->text().contains(said))
                                         << f.NextReason->text().toStdString();
                                     EXPECT_FALSE(f.NextButton->isEnabled());
                                     // No negative figure anywhere in the table.
                                     for (int col = 1; col <= 9; ++col)
                                         for (int row = 2; row < TSinAsRyoSheet::kRows; ++row)
                                             EXPECT_FALSE(f.Ad1->cells(col, row).startsWith(QLatin1Char('-')))
                                                 << col << "," << row;
                                     f.NextButton->click(); // greyed out: nothing happens
                                     EXPECT_TRUE(f.isVisible());
                                     CloseDiscarding(f.CloseButton);
                                 }),
                  platform::mrCancel);
        EXPECT_EQ(d().ISinAsRyo.ISaiAsUti[0].str(), QStringLiteral("5.0"));
        EXPECT_TRUE(d().ISinAsRyo.ISinAsSoto[0].isEmpty());
    }
}

// What is possible though unusual stays computed: a new asphalt of exactly nothing.
TEST_F(NewAsphalt, ANewAsphaltOfNothingIsComputed)
{
    recycled(0, 2, "100.0", "5.0"); // 100 / 0.95 − 100 = 5.26 of old asphalt
    TSinAsRyoSheet s = sheetWith(QStringLiteral("5.0"));
    R::Keisan(d(), s);
    EXPECT_EQ(s.at(1, R::RowSinAs), QStringLiteral("0.00"));
    EXPECT_TRUE(s.impossible.isEmpty()) << s.impossible.toStdString();
}

} // namespace
