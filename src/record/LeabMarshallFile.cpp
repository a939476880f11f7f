/*
 * Maps a whole TIMrsLEAB record to an XML document and back. Two visitor templates pair element
 * names with fields, and the writer and the reader both walk them, so an entry added there is
 * stored as well as loaded. The Marshall blocks and details go through leabfile. IRironMax is
 * shared by the head and both block sets, which makes the reading order matter.
 */
#include "record/LeabMarshallFile.h"

#include "platform/XmlDocument.h"
#include "record/LeabFileParts.h"
#include "record/LeabRecords.h"
#include "record/MixFileValues.h"
#include "platform/StoredText.h"

const QString kLeabMarshallExtension = QStringLiteral(".XGol");

namespace {

const QString kMarshallRoot = QStringLiteral("マーシャルデータL");
const QString kMarshallTests = QStringLiteral("マーシャルデータ試験値L");
const QString kNormalBlocks = QStringLiteral("マーシャル通常試験");
const QString kLeabBlocks = QStringLiteral("マーシャルLA試験");

// The head values in file order; visit(name, field) for each. R is TIMrsLEAB or const TIMrsLEAB.
template <class R, class Visit>
void headValues(R &r, Visit &&visit)
{
    visit(QStringLiteral("アスファルト量"), r.IAsRyo);
    visit(QStringLiteral("プラントマーシャル密度"), r.IPlantMitsudo);
    visit(QStringLiteral("突固め回数"), r.ITsukikatameKaisu);
    visit(QStringLiteral("アスファルト密度"), r.IAsMitsudo);
    visit(QStringLiteral("締固め目標"), r.IShimekatameMokuhyo);
    visit(QStringLiteral("プラント力計"), r.IPlantRikikei);
    visit(QStringLiteral("製造温度"), r.IMakeOndo);
    visit(QStringLiteral("初期転圧温度"), r.IFirstTenatsuOndo);
    visit(QStringLiteral("転圧基準温度"), r.ITenatsuKijyun);
    // The same field is written again as 理論密度 in all ten blocks, so a written document holds it in
    // eleven places.
    visit(QStringLiteral("プラント理論最大密度"), r.IRironMax);
    visit(QStringLiteral("試験日"), r.IShikenbi);
}

// The four result lists of one mixture, "通常試験結果" or "L試験結果", in file order: visit(list, entry, field).
template <class R, class Visit>
void resultLists(R &r, bool leabMixture, Visit &&visit)
{
    // Both branches use the same list and entry names; only the enclosing group tells the two
    // mixtures apart.
    if (!leabMixture) {
        visit(QStringLiteral("結果温度"), QStringLiteral("温度"), r.IMrsKekkaTsujyoOndo);
        visit(QStringLiteral("結果締固め"), QStringLiteral("締固め度"), r.IMrsKekkaTsujyoShimekatamedo);
        visit(QStringLiteral("結果安定度"), QStringLiteral("安定度"), r.IMrsKekkaTsujyoAnteido);
        visit(QStringLiteral("結果フロー値"), QStringLiteral("フロー値"), r.IMrsKekkaTsujyoFllow);
    } else {
        visit(QStringLiteral("結果温度"), QStringLiteral("温度"), r.IMrsKekkaLeabOndo);
        visit(QStringLiteral("結果締固め"), QStringLiteral("締固め度"), r.IMrsKekkaLeabShimekatamedo);
        visit(QStringLiteral("結果安定度"), QStringLiteral("安定度"), r.IMrsKekkaLeabAnteido);
        visit(QStringLiteral("結果フロー値"), QStringLiteral("フロー値"), r.IMrsKekkaLeabFllow);
    }
}

// The index is the mixture, 0 normal and 1 LEAB, and must agree with the m == 1 passed to
// resultLists.
const QString kResultGroups[2] = {QStringLiteral("通常試験結果"), QStringLiteral("L試験結果")};

} // namespace

void WriteLeabMarshallDocument(const TIMrsLEAB &leab, platform::XmlDocument &doc)
{
    QDomElement root = doc.rootOrAdd(kMarshallRoot);
    headValues(leab, [&](const QString &name, const auto &field) { mixfile::putText(root, name, field); });

    QDomElement tests = mixdata::group(root, kMarshallTests);
    leabfile::WriteBlocks(mixdata::group(tests, kNormalBlocks), leab.IMrsDataTsujyou, leab.IRironMax);
    leabfile::WriteBlocks(mixdata::group(tests, kLeabBlocks), leab.IMrsDataINLeab, leab.IRironMax);

    for (int m = 0; m < 2; ++m) {
        QDomElement results = mixdata::group(root, kResultGroups[m]);
        resultLists(leab, m == 1, [&](const QString &list, const QString &entry, const auto &values) {
            leabfile::WriteList(results, list, entry, values);
        });
    }
    leabfile::WriteDetails(root, leab.IMrsKekkaSyosai);
}

// A document with another root returns false before leab is changed. Past that check the result is
// true even when groups are missing, so true means the right kind of document, not a complete one.
bool ReadLeabMarshallDocument(TIMrsLEAB &leab, const platform::XmlDocument &doc)
{
    // The texts are read as the file holds them; one its field cannot hold whole is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    const QDomElement root = leabfile::Root(doc, kMarshallRoot);
    if (root.isNull())
        return false;
    // The head has to be read before the blocks, which overwrite IRironMax: 2.450 here, 2.460 in
    // the normal blocks and 2.470 in the LEAB blocks leave 2.470. When no block has child
    // elements, the head's value stays.
    headValues(leab, [&](const QString &name, auto &field) { mixfile::getText(root, name, field); });

    const QDomElement tests = mixdata::find(root, kMarshallTests);
    leabfile::ReadBlocks(mixdata::find(tests, kNormalBlocks), leab.IMrsDataTsujyou, leab.IRironMax);
    leabfile::ReadBlocks(mixdata::find(tests, kLeabBlocks), leab.IMrsDataINLeab, leab.IRironMax);

    for (int m = 0; m < 2; ++m) {
        const QDomElement results = mixdata::find(root, kResultGroups[m]);
        // The entry name is ignored here because ReadList takes the last child element of an
        // entry, whatever it is called.
        resultLists(leab, m == 1, [&](const QString &list, const QString &, auto &values) {
            leabfile::ReadList(results, list, values);
        });
    }
    leabfile::ReadDetails(root, leab.IMrsKekkaSyosai);
    return true;
}
