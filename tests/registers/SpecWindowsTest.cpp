#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "SpecRegisterTestSupport.h"
#include "core/StoredName.h"
#include "platform/XmlDocument.h"
#include "platform/Grid.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/TFormEditRyudoKikaku.h"
#include "registers/windows/TfrmEditKongoukikaku.h"
#include "support/GridInput.h"
#include "support/ScriptedResponder.h"

namespace {

class SpecWindowsTest : public SpecRegisterTest {};

TEST_F(SpecWindowsTest, GradationWindowOnAnEmptyTableWritesTheBuiltInsAndShowsTheStandard)
{
    TFormEditRyudoKikaku window;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormEditRyudoKikaku"), [&](QWidget *) {
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("[0]標準"));
        EXPECT_EQ(window.Ad1->cells(0, 14), QStringLiteral("600μ"));
        EXPECT_EQ(window.Ad1->cells(0, 18), QStringLiteral("75μ"));
        QStringList dashes;
        for (int row = 1; row <= 18; ++row)
            if (window.Ad1->cells(1, row) == QStringLiteral("-"))
                dashes << window.Ad1->cells(0, row);
            else
                EXPECT_TRUE(window.Ad1->cells(1, row).isEmpty()) << row;
        EXPECT_EQ(dashes, (QStringList{"53.0", "37.5", "31.5", "26.5", "19.0", "13.2", "4.75", "2.36", "600μ", "300μ",
                                       "150μ", "75μ"}));
        EXPECT_EQ(window.GraphEntries().size(), 12);
        EXPECT_EQ(window.GraphEntries().first(), (TRyudoFDEntry{4, QStringLiteral("-")}));
        // Enter in the grid redraws the chart through the installed drawer.
        QList<TRyudoFDEntry> drawn;
        SetRyudoCurveDrawer([&](const QList<TRyudoFDEntry> &data, QPainter &, const QRect &) { drawn = data; });
        window.Ad1->setCells(1, 1, QStringLiteral("100"));
        emit window.Ad1->keyDown(Qt::Key_Return, Qt::NoModifier);
        SetRyudoCurveDrawer({});
        EXPECT_EQ(drawn.size(), 13);
        EXPECT_EQ(drawn.first(), (TRyudoFDEntry{1, QStringLiteral("100")}));
        return platform::mrCancel;
    });
    EXPECT_EQ(window.showModal(), platform::mrCancel);
    EXPECT_EQ(haigou("select count(*) from HAIGORYUDO").toInt(), 13);
}

TEST_F(SpecWindowsTest, GradationWindowRegistersAndAnswersOkOnlyWhenStored)
{
    HaigoRyudoKikaku().CheckDataFile();
    TFormEditRyudoKikaku window;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormEditRyudoKikaku"), [&](QWidget *) {
        window.ComboBox1->setEditText(QStringLiteral("自社(13)"));
        window.Ad1->setCells(1, 8, QStringLiteral(" 100 "));
        window.Ad1->setCells(1, 9, QStringLiteral("95_100"));
        window.BitBtn1->click();
        return platform::mrNone;
    });
    ASSERT_EQ(window.showModal(), platform::mrOk);
    EXPECT_EQ(window.GetSelectKikakuName(), QStringLiteral("自社(13)"));
    TRyudokikaku &reg = HaigoRyudoKikaku();
    reg.Clear();
    reg.GetData(QStringLiteral("自社(13)"));
    EXPECT_EQ(reg.RK.kikakuti[7].str(), QStringLiteral("100"));
    EXPECT_EQ(reg.RK.kikakuti[8].str(), QStringLiteral("95_100"));
    EXPECT_EQ(reg.RK.kikakuti[10].str(), QStringLiteral("-")); // what the window showed before
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("自社(13).K01"))));

    // Declining the overwrite, an unusable name: the window stays open and nothing is written.
    QFile::remove(dataPath(QStringLiteral("自社(13).K01")));
    r.window(QStringLiteral("TFormEditRyudoKikaku"), [&](QWidget *) {
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("自社(13)"));
        window.Ad1->setCells(1, 8, QStringLiteral("90_100"));
        window.BitBtn1->click();
        window.ComboBox1->setEditText(QStringLiteral("a/b"));
        window.BitBtn1->click();
        EXPECT_TRUE(window.isVisible());
        return platform::mrCancel;
    });
    r.answer(platform::mrNo).answer(platform::mrOk);
    EXPECT_EQ(window.showModal(), platform::mrCancel);
    EXPECT_EQ(r.texts().first(), QStringLiteral("データを上書き保存しますか？"));
    reg.GetData(QStringLiteral("自社(13)"));
    EXPECT_EQ(reg.RK.kikakuti[7].str(), QStringLiteral("100"));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("自社(13).K01"))));
    EXPECT_FALSE(reg.GetDataFlg(QStringLiteral("a/b")));
}

