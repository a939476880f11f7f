#include "registers/MaterialFileName.h"

QString CheckMaterialFileName(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("材料名を選択してください。");
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    bool bad = name.contains(QStringLiteral(".."));
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c) || c.category() == QChar::Other_Control)
            bad = true;
    }
    if (bad)
        return QStringLiteral("材料名「%1」はファイル名に使えません。\n"
                              "\\ / : * ? \" < > | 、「..」、制御文字を含まない名前にしてください。")
            .arg(name);
    return QString();
}
