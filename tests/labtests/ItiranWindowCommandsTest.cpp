/*
 * Drives the list window as a user would, through buttons, menus and field texts, and checks what
 * lands in the widgets, the registers and the stored sheets. showSheet fills the screen, saveSheet
 * stores it under a material and a day, and daysOf reads the stored days back. Modal windows and
 * questions are answered by a ScriptedResponder, which has to exist, with its answers queued,
 * before the click or trigger that opens them. The rounds of a looped test share one window and
 * one database, so a later round starts from what the earlier one left.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "labtests/THurui.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TKouji.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TfNewHuruiwakesiken.h"
#include "labtests/TfSentakuDeleteForm.h"
#include "labtests/TfTestPickLists.h"
#include "labtests/TfkotuzaiSikenItiranHyou.h"
#include "platform/Grid.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/MaterialRegisters.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TRyudokikaku.h"
#include "registers/TSimei.h"
#include "registers/TTourokuSiryou.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/TFormSinkotu.h"
#include "ItiranTestSupport.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

using itiran_test::day;

// Sieve positions of the gradation used here: 19.0, 4.75 and 75μ.
constexpr int k19 = 7, k475 = 10, k75u = 17;

class ItiranWindowCommandsTest : public itiran_test::ItiranWindowFixture {
protected:
    void SetUp() override
    {
        // The base goes first because it creates w, and ctl looks its widgets up in w. The
        // creation day 2024/04/10 differs from the analysis day 2024/04/01, so a test can tell
        // which of the two dates a window received.
        ItiranWindowFixture::SetUp();
        showProjectAndMaterial();
        ctl<TDropDownComboBox>("ComboBox2")->setEditText(QStringLiteral("2024/04/10"));
    }

    static QStringList threeBands(const QString &middle = QStringLiteral("30_70"))
    {
        // The list has its full length of 19 from the start because the bands are assigned by
        // sieve position. An empty entry means the sieve gets no row, so positions 7, 10 and 17
        // become rows 1, 2 and 3 of Ad2.
        QStringList bands(19, QString());
        bands[k19] = QStringLiteral("100");
        bands[k475] = middle;
        bands[k75u] = QStringLiteral("0_5");
        return bands;
    }
    // A gradation of three sieves on screen with the values of a sieve analysis, and the properties entered.
    void showSheet()
    {
        // The bands go into the window's own record and CopyRyudoToForm turns them into rows. The
        // values are filled in afterwards by row number, which relies on the three rows being
        // there.
        TItiranData &d = w->Itiran().ItiData;
        const QStringList bands = threeBands();
        for (int p = 0; p < 19; ++p)
            d.SKikaku[p] = bands[p];
        w->CopyRyudoToForm();
        const QStringList values{"100.0", "52.3", "-"};
        for (int r = 1; r <= 3; ++r)
            grid("Ad2")->setCells(1, r, values[r - 1]);
        // The first two densities differ on purpose of the exchange check: 2.650 stands in row 1
        // and 2.700 in row 2. Equal values would let a missing exchange pass.
        const QStringList properties{"2.650", "2.700", "2.600", "1.20", "3.0", "20.1"};
        for (int r = 1; r <= 6; ++r)
            grid("Ad1")->setCells(1, r, properties[r - 1]);
        ctl<QLineEdit>("Edit1")->setText(QStringLiteral("６号"));
        ctl<QLineEdit>("Edit5")->setText(QStringLiteral("0.10"));
        ctl<QLineEdit>("Edit6")->setText(QStringLiteral("2024/04/01"));
        ctl<TRadioGroup>("RadioGroup1")->setItemIndex(1);
    }
    static void storeSieve(const QString &spec)
    {
        // The qualified name is needed, as this one-argument function hides the fixture's. The
        // averages are separated by tabs, with the third left empty. The default day 2024/04/01 is
        // the one showSheet writes into Edit6.
        ItiranWindowFixture::storeSieve(QStringLiteral("100\t52.34\t"), spec);
    }
    void saveSheet(const QString &material, const QString &dayText)
    {
        // The sheet is stored under the texts of these two boxes, so they are set before
        // SaveSheet. The responder ends with this function, and the test then scripts its own
        // dialogs.
        ctl<TDropDownComboBox>("ComboBox1")->setEditText(material);
        ctl<TDropDownComboBox>("ComboBox2")->setEditText(dayText);
        ScriptedResponder r;
        r.answerAllWith(platform::mrYes);
        w->SaveSheet();
    }
    QStringList daysOf(const QString &material)
    {
        // The search key is written into the window's record, so the call changes fZairyoName
        // there. A test that goes on working with the shown sheet should pass the material it
        // shows.
        TKotuzaiItiran &list = w->Itiran();
        list.ItiData.fZairyoName = material;
        QStringList days;
        list.GetSakuseibi(days);
        return days;
    }
};

// --- hand-over to "新骨材の登録" -----------------------------------------------------------------------------------

TEST_F(ItiranWindowCommandsTest, TheHandOverFillsTheRegisterWindowWithDensitiesExchanged)
{
    // The analysis stored next names no 粒度規格, and the hand-over then works with "[0]標準". Its
    // middle band is padded with blanks so that the trimming can be seen in the register.
    registerQualitySpec(QStringLiteral("[0]標準"), threeBands(QStringLiteral(" 30_70 ")));
    storeSieve(QString()); // an analysis without a 粒度規格
    showSheet();
    ScriptedResponder r;
    r.answer(platform::mrYes);
    ctl<QPushButton>("BitBtn4")->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("[0]標準 粒度規格のデータを保存しますか？")});

    TRyudokikaku &spec = HaigoRyudoKikaku();
    ASSERT_TRUE(spec.GetDataFlg(QStringLiteral("[0]標準")));
    spec.GetData(QStringLiteral("[0]標準"));
    EXPECT_EQ(spec.RK.kikakuti[k475].str(), QStringLiteral("30_70")) << "bands are stored trimmed";

    TFormSinkotu *f = w->SinkotuWindow();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->ComboBox1->currentText(), QStringLiteral("6号砕石"));
    EXPECT_EQ(f->ComboBox2->currentText(), QStringLiteral("2024/04/10"));
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("６号"));
    EXPECT_EQ(f->ComboBox3->currentText(), QStringLiteral("[0]標準"));
    // The register window is addressed by sieve position through rowOfSieve, while the list window
    // counts its banded rows: 4.75 is row 2 there and position 10 here. The 52.3 is the text on
    // screen; the stored analysis holds 52.34.
    EXPECT_EQ(f->Ad1->cells(1, f->rowOfSieve(k19)), QStringLiteral("100.0"));
    EXPECT_EQ(f->Ad1->cells(1, f->rowOfSieve(k475)), QStringLiteral("52.3"));
    EXPECT_TRUE(f->Ad1->cells(1, f->rowOfSieve(k75u)).isEmpty()) << "a \"-\" is not handed over";
    // Rows 1 and 2 arrive exchanged, 2.700 before 2.650. Row 7 has no counterpart among the six
    // properties of showSheet: it comes from Edit4, which is left alone here and gives "0.00".
    const QStringList properties{"2.700", "2.650", "2.600", "1.20", "3.0", "20.1", "0.00"};
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(f->Ad2->cells(1, r), properties[r - 1]) << r;
    EXPECT_EQ(f->Ad3->cells(1, 1), QStringLiteral("0.10"));
    EXPECT_EQ(f->RadioGroup1->itemIndex(), 1);
    EXPECT_TRUE(f->Button1->isHidden());
}

TEST_F(ItiranWindowCommandsTest, TheHandOverAsksToStoreOnlyASpecTheRegisterLacks)
{
    // The first case lacks the specification and refuses to store it, the second has it already.
    // In both the window is still filled, so a No stops the storing but not the hand-over.
    const struct {
        const char *analysisSpec;
        bool registered;
        int answer;
        bool asked;
        bool storedAfter;
    } cases[] = {
        {"", false, platform::mrNo, true, false},
        {"[5]三段", true, platform::mrYes, false, true},
    };
    for (const auto &c : cases) {
        const QString name = *c.analysisSpec ? QString::fromUtf8(c.analysisSpec) : QStringLiteral("[0]標準");
        registerQualitySpec(name, threeBands());
        if (c.registered) {
            // The register is written through its current record: RK is filled completely, then
            // PutData stores it under the name.
            HaigoRyudoKikaku().RK.RyudoKikakuName = name;
            for (int i = 0; i < 19; ++i)
                HaigoRyudoKikaku().RK.kikakuti[i] = threeBands()[i];
            ASSERT_TRUE(HaigoRyudoKikaku().PutData(name, 0));
        }
        // Both rounds store the same material and day, so the second overwrites the first and the
        // window finds the analysis naming "[5]三段".
        storeSieve(QString::fromUtf8(c.analysisSpec));
        showSheet();
        ctl<QLineEdit>("Edit4")->setText(QStringLiteral("7.5"));
        // In the second round no answer is queued. A question appearing all the same would show up
        // in the count below, which expects 0.
        ScriptedResponder r;
        if (c.asked)
            r.answer(c.answer);
        ctl<QPushButton>("BitBtn4")->click();
        EXPECT_EQ(r.shown().size(), c.asked ? 1u : 0u) << c.analysisSpec;
        EXPECT_EQ(HaigoRyudoKikaku().GetDataFlg(name), c.storedAfter) << c.analysisSpec;
        EXPECT_EQ(w->SinkotuWindow()->Ad2->cells(1, 7), QStringLiteral("7.5"));
        EXPECT_EQ(w->SinkotuWindow()->ComboBox3->currentText(), name);
        w->SinkotuWindow()->hide();
    }
}

// --- material and stored sheets ----------------------------------------------------------------------------------

TEST_F(ItiranWindowCommandsTest, TheMaterialPickerFillsNamePrintNameOriginSupplierAndKind)
{
    TTourokuSiryou &s = TourokuSiryou();
    s.DBClear();
    s.Siryoumei = QStringLiteral("細砂");
    s.Printmei = QStringLiteral("細砂(印)");
    s.Santi = QStringLiteral("宮城県");
    s.Nounyusya = QStringLiteral("A社");
    s.Kubunmei = QStringLiteral("新骨材");
    s.Kubun = QStringLiteral("1");
    s.PutData();
    ScriptedResponder r;
    // The material just stored is the sole entry of a fresh register, so the first list item is
    // the right one. The returned value acts as the window's result.
    r.window(QStringLiteral("TfSiryouitiran"), [](QWidget *picker) {
        auto *list = picker->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
        list->setCurrentItem(list->topLevelItem(0));
        list->topLevelItem(0)->setSelected(true);
        return platform::mrOk;
    });
    ctl<QPushButton>("Button4")->click();
    EXPECT_EQ(ctl<TDropDownComboBox>("ComboBox1")->currentText(), QStringLiteral("細砂"));
    EXPECT_EQ(ctl<QLineEdit>("Edit1")->text(), QStringLiteral("細砂(印)"));
    EXPECT_EQ(ctl<QLineEdit>("Edit2")->text(), QStringLiteral("宮城県"));
    EXPECT_EQ(ctl<QLineEdit>("Edit3")->text(), QStringLiteral("A社"));
    EXPECT_EQ(ctl<TRadioGroup>("RadioGroup1")->itemIndex(), 1);
}

TEST_F(ItiranWindowCommandsTest, AMaterialWithoutASheetKeepsTheGradationRowsShownBefore)
{
    showSheet();
    ctl<TDropDownComboBox>("ComboBox1")->setEditText(QStringLiteral("未登録材"));
    // The text alone is set by the line before; the signal is sent by hand to imitate a choice
    // from the drop-down list.
    emit ctl<TDropDownComboBox>("ComboBox1")->chosen(QStringLiteral("未登録材"));
    EXPECT_EQ(ctl<TDropDownComboBox>("ComboBox1")->currentText(), QStringLiteral("未登録材"));
    EXPECT_EQ(ctl<TDropDownComboBox>("ComboBox2")->currentText(), QStringLiteral("2024/04/10"));
    // Five rows are the heading, the three sieves and one more; an emptied window has two. The
    // sieve names stay while the values beside them are cleared.
    ASSERT_EQ(grid("Ad2")->rowCount(), 5);
    EXPECT_EQ(grid("Ad2")->cells(0, 2), QStringLiteral("4.75"));
    EXPECT_TRUE(grid("Ad2")->cells(1, 1).isEmpty());
    EXPECT_TRUE(grid("Ad1")->cells(1, 1).isEmpty());
}

TEST_F(ItiranWindowCommandsTest, OpeningAStoredSheetShowsIt)
{
    showSheet();
    saveSheet(QStringLiteral("6号砕石"), QStringLiteral("2024/04/10"));
    // The window is emptied between saving and opening, so the values checked at the end can come
    // from the stored sheet alone.
    w->NewSheet();
    ScriptedResponder r;
    QStringList headings;
    // The dialog exists just while it is open, so its headings are collected inside the callback
    // and compared after the trigger returns. The cast relies on the window name given here.
    r.window(QStringLiteral("TfDatayomikomi"), [&headings](QWidget *dialog) {
        auto *list = static_cast<TfListSentaku *>(dialog);
        for (int c = 0; c < 2; ++c)
            headings << list->ListView1->headerItem()->text(c);
        list->SelectRow(0);
        return platform::mrOk;
    });
    w->O1->trigger();
    EXPECT_EQ(headings, (QStringList{QStringLiteral("材料名"), QStringLiteral("作成日")}));
    EXPECT_EQ(ctl<TDropDownComboBox>("ComboBox1")->currentText(), QStringLiteral("6号砕石"));
    EXPECT_EQ(ctl<QLineEdit>("Edit1")->text(), QStringLiteral("６号"));
    ASSERT_EQ(grid("Ad2")->rowCount(), 5);
    EXPECT_EQ(grid("Ad2")->cells(1, 2), QStringLiteral("52.3"));
    EXPECT_EQ(grid("Ad1")->cells(1, 2), QStringLiteral("2.700"));
}

TEST_F(ItiranWindowCommandsTest, DeletingTheShownSheetKeepsOrEmptiesTheWindowByTheSetting)
{
    // Without a material there is nothing to delete: the command gives a message and asks no
    // question. The inner block ends this responder before the loop scripts its own.
    ctl<TDropDownComboBox>("ComboBox1")->setEditText(QString());
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        w->D1->trigger();
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データを選択してください。")});
    }
    // An empty setting leaves the fields standing after a deletion, the text "False" empties them.
    // Edit1 serves as the sign, because showSheet put a text there.
    const struct {
        const char *setting;
        bool emptied;
    } cases[] = {{"", false}, {"False", true}};
    for (const auto &c : cases) {
        WriteSettingString(QStringLiteral("DataDeleteFormClear"), QString::fromLatin1(c.setting));
        showSheet();
        saveSheet(QStringLiteral("6号砕石"), QStringLiteral("2024/04/10"));
        ScriptedResponder no;
        no.answer(platform::mrNo);
        w->D1->trigger();
        EXPECT_EQ(daysOf(QStringLiteral("6号砕石")).size(), 1) << "No deletes nothing";
        w->ToForm();
        // The earlier responder is still alive at this point. The question goes to the newer one,
        // as its recorded texts confirm.
        ScriptedResponder yes;
        yes.answer(platform::mrYes);
        w->D1->trigger();
        EXPECT_EQ(yes.texts(), QStringList{QStringLiteral("データを削除しますか？")});
        EXPECT_TRUE(daysOf(QStringLiteral("6号砕石")).isEmpty());
        w->ToForm();
        EXPECT_EQ(ctl<QLineEdit>("Edit1")->text().isEmpty(), c.emptied) << c.setting;
    }
}

TEST_F(ItiranWindowCommandsTest, SelectionDeleteRemovesTheTickedSheetsOnly)
{
    saveSheet(QStringLiteral("6号砕石"), QStringLiteral("2024/04/10"));
    saveSheet(QStringLiteral("細砂"), QStringLiteral("2024/04/11"));
    ScriptedResponder r;
    r.window(QStringLiteral("TfSentakuDeleteForm"), [](QWidget *dialog) {
        auto *form = static_cast<TfSentakuDeleteForm *>(dialog);
        EXPECT_EQ(form->Ad1->rowCount(), 3);
        EXPECT_EQ(form->Ad1->cells(1, 0), QStringLiteral("材料名"));
        // The arguments are column, then row. Row 0 is the heading, so row 2 is the second sheet,
        // 細砂, and the three rows match the two saved sheets.
        form->Ad1->setCheckBoxState(0, 2, true);
        return platform::mrOk;
    });
    r.answer(platform::mrYes);
    w->E1->trigger();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(daysOf(QStringLiteral("6号砕石")).size(), 1);
    EXPECT_TRUE(daysOf(QStringLiteral("細砂")).isEmpty());
}

// --- the test windows, printing, showing and closing -------------------------------------------------------------

TEST_F(ItiranWindowCommandsTest, TheMenusOpenTheTestWindowsOnTheShownSample)
{
    // The sieve window stays open beside the list window and is inspected after the trigger. The
    // density window is modal, so its sample name has to be read inside the callback.
    w->F2->trigger();
    TfNewHuruiwakesiken *sieve = w->HuruiWindow();
    ASSERT_NE(sieve, nullptr);
    EXPECT_TRUE(sieve->isVisible());
    EXPECT_EQ(sieve->Edit2->text(), QStringLiteral("K1"));
    EXPECT_EQ(sieve->ComboBox2->currentText(), QStringLiteral("6号砕石"));
    sieve->hide();

    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    QString sample;
    r.window(QStringLiteral("TfKotuzaiMitudoKyusui"), [&sample](QWidget *density) {
        sample = density->findChild<TDropDownComboBox *>(QStringLiteral("ComboBox1"))->currentText();
        return platform::mrCancel;
    });
    // The pointer is remembered before the step, since a density object left behind afterwards
    // would make the two differ.
    const TMitudoKyusuiShiken *before = MitudoKyusuiShiken();
    w->M1->trigger();
    EXPECT_EQ(sample, QStringLiteral("6号砕石"));
    EXPECT_EQ(MitudoKyusuiShiken(), before) << "the density windows are released after the step";
}

TEST_F(ItiranWindowCommandsTest, ThePrintButtonsShowThePrintSettingsUntilClosed)
{
    for (const char *button : {"BitBtn3", "BitBtn5"}) {
        ScriptedResponder r;
        r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *) { return platform::mrCancel; });
        ctl<QPushButton>(button)->click();
        EXPECT_TRUE(r.allAnswered()) << button;
        EXPECT_EQ(r.shown().size(), 1u) << button;
    }
}

TEST_F(ItiranWindowCommandsTest, ShowingReadsThePrintOptionsAndClosingEmptiesTheWindow)
{
    // The options are read when the window is shown, so they are written first. The click on
    // CheckBox4 then works the other way and stores its setting at once.
    WriteSettingString(QStringLiteral("hinkan_printkoujimei"), QStringLiteral("True"));
    WriteSettingString(QStringLiteral("ITIRANMOJISIZE"), QStringLiteral("true")); // only "True" ticks it
    w->show();
    EXPECT_TRUE(ctl<QCheckBox>("CheckBox3")->isChecked());
    EXPECT_FALSE(ctl<QCheckBox>("CheckBox4")->isChecked());
    EXPECT_FALSE(ctl<QCheckBox>("CheckBox5")->isChecked());
    ctl<QCheckBox>("CheckBox4")->click();
    EXPECT_EQ(ReadSettingString(QStringLiteral("ItiranHyouNengapi")), QStringLiteral("True"));
    showSheet();
    // The sheet shown is no stored one: closing asks, and is told to drop it.
    ScriptedResponder r;
    CloseDiscarding(ctl<QPushButton>("BitBtn1"));
    EXPECT_TRUE(r.allAnswered());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(ctl<TDropDownComboBox>("ComboBox1")->currentText().isEmpty());
    EXPECT_TRUE(grid("Ad1")->cells(1, 1).isEmpty());
    // Two rows are what remains without sieves, against five with the sheet shown: closing drops
    // the gradation rows too, unlike choosing a material without a sheet.
    EXPECT_EQ(grid("Ad2")->rowCount(), 2);
}

} // namespace
