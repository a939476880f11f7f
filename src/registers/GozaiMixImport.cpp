#include "registers/GozaiMixImport.h"

#include <algorithm>
#include <optional>

#include <QFileInfo>

#include "core/DataFolders.h"
#include "core/NumberText.h"
#include "core/XmlNode.h"
#include "platform/DelphiFormat.h"
#include "platform/RegularFile.h"
#include "platform/XmlDocument.h"

namespace {

using platform::xml::child;

// The root "配合設計書" of the mix file of Name; null when there is no such file or root.
std::optional<QDomElement> mixRoot(const QString &Name, platform::XmlDocument &doc)
{
    if (Name.isEmpty())
        return std::nullopt;
    const QString path = GozaiMixFilePath(Name);
    if (!platform::existsAt(path) || !doc.load(path))
        return std::nullopt;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QStringLiteral("配合設計書"))
        return std::nullopt;
    return root;
}

QString childText(const QDomElement &node, const QString &name)
{
    return node.isNull() ? QString() : GetChildText(node, name);
}

} // namespace

QString GozaiMixFilePath(const QString &Name) { return GetMixDataFolder() + Name + QStringLiteral(".XGoz"); }

QString GetPlantName(const QString &Name)
{
    platform::XmlDocument doc;
    const auto root = mixRoot(Name, doc);
    return root ? childText(child(*root, QStringLiteral("プラント情報")), QStringLiteral("プラント名")) : QString();
}

QList<TSotoTenkaImport> GetSotoTenka(const QString &Name)
{
    platform::XmlDocument doc;
    const auto root = mixRoot(Name, doc);
    if (!root)
        return {};
    QString names[3], kinds[3], ratios[3];
    for (int k = 0; k < 3; ++k) {
        const QDomElement additive = child(*root, QStringLiteral("添加材料%1").arg(k + 1));
        names[k] = childText(additive, QStringLiteral("データ名"));
        kinds[k] = childText(child(additive, QStringLiteral("試験値")), QStringLiteral("区分"));
    }
    const QDomElement table = child(child(*root, QStringLiteral("配合データ")), QStringLiteral("最終現場配合表"));
    // The table's rows "データ1" … come before four closing elements.
    const int n = table.isNull() ? 0 : int(table.childNodes().size());
    for (int r = 1; r <= n - 4; ++r) {
        const QDomElement row = child(table, QStringLiteral("データ%1").arg(r));
        const QString rowName = childText(row, QStringLiteral("ビンまたは材料名"));
        for (int k = 0; k < 3; ++k)
            if (!names[k].isEmpty() && rowName == names[k])
                ratios[k] = childText(row, QStringLiteral("混合物配合"));
    }
    QList<TSotoTenkaImport> out;
    for (int k = 0; k < 3; ++k)
        if (!names[k].isEmpty() && !ratios[k].isEmpty() && kinds[k] != QStringLiteral("1"))
            out.append({names[k], ratios[k]});
    return out;
}

bool GetKuuchuJuryoRange(const QString &Name, QString &Range)
{
    platform::XmlDocument doc;
    const auto root = mixRoot(Name, doc);
    if (!root)
        return false;
    const QDomElement marshall = child(child(*root, QStringLiteral("配合データ")), QStringLiteral("マーシャル試験"));
    double lo = 0, hi = 0;
    bool any = false;
    for (const char *set : {"マーシャルデータ10", "マーシャルデータ12"}) {
        const QDomElement masses = child(child(marshall, QString::fromUtf8(set)), QStringLiteral("空中重量"));
        const int n = masses.isNull() ? 0 : int(masses.childNodes().size());
        for (int i = 1; i <= n; ++i) {
            const QString text = childText(masses, QStringLiteral("K%1").arg(i));
            if (text.isEmpty())
                continue;
            const double v = StrToFloatOrZero(text);
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
    }
    if (any)
        Range = platform::FloatToStr(lo) + QLatin1Char('_') + platform::FloatToStr(hi);
    return any;
}
