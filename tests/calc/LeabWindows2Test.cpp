// The window of the second LEAB method, driven through its named controls as the button "L2" opens it: defaults
// from the mix file, the five temperatures, computing, the ".XGL2" round trip, the overview files, the graph, and
// the questions before anything is lost or overwritten.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <vector>

#include "LeabFixture.h"
#include "StepWindowSupport.h"
#include "calc/leab/LeabPrinting.h"
#include "calc/leab/TfLeabMrsSetForm2.h"
#include "calc/leab/TfLeabSimForm2.h"
#include "core/SettingsStore.h"
#include "core/XmlNode.h"
#include "core/windows/DropDownComboBox.h"
#include "graph/TCir.h"
#include "graph/TMGraphEX.h"
#include "platform/Grid.h"
#include "platform/Random.h"
#include "platform/XmlDocument.h"
#include "platform/UnsavedEntries.h"
#include "record/LeabRecords.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"

namespace {

// The mix the tests work on. file() also builds the paths of the saved test from it, so the same
// name serves as selection, as argument of Open and as file name.
const QString kLeabWindows2Mix = QStringLiteral("密粒度13");
// The temperatures of the five series, highest first and ten degrees apart. They are what Enter in
// Edit11 must produce from 145, so the same table serves as input and as expected result.
const char *kOndo[] = {"145", "135", "125", "115", "105"};

// Gives each test a mix file and a selected mix, and lets it act on the window only inside open().
// Records and settings outlive a single open() call, which is what the tests with several openings
// build on.
class LeabWindows2 : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        leabfixture::WriteMix(kLeabWindows2Mix);
        // The selection in the record decides whether the window opens at all: with this name
        // empty, Open refuses even though it is given a mix name.
        d().KongoubutuName = kLeabWindows2Mix;
    }
    void TearDown() override
    {
        // An installed printer is a callback that may hold references to a test's local variables,
        // so it has to go before another test can trigger it.
        SetLeabPrinter(nullptr);
        // The simulation window stays after the window that opened it has closed. Where no test
        // opened one, deleting a null pointer does nothing.
        delete TfLeabSimForm2::Instance();
        StepWindowTest::TearDown();
    }
    // Opens the window as "L2" does and runs act on it while it is shown; the window is then left unasked.
    void open(const std::function<void(TfLeabMrsSetForm2 &)> &act, ScriptedResponder &r)
    {
        // The handler is registered before Open, because act has to run while Open is still under
        // way. An ASSERT that fails inside act leaves only that function: the checks after open()
        // still run.
        r.window(QStringLiteral("TfLeabMrsSetForm2"), [&](QWidget *w) {
            act(*static_cast<TfLeabMrsSetForm2 *>(w));
            return platform::mrCancel;
        });
        TfLeabMrsSetForm2::Open(nullptr, kLeabWindows2Mix);
    }
    QString file(const QString &name, const char *ext) const
    {
        return folder + QLatin1Char('/') + name + QString::fromLatin1(ext);
    }

    // Series i: three specimens of volume 515.2 whose density is the compaction degree `degree` of the plant
    // density 2.400 (to the rounding of the density), ring reading 130 and flows 30.
    static void EnterSeries(TfLeabMrsSetForm2 &f, int i, double degree)
    {
        // Mass = density times volume, rounded to one decimal as it is typed. For degree 99.8: 2.4
        // * 0.998 * 515.2 = 1234.007, so 1234.0; back through the volume that is 2.395, and 2.395
        // / 2.4 gives 99.8 again.
        const double mass = std::round(2.4 * degree / 100 * 515.2 * 10) / 10;
        const QString air = QString::number(mass, 'f', 1);
        // The SSD mass at or above the mass in air, the mass in water below it, 515.2 apart.
        const double ssd = mass + 2.0;
        // Only three specimens are entered, in the first rows of the series; the rows after them
        // stay as they are, and the means appear in row 6 * i + 9.
        for (int j = 0; j < 3; ++j) {
            // A series takes six rows from row 4 on: series 0 has its specimens in rows 4 to 6,
            // series 2 in rows 16 to 18. Cells are addressed column first, then row.
            const int r = 6 * i + 4 + j;
            f.Ad1->setCells(2, r, QStringLiteral("6.35"));
            f.Ad1->setCells(3, r, air);
            // With mass 1234.0 the SSD mass is 1236.0 and the mass in water 720.8; their
            // difference gives back the volume 515.2 whatever the degree.
            f.Ad1->setCells(4, r, QString::number(ssd - 515.2, 'f', 1));
            f.Ad1->setCells(5, r, QString::number(ssd, 'f', 1));
            f.Ad1->setCells(13, r, QStringLiteral("130"));
            f.Ad1->setCells(15, r, QStringLiteral("30"));
        }
    }
    static void EnterFiveSeries(TfLeabMrsSetForm2 &f)
    {
        // The degrees fall with the temperature and pass through both limits of the band 99.5 to
        // 100.5, so a rolling range exists for these series.
        const double degrees[] = {100.8, 100.3, 99.8, 99.2, 98.5};
        for (int i = 0; i < 5; ++i) {
            // The temperatures are written directly, so this also works where Enter in Edit11 was
            // never pressed.
            f.Ad1->setCells(1, 6 * i + 4, QString::fromLatin1(kOndo[i]));
            EnterSeries(f, i, degrees[i]);
        }
    }
};

// An empty selection must stop the opening with a message, before any window appears.
TEST_F(LeabWindows2, RefusesWithoutAMix)
{
    d().KongoubutuName = QString();
    ScriptedResponder r;
    // The answer is queued ahead of Open, since the message is answered while Open is still
    // running; afterwards would be too late.
    r.answer(platform::mrOk);
    TfLeabMrsSetForm2::Open(nullptr, kLeabWindows2Mix);
    // shown() counts windows as well as messages, so exactly one entry means that the message came
    // and the window did not.
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].text, QStringLiteral("混合物が選択されていません。"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("LNameSet")), QStringLiteral("Tulvo"));
}

