// The blend at the set asphalt content: the F/A readjustment of the ordinary blend and the window that stores it.
#include <QAction>
#include <QPushButton>

#include "StepWindowSupport.h"
#include "calc/mix/TSetAsKotuHaigo.h"
#include "calc/mix/TfSetAsKotuHaigoUnit.h"
#include "platform/Grid.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"

using platform::mrNone;
using platform::mrOk;

namespace {

class SetAsBlend : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        base();
    }
    void base()
    {
        d().KongoubutuName = QStringLiteral("密粒度13");
        d().IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        d().IMrsZuhyo.ICenter = QStringLiteral("5.0");
    }
    void blend(std::initializer_list<std::pair<const char *, const char *>> rows)
    {
        int i = 0;
        for (const auto &[name, ratio] : rows) {
            d().IKotuhaigo.IGrid1[i][0] = QString::fromUtf8(name);
            d().IKotuhaigo.IGrid1[i++][1] = QString::fromLatin1(ratio);
        }
    }
    QStringList readjusted() const
    {
        QStringList out;
        for (const auto &r : TSetAsKotuHaigo::SaiKeisan(PrintHaigoritu().PData))
            out << r.name + "=" + r.ratio;
        return out;
    }
};

TEST_F(SetAsBlend, FaReadjustment)
{
    struct Case {
        const char *what;
        const char *fa;
        std::initializer_list<std::pair<const char *, const char *>> blend;
        int fixedSlot; // IRironMax material slot fixed (name and flag), 0 = none
        const char *fixedName;
        QStringList expected;
    };
    const Case cases[] = {
        // F = 1.2 × 5.0 = 6.0 % of filler; the aggregates share 100 − 5 − 6.
        {"plain", "1.2", {{"石粉", "5.0"}, {"砕砂", "40.0"}, {"6号砕石", "55.0"}}, 0, "",
         {"石粉=6.3", "砕砂=39.5", "6号砕石=54.2"}},
        // Every stage's residue to its largest (first) value: 33.3 × 3 → 33.4; 100.1 → 30.0; 100.1 → 31.5.
        {"residues", "1.0", {{"石粉", "4.0"}, {"A", "32.0"}, {"B", "32.0"}, {"C", "32.0"}}, 0, "",
         {"石粉=5.3", "A=31.5", "B=31.6", "C=31.6"}},
        // A fixed aggregate keeps its ordinary ratio in the mixture; the free ones share the rest.
        {"fixed", "1.0", {{"石粉", "4.0"}, {"A", "32.0"}, {"B", "32.0"}, {"C", "32.0"}}, 2, "A",
         {"石粉=5.3", "A=33.7", "B=30.5", "C=30.5"}},
        {"zero and negative ratios", "1.2", {{"石粉", "5.0"}, {"砕砂", "95.0"}, {"Z", "0"}, {"N", "-1"}}, 0, "",
         {"石粉=6.3", "砕砂=93.7", "Z=0.0", "N="}},
        {"no F/A", "", {{"石粉", "5.0"}, {"砕砂", "95.0"}}, 0, "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FreePrintHaigoritu();
        base();
        d().IRironMax.IFbyA = QString::fromLatin1(c.fa);
        blend(c.blend);
        if (c.fixedSlot > 0) {
            d().IRironMax.IZairyoName[c.fixedSlot] = QString::fromUtf8(c.fixedName);
            d().IRironMax.IKoteiCheck[c.fixedSlot - 1] = true;
        }
        EXPECT_EQ(readjusted(), c.expected);
    }
}

// A readjustment no mix can have gives no ratio and says why, naming the F/A or the material: filler beyond what
// the asphalt and the fixed aggregates leave, no set content. An F/A of 0 is no F/A, as the theoretical maximum density takes it.
TEST_F(SetAsBlend, ImpossibleReadjustmentsGiveNoRatio)
{
    struct Case {
        const char *what;
        const char *fa;
        const char *center;
        std::initializer_list<std::pair<const char *, const char *>> blend;
        int fixedSlot;
        const char *said; // "" with no F/A: nothing given, nothing said
    };
    const Case cases[] = {
        {"the filler of F/A 20 beside 5 % of asphalt", "20", "5.0", {{"石粉", "5.0"}, {"砕砂", "95.0"}}, 0,
         "設定アス量 5.0％ で F/A 20 の石粉・顔料（「石粉」）は 100.0％ になり"},
        {"the same with a fixed aggregate", "15", "5.0", {{"石粉", "5.0"}, {"A", "30.0"}, {"B", "65.0"}}, 1,
         "・固定した材料 30.0％ と合わせて 100％ を超えます。この配合で満たせる F/A は 13.00 までです"},
        {"no set content", "1.2", "", {{"石粉", "5.0"}, {"砕砂", "95.0"}}, 0, "設定アス量 0％"},
        {"F/A 0", "0", "5.0", {{"石粉", "5.0"}, {"砕砂", "95.0"}}, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FreePrintHaigoritu();
        base();
        d().IMrsZuhyo.ICenter = QString::fromLatin1(c.center);
        d().IRironMax.IFbyA = QString::fromLatin1(c.fa);
        blend(c.blend);
        if (c.fixedSlot > 0) {
            d().IRironMax.IZairyoName[c.fixedSlot] = QStringLiteral("A");
            d().IRironMax.IKoteiCheck[c.fixedSlot - 1] = true;
        }
        QString why;
        EXPECT_TRUE(TSetAsKotuHaigo::SaiKeisan(PrintHaigoritu().PData, &why).empty());
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.said))) << why.toStdString();
        EXPECT_EQ(why.isEmpty(), !*c.said) << why.toStdString();
    }
}