// A 規格 stored by another program with bands the window refuses (inverted, above 100 %) is shown as stored, and one
// message after the pick names each with its reason; the built-in 規格 show without one.
TEST_F(SpecWindowsTest, GradationWindowSaysTheBandsOfAStoredSpecificationThatItRefuses)
{
    TRyudokikaku &reg = HaigoRyudoKikaku();
    reg.CheckDataFile();
    reg.Clear();
    reg.RK.RyudoKikakuName = QStringLiteral("旧規格");
    reg.RK.kikakuti[8] = QStringLiteral("100_2");
    reg.RK.kikakuti[9] = QStringLiteral("200");
    ASSERT_TRUE(reg.PutData(QStringLiteral("旧規格"), 0));

    TFormEditRyudoKikaku window;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormEditRyudoKikaku"), [&](QWidget *) {
        window.ComboBox1->setEditText(QStringLiteral("[1]粗粒度アスコン(20)"));
        emit window.ComboBox1->chosen(window.ComboBox1->currentText());
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(QLatin1Char('\n')).toStdString();
        r.answerAllWith(platform::mrOk);
        window.ComboBox1->setEditText(QStringLiteral("旧規格"));
        emit window.ComboBox1->chosen(window.ComboBox1->currentText());
        EXPECT_EQ(window.Ad1->cells(1, 9), QStringLiteral("100_2"));
        EXPECT_EQ(window.Ad1->cells(1, 10), QStringLiteral("200"));
        return platform::mrCancel;
    });
    window.showModal();
    ASSERT_EQ(r.texts().size(), 1) << r.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(r.texts()[0].startsWith(QStringLiteral("粒度規格「旧規格」には、入力できない値が2か所あります。")))
        << r.texts()[0].toStdString();
    EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("「100_2」"))) << r.texts()[0].toStdString();
    EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("「200」"))) << r.texts()[0].toStdString();
}

TEST_F(SpecWindowsTest, GradationWindowDeletesButNeverTheStandardAndRestoresBuiltIns)
{
    TFormEditRyudoKikaku window;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormEditRyudoKikaku"), [&](QWidget *) {
        window.N1->trigger(); // "[0]標準": nothing, no question
        window.ComboBox1->setEditText(QStringLiteral("[9]開粒度アスコン(13)"));
        window.N1->trigger();
        EXPECT_FALSE(HaigoRyudoKikaku().GetDataFlg(QStringLiteral("[9]開粒度アスコン(13)")));
        window.N4->trigger();
        return platform::mrCancel;
    });
    r.answer(platform::mrYes);
    window.showModal();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データを削除しますか？")});
    EXPECT_TRUE(HaigoRyudoKikaku().GetDataFlg(QStringLiteral("[9]開粒度アスコン(13)")));
    EXPECT_TRUE(HaigoRyudoKikaku().GetDataFlg(QStringLiteral("[0]標準")));
}

