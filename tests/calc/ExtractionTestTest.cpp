// The extraction test of the trial mix: its sieve columns (the rows of the site mix test), the combined gradation
// under them, the window's storing and the seeded simulation that fills the extracted gradation.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "StepWindowSupport.h"
#include "calc/sitemix/TFormSikenneriChusyutu.h"
#include "calc/sitemix/TSikenneriChusyutu.h"
#include "calc/sitemix/TfAsCyusyutuSIMForm.h"
#include "platform/Grid.h"
#include "platform/Random.h"
#include "support/ScriptedResponder.h"

using platform::mrCancel;
using platform::mrNo;
using platform::mrNone;
using platform::mrOk;
using platform::mrYes;

namespace {

TEST(ExtractionSimulation, AGeneratedGradationNeverRisesOnAFinerSieve)
{
    // A dense-graded 13 whose 150 μm and 75 μm lie 0.8 apart: drawn on their own, a range of ± 2 lets the finer
    // sieve pass more than the coarser one again and again. Every press of "全てSet" and "ｾﾙ範囲Set" gives a
    // gradation that never rises, every value within its range.
    platform::SetRandSeed(11);
    TfAsCyusyutuSIMForm f;
    const char *combined[] = {"100", "97.4", "64.8", "43.2", "30.1", "22.5", "16.0", "7.6", "6.8"};
    const int firstRow = 8; // 19.0 mm
    for (int i = 0; i < 9; ++i)
        f.Ad1->setCells(1, firstRow + i, QString::fromLatin1(combined[i]));
    f.Edit1->setText(QStringLiteral("2"));
    const auto check = [&] {
        double above = 100;
        for (int i = 0; i < 9; ++i) {
            const double v = f.Ad1->cells(2, firstRow + i).toDouble();
            EXPECT_LE(v, above) << "row " << firstRow + i;
            EXPECT_LE(std::abs(v - QString::fromLatin1(combined[i]).toDouble()), 2.0 + 1e-9) << "row " << firstRow + i;
            above = v;
        }
    };
    for (int run = 0; run < 300; ++run) {
        f.BitBtn2->click();
        check();
        // Only the two finest sieves again: held between what stays above them.
        f.Ad1->setSelection({1, firstRow + 7, 2, firstRow + 8});
        f.BitBtn3->click();
        check();
        if (HasFailure())
            break;
    }
}

TEST(ExtractionSimulation, GeneratedValuesStayWithinRangeAndBounds)
{
    // One row on its own: the combined value ± the range, one decimal, within 0..100.
    const auto one = [](const char *combined, double range) {
        return sitemix::GenerateExtractedRows({QString::fromLatin1(combined)}, {QStringLiteral("kept")}, 0, 0, range)
            .front();
    };
    platform::SetRandSeed(7);
    for (int i = 0; i < 200; ++i) {
        const QString v = one("55.3", 2);
        const double x = v.toDouble();
        EXPECT_GE(x, 53.3 - 1e-9);
        EXPECT_LE(x, 57.3 + 1e-9);
        EXPECT_EQ(v.indexOf(QLatin1Char('.')), v.size() - 2) << v.toStdString();
        const double high = one("99.5", 2).toDouble();
        const double low = one("1.0", 2).toDouble();
        EXPECT_LE(high, 100.0);
        EXPECT_GE(high, 97.5 - 1e-9);
        EXPECT_GE(low, 0.0);
        EXPECT_LE(low, 3.0 + 1e-9);
    }
    EXPECT_EQ(one("100", 2), QStringLiteral("100.0"));
    for (const char *untouched : {"", "0", "abc"})
        EXPECT_EQ(one(untouched, 2), QStringLiteral("kept")) << untouched;
    // The same seed draws the same values.
    platform::SetRandSeed(11);
    const QString a = one("40.0", 3);
    platform::SetRandSeed(11);
    EXPECT_EQ(one("40.0", 3), a);
}

TEST(ExtractionSimulation, WindowGeneratesForAllOrSelectedRowsAndRefusesAnEmptyRange)
{
    WriteSettingString(QStringLiteral("HaigouCyusyutuSIMHani1"), QString());
    TfAsCyusyutuSIMForm f;
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Ad1->cells(0, 14), QStringLiteral("600μ"));
    f.Ad1->setCells(1, 8, QStringLiteral("100"));
    f.Ad1->setCells(1, 9, QStringLiteral("60.0"));
    f.Ad1->setCells(1, 10, QStringLiteral("30.0"));
    f.Ad1->setCells(2, 11, QStringLiteral("keep"));
    f.Edit1->setText(QStringLiteral("0"));
    f.Ad1->setSelection({1, 9, 1, 9});
    f.BitBtn3->click();
    EXPECT_EQ(f.Ad1->cells(2, 9), QStringLiteral("60.0"));
    EXPECT_EQ(f.Ad1->cells(2, 10), QString());
    f.BitBtn2->click();
    EXPECT_EQ(f.Ad1->cells(2, 8), QStringLiteral("100.0"));
    EXPECT_EQ(f.Ad1->cells(2, 10), QStringLiteral("30.0"));
    EXPECT_EQ(f.Ad1->cells(2, 11), QStringLiteral("keep"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouCyusyutuSIMHani1")), QStringLiteral("0"));

    ScriptedResponder r;
    r.answer(mrOk);
    f.Edit1->clear();
    f.Ad1->setCells(2, 10, QString());
    f.BitBtn2->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("範囲を入力してください。")});
    EXPECT_EQ(f.Ad1->cells(2, 10), QString());
}

