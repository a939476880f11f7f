#include "WindowClasses.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <map>

#include "platform/Dialogs.h"
#include "registers/TPlant.h"

QStringList WindowClassesOfSourceTree()
{
    std::map<QString, QString> baseOf;
    const QRegularExpression definition(QStringLiteral("\\bclass\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+([\\w:]+)"));
    QDirIterator it(QStringLiteral(KOBRANT_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = definition.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            baseOf[match.captured(1)] = match.captured(2).section(QStringLiteral("::"), -1);
        }
    }
    const QSet<QString> roots = {QStringLiteral("Form"), QStringLiteral("QDialog"), QStringLiteral("QMainWindow")};
    QStringList windows;
    for (const auto &[name, base] : baseOf) {
        QString n = name;
        for (int depth = 0; depth < 10 && baseOf.count(n); ++depth) {
            n = baseOf[n];
            if (roots.contains(n)) {
                windows << name;
                break;
            }
        }
    }
    return windows;
}

int RegisterFirstPlant()
{
    TPlant &p = Plant();
    p.Clear();
    p.PlantData.PlantName = QStringLiteral("第1プラント");
    p.PlantData.Batch = QStringLiteral("2000");
    p.PlantData.Hyojun = QStringLiteral("cbChecked");
    p.PutData2();
    p.Rslt.ZName = p.PlantData.PlantName;
    return platform::mrOk;
}
