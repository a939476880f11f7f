#include "app/DesignFreshness.h"

#include <algorithm>

#include <QApplication>

#include "app/MixRecordChecks.h"
#include "core/SettingsStore.h"
#include "platform/Dialogs.h"
#include "record/TPrintHaigoritu.h"

TDesignFreshness::TDesignFreshness(const TIPData &d, const TDesignStamps &stamps, bool withSetAs)
{
    const auto kept = MixRecordAsFileKeepsIt(d);
    bool before = false; // a step before is out of date
    for (int s = 0; s < kDesignStepCount; ++s) {
        const auto step = TDesignStep(s);
        const QString &stamp = stamps.of(step);
        if (stamp.isEmpty() || !StepApplies(*kept, step, withSetAs) || !DesignStepHasResults(*kept, step))
            continue;
        if (before || stamp != DesignStepInputFingerprint(*kept, step)) {
            if (stale_.empty() && Recomputable(step) && stamps.decidedAsNow(*kept, step))
                firstRecomputable_ = step;
            stale_.push_back(step);
            before = true;
        }
    }
}

bool TDesignFreshness::Recomputable(TDesignStep step)
{
    switch (step) {
    case TDesignStep::Hijyuhosei:
    case TDesignStep::SinAsRyo:
    case TDesignStep::Saiyohijyu:
    case TDesignStep::RironMax:
    case TDesignStep::Mrs:
    case TDesignStep::Situnai:
    case TDesignStep::MrsSetAs:
    case TDesignStep::GenbaHaigoHyo:
    case TDesignStep::MrsPlant:
    case TDesignStep::SaisyuGenbaHaigoHyo: return true;
    default: return false;
    }
}

TDesignFreshness::TDesignFreshness(const TPrintHaigoritu &mix) : TDesignFreshness(mix.PData, mix.Stamps, FaSetting())
{
}

std::vector<TDesignStep> TDesignFreshness::outOfDateBefore(TDesignStep step) const
{
    std::vector<TDesignStep> steps;
    for (TDesignStep s : stale_)
        if (int(s) < int(step))
            steps.push_back(s);
    return steps;
}

bool TDesignFreshness::isOutOfDate(TDesignStep step) const
{
    return std::find(stale_.begin(), stale_.end(), step) != stale_.end();
}

int TDesignFreshness::LabSeriesCount(const TIPData &d)
{
    int n = 0;
    for (int i = 0; i < 9; ++i)
        n += d.IMrs.IMrsData[i].IAsRyo.str().trimmed().isEmpty() ? 0 : 1;
    return n;
}

bool TDesignFreshness::FaSetting()
{
    return ReadSettingString(QStringLiteral("HaigouFASaiKeisan")) == QStringLiteral("True");
}

bool TDesignFreshness::StepApplies(const TIPData &d, TDesignStep step, bool withSetAs)
{
    switch (step) {
    case TDesignStep::SaiTenkaryo:
        return RCheck(d) && (!d.SaiseiTenkaKikaku.TenkaName.isEmpty() || !d.AtsuKeisu.isEmpty());
    case TDesignStep::MrsZuhyo: return LabSeriesCount(d) >= 3;
    case TDesignStep::SetAsKotuHaigo:
        return withSetAs && LabSeriesCount(d) >= 3 && !d.IRironMax.IFbyA.isEmpty() && FaSetting();
    case TDesignStep::SikenneriChusyutu: return RCheck(d);
    default: return true;
    }
}

QString TDesignFreshness::Title(TDesignStep step)
{
    switch (step) {
    case TDesignStep::Mokuhyoryudo: return QStringLiteral("目標粒度の設定");
    case TDesignStep::KotuHaigo: return QStringLiteral("骨材配合率の設定");
    case TDesignStep::Hijyuhosei: return QStringLiteral("比重補正");
    case TDesignStep::SaiTenkaryo: return QStringLiteral("再生添加量の計算");
    case TDesignStep::SinAsRyo: return QStringLiteral("新アスファルト量の計算");
    case TDesignStep::Saiyohijyu: return QStringLiteral("計算に用いる材料の密度");
    case TDesignStep::RironMax: return QStringLiteral("理論最大密度の計算");
    case TDesignStep::Mrs: return QStringLiteral("マーシャル安定度試験");
    case TDesignStep::MrsZuhyo: return QStringLiteral("マーシャル試験結果図表");
    case TDesignStep::SetAsKotuHaigo: return QStringLiteral("設定AS量における骨材配合率の設定");
    case TDesignStep::Situnai: return QStringLiteral("設定アスファルト量における室内配合");
    case TDesignStep::MrsSetAs: return QStringLiteral("設定アスファルト量のマーシャル安定度試験");
    case TDesignStep::GenbaHaigoSiken: return QStringLiteral("現場配合試験");
    case TDesignStep::GenbaHaigoHyo: return QStringLiteral("現場配合表");
    case TDesignStep::SikenneriChusyutu: return QStringLiteral("試験練り混合物の抽出試験");
    case TDesignStep::MrsPlant: return QStringLiteral("試験練りのマーシャル安定度試験");
    case TDesignStep::SaisyuGenbaHaigoHyo: return QStringLiteral("最終現場配合表");
    }
    return {};
}

QString TDesignFreshness::Names(const std::vector<TDesignStep> &steps)
{
    QStringList lines;
    for (TDesignStep s : steps)
        lines << QStringLiteral("・") + Title(s);
    return lines.join(QLatin1Char('\n'));
}

bool TDesignFreshness::ConfirmUse(const TPrintHaigoritu &mix, const QString &action)
{
    const TDesignFreshness freshness(mix);
    if (freshness.outOfDate().empty())
        return true;
    QApplication::beep();
    return platform::Dialogs::yesNo(
        QStringLiteral("次の段階の結果は、入力が変わった後に計算し直されていません。\n%1\n"
                       "これらの段階を歩き直すまで、表と図には入力の変わる前の値が残ります。\n"
                       "このまま%2しますか？")
            .arg(Names(freshness.outOfDate()), action));
}
