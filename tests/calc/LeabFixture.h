#pragma once
// A mix file for the LEAB tests: each element the LEAB readers take from it, with a distinct value
// (asphalt content 5.2, plant density 2.400, theoretical density 2.500, ring factor 0.05, 75 blows …).
#include <QDomElement>
#include <QStringList>

#include "core/XmlNode.h"
#include "platform/XmlDocument.h"
#include "record/MixFile.h"

namespace leabfixture {

inline void WriteMix(const QString &name, const QString &root = QStringLiteral("配合設計書"))
{
    platform::XmlDocument doc;
    QDomElement r = doc.resetRoot(root);
    auto put = [&](const QStringList &path, const QString &value) {
        QDomElement e = r;
        for (int i = 0; i + 1 < path.size(); ++i)
            e = GetOrAddChild(e, path[i]);
        AddChildText(e, path.last(), value);
    };
    put({"配合データ", "マーシャル試験", "締固め回数"}, "75");
    put({"配合データ", "マーシャル試験", "力計係数"}, "0.05");
    put({"混合物規格", "規格値", "骨材規格", "マーシャル試験", "安定度"}, "4.90以上");
    put({"混合物規格", "規格値", "骨材規格", "マーシャル試験", "フロー値"}, "20～40");
    put({"プラント情報", "力計係数"}, "0.0246");
    put({"配合データ", "マーシャル試験図表", "アスファルト密度"}, "1.030");
    put({"配合データ", "マーシャル試験", "マーシャルデータ12", "理論密度"}, "2.500");
    put({"配合データ", "マーシャル試験", "マーシャルデータ12", "実際密度平均"}, "2.400");
    put({"アスファルト", "印刷名"}, "ストアス60-80");
    put({"配合データ", "室内配合", "アス量"}, "5.2");
    doc.saveOrThrow(MixFilePath(name));
}

} // namespace leabfixture