// Follows a new test from the defaults through one computed series to discarding it. Nothing is
// saved on the way, so the two questions near the end are both about losing entries.
TEST_F(LeabWindows2, NewTestFromTheMixFileWithFiveTemperatures)
{
    // The mixing temperature of the asphalt after mixing.
    platform::XmlDocument doc;
    doc.loadOrThrow(MixFilePath(kLeabWindows2Mix));
    QDomElement e = doc.documentElement();
    // Walks down the nested elements and creates only those that are absent, so whatever the
    // fixture wrote under them is kept.
    for (const char *n : {"アスファルト", "試験値", "混合後"})
        e = GetOrAddChild(e, QString::fromUtf8(n));
    AddChildText(e, QStringLiteral("混合粘度"), QStringLiteral("160_170"));
    doc.saveOrThrow(MixFilePath(kLeabWindows2Mix));
    // Stands for a mix opened earlier in the same session. The sixth overview line, index 5, has
    // to come up empty below; text left over in the record would show there.
    d().IMrsLEAB2.IMrsGaiyo0[5] = QStringLiteral("前の混合物の概要");

    ScriptedResponder r;
    open(
        [&](TfLeabMrsSetForm2 &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("LEABマーシャル試験２"));
            EXPECT_EQ(TfLeabMrsSetForm2::Current(), &f);
            EXPECT_EQ(f.Edit1->text(), QStringLiteral("5.2"));
            EXPECT_EQ(f.Edit2->text(), QStringLiteral("2.400"));
            EXPECT_EQ(f.Edit3->text(), QStringLiteral("75"));
            EXPECT_EQ(f.Edit4->text(), QStringLiteral("1.030"));
            EXPECT_TRUE(f.Edit5->text().isEmpty());
            EXPECT_EQ(f.Edit11->text(), QStringLiteral("145"));
            EXPECT_EQ(f.Edit12->text(), QStringLiteral("Tulvo"));
            // The first row shows the range just written to the mix file; the row below is
            // expected ten degrees lower at both ends, 150_160.
            EXPECT_EQ(f.Ad4->cells(1, 1), QStringLiteral("160_170"));
            EXPECT_EQ(f.Ad4->cells(1, 2), QStringLiteral("150_160"));
            EXPECT_EQ(f.Ad4->cells(0, 2), QStringLiteral("敷均し温度"));
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(f.Ad1->cells(8, 6 * i + 9), QStringLiteral("2.500"));

            // The overview: the standard one's name and, without its file, the defaults for the trade name.
            EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("標準データ"));
            const QStringList memo1 = f.Memo[0]->toPlainText().split(QLatin1Char('\n'));
            // Checked with ASSERT because the lines are indexed next; a shorter list would be read
            // out of its bounds.
            ASSERT_EQ(memo1.size(), 7);
            EXPECT_TRUE(memo1[0].contains(QStringLiteral("(商品名:Tulvo)")));
            EXPECT_TRUE(memo1[5].isEmpty()); // nothing of the mix opened before
            EXPECT_EQ(f.Edit10->text(), QStringLiteral("※2「中温化アスファルト舗装の手引き」（日本道路建設業協会）"));

            // Without the plant density Enter in the maximum temperature computes nothing.
            f.Edit2->clear();
            r.answer(platform::mrOk);
            // Emits the signal by name, so the handler runs as for Enter without the field needing
            // the focus.
            QMetaObject::invokeMethod(f.Edit11, "returnPressed");
            EXPECT_EQ(r.shown().back().caption, QStringLiteral("データ未入力"));
            EXPECT_TRUE(f.Ad1->cells(1, 4).isEmpty());

            f.Edit2->setText(QStringLiteral("2.400"));
            QMetaObject::invokeMethod(f.Edit11, "returnPressed");
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(f.Ad1->cells(1, 6 * i + 4), QString::fromLatin1(kOndo[i]));
            // Enter also stores the maximum in the record, not just in the grid.
            EXPECT_EQ(d().IMrsLEAB2.IOndoMax.str(), QStringLiteral("145"));
            // A typed first temperature keeps all five.
            f.Ad1->setCells(1, 4, QStringLiteral("150"));
            // Filling again from 160 would give 160, 150, 140 and so on. Finding 150 and 135
            // afterwards shows that neither the typed temperature nor the ones below it were
            // replaced.
            f.Edit11->setText(QStringLiteral("160"));
            QMetaObject::invokeMethod(f.Edit11, "returnPressed");
            EXPECT_EQ(f.Ad1->cells(1, 4), QStringLiteral("150"));
            EXPECT_EQ(f.Ad1->cells(1, 10), QStringLiteral("135"));

            // Computing a series from Enter in the grid; thicknesses out of range turn red.
            EnterSeries(f, 0, 100.0);
            // One thickness differs from the 6.35 of its neighbours, so the colouring can be seen
            // to work per specimen and not per series.
            f.Ad1->setCells(2, 5, QStringLiteral("6.49"));
            // Makes the flows 30, 30 and 32. Their mean is 30.67, so the expected 31 also proves
            // that it is rounded and not cut off.
            f.Ad1->setCells(15, 6, QStringLiteral("32"));
            f.Ad1->setCurrentCell(15, 6);
            gridinput::key(*f.Ad1, Qt::Key_Return);
            EXPECT_EQ(f.Ad1->cells(6, 4), QStringLiteral("515.2"));
            EXPECT_EQ(f.Ad1->cells(7, 9), QStringLiteral("2.400"));
            EXPECT_EQ(f.Ad1->cells(14, 9), QStringLiteral("6.50"));
            EXPECT_EQ(f.Ad1->cells(15, 9), QStringLiteral("31"));
            // item() takes the row first, while cells() and setCells() take the column first:
            // item(5, 2) is the cell that was set as (2, 5).
            EXPECT_EQ(f.Ad1->item(4, 2)->background().color(), QColor(Qt::white));
            EXPECT_EQ(f.Ad1->item(5, 2)->background().color(), QColor(Qt::red));

            // The band follows each keystroke of the tolerance; the results table the tab change.
            f.Edit5->setText(QStringLiteral("0.5"));
            EXPECT_EQ(f.Ad3->cells(2, 6), QStringLiteral("99.5_100.5"));
            // The results table is filled on entering this page. Series i stands in row i + 1,
            // with its temperature in column 1 and its degree in column 2.
            f.PageControl1->setCurrentIndex(2);
            EXPECT_EQ(f.Ad3->cells(1, 1), QStringLiteral("150"));
            EXPECT_EQ(f.Ad3->cells(2, 1), QStringLiteral("100.0"));
            EXPECT_EQ(f.Ad3->cells(6, 6), QStringLiteral("4.90以上"));
            EXPECT_EQ(f.Ad3->cells(7, 6), QStringLiteral("20～40"));

            // Ticking the box renames the second temperature row from spreading to compacting; the
            // choice itself is looked up in the settings after the window has closed.
            f.CheckBox1->click();
            EXPECT_EQ(f.Ad4->cells(0, 2), QStringLiteral("締固め温度"));
            r.answer(platform::mrNo); // "新規" over the entries changed asks first: 破棄
            f.N1->trigger();          // the entries are gone from the window, not yet from any file
            // Emptying the window through N1 still counts as an unsaved change, so closing asks a
            // second time and needs an answer of its own.
            r.answer(platform::mrNo);
            f.BitBtn3->click();
            EXPECT_FALSE(f.isVisible());
        },
        r);
    // The tick survives although the entries were discarded, because it is kept in the settings
    // and not in the test's file.
    EXPECT_EQ(ReadSettingString(QStringLiteral("LEABSimekatame")), QStringLiteral("True"));
    EXPECT_EQ(r.texts().back(), platform::UnsavedEntries::SaveQuestion());
    EXPECT_TRUE(r.allAnswered());
}

