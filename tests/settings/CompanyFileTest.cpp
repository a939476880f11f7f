/*
 * Checks how the company file PLANT.XML is created, read, edited and refused. CompanyFile writes a
 * first file from the settings, TKaisya reads and writes it as fields, and the TfEditKaisya window
 * edits it. The fixture points the data folder setting at a test folder but puts no file there, so
 * each test decides what stands at that path. Results are read back from the disk, as bytes, as
 * XML or through a new TKaisya, so that state left in the writing object cannot hide a loss. Where
 * a message is expected, a ScriptedResponder must exist before the step that shows it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>

#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/XmlNode.h"
#include "platform/XmlDocument.h"
#include "settings/CompanyFile.h"
#include "settings/TKaisya.h"
#include "settings/TfEditKaisya.h"
#include "platform/Grid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/HostileFiles.h"
#include "support/HostileInput.h"
#include "support/HostileNames.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

// A file that cannot be opened reads as empty bytes, the same as an empty file. A before/after
// comparison therefore also holds when there was no file and none was made.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Only direct children are listed, in document order and with repeats kept; text and comments
// between the elements are skipped.
QStringList childNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

// EXPECT is used because gtest's ASSERT macros work only in functions returning void. After a
// failed load the test goes on, with the reason already recorded.
QDomElement rootOf(const QString &path)
{
    platform::XmlDocument doc;
    EXPECT_TRUE(doc.load(path)) << doc.errorString().toStdString();
    return doc.documentElement();
}

// Holds the data folder and the path expected for the company file. Both are fixed in SetUp and do
// not follow when a test later changes the folder setting.
class CompanyFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        // The values are UTF-8 literals and must go through fromUtf8; the setting names are plain
        // ASCII, for which fromLatin1 is enough.
        const std::pair<const char *, const char *> company[] = {
            {"LicName", "株式会社テスト建設"}, {"LicJigyosyo", "試験所"}, {"LicAddr1", "東京都千代田区1-1"},
            {"LicAddr2", "第二ビル"},          {"LicTel", "03-0000-0000"}, {"LicFax", "03-0000-0001"}};
        for (const auto &[name, value] : company)
            WriteSettingString(QString::fromLatin1(name), QString::fromUtf8(value));
        file = folder + QStringLiteral("/PLANT.XML");
    }
    QString folder;
    QString file;
};

} // namespace

TEST_F(CompanyFileTest, FirstFileHoldsTheCompanySettingsInOrderAsUtf8)
{
    QString error;
    ASSERT_TRUE(CompanyFile::CheckKaisyaHyoHou(error)) << error.toStdString();
    // The raw bytes are checked as well, since a parsed document no longer shows which encoding
    // the file was written in.
    const QByteArray bytes = readAll(file);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << bytes.left(60).toStdString();
    EXPECT_TRUE(bytes.contains(QStringLiteral("株式会社テスト建設").toUtf8()));

    const QDomElement root = rootOf(file);
    EXPECT_EQ(root.tagName(), QStringLiteral("会社情報"));
    const QStringList order = {QStringLiteral("プラント名"), QStringLiteral("バッチ計量値"), QStringLiteral("力計の係数"),
                               QStringLiteral("初期計量"),   QStringLiteral("会社名"),       QStringLiteral("事業所名"),
                               QStringLiteral("住所1"),      QStringLiteral("住所2"),        QStringLiteral("電話"),
                               QStringLiteral("FAX")};
    // Comparing the whole list checks order and completeness together: a missing, extra or moved
    // element fails here.
    EXPECT_EQ(childNames(root), order);
    // An empty QString equals a null one, so this alone could not tell an empty element from an
    // absent one; the name list above shows that the element is there.
    EXPECT_EQ(GetChildText(root, QStringLiteral("プラント名")), QString());
    // No setting made by the fixture supplies this text, so it is what a first file gets by
    // default.
    EXPECT_EQ(GetChildText(root, QStringLiteral("初期計量")), QStringLiteral("細骨計量"));
    EXPECT_EQ(GetChildText(root, QStringLiteral("事業所名")), QStringLiteral("試験所"));
    EXPECT_EQ(GetChildText(root, QStringLiteral("FAX")), QStringLiteral("03-0000-0001"));
}

TEST_F(CompanyFileTest, AnExistingFileIsKept)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The name differs from the one in the settings and the other elements are left out, so a
    // rewrite or a filling-in of the file would change its bytes.
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<会社情報><会社名>手で書いた</会社名></会社情報>\n");
    f.close();
    const QByteArray before = readAll(file);
    QString error;
    // A file already in place counts as success; true does not mean that one was written.
    EXPECT_TRUE(CompanyFile::CheckKaisyaHyoHou(error));
    EXPECT_EQ(readAll(file), before);
}

TEST_F(CompanyFileTest, LogoIsABitmapInBase64LinesEndedByCrLf)
{
    QImage logo(40, 30, QImage::Format_RGB32);
    // QImage does not initialise its pixels, and one plain colour lets a single pixel stand for
    // the picture after the round trip.
    logo.fill(Qt::red);
    const QString png = folder + QStringLiteral("/logo.png");
    ASSERT_TRUE(logo.save(png));
    WriteSettingString(QStringLiteral("KagamiLogoPath"), png);
    QString error;
    ASSERT_TRUE(CompanyFile::kaisyaJyoHoPut(error)) << error.toStdString();

    const QDomElement root = rootOf(file);
    EXPECT_EQ(childNames(root).last(), QStringLiteral("画像"));
    // The text as written: lines of 76 characters, each ended by CR LF (kept in the file as character references
    // or raw; a reader normalises both).
    const QString text = TKaisya::Base64Lines(QByteArray(200, 'x'));
    // Base64 makes 4 characters of each 3 bytes, so 200 bytes take 67 groups, 268 characters;
    // three full lines use 228 and leave 40. split keeps the empty piece after the last separator,
    // which shows that the short line is ended too.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5); // 268 characters: 76, 76, 76, 40, then the empty rest after the final CR LF
    EXPECT_EQ(lines[0].size(), 76);
    EXPECT_EQ(lines[3].size(), 40);
    EXPECT_TRUE(lines[4].isEmpty());

    QByteArray base64 = GetChildText(root, QStringLiteral("画像")).toLatin1();
    base64.replace('\r', "").replace('\n', "");
    const QByteArray bmp = QByteArray::fromBase64(base64);
    // The setting names a PNG, so the BM signature shows that the picture was converted and not
    // copied byte for byte.
    EXPECT_TRUE(bmp.startsWith("BM"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(bmp, "BMP"));
    EXPECT_EQ(back.size(), QSize(40, 30));
    EXPECT_EQ(back.pixelColor(5, 5), QColor(Qt::red));

    TKaisya read;
    ASSERT_TRUE(read.GetData());
    EXPECT_EQ(read.Glyph.size(), QSize(40, 30));
    EXPECT_EQ(read.Kaisyamei, QStringLiteral("株式会社テスト建設"));
}

// A logo in the company file that is no picture the program reads (damaged, or of a kind it does not know) is
// said when the company window opens, and kept in the file when the window saves the company's texts.
TEST_F(CompanyFileTest, ALogoThatCannotBeReadIsSaidAndKept)
{
    // Valid Base64 whose bytes begin with the bitmap signature: the decoding of the text succeeds
    // and the failure comes only when the picture is loaded.
    const QString logo = TKaisya::Base64Lines(QByteArray("BM not a bitmap any more"));
    testenv::writeFile(file, (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<会社情報><会社名>旧社名</会社名><画像>") +
                              logo + QStringLiteral("</画像></会社情報>\n"))
                                 .toUtf8());
    ScriptedResponder r;
    // Just one answer is scripted, for the warning at opening; the save further down must not ask
    // for another.
    r.answer(platform::mrOk);
    TfEditKaisya w;
    w.show(); // the showing reads the file
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_EQ(r.shown().front().kind, platform::Shown::Warning);
    EXPECT_TRUE(r.texts().front().contains(QStringLiteral("ロゴの画像を読み込めません")))
        << r.texts().front().toStdString();
    EXPECT_TRUE(r.texts().front().contains(QDir::toNativeSeparators(file))) << r.texts().front().toStdString();

    w.Edit1->setText(QStringLiteral("新社名"));
    w.BitBtn2->click(); // 保存
    EXPECT_EQ(r.texts().size(), 1);
    const QDomElement root = rootOf(file);
    EXPECT_EQ(GetChildText(root, QStringLiteral("会社名")), QStringLiteral("新社名"));
    // The text is taken by value so that it can be stripped in place. Line ends are left out of
    // the comparison because an XML reader may turn CR LF into LF.
    const auto lines = [](QString text) { return text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); };
    EXPECT_EQ(lines(GetChildText(root, QStringLiteral("画像"))), lines(logo));
}

TEST_F(CompanyFileTest, FailuresWriteNoFile)
{
    const QString bad = folder + QStringLiteral("/logo.bmp");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    // Each row sets both the logo and the folder, so nothing carries over from the row before. The
    // last row has no logo, which leaves the missing folder as the only cause of failure.
    const struct {
        const char *what;
        QString logo;
        QString dataFolder;
    } cases[] = {
        {"a logo that is no picture", bad, folder},
        {"a logo file that is missing", folder + QStringLiteral("/none.bmp"), folder},
        {"a data folder that is missing", QString(), folder + QStringLiteral("/missing")},
    };
    for (const auto &c : cases) {
        WriteSettingString(QStringLiteral("KagamiLogoPath"), c.logo);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), c.dataFolder);
        QString error;
        EXPECT_FALSE(CompanyFile::CheckKaisyaHyoHou(error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        // The path is asked from TKaisya and not taken from the fixture, because the last case
        // moves the data folder.
        EXPECT_FALSE(QFile::exists(TKaisya::FilePath())) << c.what;
    }
}

TEST_F(CompanyFileTest, BinsWithoutANameAreLeftOutAndReadBackEmpty)
{
    TKaisya k;
    k.Plantmei = QStringLiteral("第一プラント");
    k.SyokiKeiryo = 1;
    // Slots 0 and 2 are filled and slot 1 stays empty, to leave a gap in the middle.
    k.Bins[0] = {QStringLiteral("1B"), QStringLiteral("13-5")};
    k.Bins[2] = {QStringLiteral("3B"), QStringLiteral("2.5-0")};
    ASSERT_TRUE(k.PutData());
    const QDomElement root = rootOf(file);
    EXPECT_FALSE(platform::xml::child(root, QStringLiteral("ビン1")).isNull());
    EXPECT_TRUE(platform::xml::child(root, QStringLiteral("ビン2")).isNull());
    // The element number is the slot index plus one, not a running count: Bins[2] is still ビン3
    // although only two bins are written.
    EXPECT_FALSE(platform::xml::child(root, QStringLiteral("ビン3")).isNull());
    EXPECT_TRUE(platform::xml::child(root, QStringLiteral("画像")).isNull());

    TKaisya read;
    // Reading must clear a slot whose element is absent; without this old value, a reader that
    // merely skipped the slot would pass.
    read.Bins[1].Binmei = QStringLiteral("stale");
    ASSERT_TRUE(read.GetData());
    EXPECT_EQ(read.Plantmei, QStringLiteral("第一プラント"));
    EXPECT_EQ(read.SyokiKeiryo, 1);
    EXPECT_EQ(read.Bins[0].RyudoHanni, QStringLiteral("13-5"));
    EXPECT_TRUE(read.Bins[1].Binmei.isEmpty());
    EXPECT_EQ(read.Bins[2].Binmei, QStringLiteral("3B"));
    EXPECT_TRUE(read.Glyph.isNull());
}

TEST_F(CompanyFileTest, CompanyWindowSavesItsTextsAndKeepsThePlantData)
{
    TKaisya k;
    k.Plantmei = QStringLiteral("第一プラント");
    k.Batch = QStringLiteral("1500");
    k.SyokiKeiryo = 1;
    k.Bins[1] = {QStringLiteral("2B"), QStringLiteral("5-2.5")};
    k.Kaisyamei = QStringLiteral("旧社名");
    ASSERT_TRUE(k.PutData());

    TfEditKaisya w;
    w.show(); // the showing reloads the file
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("旧社名"));
    // cells takes the column first, then the row. Bins[1] appears in row 2, so a bin's row is its
    // index plus one, and column 0 carries the row number in full-width digits.
    EXPECT_EQ(w.SS1->cells(1, 2), QStringLiteral("2B"));
    EXPECT_EQ(w.SS1->cells(0, 6), QStringLiteral("６"));
    w.Edit1->setText(QStringLiteral("新社名"));
    w.Edit6->setText(QStringLiteral("FAX番号"));
    w.BitBtn2->click(); // 保存
    EXPECT_TRUE(w.isVisible());

    TKaisya read;
    ASSERT_TRUE(read.GetData());
    EXPECT_EQ(read.Kaisyamei, QStringLiteral("新社名"));
    EXPECT_EQ(read.Fax, QStringLiteral("FAX番号"));
    EXPECT_EQ(read.Plantmei, QStringLiteral("第一プラント"));
    EXPECT_EQ(read.SyokiKeiryo, 1);
    EXPECT_EQ(read.Bins[1].RyudoHanni, QStringLiteral("5-2.5"));

    // 初期化 empties the window only; the file changes with the next 保存.
    const QByteArray before = readAll(file);
    w.BitBtn1->click();
    EXPECT_TRUE(w.Edit1->text().isEmpty());
    EXPECT_TRUE(w.Edit7->text().isEmpty());
    EXPECT_EQ(readAll(file), before);
    // Hiding and showing again makes the window reload the file, which brings back the saved name
    // in place of the emptied box.
    w.hide();
    w.show();
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("新社名"));
}

// The plant's batch mass and load-cell factor take numbers only, typed through the window system: what is no
// number is refused naming the box, and 保存 clicked after it writes the number before; a number is written.
TEST_F(CompanyFileTest, PlantNumbersRefuseWhatIsNoNumber)
{
    TKaisya k;
    k.Batch = QStringLiteral("1500");
    k.Rikikei = QStringLiteral("1.05");
    ASSERT_TRUE(k.PutData());
    TfEditKaisya w;
    w.show();
    // A box on a hidden or unselected tab cannot take typed keys, so the tab is shown and made
    // current before the window is activated.
    w.PageControl1->setTabVisible(0, true); // the plant tab, kept hidden in use
    w.PageControl1->setCurrentIndex(0);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    hostile::checkBox(r, w.Edit8, QStringLiteral("バッチ計量値"), QStringLiteral("1500"), hostile::kPositive);
    hostile::checkBox(r, w.Edit9, QStringLiteral("力計の係数"), QStringLiteral("1.05"), hostile::kPositive);
    // Both boxes go back to the numbers in the file, so that the rows below start from a known
    // state whatever the checks above left in them.
    w.Edit8->setText(QStringLiteral("1500"));
    w.Edit9->setText(QStringLiteral("1.05"));

    // The rows build on each other: batch and factor are what the file must hold after that row's
    // save. Full-width １２００ is stored as 1200 and stays so in the last row, while "1,05" leaves
    // 1.05 in place.
    const struct {
        QLineEdit *box;
        const char *typed;
        const char *batch, *factor;
    } saves[] = {{w.Edit8, "abc", "1500", "1.05"},
                 {w.Edit9, "1,05", "1500", "1.05"},
                 {w.Edit8, "１２００", "1200", "1.05"},
                 {w.Edit9, "0.98", "1200", "0.98"}};
    for (const auto &s : saves) {
        hostile::typeInto(s.box, QString::fromUtf8(s.typed));
        QTest::mouseClick(w.BitBtn2, Qt::LeftButton); // 保存
        TKaisya read;
        ASSERT_TRUE(read.GetData());
        EXPECT_EQ(read.Batch, QString::fromUtf8(s.batch)) << s.typed;
        EXPECT_EQ(read.Rikikei, QString::fromUtf8(s.factor)) << s.typed;
    }
}

// Whatever else stands under the company file's name is refused with a message naming it, the fields as they
// were, and neither the reader nor the first-file check writes over it.
TEST_F(CompanyFileTest, AnythingButACompanyFileUnderItsNameIsRefusedAndKept)
{
    std::vector<hostile::Entry> entries = hostile::entries();
    // The bytes are captured by value because the entry is made later, in the loop, when the
    // argument no longer exists.
    const auto xmlFile = [](const char *what, QByteArray bytes, const char *phrase) {
        return hostile::Entry{what, [bytes](const QString &p) { testenv::writeFile(p, bytes); },
                              QString::fromUtf8(phrase)};
    };
    entries.push_back(xmlFile("a mix file",
                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<配合設計書><プラント情報><プラント名>第一"
                              "</プラント名></プラント情報></配合設計書>\n",
                              "会社情報のファイルではありません"));
    // This page is well-formed XML, so it must be refused for its content and not for its syntax.
    entries.push_back(xmlFile("a web page",
                              "<html><head><title>PLANT</title></head><body><p>会社名</p></body></html>",
                              "会社情報のファイルではありません"));
    // Each of the 300 x characters becomes an opening <a> that is never closed, giving deep
    // nesting that ends in the middle of the document.
    entries.push_back(xmlFile("nested without end", QByteArray("<会社情報>") + QByteArray(300, 'x').replace("x", "<a>"),
                              "XML の形式が正しくありません"));
    for (const hostile::Entry &e : entries) {
        SCOPED_TRACE(e.what);
        // An entry may leave a file or a folder under the name; remove takes away the one and
        // removeRecursively the other.
        QFile::remove(file);
        QDir(file).removeRecursively();
        e.make(file);
        const QByteArray before = hostile::snapshot(file);

        TKaisya kaisya;
        // Marker values: a reader that cleared or half filled the fields before refusing the file
        // would change them.
        kaisya.Kaisyamei = QStringLiteral("前の会社");
        kaisya.Plantmei = QStringLiteral("前のプラント");
        EXPECT_FALSE(kaisya.GetData());
        EXPECT_TRUE(kaisya.errorString().contains(file)) << kaisya.errorString().toStdString();
        EXPECT_TRUE(kaisya.errorString().contains(e.phrase)) << kaisya.errorString().toStdString();
        EXPECT_EQ(kaisya.Kaisyamei, QStringLiteral("前の会社"));
        EXPECT_EQ(kaisya.Plantmei, QStringLiteral("前のプラント"));

        QString error;
        // The first-file check succeeds as soon as something stands under the name; it does not
        // judge the content, which is left to GetData.
        EXPECT_TRUE(CompanyFile::CheckKaisyaHyoHou(error)) << error.toStdString();
        EXPECT_EQ(hostile::snapshot(file), before);
    }
}

// The company window over a mix file placed as PLANT.XML: showing it says the file is no company file, and 保存
// replaces that file only when the user answers Yes.
TEST_F(CompanyFileTest, TheWindowReplacesAForeignFileOnlyWhenTheUserSaysSo)
{
    const QByteArray foreign = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<配合設計書><プラント情報>"
                               "<プラント名>第一</プラント名></プラント情報></配合設計書>\n";
    testenv::writeFile(file, foreign);
    ScriptedResponder r;
    // The answers are used in order: OK for the message at opening, No for the first save, Yes for
    // the second. The third save must use none, so the count stays at three.
    r.answer(platform::mrOk).answer(platform::mrNo).answer(platform::mrYes);
    TfEditKaisya w;
    w.show();
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_TRUE(r.texts().at(0).contains(file)) << r.texts().at(0).toStdString();
    w.Edit1->setText(QStringLiteral("株式会社テスト建設"));

    QTest::mouseClick(w.BitBtn2, Qt::LeftButton); // 保存, answered No
    ASSERT_EQ(r.texts().size(), 2);
    EXPECT_EQ(r.shown().at(1).kind, platform::Shown::Question);
    EXPECT_TRUE(r.texts().at(1).contains(QStringLiteral("会社情報のファイルではありません")));
    EXPECT_EQ(readAll(file), foreign);

    QTest::mouseClick(w.BitBtn2, Qt::LeftButton); // 保存, answered Yes
    EXPECT_EQ(r.texts().size(), 3);
    TKaisya read;
    ASSERT_TRUE(read.GetData()) << read.errorString().toStdString();
    EXPECT_EQ(read.Kaisyamei, QStringLiteral("株式会社テスト建設"));

    QTest::mouseClick(w.BitBtn2, Qt::LeftButton); // a company file now: saved without a question
    EXPECT_EQ(r.texts().size(), 3);
    EXPECT_TRUE(r.allAnswered());
}

// The company's and the office's names are stored as every name is: without the blanks at their ends, which the
// boxes then show; a tab or a line end in them (a paste brings one) is refused and nothing is written. Blanks alone
// are an empty name, as the first file has.
TEST_F(CompanyFileTest, CompanyNamesAreStoredWithoutTheBlanksAtTheirEndsAndNeverWithAControlCharacter)
{
    TfEditKaisya w;
    w.show();
    for (QLineEdit *box : {w.Edit1, w.Edit2})
        for (const QString &name : hostilenames::Refused()) {
            // A name that is empty once stored is not a refusal case and would show no message.
            if (StoredNameOf(name).isEmpty())
                continue;
            SCOPED_TRACE(name.toStdString());
            const QByteArray before = readAll(file);
            box->setText(name);
            // A new responder for each name keeps the count of one message to this save alone.
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            w.BitBtn2->click();
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_TRUE(r.shown().front().text.contains(QStringLiteral("制御文字"))) << r.shown().front().text.toStdString();
            EXPECT_EQ(readAll(file), before);
            // A refused name left in Edit1 would be refused again while Edit2 is being tested, and
            // the message would then come from the wrong box.
            box->clear();
        }
    for (const auto &[typed, stored] : hostilenames::PaddedNames()) {
        SCOPED_TRACE(typed.toStdString());
        w.Edit1->setText(typed);
        w.Edit2->setText(typed);
        // No answer is scripted, because padded names must be saved without a message.
        ScriptedResponder r;
        w.BitBtn2->click();
        EXPECT_TRUE(r.shown().empty());
        TKaisya read;
        ASSERT_TRUE(read.GetData());
        EXPECT_EQ(read.Kaisyamei, stored);
        EXPECT_EQ(read.Jigyosyo, stored);
        EXPECT_EQ(w.Edit1->text(), stored);
        // The box text was changed to its stored form by the save, and that change must not count
        // as an unsaved entry.
        EXPECT_FALSE(w.entriesModified());
    }
}
