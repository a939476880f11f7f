#pragma once
#include <functional>

#include <QDomElement>
#include <QFileInfo>
#include <QString>

#include "core/KeyedFiles.h"
#include "core/StoredName.h"
#include "core/XmlNode.h"
#include "platform/CommandGuard.h"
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

// After the file of key was written in place of REPLACED (files.fileOf(key) before the write): REPLACED, when an
// older program wrote it under the name with blanks around it, goes; the key's twins stay, said
// (KeyedFiles::removeOlderFiles); raises platform::CommandError naming the one that cannot go.
inline void RemoveOlderFiles(const KeyedFiles &files, const QString &key, const QString &replaced)
{
    if (QString why; key == StoredNameOf(key) && !files.removeOlderFiles(key, replaced, &why))
        throw platform::CommandError(QStringLiteral("シミュレーション「%1」の%2").arg(key, why));
}

// Reads path into sim: false, sim unchanged, when there is no such file. A file that is there but not well-formed
// or of another root raises platform::XmlError naming it, sim unchanged: a simulation that cannot be read is said,
// never taken for a missing one. The children of a group are taken by position, at most blocks of them.
template <class Sim, class Groups>
bool ReadSimFile(const QString &path, Sim &sim, const Groups &groups, int blocks,
                 const std::function<void(const QDomElement &data)> &extra = {})
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const auto unreadable = [&path] {
        return platform::XmlError(QStringLiteral("シミュレーションのファイル「%1」は読み込めません。壊れているか、"
                                                 "別の種類のファイルです。表示中のデータは変更していません。")
                                      .arg(QFileInfo(path).fileName()));
    };
    platform::XmlDocument doc;
    if (!QFileInfo(path).isFile() || !doc.load(path))
        throw unreadable();
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QStringLiteral("マーシャル数値のみSIM"))
        throw unreadable();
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
