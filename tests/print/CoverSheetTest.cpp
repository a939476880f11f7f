/*
 * Checks the printed cover sheet by reading the drawing operations it records, not by comparing
 * images. A test writes its settings, the fields of the mix and, where it needs a company block, a
 * PLANT.XML; then it calls draw() and searches the first page for texts and pictures. All input
 * has to be in place before draw(), because the cover is built during that call. Positions are in
 * hundredths of a centimetre from the print origin. The date wording is tested apart from the
 * page, by calling its two functions directly.
 */
#include "FrameTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "print/draw/PlDraw.h"
#include "print/frame/CoverSheet.h"
#include "support/PageCheck.h"

class CoverSheetTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        folder = testenv::makeFolder(QStringLiteral("data"));
        // The print finds PLANT.XML through this setting, so it must name the same folder that
        // writePlant() writes to.
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        // Every expected position below has this origin taken off: 7.5 cm across becomes (7.5 -
        // 2.5) * 100 = 500. Another origin here would shift them all.
        print::CmOriginX = 2.5f;
        print::CmOriginY = 2.0f;
    }
    // Puts body, unescaped, inside the root element, so it must be well-formed XML. Opening with
    // WriteOnly empties an earlier file, and the file is closed when f goes out of scope, before a
    // later draw() reads it.
    void writePlant(const QByteArray &body)
    {
        QFile f(QDir(folder).filePath(QStringLiteral("PLANT.XML")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<会社情報>");
        f.write(body);
        f.write("</会社情報>\n");
    }
    void draw()
    {
        PL.BeginDoc();
        const print::PrintContext ctx{*D, QStringLiteral("ＭＳ ゴシック"), 1.0};
        print::PrintKagami(PL, ctx, Glyph);
        PL.EndDoc();
        // Runs on the finished document, so every test that draws gets this page check besides its
        // own expectations.
        EXPECT_PAGES_READ_RIGHT(PL.Document());
    }
    // Finds the first cell whose text is exactly equal; a part of a longer text does not count.
    // The result is null when there is none, and it points into the recorded page, so don't keep
    // it across another draw().
    const platform::PageOp *textOp(const QString &text) const
    {
        for (const auto &op : PL.Document().pages[0].ops)
            if (op.kind == platform::PageOp::TextRect && op.text == text)
                return &op;
        return nullptr;
    }
    int pictures() const
    {
        int n = 0;
        for (const auto &op : PL.Document().pages[0].ops)
            n += op.kind == platform::PageOp::Picture;
        return n;
    }

    QString folder;
    platform::TplPrev PL;
    QImage Glyph;
};

// The first setting picks the era year (0), the western year (1) or both (2); other values leave
// both cells empty. For the creation date, FULLDATE gives the whole date and lower-case "true" the
// fiscal year, while "TRUE" or an empty text gives year and month: the comparison is
// case-sensitive. 1 April opens the fiscal year, so both kinds of year show the same number here.
TEST_F(CoverSheetTest, DateForms)
{
    const struct {
        const char *seireki, *monthHide, *submission, *creation;
    } cases[] = {
        {"0", "true", "令和2年4月1日", "令和2年度"},
        {"0", "", "令和2年4月1日", "令和2年　４月"},
        {"0", "FULLDATE", "令和2年4月1日", "令和2年4月1日"},
        {"1", "true", "2020年4月1日", "2020年度"},
        {"1", "TRUE", "2020年4月1日", "2020年　４月"},
        {"1", "FULLDATE", "2020年4月1日", "2020年4月1日"},
        {"2", "true", "2020年(令和2年)4月1日", "2020年(令和2年度)"},
        {"2", "", "2020年(令和2年)4月1日", "2020年(令和2年)　４月"},
        {"2", "FULLDATE", "2020年(令和2年)4月1日", "2020年(令和2年)4月1日"},
        {"3", "true", "", ""},
        {"", "", "", ""},
    };
    for (const auto &c : cases) {
        const QString seireki = QLatin1String(c.seireki);
        EXPECT_EQ(print::KagamiTeisyutuDate(QStringLiteral("2020/04/01"), seireki), QString::fromUtf8(c.submission))
            << c.seireki;
        EXPECT_EQ(print::KagamiSakuseiDate(QStringLiteral("2020/04/01"), seireki, QLatin1String(c.monthHide)),
                  QString::fromUtf8(c.creation))
            << c.seireki << " " << c.monthHide;
    }
    // A text that is no date gives an empty cell instead of stopping the print.
    for (const char *bad : {"2020/13/01", "来週", "2020/04/01 10:00"}) {
        // QString() compares equal to any empty string, so a null and an empty result both pass.
        EXPECT_EQ(print::KagamiTeisyutuDate(QString::fromUtf8(bad), QStringLiteral("1")), QString()) << bad;
        EXPECT_EQ(print::KagamiSakuseiDate(QString::fromUtf8(bad), QStringLiteral("1"), QString()), QString()) << bad;
    }
}

TEST_F(CoverSheetTest, NewMaterialCoverWithCompanyLogoAndDates)
{
    writePlant("<会社名>道路舗装株式会社</会社名><事業所名>東工場</事業所名><住所1>東京都</住所1><住所2>1-2-3</住所2>"
               "<電話>03-0000-0000</電話><FAX></FAX><画像>" +
               logoBase64() + "</画像>");
    WriteSettingString(QStringLiteral("HaigouSetteisyo"), QStringLiteral("True"));
    WriteSettingString(QStringLiteral("SeirekiHyouki"), QStringLiteral("1"));
    // The submission date comes from this setting, the creation date from the mix's Sakuseibi;
    // different days show that the two are not swapped.
    WriteSettingString(QStringLiteral("HaigouMainTeisyutuHiduke"), QStringLiteral("2021/05/06"));
    WriteSettingString(QStringLiteral("HAIGOUKAISYAFONTSIZE"), QStringLiteral("15"));
    D->PrintMei1 = QStringLiteral("密粒度アスコン");
    D->Sakuseibi = QStringLiteral("2020/04/01");
    draw();

    EXPECT_NE(textOp(QStringLiteral("アスファルト混合物")), nullptr);
    EXPECT_NE(textOp(QStringLiteral("配合設定書")), nullptr);
    EXPECT_EQ(textOp(QStringLiteral("再生骨材配合率：")), nullptr);
    EXPECT_NE(textOp(QStringLiteral("2021年5月6日")), nullptr);
    EXPECT_NE(textOp(QStringLiteral("2020年　４月")), nullptr);
    EXPECT_NE(textOp(QStringLiteral("TEL　03-0000-0000")), nullptr);
    // The mixture name alone takes the cell of 1 cm: 11.0 to 12.0 (units 900 to 1000).
    const auto *name = textOp(QStringLiteral("密粒度アスコン"));
    ASSERT_NE(name, nullptr);
    // The corners of an operation may come in either order, hence min and max; the tolerance of 1
    // is 0.1 mm.
    EXPECT_NEAR(std::min(name->y(0), name->y(1)), 900, 1);
    EXPECT_NEAR(std::max(name->y(0), name->y(1)), 1000, 1);
    // The logo stands left of the company name, which starts at 7.5 cm and is drawn at the set size.
    EXPECT_EQ(pictures(), 1);
    // The image starts out null, so this shows that PrintKagami filled the one passed to it.
    EXPECT_FALSE(Glyph.isNull());
    const auto *company = textOp(QStringLiteral("道路舗装株式会社"));
    ASSERT_NE(company, nullptr);
    EXPECT_DOUBLE_EQ(company->font.size, 15);
    EXPECT_NEAR(std::min(company->x(0), company->x(1)), 500, 1);
}

TEST_F(CoverSheetTest, RecycledCoverWithRemarksStampAndGhsBoxes)
{
    makeRecycled(QStringLiteral("29.6"));
    D->SaikotuKikaku[1].SaikotuName = QStringLiteral("再生B");
    // The second recycled aggregate carries the same name in its specification and in the blend
    // grid, with its ratio in the next column.
    D->IKotuhaigo.IGrid1[1][0] = QStringLiteral("再生B");
    D->IKotuhaigo.IGrid1[1][1] = QStringLiteral("10.7");
    D->PrintMei1 = QStringLiteral("再生密粒");
    D->PrintMei2 = QStringLiteral("(20)");
    // A lone carriage return has to split the remarks too; the stored-length test below uses CR
    // LF.
    D->IExtraSpace2 = QStringLiteral("一行目\r二行目");
    WriteSettingString(QStringLiteral("Haigo_Printbikou"), QStringLiteral("on"));
    WriteSettingString(QStringLiteral("StampBox"), QStringLiteral("TRUE"));
    WriteSettingString(QStringLiteral("HaigouGHS"), QStringLiteral("True"));
    draw();

    EXPECT_NE(textOp(QStringLiteral("再生加熱アスファルト")), nullptr);
    EXPECT_NE(textOp(QStringLiteral("混合物配合設計書")), nullptr);
    // 29.6 + 10.7 = 40.3: truncated, not rounded, on the cover.
    EXPECT_NE(textOp(QStringLiteral("４０％")), nullptr);
    const auto *first = textOp(QStringLiteral("一行目"));
    const auto *second = textOp(QStringLiteral("二行目"));
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(std::min(first->y(0), first->y(1)), 1500, 1);
    // At normal spacing the lines are 50 units, or 5 mm, apart.
    EXPECT_NEAR(std::min(second->y(0), second->y(1)), 1550, 1);
    const auto *ghs = textOp(QStringLiteral("GHSラベル"));
    const auto *stamp = textOp(QStringLiteral("報告者"));
    ASSERT_TRUE(ghs && stamp);
    // The GHS box must end where the stamp box begins; less than one unit of overlap is allowed
    // for rounding.
    EXPECT_LT(std::max(ghs->x(0), ghs->x(1)), std::min(stamp->x(0), stamp->x(1)) + 1);
}

TEST_F(CoverSheetTest, BadSettingsLeaveCellsEmptyOrUseTheDefaults)
{
    writePlant("<会社名>会社</会社名><事業所名>工場</事業所名>");
    WriteSettingString(QStringLiteral("SeirekiHyouki"), QStringLiteral("1"));
    WriteSettingString(QStringLiteral("HaigouMainTeisyutuHiduke"), QStringLiteral("令和三年"));
    WriteSettingString(QStringLiteral("HAIGOUKAISYAFONTSIZE"), QStringLiteral("大"));
    WriteSettingString(QStringLiteral("HAIGOUJYUSYOFONTSIZE"), QStringLiteral("10.5"));
    D->Sakuseibi = QStringLiteral("2020/02/30");
    draw();
    EXPECT_EQ(textOp(QStringLiteral("令和三年")), nullptr);
    const auto *company = textOp(QStringLiteral("会社"));
    ASSERT_NE(company, nullptr);
    EXPECT_DOUBLE_EQ(company->font.size, 13);
    const auto *office = textOp(QStringLiteral("工場"));
    ASSERT_NE(office, nullptr);
    // A fractional size is not used as it stands: 10.5 is set and 10 is drawn.
    EXPECT_DOUBLE_EQ(office->font.size, 10);
    EXPECT_EQ(pictures(), 0);
}

TEST_F(CoverSheetTest, SealsFromTheirSettingsAndNothingForAMissingFile)
{
    const QString seal = QDir(folder).filePath(QStringLiteral("seal.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(seal));
    WriteSettingString(QStringLiteral("HaigouHyoushiInkanPass"), seal);
    WriteSettingString(QStringLiteral("HaigouHyoushiInkanSize"), QStringLiteral("1.5"));
    // Despite their names, the Right and Bottom settings give the seal's left and top edges, as
    // the minimum coordinates checked below show.
    WriteSettingString(QStringLiteral("HaigouHyoushiInkanRight"), QStringLiteral("16"));
    WriteSettingString(QStringLiteral("HaigouHyoushiInkanBottom"), QStringLiteral("24"));
    WriteSettingString(QStringLiteral("HaigouHyoushiInkanSokuteiPass"), QString());
    draw();
    // Stops here unless exactly one picture exists; with none, the loop below would check nothing
    // and pass.
    ASSERT_EQ(pictures(), 1);
    for (const auto &op : PL.Document().pages[0].ops)
        if (op.kind == platform::PageOp::Picture) {
            // 16 cm, 24 cm less the origin 2.5, 2.0 cm: units 1350, 2200; side 150.
            EXPECT_NEAR(std::min(op.x(0), op.x(1)), 1350, 1);
            EXPECT_NEAR(std::min(op.y(0), op.y(1)), 2200, 1);
            EXPECT_NEAR(std::abs(op.x(1) - op.x(0)), 150, 1);
        }
}

// The remarks at their stored length (255 bytes): many short lines are set closer and smaller, and what does not
// fit even so ends with a line that counts the lines left out; a long line is squeezed into the frame. Nothing runs
// over the company block below (its logo and name), over the stamp box, or over the frame's foot.
TEST_F(CoverSheetTest, RemarksAtTheirStoredLengthStayAboveWhatFollows)
{
    QString thirty, many;
    for (int i = 1; i <= 30; ++i)
        thirty += QStringLiteral("第%1行\r\n").arg(i); // 231 bytes
    for (int i = 0; i < 85; ++i)
        many += QStringLiteral("%1\r\n").arg(i % 10); // 255 bytes
    // Each character takes two bytes in the field, so 127 is the most that 255 bytes can hold.
    const QString one = QString(127, QChar(0x3042)); // 254 bytes
    const struct {
        const char *what;
        QString remarks;
        bool company, stamp;
        // Measured from the top of the page, like the settings; the check below takes off the
        // origin.
        double foot; // cm
    } cases[] = {
        {"30 short lines, no company file", thirty, false, false, 27.85},
        {"30 short lines under the stamp box", thirty, false, true, 25.35},
        {"85 lines above the company block", many, true, false, 22.9},
        {"one long line", one, true, true, 22.9},
    };
    WriteSettingString(QStringLiteral("Haigo_Printbikou"), QStringLiteral("on"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Files and settings outlast a pass of the loop, so each case removes the old company file
        // and writes the stamp switch even when it is off.
        QDir(folder).remove(QStringLiteral("PLANT.XML"));
        if (c.company)
            writePlant("<会社名>道路舗装株式会社</会社名><事業所名>工場</事業所名>");
        WriteSettingString(QStringLiteral("StampBox"), c.stamp ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        D->IExtraSpace2 = c.remarks;
        // A field that cut the text would make the expected lines below wrong, so this is settled
        // first.
        ASSERT_EQ(D->IExtraSpace2.str(), c.remarks) << "the remarks fit their field";
        draw();
        QStringList lines = c.remarks.split(QStringLiteral("\r\n"));
        // Text ending in CR LF splits into one extra empty entry, which is not a line to be drawn.
        if (lines.last().isEmpty())
            lines.removeLast();
        QStringList drawn;
        for (const auto &op : PL.Document().pages[0].ops) {
            // A line squeezed to the measure starts 0.3 mm in from its left edge.
            if (op.kind != platform::PageOp::TextRect || std::min(op.x(0), op.x(1)) < 299 ||
                std::min(op.x(0), op.x(1)) > 304 ||
                std::min(op.y(0), op.y(1)) < 1499)
                continue;
            // What passes the filter starts about 300 units across and at least 1500 down, which
            // is where remarks stand; the company name, at 500 across, is left out.
            drawn << op.text;
            const QRectF box = testenv::textBox(op);
            // For a foot of 22.9 cm the limit is (22.9 - 2.0) * 100 + 1 = 2091.
            EXPECT_LE(box.bottom(), (c.foot - 2.0) * 100 + 1) << op.text.toStdString();
            EXPECT_LE(box.right(), 1700) << op.text.toStdString();
        }
        ASSERT_FALSE(drawn.isEmpty());
        if (drawn.size() == lines.size()) {
            EXPECT_EQ(drawn, lines);
        } else {
            // The last drawn line is the notice, not a remark. If 20 of 85 lines were drawn, 19
            // would be remarks and the notice would have to count 66.
            const int shown = int(drawn.size()) - 1;
            EXPECT_EQ(drawn.mid(0, shown), lines.mid(0, shown));
            EXPECT_EQ(drawn.last(), QStringLiteral("（以下%1行省略）").arg(lines.size() - shown));
        }
    }
}
