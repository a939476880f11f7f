#include "registers/MaterialFileName.h"

#include "core/FileNames.h"

QString CheckMaterialFileName(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("材料名を選択してください。");
    if (!IsValidDataFileName(name))
        return QStringLiteral("材料名「%1」はファイル名に使えません。\n"
                              "\\ / : * ? \" < > | 、「..」、制御文字を含まない名前にしてください。")
            .arg(name);
    return QString();
}
