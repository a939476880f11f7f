/*
 * Drives the aggregate-test window through its own controls and checks what it shows, stores and
 * prints. The base fixture puts the built-in 規格 in place and creates a new window for each test;
 * its helpers address grid rows by sieve position, because the same sieve sits in different rows
 * under different 規格. Saved tests are read back through the shared Sinkotuzai() object by name,
 * date and kind. Answers to message boxes and handlers for child windows are queued in a
 * ScriptedResponder before the click that opens them. The print tests swap in a recording sheet
 * printer, whose builds outlive it in the fixture.
 */
#include "MaterialWindowTestSupport.h"

#include <QFile>
#include <deque>
#include <QRadioButton>

#include "platform/XmlDocument.h"
#include "registers/TRyudokikaku.h"
#include "registers/TSinkotuzai.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/SinkotuItiranPrint.h"
#include "registers/windows/TFormEditRyudoKikaku.h"
#include "registers/windows/TFormSelectSikensya.h"
#include "platform/print/TplPrev.h"
#include "platform/UnsavedEntries.h"
#include "support/FakePrinters.h"
#include "registers/windows/TFormSinkotu.h"
#include "support/PackedField.h"

using namespace matwin;

namespace {

// Sieve positions (0 = 106.0 mm … 18 = the pan).
constexpr int k26_5 = 6, k19_0 = 7, k13_2 = 8, k4_75 = 10, k2_36 = 11, k0_075 = 17;

// Both belong to kind 2 of 規格 but differ in their sieves: the 20 starts at 26.5 and has nine, the
// 13 starts at 19.0 and has eight. The tests use that difference to make a sieve disappear and
// come back.
const QString kSinkotuDense20 = QStringLiteral("[2]密粒度アスコン(20)");
const QString kSinkotuDense13 = QStringLiteral("[2]密粒度アスコン(13)");

// Owns the window under test. Grid cells are addressed as (column, row): row 0 holds headings,
// column 0 the titles, column 1 the entered values and, in Ad1, column 2 the bands of the 規格.
class FormSinkotuTest : public MaterialWindowFixture {
protected:
    void SetUp() override
    {
        MaterialWindowFixture::SetUp();
        // The 規格 object is shared between tests, so it is dropped and its data file checked again
        // before the window exists; otherwise a 規格 changed by one test could reach the next.
        FreeHaigoRyudoKikaku();
        HaigoRyudoKikaku().CheckDataFile(); // the built-in 規格
        w = std::make_unique<TFormSinkotu>();
    }
    void TearDown() override
    {
        // The window goes first, while the shared 規格 object and the base fixture's environment it
        // was built on still exist.
        w.reset();
        FreeHaigoRyudoKikaku();
        MaterialWindowFixture::TearDown();
    }

    // The value shown for sieve k; "<none>" when the 規格 shown has no row for it.
    QString shown(int k) const
    {
        // A negative row means the current 規格 lacks the sieve. Returning a marker instead of an
        // empty string lets a test tell a missing row from a row with nothing entered.
        const int row = w->rowOfSieve(k);
        return row < 0 ? QStringLiteral("<none>") : w->Ad1->cells(1, row);
    }
    void enter(int k, const QString &value)
    {
        // Row 0 is the heading, so a usable row is at least 1. A failed ASSERT leaves this helper
        // only; the calling test goes on without the value.
        ASSERT_GE(w->rowOfSieve(k), 1) << k;
        cell(w->Ad1, 1, w->rowOfSieve(k), value);
    }
    void setKind(int kind) { w->RadioGroup1->button(kind)->click(); }
    // Fills name, date and kind and saves with "保存".
    void save(const QString &name, const QString &date, int kind)
    {
        type(w->ComboBox1, name);
        type(w->ComboBox2, date);
        // The kind is clicked last, after name and date, so the save runs with the kind passed in
        // whatever was selected before.
        setKind(kind);
        press(w.get(), "BitBtn1");
    }
    // The reference points into the shared object, so the next call overwrites what an earlier one
    // returned; copy anything that has to survive it. Clearing first keeps an earlier record from
    // passing for one that was not found.
    const uSinkotuUnit::TDataAll &stored(const QString &name, const QString &date, int kind)
    {
        Sinkotuzai().Clear();
        Sinkotuzai().GetData(name, date, kind);
        return Sinkotuzai().TAll;
    }
    int rowsOf(const QString &name, int kind)
    {
        // The name goes into the SQL text between plain quotes, so it must not contain a quote
        // itself.
        return rows(QStringLiteral("SINKOTUZAIHAIGOU"), QStringLiteral("where ZAIRYONAME='%1' and KUBUN=%2").arg(name).arg(kind));
    }

