// The LEAB files of a mix (".XGol", ".XGL2") and the LEAB overview files (".LEGA"): round trips through the data
// folder, files in the original's form, the entry caps and byte cuts of the readers, and their failures.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/XmlDocument.h"
#include "record/LeabMarshallFile.h"
#include "record/LeabOverviewFile.h"
#include "record/LeabSecondFile.h"
#include "record/MixFileError.h"
#include "MixRecordFiller.h"
#include "RecordTestSupport.h"
#include "support/TestEnvironment.h"

namespace {

using testenv::u;

// ---- filling and expecting ----------------------------------------------------------------------------------------

void fillBlock(MixRecordFiller &f, TIMrsDataLEAB &b)
{
    f(b.IKyoSitaiData);
    for (auto *t : {&b.IOndo, &b.IJituMituHeikin, &b.IAsYosekiRitu, &b.IKugekiritu, &b.IKotuKangeki, &b.IHowado,
                    &b.IAnteidoHeikin, &b.IFllowHeikin, &b.ISByF, &b.IKyoJitumituHeikin, &b.IRironMitudo})
        f(*t);
}

// Every field of the record, each with its own text.
template <class R>
void fillCommon(MixRecordFiller &f, R &r)
{
    // One template serves TIMrsLEAB and TIMrsLEAB2 because both name these members alike. Members
    // found in one record, or spelled differently such as ITenatsuKijyun and ITenAtsuKijyun,
    // belong in the two fill overloads. A field missed here stays empty in the written and the
    // earlier record alike, so a round trip could no longer tell whether the file carries it.
    f(r.IAsRyo);
    f(r.IPlantMitsudo);
    f(r.ITsukikatameKaisu);
    f(r.IAsMitsudo);
    f(r.IShimekatameMokuhyo);
    f(r.IMakeOndo);
    f(r.IFirstTenatsuOndo);
    f(r.IRironMax);
    for (auto &b : r.IMrsDataTsujyou)
        fillBlock(f, b);
    for (auto &b : r.IMrsDataINLeab)
        fillBlock(f, b);
    // The pointers in a braced list must all have one type, so these lists have to agree in length
    // and text width. IMrsKekkaSyosai and IMrsKekkaSyosai2 are therefore filled by calls of their
    // own below.
    for (auto *list : {&r.IMrsKekkaTsujyoOndo, &r.IMrsKekkaTsujyoShimekatamedo, &r.IMrsKekkaTsujyoAnteido,
                       &r.IMrsKekkaTsujyoFllow, &r.IMrsKekkaLeabOndo, &r.IMrsKekkaLeabShimekatamedo,
                       &r.IMrsKekkaLeabAnteido, &r.IMrsKekkaLeabFllow, &r.IMrsKekkaTsujyoKugeki,
                       &r.IMrsKekkaTsujyoHouwado, &r.IMrsKekkaTsujyoMitsudo})
        f(*list);
    f(r.IMrsKekkaSyosai);
    f(r.IMrsKekkaSyosai2);
    f(r.IShikenbi);
}

// The seed sets the texts of one record apart from those of another. The tests write a record of
// seed 1 and read it back over one of seed 2, so a field with the first text came from the file
// and a field with the second was left alone.
void fill(TIMrsLEAB &r, int seed)
{
    MixRecordFiller f(seed);
    fillCommon(f, r);
    f(r.ITenatsuKijyun);
    f(r.IPlantRikikei);
}

void fill(TIMrsLEAB2 &r, int seed)
{
    MixRecordFiller f(seed);
    fillCommon(f, r);
    f(r.ITenAtsuKijyun);
    f(r.IShikiNarashiOndo);
    f(r.IGaiyoName);
    f(r.IOndoMax);
    // The overview texts are grouped by shape, as a braced list takes pointers of one type: seven
    // lines for IMrsGaiyo0 and IMrsGaiyo2, five for IMrsGaiyo3 to IMrsGaiyo12, and a single text
    // for IMrsGaiyo1, IMrsGaiyo13 and IMrsGaiyo14.
    for (auto *lines : {&r.IMrsGaiyo0, &r.IMrsGaiyo2})
        f(*lines);
    for (auto *lines : {&r.IMrsGaiyo3, &r.IMrsGaiyo4, &r.IMrsGaiyo5, &r.IMrsGaiyo6, &r.IMrsGaiyo7, &r.IMrsGaiyo8,
                        &r.IMrsGaiyo9, &r.IMrsGaiyo10, &r.IMrsGaiyo11, &r.IMrsGaiyo12})
        f(*lines);
    for (auto *text : {&r.IMrsGaiyo1, &r.IMrsGaiyo13, &r.IMrsGaiyo14})
        f(*text);
    f(r.IGraph);
    // The bases 100 to 400 keep the four point lists apart and the seed keeps two records apart.
    // With seed 1 and i = 4, AtaiX gets "101.4 グリッドからのX値" three times over, 3 × 15 = 45
    // characters.
    for (int i = 0; i < 5; ++i) { // graph points longer than any text field
        r.AtaiX[i] = QStringLiteral("%1.%2 グリッドからのX値").arg(100 + seed).arg(i).repeated(3);
        r.AtaiY[i] = QStringLiteral("%1.%2 グリッドからのY値").arg(200 + seed).arg(i).repeated(3);
        r.MoveAtaiX[i] = QStringLiteral("%1.%2 移動後のX値").arg(300 + seed).arg(i).repeated(3);
        r.MoveAtaiY[i] = QStringLiteral("%1.%2 移動後のY値").arg(400 + seed).arg(i).repeated(3);
    }
}

// Copies the raw bytes, which also works for the array members that cannot be assigned, and
// carries over the bytes behind a text's end that the byte comparisons look at. Both arguments
// deduce the same T, so arrays of different length do not compile. It suits only plain fields that
// hold their text in place, not the graph points.
template <class T>
void keep(T &expected, const T &before)
{
    std::memcpy(&expected, &before, sizeof(T));
}

// What the blocks of a file give back: the written block without ISByF and IKyoJitumituHeikin (read as empty),
// with IRironMitudo and specimen values 10 to 14 as they were before the read.
void expectBlockAfterReading(TIMrsDataLEAB &e, const TIMrsDataLEAB &before)
{
    e.ISByF.clear();
    e.IKyoJitumituHeikin.clear();
    // The block's own density stays as it was because the readers put a block's 理論密度 into the
    // record's IRironMax. The loop below leaves the indexes 9 to 13 alone in the same way, since a
    // file holds the nine values 0 to 8 of a specimen.
    e.IRironMitudo = before.IRironMitudo;
    for (int s = 0; s < 5; ++s)
        for (int v = 9; v < 14; ++v)
            e.IKyoSitaiData[s][v] = before.IKyoSitaiData[s][v];
}

// The byte image of a second LEAB record up to its graph points, which are texts of any length held apart.
bool sameLeab2(const TIMrsLEAB2 &a, const TIMrsLEAB2 &b)
{
    // The comparison covers the bytes up to AtaiX, including those behind the end of a short text,
    // so an expected record has to be built by copying whole fields. A field placed behind AtaiX
    // is not seen here and needs its own comparison in the loop.
    if (std::memcmp(&a, &b, offsetof(TIMrsLEAB2, AtaiX)) != 0)
        return false;
    for (int i = 0; i < 5; ++i)
        if (a.AtaiX[i] != b.AtaiX[i] || a.AtaiY[i] != b.AtaiY[i] || a.MoveAtaiX[i] != b.MoveAtaiX[i] ||
            a.MoveAtaiY[i] != b.MoveAtaiY[i])
            return false;
    return true;
}

// The overview texts IMrsGaiyo0 … IMrsGaiyo14 of expected taken from source.
void copyOverview(TIMrsLEAB2 &expected, const TIMrsLEAB2 &source)
{
    // This relies on the order of members in TIMrsLEAB2: the overview texts lie in one run that
    // ends where IGraph begins. A member put between them would be copied along and its check
    // would lose its meaning.
    constexpr size_t from = offsetof(TIMrsLEAB2, IMrsGaiyo0), to = offsetof(TIMrsLEAB2, IGraph);
    std::memcpy(reinterpret_cast<char *>(&expected) + from, reinterpret_cast<const char *>(&source) + from, to - from);
}

// ---- documents ------------------------------------------------------------------------------------------------------

// Every element of a document as "path=text" in document order: equal dumps mean equal names, order and texts.
void dumpElement(const QDomElement &e, const QString &path, QStringList &out)
{
    // The path starts empty, so a root A with a child B holding 5 gives a line for "/A" and then
    // "/A/B=5". Attributes and comments do not enter the dump, so differences in them go
    // unnoticed.
    const QString here = path + QLatin1Char('/') + e.tagName();
    out << here + QLatin1Char('=') + platform::xml::text(e);
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        dumpElement(c, here, out);
}

QStringList dumpFile(const QString &file)
{
    platform::XmlDocument doc;
    // A failed load is recorded here without ending the test. Two files that both cannot be loaded
    // therefore still fail the test, even if their dumps come out equal.
    EXPECT_TRUE(doc.load(file)) << file.toStdString();
    QStringList out;
    dumpElement(doc.documentElement(), QString(), out);
    return out;
}

// The element at the path of names below e (each the first of its name); null when one is missing.
QDomElement at(QDomElement e, std::initializer_list<const char *> names)
{
    // QDomElement is a handle on a shared node, so e can be moved down the path without touching
    // the caller's element, while a change made through the returned element is a change of the
    // document itself.
    for (const char *name : names)
        e = platform::xml::child(e, QString::fromUtf8(name));
    return e;
}

void removeChild(QDomElement parent, const char *name)
{
    parent.removeChild(platform::xml::child(parent, QString::fromUtf8(name)));
}

void addLeaf(QDomElement parent, const QString &name, const QString &text)
{
    platform::xml::setText(platform::xml::addChild(parent, name), text);
}

void setText(QDomElement e, const QString &text) { platform::xml::setText(e, text); }

// The fixture holds no record itself: mix() reaches the program's own mix, whose PData the Put and
// Get methods write from and read into. A test that looks at the record must therefore first give
// it a known content, and must do so before it calls a reader.
class LeabFileTest : public RecordTest {
protected:
    TPrintHaigoritu &mix() { return PrintHaigoritu(); }
    QString file(const QString &name) { return QDir(folder).filePath(name); }
    // QFile::copy does not overwrite, so the name must still be free in the data folder. The
    // ASSERT leaves only this function when the copy fails; the calling test goes on and fails at
    // its own checks.
    void copyFixture(const QString &name)
    {
        ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("leab/") + name), file(name)));
    }
};

