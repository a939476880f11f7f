/*
 * Compares the stored Marshall results with their criteria and turns failures into Japanese
 * messages; it also holds back printing when stored results are impossible. The functions that
 * return text leave the showing to their callers, so the same findings can be used without a
 * dialog.
 */
#include "app/MarshallCheck.h"

#include "calc/marshall/TMrs.h"
#include "core/RangeText.h"
#include "platform/Dialogs.h"
#include "record/TIPData.h"

QStringList MarshallResultProblems(const TIPData &d)
{
    const TIMrsData &lab = d.IMrs.IMrsData[9];
    const TIMrsData &plant = d.IMrs.IMrsData[11];
    struct Property {
        const char *label;
        QString criterion, labValue, plantValue;
    };
    // The first six criteria come from the chart record in index order. Residual stability
    // differs: its criterion is in the mixture standard and its two values lie beside the blocks,
    // not in them.
    const Property properties[] = {
        {"密度", d.IMrsZuhyo.IKijun[0], lab.IJituMituHeikin, plant.IJituMituHeikin},
        {"空隙", d.IMrsZuhyo.IKijun[1], lab.IKugekiritu, plant.IKugekiritu},
        {"飽和度", d.IMrsZuhyo.IKijun[2], lab.IHowado, plant.IHowado},
        {"安定度", d.IMrsZuhyo.IKijun[3], lab.IAnteidoHeikin, plant.IAnteidoHeikin},
        {"フロー値", d.IMrsZuhyo.IKijun[4], lab.IFllowHeikin, plant.IFllowHeikin},
        {"S/F", d.IMrsZuhyo.IKijun[5], lab.ISByF, plant.ISByF},
        {"残留安定度", d.KonGouKikaku.Kikakuti2[6], d.IMrs.ISitunaiZanAntei, d.IMrs.IPlantZanAntei},
    };
    QStringList problems;
    for (const Property &p : properties) {
        const QString what = QStringLiteral("「") + QString::fromUtf8(p.label) + QStringLiteral("と規格」を確認してください。");
        if (!IsInKikakuRange(p.criterion, p.labValue))
            problems << QStringLiteral("室内マーシャルの") + what;
        // Tested independently of the laboratory value, so a flow value out of range in both
        // blocks gives two messages.
        if (!IsInKikakuRange(p.criterion, p.plantValue))
            problems << QStringLiteral("プラントマーシャルの") + what;
    }
    return problems;
}

void MarshallResultCheck(const TIPData &d)
{
    for (const QString &message : MarshallResultProblems(d))
        platform::Dialogs::information(message);
}

QString MarshallStoredResultsNote(const TIPData &d)
{
    // An empty list must give an empty text, since ConfirmStoredMarshallResults reads emptiness as
    // permission to print.
    const QStringList lines = MrsStoredImpossible(d);
    if (lines.isEmpty())
        return {};
    return QStringLiteral("保存されているマーシャル試験の結果に、試験では得られない値があります。マーシャル試験を開いて"
                          "計算し直してください（供試体の入力から求め直します）。\n%1")
        .arg(lines.join(QLatin1Char('\n')));
}

bool ConfirmStoredMarshallResults(const TIPData &d)
{
    const QString note = MarshallStoredResultsNote(d);
    if (note.isEmpty())
        return true;
    platform::Dialogs::warning(note + QStringLiteral("\nこのため印刷しません。"));
    return false;
}