class ExtractionWindow : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        TIPData &p = d();
        p.KongoubutuName = QStringLiteral("再生密粒度13");
        p.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材13-0");
        const int sieves[] = {7, 8, 10, 11, 17};
        const char *bands[] = {"100", "95_100", "55_70", "35_50", "4_8"};
        for (int i = 0; i < 5; ++i)
            p.MainRyudo.kikakuti[sieves[i]] = QString::fromUtf8(bands[i]);
        p.MainRyudo.kikakuti[9] = QStringLiteral("-");
        const char *gosei[] = {"100.0", "97.0", "62.0", "65.0", "6.0"};
        for (int i = 0; i < 5; ++i)
            p.IGenbaHaigo.IGosei[i] = QString::fromUtf8(gosei[i]);
        p.ISikenNeriChuSyutu.IAsRyo = QStringLiteral("5.1");
        p.ISikenNeriChuSyutu.IChukotuRyudo[1] = QStringLiteral("96.0");
        p.ISikenNeriChuSyutu.IChukotuRyudo[10] = QStringLiteral("stale");
        p.ISikenNeriChuSyutu.IKaisyuAsSinnyu = QStringLiteral("40");
        p.ISinnyudoKikaku = QStringLiteral("20以上");
    }

    static QStringList row(const platform::Grid *g, int r, int n)
    {
        QStringList v;
        for (int c = 1; c <= n; ++c)
            v << g->cells(c, r);
        return v;
    }
};