// Takes one test file from the first save through a declined overwrite, a reopening and a new test
// to its deletion, checking at each step whether the file, the record or only the window has
// changed.
TEST_F(LeabWindows2, SaveReopenNewAndDelete)
{
    ScriptedResponder r;
    open(
        [&](TfLeabMrsSetForm2 &f) {
            // Saving without the plant density writes nothing, not even the trade name.
            f.Edit2->clear();
            f.Edit12->setText(QStringLiteral("ミドル"));
            r.answer(platform::mrOk);
            f.BitBtn2->click();
            EXPECT_EQ(r.shown().back().caption, QStringLiteral("データ未入力"));
            EXPECT_FALSE(QFile::exists(file(kLeabWindows2Mix, ".XGL2")));
            EXPECT_EQ(ReadSettingString(QStringLiteral("LNameSet")), QStringLiteral("Tulvo"));

            f.Edit2->setText(QStringLiteral("2.400"));
            EnterFiveSeries(f);
            f.Edit5->setText(QStringLiteral("0.5"));
            f.Edit6->setText(QStringLiteral("2026/12/01"));
            f.Edit7->setText(QStringLiteral("山田"));
            // Set without Enter, so the grid keeps its temperatures from 145 down while 150 is
            // saved as the maximum. After reopening, both must come back as they were, neither
            // worked out from the other.
            f.Edit11->setText(QStringLiteral("150"));
            // A name for which no overview file exists. It is saved with the test all the same,
            // and the reopening has to cope with that.
            f.ComboBox1->setEditText(QStringLiteral("社内"));
            f.PageControl1->setCurrentIndex(2); // the results and the graph
            // No answer is queued: with no file there yet, the first save must not ask. The second
            // save below finds the file and does.
            f.BitBtn2->click();
            EXPECT_TRUE(QFile::exists(file(kLeabWindows2Mix, ".XGL2")));
            EXPECT_EQ(f.Ad3->cells(2, 3), QStringLiteral("99.8"));
            EXPECT_EQ(ReadSettingString(QStringLiteral("LNameSet")), QStringLiteral("ミドル"));
            EXPECT_FALSE(f.IsModified());

            // Saving over the file asks; No keeps the file as it was.
            f.Edit1->setText(QStringLiteral("9.9"));
            // Declining leaves 9.9 only in the window, which therefore still counts as modified.
            // After reopening, Edit1 shows 5.2 again.
            r.answer(platform::mrNo);
            f.BitBtn2->click();
            EXPECT_EQ(r.shown().back().text, QStringLiteral("データを上書き保存しますか？"));
            EXPECT_TRUE(f.IsModified());
        },
        r);
    // The tester's name goes to the settings as well as into the test.
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouLEABShikensya")), QStringLiteral("山田"));

    // An empty record forces the next opening to take its values from the file. The one line set
    // afterwards is a leftover that must not reach the window.
    d().IMrsLEAB2 = TIMrsLEAB2{};
    d().IMrsLEAB2.IMrsGaiyo0[5] = QStringLiteral("前の混合物の概要");
    open(
        [&](TfLeabMrsSetForm2 &f) {
            EXPECT_EQ(f.Edit1->text(), QStringLiteral("5.2"));
            EXPECT_EQ(f.Edit5->text(), QStringLiteral("0.5"));
            EXPECT_EQ(f.Edit6->text(), QStringLiteral("2026/12/01"));
            EXPECT_EQ(f.Edit11->text(), QStringLiteral("150"));
            EXPECT_EQ(f.Edit12->text(), QStringLiteral("ミドル"));
            EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("社内"));
            // No overview file of that name: the defaults, never the texts the record held before.
            EXPECT_EQ(f.Memo[0]->toPlainText().split(QLatin1Char('\n')).value(5), QString());
            EXPECT_TRUE(f.Memo[0]->toPlainText().contains(QStringLiteral("(商品名:ミドル)")));
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(f.Ad1->cells(1, 6 * i + 4), QString::fromLatin1(kOndo[i]));
            EXPECT_EQ(f.Ad1->cells(8, 33), QStringLiteral("2.500"));
            EXPECT_EQ(f.Ad3->cells(2, 3), QStringLiteral("99.8"));
            EXPECT_EQ(f.Ad3->cells(2, 6), QStringLiteral("99.5_100.5"));
            EXPECT_FALSE(f.Ad4->cells(1, 3).isEmpty());
            EXPECT_FALSE(f.IsModified());

            // Nothing is modified after loading, so a new test starts without a question. Edit3
            // falls to 50, not the 75 of the mix, while the maximum temperature and the overview
            // name stay.
            f.N1->trigger();
            EXPECT_EQ(f.Edit3->text(), QStringLiteral("50"));
            EXPECT_TRUE(f.Edit1->text().isEmpty());
            EXPECT_TRUE(f.Ad1->cells(3, 4).isEmpty());
            EXPECT_TRUE(f.Ad1->cells(1, 4).isEmpty());
            EXPECT_EQ(f.Edit11->text(), QStringLiteral("150"));
            EXPECT_EQ(d().IMrsLEAB2.IGaiyoName.str(), QStringLiteral("社内"));
            EXPECT_TRUE(QFile::exists(file(kLeabWindows2Mix, ".XGL2")));

            // Answers are used up in the order queued: Yes for the question before deleting, OK
            // for the message after it.
            r.answer(platform::mrYes).answer(platform::mrOk);
            f.D1->trigger();
            EXPECT_FALSE(QFile::exists(file(kLeabWindows2Mix, ".XGL2")));
            EXPECT_EQ(r.shown().back().text, QStringLiteral("ファイルは削除されました。"));
            // Once the file is gone the window counts as unmodified, which is why the closing that
            // follows needs no answer.
            EXPECT_FALSE(f.IsModified());
            f.C1->trigger(); // nothing unsaved: closes without a question
            EXPECT_FALSE(f.isVisible());
        },
        r);
    EXPECT_TRUE(r.allAnswered());
}