// ---- round trips ----------------------------------------------------------------------------------------------------

TEST_F(LeabFileTest, MarshallFileRoundTripRestoresEveryWrittenField)
{
    TIMrsLEAB written{}, before{};
    fill(written, 1);
    fill(before, 2);
    // The first record goes out to the file, then the second takes its place in PData before the
    // read. Reading straight back over the written record would hide each field that the file does
    // not carry.
    mix().PData.IMrsLEAB = written;
    mix().PutDataXMLLEAB(QStringLiteral("密粒度13"));

    QFile f(file(QStringLiteral("密粒度13.XGol")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xff\xfe<\0?\0x\0m\0l\0"));
    // The offset of 2 skips the byte order mark FF FE. The declaration is 39 characters long, so
    // 40 UTF-16 units are enough to hold it.
    EXPECT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), 40)
                    .startsWith(u("<?xml version=\"1.0\" encoding=\"UTF-16\"?>")));

    mix().PData.IMrsLEAB = before;
    mix().GetDataXMLLEAB(QStringLiteral("密粒度13"));

    TIMrsLEAB expected = written;
    for (int b = 0; b < 5; ++b) {
        expectBlockAfterReading(expected.IMrsDataTsujyou[b], before.IMrsDataTsujyou[b]);
        expectBlockAfterReading(expected.IMrsDataINLeab[b], before.IMrsDataINLeab[b]);
    }
    // These four lists are not part of the ".XGol" file, so they must come out with the texts they
    // had before the read. The ".XGL2" file does carry them, which is why the next test leaves
    // them as written.
    keep(expected.IMrsKekkaTsujyoKugeki, before.IMrsKekkaTsujyoKugeki);
    keep(expected.IMrsKekkaTsujyoHouwado, before.IMrsKekkaTsujyoHouwado);
    keep(expected.IMrsKekkaTsujyoMitsudo, before.IMrsKekkaTsujyoMitsudo);
    keep(expected.IMrsKekkaSyosai2, before.IMrsKekkaSyosai2);
    EXPECT_TRUE(sameBytes(mix().PData.IMrsLEAB, expected));
}