    std::unique_ptr<TFormSinkotu> w;
};

TEST_F(FormSinkotuTest, FreshWindowShowsTheDefaultSpecAndDensityTitlesFollowTheSetting)
{
    struct Case {
        const char *setting;
        const char *row2;
        const char *row3;
    };
    // The comparison is case-sensitive: lower-case "true" moves 絶乾密度 up to row 2 and leaves "-" in
    // row 3, while "TRUE" gives the same titles as an empty setting.
    const Case cases[] = {{"", "表乾密度", "絶乾密度"}, {"true", "絶乾密度", "-"}, {"TRUE", "表乾密度", "絶乾密度"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        WriteSettingString(QStringLiteral("PMA_SaiyoMitudo"), QString::fromLatin1(c.setting));
        // The window was already built in SetUp, before the setting was written; showing it again
        // is what makes it take up the new value.
        w->hide();
        w->show();
        EXPECT_EQ(w->ComboBox3->currentText(), QStringLiteral("[0]標準"));
        EXPECT_EQ(w->kind(), 0);
        // "[0]標準" specifies twelve sieves, each with "-".
        EXPECT_EQ(w->Ad1->rowCount(), 13);
        EXPECT_EQ(w->Ad1->cells(0, 1), QStringLiteral("53.0"));
        EXPECT_EQ(w->Ad1->cells(0, 9), QStringLiteral("600μ"));
        EXPECT_EQ(w->Ad1->cells(0, 12), QStringLiteral("75μ"));
        for (int row = 1; row <= 12; ++row) {
            EXPECT_EQ(w->Ad1->cells(2, row), QStringLiteral("-"));
            EXPECT_EQ(w->Ad1->cells(1, row), QString());
        }
        EXPECT_EQ(w->Ad2->cells(0, 2), QString::fromUtf8(c.row2));
        EXPECT_EQ(w->Ad2->cells(0, 3), QString::fromUtf8(c.row3));
        EXPECT_EQ(w->Ad2->cells(0, 7), QStringLiteral("細長扁平含有率(1:3)"));
        EXPECT_EQ(w->Ad3->cells(0, 2), QStringLiteral("軟石量"));
    }
}

TEST_F(FormSinkotuTest, SavingStoresTheValuesAtTheSievesOfTheSpecWithItsBands)
{
    w->show();
    EXPECT_TRUE(dropDown(w->ComboBox3).contains(kSinkotuDense13));
    ASSERT_TRUE(choose(w->ComboBox3, kSinkotuDense13));
    EXPECT_EQ(w->Ad1->rowCount(), 9); // 19.0, 13.2, 4.75, 2.36, 600, 300, 150, 75
    enter(k19_0, QStringLiteral("100"));
    // Surrounding blanks are dropped, then the 8 characters are fitted to 6: 97.45678 becomes
    // 97.457, where plain cutting would have left 97.456.
    enter(k13_2, QStringLiteral(" 97.45678 "));
    enter(k0_075, QStringLiteral("5.2"));
    type(w->Edit1, QStringLiteral("6号砕石"));
    // Each row receives its own number, so a value stored one place off shows up below: row 3 must
    // arrive in Sikenti[2], and row 7, past the end of the first block, in Sikenti[0] of the
    // second.
    for (int r = 1; r <= 7; ++r)
        cell(w->Ad2, 1, r, QString::number(r));
    cell(w->Ad3, 1, 1, QStringLiteral("0.1"));
    cell(w->Ad3, 1, 2, QStringLiteral("0.2"));
    // The one value longer than its field is stored rounded, and the user is told so.
    ScriptedResponder told;
    // Queued before the save, since the box opens while the click is still being handled.
    told.answer(platform::mrOk);
    save(QStringLiteral(" 6号 "), QStringLiteral("2024/04/01"), 1);
    EXPECT_EQ(told.texts(), QStringList{QStringLiteral("次の数値は記録できる桁数に収まらないため、記録できる形に書き換えて扱います。\n"
                                                       "「97.45678」→「97.457」")});

    const auto &rec = stored(QStringLiteral("6号"), QStringLiteral("2024/04/01"), 1);
    const QStringList bands = TRyudokikaku::BuiltInBands(kSinkotuDense13);
    // All 19 positions are compared, not just the eight rows shown, so the stored bands must also
    // agree for sieves this 規格 leaves out.
    for (int k = 0; k < 19; ++k)
        EXPECT_EQ(rec.ISinkotuKikaku.Ryudo[k].str(), bands.at(k)) << k;
    EXPECT_EQ(rec.ISinkotuKikaku.RKName.str(), kSinkotuDense13);
    EXPECT_EQ(testenv::fieldValue(rec.ISinkotuKikaku.kubun), 1);
    EXPECT_EQ(rec.ISinkotuData.Ryudo[k19_0].str(), QStringLiteral("100"));
    EXPECT_EQ(rec.ISinkotuData.Ryudo[k13_2].str(), QStringLiteral("97.457")); // rounded to 6 bytes, not cut
    EXPECT_EQ(rec.ISinkotuData.Ryudo[k0_075].str(), QStringLiteral("5.2"));
    // 4.75 has a row in this 規格 but nothing was entered there, so it is stored empty rather than
    // as a zero.
    EXPECT_EQ(rec.ISinkotuData.Ryudo[k4_75].str(), QString());
    EXPECT_EQ(rec.ISinkotuData.Sikenti[2].str(), QStringLiteral("3"));
    EXPECT_EQ(rec.ISinkotuData.Sikenti[5].str(), QStringLiteral("6"));
    EXPECT_EQ(rec.ISinkotuData2.Sikenti[0].str(), QStringLiteral("7"));
    EXPECT_EQ(rec.ISinkotuData2.Nendokai.str(), QStringLiteral("0.1"));
    EXPECT_EQ(rec.ISinkotuData2.Nanseki.str(), QStringLiteral("0.2"));

    // The file is named without the blanks and read by the summary sheet.
    EXPECT_TRUE(QFile::exists(filePath(QStringLiteral("6号.Z06"))));
    // The value is looked up by its row title; 軟石量 is row 2 of Ad3, where 0.2 was entered.
    EXPECT_EQ(ReadSinkotuTestValue(QStringLiteral("6号"), day("2024/04/01"), QStringLiteral("軟石量")),
              QStringLiteral("0.2"));
    // A sample name of the fine kind.
    TourokuSiryou().Siryoumei = QStringLiteral("6号");
    TourokuSiryou().GetData();
    EXPECT_EQ(TourokuSiryou().Kubun, QStringLiteral("1"));
    EXPECT_EQ(TourokuSiryou().Kubunmei, QStringLiteral("新骨材"));
}

// Another 規格 relabels the rows; every value typed so far stays with its sieve, and a sieve the new
// 規格 lacks gets its value back when a 規格 with it is shown again.
TEST_F(FormSinkotuTest, ChangingTheSpecKeepsEveryValueAtItsSieve)
{
    w->show();
    ASSERT_TRUE(choose(w->ComboBox3, kSinkotuDense20));
    enter(k26_5, QStringLiteral("100"));
    enter(k19_0, QStringLiteral("97"));
    enter(k4_75, QStringLiteral("55"));

    ASSERT_TRUE(choose(w->ComboBox3, kSinkotuDense13));
    // The 100 entered for 26.5 has no row now, but the window still holds it, as the switch back
    // to the 20 shows.
    EXPECT_EQ(shown(k26_5), QStringLiteral("<none>"));
    EXPECT_EQ(w->Ad1->cells(0, 1), QStringLiteral("19.0"));
    EXPECT_EQ(shown(k19_0), QStringLiteral("97"));
    EXPECT_EQ(shown(k4_75), QStringLiteral("55"));
    EXPECT_EQ(shown(k13_2), QString());
    enter(k2_36, QStringLiteral("40"));

    type(w->ComboBox3, kSinkotuDense20); // typed by hand
    EXPECT_EQ(shown(k26_5), QStringLiteral("100"));
    EXPECT_EQ(shown(k2_36), QStringLiteral("40"));
    // An incomplete name matches no 規格. Were the rows rebuilt for it, the values would vanish from
    // view with each keystroke while a name is typed.
    type(w->ComboBox3, QStringLiteral("[2]密粒度")); // no such 規格: the rows stay
    EXPECT_EQ(shown(k26_5), QStringLiteral("100"));

    ASSERT_TRUE(choose(w->ComboBox3, kSinkotuDense13));
    save(QStringLiteral("5号"), QStringLiteral("2024/04/01"), 0);
    const auto &rec = stored(QStringLiteral("5号"), QStringLiteral("2024/04/01"), 0);
    // The window still holds 100 for 26.5, yet only sieves of the 規格 shown at saving are stored,
    // so this position stays empty.
    EXPECT_EQ(rec.ISinkotuData.Ryudo[k26_5].str(), QString());
    EXPECT_EQ(rec.ISinkotuData.Ryudo[k19_0].str(), QStringLiteral("97"));
    EXPECT_EQ(rec.ISinkotuData.Ryudo[k4_75].str(), QStringLiteral("55"));
    EXPECT_EQ(rec.ISinkotuData.Ryudo[k2_36].str(), QStringLiteral("40"));
}

TEST_F(FormSinkotuTest, ChoosingAMaterialShowsItAgainstItsOwnSpec)
{
    w->show();
    ASSERT_TRUE(choose(w->ComboBox3, kSinkotuDense20));
    enter(k26_5, QStringLiteral("100"));
    enter(k0_075, QStringLiteral("3.1"));
    cell(w->Ad2, 1, 1, QStringLiteral("2.70"));
    save(QStringLiteral("7号"), QStringLiteral("2024/04/01"), 0);

    // The first pass finds the 規格 registered; its last step deletes it, so the second pass has to
    // rebuild the same rows and bands from the stored test alone.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // Resets the 規格 and empties the grids, so whatever is seen after choosing the material
        // must have been loaded, not left over from the entry.
        menu(w.get(), "NewItem");
        EXPECT_EQ(w->ComboBox3->currentText(), QStringLiteral("[0]標準"));
        EXPECT_EQ(w->Ad2->cells(1, 1), QString());
        ASSERT_TRUE(choose(w->ComboBox1, QStringLiteral("7号")));
        EXPECT_EQ(w->dateText(), QStringLiteral("2024/04/01"));
        EXPECT_EQ(w->ComboBox3->currentText(), kSinkotuDense20);
        // The heading row plus the nine sieves from 26.5 down to 75μ.
        EXPECT_EQ(w->Ad1->rowCount(), 10);
        EXPECT_EQ(w->Ad1->cells(0, 1), QStringLiteral("26.5"));
        EXPECT_EQ(w->Ad1->cells(2, 1), QStringLiteral("100"));
        EXPECT_EQ(shown(k26_5), QStringLiteral("100"));
        EXPECT_EQ(shown(k0_075), QStringLiteral("3.1"));
        EXPECT_EQ(w->Ad2->cells(1, 1), QStringLiteral("2.70"));
        // Without its registered 規格 the test is shown against the bands stored with it.
        HaigoRyudoKikaku().DeleteAllData(kSinkotuDense20);
    }
}

TEST_F(FormSinkotuTest, CoarseAndFineOfOneNameAreSeparateSeries)
{
    w->show();
    cell(w->Ad2, 1, 1, QStringLiteral("2.71"));
    save(QStringLiteral("砂"), QStringLiteral("2024/04/01"), 0);
    cell(w->Ad2, 1, 1, QStringLiteral("2.60"));
    save(QStringLiteral("砂"), QStringLiteral("2024/05/01"), 1);
    // Same name, date and kind as the save before, so 2.61 replaces 2.60 and the fine series still
    // counts one row.
    cell(w->Ad2, 1, 1, QStringLiteral("2.61"));
    save(QStringLiteral("砂"), QStringLiteral("2024/05/01"), 1); // the same key: overwritten
    save(QStringLiteral("粗"), QStringLiteral("2024/05/01"), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("砂"), 0), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("砂"), 1), 1);

    menu(w.get(), "NewItem");
    EXPECT_EQ(w->kind(), 0);
    QStringList coarse = dropDown(w->ComboBox1);
    // Sorted because the order of the names is not what is being checked.
    coarse.sort();
    EXPECT_EQ(coarse, (QStringList{QStringLiteral("砂"), QStringLiteral("粗")}));
    setKind(1);
    EXPECT_EQ(dropDown(w->ComboBox1), QStringList{QStringLiteral("砂")});
    setKind(0);
    ASSERT_TRUE(choose(w->ComboBox1, QStringLiteral("砂")));
    // No coarse test today: the newest test of either kind, here the fine one.
    EXPECT_EQ(w->kind(), 1);
    EXPECT_EQ(w->Ad2->cells(1, 1), QStringLiteral("2.61"));
    // The dates of both kinds share one list, newest first: 2024/05/01 comes from the fine test,
    // 2024/04/01 from the coarse one.
    EXPECT_EQ(dropDown(w->ComboBox2), (QStringList{QStringLiteral("2024/05/01"), QStringLiteral("2024/04/01")}));
    // The date alone does not settle the kind, so coarse is selected before its date is chosen;
    // this brings back 2.71.
    setKind(0);
    ASSERT_TRUE(choose(w->ComboBox2, QStringLiteral("2024/04/01")));
    EXPECT_EQ(w->Ad2->cells(1, 1), QStringLiteral("2.71"));

    // Deleting works on the kind chosen.
    ScriptedResponder r;
    // In order of use: yes to deleting the date, OK to the message that no such test exists, yes
    // to deleting the material.
    r.answer(platform::mrYes).answer(platform::mrOk).answer(platform::mrYes);
    // 2024/04/01 exists for 砂 only as a coarse test. With fine selected it must not be touched,
    // which is why the two counts still add up to 2.
    setKind(1);
    type(w->ComboBox2, QStringLiteral("2024/04/01"));
    menu(w.get(), "DeleteDateItem"); // no fine test on that day: said, nothing deleted
    EXPECT_EQ(rowsOf(QStringLiteral("砂"), 0) + rowsOf(QStringLiteral("砂"), 1), 2);
    ASSERT_EQ(r.texts().size(), 2);
    EXPECT_EQ(r.texts()[1], QStringLiteral("材料「砂」の2024/04/01の試験は登録されていないため、削除しませんでした。"));
    // The trailing blank is deliberate: the name still has to match 砂, and only its fine rows may
    // go.
    type(w->ComboBox1, QStringLiteral("砂 "));
    menu(w.get(), "DeleteMaterialItem");
    EXPECT_EQ(rowsOf(QStringLiteral("砂"), 1), 0);
    EXPECT_EQ(rowsOf(QStringLiteral("砂"), 0), 1);
    EXPECT_TRUE(r.allAnswered());
}

