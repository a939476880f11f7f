/*
 * Carries the second method from the mix file's temperatures to the results table, keeping nothing
 * between calls. LeabShikenSeries2 must run before LeabKekka2, since the table copies the texts
 * that the series computation leaves in each block. The block arithmetic and the compaction degree
 * come from the first method's functions, so a change there alters both methods.
 */
#include "calc/leab/LeabMarshall2.h"

#include <QStringList>

#include "calc/leab/LeabMarshall.h"
#include "core/NumberText.h"
#include "platform/DelphiFormat.h"
#include "record/LeabRecords.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::N;
QString Lower10(const QString &s)
{
    // An empty bound stays empty, because subtracting from it would turn the open side of "_170"
    // into a temperature.
    return s.isEmpty() ? s : platform::FloatToStr(N(s) - 10);
}
} // namespace

QString LeabShikiNarashi(const QString &s)
{
    if (s.isEmpty())
        return {};
    const int cut = s.indexOf(QLatin1Char('_'));
    if (cut < 0)
        return Lower10(s);
    return Lower10(s.left(cut)) + QLatin1Char('_') + Lower10(s.mid(cut + 1));
}

QString GetKongouOndo(const QString &GName)
{
    const QString after = LeabMixElement(GName, {QStringLiteral("アスファルト"), QStringLiteral("試験値"),
                                                  QStringLiteral("混合後"), QStringLiteral("混合粘度")});
    if (!after.isEmpty())
        return after;
    return LeabMixElement(GName, {QStringLiteral("アスファルト"), QStringLiteral("試験値"), QStringLiteral("新アス"),
                                  QStringLiteral("混合粘度")});
}

QString GetShikiNarashiOndo(const QString &GName) { return LeabShikiNarashi(GetKongouOndo(GName)); }

QString LeabSeriesOndo(double ondo, int i) { return platform::FloatToStr(ondo - 10.0 * i); }

void LeabSetOndo2(TIMrsLEAB2 &m, const QString &ondoMaxText, double ondo)
{
    m.IOndoMax = ondoMaxText;
    // The first series decides for all five: once it has a temperature, even empty later ones stay
    // as they are. Otherwise a maximum of 180 gives 180, 170, 160, 150 and 140.
    if (ondo <= 0 || !m.IMrsDataTsujyou[0].IOndo.str().isEmpty())
        return;
    for (int i = 0; i < 5; ++i)
        m.IMrsDataTsujyou[i].IOndo = LeabSeriesOndo(ondo, i);
}

QString LeabShikenSeries2(TIMrsLEAB2 &m, double keisu)
{
    QString why;
    // Every series is computed even after one has given a reason, so that no block keeps older
    // figures; only the first reason is kept.
    for (int i = 0; i < 5; ++i)
        if (const QString w = LeabKeisan(m.IMrsDataTsujyou[i], m, keisu); why.isEmpty() && !w.isEmpty())
            why = QStringLiteral("ＬＥＡＢ%1：").arg(i + 1) + w;
    return why.isEmpty() ? LeabPlantDensityImpossible(m.IPlantMitsudo) : why;
}

void LeabKekka2(TIMrsLEAB2 &m, const QString &anteido, const QString &fllow)
{
    for (int i = 0; i < 5; ++i) {
        const TIMrsDataLEAB &s = m.IMrsDataTsujyou[i];
        m.IMrsKekkaTsujyoOndo[i] = s.IOndo.str();
        m.IMrsKekkaTsujyoShimekatamedo[i] = LeabShimekatamedo(s.IJituMituHeikin, m.IPlantMitsudo);
        m.IMrsKekkaTsujyoMitsudo[i] = s.IJituMituHeikin.str();
        m.IMrsKekkaTsujyoKugeki[i] = s.IKugekiritu.str();
        m.IMrsKekkaTsujyoHouwado[i] = s.IHowado.str();
        m.IMrsKekkaTsujyoAnteido[i] = s.IAnteidoHeikin.str();
        m.IMrsKekkaTsujyoFllow[i] = s.IFllowHeikin.str();
    }
    m.IMrsKekkaSyosai2[1] = LeabShimekatameRange(m.IShimekatameMokuhyo);
    m.IMrsKekkaSyosai2[5] = anteido;
    m.IMrsKekkaSyosai2[6] = fllow;
}

bool LeabAtsusaOk(const QString &thickness)
{
    if (thickness.trimmed().isEmpty())
        return true;
    const double t = N(thickness);
    return t > 6.21 && t < 6.49;
}