TEST_F(LeabFileTest, SecondFileRoundTripRestoresListsFromTheGraphLists)
{
    auto written = std::make_unique<TIMrsLEAB2>(), before = std::make_unique<TIMrsLEAB2>();
    fill(*written, 1);
    fill(*before, 2);
    mix().PData.IMrsLEAB2 = *written;
    mix().PutDataXMLLEAB2(QStringLiteral("密粒度13"));
    ASSERT_TRUE(QFileInfo::exists(file(QStringLiteral("密粒度13.XGL2"))));

    mix().PData.IMrsLEAB2 = *before;
    mix().GetDataXMLLEAB2(QStringLiteral("密粒度13"));

    auto expected = std::make_unique<TIMrsLEAB2>(*written);
    for (int b = 0; b < 5; ++b)
        expectBlockAfterReading(expected->IMrsDataTsujyou[b], before->IMrsDataTsujyou[b]);
    // The ".XGL2" file has no LA blocks, so the whole array keeps its earlier texts.
    keep(expected->IMrsDataINLeab, before->IMrsDataINLeab);
    // The file holds one graph list of temperatures and one of compaction degrees, and the reader
    // fills the normal and the LA result lists from it. The LA texts that were written are lost:
    // after the read IMrsKekkaLeabOndo equals the normal list. The LA stability and flow lists
    // have no such source and keep their earlier texts.
    keep(expected->IMrsKekkaLeabOndo, written->IMrsKekkaTsujyoOndo);
    keep(expected->IMrsKekkaLeabShimekatamedo, written->IMrsKekkaTsujyoShimekatamedo);
    keep(expected->IMrsKekkaLeabAnteido, before->IMrsKekkaLeabAnteido);
    keep(expected->IMrsKekkaLeabFllow, before->IMrsKekkaLeabFllow);
    // The writer puts out neither IGraph nor the overview texts, so both stay as they were. The
    // reader does fill IGraph when a file has the coordinate lists, which a case of the reading
    // rules below shows.
    keep(expected->IGraph, before->IGraph);
    copyOverview(*expected, *before);
    EXPECT_TRUE(sameLeab2(mix().PData.IMrsLEAB2, *expected));
    // The point written is 45 characters long, so this holds only if graph points escape the byte
    // cut that the other short texts get.
    EXPECT_GT(mix().PData.IMrsLEAB2.AtaiX[4].str().size(), 16);
}

TEST_F(LeabFileTest, OverviewFileRoundTripCarriesOnlyTheOverviewTexts)
{
    auto written = std::make_unique<TIMrsLEAB2>(), before = std::make_unique<TIMrsLEAB2>();
    fill(*written, 1);
    fill(*before, 2);
    mix().PData.IMrsLEAB2 = *written;
    mix().PutDataXMLLEAB2Gaiyo(kLeabStandardOverviewName);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("標準データ.LEGA"))));
    QStringList names;
    // GaiyoList has to give the name without its extension and nothing else, so the data folder
    // must hold no other overview file when the test starts.
    mix().GaiyoList(names);
    EXPECT_EQ(names, QStringList{kLeabStandardOverviewName});

    mix().PData.IMrsLEAB2 = *before;
    mix().GetDataXMLLEAB2Gaiyo(kLeabStandardOverviewName);

    // The roles are turned round against the other round trips: the expected record starts as the
    // earlier one and takes just the overview texts from the written one. Any other field changed
    // by the reader makes the comparison fail.
    auto expected = std::make_unique<TIMrsLEAB2>(*before);
    copyOverview(*expected, *written);
    EXPECT_TRUE(sameLeab2(mix().PData.IMrsLEAB2, *expected));
}

// ---- files in the original's form ---------------------------------------------------------------------------------