int setAsBlendShow(TfSetAsKotuHaigoUnit &form, const std::function<void(TfSetAsKotuHaigoUnit &)> &act)
{
    ScriptedResponder r;
    r.window(QStringLiteral("TfSetAsKotuHaigoUnit"), [&](QWidget *) {
        act(form);
        return mrNone;
    });
    return form.showModal();
}

TEST_F(SetAsBlend, WindowReadjustsOnTheFirstVisitAndStoresItsOwnTable)
{
    WriteSettingString(QStringLiteral("value2"), QStringLiteral("1"));
    d().MainRyudo.kikakuti[8] = QStringLiteral("100");
    d().MainRyudo.kikakuti[17] = QStringLiteral("4_8");
    d().SinkotuKikaku[0].SinkotuName = QStringLiteral("砕砂");
    d().SinkotuKikaku[3].SinkotuName = QStringLiteral("6号砕石");
    for (auto *ryudo : {&d().SinkotuData[0].Ryudo, &d().SinkotuData[3].Ryudo})
        (*ryudo)[8] = QStringLiteral("100");
    d().SinkotuData[3].Ryudo[17] = QStringLiteral("1");
    d().ISikoData[0].Ryudo[17] = QStringLiteral("80");
    blend({{"石粉", "5.0"}, {"砕砂", "40.0"}, {"6号砕石", "55.0"}});
    d().IRironMax.IFbyA = QStringLiteral("1.2");

    TfSetAsKotuHaigoUnit form;
    EXPECT_EQ(setAsBlendShow(form,
                   [](TfSetAsKotuHaigoUnit &f) {
                       EXPECT_EQ(f.windowTitle(), QStringLiteral("設定AS量における骨材配合率の設定:密粒度13.G04-1"));
                       EXPECT_FALSE(f.BitBtn5->isVisibleTo(&f));
                       EXPECT_FALSE(f.Button3->isVisibleTo(&f));
                       EXPECT_EQ(f.Ad1->cells(1, 0), QStringLiteral("石粉"));
                       EXPECT_EQ(f.Ad1->cells(1, 1), QStringLiteral("6.3"));
                       EXPECT_EQ(f.Ad1->cells(3, 1), QStringLiteral("54.2"));
                       EXPECT_TRUE(f.NextButton->isEnabled());
                       // 99.99 is not 100; "補完(&I)" completes the current column.
                       f.Ad1->setCells(2, 1, QStringLiteral("39.49"));
                       f.CheckGokei();
                       EXPECT_FALSE(f.NextButton->isEnabled());
                       f.Ad1->setCurrentCell(2, 1);
                       f.Hokan1->trigger();
                       EXPECT_EQ(f.Ad1->cells(2, 1), QStringLiteral("39.5"));
                       EXPECT_TRUE(f.NextButton->isEnabled());
                       f.NextButton->click();
                   }),
              mrOk);
    EXPECT_EQ(d().ISitunai.IAsRyo.str(), QStringLiteral("5.0")); // from the centre, as it was empty
    EXPECT_EQ(d().ISetASKotuhaigo.IGrid1[0][1].str(), QStringLiteral("6.3"));
    EXPECT_EQ(testenv::fieldValue(d().ISetASKotuhaigo.IIsikoIndex[0]), 1);
    EXPECT_FALSE(d().ISetASKotuhaigo.IGrid2[0][1].isEmpty());
    EXPECT_EQ(d().IKotuhaigo.IGrid1[0][1].str(), QStringLiteral("5.0")); // the ordinary blend untouched

    // A later visit keeps the stored ratios; "再計算" readjusts again.
    TfSetAsKotuHaigoUnit again;
    d().ISetASKotuhaigo.IGrid1[0][1] = QStringLiteral("7.0");
    setAsBlendShow(again, [](TfSetAsKotuHaigoUnit &f) {
        EXPECT_EQ(f.Ad1->cells(1, 1), QStringLiteral("7.0"));
        EXPECT_FALSE(f.NextButton->isEnabled());
        f.Button5->click();
        EXPECT_EQ(f.Ad1->cells(1, 1), QStringLiteral("6.3"));
        CloseDiscarding(f.CloseButton);
    });
    EXPECT_EQ(d().ISetASKotuhaigo.IGrid1[0][1].str(), QStringLiteral("7.0"));
}