// A refresh must update the points that were not dragged and leave the dragged one alone; only the
// reset brings that one back to its result.
TEST_F(LeabWindows2, GraphGivesTheRollingRangeAndKeepsDraggedPoints)
{
    ScriptedResponder r;
    open(
        [&](TfLeabMrsSetForm2 &f) {
            EnterFiveSeries(f);
            f.Edit5->setText(QStringLiteral("0.5"));
            // The test never turns to the graph's page, so the graph is given a size directly.
            f.MGraphEX1->resize(480, 360);
            f.Button1->click();
            EXPECT_EQ(f.MGraphEX1->DataCount(), 5);
            // The curve falls through the band 99.5 … 100.5 between about 120 and 138 ℃.
            const QStringList ends = f.Ad4->cells(1, 3).split(QLatin1Char('_'));
            // The range is text of the form low_high. Straight lines between the points would
            // reach 99.5 at 120 and 100.5 at 139 degrees; the limits below leave room for a curve
            // that bends between them.
            ASSERT_EQ(ends.size(), 2) << f.Ad4->cells(1, 3).toStdString();
            EXPECT_GE(ends[0].toInt(), 115);
            EXPECT_LE(ends[0].toInt(), 125);
            EXPECT_GE(ends[1].toInt(), 132);
            EXPECT_LE(ends[1].toInt(), 145);

            // A drag of the point of 125 ℃ stays through a new result of its series until "グラフ初期化".
            f.MGraphEX1->TVal[2] = {127.0, 100.2};
            emit f.MGraphEX1->mouseUp(Qt::LeftButton, Qt::NoModifier, QPoint());
            EXPECT_EQ(d().IMrsLEAB2.MoveAtaiY[2].str(), QStringLiteral("100.200"));
            EXPECT_EQ(d().IMrsLEAB2.MoveAtaiX[2].str(), QStringLiteral("125.000"));
            // Changes the results of a dragged and of an undragged series. After the refresh point
            // 2 must still stand at 100.2, while point 1 moves to its new 100.1.
            EnterSeries(f, 2, 99.0);
            EnterSeries(f, 1, 100.1);
            f.Button1->click();
            EXPECT_DOUBLE_EQ(f.MGraphEX1->PVal[2].Y, 100.2);
            EXPECT_EQ(d().IMrsLEAB2.MoveAtaiY[2].str(), QStringLiteral("100.200"));
            // The record keeps three decimals and the table one, hence the two zeros: 100.1 in the
            // table is 100.100 in the record.
            EXPECT_EQ(d().IMrsLEAB2.AtaiY[1].str(), QString(f.Ad3->cells(2, 2) + QStringLiteral("00")));
            EXPECT_DOUBLE_EQ(f.MGraphEX1->PVal[1].Y, f.Ad3->cells(2, 2).toDouble());
            f.Button17->click();
            EXPECT_EQ(d().IMrsLEAB2.AtaiY[2].str(), QString(f.Ad3->cells(2, 3) + QStringLiteral("00")));
            // Makes sure that the result differs from the dragged height; if they were equal, the
            // check before it could not tell a reset from a kept drag.
            EXPECT_NE(f.Ad3->cells(2, 3), QStringLiteral("100.2"));
        },
        r);
}

