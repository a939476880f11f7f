#include "registers/KikakuNameOrder.h"


bool KikakuBracketNumber(const QString &name, int &number)
{
    const int open = name.indexOf(QLatin1Char('['));
    const QString rest = open < 0 ? name : name.mid(open + 1);
    const int close = rest.indexOf(QLatin1Char(']'));
    const QString inside = close < 0 ? QString() : rest.left(close);
    bool ok = false;
    const int value = inside.toInt(&ok);
    if (ok)
        number = value;
    return ok;
}

void SortKikakuList(QStringList &names)
{
    constexpr int kNone = 65535;
    for (int i = 0; i < names.size(); ++i) {
        int current = kNone;
        KikakuBracketNumber(names.at(i), current);
        for (int a = i; a < names.size(); ++a) {
            int key = 0;
            if (KikakuBracketNumber(names.at(a), key) && key < current) {
                names.move(a, i);
                current = key;
            }
        }
    }
}
