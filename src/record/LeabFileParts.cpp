/*
 * Converts Marshall blocks and detail values between record fields and XML child elements. Writing
 * and reading walk the same name tables, so changing a name or its place there changes both
 * directions at once. The readers accept a null parent: a missing group ends in empty texts or
 * skipped fields, not in an error.
 */
#include "record/LeabFileParts.h"

#include "platform/XmlDocument.h"
#include "record/LeabRecords.h"
#include "record/MixFile.h"

using namespace mixdata;

namespace leabfile {

namespace {

constexpr int kBlocks = 5;
constexpr int kSpecimens = 5;

// The specimen columns of a block in file order; column i holds specimen value i.
const char *const kColumns[] = {
    "供試体平均厚", "空中重量", "水中重量", "表乾重量", "容積", "実際密度", "力計の読み", "安定度", "フロー値",
};

// The averages of a block in file order; "理論密度" stands between the first two and is not a block field.
struct Average {
    const char *name;
    platform::ShortStr<8> TIMrsDataLEAB::*field;
};
const Average kAveragesAfterRiron[] = {
    {"アス容積", &TIMrsDataLEAB::IAsYosekiRitu}, {"空隙率", &TIMrsDataLEAB::IKugekiritu},
    {"骨材間隙率", &TIMrsDataLEAB::IKotuKangeki}, {"飽和度", &TIMrsDataLEAB::IHowado},
    {"安定度平均", &TIMrsDataLEAB::IAnteidoHeikin}, {"フロー値平均", &TIMrsDataLEAB::IFllowHeikin},
};

const QString kJituMituHeikin = QStringLiteral("実際密度平均");
const QString kRiron = QStringLiteral("理論密度");

const char *const kDetails[] = {"温度詳細", "締固め詳細", "安定度詳細", "フロー詳細"};
const QString kDetailGroup = QStringLiteral("試験結果詳細");

// Blocks count from 0 in the record and from 1 in the file, so blocks[0] is マーシャルデータ1.
QString blockName(int n) { return indexed(QStringLiteral("マーシャルデータ"), n + 1); }

} // namespace

// Nothing is put between the parts, so the folder must end with its separator and the extension
// must carry its dot.
QString FilePath(const QString &name, const QString &extension) { return UpdateHaigoDataFolder() + name + extension; }

QDomElement Root(const platform::XmlDocument &doc, const QString &rootName)
{
    const QDomElement root = doc.documentElement();
    return root.tagName() == rootName ? root : QDomElement();
}

void WriteBlocks(QDomElement parent, const TIMrsDataLEAB (&blocks)[5], const platform::ShortStr<16> &rironMax)
{
    for (int n = 0; n < kBlocks; ++n) {
        const TIMrsDataLEAB &b = blocks[n];
        QDomElement e = group(parent, blockName(n));
        leaf(e, QStringLiteral("温度"), b.IOndo.str());
        for (int c = 0; c < int(std::size(kColumns)); ++c)
            leaves(group(e, QString::fromUtf8(kColumns[c])), QStringLiteral("K"), kSpecimens,
                   [&](int s) { return b.IKyoSitaiData[s][c].str(); });
        leaf(e, kJituMituHeikin, b.IJituMituHeikin.str());
        leaf(e, kRiron, rironMax.str());
        for (const Average &a : kAveragesAfterRiron)
            leaf(e, QString::fromUtf8(a.name), (b.*a.field).str());
    }
}

void ReadBlocks(const QDomElement &parent, TIMrsDataLEAB (&blocks)[5], platform::ShortStr<16> &rironMax)
{
    for (int n = 0; n < kBlocks; ++n) {
        TIMrsDataLEAB &b = blocks[n];
        const QDomElement e = find(parent, blockName(n));
        b.IOndo = text(e, QStringLiteral("温度"));
        if (childCount(e) == 0)
            continue;
        // Columns are matched by name but specimens by position: the third child of 空中重量 goes to
        // IKyoSitaiData[2][1] whatever its tag.
        for (int c = 0; c < int(std::size(kColumns)); ++c)
            byPosition(find(e, QString::fromUtf8(kColumns[c])), kSpecimens,
                       [&](int s, const QString &v) { b.IKyoSitaiData[s][c] = v; });
        b.IJituMituHeikin = text(e, kJituMituHeikin);
        // Each block with children assigns this again, so a later block wins: 2.450 in block 1 and
        // 2.460 in block 5 leave 2.460.
        rironMax = text(e, kRiron);
        for (const Average &a : kAveragesAfterRiron)
            b.*a.field = text(e, QString::fromUtf8(a.name));
        // WriteBlocks leaves out this field and the next, so reading back a block it wrote empties
        // both.
        b.ISByF = text(e, QStringLiteral("ISBYF"));
        b.IKyoJitumituHeikin = text(e, QStringLiteral("供試体実際密度平均"));
    }
}

QString EntryText(const QDomElement &entry, bool &hasValue)
{
    // A child element with empty text still counts as a value, so ReadList then clears the field;
    // it keeps the old one only when there is no child.
    const QDomElement last = entry.lastChildElement();
    hasValue = !last.isNull();
    return elementText(last);
}

void WriteDetails(QDomElement root, const platform::ShortStr<16> (&details)[4])
{
    QDomElement g = group(root, kDetailGroup);
    for (int i = 0; i < 4; ++i)
        leaf(g, QString::fromUtf8(kDetails[i]), details[i].str());
}

void ReadDetails(const QDomElement &root, platform::ShortStr<16> (&details)[4])
{
    const QDomElement g = find(root, kDetailGroup);
    // A missing group clears all four details, unlike ReadList, which keeps old values.
    for (int i = 0; i < 4; ++i)
        details[i] = text(g, QString::fromUtf8(kDetails[i]));
}

} // namespace leabfile