// "保存して閉じる" closes with OK only after the test was stored, and hands back name, date and kind.
TEST_F(FormSinkotuTest, SaveAndCloseHandsBackTheStoredTestWithItsKind)
{
    // boxes counts the messages raised by Button1 itself; the question asked when closing by hand
    // is added in the check further down. result is what the modal window returns.
    struct Case {
        const char *name;
        const char *date;
        int boxes;
        int result;
    };
    const Case cases[] = {
        {"   ", "2024/04/01", 1, platform::mrCancel}, // blanks: refused
        {"S", "2024/13/01", 1, platform::mrCancel},   // not a date: refused
        {" S ", "2024/04/01", 0, platform::mrOk},
    };
    // Set before the window is shown, because the kind is preselected from it. The same window
    // serves all three cases.
    w->ZKubun = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        const int result = showModal(r, *w, QStringLiteral("TFormSinkotu"), [&] {
            EXPECT_EQ(w->kind(), 1); // preselected
            type(w->ComboBox1, QString::fromUtf8(c.name));
            type(w->ComboBox2, QString::fromLatin1(c.date));
            press(w.get(), "Button1");
            // Left open with what was typed: closing asks first, and "破棄" closes.
            if (w->isVisible()) {
                // Queued only after Button1 has been handled, so the refusal message was answered
                // with OK and this answer is left for the closing question.
                r.answer(platform::mrNo);
                menu(w.get(), "CloseItem");
            }
        });
        EXPECT_EQ(result, c.result);
        const bool closedByHand = c.result == platform::mrCancel;
        // One entry of shown() is the modal window itself and is taken off. A refused case then
        // leaves two, the refusal and the closing question; the successful case leaves none.
        EXPECT_EQ(int(r.shown().size()) - 1, c.boxes + (closedByHand ? 1 : 0));
        if (closedByHand) {
            EXPECT_EQ(r.shown().back().text,
                      platform::UnsavedEntries::SaveQuestion(QString::fromUtf8(c.name).trimmed()));
        }
    }
    // One row in the whole table proves that neither refused attempt stored anything.
    EXPECT_EQ(rows(QStringLiteral("SINKOTUZAIHAIGOU")), 1);
    EXPECT_EQ(w->Rslt.ZName, QStringLiteral("S"));
    EXPECT_EQ(w->Rslt.Hiduke, QStringLiteral("2024/04/01"));
    EXPECT_EQ(w->Rslt.Syurui, 1);
}

