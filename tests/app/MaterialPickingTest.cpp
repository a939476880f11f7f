/*
 * Drives the main window through picking, clearing and resetting materials, and checks that its
 * boxes and grids stay in step with the mix record behind them. A test stores materials in the
 * registers, scripts what the selection window will answer, sets the current grid cell that
 * decides the slot, and then presses a button or triggers a menu action. It reads the result from
 * both the screen and the record. Registers, record and clipboard are shared objects, so the
 * fixture creates the windows before a test and frees them after it. An answer has to be queued
 * before the press that needs it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "platform/DateTime.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "registers/MaterialRegisters.h"
#include "registers/TAsfalt.h"
#include "registers/TGanryo.h"
#include "registers/TIsiko.h"
#include "registers/TKaisituzai.h"
#include "registers/TPlant.h"
#include "registers/TRyudokikaku.h"
#include "registers/TSaiseikotuzai.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTenkaZairyo.h"
#include "registers/TTenkazai.h"
#include "core/windows/DropDownComboBox.h"
#include "registers/windows/TFormAsfalt.h"
#include "registers/windows/TFormGanryo.h"
#include "registers/windows/TFormIsiko.h"
#include "registers/windows/TFormKaisituzai.h"
#include "registers/windows/TFormSaikotu.h"
#include "registers/windows/TFormSinkotu.h"
#include "registers/windows/TFormTenkazai.h"
#include "registers/windows/TFormTenkazairyo.h"
#include "registers/windows/TfrmEditKongoukikaku.h"
#include "registers/windows/TFormEditRyudoKikaku.h"
#include "support/GridInput.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"

namespace {

// The fixture registers this plant as the standard one, with batch 1500; the plant test later
// switches away from it to a second, non-standard plant.
const QString kMaterialPickingPlant = QStringLiteral("第一プラント");
// The same day as kDay below. Materials are stored and asked for under this text, while their
// Hiduke field holds the day as a number, so the two have to be changed together.
const QString kMaterialPickingDate = QStringLiteral("2024/04/01");
const platform::TDateTime kDay = platform::toTDateTime(QDate(2024, 4, 1));

// Fills the shared plant register, stores it and leaves the name in Rslt.ZName, which is where a
// choice made in the plant window is read from. It returns mrOk so that a window handler can hand
// the result straight back, as SetUp does; the plant test calls it just to store a plant and
// ignores the result.
int materialPickingRegisterPlant(const QString &name, const QString &batch, bool standard)
{
    TPlant &p = Plant();
    // The register is one shared object, so without this the fields not set below would keep what
    // the plant handled before left in them.
    p.Clear();
    p.PlantData.PlantName = name;
    p.PlantData.Batch = batch;
    p.PlantData.Hyojun = standard ? QStringLiteral("cbChecked") : QStringLiteral("UnChecked");
    p.PutData2();
    p.Rslt.ZName = name;
    return platform::mrOk;
}

// Registered tests of the materials, stored as their register windows would store them.
void storeSinkotu(const QString &name, int kubun, const QString &first)
{
    TSinkotuzai &r = Sinkotuzai();
    r.Clear();
    auto &k = r.TAll.ISinkotuKikaku;
    k.SinkotuName = name;
    k.Santi = name + QStringLiteral("産");
    k.Nonyusya = name + QStringLiteral("商事");
    // 0 is a coarse and 1 a fine aggregate. The same value goes into the stored data here, into
    // PutData2 below and into the answer of the selection window, which names a test by name, date
    // and kind.
    k.kubun = kubun;
    auto &t = r.TAll.ISinkotuData;
    t.Hiduke = kDay;
    // Each value carries its own index: with first "c" the six are c0 to c5, so one that lands
    // under a wrong heading can be recognised by its digit.
    for (int i = 0; i < 6; ++i)
        t.Sikenti[i] = first + QString::number(i);
    // Falls by one per sieve index, so a grid cell tells which sieve it came from: index 7 gives
    // 93 and index 10 gives 90.
    for (int j = 0; j < 19; ++j)
        t.Ryudo[j] = QString::number(100 - j);
    // A second data set stored beside the first. A pick spreads it over the record: Sikenti[0]
    // goes to ShinkotsuSokotsuHenpei of the slot, the two fields after it go into SinkotuData of
    // the same slot.
    r.TAll.ISinkotuData2.Sikenti[0] = QStringLiteral("8.5");
    r.TAll.ISinkotuData2.Nendokai = QStringLiteral("0.1");
    r.TAll.ISinkotuData2.Nanseki = QStringLiteral("0.2");
    r.PutData2(name, kMaterialPickingDate, kubun);
}

// Stores a recycled aggregate with four test values and four specification values. With first "a"
// they are a0 to a3 and Ka0 to Ka3; the K tells a specification from a test value, since both
// stand in the same grid columns, 3 to 6. No supplier is set, which is why the tests expect an
// empty cell in column 2.
void storeSaikotu(const QString &name, const QString &first)
{
    TSaiseikotuzai &r = Saiseikotuzai();
    r.Clear();
    r.TAll.ISaikotuKikaku.SaikotuName = name;
    r.TAll.ISaikotuKikaku.Santi = QStringLiteral("再生プラント");
    r.TAll.ISaikotuData.Hiduke = kDay;
    for (int i = 0; i < 4; ++i) {
        r.TAll.ISaikotuData.Sikenti[i] = first + QString::number(i);
        r.IKikakuti[i] = QStringLiteral("K") + first + QString::number(i);
    }
    for (int j = 0; j < 19; ++j)
        r.TAll.ISaikotuData.Ryudo[j] = QString::number(90 - j);
    r.PutData2(name, kMaterialPickingDate);
}

// The register window of a pick answers as "保存して閉じる" would, with the test it names.
template <typename F, typename R> ScriptedResponder::WindowHandler answerWith(R rslt)
{
    // The result is captured by value because the handler runs later, when a button is pressed,
    // and the argument passed in is usually a temporary. F has to be the class of the window named
    // in the same r.window call, as static_cast checks nothing at run time.
    return [rslt](QWidget *w) {
        static_cast<F *>(w)->Rslt = rslt;
        return int(platform::mrOk);
    };
}

// Starts the application anew for each test and offers its main window w, the record d that the
// window writes to, and the responder r that answers its dialogs. Tests look at w and d together,
// because a pick or a clear has to change both.
class MaterialPickingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            // The first run: data locations, databases and the first plant.
            ScriptedResponder first;
            // Everything the first run asks is accepted, and its plant window registers a plant on
            // the way. This responder lives only inside the block, so these dialogs are not among
            // those a test later finds in r.shown().
            first.answerAllWith(platform::mrOk);
            first.window(QStringLiteral("TfFormPlant"), [](QWidget *) { return materialPickingRegisterPlant(kMaterialPickingPlant, "1500", true); });
            appWindows().CreateAll();
            w = appWindows().frmEditTallomere();
            w->show();
        }
        // Needed after the block: until then the first run's responder was answering, and from
        // here on the dialogs have to reach r.
        platform::Dialogs::setResponder(&r);
        // Points into the one shared record and is no copy, so a test sees at once what a pick
        // wrote and can also put values there for a clear to remove.
        d = &PrintHaigoritu().PData;
    }
    // w must not be used after this; the next test gets a new window from its own SetUp.
    void TearDown() override { appWindows().FreeAll(); }

    // Clicks a button of the main window, found by its object name. A failed ASSERT_NE leaves only
    // this function, so the calling test still goes on to its next check.
    void press(const char *name)
    {
        QPushButton *b = w->findChild<QPushButton *>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    // ストアス60-80 of the test day, registered (with a supplier) and picked into the asphalt's slot.
    void pickAsfalt()
    {
        // The origin is left empty. Clear comes first because the register is shared and may still
        // hold the asphalt of an earlier step.
        TAsfalt &a = Asfalt();
        a.Clear();
        a.IAs.IAsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
        a.IAs.IAsKikaku.Nonyusya = QStringLiteral("石油商事");
        a.IAs.IAsData.Hiduke = kDay;
        a.PutData2(QString(), kMaterialPickingDate);
        // This window is answered through its own boxes and not through a result field: name and
        // date are typed in, and the pick reads them once the window has closed with OK.
        r.window(QStringLiteral("TFormAsfalt"), [](QWidget *window) {
            auto *f = static_cast<TFormAsfalt *>(window);
            f->ComboBox1->setEditText(QStringLiteral("ストアス60-80"));
            f->ComboBox2->setEditText(kMaterialPickingDate);
            return int(platform::mrOk);
        });
        press("Button4");
    }
    // Searches below the given parent, so passing a popup menu instead of the window also shows
    // that the action belongs to that menu. It uses EXPECT_NE because ASSERT_NE cannot be used in
    // a function that returns a value.
    QAction *action(QObject *parent, const char *name)
    {
        auto *a = parent->findChild<QAction *>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Columns first to last of grid row r, both ends included, so row(g, 1, 3, 6) gives four
    // cells. Mind the order: here the row comes before the columns, while cells() takes the column
    // first.
    static QStringList row(const platform::Grid *g, int r, int first, int last)
    {
        QStringList cells;
        for (int c = first; c <= last; ++c)
            cells << g->cells(c, r);
        return cells;
    }

    TfrmEditTallomere *w = nullptr;
    TIPData *d = nullptr;
    ScriptedResponder r;
};

// Each group of stored values has its own letter, so a cell shows where it came from. Rows 1 and 2
// of Ad1 take the specifications s and t, rows 3 and 4 the measured values n and m, and index k
// stands in column k + 1: t14 is in column 15 of row 2.
TEST_F(MaterialPickingTest, AsphaltIsReadThroughTheWindowsBoxesAndUncheckedGroupsStayEmpty)
{
    TAsfalt &a = Asfalt();
    a.Clear();
    a.IAs.IAsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    a.IAs.IAsKikaku.Santi = QStringLiteral("千葉");
    a.IAs.IAsKikaku.Nonyusya = QStringLiteral("石油商事");
    a.IAs.IAsData.Hiduke = kDay;
    for (int k = 0; k < 15; ++k) {
        a.IAs.IAsData.Sikenti[0][k] = QStringLiteral("n%1").arg(k);
        a.IAs.IAsData.Sikenti[1][k] = QStringLiteral("m%1").arg(k);
        a.IAs.IAsKikaku.Kikakuti[0][k] = QStringLiteral("s%1").arg(k);
        a.IAs.IAsKikaku.Kikakuti[1][k] = QStringLiteral("t%1").arg(k);
    }
    a.PutData2(QString(), kMaterialPickingDate);
    // Empties the register object after storing, so that what the grid shows below has to come
    // from the stored test and not from memory.
    a.Clear();

    r.window(QStringLiteral("TFormAsfalt"), [](QWidget *window) {
        auto *f = static_cast<TFormAsfalt *>(window);
        f->ComboBox1->setEditText(QStringLiteral("ストアス60-80"));
        f->ComboBox2->setEditText(kMaterialPickingDate);
        // Switches off the n values alone. The asphalt's name and its specification still arrive,
        // row 3 of the grid stays empty and row 4 is filled as usual.
        f->CheckBox1->setChecked(false); // the new asphalt's values are not taken
        return int(platform::mrOk);
    });
    press("Button4");
    platform::Grid *ad1 = w->Ad(1);
    EXPECT_EQ(w->Edit4->text(), QStringLiteral("ストアス60-80"));
    EXPECT_EQ(w->Edit5->text(), QStringLiteral("千葉"));
    EXPECT_EQ(w->Edit6->text(), QStringLiteral("石油商事"));
    EXPECT_EQ(row(ad1, 1, 1, 2), (QStringList{QStringLiteral("s0"), QStringLiteral("s1")}));
    EXPECT_EQ(ad1->cells(15, 2), QStringLiteral("t14"));
    EXPECT_EQ(row(ad1, 3, 1, 15), QStringList(15, QString()));
    EXPECT_EQ(ad1->cells(15, 4), QStringLiteral("m14"));
    EXPECT_EQ(d->AsKikaku.AsfaltName.str(), QStringLiteral("ストアス60-80"));
    EXPECT_EQ(testenv::fieldValue(d->AsData.Hiduke), kDay);
    EXPECT_TRUE(d->AsData.Sikenti[0][0].isEmpty());
    // The unticked group is empty in the register object too, not just in the record and the grid.
    EXPECT_TRUE(Asfalt().IAs.IAsData.Sikenti[0][14].isEmpty());
    EXPECT_EQ(d->AsData.Sikenti[1][0].str(), QStringLiteral("m0"));

    // Leaving the window any other way changes nothing.
    r.window(QStringLiteral("TFormAsfalt"), [](QWidget *) { return int(platform::mrCancel); });
    // Opens the same selection as Button4 by way of the menu. After a cancel, both the record and
    // the grid must still hold the first pick.
    action(w, "A1")->trigger();
    EXPECT_EQ(d->AsKikaku.AsfaltName.str(), QStringLiteral("ストアス60-80"));
    EXPECT_EQ(ad1->cells(1, 1), QStringLiteral("s0"));

    // The clear empties columns 1 to 15 of the value rows but has to leave the headings in column
    // 0 and row 0. In the record the text fields become empty and the date goes back to 0.
    press("Button5");
    EXPECT_TRUE(w->Edit4->text().isEmpty() && w->Edit6->text().isEmpty());
    EXPECT_EQ(row(ad1, 1, 1, 15), QStringList(15, QString()));
    EXPECT_EQ(row(ad1, 4, 1, 15), QStringList(15, QString()));
    EXPECT_EQ(ad1->cells(0, 1), QStringLiteral("規格値"));
    EXPECT_EQ(ad1->cells(1, 0), QStringLiteral("針入度"));
    EXPECT_TRUE(d->AsKikaku.AsfaltName.isEmpty());
    EXPECT_TRUE(d->AsData.Sikenti[1][0].isEmpty());
    EXPECT_EQ(testenv::fieldValue(d->AsData.Hiduke), 0.0);
    EXPECT_TRUE(r.allAnswered());
}

// Ad5 (fine) and Ad6 (coarse) share one array of new aggregates in the record, and row 1 of both
// grids is the specification row. In Ad5, row 2 is index 0. In Ad6 the index is the row plus 1, so
// row 3 is index 4 and row 4 is index 5.
TEST_F(MaterialPickingTest, NewAggregatesGoToTheSlotOfTheCurrentRowUnderTheSieveColumns)
{
    // A 粒度規格 whose "_" band counts no sieve column: the values must stay under their headings.
    TRyudokikaku &rk = HaigoRyudoKikaku();
    rk.Clear();
    rk.RK.RyudoKikakuName = QStringLiteral("試験規格");
    rk.RK.kikakuti[7] = QStringLiteral("100");   // 19.0
    rk.RK.kikakuti[8] = QStringLiteral("_");     // 13.2: no limit, no column
    rk.RK.kikakuti[10] = QStringLiteral("50_70"); // 4.75
    rk.PutData(QStringLiteral("試験規格"), 0);
    r.window(QStringLiteral("TFormEditRyudoKikaku"), [this](QWidget *window) {
        auto *f = static_cast<TFormEditRyudoKikaku *>(window);
        EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("[0]標準")); // preset with the window's box
        EXPECT_EQ(f->pos(), w->pos());
        f->ComboBox1->setEditText(QStringLiteral("試験規格"));
        return int(platform::mrOk);
    });
    action(w, "R1")->trigger();
    EXPECT_EQ(w->ComboBox3->currentText(), QStringLiteral("試験規格"));
    EXPECT_EQ(d->MainRyudo.kikakuti[10].str(), QStringLiteral("50_70"));
    platform::Grid *ad5 = w->Ad(5);
    platform::Grid *ad6 = w->Ad(6);
    // Columns 0 to 7 hold name, origin, supplier and five test values. Two sieve columns follow,
    // for indexes 7 and 10, which makes 10; the "_" band at index 8 adds none.
    ASSERT_EQ(ad5->colCount(), 10);
    EXPECT_EQ(row(ad5, 0, 8, 9), (QStringList{QStringLiteral("19.0"), QStringLiteral("4.75")}));

    storeSinkotu(QStringLiteral("7号砕石"), 0, QStringLiteral("c"));
    storeSinkotu(QStringLiteral("粗目砂"), 1, QStringLiteral("f"));
    // Starts at -1, so a check for 0 or 1 can only pass if the window was really opened. The
    // handler copies the kind that the main window set on the selection window before showing it.
    int kubunShown = -1;
    auto answer = [&kubunShown](const QString &name, int kind) {
        return [&kubunShown, name, kind](QWidget *window) {
            auto *f = static_cast<TFormSinkotu *>(window);
            kubunShown = f->ZKubun;
            f->Rslt = {name, kMaterialPickingDate, kind};
            return int(platform::mrOk);
        };
    };

    // Fine aggregate with the current cell in the 規格 row: slot 1, row 2, which stays current.
    ad5->setCurrentCell(3, 1);
    r.window(QStringLiteral("TFormSinkotu"), answer(QStringLiteral("粗目砂"), 1));
    press("Button12");
    EXPECT_EQ(kubunShown, 1);
    // f2 has no column in the grid, though the record keeps it, as checked below. 93 is 100 - 7
    // and 90 is 100 - 10; had the sieve values been written one after the other without regard to
    // the headings, the last cell would be 92.
    EXPECT_EQ(row(ad5, 2, 0, 9), (QStringList{QStringLiteral("粗目砂"), QStringLiteral("粗目砂産"),
                                              QStringLiteral("粗目砂商事"), "f0", "f1", "f3", "f4", "f5", "93", "90"}));
    EXPECT_EQ(ad5->row(), 2);
    EXPECT_EQ(d->SinkotuKikaku[0].SinkotuName.str(), QStringLiteral("粗目砂"));
    EXPECT_EQ(d->SinkotuData[0].Sikenti[2].str(), QStringLiteral("f2"));

    // Coarse aggregate on row 4 of Ad6: slot 6 of the record (index 5), with the second data set's values.
    ad6->setCurrentCell(0, 4);
    r.window(QStringLiteral("TFormSinkotu"), answer(QStringLiteral("7号砕石"), 0));
    action(w, "L1")->trigger();
    EXPECT_EQ(kubunShown, 0);
    EXPECT_EQ(ad6->cells(0, 4), QStringLiteral("7号砕石"));
    EXPECT_EQ(row(ad6, 4, 7, 9), (QStringList{"c5", "93", "90"}));
    EXPECT_EQ(d->SinkotuKikaku[5].SinkotuName.str(), QStringLiteral("7号砕石"));
    EXPECT_EQ(d->ShinkotsuSokotsuHenpei[5].str(), QStringLiteral("8.5"));
    EXPECT_EQ(d->SinkotuData[5].Nendokai.str(), QStringLiteral("0.1"));
    EXPECT_EQ(d->SinkotuData[5].Nanseki.str(), QStringLiteral("0.2"));

    // Cancelled on row 3: nothing picked, row 3 current.
    ad6->setCurrentCell(0, 3);
    r.window(QStringLiteral("TFormSinkotu"), [](QWidget *) { return int(platform::mrCancel); });
    press("Button14");
    EXPECT_EQ(ad6->row(), 3);
    EXPECT_TRUE(ad6->cells(0, 3).isEmpty());
    EXPECT_TRUE(d->SinkotuKikaku[4].SinkotuName.isEmpty());

    // A clear in the 規格 row clears nothing (neither that row nor a fine aggregate's slot).
    d->SinkotuKikaku[2].SinkotuName = QStringLiteral("細砂");
    ad6->setCells(3, 1, QStringLiteral("2.45_"));
    ad6->setCurrentCell(3, 1);
    press("Button15");
    EXPECT_EQ(ad6->cells(3, 1), QStringLiteral("2.45_"));
    EXPECT_EQ(d->SinkotuKikaku[2].SinkotuName.str(), QStringLiteral("細砂"));
    // On its row it empties the row, the slot and the slot's flatness value.
    ad6->setCurrentCell(0, 4);
    press("Button15");
    EXPECT_EQ(row(ad6, 4, 0, 9), QStringList(10, QString()));
    EXPECT_TRUE(d->SinkotuKikaku[5].SinkotuName.isEmpty());
    EXPECT_TRUE(d->SinkotuData[5].Ryudo[7].isEmpty());
    EXPECT_TRUE(d->ShinkotsuSokotsuHenpei[5].isEmpty());
    EXPECT_TRUE(r.allAnswered());
}

// The two recycled aggregates are picked one by one but cleared together, whichever of their rows
// is current, because the test results planted below were obtained with both of them. Row 2 of Ad7
// is slot 0 of the record and row 3 is slot 1.
TEST_F(MaterialPickingTest, ClearingARecycledAggregateClearsBothAndTheirExtractionTest)
{
    storeSaikotu(QStringLiteral("再生13-0"), QStringLiteral("a"));
    storeSaikotu(QStringLiteral("再生20-13"), QStringLiteral("b"));
    platform::Grid *ad7 = w->Ad(7);
    // The second slot is filled first, so the specification row is still empty at this point and
    // it can be seen that a pick on row 3 does not write it.
    ad7->setCurrentCell(0, 3);
    r.window(QStringLiteral("TFormSaikotu"),
             answerWith<TFormSaikotu>(TFormSaikotu::TIRslt{QStringLiteral("再生20-13"), kMaterialPickingDate, 0}));
    press("Button16");
    // Row 3: its own row only; the 規格 row follows a pick on row 2.
    EXPECT_EQ(row(ad7, 3, 0, 6), (QStringList{QStringLiteral("再生20-13"), QStringLiteral("再生プラント"), QString(),
                                              "b0", "b1", "b2", "b3"}));
    EXPECT_EQ(row(ad7, 1, 3, 6), QStringList(4, QString()));
    // The record keeps the second slot's own specification values even though the grid's single
    // specification row does not show them.
    EXPECT_EQ(d->SaiseikotuzaiKikakuchi[1][3].str(), QStringLiteral("Kb3"));
    EXPECT_EQ(ad7->row(), 3);

    ad7->setCurrentCell(0, 2);
    r.window(QStringLiteral("TFormSaikotu"),
             answerWith<TFormSaikotu>(TFormSaikotu::TIRslt{QStringLiteral("再生13-0"), kMaterialPickingDate, 0}));
    action(w, "R2")->trigger();
    EXPECT_EQ(row(ad7, 1, 3, 6), (QStringList{"Ka0", "Ka1", "Ka2", "Ka3"}));
    EXPECT_EQ(d->SaikotuKikaku[0].SaikotuName.str(), QStringLiteral("再生13-0"));
    EXPECT_EQ(d->SaikotuData[1].Sikenti[0].str(), QStringLiteral("b0"));

    // The results that depend on the recycled aggregates.
    ad7->setCells(1, 1, QStringLiteral("規格1"));
    ad7->setCells(7, 1, QStringLiteral("規格7"));
    // Results put in by hand so that the clear has something to remove. Indexes 18 and 2 are used
    // beside index 0 to show that it goes past the first element of an array.
    d->ISikenNeriChuSyutu.IAsRyo = QStringLiteral("4.8");
    d->ISikenNeriChuSyutu.IFuruiName[18] = QStringLiteral("受皿");
    d->ISikenNeriChuSyutu.IChukotuRyudo[0] = QStringLiteral("100");
    d->ISikenNeriChuSyutu.IKaisyuAsSinnyu = QStringLiteral("25");
    d->ISaitenkaryo.ITenkaryo[2] = QStringLiteral("1.0");
    d->ISaitenkaryo.ISinNyudo[0] = QStringLiteral("40");
    d->ISaitenkaryo.ISekkei = QStringLiteral("0.5");
    d->ISinnyudoKikaku = QStringLiteral("40_60");

    ad7->setCurrentCell(0, 3);
    // The 規格 cell written here since the mix was shown stands as typed: the clear asks before it drops it.
    r.answer(platform::mrYes);
    press("Button17");
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(row(ad7, 2, 0, 6), QStringList(7, QString()));
    EXPECT_EQ(row(ad7, 3, 0, 6), QStringList(7, QString()));
    EXPECT_EQ(ad7->cells(1, 1), QStringLiteral("規格1"));
    EXPECT_TRUE(ad7->cells(7, 1).isEmpty());
    EXPECT_EQ(ad7->cells(0, 1), QStringLiteral("規格値"));
    for (int s = 0; s < 2; ++s) {
        EXPECT_TRUE(d->SaikotuKikaku[s].SaikotuName.isEmpty());
        EXPECT_TRUE(d->SaikotuData[s].Sikenti[0].isEmpty());
        EXPECT_TRUE(d->SaiseikotuzaiKikakuchi[s][0].isEmpty());
    }
    EXPECT_TRUE(d->ISikenNeriChuSyutu.IAsRyo.isEmpty());
    EXPECT_TRUE(d->ISikenNeriChuSyutu.IFuruiName[18].isEmpty());
    EXPECT_TRUE(d->ISikenNeriChuSyutu.IChukotuRyudo[0].isEmpty());
    EXPECT_TRUE(d->ISikenNeriChuSyutu.IKaisyuAsSinnyu.isEmpty());
    EXPECT_TRUE(d->ISaitenkaryo.ITenkaryo[2].isEmpty());
    EXPECT_TRUE(d->ISaitenkaryo.ISinNyudo[0].isEmpty());
    EXPECT_TRUE(d->ISaitenkaryo.ISekkei.isEmpty());
    EXPECT_TRUE(d->ISinnyudoKikaku.isEmpty());
}

// A clear drops what the pick filled in without a word. Of what it empties only the recycled aggregates' 規格値 row
// takes typing: a value typed there is dropped only when asked, naming it, whether or not a pick into another row
// came between; いいえ keeps the material in its slot and every value shown, はい clears.
TEST_F(MaterialPickingTest, ClearsAskBeforeDroppingWhatWasTypedOverAPickedMaterial)
{
    storeSaikotu(QStringLiteral("再生13-0"), QStringLiteral("a"));
    storeSaikotu(QStringLiteral("再生5-0"), QStringLiteral("b"));
    platform::Grid *ad7 = w->Ad(7);
    // Picks a recycled aggregate into the given grid row. The current cell is set before the press
    // because it decides the slot, and one window answer is queued for each press.
    const auto pickSaikotu = [&](int row, const QString &name) {
        ad7->setCurrentCell(0, row);
        r.window(QStringLiteral("TFormSaikotu"),
                 answerWith<TFormSaikotu>(TFormSaikotu::TIRslt{name, kMaterialPickingDate, 0}));
        press("Button16");
    };
    // Gathers the text of every question asked since the test began. The list only grows, so the
    // loop below compares its length before and after a press.
    const auto questions = [&] {
        QStringList asked;
        for (const platform::Shown &shown : r.shown())
            if (shown.kind == platform::Shown::Question)
                asked << shown.text;
        return asked;
    };

    // Picked and cleared, nothing typed: no question.
    pickSaikotu(2, QStringLiteral("再生13-0"));
    pickAsfalt();
    // a0 and Ka1 show that the pick wrote both the material row and the specification row;
    // otherwise a clear without a question would prove nothing.
    ASSERT_EQ(ad7->cells(3, 2), QStringLiteral("a0"));
    ASSERT_EQ(ad7->cells(4, 1), QStringLiteral("Ka1"));
    press("Button17");
    press("Button5");
    EXPECT_TRUE(questions().isEmpty()) << questions().join('\n').toStdString();
    EXPECT_TRUE(ad7->cells(0, 2).isEmpty() && ad7->cells(4, 1).isEmpty() && w->Edit6->text().isEmpty());
    EXPECT_TRUE(d->SaikotuKikaku[0].SaikotuName.isEmpty() && d->AsKikaku.AsfaltName.isEmpty());

    // Typed over the 規格値 the pick wrote, or into one it left alone before a pick into the second row.
    const int other = 7;
    // The stored test has four specification values, in columns 3 to 6, so a pick leaves column 7
    // alone. The cell has to accept typing, or the second case could not enter anything.
    ASSERT_TRUE(ad7->mayChange(other, 1));
    // The last field is the text expected in the cell, not the keys sent: "3-6" is entered and the
    // grid turns it into "3_6".
    const struct {
        const char *what;
        std::function<void()> pickAndType;
        int col;
        QString typed;
    } cases[] = {
        {"over the pick",
         [&] {
             pickSaikotu(2, QStringLiteral("再生13-0"));
             // Text is entered the way a user does it, so the tab page that holds Ad7 is brought
             // to the front first.
             w->PageControl1->setCurrentIndex(1);
             gridinput::enterText(*ad7, 4, 1, QStringLiteral("7.5"));
         },
         4, QStringLiteral("7.5")},
        {"before a pick into the second row",
         [&] {
             pickSaikotu(2, QStringLiteral("再生13-0"));
             w->PageControl1->setCurrentIndex(1);
             gridinput::enterText(*ad7, other, 1, QStringLiteral("3-6"));
             // This pick writes row 3 and not the specification row, so the value typed before it
             // stays and must still count as typed. It also leaves row 3 current, which is where
             // the clear then starts.
             pickSaikotu(3, QStringLiteral("再生5-0"));
             ASSERT_EQ(ad7->cells(3, 3), QStringLiteral("b0"));
         },
         other, QStringLiteral("3_6")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.pickAndType();
        // The question has to name the cell by its column heading. simplified() turns line breaks
        // and repeated spaces in the heading into single spaces.
        const QString named = QStringLiteral("「再生骨材の規格値 %1」").arg(ad7->cells(c.col, 0).simplified());
        const auto keptTyped = [&] { return ad7->cells(c.col, 1) == c.typed; };
        const auto slotUsed = [&] {
            return !d->SaikotuKikaku[0].SaikotuName.isEmpty() && ad7->cells(0, 2) == QStringLiteral("再生13-0");
        };
        ASSERT_TRUE(keptTyped());
        const qsizetype before = questions().size();
        // Refused first: exactly one more question appears, and the typed value, the grid row and
        // the record's slot all stay. The same clear is then repeated and accepted, which also
        // leaves the grid ready for the next case.
        r.answer(platform::mrNo);
        press("Button17");
        ASSERT_EQ(questions().size(), before + 1);
        EXPECT_TRUE(questions().back().contains(named)) << questions().back().toStdString();
        EXPECT_TRUE(keptTyped());
        EXPECT_TRUE(slotUsed());
        r.answer(platform::mrYes);
        press("Button17");
        EXPECT_FALSE(keptTyped());
        EXPECT_FALSE(slotUsed());
    }
    EXPECT_TRUE(r.allAnswered());
}

// The material values the pick writes (the asphalt's name, origin and supplier boxes, the recycled aggregates'
// material rows, every cell of the stone dusts) are the mix's copy of the register's: typing, a paste or Delete
// there changes nothing, as the mix would not keep it. The recycled aggregates' 規格値 row takes typing, which the
// mix keeps through a save and a reopening.
TEST_F(MaterialPickingTest, PickedMaterialValuesTakeNoTypingAndTheRecycledSpecRowIsKept)
{
    // The save leaves the quality-control product alone.
    WriteSettingString(QStringLiteral("GozaiDefUpdateSelect"), QStringLiteral("1"));
    storeSaikotu(QStringLiteral("再生13-0"), QStringLiteral("a"));
    w->Ad(7)->setCurrentCell(0, 2);
    r.window(QStringLiteral("TFormSaikotu"), answerWith<TFormSaikotu>(TFormSaikotu::TIRslt{
                                                 QStringLiteral("再生13-0"), kMaterialPickingDate, 0}));
    press("Button16");
    pickAsfalt();
    // The stone dusts' 規格値 as a pick writes it.
    w->Ad(8)->setCells(6, 1, QStringLiteral("90_100"));
    ASSERT_TRUE(r.allAnswered());

    // All four values are compared after every attempt, not just the one aimed at, so input that
    // ends up in another box or cell is noticed as well.
    const auto shown = [&] {
        return QStringList{w->Edit4->text(), w->Ad(7)->cells(3, 2), w->Ad(7)->cells(0, 2), w->Ad(8)->cells(6, 1)};
    };
    const QStringList before = shown();
    ASSERT_EQ(before, (QStringList{QStringLiteral("ストアス60-80"), QStringLiteral("a0"), QStringLiteral("再生13-0"),
                                   QStringLiteral("90_100")}));
    EXPECT_TRUE(w->Edit4->isReadOnly() && w->Edit5->isReadOnly() && w->Edit6->isReadOnly());
    EXPECT_TRUE(w->Edit13->isReadOnly() && w->Edit14->isReadOnly() && w->Edit15->isReadOnly());

    enum Way { Type, Paste, Delete };
    // Three ways of input are tried at each of four places. A column and row of -1 belong to the
    // text box, where they are not used; the type of the target decides which branch of the loop
    // runs.
    const struct {
        const char *what;
        int page;
        QWidget *target;
        int col, row;
    } places[] = {
        {"Edit4", 0, w->Edit4, -1, -1},
        {"Ad7 旧A含有 of the first material", 1, w->Ad(7), 3, 2},
        {"Ad7 name of the first material", 1, w->Ad(7), 0, 2},
        {"Ad8 規格値", 1, w->Ad(8), 6, 1},
    };
    // "12" differs from all the values in before, so a keystroke or paste that was let through
    // would show.
    QApplication::clipboard()->setText(QStringLiteral("12"));
    for (const auto &p : places)
        for (const Way way : {Type, Paste, Delete}) {
            SCOPED_TRACE(std::string(p.what) + " " + std::to_string(int(way)));
            // Answers for the length of one attempt and accepts any notice that the refused input
            // brings up, so that nothing is taken from the script of r.
            ScriptedResponder notices;
            notices.answerAllWith(platform::mrOk);
            w->PageControl1->setCurrentIndex(p.page);
            if (auto *g = qobject_cast<platform::Grid *>(p.target)) {
                EXPECT_FALSE(g->mayChange(p.col, p.row));
                g->setFocus();
                g->setCurrentCell(p.col, p.row);
                if (way == Type) {
                    gridinput::type(*g, QStringLiteral("12"));
                    // Ends the entry, so that a cell which did take the typing would also store it
                    // and the comparison below would fail.
                    gridinput::key(*g, Qt::Key_Return);
                } else if (way == Paste)
                    gridinput::key(*g, Qt::Key_V, Qt::ControlModifier);
                else
                    gridinput::key(*g, Qt::Key_Delete);
            } else {
                auto *box = static_cast<QLineEdit *>(p.target);
                box->setFocus();
                // With the whole text selected, typing or a paste would replace it and Delete
                // would empty it. With the cursor merely at the end, Delete would change nothing
                // even in a box that can be edited.
                box->selectAll();
                if (way == Type)
                    QTest::keyClicks(box, QStringLiteral("12"));
                else if (way == Paste)
                    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                else
                    QTest::keyClick(box, Qt::Key_Delete);
            }
            EXPECT_EQ(shown(), before);
        }

    // The 規格値 typed, saved, a new mix, the mix reopened.
    w->PageControl1->setCurrentIndex(1);
    gridinput::enterText(*w->Ad(7), 4, 1, QStringLiteral("5-7"));
    // The hyphen typed has become the underscore with which the record writes a band from 5 to 7.
    ASSERT_EQ(w->Ad(7)->cells(4, 1), QStringLiteral("5_7"));
    auto *name = w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"));
    // The mix is saved under this name and the date set below; the reopening further down asks for
    // the same name.
    name->setEditText(QStringLiteral("再生密粒度13"));
    w->findChild<QLineEdit *>(QStringLiteral("Edit3"))->setText(kMaterialPickingDate);
    w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    // Grid column 4 is index 3 here, because this array counts from column 1. The specification
    // values that come from the register start in column 3 instead, so there column 4 is index 1.
    ASSERT_EQ(d->SaikotuKikaku2.Kikakuti[3].str(), QStringLiteral("5_7"));
    // The new mix started next asks about saving when there are changes, and no answer to that is
    // queued in r.
    ASSERT_FALSE(w->IsModified());
    w->findChild<QAction *>(QStringLiteral("U1"))->trigger();
    // If the cell were not empty here, the value found after reopening could simply be a leftover
    // on the screen and would say nothing about the save.
    ASSERT_TRUE(w->Ad(7)->cells(4, 1).isEmpty());
    {
        ScriptedResponder notices;
        notices.answerAllWith(platform::mrOk);
        w->findChild<QCheckBox *>(QStringLiteral("CheckBox11"))->setChecked(true);
        w->ComboBox1DropDown();
        name->setEditText(QStringLiteral("再生密粒度13"));
        // setEditText only puts the name in the box. The signal is sent by hand, as a choice from
        // the list would send it, and the mix is loaded in response.
        emit name->chosen(QStringLiteral("再生密粒度13"));
    }
    EXPECT_EQ(w->Ad(7)->cells(4, 1), QStringLiteral("5_7"));
    EXPECT_EQ(w->Ad(7)->cells(0, 2), QStringLiteral("再生13-0"));
    EXPECT_FALSE(w->IsModified());
    EXPECT_TRUE(r.allAnswered());
}

// Modifiers and additive materials can be given their own set of item titles, and those are tied
// to the materials in use: only when the last one has been cleared do the built-in titles return.
// The test picks two modifiers and one additive material and clears them one at a time.
TEST_F(MaterialPickingTest, ClearingTheLastModifierOrAdditiveMaterialResetsTheItemTitles)
{
    for (const QString &name : {QStringLiteral("SBR-A"), QStringLiteral("SBR-B")}) {
        TKaisituzai &k = Kaisituzai();
        k.Clear();
        k.IKai.IKaikikaku.kaisituName = name;
        k.IKai.IkaiData.Hiduke = kDay;
        for (int i = 0; i < 7; ++i) {
            // The character 規 marks a specification: SBR-A規0 belongs to the specification row,
            // SBR-A0 to the material's own row, and both stand in column 3.
            k.IKai.IKaikikaku.Kikakuti[i] = name + QStringLiteral("規") + QString::number(i);
            k.IKai.IkaiData.Sikenti[i] = name + QString::number(i);
        }
        k.PutData2(name, kMaterialPickingDate);
    }
    {
        TTenkaZairyo &t = TenkaZairyo();
        t.Clear();
        t.DAll.ITenkaZairyoKikaku.ZairyoName = QStringLiteral("繊維");
        t.DAll.ITenkaZairyoData.Hiduke = kDay;
        t.DAll.ITenkaZairyoData.Sikenti[0] = QStringLiteral("1.2");
        t.DAll.ITenkaZairyoKikakuData.Kikakuti[0] = QStringLiteral("1.0_");
        t.PutData2(QStringLiteral("繊維"), kMaterialPickingDate);
    }

    platform::Grid *ad2 = w->Ad(2);
    // The first pick starts on the specification row and therefore goes to row 2, the first slot;
    // the second goes to row 3 and slot index 1.
    const std::pair<int, QString> picks[] = {{1, QStringLiteral("SBR-A")}, {3, QStringLiteral("SBR-B")}};
    for (const auto &[current, name] : picks) {
        ad2->setCurrentCell(0, current);
        r.window(QStringLiteral("TFormKaisituzai"), answerWith<TFormKaisituzai>(TKRslt{name, kMaterialPickingDate}));
        press("Button6");
    }
    EXPECT_EQ(ad2->cells(0, 2), QStringLiteral("SBR-A"));
    EXPECT_EQ(ad2->cells(3, 3), QStringLiteral("SBR-B0"));
    // The 規格 row shows the modifier picked last.
    EXPECT_EQ(row(ad2, 1, 3, 4), (QStringList{QStringLiteral("SBR-B規0"), QStringLiteral("SBR-B規1")}));
    EXPECT_EQ(d->KaisituKikaku[1].kaisituName.str(), QStringLiteral("SBR-B"));

    // Titles of an item-name set in use stay while a modifier is left.
    w->Label52->setText(QStringLiteral("改質剤項目設定1"));
    // A heading that is not a built-in one. Clearing row 2 must leave it and Label52 alone,
    // because SBR-B is still in row 3. Clearing row 3 as well brings back 粘度 and Not.
    ad2->setCells(4, 0, QStringLiteral("独自項目"));
    ad2->setCurrentCell(0, 2);
    press("Button7");
    EXPECT_EQ(row(ad2, 2, 0, 8), QStringList(9, QString()));
    EXPECT_TRUE(d->KaisituKikaku[0].kaisituName.isEmpty());
    EXPECT_EQ(ad2->cells(4, 0), QStringLiteral("独自項目"));
    EXPECT_EQ(w->Label52->text(), QStringLiteral("改質剤項目設定1"));
    ad2->setCurrentCell(0, 3);
    press("Button7");
    EXPECT_EQ(ad2->cells(4, 0), QStringLiteral("粘度"));
    EXPECT_EQ(w->Label52->text(), QStringLiteral("Not"));

    // Additive material: the clear keeps the slot's 規格 values.
    platform::Grid *ad3 = w->Ad(3);
    // Row 3 is index 1 in the record. No other additive material is picked, so this one is also
    // the last and its clear resets Label53 and the titles.
    ad3->setCurrentCell(0, 3);
    r.window(QStringLiteral("TFormTenkazairyo"),
             answerWith<TFormTenkazairyo>(TTZRslt{QStringLiteral("繊維"), kMaterialPickingDate}));
    action(w, "Z1")->trigger();
    EXPECT_EQ(row(ad3, 3, 0, 3), (QStringList{QStringLiteral("繊維"), QString(), QString(), QStringLiteral("1.2")}));
    EXPECT_EQ(ad3->cells(3, 1), QStringLiteral("1.0_"));
    w->Label53->setText(QStringLiteral("添加材料項目設定2"));
    press("Button9");
    EXPECT_TRUE(ad3->cells(0, 3).isEmpty());
    EXPECT_TRUE(d->TenkaZairyouKikaku[1].ZairyoName.isEmpty());
    EXPECT_TRUE(d->TenkaZairyouData[1].Sikenti[0].isEmpty());
    EXPECT_EQ(d->TenkaZairyouKikakuData[1].Kikakuti[0].str(), QStringLiteral("1.0_"));
    EXPECT_EQ(w->Label53->text(), QStringLiteral("Not"));
    EXPECT_EQ(ad3->cells(4, 0), QStringLiteral("α-ｾﾙﾛｰｽ含有量"));
    EXPECT_TRUE(r.allAnswered());
}

// Covers two ways of finding the slot. Stone dust and pigment go by the current row of their grid,
// row minus 2 being the index in the record: row 3 is index 1 and row 4 is index 2. The recycling
// agent has a single slot, shown in text boxes and in Ad4, so no current cell is set for it.
TEST_F(MaterialPickingTest, StoneDustPigmentAndRecyclingAgentArePickedAndCleared)
{
    {
        TIsiko &s = Isiko();
        s.Clear();
        s.TAll.IIsikikaku.ISikoName = QStringLiteral("石灰石粉");
        s.TAll.IIsiData.Hiduke = kDay;
        s.TAll.IIsiData.Sikenti[0] = QStringLiteral("2.70");
        s.TAll.IIsiData.Ryudo[17] = QStringLiteral("80");
        s.PutData2(QString(), kMaterialPickingDate);
        TGanryo &g = Ganryo();
        g.Clear();
        g.TAll.IGanKikaku.GanryoName = QStringLiteral("弁柄");
        g.TAll.IGanKikaku.kikakuti[4] = QStringLiteral("_1.0");
        g.TAll.IGanKikaku.Ryudo[17] = QStringLiteral("90_");
        g.TAll.IGanData.Hiduke = kDay;
        g.TAll.IGanData.Sikenti[0] = QStringLiteral("4.9");
        g.TAll.IGanData.Ryudo[15] = QStringLiteral("100");
        g.PutData2(QString(), kMaterialPickingDate);
        TTenkazai &t = Tenkazai();
        t.Clear();
        t.TAll.ITenKikaku.TenkaName = QStringLiteral("再生剤R");
        t.TAll.ITenKikaku.Santi = QStringLiteral("大阪");
        t.TAll.ITenKikaku.Kikakuti[1] = QStringLiteral("80_1000");
        t.TAll.ItenData.Hiduke = kDay;
        t.TAll.ItenData.Sikenti[1] = QStringLiteral("350");
        t.PutData2(QStringLiteral("再生剤R"), kMaterialPickingDate);
    }
    platform::Grid *ad8 = w->Ad(8);
    ad8->setCurrentCell(0, 3);
    r.window(QStringLiteral("TFormIsiko"),
             answerWith<TFormIsiko>(TFormIsiko::TIRslt{QStringLiteral("石灰石粉"), kMaterialPickingDate}));
    action(w, "T2")->trigger();
    EXPECT_EQ(ad8->cells(0, 3), QStringLiteral("石灰石粉"));
    EXPECT_EQ(ad8->cells(8, 3), QStringLiteral("80"));
    EXPECT_EQ(d->ISikoData[1].Sikenti[0].str(), QStringLiteral("2.70"));

    platform::Grid *ad9 = w->Ad(9);
    ad9->setCurrentCell(0, 4);
    r.window(QStringLiteral("TFormGanryo"), answerWith<TFormGanryo>(TGRslt{QStringLiteral("弁柄"), kMaterialPickingDate}));
    action(w, "G1")->trigger();
    EXPECT_EQ(row(ad9, 4, 0, 3), (QStringList{QStringLiteral("弁柄"), QString(), QString(), QStringLiteral("4.9")}));
    // The sieve columns differ between the two grids: column 8 is sieve index 15 in Ad9 but index
    // 17 in Ad8. In Ad9, index 17 stands in column 10, as the specification checked below shows.
    EXPECT_EQ(ad9->cells(8, 4), QStringLiteral("100"));
    EXPECT_EQ(ad9->cells(7, 1), QStringLiteral("_1.0"));
    EXPECT_EQ(ad9->cells(10, 1), QStringLiteral("90_"));
    EXPECT_EQ(d->GanryoKikaku[2].GanryoName.str(), QStringLiteral("弁柄"));

    r.window(QStringLiteral("TFormTenkazai"), answerWith<TFormTenkazai>(TTRslt{QStringLiteral("再生剤R"), kMaterialPickingDate}));
    action(w, "T1")->trigger();
    EXPECT_EQ(w->Edit13->text(), QStringLiteral("再生剤R"));
    EXPECT_EQ(w->Edit14->text(), QStringLiteral("大阪"));
    // Index 1 of the agent's values stands in column 2, with the specification in row 1 and the
    // measured value in row 2.
    EXPECT_EQ(w->Ad(4)->cells(2, 1), QStringLiteral("80_1000"));
    EXPECT_EQ(w->Ad(4)->cells(2, 2), QStringLiteral("350"));
    EXPECT_EQ(d->SaiseiTenkaKikaku.TenkaName.str(), QStringLiteral("再生剤R"));

    // Clears: stone dust and pigment by their current row (none in the 規格 row), the agent whole.
    ad8->setCurrentCell(0, 1);
    press("Button19");
    EXPECT_EQ(ad8->cells(0, 3), QStringLiteral("石灰石粉"));
    ad8->setCurrentCell(0, 3);
    press("Button19");
    EXPECT_TRUE(ad8->cells(0, 3).isEmpty());
    EXPECT_TRUE(d->IsikoKikaku[1].ISikoName.isEmpty());
    ad9->setCurrentCell(0, 4);
    press("Button21");
    EXPECT_TRUE(ad9->cells(8, 4).isEmpty());
    EXPECT_TRUE(d->GanryoData[2].Sikenti[0].isEmpty());
    // An amount that depends on the agent. It is put in by hand to show that the clear removes it
    // from the record together with the material.
    d->ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("0.3");
    press("Button11");
    EXPECT_TRUE(w->Edit13->text().isEmpty() && w->Edit14->text().isEmpty());
    EXPECT_TRUE(w->Ad(4)->cells(2, 1).isEmpty() && w->Ad(4)->cells(2, 2).isEmpty());
    EXPECT_EQ(w->Ad(4)->cells(0, 2), QStringLiteral("性状値"));
    EXPECT_TRUE(d->SaiseiTenkaKikaku.TenkaName.isEmpty());
    EXPECT_TRUE(d->ISaitenkaryo.ISaiSeiTenkaRyo.isEmpty());
    EXPECT_TRUE(r.allAnswered());
}

// Choosing a plant or a mixture standard has to reach the box on the main window, the record and
// the values derived from the choice, and an OK without a choice must change none of them.
TEST_F(MaterialPickingTest, PlantAndMixtureKikakuButtons)
{
    // Registered as non-standard, so the switch to it below can only come from the pick and not
    // from a default.
    materialPickingRegisterPlant(QStringLiteral("第二プラント"), QStringLiteral("3000"), false);
    r.window(QStringLiteral("TfFormPlant"), [](QWidget *) {
        // The answer goes into the shared register object and not into a field of the window,
        // unlike the material selections, because that is where the main window looks for the
        // chosen plant.
        Plant().Rslt.ZName = QStringLiteral("第二プラント");
        return int(platform::mrOk);
    });
    press("Button1");
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("第二プラント"));
    EXPECT_EQ(d->Plant.PlantName.str(), QStringLiteral("第二プラント"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("総括表：第二プラント:.Goz"));
    // The batch of the second plant; the first one has 1500. It shows that the plant's data was
    // taken over and not only its name.
    EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Edit35"))->text(), QStringLiteral("3000"));

    // OK without a chosen plant changes nothing.
    r.window(QStringLiteral("TfFormPlant"), [](QWidget *) {
        // The pick before this left a name in the shared result, so it has to be emptied to act
        // out an OK with nothing chosen.
        Plant().Rslt.ZName.clear();
        return int(platform::mrOk);
    });
    press("Button1");
    EXPECT_EQ(d->Plant.PlantName.str(), QStringLiteral("第二プラント"));

    const QString spec = QStringLiteral("[2]密粒度アスコン(13)");
    r.window(QStringLiteral("TfrmEditKongoukikaku"), [&spec](QWidget *window) {
        auto *f = static_cast<TfrmEditKongoukikaku *>(window);
        EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("[0]標準"));
        f->ComboBox1->setEditText(spec);
        // Putting the text in the box is not a choice by itself, so the signal that a choice from
        // the list sends is given by hand before the window closes.
        emit f->ComboBox1->chosen(spec);
        return int(platform::mrOk);
    });
    press("Button3");
    EXPECT_EQ(d->KonGouKikaku.KikakuName.str(), spec);
    EXPECT_EQ(w->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox4"))->currentText(), spec);
    EXPECT_EQ(w->Ad(5)->cells(4, 1), QStringLiteral("2.50_"));
    EXPECT_TRUE(r.allAnswered());
}

// Copy, cut and paste have to work on the grid whose menu was used, even when another grid has a
// selection too. The parts build on each other through the clipboard: the value copied from Ad15
// is the one pasted into Ad14 afterwards.
TEST_F(MaterialPickingTest, PopupMenusCopyCutAndPasteOnTheirOwnGrid)
{
    // Each grid has its own menu with its three items.
    QMenu *first = w->Ad(1)->popupMenu();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("PopupMenu1"));
    EXPECT_EQ(first->actions().size(), 3);
    // The returned pointers are not needed; action() itself reports an item that is not found in
    // this menu.
    action(first, "C3");
    action(first, "X1");
    action(first, "V3");
    QMenu *last = w->Ad(16)->popupMenu();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->objectName(), QStringLiteral("PopupMenu16"));
    EXPECT_EQ(action(last, "MenuItem45")->text(), QStringLiteral("貼り付け(&V)"));

    // The extraction grid's "コピー(&C)" copies that grid's selection, not another's.
    platform::Grid *ad15 = w->Ad(15);
    platform::Grid *ad7 = w->Ad(7);
    ad15->setCells(1, 1, QStringLiteral("97.5"));
    ad15->setSelection(platform::GridRect{1, 1, 1, 1});
    ad7->setCells(3, 2, QStringLiteral("別"));
    // Selected after Ad15, so a copy that followed the latest selection would put this cell's text
    // on the clipboard instead of 97.5.
    ad7->setSelection(platform::GridRect{3, 2, 3, 2});
    QMenu *menu15 = ad15->popupMenu();
    ASSERT_NE(menu15, nullptr);
    EXPECT_EQ(menu15->objectName(), QStringLiteral("PopupMenu15"));
    menu15->actions().at(0)->trigger();
    // A copied row ends with a newline, even when it is a single cell.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("97.5\n"));

    // One value pasted onto a 3 x 2 selection fills all six cells. The grid takes typing: a click switches it
    // to selecting, as a person's click does.
    platform::Grid *ad14 = w->Ad(14);
    w->PageControl1->setCurrentIndex(3);
    gridinput::click(*ad14, 1, 1);
    gridinput::drag(*ad14, 1, 1, 3, 2);
    // The corners are left, top, right and bottom: columns 1 to 3, rows 1 to 2. Without exactly
    // this selection the check of the six cells would mean nothing, so the test stops here if the
    // drag failed.
    ASSERT_EQ(ad14->selection(), (platform::GridRect{1, 1, 3, 2}));
    // The menu items are taken by position: 0 copies, 1 cuts and 2 pastes. The newline at the end
    // of the copied value must not count as a second, empty row, or half of the selection would
    // not be filled.
    ad14->popupMenu()->actions().at(2)->trigger();
    for (int c = 1; c <= 3; ++c)
        for (int rr = 1; rr <= 2; ++rr)
            EXPECT_EQ(ad14->cells(c, rr), QStringLiteral("97.5")) << c << "," << rr;
    EXPECT_TRUE(ad14->cells(4, 1).isEmpty());
    EXPECT_EQ(ad7->cells(3, 2), QStringLiteral("別"));

    // A 3 x 2 block cut from one place lands in the right cells of a selection of its size, and nowhere else.
    const QStringList values = {"1", "2", "3", "4", "5", "6"};
    // Fills row by row: i = 4 gives column 2, row 2 and the value 5.
    for (int i = 0; i < 6; ++i)
        ad14->setCells(1 + i % 3, 1 + i / 3, values[i]);
    w->PageControl1->setCurrentIndex(3);
    gridinput::click(*ad14, 1, 1);
    ad14->setSelection(platform::GridRect{1, 1, 3, 2});
    ad14->popupMenu()->actions().at(1)->trigger(); // cut
    EXPECT_TRUE(ad14->cells(1, 1).isEmpty());
    // The same 3 x 2 size, one column to the right and two rows down, so the 1 from column 1, row
    // 1 belongs in column 2, row 3 and the 6 from column 3, row 2 in column 4, row 4. Columns 1
    // and 5 and row 5 are checked for anything written outside it.
    ad14->setSelection(platform::GridRect{2, 3, 4, 4});
    ad14->popupMenu()->actions().at(2)->trigger();
    EXPECT_EQ(row(ad14, 3, 1, 5), (QStringList{QString(), "1", "2", "3", QString()}));
    EXPECT_EQ(row(ad14, 4, 1, 5), (QStringList{QString(), "4", "5", "6", QString()}));
    EXPECT_EQ(row(ad14, 5, 1, 5), QStringList(5, QString()));
}

// Starting a new mix has to empty a picked material from the grid, its slot and the flatness value
// that belongs to the slot, and to bring back the built-in item titles.
TEST_F(MaterialPickingTest, NewMixDesignEmptiesPickedMaterialsThroughTheClearButtons)
{
    storeSinkotu(QStringLiteral("7号砕石"), 0, QStringLiteral("c"));
    // Row 5 of Ad6 is index 6 in the record.
    w->Ad(6)->setCurrentCell(0, 5);
    r.window(QStringLiteral("TFormSinkotu"),
             answerWith<TFormSinkotu>(TFormSinkotu::TIRslt{QStringLiteral("7号砕石"), kMaterialPickingDate, 0}));
    press("Button14");
    ASSERT_EQ(w->Ad(6)->cells(0, 5), QStringLiteral("7号砕石"));
    ASSERT_EQ(d->ShinkotsuSokotsuHenpei[6].str(), QStringLiteral("8.5"));
    w->Label52->setText(QStringLiteral("改質剤項目設定1"));

    // The pick has changed the mix, so a question about saving comes first. Refusing to save does
    // not stop the new mix; it goes on and the material is dropped.
    r.answer(platform::mrNo); // 保存しますか？ 保存しない
    action(w, "U1")->trigger();
    EXPECT_TRUE(w->Ad(6)->cells(0, 5).isEmpty());
    EXPECT_TRUE(d->SinkotuKikaku[6].SinkotuName.isEmpty());
    EXPECT_TRUE(d->ShinkotsuSokotsuHenpei[6].isEmpty());
    // No modifier was picked in this test, yet the name set by hand above goes back to Not and the
    // built-in title stands in the grid.
    EXPECT_EQ(w->Label52->text(), QStringLiteral("Not"));
    EXPECT_EQ(w->Ad(2)->cells(4, 0), QStringLiteral("粘度"));
    EXPECT_TRUE(r.allAnswered());
}

} // namespace