TEST_F(SpecWindowsTest, MixtureWindowOnAnEmptyFolderShowsTheStandardWithItsFilledLimits)
{
    TfrmEditKongoukikaku window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfrmEditKongoukikaku"), [&](QWidget *) {
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("[0]標準"));
        EXPECT_EQ(window.Ad1->cells(2, 7), QStringLiteral("_10"));   // coarse flat particles
        EXPECT_EQ(window.Ad1->cells(1, 7), QStringLiteral("-"));     // fine flat particles
        EXPECT_EQ(window.Ad3->cells(1, 1), QStringLiteral("_1.0"));  // fine clay
        EXPECT_EQ(window.Ad3->cells(2, 1), QStringLiteral("_0.25")); // coarse clay
        EXPECT_EQ(window.Ad3->cells(2, 2), QStringLiteral("_5.0"));  // coarse soft particles
        EXPECT_EQ(window.Ad2->cells(1, 4), QStringLiteral("-"));
        EXPECT_EQ(window.Ad2->cells(0, 6), QStringLiteral("S/F"));
        return platform::mrCancel;
    });
    window.showModal();
    EXPECT_EQ(Kongoukikaku().MakeListXML().size(), 12);
}

// The 混合物の規格 list names the 規格 files of the mix data folder, in the order of their names: the built-ins and
// the registered 規格 whose file is there (a registered 規格 whose file was deleted, and a deleted built-in, are not),
// and a file copied into the folder from another laboratory, registered here or not.
TEST_F(SpecWindowsTest, MixtureNameListShowsTheSpecificationFilesOfTheFolder)
{
    const auto registerOne = [](const QString &name) {
        TKongoukikaku &reg = Kongoukikaku();
        reg.Clear();
        reg.kikaku.KikakuName = name;
        ASSERT_TRUE(reg.PutData(name));
        ASSERT_TRUE(reg.XMLPutData(name));
    };
    Kongoukikaku().CheckDataFile();
    for (const char *name : {"b規格", "A規格", "消えた規格"})
        registerOne(QString::fromUtf8(name));
    QFile::copy(dataPath(QStringLiteral("A規格.K02")), dataPath(QStringLiteral("他所の規格.K02")));
    QFile::remove(dataPath(QStringLiteral("消えた規格.K02")));
    QFile::remove(dataPath(QStringLiteral("[1]粗粒度アスコン(20).K02")));
    const QStringList expected = {
        "[0]標準",           "[2]密粒度アスコン(13)",   "[2]密粒度アスコン(20)",    "[3]細粒度アスコン(13)",
        "[4]密粒度Gアスコン(13)", "[5]密粒度アスコン(13F)",   "[5]密粒度アスコン(20F)",   "[6]細粒度Gアスコン(13F)",
        "[7]細粒度アスコン(13F)", "[8]密粒度Gアスコン(13F)", "[9]開粒度アスコン(13)", "A規格",
        "b規格",             "他所の規格",
    };
    TfrmEditKongoukikaku window;
    window.ComboBox1->showPopup();
    window.ComboBox1->hidePopup();
    QStringList shown;
    for (int i = 0; i < window.ComboBox1->count(); ++i)
        shown << window.ComboBox1->itemText(i);
    EXPECT_EQ(shown, expected);
}