TEST_F(FormSinkotuTest, GradationSpecWindowFromTheMenuBringsItsSpecIntoTheWindow)
{
    w->show();
    ASSERT_TRUE(choose(w->ComboBox3, kSinkotuDense13));
    enter(k13_2, QStringLiteral("96"));
    ScriptedResponder r;
    // The handler runs while the menu click below is still being processed. It returns mrNone,
    // leaving the outcome to the click on BitBtn1.
    r.window(QStringLiteral("TFormEditRyudoKikaku"), [](QWidget *window) {
        auto *spec = static_cast<TFormEditRyudoKikaku *>(window);
        EXPECT_EQ(spec->ComboBox1->currentText(), kSinkotuDense13); // opens on the 規格 shown
        spec->ComboBox1->setEditText(QStringLiteral("自社(13)"));
        // This editor lists the sieves at fixed rows, one below their position: 13.2 at position 8
        // is row 9, 4.75 at position 10 is row 11. Blanking all 18 first leaves a 規格 of just those
        // two.
        for (int row = 1; row <= 18; ++row)
            spec->Ad1->setCells(1, row, QString());
        spec->Ad1->setCells(1, 9, QStringLiteral("90_100")); // 13.2
        spec->Ad1->setCells(1, 11, QStringLiteral("50_70")); // 4.75
        spec->BitBtn1->click();
        return platform::mrNone;
    });
    menu(w.get(), "N7");
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(w->ComboBox3->currentText(), QStringLiteral("自社(13)"));
    // The heading and the two sieves given a band; sieves with an empty band get no row.
    EXPECT_EQ(w->Ad1->rowCount(), 3);
    EXPECT_EQ(w->Ad1->cells(2, 1), QStringLiteral("90_100"));
    EXPECT_EQ(shown(k13_2), QStringLiteral("96"));
    EXPECT_EQ(shown(k4_75), QString());
}

