#include "record/LeabSecondFile.h"

#include "platform/XmlDocument.h"
#include "record/LeabFileParts.h"
#include "record/LeabRecords.h"
#include "record/MixFileValues.h"
#include "platform/StoredText.h"

using namespace mixdata;

const QString kLeabSecondExtension = QStringLiteral(".XGL2");

namespace {

const QString kSecondRoot = QStringLiteral("マーシャルデータL");
const QString kSecondTests = QStringLiteral("マーシャルデータ試験値L");
const QString kLeabSecondFileBlocks = QStringLiteral("マーシャルLA試験");
const QString kResults = QStringLiteral("L試験結果");
const QString kGaiyo = QStringLiteral("概要");
const QString kGaiyoName = QStringLiteral("概要データ名");
const QString kMaxOndo = QStringLiteral("最大温度");
const QString kMaxOndoValue = QStringLiteral("最大温度値");

// The head values in file order; visit(name, field) for each. R is TIMrsLEAB2 or const TIMrsLEAB2.
template <class R, class Visit>
void secondHeadValues(R &r, Visit &&visit)
{
    visit(QStringLiteral("アスファルト量"), r.IAsRyo);
    visit(QStringLiteral("プラントマーシャル密度"), r.IPlantMitsudo);
    visit(QStringLiteral("突固め回数"), r.ITsukikatameKaisu);
    visit(QStringLiteral("アスファルト密度"), r.IAsMitsudo);
    visit(QStringLiteral("締固め目標"), r.IShimekatameMokuhyo);
    visit(QStringLiteral("製造温度"), r.IMakeOndo);
    visit(QStringLiteral("初期転圧温度"), r.IFirstTenatsuOndo);
    visit(QStringLiteral("転圧基準温度"), r.ITenAtsuKijyun);
    visit(QStringLiteral("敷均し温度"), r.IShikiNarashiOndo);
    visit(QStringLiteral("プラント理論最大密度"), r.IRironMax);
    visit(QStringLiteral("試験日"), r.IShikenbi);
}

// The lists of "L試験結果" in file order: visit(list, entry, field written from, field read into). The temperature
// and compaction lists are restored from the graph lists; what this group holds of them is read into the copies.
template <class R, class Visit>
void leabSecondFileResultLists(R &r, Visit &&visit)
{
    visit(QStringLiteral("結果温度"), QStringLiteral("温度"), r.IMrsKekkaTsujyoOndo, r.IMrsKekkaLeabOndo);
    visit(QStringLiteral("結果締固め"), QStringLiteral("締固め度"), r.IMrsKekkaTsujyoShimekatamedo,
          r.IMrsKekkaLeabShimekatamedo);
    visit(QStringLiteral("結果安定度"), QStringLiteral("安定度"), r.IMrsKekkaTsujyoAnteido, r.IMrsKekkaTsujyoAnteido);
    visit(QStringLiteral("結果フロー値"), QStringLiteral("フロー値"), r.IMrsKekkaTsujyoFllow, r.IMrsKekkaTsujyoFllow);
    visit(QStringLiteral("結果密度"), QStringLiteral("密度"), r.IMrsKekkaTsujyoMitsudo, r.IMrsKekkaTsujyoMitsudo);
    visit(QStringLiteral("結果空隙"), QStringLiteral("空隙"), r.IMrsKekkaTsujyoKugeki, r.IMrsKekkaTsujyoKugeki);
    visit(QStringLiteral("結果飽和度"), QStringLiteral("飽和度"), r.IMrsKekkaTsujyoHouwado, r.IMrsKekkaTsujyoHouwado);
}

// The lists under "最大温度" after its value, in file order: visit(list, entry, field).
template <class R, class Visit>
void graphLists(R &r, Visit &&visit)
{
    visit(QStringLiteral("グラフ用試験結果温度"), QStringLiteral("温度"), r.IMrsKekkaTsujyoOndo);
    visit(QStringLiteral("グラフ用試験結果締固め度"), QStringLiteral("密度"), r.IMrsKekkaTsujyoShimekatamedo);
    visit(QStringLiteral("グラフ用試験結果詳細"), QStringLiteral("詳細"), r.IMrsKekkaSyosai2);
    visit(QStringLiteral("グリッドからグラフX"), QStringLiteral("詳細"), r.AtaiX);
    visit(QStringLiteral("グリッドからグラフY"), QStringLiteral("詳細"), r.AtaiY);
    visit(QStringLiteral("グラフ上移動からグラフX"), QStringLiteral("詳細"), r.MoveAtaiX);
    visit(QStringLiteral("グラフ上移動からグラフY"), QStringLiteral("詳細"), r.MoveAtaiY);
}

} // namespace

void WriteLeabSecondDocument(const TIMrsLEAB2 &leab, platform::XmlDocument &doc)
{
    QDomElement root = doc.rootOrAdd(kSecondRoot);
    secondHeadValues(leab, [&](const QString &name, const auto &field) { mixfile::putText(root, name, field); });

    leabfile::WriteBlocks(group(group(root, kSecondTests), kLeabSecondFileBlocks), leab.IMrsDataTsujyou, leab.IRironMax);

    QDomElement results = group(root, kResults);
    leabSecondFileResultLists(leab, [&](const QString &list, const QString &entry, const auto &values, const auto &) {
        leabfile::WriteList(results, list, entry, values);
    });
    leabfile::WriteDetails(root, leab.IMrsKekkaSyosai);
    mixfile::putText(group(root, kGaiyo), kGaiyoName, leab.IGaiyoName);

    QDomElement graph = group(root, kMaxOndo);
    mixfile::putText(graph, kMaxOndoValue, leab.IOndoMax);
    graphLists(leab, [&](const QString &list, const QString &entry, const auto &values) {
        leabfile::WriteList(graph, list, entry, values);
    });
}

bool ReadLeabSecondDocument(TIMrsLEAB2 &leab, const platform::XmlDocument &doc)
{
    // The texts are read as the file holds them; one its field cannot hold whole is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    const QDomElement root = leabfile::Root(doc, kSecondRoot);
    if (root.isNull())
        return false;
    secondHeadValues(leab, [&](const QString &name, auto &field) { mixfile::getText(root, name, field); });

    leabfile::ReadBlocks(find(find(root, kSecondTests), kLeabSecondFileBlocks), leab.IMrsDataTsujyou, leab.IRironMax);

    const QDomElement results = find(root, kResults);
    leabSecondFileResultLists(leab, [&](const QString &list, const QString &, auto &, auto &into) {
        leabfile::ReadList(results, list, into);
    });
    leabfile::ReadDetails(root, leab.IMrsKekkaSyosai);
    leab.IGaiyoName = text(find(root, kGaiyo), kGaiyoName);

    const QDomElement graph = find(root, kMaxOndo);
    leab.IOndoMax = text(graph, kMaxOndoValue);
    graphLists(leab, [&](const QString &list, const QString &, auto &values) {
        leabfile::ReadList(graph, list, values);
    });
    // The coordinate lists are read when a file carries them (this writer writes neither); the second overwrites
    // the entries of the first.
    leabfile::ReadList(graph, QStringLiteral("グラフ用座標YP"), leab.IGraph);
    leabfile::ReadList(graph, QStringLiteral("グラフ用座標YT"), leab.IGraph);
    return true;
}