TEST_F(ExtractionWindow, ColumnsCombinedRowAndStoring)
{
    TFormSikenneriChusyutu form;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormSikenneriChusyutu"), [](QWidget *w) {
        auto *f = static_cast<TFormSikenneriChusyutu *>(w);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("再生密粒度13.G15"));
        // The "-" sieve is no column without value1; the columns are those of the site mix test.
        EXPECT_EQ(row(f->Ad1, 2, 6), (QStringList{"19.0", "13.2", "4.75", "2.36", "75μ", ""}));
        EXPECT_EQ(f->Ad1->colWidths(6), 0);
        // 62.0 is followed by a larger 65.0: left out.
        EXPECT_EQ(row(f->Ad1, 4, 5), (QStringList{"100.0", "97.0", "", "65.0", "6.0"}));
        EXPECT_EQ(row(f->Ad1, 3, 2), (QStringList{"", "96.0"}));
        EXPECT_EQ(f->Ad1->cells(0, 3), QStringLiteral("5.1"));
        EXPECT_EQ(f->Edit2->text(), QStringLiteral("20以上"));
        EXPECT_EQ(f->GraphCurves().size(), 5u);
        if (f->GraphCurves().size() == 5) {
            EXPECT_EQ(f->GraphCurves()[1].points.first(), (TRyudoFDEntry{8, "100"}));
            EXPECT_EQ(f->GraphCurves()[2].lineStyle, kCurveDashDot);
        }
        f->Ad1->setCells(1, 3, QStringLiteral("100.0"));
        f->Ad1->setCells(0, 3, QStringLiteral("5.25"));
        f->Edit1->setText(QStringLiteral("35"));
        f->Edit2->setText(QStringLiteral("20以上規")); // the whole 8 of its 9 bytes
        f->NextButton->click();
        return mrNone;
    });
    EXPECT_EQ(form.showModal(), mrOk);
    const TISikenNeriChusyutu &x = d().ISikenNeriChuSyutu;
    EXPECT_EQ(x.IAsRyo.str(), QStringLiteral("5.25"));
    EXPECT_EQ(x.IFuruiName[0].str(), QStringLiteral("19.0"));
    EXPECT_EQ(x.IChukotuRyudo[0].str(), QStringLiteral("100.0"));
    EXPECT_EQ(x.IFuruiName[4].str(), QStringLiteral("75μ"));
    // A hidden column stores empty title and value.
    EXPECT_TRUE(x.IFuruiName[10].isEmpty());
    EXPECT_TRUE(x.IChukotuRyudo[10].isEmpty());
    EXPECT_EQ(x.IKaisyuAsSinnyu.str(), QStringLiteral("35"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("OldSinnyudoKikaku")), QStringLiteral("20以上規"));
    EXPECT_EQ(d().ISinnyudoKikaku.str(), QStringLiteral("20以上規"));

    // With value1 "true" the "-" sieve is a column too; "入力値読込" brings the last specification back.
    WriteSettingString(QStringLiteral("value1"), QStringLiteral("true"));
    r.window(QStringLiteral("TFormSikenneriChusyutu"), [](QWidget *w) {
        auto *f = static_cast<TFormSikenneriChusyutu *>(w);
        EXPECT_EQ(f->Ad1->cells(3, 2), QStringLiteral("9.5"));
        f->Edit2->clear();
        f->Button2->click();
        EXPECT_EQ(f->Edit2->text(), QStringLiteral("20以上規"));
        CloseDiscarding(f->CloseButton);
        return mrNone;
    });
    EXPECT_EQ(form.showModal(), mrCancel);
    EXPECT_EQ(d().ISikenNeriChuSyutu.IAsRyo.str(), QStringLiteral("5.25"));
}

// No more asphalt, and no more passing aggregate, than the whole: the window names the cell beside the greyed-out
// "次へ＞" and nothing of it is stored.
TEST_F(ExtractionWindow, PercentagesAboveAHundredAreSaidAndNotStored)
{
    const struct {
        int col;
        const char *said;
    } cases[] = {{0, "抽出再生アスファルト量(%) の 150"}, {2, "抽出骨材粒度 13.2 の 150"}};
    for (const auto &c : cases) {
        TFormSikenneriChusyutu form;
        ScriptedResponder r;
        r.window(QStringLiteral("TFormSikenneriChusyutu"), [&](QWidget *) {
            form.Ad1->setCells(c.col, 3, QStringLiteral("150"));
            emit form.Ad1->editingDone(c.col, 3);
            EXPECT_TRUE(form.NextReason->text().contains(QString::fromUtf8(c.said)))
                << form.NextReason->text().toStdString();
            EXPECT_FALSE(form.NextButton->isEnabled());
            form.Ad1->setCells(c.col, 3, QStringLiteral("100"));
            emit form.Ad1->editingDone(c.col, 3);
            EXPECT_TRUE(form.NextButton->isEnabled()); // 100 % is possible
            form.Ad1->setCells(c.col, 3, QStringLiteral("150"));
            CloseDiscarding(form.CloseButton);
            return mrNone;
        });
        EXPECT_EQ(form.showModal(), mrCancel);
        EXPECT_EQ(d().ISikenNeriChuSyutu.IAsRyo.str(), QStringLiteral("5.1"));
        EXPECT_EQ(d().ISikenNeriChuSyutu.IChukotuRyudo[1].str(), QStringLiteral("96.0"));
    }
}