// Stands in for the layers above: answers "印刷設定" from a script and records each build.
class RecordingPrinter : public TItiranSheetPrinter {
public:
    // A snapshot of one DrawSheet call. DrawSheet fills it by position, so the order of the
    // members must match the list there.
    struct Build {
        TItiranSheetValues values;
        QString font, title;
        int paper = 0;
        platform::TPrinterOrientation orientation = platform::poPortrait;
        int marginLeft = -1, marginTop = -1;
        QPointF origin;
    };
    // Used up from the front, one per settings dialog. Once empty, the dialog counts as cancelled,
    // so a script that is too short ends the printing instead of looping.
    std::deque<int> answers;
    QString right = QStringLiteral("20"), down = QStringLiteral("0");
    int position = 1;
    QPointF origin;
    // Must be set before the first DrawSheet, which writes through it unchecked.
    std::vector<Build> *builds = nullptr; // kept by the test: the printer ends with its "印刷"

    int ShowPrintSettings() override
    {
        if (answers.empty())
            return platform::mrCancel;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    int PrintPosition() const override { return position; }
    QString LandscapeRight() const override { return right; }
    QString LandscapeDown() const override { return down; }
    // Only remembered here; the next DrawSheet copies it into its Build, so the origin has to be
    // set before the sheet is drawn.
    void SetPageOrigin(QPointF o) override { origin = o; }
    void DrawSheet(const TItiranSheetValues &v, platform::TplPrev &PL, const QString &font) override
    {
        // The document must already be open for drawing when the sheet is asked to fill it.
        EXPECT_TRUE(PL.Drawing());
        builds->push_back({v, font, PL.Title(), PL.PaperNumber(), PL.Orientation(), PL.MarginLeft(), PL.MarginTop(),
                          origin});
        PL.TextRectLC(0, 1000, 0, 100, v.PrintName); // a cell the name fits, as on the sheet
    }
};

// Adds the recording printer to the window fixture. A test fills answers before pressing BitBtn2
// and reads builds afterwards.
class SinkotuPrintTest : public FormSinkotuTest {
protected:
    void SetUp() override
    {
        FormSinkotuTest::SetUp();
        SetItiranSheetPrinterFactory([this](QWidget *) {
            auto p = std::make_unique<RecordingPrinter>();
            // Copied when a printer is created, so later changes to the fixture's answers do not
            // reach it, and each new printer starts the script from the beginning.
            p->answers = answers;
            p->builds = &builds;
            return p;
        });
    }
    void TearDown() override
    {
        // The factory captures this fixture, so it has to be removed before the fixture is gone.
        SetItiranSheetPrinterFactory({});
        FormSinkotuTest::TearDown();
    }
    // Scripts the tester picker: a name chosen with "選択", or closed (empty name).
    void pickTester(ScriptedResponder &r, const QString &name, bool choose = true)
    {
        // Name and choice are captured by value, because the handler runs long after this function
        // has returned.
        r.window(QStringLiteral("TFormSelectSikensya"), [name, choose](QWidget *window) {
            auto *picker = static_cast<TFormSelectSikensya *>(window);
            picker->ComboBox1->setEditText(name);
            if (choose)
                picker->BitBtn1->click();
            return choose ? platform::mrNone : platform::mrCancel;
        });
    }