TEST_F(SpecWindowsTest, MixtureWindowRegistersDeletesAndRebuilds)
{
    Kongoukikaku().CheckDataFile();
    TfrmEditKongoukikaku window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfrmEditKongoukikaku"), [&](QWidget *) {
        window.ComboBox1->setEditText(QString());
        window.Button1->click(); // empty name: refused, window open
        EXPECT_TRUE(window.isVisible());
        window.ComboBox1->setEditText(QStringLiteral("自社規格"));
        window.Ad2->setCells(1, 4, QStringLiteral("5.00_"));
        window.Ad3->setCells(1, 2, QString()); // written as "-"
        window.Button1->click();
        return platform::mrNone;
    });
    r.answer(platform::mrOk);
    ASSERT_EQ(window.showModal(), platform::mrOk);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("規格名を選択してください。")});
    EXPECT_EQ(window.GetKikakuName(), QStringLiteral("自社規格"));
    TKongoukikaku &reg = Kongoukikaku();
    reg.Clear();
    reg.XmlGetData(QStringLiteral("自社規格"));
    EXPECT_EQ(reg.kikaku.Kikakuti2[3].str(), QStringLiteral("5.00_"));
    EXPECT_EQ(reg.kikaku.KIkakuti3[0][1].str(), QStringLiteral("-"));
    reg.Clear();
    reg.GetData(QStringLiteral("自社規格"));
    EXPECT_EQ(reg.kikaku.Kikakuti2[3].str(), QStringLiteral("5.00_"));

    r.window(QStringLiteral("TfrmEditKongoukikaku"), [&](QWidget *) {
        window.ComboBox1->setEditText(QStringLiteral("[0]標準"));
        window.N1->trigger(); // nothing
        window.ComboBox1->setEditText(QStringLiteral("自社規格"));
        window.N1->trigger();
        EXPECT_FALSE(Kongoukikaku().GetDataFlg(QStringLiteral("自社規格")));
        window.N4->trigger();
        return platform::mrCancel;
    });
    r.answer(platform::mrYes).answer(platform::mrOk);
    window.showModal();
    EXPECT_TRUE(Kongoukikaku().GetDataFlg(QStringLiteral("自社規格")));
    EXPECT_TRUE(Kongoukikaku().GetDataFlg(QStringLiteral("[0]標準")));
}

} // namespace

// Bands typed the natural way ("95-100", full width, with "～") are kept in the system's form and drawn as bands;
// a lone "-" stays "not applicable"; a text that is no band is refused with how to write one.
TEST_F(SpecWindowsTest, GradationWindowReadsTypedRangesAndRefusesTextsThatAreNoBand)
{
    HaigoRyudoKikaku().CheckDataFile();
    TFormEditRyudoKikaku window;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormEditRyudoKikaku"), [&](QWidget *) {
        r.answerAllWith(platform::mrOk);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        window.ComboBox1->setEditText(QStringLiteral("自社(13)"));
        const struct {
            int row;
            const char *typed;
            const char *kept;
        } cases[] = {{8, "100", "100"},      {9, "95-100", "95_100"}, {11, "５５－７０", "55_70"},
                     {12, "35～50", "35_50"}, {13, "-", "-"},          {14, "18〜30", "18_30"},
                     {16, "abc", "-"},        {17, "10,21", "-"}};
        for (const auto &c : cases) {
            window.Ad1->setFocus();
            window.Ad1->setCurrentCell(1, c.row);
            gridinput::type(*window.Ad1, QString::fromUtf8(c.typed));
            gridinput::key(*window.Ad1, Qt::Key_Return);
            EXPECT_EQ(window.Ad1->cells(1, c.row), QString::fromUtf8(c.kept)) << c.typed;
        }
        // Two refusals, each naming its sieve and saying how a range is written.
        EXPECT_EQ(r.texts().size(), 2);
        const QString first = r.texts().value(0);
        EXPECT_TRUE(first.contains(QStringLiteral("「300μの規格値」"))) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("95-100")));
        // The chart draws bands: the typed ranges are entries with their two bounds.
        bool band = false;
        for (const TRyudoFDEntry &e : window.GraphEntries())
            band = band || (e.Furui == 9 && e.Value == QStringLiteral("95_100"));
        EXPECT_TRUE(band);
        window.BitBtn1->click();
        return platform::mrNone;
    });
    ASSERT_EQ(window.showModal(), platform::mrOk);
    TRyudokikaku &reg = HaigoRyudoKikaku();
    reg.GetData(QStringLiteral("自社(13)"));
    EXPECT_EQ(reg.RK.kikakuti[8].str(), QStringLiteral("95_100"));
    EXPECT_EQ(reg.RK.kikakuti[10].str(), QStringLiteral("55_70"));
    EXPECT_EQ(reg.RK.kikakuti[11].str(), QStringLiteral("35_50"));
    EXPECT_EQ(reg.RK.kikakuti[12].str(), QStringLiteral("-"));
    EXPECT_EQ(reg.RK.kikakuti[13].str(), QStringLiteral("18_30"));
}

