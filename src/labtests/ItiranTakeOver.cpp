#include "labtests/ItiranTakeOver.h"

#include <QStringList>

namespace itiran {

int MitudoHeikinRow(const QString &Kotuzai, int k)
{
    static const int coarse[4] = {9, 14, 12, 16};
    static const int fine[4] = {8, 14, 11, 16};
    static const int other[4] = {8, 15, 12, 17};
    if (k < 0 || k > 3)
        return -1;
    if (Kotuzai == QLatin1String("0"))
        return coarse[k];
    if (Kotuzai == QLatin1String("1"))
        return fine[k];
    return other[k];
}

void ToMitudo(TItiranData &d, const TMitudoKyusui &m)
{
    for (int i = 0; i < 6; ++i) {
        d.Seijo[i] = QString();
        d.SeijoKikaku[i] = QString();
    }
    const QString kind = m.Kotuzai.str().trimmed();
    for (int k = 0; k < 4; ++k)
        d.Seijo[k] = m.SikenData[1][MitudoHeikinRow(kind, k)].str();
}

QStringList ToHuruiFurui(TItiranData &d, const QString &RyudoHeikinti, int Rows)
{
    for (auto &f : d.Furui)
        f = QString();
    const QStringList fields = RyudoHeikinti.split(QLatin1Char('\t'));
    QStringList shown;
    for (int r = 1; r <= Rows && r <= 19; ++r) {
        const QString t = r - 1 < fields.size() ? fields[r - 1].trimmed() : QString();
        bool ok = false;
        const double v = t.toDouble(&ok);
        const QString f = QString::number(ok ? v : 0.0, 'f', 1);
        if (r == Rows) { // the pan row
            const bool keep = !t.isEmpty() && f.toDouble() > 0;
            if (keep)
                d.Furui[r - 1] = f;
            shown << (keep ? f : QString());
        } else if (t.isEmpty()) {
            shown << QStringLiteral("-");
        } else {
            d.Furui[r - 1] = f;
            shown << f;
        }
    }
    return shown;
}

} // namespace itiran
