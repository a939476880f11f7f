/*
 * Finds the design steps whose results no longer match their inputs, and asks the user before such
 * results are used. The constructor compares each step's stored stamp with a fingerprint of its
 * present inputs, in enumerator order, and carries staleness forward to later steps; the
 * out-of-date queries then read the list it built. ConfirmUse and ConfirmUseBefore build a new
 * object from the mix at each call and hand their question to AskOnce, which records a yes in the
 * mix's Stamps. The list is a snapshot, so a later change to the mix needs a new object.
 */
#include "app/DesignFreshness.h"

#include <algorithm>

#include <QApplication>
#include <QCryptographicHash>

#include "app/MixRecordChecks.h"
#include "core/SettingsStore.h"
#include "platform/Dialogs.h"
#include "record/TIPData.h"
#include "record/TPrintHaigoritu.h"

TDesignFreshness::TDesignFreshness(const TIPData &d, const TDesignStamps &stamps, bool withSetAs)
{
    // Fingerprints, applicability, results and decisions are all judged on this one form of the
    // record, not on d itself.
    const auto kept = MixRecordAsFileKeepsIt(d);
    const auto fingerprints = DesignStepInputFingerprints(*kept);
    bool before = false; // a step before is out of date
    for (int s = 0; s < kDesignStepCount; ++s) {
        const auto step = TDesignStep(s);
        const QString &stamp = stamps.of(step);
        // A step passed over here leaves the flag before as it was: it is not stale itself and
        // does not make later steps stale.
        if (stamp.isEmpty() || !StepApplies(*kept, step, withSetAs) || !DesignStepHasResults(*kept, step))
            continue;
        // With stamps that match at steps 0 and 2 but differ at step 1, steps 1 and 2 both become
        // stale, since step 2 may rest on results of step 1. The recomputable step can be set only
        // while the list is empty, so only by the earliest stale step; if that one needs the user,
        // no later step takes its place.
        if (before || stamp != fingerprints[size_t(s)]) {
            // A step holding figures the user typed over its computation is walked, as a decision is.
            if (stale_.empty() && Recomputable(step) && stamps.decidedAsNow(*kept, step) &&
                !stamps.holdsOwnFigures(step))
                firstRecomputable_ = step;
            if (stamps.holdsOwnFigures(step))
                ownFigures_.push_back(step);
            stale_.push_back(step);
            before = true;
        }
    }
}

// A step added to the enumeration counts as not recomputable until it is listed here.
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

// Strictly before: with steps 3 and 5 stale, asking for step 5 gives only step 3. The result keeps
// the walking order.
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

// Counts filled asphalt amounts wherever they stand among the nine places, so gaps do not matter:
// places 0, 2 and 5 filled give 3. Blanks alone count as empty.
int TDesignFreshness::LabSeriesCount(const TIPData &d)
{
    int n = 0;
    for (int i = 0; i < 9; ++i)
        n += d.IMrs.IMrsData[i].IAsRyo.str().trimmed().isEmpty() ? 0 : 1;
    return n;
}

// Only the exact text "True" turns it on; an absent setting or "true" reads as off.
bool TDesignFreshness::FaSetting()
{
    return ReadSettingString(QStringLiteral("HaigouFASaiKeisan")) == QStringLiteral("True");
}

// Whether the design has this step at all; a step that does not apply is never reported stale,
// even if it still has a stamp.
bool TDesignFreshness::StepApplies(const TIPData &d, TDesignStep step, bool withSetAs)
{
    switch (step) {
    case TDesignStep::SaiTenkaryo:
        return RCheck(d) && (!d.SaiseiTenkaKikaku.TenkaName.isEmpty() || !d.AtsuKeisu.isEmpty());
    case TDesignStep::MrsZuhyo: return LabSeriesCount(d) >= 3;
    // Two filled series are too few for this step, three are enough.
    case TDesignStep::SetAsKotuHaigo:
        // The setting is read here as well, so passing withSetAs as true does not bring the step
        // in while the setting is off.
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

// Unlike the static Names, this marks the stale steps that hold figures the user typed, which it
// knows from the constructor's walk.
QString TDesignFreshness::names(const std::vector<TDesignStep> &steps) const
{
    QStringList lines;
    for (TDesignStep s : steps)
        lines << QStringLiteral("・") + Title(s) +
                     (std::find(ownFigures_.begin(), ownFigures_.end(), s) != ownFigures_.end()
                          ? QStringLiteral("（入力した値があるため、計算し直していません）")
                          : QString());
    return lines.join(QLatin1Char('\n'));
}

// Returns true when the user agrees, now or earlier for the same cause. The question text is part
// of the cause, so another action or another list of steps is asked about anew.
bool TDesignFreshness::AskOnce(TPrintHaigoritu &mix, const QString &question)
{
    // The cause: the question (which names what it is about) and the design as it stands, every figure included.
    QCryptographicHash cause(QCryptographicHash::Sha1);
    cause.addData(question.toUtf8());
    // Hashes the record's raw bytes, so TIPData must hold its data in itself: a pointer member
    // would add an address, not the figures behind it.
    cause.addData(QByteArrayView(reinterpret_cast<const char *>(&mix.PData), qsizetype(sizeof(TIPData))));
    for (int s = 0; s < kDesignStepCount; ++s)
        cause.addData(mix.Stamps.of(TDesignStep(s)).toLatin1());
    const QString key = QString::fromLatin1(cause.result().toHex());
    if (mix.Stamps.answeredFor(question, key))
        return true;
    QApplication::beep();
    if (!platform::Dialogs::yesNo(question))
        return false;
    // Only a yes is recorded; after a no the same question comes up again at the next try.
    mix.Stamps.setAnswered(question, key, false);
    return true;
}

bool TDesignFreshness::ConfirmUse(TPrintHaigoritu &mix, const QString &action)
{
    const TDesignFreshness freshness(mix);
    if (freshness.outOfDate().empty())
        return true;
    return AskOnce(mix, QStringLiteral("次の段階の結果は、入力が変わった後に計算し直されていません。\n%1\n"
                                       "これらの段階を歩き直すまで、その結果の値（表と図）は入力の変わる前のままです。\n"
                                       "このまま%2しますか？")
                            .arg(freshness.names(freshness.outOfDate()), action));
}

// Looks only at steps before the shown one; the shown step being stale itself raises no question
// here.
bool TDesignFreshness::ConfirmUseBefore(TPrintHaigoritu &mix, const QString &action, TDesignStep shown)
{
    const TDesignFreshness freshness(mix);
    const std::vector<TDesignStep> stale = freshness.outOfDateBefore(shown);
    if (stale.empty())
        return true;
    return AskOnce(mix, QStringLiteral("この画面の計算は、次の段階の結果を使っています。それらは入力が変わった後に"
                                       "計算し直されていません。\n%1\n"
                                       "この画面の値は、それらの段階の入力の変わる前の値から計算したものです。\n"
                                       "このまま%2しますか？")
                            .arg(freshness.names(stale), action));
}