    std::deque<int> answers;
    std::vector<RecordingPrinter::Build> builds;
};

TEST_F(SinkotuPrintTest, EachPrintOrPreviewIsAFreshLandscapeDocumentOfTheWindowAsShown)
{
    WriteSettingString(QStringLiteral("hin_prnfont2"), QString());
    w->show();
    ASSERT_TRUE(choose(w->ComboBox3, kSinkotuDense13));
    enter(k13_2, QStringLiteral("96.5"));
    type(w->ComboBox1, QStringLiteral("6号砕石")); // not saved: the sheet shows the window as it is
    type(w->Edit2, QStringLiteral("岩手県"));
    cell(w->Ad2, 1, 1, QStringLiteral("2.650")); // 見掛密度
    cell(w->Ad2, 1, 2, QStringLiteral("2.700")); // 表乾密度

    FakePrinters printers;
    // Two mrYes give two previews and mrOk the real print, hence three builds but one print job.
    // The closing mrCancel would end the dialog if it were asked once more.
    answers = {platform::mrYes, platform::mrYes, platform::mrOk, platform::mrCancel};
    ScriptedResponder r;
    pickTester(r, QStringLiteral("山田"));
    r.window(QStringLiteral("platform::PreviewWindow"), [](QWidget *) { return platform::mrCancel; });
    r.window(QStringLiteral("platform::PreviewWindow"), [](QWidget *) { return platform::mrCancel; });
    press(w.get(), "BitBtn2");
    EXPECT_TRUE(r.allAnswered());

    ASSERT_EQ(builds.size(), 3u);
    for (const auto &b : builds) {
        EXPECT_EQ(b.title, QStringLiteral("骨材試験一覧表"));
        EXPECT_EQ(b.font, QStringLiteral("ＭＳ　ゴシック"));
        EXPECT_EQ(b.paper, 9);
        EXPECT_EQ(b.orientation, platform::poLandscape);
        EXPECT_EQ(b.marginLeft, 0);
        EXPECT_EQ(b.marginTop, 0);
        EXPECT_NEAR(b.origin.x(), -3.5, 1e-9); // "余白印刷" with 20 mm to the right
        EXPECT_EQ(b.origin.y(), 0.0);
        EXPECT_EQ(b.values.Sikensya, QStringLiteral("山田"));
        EXPECT_EQ(b.values.PrintName, QStringLiteral("6号砕石"));
        EXPECT_EQ(b.values.Sanchi, QStringLiteral("岩手県"));
        EXPECT_EQ(b.values.Furui[k13_2], QStringLiteral("96.5"));
        // The sheet lists the densities in a different order from the grid: 表乾密度 from row 2 comes
        // first, 見掛密度 from row 1 second.
        EXPECT_EQ(b.values.Seijo[0], QStringLiteral("2.700"));
        EXPECT_EQ(b.values.Seijo[1], QStringLiteral("2.650"));
    }
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].title, QStringLiteral("骨材試験一覧表"));
    EXPECT_EQ(printers.jobs[0].pages, std::vector<int>{0});
}