TEST_F(LeabFileTest, MarshallFileOfTheOriginalLoadsAndIsWrittenAlike)
{
    copyFixture(QStringLiteral("LEAB配合.XGol"));
    TIMrsLEAB &r = mix().PData.IMrsLEAB;
    // Emptying the record first makes sure that the texts checked below come from the file. As r
    // refers to the mix's own record, it shows the result of the read without being fetched again.
    r = TIMrsLEAB{};
    mix().GetDataXMLLEAB(QStringLiteral("LEAB配合"));

    // The width of a field is part of its type, so one table of pointers can hold fields of a
    // single width. The 32-byte and the 16-byte fields therefore stand in two tables.
    const std::pair<const platform::ShortStr<32> *, const char *> wide[] = {
        {&r.IMakeOndo, "135～140"}, {&r.IFirstTenatsuOndo, "120"}, {&r.ITenatsuKijyun, "110"},
        {&r.IShikenbi, "2024/05/17"}, {&r.IPlantRikikei, "リング３ｔ"}};
    for (const auto &[field, text] : wide)
        EXPECT_EQ(field->str(), u(text));
    const std::pair<const platform::ShortStr<16> *, const char *> narrow[] = {
        {&r.IAsRyo, "5.6"}, {&r.IPlantMitsudo, "2.351"}, {&r.ITsukikatameKaisu, "50"}, {&r.IAsMitsudo, "1.030"},
        {&r.IShimekatameMokuhyo, "96.0"}, {&r.IRironMax, "2.452"}, {&r.IMrsKekkaSyosai[0], "125"},
        {&r.IMrsKekkaSyosai[1], "96.5"}, {&r.IMrsKekkaSyosai[2], "9.81"}, {&r.IMrsKekkaSyosai[3], "32"}};
    for (const auto &[field, text] : narrow)
        EXPECT_EQ(field->str(), u(text));

    // Specimen value c of specimen k in block n of set s reads "s n.c.k"; the averages "s n a i".
    const char *temps[2][5] = {{"150", "140", "130", "120", "110"}, {"130", "120", "110", "100", "90"}};
    // The names in the texts prove that no value landed in a wrong place.
    // IMrsDataTsujyou[2].IKyoSitaiData[3][8] must read "t3.8.4", and
    // IMrsDataINLeab[4].IFllowHeikin must read "L5a7". The specimen is the first index of the
    // array but the last number of the text.
    for (int set = 0; set < 2; ++set) {
        const QString s = set == 0 ? u("t") : u("L");
        for (int n = 0; n < 5; ++n) {
            const TIMrsDataLEAB &b = set == 0 ? r.IMrsDataTsujyou[n] : r.IMrsDataINLeab[n];
            EXPECT_EQ(b.IOndo.str(), u(temps[set][n]));
            for (int c = 0; c < 9; ++c)
                for (int k = 0; k < 5; ++k)
                    EXPECT_EQ(b.IKyoSitaiData[k][c].str(),
                              QStringLiteral("%1%2.%3.%4").arg(s).arg(n + 1).arg(c).arg(k + 1));
            // The number beside a field is its place in the text, not a running index: 1 is not
            // used, so IAsYosekiRitu of the first normal block reads "t1a2".
            const std::pair<const platform::ShortStr<8> *, int> averages[] = {
                {&b.IJituMituHeikin, 0}, {&b.IAsYosekiRitu, 2}, {&b.IKugekiritu, 3}, {&b.IKotuKangeki, 4},
                {&b.IHowado, 5}, {&b.IAnteidoHeikin, 6}, {&b.IFllowHeikin, 7}};
            for (const auto &[field, i] : averages)
                EXPECT_EQ(field->str(), QStringLiteral("%1%2a%3").arg(s).arg(n + 1).arg(i));
        }
    }
    for (int n = 0; n < 5; ++n) {
        const QString e = QString::number(n + 1);
        EXPECT_EQ(r.IMrsKekkaTsujyoOndo[n].str(), u("通常温度") + e);
        EXPECT_EQ(r.IMrsKekkaTsujyoShimekatamedo[n].str(), u("通常締固め度") + e);
        EXPECT_EQ(r.IMrsKekkaTsujyoAnteido[n].str(), u("通常安定度") + e);
        EXPECT_EQ(r.IMrsKekkaTsujyoFllow[n].str(), u("通常フロー値") + e);
        EXPECT_EQ(r.IMrsKekkaLeabOndo[n].str(), u("LA温度") + e);
        EXPECT_EQ(r.IMrsKekkaLeabShimekatamedo[n].str(), u("LA締固め度") + e);
        EXPECT_EQ(r.IMrsKekkaLeabAnteido[n].str(), u("LA安定度") + e);
        EXPECT_EQ(r.IMrsKekkaLeabFllow[n].str(), u("LAフロー値") + e);
    }

    // Writing under a second name keeps the copied file for the comparison. The dumps compare
    // elements, their order and texts, not bytes, so a different indentation between elements is
    // not looked for.
    mix().PutDataXMLLEAB(QStringLiteral("書き戻し"));
    EXPECT_EQ(dumpFile(file(QStringLiteral("書き戻し.XGol"))), dumpFile(file(QStringLiteral("LEAB配合.XGol"))));
}

