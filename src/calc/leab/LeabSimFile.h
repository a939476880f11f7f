#pragma once
#include <functional>

#include <QDomElement>
#include <QFileInfo>
#include <QString>

#include "core/XmlNode.h"
#include "platform/XmlDocument.h"

// The simulation files of both LEAB methods (".MSL1" and ".LMS1") share one layout: root "マーシャル数値のみSIM",
// データ名, then under SIMデータ one element per range group with the children N01 … in block order, 個数, and
// whatever the method adds after it (extra). Groups is a list of {element name, pointer to the record's array}.

namespace leabsim {

// Writes sim to path (atomically, through the XML document); raises platform::XmlError when it cannot be saved.
template <class Sim, class Groups>
void WriteSimFile(const QString &path, const Sim &sim, const Groups &groups, int blocks,
                  const std::function<void(QDomElement &data)> &extra = {})
{
    platform::XmlDocument doc;
    QDomElement root = doc.resetRoot(QStringLiteral("マーシャル数値のみSIM"));
    AddChildText(root, QStringLiteral("データ名"), sim.SimName.str());
    QDomElement data = GetOrAddChild(root, QStringLiteral("SIMデータ"));
    for (const auto &g : groups) {
        QDomElement group = GetOrAddChild(data, QString::fromUtf8(g.element));
        for (int i = 0; i < blocks; ++i)
            AddChildText(group, QStringLiteral("N0%1").arg(i + 1), (sim.*g.field)[i].str());
    }
    AddChildText(data, QStringLiteral("個数"), sim.ICount.str());
    if (extra)
        extra(data);
    doc.saveOrThrow(path);
}

// Reads path into sim: false, sim unchanged, when the file is missing, not well-formed or of another root; the
// children of a group are taken by position, at most blocks of them.
template <class Sim, class Groups>
bool ReadSimFile(const QString &path, Sim &sim, const Groups &groups, int blocks,
                 const std::function<void(const QDomElement &data)> &extra = {})
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    platform::XmlDocument doc;
    if (!doc.load(path))
        return false;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QStringLiteral("マーシャル数値のみSIM"))
        return false;
    sim.SimName = GetChildText(root, QStringLiteral("データ名"));
    const QDomElement data = platform::xml::child(root, QStringLiteral("SIMデータ"));
    for (const auto &g : groups) {
        const QDomElement group = platform::xml::child(data, QString::fromUtf8(g.element));
        int k = 0;
        for (QDomElement c = group.firstChildElement(); !c.isNull() && k < blocks; c = c.nextSiblingElement(), ++k)
            (sim.*g.field)[k] = platform::xml::text(c);
    }
    sim.ICount = GetChildText(data, QStringLiteral("個数"));
    if (extra)
        extra(data);
    return true;
}

} // namespace leabsim