// "入力値読込" never replaces a specification typed in the box without the user's word: with nothing stored the typed
// value stays and the window says so; with a value stored it asks, and No keeps the typed value. An empty box takes
// the stored value at once.
TEST_F(ExtractionWindow, LoadingTheLastSpecificationKeepsOrAsksAboutATypedOne)
{
    const QString none = QStringLiteral("前回の回収AS針入度規格値は記録されていません。入力した値をそのまま使います。");
    const QString replace = QStringLiteral("入力した回収AS針入度規格値「40-60」を、前回の値「20以上」に置き換えますか？");
    struct Case {
        const char *name;
        const char *stored;
        const char *typed;
        int answer; // mrNone: no box
        const char *shown;
    };
    const Case cases[] = {
        {"nothing stored", "", "40-60", mrOk, "40-60"},
        {"stored, kept", "20以上", "40-60", mrNo, "40-60"},
        {"stored, replaced", "20以上", "40-60", mrYes, "20以上"},
        {"an empty box", "20以上", "", mrNone, "20以上"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettingString(QStringLiteral("OldSinnyudoKikaku"), QString::fromUtf8(c.stored));
        TFormSikenneriChusyutu form;
        ScriptedResponder r;
        r.window(QStringLiteral("TFormSikenneriChusyutu"), [&](QWidget *w) {
            auto *f = static_cast<TFormSikenneriChusyutu *>(w);
            f->Edit2->clear();
            QTest::keyClicks(f->Edit2, QString::fromUtf8(c.typed));
            if (c.answer != mrNone)
                r.answer(c.answer);
            QTest::mouseClick(f->Button2, Qt::LeftButton);
            EXPECT_EQ(f->Edit2->text(), QString::fromUtf8(c.shown));
            return mrCancel;
        });
        form.showModal();
        EXPECT_TRUE(r.allAnswered());
        const QString box = QString::fromUtf8(c.stored).isEmpty() ? none : replace;
        EXPECT_EQ(r.texts(), (c.answer == mrNone ? QStringList() : QStringList{box}));
    }
}

TEST_F(ExtractionWindow, SimulationFillsTheExtractedRowOnTransferOnly)
{
    TFormSikenneriChusyutu form;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormSikenneriChusyutu"), [&r](QWidget *w) {
        auto *f = static_cast<TFormSikenneriChusyutu *>(w);
        // Cancelled: the grid stays.
        r.window(QStringLiteral("TfAsCyusyutuSIMForm"), [](QWidget *s) {
            auto *sim = static_cast<TfAsCyusyutuSIMForm *>(s);
            EXPECT_EQ(sim->Edit2->text(), QStringLiteral("5.1"));
            EXPECT_EQ(sim->Ad1->cells(1, 8), QStringLiteral("100.0")); // 19.0 mm
            EXPECT_EQ(sim->Ad1->cells(2, 9), QStringLiteral("96.0"));  // 13.2 mm
            sim->BitBtn2->click();
            return mrCancel;
        });
        f->Button1->click();
        EXPECT_EQ(f->Ad1->cells(2, 3), QStringLiteral("96.0"));
        // Transferred with range 0: the combined values themselves, and the asphalt content typed there.
        r.window(QStringLiteral("TfAsCyusyutuSIMForm"), [](QWidget *s) {
            auto *sim = static_cast<TfAsCyusyutuSIMForm *>(s);
            sim->Edit1->setText(QStringLiteral("0"));
            sim->Edit2->setText(QStringLiteral("5.30"));
            sim->BitBtn2->click();
            sim->BitBtn1->click();
            return mrNone;
        });
        f->Button1->click();
        EXPECT_EQ(row(f->Ad1, 3, 5), (QStringList{"100.0", "97.0", "", "65.0", "6.0"}));
        EXPECT_EQ(f->Ad1->cells(0, 3), QStringLiteral("5.30"));
        CloseDiscarding(f->CloseButton);
        return mrNone;
    });
    form.showModal();
    EXPECT_TRUE(r.allAnswered());
}

} // namespace