TEST_F(LeabFileTest, SecondFileOfTheOriginalLoadsAndIsWrittenAlike)
{
    copyFixture(QStringLiteral("LEAB配合.XGL2"));
    auto fresh = std::make_unique<TIMrsLEAB2>();
    mix().PData.IMrsLEAB2 = *fresh;
    mix().GetDataXMLLEAB2(QStringLiteral("LEAB配合"));
    const TIMrsLEAB2 &r = mix().PData.IMrsLEAB2;

    // Fields of different widths fit one table here because each is turned into a QString. The
    // texts are copied when the table is built, so it has to stand after the read, unlike a table
    // of pointers.
    const std::pair<QString, const char *> values[] = {
        {r.IAsRyo, "5.4"}, {r.IPlantMitsudo, "2.360"}, {r.ITsukikatameKaisu, "75"}, {r.IAsMitsudo, "1.032"},
        {r.IShimekatameMokuhyo, "96.5"}, {r.IMakeOndo, "140"}, {r.IFirstTenatsuOndo, "125"},
        {r.ITenAtsuKijyun, "115"}, {r.IShikiNarashiOndo, "130"}, {r.IRironMax, "2.468"},
        {r.IShikenbi, "2024/06/03"}, {r.IGaiyoName, "標準データ"}, {r.IOndoMax, "160"},
        {r.IMrsKekkaSyosai[0], "128"}, {r.IMrsKekkaSyosai[3], "30"}, {r.IMrsDataTsujyou[2].IOndo, "125"},
        {r.IMrsDataTsujyou[4].IKyoSitaiData[3][8], "S5.8.4"}, {r.IMrsDataTsujyou[0].IFllowHeikin, "S1a7"}};
    for (const auto &[text, expected] : values)
        EXPECT_EQ(text, u(expected));
    // Both result lists are checked against the same texts because the file has one graph list for
    // the two.
    const char *temps[] = {"145", "135", "125", "115", "105"};
    const char *comp[] = {"99.1", "98.2", "97.3", "96.4", "95.5"};
    for (int n = 0; n < 5; ++n) {
        const QString e = QString::number(n + 1);
        EXPECT_EQ(r.IMrsKekkaTsujyoOndo[n].str(), u(temps[n]));
        EXPECT_EQ(r.IMrsKekkaLeabOndo[n].str(), u(temps[n]));
        EXPECT_EQ(r.IMrsKekkaTsujyoShimekatamedo[n].str(), u(comp[n]));
        EXPECT_EQ(r.IMrsKekkaLeabShimekatamedo[n].str(), u(comp[n]));
        EXPECT_EQ(r.IMrsKekkaTsujyoAnteido[n].str(), u("安定") + e);
        EXPECT_EQ(r.IMrsKekkaTsujyoFllow[n].str(), u("フロー") + e);
        EXPECT_EQ(r.IMrsKekkaTsujyoMitsudo[n].str(), u("密度") + e);
        EXPECT_EQ(r.IMrsKekkaTsujyoKugeki[n].str(), u("空隙") + e);
        EXPECT_EQ(r.IMrsKekkaTsujyoHouwado[n].str(), u("飽和") + e);
        // For n = 0 this is "121.345678901234567", 19 characters. A field of 16 bytes would lose
        // its last digits, and so would a trip through a rounded number.
        EXPECT_EQ(r.AtaiX[n].str(), QStringLiteral("12%1.345678901234567").arg(n + 1));
        EXPECT_EQ(r.AtaiY[n].str(), QStringLiteral("9%1.8765432109876543").arg(n + 1));
        EXPECT_EQ(r.MoveAtaiX[n].str(), QStringLiteral("13%1.5").arg(n + 1));
        EXPECT_EQ(r.MoveAtaiY[n].str(), QStringLiteral("9%1.25").arg(n + 1));
    }
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(r.IMrsKekkaSyosai2[n].str(), u("詳細") + QString::number(n + 1));

    mix().PutDataXMLLEAB2(QStringLiteral("書き戻し"));
    EXPECT_EQ(dumpFile(file(QStringLiteral("書き戻し.XGL2"))), dumpFile(file(QStringLiteral("LEAB配合.XGL2"))));
}

TEST_F(LeabFileTest, StandardOverviewOfTheOriginalLoadsAndIsWrittenAlike)
{
    copyFixture(QStringLiteral("標準データ.LEGA"));
    auto fresh = std::make_unique<TIMrsLEAB2>();
    mix().PData.IMrsLEAB2 = *fresh;
    mix().GetDataXMLLEAB2Gaiyo(kLeabStandardOverviewName);
    const TIMrsLEAB2 &r = mix().PData.IMrsLEAB2;

    // The generic parameter keeps the array type, so one lambda serves groups of seven and of five
    // lines. The count is not checked against the array and must not exceed its length.
    auto expectLines = [](const char *group, const auto &lines, int count) {
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(lines[k].str(), QStringLiteral("%1の%2行目").arg(u(group)).arg(k + 1)) << group;
    };
    expectLines("施工性改善型", r.IMrsGaiyo0, 7);
    expectLines("配合方法", r.IMrsGaiyo2, 7);
    const platform::ShortStr<255>(*flows[])[5] = {&r.IMrsGaiyo3, &r.IMrsGaiyo4,  &r.IMrsGaiyo5,  &r.IMrsGaiyo6,
                                                  &r.IMrsGaiyo7, &r.IMrsGaiyo8,  &r.IMrsGaiyo9,  &r.IMrsGaiyo10,
                                                  &r.IMrsGaiyo11, &r.IMrsGaiyo12};
    // The order must match flows: the first five names belong to IMrsGaiyo3 to IMrsGaiyo7 and the
    // five with "-1" to IMrsGaiyo8 to IMrsGaiyo12. Thus "フロー3-1" at index 7 is IMrsGaiyo10.
    const char *flowNames[] = {"フロー1",   "フロー2",   "フロー3",   "フロー4",   "フロー5",
                               "フロー1-1", "フロー2-1", "フロー3-1", "フロー4-1", "フロー5-1"};
    for (int i = 0; i < 10; ++i)
        expectLines(flowNames[i], *flows[i], 5);
    EXPECT_EQ(r.IMrsGaiyo1.str(), u("舗装施工便覧による"));
    EXPECT_EQ(r.IMrsGaiyo13.str(), u("図の説明"));
    EXPECT_EQ(r.IMrsGaiyo14.str(), u("中温化技術の説明"));

    mix().PutDataXMLLEAB2Gaiyo(QStringLiteral("書き戻し"));
    EXPECT_EQ(dumpFile(file(QStringLiteral("書き戻し.LEGA"))), dumpFile(file(QStringLiteral("標準データ.LEGA"))));
}

// ---- caps, cuts and the reading rules, on documents ------------------------------------------------------------

template <class R>
struct ReadCase {
    const char *name;
    std::function<void(QDomElement root)> change;                                      // applied to the written file
    std::function<void(const R &after, const R &written, const R &before)> expect;     // after reading over `before`
    bool read = true;                                                                  // the reader accepts the file
};