// A block pasted on the last sieves takes the rows there are and says what it left out, with Ctrl+V as with the
// pop-up menu's paste; a band refused is named.
TEST_F(SpecWindowsTest, GradationWindowPastesWhatFitsAndNamesWhatItLeftOut)
{
    HaigoRyudoKikaku().CheckDataFile();
    TFormEditRyudoKikaku window;
    window.show();
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    const int last = window.Ad1->rowCount() - 1; // 75μ
    QApplication::clipboard()->setText(QStringLiteral("1\n2\n3\n"));
    window.Ad1->setSelection(platform::GridRect{1, last, 1, last});
    gridinput::key(*window.Ad1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.Ad1->cells(1, last), QStringLiteral("1"));
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("表からはみ出す2個の値（「2」「3」）は貼り付けませんでした。")))
        << r.texts()[0].toStdString();

    QApplication::clipboard()->setText(QStringLiteral("abc\n0-5\n"));
    window.Ad1->setSelection(platform::GridRect{1, last - 1, 1, last - 1});
    gridinput::key(*window.Ad1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.Ad1->cells(1, last), QStringLiteral("0_5"));
    ASSERT_EQ(r.texts().size(), 2);
    EXPECT_TRUE(r.texts()[1].contains(QStringLiteral("「150μの規格値」"))) << r.texts()[1].toStdString();
}

namespace {

// Writes the 規格 named inside as INSIDE, its Marshall stability band MARK, as the file FILE of the mix data folder.
void writeKikakuFile(const QString &file, const QString &inside, const QString &mark)
{
    TKongoukikaku &reg = Kongoukikaku();
    reg.Clear();
    reg.kikaku.KikakuName = inside;
    reg.kikaku.Kikakuti2[3] = mark;
    ASSERT_TRUE(reg.XMLPutData(QStringLiteral("書き出し")));
    ASSERT_TRUE(QFile::rename(GetMixDataFolder() + QStringLiteral("書き出し.K02"), GetMixDataFolder() + file));
}

// The Marshall stability band the file FILE holds, and its name inside.
QString markOf(const QString &file)
{
    platform::XmlDocument doc;
    if (!doc.load(GetMixDataFolder() + file))
        return QStringLiteral("(none)");
    const QDomElement root = doc.documentElement();
    const QDomElement marshall = platform::xml::child(
        platform::xml::child(platform::xml::child(root, QStringLiteral("規格値")), QStringLiteral("骨材規格")),
        QStringLiteral("マーシャル試験"));
    return platform::xml::text(platform::xml::child(root, QStringLiteral("規格名"))) + QLatin1Char('|') +
           platform::xml::text(platform::xml::child(marshall, QStringLiteral("安定度")));
}

} // namespace