// The first visit's "再計算" with an F/A the set content cannot meet writes no ratio, greys out "次へ＞" with the
// reason, and nothing is stored; ratios typed over it are refused outside 0 to 100 % as the combined gradation is.
TEST_F(SetAsBlend, WindowRefusesAnFaTheSetContentCannotMeet)
{
    WriteSettingString(QStringLiteral("value2"), QStringLiteral("1"));
    d().MainRyudo.kikakuti[17] = QStringLiteral("4_8");
    d().SinkotuKikaku[0].SinkotuName = QStringLiteral("砕砂");
    d().SinkotuData[0].Ryudo[17] = QStringLiteral("10");
    d().ISikoData[0].Ryudo[17] = QStringLiteral("80");
    blend({{"石粉", "5.0"}, {"砕砂", "95.0"}});
    d().IRironMax.IFbyA = QStringLiteral("20");
    TfSetAsKotuHaigoUnit form;
    setAsBlendShow(form, [](TfSetAsKotuHaigoUnit &f) {
        EXPECT_TRUE(f.Ad1->cells(1, 1).isEmpty() || f.Ad1->cells(1, 1).toDouble() == 0) << f.Ad1->cells(1, 1).toStdString();
        EXPECT_FALSE(f.NextButton->isEnabled());
        EXPECT_TRUE(f.NextReason->text().contains(QStringLiteral("F/A 20 の石粉・顔料（「石粉」）は 100.0％")))
            << f.NextReason->text().toStdString();
        // With an F/A it can meet, ratios outside 0 to 100 % are refused by name, then the sum.
        PrintHaigoritu().PData.IRironMax.IFbyA = QStringLiteral("1.2");
        f.Ad1->setCells(1, 1, QStringLiteral("116.2"));
        f.Ad1->setCells(2, 1, QStringLiteral("-16.2"));
        f.CheckGokei();
        EXPECT_FALSE(f.NextButton->isEnabled());
        EXPECT_TRUE(f.NextReason->text().contains(QStringLiteral("材料「石粉」の配合率が 116.2％ になります")))
            << f.NextReason->text().toStdString();
        f.Ad1->setCells(1, 1, QStringLiteral("6.3"));
        f.Ad1->setCells(2, 1, QStringLiteral("93.7"));
        f.CheckGokei();
        EXPECT_TRUE(f.NextButton->isEnabled()) << f.NextReason->text().toStdString();
        PrintHaigoritu().PData.IRironMax.IFbyA = QStringLiteral("20");
        f.CheckGokei();
        EXPECT_FALSE(f.NextButton->isEnabled());
        CloseDiscarding(f.CloseButton);
    });
    for (const auto &row : d().ISetASKotuhaigo.IGrid1)
        EXPECT_TRUE(row[1].isEmpty());
}

} // namespace