// Runs each case on records of its own, so no case sees the changes of another. The record of seed
// 1 is written to a document, the case alters that document, and the reader then works on a copy
// of the seed 2 record. The case is judged twice: by what the reader returns and by the three
// records handed to its expect function. The ASSERT on the reload ends the whole run, so later
// cases are not tried after it fails.
template <class R>
void runCases(const std::vector<ReadCase<R>> &cases, void (*write)(const R &, platform::XmlDocument &),
              bool (*read)(R &, const platform::XmlDocument &))
{
    for (const ReadCase<R> &c : cases) {
        SCOPED_TRACE(c.name);
        auto written = std::make_unique<R>(), before = std::make_unique<R>();
        fill(*written, 1);
        fill(*before, 2);
        platform::XmlDocument doc;
        write(*written, doc);
        c.change(doc.documentElement());
        // Going through bytes gives the reader what the parser makes of the text, not the tree the
        // case built in memory. A change that does not survive saving would otherwise be tested
        // without meaning.
        platform::XmlDocument reloaded; // as the file would come back
        ASSERT_TRUE(reloaded.loadFromBytes(doc.toBytes()));
        auto after = std::make_unique<R>(*before);
        EXPECT_EQ(read(*after, reloaded), c.read);
        c.expect(*after, *written, *before);
    }
}

// The path leads to the block read into IMrsDataTsujyou[0]. An initializer_list does not own its
// entries, but as a named object at namespace scope it keeps its array alive for the whole run; a
// list returned from a function would not.
const std::initializer_list<const char *> kNormalBlock1 = {"マーシャルデータ試験値L", "マーシャル通常試験",
                                                           "マーシャルデータ1"};

TEST(LeabReadRules, MarshallFile)
{
    using R = TIMrsLEAB;
    const std::vector<ReadCase<R>> cases = {
        {"a specimen column with three children sets specimens 1 to 3 by position",
         [](QDomElement root) {
             // Two of five children are removed and the first is renamed, yet specimens 1 to 3
             // must still be set. This pins down that the reader counts the children of a column
             // and does not look at their names.
             QDomElement col = at(at(root, kNormalBlock1), {"空中重量"});
             removeChild(col, "K5");
             removeChild(col, "K4");
             col.firstChildElement().setTagName(u("Z9")); // names do not matter
         },
         [](const R &a, const R &w, const R &b) {
             for (int s = 0; s < 5; ++s)
                 EXPECT_EQ(a.IMrsDataTsujyou[0].IKyoSitaiData[s][1],
                           (s < 3 ? w : b).IMrsDataTsujyou[0].IKyoSitaiData[s][1]);
         }},
        {"a specimen column with seven children sets specimens 1 to 5 only",
         [](QDomElement root) {
             QDomElement col = at(at(root, kNormalBlock1), {"水中重量"});
             addLeaf(col, u("K6"), u("6番"));
             addLeaf(col, u("K7"), u("7番"));
         },
         [](const R &a, const R &w, const R &) {
             for (int s = 0; s < 5; ++s)
                 EXPECT_EQ(a.IMrsDataTsujyou[0].IKyoSitaiData[s][2], w.IMrsDataTsujyou[0].IKyoSitaiData[s][2]);
             // The next column must start again at specimen 1, whatever surplus the column before
             // it had.
             EXPECT_EQ(a.IMrsDataTsujyou[0].IKyoSitaiData[0][3], w.IMrsDataTsujyou[0].IKyoSitaiData[0][3]);
         }},
        {"a result list with the entries 1 and 2 only sets those",
         [](QDomElement root) {
             QDomElement list = at(root, {"通常試験結果", "結果安定度"});
             for (const char *e : {"データ3", "データ4", "データ5"})
                 removeChild(list, e);
         },
         [](const R &a, const R &w, const R &b) {
             for (int n = 0; n < 5; ++n)
                 EXPECT_EQ(a.IMrsKekkaTsujyoAnteido[n], (n < 2 ? w : b).IMrsKekkaTsujyoAnteido[n]);
         }},
        {"an entry with two values takes the last; one without keeps its value",
         [](QDomElement root) {
             // The two halves use different entries of one list: the first gets a second value
             // behind its own, the second loses its only one. The third is left alone and shows
             // that reading goes on after them.
             QDomElement list = at(root, {"L試験結果", "結果フロー値"});
             addLeaf(at(list, {"データ1"}), u("フロー値"), u("後の値"));
             QDomElement second = at(list, {"データ2"});
             second.removeChild(second.firstChildElement());
         },
         [](const R &a, const R &w, const R &b) {
             EXPECT_EQ(a.IMrsKekkaLeabFllow[0].str(), u("後の値"));
             EXPECT_EQ(a.IMrsKekkaLeabFllow[1], b.IMrsKekkaLeabFllow[1]);
             EXPECT_EQ(a.IMrsKekkaLeabFllow[2], w.IMrsKekkaLeabFllow[2]);
         }},
        {"a missing block empties only its temperature",
         [](QDomElement root) { removeChild(at(root, {"マーシャルデータ試験値L", "マーシャルLA試験"}), "マーシャルデータ3"); },
         [](const R &a, const R &w, const R &b) {
             // A missing block differs from a block with missing parts: even ISByF, which a block
             // without that element empties, keeps its text here. The check on index 3 shows that
             // the later blocks do not move up into the gap.
             R expected = b;
             expected.IMrsDataINLeab[2].IOndo.clear();
             EXPECT_TRUE(sameBytes(a.IMrsDataINLeab[2], expected.IMrsDataINLeab[2]));
             EXPECT_EQ(a.IMrsDataINLeab[3].IOndo, w.IMrsDataINLeab[3].IOndo);
             EXPECT_EQ(a.IRironMax, w.IRironMax);
         }},
        {"the theoretical density of the last block read is the record's",
         [](QDomElement root) {
             // This is the last of the ten blocks, five normal and five LA, so its density
             // replaces what the earlier ones gave.
             setText(at(root, {"マーシャルデータ試験値L", "マーシャルLA試験", "マーシャルデータ5", "理論密度"}), u("2.500"));
         },
         [](const R &a, const R &, const R &) { EXPECT_EQ(a.IRironMax.str(), u("2.500")); }},
        {"ISBYF and 供試体実際密度平均 are read where a block has them",
         [](QDomElement root) {
             // The path names block 1, so the step to the parent reaches the normal series, from
             // which block 2 can be taken. Blocks left without the two elements must come out
             // empty although the earlier record had texts there.
             QDomElement block = at(at(root, kNormalBlock1).parentNode().toElement(), {"マーシャルデータ2"});
             addLeaf(block, u("ISBYF"), u("3.45"));
             addLeaf(block, u("供試体実際密度平均"), u("2.349"));
         },
         [](const R &a, const R &, const R &) {
             EXPECT_EQ(a.IMrsDataTsujyou[1].ISByF.str(), u("3.45"));
             EXPECT_EQ(a.IMrsDataTsujyou[1].IKyoJitumituHeikin.str(), u("2.349"));
             EXPECT_TRUE(a.IMrsDataTsujyou[0].ISByF.isEmpty());
             EXPECT_TRUE(a.IMrsDataINLeab[4].IKyoJitumituHeikin.isEmpty());
         }},
        {"texts longer than their fields are cut to the field's bytes, never inside a character",
         [](QDomElement root) {
             // Japanese characters count two bytes each. In a field of 8 bytes "試験値あいう" needs 12
             // and keeps four characters, and in one of 16 bytes eight characters remain. The
             // twelve digits of K1 would also be too long, but a number is rewritten as
             // "1.235E11", which fills the 8 bytes and keeps its size.
             QDomElement col = at(at(root, kNormalBlock1), {"安定度"});
             setText(at(col, {"K1"}), u("123456789012"));
             setText(at(col, {"K2"}), u("試験値あいう"));
             setText(at(root, {"試験日"}), u("x").repeated(40));
             setText(at(root, {"通常試験結果", "結果温度", "データ1", "温度"}), u("温度が十六バイトを超える"));
         },
         [](const R &a, const R &, const R &) {
             EXPECT_EQ(a.IMrsDataTsujyou[0].IKyoSitaiData[0][7].str(), u("1.235E11")); // a number: rounded, not cut
             EXPECT_EQ(a.IMrsDataTsujyou[0].IKyoSitaiData[1][7].str(), u("試験値あ"));
             EXPECT_EQ(a.IShikenbi.str(), u("x").repeated(32));
             EXPECT_EQ(a.IMrsKekkaTsujyoOndo[0].str(), u("温度が十六バイト"));
         }},
        {"a missing head value reads as empty",
         [](QDomElement root) { removeChild(root, "プラント力計"); },
         [](const R &a, const R &w, const R &) {
             // Head values follow another rule than specimens and list entries: without their
             // element they are emptied, not kept.
             EXPECT_TRUE(a.IPlantRikikei.isEmpty());
             EXPECT_EQ(a.IMakeOndo, w.IMakeOndo);
         }},
        {"a document of another kind changes nothing",
         [](QDomElement root) { root.setTagName(u("配合設計書")); },
         [](const R &a, const R &, const R &b) { EXPECT_TRUE(sameBytes(a, b)); }, false},
    };
    // The document functions are called directly, so these cases need no data folder and no file
    // name. The last case shows that the reader looks at the root's name before it sets any field.
    runCases<R>(cases, &WriteLeabMarshallDocument, &ReadLeabMarshallDocument);
}