// A 規格 file opens as the file picked: a copy a file manager made is said and 登録 saves it to itself; a file an
// older program wrote under the name with blanks around it is the file of the name, replaced by the file of the key
// when registered; a twin beside the key's own file is kept and named. No file is overwritten or deleted but the one
// acted on.
TEST_F(SpecWindowsTest, MixtureSpecificationFilesOpenAsTheFilePicked)
{
    Kongoukikaku().CheckDataFile();
    writeKikakuFile(QStringLiteral("K1.K02"), QStringLiteral("K1"), QStringLiteral("7.35_"));
    ASSERT_TRUE(QFile::copy(dataPath(QStringLiteral("K1.K02")), dataPath(QStringLiteral("K1 - コピー.K02"))));
    writeKikakuFile(QStringLiteral("K2 .K02"), QStringLiteral("K2 "), QStringLiteral("2.00_"));
    writeKikakuFile(QStringLiteral(" K1.K02"), QStringLiteral(" K1"), QStringLiteral("9.99_"));

    // The list: each file by the key it is the file of.
    {
        TfrmEditKongoukikaku window;
        window.ComboBox1->showPopup();
        window.ComboBox1->hidePopup();
        QStringList shown;
        for (int i = 0; i < window.ComboBox1->count(); ++i)
            shown << window.ComboBox1->itemText(i);
        EXPECT_EQ(shown.count(QStringLiteral("K1")), 1);
        EXPECT_TRUE(shown.contains(QStringLiteral("K2")));
        EXPECT_TRUE(shown.contains(QStringLiteral("K1 - コピー")));
    }
    const auto registerAs = [&](const QString &picked, const QString &stability, QStringList *said) {
        TfrmEditKongoukikaku window;
        window.ComboBox1->setEditText(picked);
        ScriptedResponder r;
        r.window(QStringLiteral("TfrmEditKongoukikaku"), [&](QWidget *) {
            EXPECT_EQ(window.ComboBox1->currentText(), StoredNameOf(picked)) << "the file's own name";
            window.Ad2->setCells(1, 4, stability);
            window.Button1->click();
            return platform::mrNone;
        });
        r.answerAllWith(platform::mrYes);
        window.showModal();
        if (said)
            *said = r.texts();
    };

    QStringList said;
    registerAs(QStringLiteral("K1 - コピー"), QStringLiteral("8.00_"), &said);
    EXPECT_TRUE(said.join(QLatin1Char('\n')).contains(QStringLiteral("「K1」"))) << "the copy is said";
    EXPECT_EQ(markOf(QStringLiteral("K1 - コピー.K02")), QStringLiteral("K1 - コピー|8.00_")) << "saved to itself";
    EXPECT_EQ(markOf(QStringLiteral("K1.K02")), QStringLiteral("K1|7.35_")) << "the original untouched";

    registerAs(QStringLiteral("K2"), QStringLiteral("3.00_"), nullptr);
    EXPECT_EQ(markOf(QStringLiteral("K2.K02")), QStringLiteral("K2|3.00_"));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("K2 .K02")))) << "the older file replaced by the key's";

    registerAs(QStringLiteral("K1"), QStringLiteral("7.50_"), &said);
    EXPECT_EQ(markOf(QStringLiteral("K1.K02")), QStringLiteral("K1|7.50_"));
    EXPECT_EQ(markOf(QStringLiteral(" K1.K02")), QStringLiteral(" K1|9.99_")) << "the twin kept";
    EXPECT_TRUE(said.join(QLatin1Char('\n')).contains(QStringLiteral("「 K1.K02」"))) << "and named";

    // 削除 of a name deletes the one file it stands for; the twin goes at its own turn.
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    Kongoukikaku().DeleteAllDataXML(QStringLiteral("K1 "));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("K1.K02"))));
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral(" K1.K02"))));
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("K1 - コピー.K02"))));
    Kongoukikaku().DeleteAllDataXML(QStringLiteral("K1"));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral(" K1.K02"))));
    EXPECT_FALSE(Kongoukikaku().DeleteAllDataXML(QStringLiteral("K2 .K02")));
}

// A band typed the way a laboratory types it, 〜 or − between its bounds, is read as the band in 混合物の規格.
TEST_F(SpecWindowsTest, MixtureSpecificationReadsBandsTypedWithLookAlikes)
{
    Kongoukikaku().CheckDataFile();
    TfrmEditKongoukikaku window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfrmEditKongoukikaku"), [&](QWidget *) {
        r.answerAllWith(platform::mrOk);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        const struct {
            int row;
            const char *typed;
            const char *kept;
        } cases[] = {{3, "65〜85", "65_85"}, {1, "3−6", "3_6"}, {2, "70～85", "70_85"}};
        for (const auto &c : cases) {
            window.Ad2->setFocus();
            window.Ad2->setCurrentCell(1, c.row);
            gridinput::type(*window.Ad2, QStringLiteral("x"));
            gridinput::key(*window.Ad2, Qt::Key_Backspace);
            gridinput::type(*window.Ad2, QString::fromUtf8(c.typed));
            gridinput::key(*window.Ad2, Qt::Key_Return);
            EXPECT_EQ(window.Ad2->cells(1, c.row), QString::fromUtf8(c.kept)) << c.typed;
        }
        return platform::mrCancel;
    });
    window.showModal();
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join(QLatin1Char('\n')).toStdString();
}
