// The aggregate selection window "骨材の選択": slots filled from the registers' lists and windows, the
// 規格, "次へ" for a new and an existing mix, and its two callers (start-up and the main window's button).
#include <functional>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/TApplicationWindows.h"
#include "app/TFormSiyouZairyoSentaku.h"
#include "app/TfrmEditTallomere.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "registers/MaterialRegisters.h"
#include "registers/TAsfalt.h"
#include "registers/TGanryo.h"
#include "registers/TIsiko.h"
#include "registers/TKaisituzai.h"
#include "registers/TKongoukikaku.h"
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
#include "support/PackedField.h"
#include "platform/UnsavedEntries.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/TestScreen.h"

namespace {

// The one plant of all tests here. Opening with Tag 0 and "すべて消去" must both bring this name back
// into the record, and the main window's title contains it.
const QString kAggregateSelectionPlant = QStringLiteral("第一プラント");
// Used in two forms: as text it is part of the register keys and of the list lines, and through
// day() it is the number kept in the records. Keep the yyyy/MM/dd form, or day() can no longer
// parse it.
const QString kDate = QStringLiteral("2024/04/01");
// putSpecs stores a 粒度規格 and a 混合物規格 under this single name, so a pick of the first can bring the
// second.
const QString kSpec = QStringLiteral("試験規格");

// A reference into the record the window itself writes, so a check sees a change at once without
// fetching it again. Take it after SetUp, which frees and rebuilds that object.
TIPData &PData() { return PrintHaigoritu().PData; }

// Turns a date text into the day number the records hold. A field left at 0 is shown as
// 1899/12/30, which is why some boxes below end in that date.
double day(const QString &text) { return platform::toTDateTime(QDate::fromString(text, QStringLiteral("yyyy/MM/dd"))); }

// Stores the plant and then names it in Rslt as the chosen one. Used directly by SetUp, and as the
// user's part in the scripted plant window on a first run.
void aggregateSelectionRegisterPlant()
{
    TPlant &p = Plant();
    p.Clear();
    p.PlantData.PlantName = kAggregateSelectionPlant;
    p.PlantData.Batch = QStringLiteral("1500");
    p.PlantData.Hyojun = QStringLiteral("cbChecked");
    p.PutData2();
    p.Rslt.ZName = kAggregateSelectionPlant;
}

// --- registered materials ---------------------------------------------------------------------------------------

void putAsfalt(const QString &name, const QString &santi)
{
    // The put helpers share one pattern: clear the register's shared object, fill name, origin and
    // date, then store under name and date. Without Clear, values of the entry stored before would
    // go into this one.
    TAsfalt &a = Asfalt();
    a.Clear();
    a.IAs.IAsKikaku.AsfaltName = name;
    // The origin serves as the marker of an entry: tests read Santi back from a slot to see which
    // entry arrived there, not merely that one did.
    a.IAs.IAsKikaku.Santi = santi;
    // The date goes in twice, as a number in the data and as text in the key below. Both come from
    // kDate, so the box text built from the record equals the list line.
    a.IAs.IAsData.Hiduke = day(kDate);
    a.PutData2(name, kDate);
}

void putKaisituzai(const QString &name, const QString &santi)
{
    TKaisituzai &k = Kaisituzai();
    k.Clear();
    k.IKai.IKaikikaku.kaisituName = name;
    k.IKai.IKaikikaku.Santi = santi;
    k.IKai.IkaiData.Hiduke = day(kDate);
    k.PutData2(name, kDate);
}

void putIsiko(const QString &name, const QString &santi)
{
    TIsiko &k = Isiko();
    k.Clear();
    k.TAll.IIsikikaku.ISikoName = name;
    k.TAll.IIsikikaku.Santi = santi;
    k.TAll.IIsiData.Hiduke = day(kDate);
    k.PutData2(name, kDate);
}

void putTenkazai(const QString &name, const QString &santi)
{
    TTenkazai &k = Tenkazai();
    k.Clear();
    k.TAll.ITenKikaku.TenkaName = name;
    k.TAll.ITenKikaku.Santi = santi;
    k.TAll.ItenData.Hiduke = day(kDate);
    k.PutData2(name, kDate);
}

void putGanryo(const QString &name, const QString &santi)
{
    TGanryo &k = Ganryo();
    k.Clear();
    k.TAll.IGanKikaku.GanryoName = name;
    k.TAll.IGanKikaku.Santi = santi;
    k.TAll.IGanData.Hiduke = day(kDate);
    k.PutData2(name, kDate);
}

void putTenkaZairyo(const QString &name, const QString &santi)
{
    TTenkaZairyo &k = TenkaZairyo();
    k.Clear();
    k.DAll.ITenkaZairyoKikaku.ZairyoName = name;
    k.DAll.ITenkaZairyoKikaku.Santi = santi;
    k.DAll.ITenkaZairyoData.Hiduke = day(kDate);
    k.DAll.ITenkaZairyoKikakuData.Kubun = 1;
    k.PutData2(name, kDate);
}

// kind 0 is offered by the coarse boxes and kind 1 by the fine ones. It is part of the key, so one
// name and date can be stored once for each kind.
void putSinkotu(const QString &name, int kind, const QString &santi)
{
    TSinkotuzai &k = Sinkotuzai();
    k.Clear();
    k.TAll.ISinkotuKikaku.SinkotuName = name;
    k.TAll.ISinkotuKikaku.Santi = santi;
    // The same kind goes into the record and into the PutData2 key. The slot's kubun is checked
    // after a pick, so the two must agree.
    k.TAll.ISinkotuKikaku.kubun = kind;
    k.TAll.ISinkotuData.Hiduke = day(kDate);
    // Puts the origin, cut to six characters, into one gradation value as well, so a test can tell
    // that the test data came along with the name: "細" must come back as "細".
    k.TAll.ISinkotuData.Ryudo[10] = santi.left(6);
    k.PutData2(name, kDate, kind);
}

void putSaikotu(const QString &name, const QString &santi)
{
    TSaiseikotuzai &k = Saiseikotuzai();
    k.Clear();
    k.TAll.ISaikotuKikaku.SaikotuName = name;
    k.TAll.ISaikotuKikaku.Santi = santi;
    k.TAll.ISaikotuData.Hiduke = day(kDate);
    // The first and last values differ, so a shifted or reversed copy shows up. In the record's
    // summary values they are expected at indexes 2 to 5: "3.8_" at 2 and "_5.0" at 5.
    k.IKikakuti = {QStringLiteral("3.8_"), QStringLiteral("20_"), QStringLiteral("-"), QStringLiteral("_5.0")};
    k.PutData2(name, kDate);
}

// A 粒度規格 and a 混合物規格 (file) of the same name.
void putSpecs(const QString &name)
{
    TRyudokikaku &r = HaigoRyudoKikaku();
    r.Clear();
    r.RK.RyudoKikakuName = name;
    // A single recognisable value, read back to prove that the contents of the 規格 were loaded and
    // not just its name. Kikakuti2[0] below does the same for the 混合物規格.
    r.RK.kikakuti[7] = QStringLiteral("100");
    r.PutData(name, 0);
    TKongoukikaku &k = Kongoukikaku();
    k.Clear();
    k.kikaku.KikakuName = name;
    k.kikaku.Kikakuti2[0] = QStringLiteral("7.35_");
    // The 混合物規格 is stored by both calls, XMLPutData and PutData, under the same name.
    k.XMLPutData(name);
    k.PutData(name);
}

// --- driving the window ------------------------------------------------------------------------------------------

template <typename T> T *child(QObject *w, const QString &name)
{
    // The search covers nested children too. EXPECT is used because gtest's ASSERT macros need a
    // function returning void; a missing child is reported by its name and null is returned.
    T *c = w->findChild<T *>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Box numbers used here: 1 mix name, 2 粒度規格, 3 混合物規格, 4 asphalt, 6 and 7 石粉, 8 to 11 coarse and 12
// to 14 fine aggregates, 15 and 16 recycled aggregates, 17 再生剤, 18 to 20 pigments, 23 an additive,
// 24 the second 改質 slot. "Button" and "DelButton" carry the number of their box.
TDropDownComboBox *box(QObject *w, int n) { return child<TDropDownComboBox>(w, QStringLiteral("ComboBox%1").arg(n)); }
// click() runs the button's handler before it returns, including any window or question it opens.
// Answers must therefore be scripted before the press.
void press(QObject *w, const QString &name) { child<QPushButton>(w, name)->click(); }

// Opens the box's list (filled anew) and returns its lines.
QStringList dropDown(TDropDownComboBox *c)
{
    // The window fills the list in answer to this signal, so it has to come before the lines are
    // read; otherwise the list would still be as it was last filled.
    emit c->dropDown();
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    return items;
}

// Opens the list and picks the line; false when it is not listed.
bool choose(TDropDownComboBox *c, const QString &text)
{
    // The whole line must match. For a material that means name and date together, as line()
    // builds them; a bare name gives -1.
    const int i = dropDown(c).indexOf(text);
    if (i < 0)
        return false;
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand after the index is set.
    c->setCurrentIndex(i);
    emit c->activated(i);
    return true;
}

void typeInto(TDropDownComboBox *c, const QString &text)
{
    // setText does not emit textEdited, so the signal follows by hand. It also resets the edit's
    // modified flag, which a test that needs the flag has to set again afterwards.
    c->lineEdit()->setText(text);
    emit c->lineEdit()->textEdited(text);
}

// The form in which lists and boxes show a material, for example "砕石A:2024/04/01".
QString line(const QString &name) { return name + QStringLiteral(":") + kDate; }

// Settings, data folder and databases of their own, without the program's windows.
class SelectionWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folders are set before the globals are freed and the plant is registered, so what
        // the registers store goes into this test's own folders.
        WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("data")));
        WriteSettingString(QStringLiteral("qx09passdata"), testenv::makeFolder(QStringLiteral("qc")));
        freeGlobals();
        aggregateSelectionRegisterPlant();
        // Comes last, so each test starts with an emptied record while the plant is already
        // registered.
        PrintHaigoritu().DataClear();
    }
    void TearDown() override
    {
        // The window goes first, while the record and the registers it works on still exist.
        w.reset();
        freeGlobals();
    }
    // Runs before and after each test, so no register entry or record held in memory passes from
    // one test to the next.
    static void freeGlobals()
    {
        FreePrintHaigoritu();
        FreeMaterialRegisters();
        FreeHaigoRyudoKikaku();
        FreeKongoukikaku();
        FreePlant();
    }
    // The window as the main window's button opens it (tag 1: the record is shown, not cleared).
    TFormSiyouZairyoSentaku &open(int tag = 1)
    {
        // The new window is built before the old one is destroyed by the assignment. A reference
        // from an earlier open() is dead afterwards.
        w = std::make_unique<TFormSiyouZairyoSentaku>(nullptr);
        // Must come before show(): the constructor cannot see the tag, and it decides whether
        // opening keeps the record (1) or clears it (0).
        w->Tag = tag;
        w->show();
        return *w;
    }
    std::unique_ptr<TFormSiyouZairyoSentaku> w;
};