TEST(LeabReadRules, SecondFile)
{
    using R = TIMrsLEAB2;
    const std::vector<ReadCase<R>> cases = {
        {"the graph details take seven entries of nine",
         [](QDomElement root) {
             // IMrsKekkaSyosai2 has room for seven texts, so the entries 8 and 9 must be dropped
             // and not stored behind it.
             QDomElement list = at(root, {"最大温度", "グラフ用試験結果詳細"});
             for (int n : {8, 9})
                 addLeaf(platform::xml::addChild(list, QStringLiteral("データ%1").arg(n)), u("詳細"), u("余り"));
         },
         [](const R &a, const R &w, const R &) {
             for (int n = 0; n < 7; ++n)
                 EXPECT_EQ(a.IMrsKekkaSyosai2[n], w.IMrsKekkaSyosai2[n]);
             EXPECT_EQ(a.IShikenbi, w.IShikenbi);
         }},
        {"the coordinate lists YP and then YT go into IGraph",
         [](QDomElement root) {
             // The writer does not put out these two lists, so the case adds them itself. Both go
             // into the same five texts: YP sets p1 to p5, then YT with its two entries replaces
             // the first two, which leaves t1, t2, p3, p4, p5. Read the other way round, the
             // result would be p1 to p5.
             QDomElement graph = at(root, {"最大温度"});
             auto list = [&](const char *name, const char *prefix, int count) {
                 QDomElement e = platform::xml::addChild(graph, u(name));
                 for (int n = 1; n <= count; ++n)
                     addLeaf(platform::xml::addChild(e, QStringLiteral("データ%1").arg(n)), u("座標"),
                             u(prefix) + QString::number(n));
             };
             list("グラフ用座標YP", "p", 5);
             list("グラフ用座標YT", "t", 2);
         },
         [](const R &a, const R &, const R &) {
             const char *expected[] = {"t1", "t2", "p3", "p4", "p5"};
             for (int n = 0; n < 5; ++n)
                 EXPECT_EQ(a.IGraph[n].str(), u(expected[n]));
         }},
        {"a graph point list with two entries sets those, the others keep theirs",
         [](QDomElement root) {
             QDomElement list = at(root, {"最大温度", "グラフ上移動からグラフY"});
             for (const char *e : {"データ3", "データ4", "データ5"})
                 removeChild(list, e);
         },
         [](const R &a, const R &w, const R &b) {
             for (int n = 0; n < 5; ++n)
                 EXPECT_EQ(a.MoveAtaiY[n], (n < 2 ? w : b).MoveAtaiY[n]);
         }},
        {"a document of another kind changes nothing",
         [](QDomElement root) { root.setTagName(u("概要")); },
         [](const R &a, const R &, const R &b) { EXPECT_TRUE(sameLeab2(a, b)); }, false},
    };
    runCases<R>(cases, &WriteLeabSecondDocument, &ReadLeabSecondDocument);
}

