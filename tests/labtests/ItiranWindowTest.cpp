/*
 * Works the list window through its named controls and grids as an operator would, then checks the
 * controls, the messages and the settings that result. The fixture alias supplies the window `w`
 * and the lookups `ctl` and `grid`. Some tests write into the window's record instead and call
 * CopyRyudoToForm to bring the change into the grid. A ScriptedResponder takes the message boxes,
 * so its answers have to be queued before the click or key that raises them.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TfHuruiGouseiRyudoSet.h"
#include "labtests/TfkotuzaiSikenItiranHyou.h"
#include "ItiranTestSupport.h"
#include "platform/Grid.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TTourokuSiryou.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

using ItiranWindowTest = itiran_test::ItiranWindowFixture;

// A round trip: fill the form, store it with BitBtn2, blank it, then load it by naming the same
// material and day. Two entries do not come back as typed: the empty line of the memo and the cell
// set in Ad2.
TEST_F(ItiranWindowTest, ASheetEnteredInTheWindowIsStoredAndReadBack)
{
    ctl<TDropDownComboBox>("ComboBox1")->setEditText(QStringLiteral("6号砕石"));
    ctl<TDropDownComboBox>("ComboBox2")->setEditText(QStringLiteral("2024/04/01"));
    ctl<QLineEdit>("Edit1")->setText(QStringLiteral("６号"));
    ctl<QLineEdit>("Edit4")->setText(QStringLiteral("5.2"));
    ctl<TDropDownComboBox>("ComboBox5")->setEditText(QStringLiteral("山田"));
    ctl<TRadioGroup>("RadioGroup1")->setItemIndex(1);
    ctl<QCheckBox>("CheckBox2")->setChecked(true);
    ctl<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("一行目\n\n二行目"));
    grid("Ad1")->setCells(1, 1, QStringLiteral("2.650"));
    grid("Ad1")->setCells(2, 4, QStringLiteral("3.0以下"));
    grid("Ad2")->setCells(1, 3, QStringLiteral("100.0"));
    // No answer is queued, since the first save for this material and day has to go through
    // without asking.
    ScriptedResponder r;
    ctl<QPushButton>("BitBtn2")->click();
    EXPECT_TRUE(r.shown().empty());

    // Blanking the form first means the values checked further down can only come from the stored
    // sheet.
    w->NewSheet();
    EXPECT_TRUE(ctl<QLineEdit>("Edit1")->text().isEmpty());
    EXPECT_TRUE(grid("Ad1")->cells(1, 1).isEmpty());

    ctl<TDropDownComboBox>("ComboBox1")->setEditText(QStringLiteral("6号砕石"));
    ctl<TDropDownComboBox>("ComboBox2")->setEditText(QStringLiteral("2024/04/01"));
    // Emitted by hand to stand for a pick from the list. The material is already in its box by
    // then, because name and day together identify the sheet.
    emit ctl<TDropDownComboBox>("ComboBox2")->chosen(QStringLiteral("2024/04/01"));
    EXPECT_EQ(ctl<QLineEdit>("Edit1")->text(), QStringLiteral("６号"));
    EXPECT_EQ(ctl<QLineEdit>("Edit4")->text(), QStringLiteral("5.2"));
    EXPECT_EQ(ctl<TDropDownComboBox>("ComboBox5")->currentText(), QStringLiteral("山田"));
    EXPECT_EQ(ctl<TRadioGroup>("RadioGroup1")->itemIndex(), 1);
    EXPECT_TRUE(ctl<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(ctl<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_EQ(ctl<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("一行目\n二行目"));
    EXPECT_EQ(grid("Ad1")->cells(1, 1), QStringLiteral("2.650"));
    EXPECT_EQ(grid("Ad1")->cells(2, 4), QStringLiteral("3.0以下"));
    // No bands: the gradation grid is reduced to the pan row.
    EXPECT_EQ(grid("Ad2")->rowCount(), 2);
    // Row 0 is the heading, so two rows are the heading and the pan. The 100.0 set at row 3 has no
    // row left to appear in.
    EXPECT_EQ(grid("Ad2")->cells(0, 1), QStringLiteral("受皿"));
}

// With both boxes empty only the material message appears, so the material is checked first and a
// failed check ends the save.
TEST_F(ItiranWindowTest, StoringNeedsAMaterialAndADate)
{
    ScriptedResponder r;
    r.answer(platform::mrOk);
    ctl<QPushButton>("BitBtn2")->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("材料名を選択してください。")});
    ctl<TDropDownComboBox>("ComboBox1")->setEditText(QStringLiteral("6号砕石"));
    ctl<TDropDownComboBox>("ComboBox2")->setEditText(QStringLiteral("日付でない"));
    // A new responder starts with an empty list, so texts() holds this click's message alone. Text
    // that is no date gets the message for a date not chosen.
    ScriptedResponder r2;
    r2.answer(platform::mrOk);
    ctl<QPushButton>("BitBtn2")->click();
    EXPECT_EQ(r2.texts(), QStringList{QStringLiteral("作成日を選択してください。")});
}

// Ten bands, at positions 8 to 17, give twelve rows: heading, ten sieves and pan. Position p lands
// on row p - 7, so 8 is row 1 and 17 is row 10.
TEST_F(ItiranWindowTest, GradationRowsFollowTheBands)
{
    for (int p = 8; p <= 17; ++p) // 13.2 … 75μ
        w->Itiran().ItiData.SKikaku[p] = QStringLiteral("90-100");
    w->CopyRyudoToForm();
    ASSERT_EQ(grid("Ad2")->rowCount(), 12);
    EXPECT_EQ(grid("Ad2")->cells(0, 1), QStringLiteral("13.2"));
    EXPECT_EQ(grid("Ad2")->cells(0, 10), QStringLiteral("75μ"));
    EXPECT_EQ(grid("Ad2")->cells(0, 11), QStringLiteral("受皿"));
}

// The setting is kept as the text 'True' or 'False'. MakeAd1 applies it when it builds the grid;
// ticking the box both stores it and rebuilds, so no second MakeAd1 is needed.
TEST_F(ItiranWindowTest, TheSpecColumnFollowsItsSetting)
{
    WriteSettingString(QStringLiteral("KotuzaiSikenItiran_KikakuDraw"), QStringLiteral("False"));
    w->MakeAd1();
    EXPECT_EQ(grid("Ad1")->colCount(), 2);
    ctl<QCheckBox>("CheckBox1")->setChecked(true);
    EXPECT_EQ(grid("Ad1")->colCount(), 3);
    EXPECT_EQ(ReadSettingString(QStringLiteral("KotuzaiSikenItiran_KikakuDraw")), QStringLiteral("True"));
}

// Positions 0 to 17 are sieves and 18 is the pan, whose label the caller can pass in. An unknown
// label gives 0, which is also the position labelled 106.0, so 0 alone does not prove a match.
TEST_F(ItiranWindowTest, SieveLabelsAndPositions)
{
    EXPECT_EQ(TfkotuzaiSikenItiranHyou::FuruimeS(0), QStringLiteral("106.0"));
    EXPECT_EQ(TfkotuzaiSikenItiranHyou::FuruimeS(17), QStringLiteral("75μ"));
    EXPECT_EQ(TfkotuzaiSikenItiranHyou::FuruimeS(18, QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(TfkotuzaiSikenItiranHyou::FuruimeStrToInt(QStringLiteral("受皿")), 18);
    EXPECT_EQ(TfkotuzaiSikenItiranHyou::FuruimeStrToInt(QStringLiteral("2.36")), 11);
    EXPECT_EQ(TfkotuzaiSikenItiranHyou::FuruimeStrToInt(QStringLiteral("?")), 0);
}

// The list window's passings and shape and clay-lump percentages, and the combined gradation chooser's passings
// and tolerance, get the hostile table typed through the window system; a band typed '95-100' is kept as
// "95_100".
TEST_F(ItiranWindowTest, NumberFieldsOfTheListAndTheCombinedGradationChooserRefuseWhatIsNoNumber)
{
    // Keys sent through the window system reach only an active window, so the test stops here if
    // activation fails.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (int p = 8; p <= 17; ++p) // 13.2 … 75μ
        w->Itiran().ItiData.SKikaku[p] = QStringLiteral("90_100");
    w->CopyRyudoToForm();
    for (int row = 1; row <= 10; ++row)
        grid("Ad2")->setCells(2, row, QStringLiteral("90_100"));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    // Row 1 is 13.2 with these bands, so row 2 is the 9.5 sieve.
    hostile::checkCell(r, *grid("Ad2"), 1, 2, QStringLiteral("9.5 百分率"), QStringLiteral("95.0"), hostile::kNonNegative);
    hostile::checkBox(r, ctl<QLineEdit>("Edit4"), QStringLiteral("骨材の形状試験"), QStringLiteral("5.2"),
                      hostile::kNonNegative);
    hostile::checkBox(r, ctl<QLineEdit>("Edit5"), QStringLiteral("粘土塊量試験"), QStringLiteral("0.1"),
                      hostile::kNonNegative);
    // Counted after the refusals, so an unchanged count later shows that the band was accepted
    // without a message.
    const size_t warnings = r.shown().size();
    grid("Ad2")->setFocus();
    gridinput::enterText(*grid("Ad2"), 2, 3, QStringLiteral("９５－１００"));
    EXPECT_EQ(grid("Ad2")->cells(2, 3), QStringLiteral("95_100"));
    EXPECT_EQ(r.shown().size(), warnings);

    TfHuruiGouseiRyudoSet chooser;
    // Registered before showModal, which blocks until the dialog closes. The body runs while the
    // dialog is open, and its return value becomes the modal result checked at the end.
    r.window(QStringLiteral("TfHuruiGouseiRyudoSet"), [&](QWidget *) {
        chooser.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&chooser));
        // In this grid 13.2 is on row 9, one past its position 8, and not on row 1 as in the list
        // window.
        hostile::checkCell(r, *chooser.Ad1, 1, 9, QStringLiteral("13.2 合成粒度"), QStringLiteral("95_100"),
                           hostile::kSigned);
        hostile::checkBox(r, chooser.Edit1, QStringLiteral("±"), QStringLiteral("1.5"), hostile::kNonNegative);
        const size_t before = r.shown().size();
        chooser.Ad1->setFocus();
        gridinput::enterText(*chooser.Ad1, 1, 12, QStringLiteral("35-50"));
        EXPECT_EQ(chooser.Ad1->cells(1, 12), QStringLiteral("35_50"));
        EXPECT_EQ(r.shown().size(), before);
        return platform::mrCancel;
    });
    EXPECT_EQ(chooser.showModal(), platform::mrCancel);
}

} // namespace