// Mouse events as the window system delivers them to the widget under the mouse.
void SendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event carries both the button that caused it and the buttons held at that moment. The
    // screen position is worked out from where the widget stands at the time of the call.
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    // sendEvent delivers at once and returns when the event is handled, so the event may live on
    // the stack.
    QApplication::sendEvent(w, &e);
}

// Drags the handle of point k of the graph dy pixels down (up for a negative dy) with the left button.
void DragPoint(TMGraph &g, int k, int dy)
{
    TCir *handle = g.Marker(k);
    // A failure here leaves only DragPoint; the calling test goes on and fails at its own checks
    // of the point.
    ASSERT_TRUE(handle && handle->isVisible());
    const QPoint centre(handle->width() / 2, handle->height() / 2);
    SendMouse(handle, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    // A move is caused by no button, so the first is NoButton, while the left one is still
    // reported as held; without that it would be a plain hover.
    SendMouse(handle, QEvent::MouseMove, centre + QPoint(0, dy), Qt::NoButton, Qt::LeftButton);
    // Positions are relative to the handle. One that has followed the pointer has it over its
    // centre again, so the release is sent there and adds no further movement.
    SendMouse(handle, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
}

// A drag made with mouse events has to last through refreshes, changes of page, a save and a fresh
// load. The drag is made once, and the same group of checks runs after each step.
TEST_F(LeabWindows2, ADraggedPointStaysThroughRefreshesASaveAndAReopening)
{
    ScriptedResponder r;
    double dragged = 0;
    QString rolling;
    // The point, the rolling range shown and the record agree, and the point stands where it was dragged.
    const auto expectDragged = [&](TfLeabMrsSetForm2 &f, const char *when) {
        SCOPED_TRACE(when);
        EXPECT_NEAR(f.MGraphEX1->PVal[2].Y, dragged, 5e-4);
        EXPECT_NEAR(f.MGraphEX1->TVal[2].Y, dragged, 5e-4);
        EXPECT_EQ(f.MGraphEX1->TVal[2].X, 125);
        EXPECT_EQ(f.Ad4->cells(1, 3), rolling);
        EXPECT_EQ(d().IMrsLEAB2.MoveAtaiY[2].str(), QString::number(dragged, 'f', 3));
    };
    open(
        [&](TfLeabMrsSetForm2 &f) {
            f.Edit2->setText(QStringLiteral("2.400"));
            EnterFiveSeries(f);
            f.Edit5->setText(QStringLiteral("0.5"));
            f.PageControl1->setCurrentIndex(2); // the graph, drawn from the results
            // The drag is measured in pixels, so the page has to be laid out and the graph at its
            // final size before the handle is touched.
            QApplication::processEvents();       // laid out on its page
            f.Button1->click();
            ASSERT_EQ(f.MGraphEX1->DataCount(), 5);
            EXPECT_DOUBLE_EQ(f.MGraphEX1->PVal[2].Y, 99.8);
            const QString undragged = f.Ad4->cells(1, 3);

            // Up on the screen is a higher degree: the point leaves 99.8 and has to pass 100.0.
            DragPoint(*f.MGraphEX1, 2, -40);
            // Rounded to the three decimals the record can hold, so the value can also be compared
            // after reloading.
            dragged = std::round(f.MGraphEX1->PVal[2].Y * 1000) / 1000;
            ASSERT_GT(dragged, 100.0);
            EXPECT_EQ(d().IMrsLEAB2.MoveAtaiY[2].str(), QString::number(dragged, 'f', 3));
            f.Button1->click();
            // Read only after the refresh, as this is the range that belongs to the dragged curve;
            // it must differ from the one before the drag and then stay the same.
            rolling = f.Ad4->cells(1, 3);
            EXPECT_NE(rolling, undragged);
            expectDragged(f, "after the drag");

            // Leaving the page and coming back fills the results again, which is a chance to lose
            // the drag. The two rounds return from different pages.
            f.PageControl1->setCurrentIndex(1);
            f.PageControl1->setCurrentIndex(2);
            expectDragged(f, "after a change of tab");
            f.PageControl1->setCurrentIndex(0);
            f.PageControl1->setCurrentIndex(2);
            expectDragged(f, "after another change of tab");
            f.Button1->click();
            f.Button1->click();
            expectDragged(f, "after 今の試験結果をグラフ化 twice");
            f.BitBtn2->click();
            expectDragged(f, "after the save");
        },
        r);
    // With the record emptied, the dragged height can reach the second window only through the
    // saved file.
    d().IMrsLEAB2 = TIMrsLEAB2{};
    open(
        [&](TfLeabMrsSetForm2 &f) {
            f.PageControl1->setCurrentIndex(2);
            QApplication::processEvents();
            expectDragged(f, "reopened");
            f.Button1->click();
            f.Button1->click();
            expectDragged(f, "reopened and refreshed twice");
            EXPECT_DOUBLE_EQ(f.MGraphEX1->PVal[1].Y, 100.3); // the undragged points keep their results

            // The user's reset: a double click, or "グラフ初期化", takes the result again.
            QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(50, 50), QPointF(f.MGraphEX1->mapToGlobal(QPoint(50, 50))),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(f.MGraphEX1, &dbl);
            EXPECT_DOUBLE_EQ(f.MGraphEX1->PVal[2].Y, 99.8);
            // A refresh after the reset shows that the drag is gone for good and does not come
            // back from the record.
            f.Button1->click();
            EXPECT_DOUBLE_EQ(f.MGraphEX1->PVal[2].Y, 99.8);
            DragPoint(*f.MGraphEX1, 2, -40);
            EXPECT_GT(f.MGraphEX1->PVal[2].Y, 100.0);
            f.Button17->click();
            EXPECT_DOUBLE_EQ(f.MGraphEX1->PVal[2].Y, 99.8);
            f.Button1->click();
            EXPECT_DOUBLE_EQ(f.MGraphEX1->PVal[2].Y, 99.8);
        },
        r);
}

// Without a point, or with a curve that never enters the band, there is no optimal rolling temperature: the cell
// stays empty, and so does what a save stores, never "0_0".
TEST_F(LeabWindows2, NoRollingTemperatureWithoutARangeInsideTheBand)
{
    struct Case {
        const char *label;
        std::vector<double> degrees; // one series per entry, at 145, 135, … ℃
    };
    // Each curve stays clear of the band 99.5 to 100.5 over its whole length: the second case ends
    // at 97.0 below it, the third at 101.6 above it.
    const Case cases[] = {
        {"no series", {}},
        {"all below the band", {97.0, 96.6, 96.1, 95.5, 95.0}},
        {"all above the band", {103.0, 102.7, 102.4, 102.0, 101.6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The previous case saved its test. Left in place, that file would be loaded into this
        // case and the save would ask before overwriting it.
        QFile::remove(file(kLeabWindows2Mix, ".XGL2"));
        d().IMrsLEAB2 = TIMrsLEAB2{};
        ScriptedResponder r;
        open(
            [&](TfLeabMrsSetForm2 &f) {
                f.Edit2->setText(QStringLiteral("2.400"));
                for (int i = 0; i < int(c.degrees.size()); ++i) {
                    f.Ad1->setCells(1, 6 * i + 4, QString::fromLatin1(kOndo[i]));
                    EnterSeries(f, i, c.degrees[size_t(i)]);
                }
                f.Edit5->setText(QStringLiteral("0.5"));
                f.PageControl1->setCurrentIndex(2);
                f.Button1->click();
                // The graph holds one point per entered series, so none at all in the first case.
                EXPECT_EQ(f.MGraphEX1->DataCount(), int(c.degrees.size()));
                EXPECT_EQ(f.Ad4->cells(1, 3), QString());
                f.BitBtn2->click();
            },
            r);
        EXPECT_EQ(d().IMrsLEAB2.IFirstTenatsuOndo.str(), QString());
        ASSERT_TRUE(QFile::exists(file(kLeabWindows2Mix, ".XGL2")));
        // Puts a wrong value in memory before loading. It disappears only if the load really sets
        // this entry from the file, so a stored 0_0 or a skipped entry would show.
        d().IMrsLEAB2.IFirstTenatsuOndo = QStringLiteral("0_0");
        PrintHaigoritu().GetDataXMLLEAB2(kLeabWindows2Mix);
        EXPECT_EQ(d().IMrsLEAB2.IFirstTenatsuOndo.str(), QString()) << "as saved";
    }
}

// Covers the overview files, which are saved apart from the test under the name in ComboBox1: too
// many lines, an empty name, overwriting, resetting and loading again.
TEST_F(LeabWindows2, OverviewFilesAndTheirQuestions)
{
    ScriptedResponder r;
    open(
        [&](TfLeabMrsSetForm2 &f) {
            // Lines beyond a box's count are refused, naming the box, never dropped; an empty name saves the
            // overview "標準".
            QStringList nine;
            // Two lines more than the seven the first box may hold.
            for (int i = 1; i <= 9; ++i)
                nine << QStringLiteral("行%1").arg(i);
            f.Memo[0]->setPlainText(nine.join(QLatin1Char('\n')));
            f.Edit10->setText(QStringLiteral("注記"));
            f.ComboBox1->setEditText(QString());
            r.answer(platform::mrOk);
            f.BitBtn6->click();
            EXPECT_EQ(r.shown().back().text, QStringLiteral("概要の1番目の欄は7行までしか保存できません（いまは9行）。"));
            EXPECT_FALSE(QFile::exists(file(QStringLiteral("標準"), ".LEGA")));
            f.Memo[0]->setPlainText(nine.mid(0, 7).join(QLatin1Char('\n')));
            // The shortened text is saved without an answer queued, as no overview of that name
            // exists yet.
            f.BitBtn6->click();
            EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("標準"));
            EXPECT_TRUE(QFile::exists(file(QStringLiteral("標準"), ".LEGA")));
            // Index 6 is the seventh and last line allowed, so the full permitted length arrives
            // in the record.
            EXPECT_EQ(d().IMrsLEAB2.IMrsGaiyo0[6].str(), QStringLiteral("行7"));

            // Saving over it asks; No writes nothing.
            f.Edit10->setText(QStringLiteral("別の注記"));
            r.answer(platform::mrNo);
            f.BitBtn6->click();
            EXPECT_EQ(r.shown().back().text, QStringLiteral("概要「標準」は既にあります。上書きしますか？"));
            EXPECT_TRUE(f.IsModified());

            // "全初期化" asks first; No changes nothing.
            r.answer(platform::mrNo);
            f.Button19->click();
            EXPECT_EQ(f.Edit10->text(), QStringLiteral("別の注記"));
            // Yes both resets the boxes and writes the defaults to the named file, so the saved
            // overview changes as well as the window.
            r.answer(platform::mrYes);
            f.Button19->click();
            EXPECT_EQ(r.shown().back().text,
                      QStringLiteral("概要をすべて初期値に戻し、「標準」に保存します。よろしいですか？"));
            EXPECT_TRUE(f.Edit10->text().startsWith(QStringLiteral("※2 低炭素(中温化)")));
            EXPECT_EQ(f.Memo[9]->toPlainText(),
                      QStringLiteral("・通常の締固め温度を上限に、温度を変化\nさせて、突き固めを行う。"));
            EXPECT_TRUE(f.Memo[11]->toPlainText().isEmpty());
            EXPECT_EQ(f.Memo[0]->toPlainText().split(QLatin1Char('\n')).size(), 4);

            // Picking the file again reads what was saved.
            f.Memo[0]->clear();
            // Emits the signal a pick from the list would send. The box was emptied just before,
            // so its text can only come from the file.
            emit f.ComboBox1->chosen(QStringLiteral("標準"));
            EXPECT_TRUE(f.Memo[0]->toPlainText().contains(QStringLiteral("(商品名:Tulvo)")));
        },
        r);
    EXPECT_TRUE(r.allAnswered());
}

// Each overview box's "初期化" over a text typed there asks once, naming the box: いいえ keeps the text, はい puts
// the default in its place; a box holding its default or what was loaded is set without a question.
TEST_F(LeabWindows2, AnOverviewBoxsInitialisationAsksBeforeItReplacesATypedText)
{
    ScriptedResponder r;
    open(
        [&](TfLeabMrsSetForm2 &f) {
            struct Box {
                int box;
                QString title;
                std::function<QString()> text;
                std::function<void(const QString &)> type;
            };
            // Returns a reader and a writer for one box, so that the loop can treat memos and
            // single-line fields alike.
            const auto memo = [&f](int k) {
                return std::pair<std::function<QString()>, std::function<void(const QString &)>>{
                    [&f, k] { return f.Memo[k]->toPlainText(); },
                    [&f, k](const QString &t) {
                        f.Memo[k]->setFocus();
                        f.Memo[k]->selectAll();
                        // With everything selected, one Delete empties the box by keyboard. The
                        // text is entered as key events too, since setPlainText would be a change
                        // by the program and not by the user.
                        QTest::keyClick(f.Memo[k], Qt::Key_Delete);
                        // Japanese characters have no key code of their own, so each is sent as an
                        // unknown key that carries its text.
                        for (const QChar ch : t)
                            QTest::sendKeyEvent(QTest::Click, f.Memo[k], Qt::Key_unknown, QString(ch), Qt::NoModifier);
                    }};
            };
            const auto edit = [](QLineEdit *e) {
                return std::pair<std::function<QString()>, std::function<void(const QString &)>>{
                    [e] { return e->text(); },
                    [e](const QString &t) { hostile::typeInto(e, t); }};
            };
            const std::pair<int, QString> boxes[] = {{0, QStringLiteral("施工性改善型アスファルト混合物の概要")},
                                                     {1, QStringLiteral("※1")},
                                                     {4, QStringLiteral("フロー2")},
                                                     {9, QStringLiteral("フロー2の説明")},
                                                     {14, QStringLiteral("※2")}};
            for (const auto &[box, title] : boxes) {
                SCOPED_TRACE(title.toStdString());
                // The buttons count all the boxes in one row, the memos only themselves: 0 is
                // Memo[0], 1 is Edit8, 14 is Edit10, and the others lie one off, so button 4
                // belongs to Memo[3] and 9 to Memo[8].
                const auto [text, type] = box == 1    ? edit(f.Edit8)
                                          : box == 14 ? edit(f.Edit10)
                                                      : memo(box == 0 ? 0 : box - 1);
                // Nothing typed: set at once, unasked.
                const qsizetype asked = r.texts().size();
                f.ButtonInit[box]->click();
                const QString byDefault = text();
                EXPECT_EQ(r.texts().size(), asked);
                type(QStringLiteral("入力した文"));
                r.answer(platform::mrNo);
                f.ButtonInit[box]->click();
                EXPECT_EQ(text(), QStringLiteral("入力した文"));
                r.answer(platform::mrYes);
                f.ButtonInit[box]->click();
                EXPECT_EQ(text(), byDefault);
                // Exactly two questions with the same wording: one answered No, one Yes. A
                // question at the first, untouched reset would make three.
                EXPECT_EQ(r.texts().mid(asked),
                          QStringList(2, platform::UnsavedEntries::ReplaceQuestion({title}, QStringLiteral("初期値"))));
            }
        },
        r);
    EXPECT_TRUE(r.allAnswered());
}

// The date is a value of the test and not of the day it is opened, so neither computing a series
// nor reopening may replace it.
TEST_F(LeabWindows2, TheTestDateShownIsKeptThroughEntrySaveAndReopening)
{
    ScriptedResponder r;
    QString today;
    open(
        [&](TfLeabMrsSetForm2 &f) {
            // Taken from the window and not from the clock, so the later checks do not depend on
            // the day changing during the run.
            today = f.Edit6->text();
            ASSERT_FALSE(today.isEmpty());
            EnterFiveSeries(f);
            // Entering a flow through the grid sets off the computation, the moment at which the
            // date might be written anew.
            gridinput::enterText(*f.Ad1, 15, 6, QStringLiteral("31"));
            EXPECT_FALSE(f.Ad1->cells(15, 9).isEmpty()) << "the entry was computed";
            EXPECT_EQ(f.Edit6->text(), today);
            f.BitBtn2->click();
        },
        r);
    d().IMrsLEAB2 = TIMrsLEAB2{};
    open(
        [&](TfLeabMrsSetForm2 &f) {
            EXPECT_EQ(f.Edit6->text(), today);
            f.Edit6->clear();
            QTest::keyClicks(f.Edit6, QStringLiteral("2026/11/03"));
            gridinput::enterText(*f.Ad1, 15, 5, QStringLiteral("29"));
            EXPECT_EQ(f.Edit6->text(), QStringLiteral("2026/11/03"));
            r.answer(platform::mrYes); // データを上書き保存しますか？
            f.BitBtn2->click();
        },
        r);
    // Emptied once more, so the third opening proves that the overwritten file holds the new date.
    d().IMrsLEAB2 = TIMrsLEAB2{};
    open([&](TfLeabMrsSetForm2 &f) { EXPECT_EQ(f.Edit6->text(), QStringLiteral("2026/11/03")); }, r);
    EXPECT_TRUE(r.allAnswered());
}

// The close button and the menu entry must lead to the same question. Cancel keeps the window
// open, and No closes it without saving.
TEST_F(LeabWindows2, ClosingWithUnsavedEntriesAsks)
{
    ScriptedResponder r;
    open(
        [&](TfLeabMrsSetForm2 &f) {
            // A single cell set by the program is enough to make the window count as modified.
            f.Ad1->setCells(3, 4, QStringLiteral("1210.0"));
            r.answer(platform::mrCancel);
            f.BitBtn3->click();
            EXPECT_TRUE(f.isVisible());
            r.answer(platform::mrNo); // 破棄
            f.C1->trigger();
            EXPECT_FALSE(f.isVisible());
        },
        r);
    // The question offers the window's save, under the window's title.
    EXPECT_EQ(r.texts(), QStringList(2, platform::UnsavedEntries::SaveQuestion()));
    EXPECT_EQ(r.shown().back().caption, QStringLiteral("LEABマーシャル試験２"));
    EXPECT_EQ(r.shown().back().buttonTexts,
              (QStringList{QStringLiteral("保存"), QStringLiteral("破棄"), QStringLiteral("キャンセル")}));
}

TEST_F(LeabWindows2, SimulatedSpecimensComeBackComputed)
{
    // A fixed seed makes the drawn specimens the same in each run.
    platform::SetRandSeed(20261214);
    TIMrsSIMLEAB2 &sim = d().IMrsSIMLEAB2;
    sim = TIMrsSIMLEAB2{};
    sim.ICount = QStringLiteral("3");
    sim.IMaxOndo = QStringLiteral("150");
    // Only the second series is ticked, so all of its settings carry index 1. The ranges are
    // written as low_high.
    sim.ICheck[1] = true;
    sim.IShimekatamedo_R[1] = QStringLiteral("98.5_101.0");
    sim.IAtusa_R[1] = QStringLiteral("1.000");
    sim.IKuchu_R[1] = QStringLiteral("1180_1200");
    sim.IKyusui_R[1] = QStringLiteral("1.0_3.0");
    sim.IAntei_R[1] = QStringLiteral("6.0_8.0");
    sim.IFllow_R[1] = QStringLiteral("25_35");
    ScriptedResponder r;
    open(
        [&](TfLeabMrsSetForm2 &f) {
            f.Shiken(kLeabWindows2Mix); // the plant and theoretical densities into the record, as the simulation button does
            // The order matters: the densities must be in the record before drawing, the drawn
            // values go to the grid, the second Shiken computes from the grid, and only then can
            // the results be shown.
            f.Simulation();
            f.CopySimDataToForm();
            f.Shiken(kLeabWindows2Mix);
            f.CopySikenKekkaToForm();
            f.KekkaToForm();
            EXPECT_EQ(f.Edit11->text(), QStringLiteral("150"));
            EXPECT_TRUE(f.Ad1->cells(3, 4).isEmpty()); // unticked series untouched
            // Row 12 is the third specimen of series 1, as 6 * 1 + 4 + 2 = 12; row 13 would be a
            // fourth.
            EXPECT_FALSE(f.Ad1->cells(3, 12).isEmpty());
            EXPECT_TRUE(f.Ad1->cells(3, 13).isEmpty()); // three specimens
            const double degree = f.Ad3->cells(2, 2).toDouble();
            // The drawn range is 98.5 to 101.0; a tenth is allowed at each end because masses,
            // density and degree are rounded.
            EXPECT_GE(degree, 98.4);
            EXPECT_LE(degree, 101.1);
        },
        r);
    EXPECT_EQ(r.shown().size(), 1u); // the window only: no refusal reported
}

TEST_F(LeabWindows2, PrintShowsTheSavedTestAndSimulationOpensItsWindow)
{
    ScriptedResponder r;
    QString printed;
    int calls = 0;
    open(
        [&](TfLeabMrsSetForm2 &f) {
            f.BitBtn1->click(); // no printer installed: nothing happens
            // The callback runs during the click on BitBtn1, while the record holds what is to be
            // printed. It notes the asphalt content at that moment for the checks afterwards.
            SetLeabPrinter([&](QWidget *owner, TLeabMethod method) {
                ++calls;
                EXPECT_EQ(owner, &f);
                EXPECT_EQ(method, TLeabMethod::Second);
                printed = d().IMrsLEAB2.IAsRyo.str();
            });
            EnterFiveSeries(f);
            f.BitBtn2->click();
            f.Edit1->setText(QStringLiteral("9.9"));
            f.Edit12->setText(QStringLiteral("ミドル"));
            // Brings the unsaved 9.9 into the record, so there is something to lose when printing
            // loads the saved test.
            f.Shiken(kLeabWindows2Mix);
            f.BitBtn1->click();
            // One call and not two: the first click came before a printer was installed.
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(printed, QStringLiteral("5.2")); // what was saved
            EXPECT_EQ(ReadSettingString(QStringLiteral("LNameSet")), QStringLiteral("ミドル"));
            // Printing borrows the record for the saved values and has to put the window's own
            // back, 9.9 here, or the next step would work on the saved test.
            EXPECT_EQ(d().IMrsLEAB2.IAsRyo.str(), QStringLiteral("9.9")); // the record as the window holds it

            f.Edit5->setText(QStringLiteral("1.5"));
            f.BitBtn4->click();
            // The entries reach the record before the simulation window opens, so it works with
            // the tolerance just typed and not with a saved one.
            EXPECT_EQ(d().IMrsLEAB2.IShimekatameMokuhyo.str(), QStringLiteral("1.5"));
            ASSERT_NE(TfLeabSimForm2::Instance(), nullptr);
            EXPECT_TRUE(TfLeabSimForm2::Instance()->isVisible());
        },
        r);
    // Once the window has closed, Current() must not go on pointing to it.
    EXPECT_EQ(TfLeabMrsSetForm2::Current(), nullptr);
}

} // namespace