// Picks one material for each kind of slot and compares list line, record slot and box text, then
// empties three of the slots again.
TEST_F(SelectionWindowTest, ListsOfferTheSlotsKindAndAPickFillsTheSlot)
{
    // One aggregate of each kind, so a list that ignored the kind would offer two lines and fail
    // the exact comparisons below.
    putSinkotu(QStringLiteral("砕石A"), 0, QStringLiteral("粗"));
    putSinkotu(QStringLiteral("砂A"), 1, QStringLiteral("細"));
    putSaikotu(QStringLiteral("再生13-0"), QStringLiteral("東工場"));
    putIsiko(QStringLiteral("石粉A"), QStringLiteral("石灰"));
    putAsfalt(QStringLiteral("ストアス"), QStringLiteral("千葉"));
    TFormSiyouZairyoSentaku &win = open();

    EXPECT_EQ(dropDown(box(&win, 8)), QStringList{line(QStringLiteral("砕石A"))});  // 粗骨材1
    EXPECT_EQ(dropDown(box(&win, 14)), QStringList{line(QStringLiteral("砂A"))});   // 細骨材3
    EXPECT_TRUE(dropDown(box(&win, 18)).isEmpty()); // pigments have no list

    // slotName is a function because the slot must be read after the pick; a stored string would
    // keep the name from before it.
    struct Case {
        int box;
        QString name;
        std::function<QString()> slotName; // name in the record slot the box belongs to
    };
    // Boxes and record positions run in a different order: the fine aggregates come first in the
    // record, the coarse ones first among the boxes. Box 12 goes to index 0, box 11 to index 6.
    const Case cases[] = {
        {11, QStringLiteral("砕石A"), [] { return PData().SinkotuKikaku[6].SinkotuName.str(); }},  // 粗骨材4: position 7
        {12, QStringLiteral("砂A"), [] { return PData().SinkotuKikaku[0].SinkotuName.str(); }},    // 細骨材1: position 1
        {16, QStringLiteral("再生13-0"), [] { return PData().SaikotuKikaku[1].SaikotuName.str(); }},
        {7, QStringLiteral("石粉A"), [] { return PData().IsikoKikaku[1].ISikoName.str(); }},
        {4, QStringLiteral("ストアス"), [] { return PData().AsKikaku.AsfaltName.str(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        // ASSERT, since without the pick the comparisons that follow would say nothing.
        ASSERT_TRUE(choose(box(&win, c.box), line(c.name)));
        EXPECT_EQ(c.slotName(), c.name);
        EXPECT_EQ(box(&win, c.box)->currentText(), line(c.name));
    }
    // The test record came whole: the date and the gradation of the fine aggregate.
    EXPECT_EQ(testenv::fieldValue(PData().SinkotuData[0].Hiduke), day(kDate));
    EXPECT_EQ(PData().SinkotuData[0].Ryudo[10].str(), QStringLiteral("細"));
    // The recycled aggregate's 規格 go to its four values.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(PData().SaiseikotuzaiKikakuchi[1][i], Saiseikotuzai().IKikakuti[i]);
    // The pick was made in box 16, so only row 1 may be filled; a value in row 0 would mean the
    // wrong recycled aggregate was written.
    EXPECT_TRUE(PData().SaiseikotuzaiKikakuchi[0][0].isEmpty());

    // "消去" empties the slot and its box; the other slots stay.
    press(&win, QStringLiteral("DelButton16"));
    press(&win, QStringLiteral("DelButton12"));
    press(&win, QStringLiteral("DelButton4"));
    EXPECT_TRUE(PData().SaikotuKikaku[1].SaikotuName.isEmpty());
    // The slot's data must go along with its name, otherwise an old date would stay behind in an
    // empty slot.
    EXPECT_EQ(testenv::fieldValue(PData().SaikotuData[1].Hiduke), 0.0);
    EXPECT_TRUE(PData().SinkotuKikaku[0].SinkotuName.isEmpty());
    EXPECT_TRUE(PData().AsKikaku.AsfaltName.isEmpty());
    EXPECT_EQ(box(&win, 16)->currentText(), QString());
    // The coarse aggregate from box 11 was not deleted and shares its array with the deleted index
    // 0, so this catches a deletion that clears too much.
    EXPECT_EQ(PData().SinkotuKikaku[6].SinkotuName.str(), QStringLiteral("砕石A"));
}

TEST_F(SelectionWindowTest, ANameWithAColonIsPickedWhole)
{
    // A list line is split before its date, however many ":" the name holds.
    putSaikotu(QStringLiteral("再生:特"), QStringLiteral("A"));
    // The trap entry: "再生:特:2024/04/01" cut at its first colon gives "再生", which exists too. Only
    // the origin, "A" and not "B", shows that the right one was loaded.
    putSaikotu(QStringLiteral("再生"), QStringLiteral("B"));
    TFormSiyouZairyoSentaku &win = open();
    ScriptedResponder r;
    ASSERT_TRUE(choose(box(&win, 15), line(QStringLiteral("再生:特"))));
    // The pick must go through without any message or window.
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(PData().SaikotuKikaku[0].SaikotuName.str(), QStringLiteral("再生:特"));
    EXPECT_EQ(PData().SaikotuKikaku[0].Santi.str(), QStringLiteral("A"));
}

// Fills the record by hand and opens the window twice on it, first with Tag 1 and then with Tag 0,
// to compare showing with clearing.
TEST_F(SelectionWindowTest, OpeningAtStartUpClearsTheRecordFromTheButtonShowsIt)
{
    putSpecs(kSpec);
    TIPData &d = PData();
    d.KongoubutuName = QStringLiteral("配合X");
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス");
    d.AsData.Hiduke = day(kDate);
    d.GanryoKikaku[2].GanryoName = QStringLiteral("ベンガラ");
    d.GanryoData[2].Hiduke = day(QStringLiteral("2023/12/24"));
    // Deliberately without a date, so its box shows the day number 0 as 1899/12/30.
    d.KaisituKikaku[1].kaisituName = QStringLiteral("改質B");
    d.MainRyudo.RyudoKikakuName = kSpec;
    d.KonGouKikaku.KikakuName = kSpec;
    WriteSettingString(QStringLiteral("FormKotuSentakuShow"), QStringLiteral("true"));

    TFormSiyouZairyoSentaku &win = open(1);
    EXPECT_EQ(box(&win, 1)->currentText(), QStringLiteral("配合X"));
    EXPECT_EQ(box(&win, 2)->currentText(), kSpec);
    EXPECT_EQ(box(&win, 3)->currentText(), kSpec);
    EXPECT_EQ(box(&win, 4)->currentText(), QStringLiteral("ストアス:2024/04/01"));
    EXPECT_EQ(box(&win, 20)->currentText(), QStringLiteral("ベンガラ:2023/12/24"));
    EXPECT_EQ(box(&win, 24)->currentText(), QStringLiteral("改質B:1899/12/30"));
    // A slot without a name gives an empty box, not a lone ":1899/12/30".
    EXPECT_EQ(box(&win, 5)->currentText(), QString());
    EXPECT_TRUE(win.CheckBox1->isChecked());

    // The first window is closed for good before the second opens. The record is not freed in
    // between, so d still refers to it and shows what the second opening did.
    w.reset();
    TFormSiyouZairyoSentaku &fresh = open(0);
    EXPECT_TRUE(d.AsKikaku.AsfaltName.isEmpty());
    EXPECT_TRUE(d.KongoubutuName.isEmpty());
    EXPECT_EQ(d.Plant.PlantName.str(), kAggregateSelectionPlant);
    EXPECT_EQ(box(&fresh, 4)->currentText(), QString());
    EXPECT_EQ(box(&fresh, 2)->currentText(), QStringLiteral("[0]標準"));
    EXPECT_EQ(box(&fresh, 3)->currentText(), QStringLiteral("[0]標準"));
}

// A pick in box 2 or 3 must change the record without "次へ"; the same record is then used to check
// "すべて消去".
TEST_F(SelectionWindowTest, KikakuPicksWriteTheRecordAtOnce)
{
    putSpecs(kSpec);
    putSpecs(QStringLiteral("別規格"));
    TFormSiyouZairyoSentaku &win = open();
    TIPData &d = PData();

    // A 粒度規格 from the list brings the 混合物規格 of the same name.
    ASSERT_TRUE(choose(box(&win, 2), kSpec));
    // Read straight after the pick, with no button pressed: name and contents must both be there.
    EXPECT_EQ(d.MainRyudo.RyudoKikakuName.str(), kSpec);
    EXPECT_EQ(d.MainRyudo.kikakuti[7].str(), QStringLiteral("100"));
    EXPECT_EQ(d.KonGouKikaku.KikakuName.str(), kSpec);
    EXPECT_EQ(d.KonGouKikaku.Kikakuti2[0].str(), QStringLiteral("7.35_"));
    EXPECT_EQ(box(&win, 3)->currentText(), kSpec);

    // A 混合物規格 of its own, from its file.
    EXPECT_TRUE(dropDown(box(&win, 3)).contains(QStringLiteral("別規格")));
    ASSERT_TRUE(choose(box(&win, 3), QStringLiteral("別規格")));
    EXPECT_EQ(d.KonGouKikaku.KikakuName.str(), QStringLiteral("別規格"));
    // The link works one way only: a 粒度規格 brings its 混合物規格, but a pick in box 3 leaves the 粒度規格
    // alone.
    EXPECT_EQ(d.MainRyudo.RyudoKikakuName.str(), kSpec);

    // "すべて消去" resets the plant and both 規格 as well as the materials, once the choices it drops are let go.
    d.Plant.PlantName = QStringLiteral("他プラント");
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス");
    // setEditText changes only what the box shows, so record and box are filled separately; both
    // are checked to be empty after the press.
    box(&win, 4)->setEditText(QStringLiteral("ストアス:2024/04/01"));
    ScriptedResponder r;
    // Scripted before the press because the question comes up while the click is still running.
    r.discard();
    press(&win, QStringLiteral("BitBtn1"));
    EXPECT_EQ(r.texts(), QStringList{platform::UnsavedEntries::SaveQuestion()});
    EXPECT_EQ(d.Plant.PlantName.str(), kAggregateSelectionPlant);
    EXPECT_EQ(d.MainRyudo.RyudoKikakuName.str(), QStringLiteral("[0]標準"));
    EXPECT_EQ(d.KonGouKikaku.KikakuName.str(), QStringLiteral("[0]標準"));
    EXPECT_TRUE(d.AsKikaku.AsfaltName.isEmpty());
    EXPECT_EQ(box(&win, 4)->currentText(), QString());
    EXPECT_EQ(box(&win, 2)->currentText(), QStringLiteral("[0]標準"));
}

// Here the 規格 are only written into the boxes, not picked, so the record has to stay as it is
// until "次へ" reads them.
TEST_F(SelectionWindowTest, NextStartsANewMixFromTheTypedNamesAndSavesTheCheckBox)
{
    putSpecs(kSpec);
    TFormSiyouZairyoSentaku &win = open();
    TIPData &d = PData();
    typeInto(box(&win, 1), QStringLiteral("新配合"));
    // Typed names are only taken by "次へ".
    box(&win, 2)->setEditText(kSpec);
    box(&win, 3)->setEditText(kSpec);
    // Both boxes already show kSpec, yet the record still holds the standard 規格.
    EXPECT_EQ(d.MainRyudo.RyudoKikakuName.str(), QStringLiteral("[0]標準"));
    win.CheckBox1->setChecked(true);
    press(&win, QStringLiteral("BitBtn3"));
    EXPECT_EQ(win.result(), platform::mrOk);
    EXPECT_EQ(d.KongoubutuName.str(), QStringLiteral("新配合"));
    EXPECT_EQ(d.RyudoName.str(), kSpec);
    EXPECT_EQ(d.MainRyudo.RyudoKikakuName.str(), kSpec);
    EXPECT_EQ(d.Kongoubutukikaku.str(), kSpec);
    // The typed text holds only a name, so this value shows that "次へ" loaded the 規格 behind it.
    EXPECT_EQ(d.KonGouKikaku.Kikakuti2[0].str(), QStringLiteral("7.35_"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("FormKotuSentakuShow")), QStringLiteral("true"));
}

// The 規格 names are names of their registers: typed with blanks around them they are taken without them, and
// one the register's name field cannot hold, or with a control character, is refused by "次へ", naming the box,
// the window open and the record as it was.
TEST_F(SelectionWindowTest, NextTakesTheKikakuNamesAsTheirRegistersKeyThem)
{
    putSpecs(kSpec);
    // Two names that are accepted once trimmed, the first with a full-width blank in front and a
    // plain one behind, and two that are refused, for length and for the tab inside.
    const struct {
        QString typed;
        bool taken;
    } cases[] = {
        {QStringLiteral("\u3000") + kSpec + QStringLiteral(" "), true},
        {QStringLiteral(" ") + kSpec, true},
        {QString(17, QChar(0x898F)), false}, // 規 x 17: 34 bytes
        {kSpec + QStringLiteral("\t1"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Every name is tried in box 2 and in box 3, which gives eight runs, each with a cleared
        // record and a new window.
        for (const int which : {2, 3}) {
            PrintHaigoritu().DataClear();
            TFormSiyouZairyoSentaku &win = open();
            TIPData &d = PData();
            typeInto(box(&win, 1), QStringLiteral("新配合"));
            // 5 - which is the other of the two boxes (3 for 2, 2 for 3). It gets a valid name, so
            // a refusal can only come from the box under test.
            box(&win, 5 - which)->setEditText(kSpec);
            typeInto(box(&win, which), c.typed);
            // Has to follow typeInto, whose setText has just reset this flag.
            box(&win, which)->lineEdit()->setModified(true); // as typing leaves it
            ScriptedResponder r;
            // Only a refused name may bring up a message. The answer is queued for that case
            // alone, and allAnswered() below proves the message really came.
            if (!c.taken)
                r.answer(platform::mrOk);
            press(&win, QStringLiteral("BitBtn3"));
            EXPECT_TRUE(r.allAnswered());
            if (c.taken) {
                EXPECT_EQ(win.result(), platform::mrOk);
                EXPECT_EQ(which == 2 ? d.RyudoName.str() : d.Kongoubutukikaku.str(), kSpec);
            } else {
                EXPECT_NE(win.result(), platform::mrOk);
                ASSERT_EQ(r.texts().size(), 1);
                EXPECT_TRUE(r.texts().at(0).contains(which == 2 ? QStringLiteral("粒度規格") : QStringLiteral("混合物規格")))
                    << r.texts().at(0).toStdString();
                // The mix name in box 1 was valid, yet it did not reach the record: the check
                // comes before anything is written.
                EXPECT_TRUE(d.KongoubutuName.isEmpty());
            }
        }
    }
}

// Follows one mix file through three windows: left with "閉じる", continued with "次へ", and loaded by
// a pick of its name.
TEST_F(SelectionWindowTest, NextOnAnExistingMixTakesTheFileAndCloseKeepsTheSlots)
{
    TIPData &d = PData();
    d.AsKikaku.AsfaltName = QStringLiteral("ファイルのアス");
    d.KongoubutuName = QStringLiteral("公団配合");
    PrintHaigoritu().PutDataXML(QStringLiteral("公団配合"));
    // The mix is now only in its file, so its asphalt can reappear later only by being loaded.
    PrintHaigoritu().DataClear();
    putAsfalt(QStringLiteral("選んだアス"), QStringLiteral("千葉"));
    WriteSettingString(QStringLiteral("FormKotuSentakuShow"), QStringLiteral("true"));

    // "閉じる" asks before the choices are dropped; dropped, the window leaves the record to its caller, which puts
    // it back (the slot picked is still in it here), and the check box is not saved.
    TFormSiyouZairyoSentaku &first = open();
    ASSERT_TRUE(choose(box(&first, 4), line(QStringLiteral("選んだアス"))));
    first.CheckBox1->setChecked(false);
    {
        // Lives for this one press, so its scripted answer cannot serve a later question.
        ScriptedResponder r;
        r.discard();
        press(&first, QStringLiteral("BitBtn2"));
        EXPECT_EQ(r.texts(), QStringList{platform::UnsavedEntries::SaveQuestion()});
    }
    EXPECT_EQ(first.result(), platform::mrCancel);
    EXPECT_EQ(d.AsKikaku.AsfaltName.str(), QStringLiteral("選んだアス"));
    // The box was unchecked before closing, but the setting still has its earlier value.
    EXPECT_EQ(ReadSettingString(QStringLiteral("FormKotuSentakuShow")), QStringLiteral("true"));

    // "次へ" on the name of an existing mix: the file's materials replace the choices.
    TFormSiyouZairyoSentaku &win = open();
    EXPECT_EQ(dropDown(box(&win, 1)), QStringList{QStringLiteral("公団配合")});
    typeInto(box(&win, 1), QStringLiteral("公団配合"));
    win.CheckBox1->setChecked(false);
    press(&win, QStringLiteral("BitBtn3"));
    // "選んだアス" was still in the record when this window opened, so the name now found there must
    // come from the file.
    EXPECT_EQ(d.AsKikaku.AsfaltName.str(), QStringLiteral("ファイルのアス"));
    EXPECT_EQ(d.KongoubutuName.str(), QStringLiteral("公団配合"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("OMA_Saiyomitudo")), QStringLiteral("true"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("FormKotuSentakuShow")), QStringLiteral("false"));

    // A pick of the mix name loads the file into the record without clearing it and shows it.
    PrintHaigoritu().DataClear();
    d.GanryoKikaku[0].GanryoName = QStringLiteral("残る顔料");
    TFormSiyouZairyoSentaku &again = open();
    ASSERT_TRUE(choose(box(&again, 1), QStringLiteral("公団配合")));
    EXPECT_EQ(d.AsKikaku.AsfaltName.str(), QStringLiteral("ファイルのアス"));
    // The mix was written without an asphalt date, so the loaded entry shows day number 0.
    EXPECT_EQ(box(&again, 4)->currentText(), QStringLiteral("ファイルのアス:1899/12/30"));
}

// --- with the program's windows -------------------------------------------------------------------------------

class SelectionWithMainWindowTest : public ::testing::Test {
protected:
    void TearDown() override { appWindows().FreeAll(); }

    // The program started, the first plant registered, every box of the first run answered OK.
    TfrmEditTallomere *start(ScriptedResponder &r)
    {
        // The general answer covers the message boxes; the plant window gets a script of its own,
        // because it has to leave a registered plant behind and not just return OK.
        r.answerAllWith(platform::mrOk);
        r.window(QStringLiteral("TfFormPlant"), [](QWidget *) {
            aggregateSelectionRegisterPlant();
            return int(platform::mrOk);
        });
        // The scripts above must be in place by now, since the first run opens its boxes from here
        // on.
        appWindows().CreateAll();
        TfrmEditTallomere *main = appWindows().frmEditTallomere();
        main->show();
        return main;
    }

    // Keeps only the windows among everything shown, leaving out the message boxes, so tests can
    // ask whether a certain window was opened.
    static QStringList windowClasses(const ScriptedResponder &r)
    {
        QStringList classes;
        for (const platform::Shown &s : r.shown())
            if (s.kind == platform::Shown::Window)
                classes << s.windowClass;
        return classes;
    }
};

// Runs each register window twice from the button beside a box, first cancelled and then
// confirmed, on one selection window that stays open throughout.
TEST_F(SelectionWithMainWindowTest, RegisterWindowPicksFillTheSlotOfTheButton)
{
    ScriptedResponder start_;
    TfrmEditTallomere *main = start(start_);
    ASSERT_FALSE(windowClasses(start_).contains(QStringLiteral("TFormSiyouZairyoSentaku")));
    putAsfalt(QStringLiteral("ストアス"), QStringLiteral("千葉"));
    putKaisituzai(QStringLiteral("改質剤"), QStringLiteral("大阪"));
    putIsiko(QStringLiteral("石粉"), QStringLiteral("石灰"));
    putTenkazai(QStringLiteral("再生剤"), QStringLiteral("川崎"));
    putGanryo(QStringLiteral("ベンガラ"), QStringLiteral("赤"));
    putTenkaZairyo(QStringLiteral("繊維"), QStringLiteral("米国"));
    // Same name and date for both kinds; only the origin tells them apart, so the pick from box 9
    // shows whether the kind was respected.
    putSinkotu(QStringLiteral("砂"), 0, QStringLiteral("粗の砂"));
    putSinkotu(QStringLiteral("砂"), 1, QStringLiteral("細の砂"));
    putSaikotu(QStringLiteral("再生骨材"), QStringLiteral("東"));
    // A local with the main window as its parent: it is destroyed at the end of the test, before
    // TearDown frees the parent, so it is not deleted twice.
    TFormSiyouZairyoSentaku win(main);
    win.Tag = 1;
    win.show();
    TIPData &d = PData();

    using Answer = std::function<void()>;
    // Returns a function that writes name and date into the given window's result. It fits only
    // windows whose Rslt has ZName and Hiduke; the others are filled in their own cases.
    auto rslt = [](auto *window) { return [window](const QString &name) {
        window->Rslt.ZName = name;
        window->Rslt.Hiduke = kDate;
    }; };
    TApplicationWindows &aw = appWindows();
    struct Case {
        int box;
        const char *windowClass;
        Answer answer;
        std::function<QString()> santi; // origin in the slot of the box
    };
    const Case cases[] = {
        {4, "TFormAsfalt",
         [&] {
             aw.FormAsfalt()->ComboBox1->setEditText(QStringLiteral("ストアス"));
             aw.FormAsfalt()->ComboBox2->setEditText(kDate);
         },
         [&] { return d.AsKikaku.Santi.str(); }},
        {24, "TFormKaisituzai", [&] { rslt(aw.FormKaisituzai())(QStringLiteral("改質剤")); },
         [&] { return d.KaisituKikaku[1].Santi.str(); }},
        {6, "TFormIsiko", [&] { rslt(aw.FormIsiko())(QStringLiteral("石粉")); },
         [&] { return d.IsikoKikaku[0].Santi.str(); }},
        {17, "TFormTenkazai", [&] { rslt(aw.FormTenkazai())(QStringLiteral("再生剤")); },
         [&] { return d.SaiseiTenkaKikaku.Santi.str(); }},
        {19, "TFormGanryo", [&] { rslt(aw.FormGanryo())(QStringLiteral("ベンガラ")); },
         [&] { return d.GanryoKikaku[1].Santi.str(); }},
        {23, "TFormTenkazairyo",
         [&] {
             aw.FormTenkazairyo()->Rslt.ZName = QStringLiteral("繊維");
             aw.FormTenkazairyo()->Rslt.Hidule = kDate;
         },
         [&] { return d.TenkaZairyouKikaku[2].Santi.str(); }},
        // A fine aggregate picked from the coarse slot: the slot gives the position, the pick the kind.
        {9, "TFormSinkotu",
         [&] {
             // The third value is the kind. Box 9 is a coarse slot, index 4 in the record, and
             // still receives the fine "砂" whose origin is "細の砂".
             aw.FormSinkotu()->Rslt = {QStringLiteral("砂"), kDate, 1};
         },
         [&] { return d.SinkotuKikaku[4].Santi.str(); }},
        {16, "TFormSaikotu", [&] { rslt(aw.FormSaikotu())(QStringLiteral("再生骨材")); },
         [&] { return d.SaikotuKikaku[1].Santi.str(); }},
    };
    // Matched to the cases by position, so a new case needs its origin added at the same place.
    const QString expected[] = {QStringLiteral("千葉"), QStringLiteral("大阪"), QStringLiteral("石灰"),
                                QStringLiteral("川崎"), QStringLiteral("赤"),   QStringLiteral("米国"),
                                QStringLiteral("細の砂"), QStringLiteral("東")};
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.windowClass);
        ScriptedResponder r;
        // Cancelled: nothing changes.
        r.window(QString::fromLatin1(c.windowClass), [&](QWidget *) {
            // The result is filled even though the window is cancelled, so the test shows that the
            // return value decides and not a leftover choice.
            c.answer();
            return int(platform::mrCancel);
        });
        press(&win, QStringLiteral("Button%1").arg(c.box));
        // This holds only while each case uses a slot that no earlier case has filled.
        EXPECT_EQ(c.santi(), QString());
        EXPECT_EQ(box(&win, c.box)->currentText(), QString());
        // OK: the register's test goes into the slot, the box shows name and date.
        r.window(QString::fromLatin1(c.windowClass), [&](QWidget *) {
            c.answer();
            return int(platform::mrOk);
        });
        press(&win, QStringLiteral("Button%1").arg(c.box));
        EXPECT_TRUE(r.allAnswered());
        // i moves on here, once for each case, after the confirmed run.
        EXPECT_EQ(c.santi(), expected[i++]);
        EXPECT_TRUE(box(&win, c.box)->currentText().endsWith(QStringLiteral(":") + kDate))
            << box(&win, c.box)->currentText().toStdString();
    }
    // The slot keeps the kind of the picked entry, not the kind its box stands for, and the fine
    // positions stay untouched, as the next check shows for index 1.
    EXPECT_EQ(testenv::fieldValue(d.SinkotuKikaku[4].kubun), 1);
    EXPECT_TRUE(d.SinkotuKikaku[1].SinkotuName.isEmpty());
}

// Follows one mix through the main window's button: created, saved, changed and replaced from its
// file, left without OK in three ways, and finally closed with the choice kept.
TEST_F(SelectionWithMainWindowTest, TheMainWindowsButtonStartsANewMixOrOpensAnExistingOne)
{
    ScriptedResponder start_;
    TfrmEditTallomere *main = start(start_);
    putSaikotu(QStringLiteral("再生13-0"), QStringLiteral("東"));
    TIPData &d = PData();

    // A new mix: name typed, a recycled aggregate picked from its list.
    ScriptedResponder r;
    // The script acts as the user inside the open window. It returns mrNone, so the outcome comes
    // from the button pressed there.
    r.window(QStringLiteral("TFormSiyouZairyoSentaku"), [](QWidget *window) {
        typeInto(box(window, 1), QStringLiteral("新配合"));
        choose(box(window, 15), line(QStringLiteral("再生13-0")));
        press(window, QStringLiteral("BitBtn3"));
        return int(platform::mrNone);
    });
    press(main, QStringLiteral("BitBtn3"));
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(d.KongoubutuName.str(), QStringLiteral("新配合"));
    EXPECT_EQ(main->ComboBox1->currentText(), QStringLiteral("新配合"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("総括表：") + kAggregateSelectionPlant + QStringLiteral(":新配合.Goz"));
    EXPECT_EQ(main->Ad(7)->cells(0, 2), QStringLiteral("再生13-0"));
    // The four 規格 of recycled aggregate 1 reach the summary sheet's values 3 to 6.
    EXPECT_EQ(d.SaikotuKikaku2.Kikakuti[2].str(), QStringLiteral("3.8_"));
    EXPECT_EQ(d.SaikotuKikaku2.Kikakuti[5].str(), QStringLiteral("_5.0"));
    // Index 6 lies just behind the four values of recycled aggregate 1 (indexes 2 to 5) and must
    // stay empty, as no second one was chosen.
    EXPECT_TRUE(d.SaikotuKikaku2.Kikakuti[6].isEmpty());

    // Saved, then reopened from the button after the record was changed: the file is shown again.
    r.answerAllWith(platform::mrOk);
    main->BitBtn2Click();
    ASSERT_TRUE(QFileInfo::exists(GetMixDataFolder() + QStringLiteral("新配合.XGoz")));
    // Changed in memory only, so record and file now differ and each can be recognised by its
    // name.
    d.SaikotuKikaku[0].SaikotuName = QStringLiteral("変えた");
    r.window(QStringLiteral("TFormSiyouZairyoSentaku"), [](QWidget *window) {
        // Opened on the open mix (not cleared).
        EXPECT_EQ(box(window, 15)->currentText(), line(QStringLiteral("変えた")));
        // The change is not saved: the file takes its place only when the user says so.
        ScriptedResponder::installed()->answer(platform::mrYes);
        // The answer must already be queued, as the question comes up during this press.
        // installed() reaches the responder because the lambda captures nothing.
        press(window, QStringLiteral("BitBtn3"));
        EXPECT_EQ(ScriptedResponder::installed()->texts().last(),
                  platform::UnsavedEntries::ReplaceQuestion({QStringLiteral("新配合")},
                                                            QStringLiteral("混合物「新配合」のファイルの内容")));
        return int(platform::mrNone);
    });
    press(main, QStringLiteral("BitBtn3"));
    EXPECT_EQ(d.SaikotuKikaku[0].SaikotuName.str(), QStringLiteral("再生13-0"));
    EXPECT_EQ(main->Ad(7)->cells(0, 2), QStringLiteral("再生13-0"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("OMA_Saiyomitudo")), QStringLiteral("false"));

    // 消去 beside the recycled aggregate, then the window left without OK however it is closed: the record and
    // the main window stay as they were, and a save writes the aggregate with its data.
    const QByteArray before(reinterpret_cast<const char *>(&d), int(sizeof d));
    // Each entry is one way to leave the window; all of them must have the same effect on the
    // record.
    const struct {
        const char *name;
        std::function<void(QWidget *)> close;
    } closings[] = {
        {"閉じる", [](QWidget *window) { press(window, QStringLiteral("BitBtn2")); }},
        {"Escape", [](QWidget *window) { QTest::keyClick(window, Qt::Key_Escape); }},
        {"close box", [](QWidget *window) { testscreen::pressCloseBox(window); }},
    };
    for (const auto &c : closings) {
        SCOPED_TRACE(c.name);
        // Capturing c by reference is fine here, as the press below runs the script within the
        // same turn of the loop.
        r.window(QStringLiteral("TFormSiyouZairyoSentaku"), [&c](QWidget *window) {
            press(window, QStringLiteral("DelButton15"));
            EXPECT_TRUE(PData().SaikotuKikaku[0].SaikotuName.isEmpty());
            // Asked before the choice is dropped: 破棄.
            ScriptedResponder::installed()->discard();
            c.close(window);
            // Shows that the window really closed after the question and did not stay open.
            EXPECT_FALSE(window->isVisible());
            return int(platform::mrNone);
        });
        press(main, QStringLiteral("BitBtn3"));
        // Compares the whole record byte by byte with the copy taken before the loop, so a change
        // in a field that no check names is found too.
        EXPECT_TRUE(before == QByteArray(reinterpret_cast<const char *>(&d), int(sizeof d)));
        EXPECT_EQ(d.SaikotuKikaku[0].SaikotuName.str(), QStringLiteral("再生13-0"));
        EXPECT_EQ(main->Ad(7)->cells(0, 2), QStringLiteral("再生13-0"));
    }
    main->BitBtn2Click();
    // Emptied in memory first, so the name read back can only come from the saved file.
    d.SaikotuKikaku[0].SaikotuName.clear();
    PrintHaigoritu().GetDataXML(QStringLiteral("新配合"));
    EXPECT_EQ(d.SaikotuKikaku[0].SaikotuName.str(), QStringLiteral("再生13-0"));

    // On the saved mix, 消去 beside the recycled aggregate and "閉じる" answered 保存: the choice stays the open
    // mix's (the file does not take its place), the main window shows it, and the file is written with it.
    main->CopyGozaiToForm();
    // The responder keeps the texts of the whole test, including the replace question answered
    // earlier. Only those from here on are searched below.
    const qsizetype shownBefore = r.texts().size();
    r.window(QStringLiteral("TFormSiyouZairyoSentaku"), [](QWidget *window) {
        press(window, QStringLiteral("DelButton15"));
        ScriptedResponder::installed()->answer(platform::mrYes); // 保存
        press(window, QStringLiteral("BitBtn2"));
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(ScriptedResponder::installed()->texts().last(), platform::UnsavedEntries::SaveQuestion());
        return int(platform::mrNone);
    });
    press(main, QStringLiteral("BitBtn3"));
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(d.SaikotuKikaku[0].SaikotuName.isEmpty());
    EXPECT_NE(main->Ad(7)->cells(0, 2), QStringLiteral("再生13-0"));
    // The choice was saved along with the window, so the main window has nothing left to save.
    EXPECT_FALSE(main->IsModified());
    for (const QString &text : r.texts().mid(shownBefore))
        EXPECT_FALSE(text.contains(QStringLiteral("置き換えますか"))) << text.toStdString();
    // A name that must disappear: if the file did not hold the emptied slot, this or the old
    // aggregate would be found after loading.
    d.SaikotuKikaku[0].SaikotuName = QStringLiteral("変えた");
    PrintHaigoritu().GetDataXML(QStringLiteral("新配合"));
    EXPECT_TRUE(d.SaikotuKikaku[0].SaikotuName.isEmpty()) << "the file keeps the choice";
}

// Starts the program twice on the same data, first without the setting and then with it set to
// true.
TEST_F(SelectionWithMainWindowTest, StartUpOffersTheSelectionOnlyWhenTheSettingIsTrue)
{
    {
        ScriptedResponder first;
        start(first);
        // Nothing in this test has written the setting yet; the first start itself leaves it at
        // "false".
        EXPECT_EQ(ReadSettingString(QStringLiteral("FormKotuSentakuShow")), QStringLiteral("false"));
        EXPECT_FALSE(windowClasses(first).contains(QStringLiteral("TFormSiyouZairyoSentaku")));
        TIPData &d = PData();
        // Prepares a mix file for the second start, where it is picked from the list of names.
        d.KongoubutuName = QStringLiteral("公団13");
        d.AsKikaku.AsfaltName = QStringLiteral("ストアス");
        PrintHaigoritu().PutDataXML(QStringLiteral("公団13"));
        // Ends the first run, so the second start builds its windows anew. d belongs to this block
        // and is not used after it.
        appWindows().FreeAll();
    }
    // Written between the two runs, so that the second start finds it.
    WriteSettingString(QStringLiteral("FormKotuSentakuShow"), QStringLiteral("true"));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    // Only the selection window is scripted this time. The title check at the end relies on the
    // plant registered in the first run.
    r.window(QStringLiteral("TFormSiyouZairyoSentaku"), [](QWidget *window) {
        // A cleared record: the standard 規格, no materials.
        EXPECT_EQ(box(window, 2)->currentText(), QStringLiteral("[0]標準"));
        EXPECT_EQ(box(window, 4)->currentText(), QString());
        EXPECT_TRUE(child<QCheckBox>(window, QStringLiteral("CheckBox1"))->isChecked());
        choose(box(window, 1), QStringLiteral("公団13"));
        press(window, QStringLiteral("BitBtn3"));
        return int(platform::mrNone);
    });
    // Here the window comes from the start-up itself, with no button pressed, so its script has to
    // be ready before this call.
    appWindows().CreateAll();
    TfrmEditTallomere *main = appWindows().frmEditTallomere();
    main->show();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(main->ComboBox1->currentText(), QStringLiteral("公団13"));
    // The asphalt was stored only in the mix file, so this follows the whole way from the file
    // through the selection into the main window.
    EXPECT_EQ(main->Edit4->text(), QStringLiteral("ストアス"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("総括表：") + kAggregateSelectionPlant + QStringLiteral(":公団13.Goz"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("OMA_Saiyomitudo")), QStringLiteral("true"));
}

} // namespace