TEST(LeabReadRules, OverviewFile)
{
    using R = TIMrsLEAB2;
    const std::vector<ReadCase<R>> cases = {
        {"a group with three lines sets lines 1 to 3",
         [](QDomElement root) {
             QDomElement g = at(root, {"配合方法"});
             for (const char *k : {"K4", "K5", "K6", "K7"})
                 removeChild(g, k);
         },
         [](const R &a, const R &w, const R &b) {
             for (int k = 0; k < 7; ++k)
                 EXPECT_EQ(a.IMrsGaiyo2[k], (k < 3 ? w : b).IMrsGaiyo2[k]);
         }},
        {"a flow group takes five lines of seven",
         [](QDomElement root) {
             // The group has five lines in the record, so the sixth and seventh must be dropped.
             // The check on IMrsGaiyo11 shows that the next group still gets its own first line.
             QDomElement g = at(root, {"フロー3-1"});
             addLeaf(g, u("K6"), u("六行目"));
             addLeaf(g, u("K7"), u("七行目"));
         },
         [](const R &a, const R &w, const R &) {
             for (int k = 0; k < 5; ++k)
                 EXPECT_EQ(a.IMrsGaiyo10[k], w.IMrsGaiyo10[k]);
             EXPECT_EQ(a.IMrsGaiyo11[0], w.IMrsGaiyo11[0]);
         }},
        {"lines longer than 255 bytes are cut, never inside a character",
         [](QDomElement root) {
             // A line holds 255 bytes, so 300 one-byte characters are cut to 255. Of the two-byte
             // characters 127 fit, which is 254 bytes; the last byte stays unused, as half a
             // character must not be stored.
             setText(at(root, {"便覧"}), u("x").repeated(300));
             setText(at(root, {"施工性改善型", "K1"}), u("あ").repeated(200));
         },
         [](const R &a, const R &, const R &) {
             EXPECT_EQ(a.IMrsGaiyo1.str(), u("x").repeated(255));
             EXPECT_EQ(a.IMrsGaiyo0[0].str(), u("あ").repeated(127));
         }},
        {"a document of another kind changes nothing",
         [](QDomElement root) { root.setTagName(u("マーシャルデータL")); },
         [](const R &a, const R &, const R &b) { EXPECT_TRUE(sameLeab2(a, b)); }, false},
    };
    runCases<R>(cases, &WriteLeabOverviewDocument, &ReadLeabOverviewDocument);
}

// ---- names and failures --------------------------------------------------------------------------------------------

struct FileKind {
    // The extension and the pair of methods must belong together: the tests below make a damaged
    // file with the extension and expect that get opens it. A kind added to kKinds goes through
    // both failure tests, but the file patterns in the second one have to be extended by hand.
    const char *extension;
    void (TPrintHaigoritu::*put)(const QString &);
    void (TPrintHaigoritu::*get)(const QString &);
};
const FileKind kKinds[] = {
    {".XGol", &TPrintHaigoritu::PutDataXMLLEAB, &TPrintHaigoritu::GetDataXMLLEAB},
    {".XGL2", &TPrintHaigoritu::PutDataXMLLEAB2, &TPrintHaigoritu::GetDataXMLLEAB2},
    {".LEGA", &TPrintHaigoritu::PutDataXMLLEAB2Gaiyo, &TPrintHaigoritu::GetDataXMLLEAB2Gaiyo},
};

// Both records are compared whichever kind was read, so a reader that touches the record of
// another kind is caught too. Other members of TIPData are not looked at.
bool sameLeabRecords(const TIPData &a, const TIPData &b)
{
    return sameBytes(a.IMrsLEAB, b.IMrsLEAB) && sameLeab2(a.IMrsLEAB2, b.IMrsLEAB2);
}

TEST_F(LeabFileTest, MissingOrDamagedFilesLeaveTheRecordAlone)
{
    fill(mix().PData.IMrsLEAB, 3);
    fill(mix().PData.IMrsLEAB2, 3);
    auto kept = std::make_unique<TIPData>(mix().PData);
    for (const FileKind &kind : kKinds) {
        SCOPED_TRACE(kind.extension);
        // Reading is more lenient than writing: an empty name, a name without a file and a name
        // that leaves the folder all pass without an exception, while put refuses the first and
        // the last with MixFileError.
        for (const QString &name : {QString(), QStringLiteral("無い配合"), QStringLiteral("../外")})
            EXPECT_NO_THROW((mix().*kind.get)(name));
        QFile damaged(file(QStringLiteral("壊れた") + u(kind.extension)));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("<?xml version=\"1.0\"?><マーシャルデータL><アスファルト量>5");
        // Closing writes out what QFile still buffers, so the reader meets the broken text and not
        // an empty file. The text stops inside an open element, so parsing fails with XmlError,
        // and the check after it shows that no field was set before that.
        damaged.close();
        EXPECT_THROW((mix().*kind.get)(QStringLiteral("壊れた")), platform::XmlError);
        EXPECT_TRUE(sameLeabRecords(mix().PData, *kept));
    }
}

TEST_F(LeabFileTest, NamesThatCannotBeFileNamesAreRefused)
{
    for (const FileKind &kind : kKinds)
        for (const QString &name : {QString(), QStringLiteral("../外"), QStringLiteral("a/b"), QStringLiteral("a:b")}) {
            SCOPED_TRACE(kind.extension);
            EXPECT_THROW((mix().*kind.put)(name), MixFileError) << name.toStdString();
        }
    // An empty name would lead to a file called ".XGol", which counts as hidden on Unix, so the
    // listing has to ask for hidden files as well. A file written through "../外" would lie outside
    // this folder and needs the separate check below.
    EXPECT_TRUE(QDir(folder).entryList({u("*.XGol"), u("*.XGL2"), u("*.LEGA")}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("../外.XGol"))));
}

} // namespace