TEST_F(SinkotuPrintTest, APickerClosedWithoutChoosingPrintsWithoutTesterInTheSetFont)
{
    WriteSettingString(QStringLiteral("hin_prnfont2"), QStringLiteral("ＭＳ 明朝"));
    w->show();
    // One preview, after which the script is empty and the settings dialog reports a cancel.
    answers = {platform::mrYes};
    ScriptedResponder r;
    pickTester(r, QStringLiteral("山田"), false);
    r.window(QStringLiteral("platform::PreviewWindow"), [](QWidget *) { return platform::mrCancel; });
    press(w.get(), "BitBtn2");
    EXPECT_TRUE(r.allAnswered());
    ASSERT_EQ(builds.size(), 1u);
    // 山田 was typed into the picker but never confirmed, so it must not reach the sheet.
    EXPECT_EQ(builds[0].values.Sikensya, QString());
    EXPECT_EQ(builds[0].font, QStringLiteral("ＭＳ 明朝"));
}

TEST_F(SinkotuPrintTest, WithoutTheSheetInstalledPrintSaysSo)
{
    // Takes away the factory installed in SetUp. The tester picker still opens first, so it is
    // scripted ahead of the answer to the message.
    SetItiranSheetPrinterFactory({});
    w->show();
    ScriptedResponder r;
    pickTester(r, QString());
    r.answer(platform::mrOk);
    press(w.get(), "BitBtn2");
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("骨材試験一覧表を印刷できません。")});
}

} // namespace
