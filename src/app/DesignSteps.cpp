#include "app/DesignSteps.h"

#include <algorithm>

#include <QApplication>
#include <QLineEdit>

#include "app/AtsuretsuPresets.h"
#include "app/DesignFreshness.h"
#include "app/MixRecordChecks.h"
#include "app/TDesignStepWindows.h"
#include "app/TSummaryGrids.h"
#include "calc/TDesignStepForm.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TFormMrsZuhyo.h"
#include "calc/mix/DensityChecks.h"
#include "calc/mix/TFormHijyuhosei.h"
#include "calc/mix/TFormKotuHaigo.h"
#include "calc/mix/TFormMokuhyoryudo.h"
#include "calc/mix/TFormSaiTenkaryo.h"
#include "calc/mix/TFormSaiyohijyu.h"
#include "calc/mix/TFormSinAsRyo.h"
#include "calc/mix/TFormSitunai.h"
#include "calc/mix/THijyuHosei.h"
#include "calc/mix/TSaitenkaryo.h"
#include "calc/mix/TfNewRironMax2.h"
#include "calc/mix/TfSetAsKotuHaigoUnit.h"
#include "calc/sitemix/TFormGenbaHaigoHyo2.h"
#include "calc/sitemix/TFormGenbaHaigoSiken.h"
#include "calc/sitemix/TFormSaisyuGenbaHaigoHyo2.h"
#include "calc/sitemix/TFormSikenneriChusyutu.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/XmlDocument.h"
#include "record/MixFileError.h"
#include "record/TPrintHaigoritu.h"

using platform::Dialogs;

namespace {

constexpr int kLabSeries = 9;      // Marshall series 0 to 8: the asphalt contents of the lab test
constexpr int kSetAsSeries = 9;    // the standard lab test at the set asphalt content
constexpr int kPlantSeries = 11;   // the plant test

bool isFaSetting() { return TDesignFreshness::FaSetting(); }

bool isBlank(const QString &s)
{
    return s.trimmed().isEmpty();
}

} // namespace

TDesignSteps::TDesignSteps(TDesignStepsHost &host, TPrintHaigoritu &mix) : host_(host), mix_(mix), d_(mix.PData) {}

// --- entry buttons ------------------------------------------------------------------------------------------------

void TDesignSteps::Start(TDesignEntry entry)
{
    if (entry == TDesignEntry::DataInput) {
        host_.CopyGozaiToDB();
        host_.SetHaigoHyoTitle();
    }
    const bool all = entry == TDesignEntry::DataInput || entry == TDesignEntry::GoseiRyudo;
    TDesignStepWindows windows(host_.stepOwner(), all);
    switch (entry) {
    case TDesignEntry::DataInput: {
        // The indirect-tensile values of this design become the ones "入力値再取得" brings back.
        StoreAtsuretsuValues(host_.atsuBoxTexts());
        if (isFaSetting())
            RunDesignStepsFA(windows, 1);
        else
            RunDesignSteps(windows, 1);
        break;
    }
    case TDesignEntry::GoseiRyudo:
        RunDesignSteps(windows, 2);
        break;
    case TDesignEntry::MrsSeijo:
    case TDesignEntry::HotBinRyudo:
        // The density correction is not run, so its adopted blend comes from the record.
        FillSaiyoHaigoritu(d_, HijyuHosei());
        RunDesignSteps(windows, entry == TDesignEntry::MrsSeijo ? 8 : 12);
        break;
    }
}

void TDesignSteps::FillSaiyoHaigoritu(const TIPData &d, THijyuHosei &h)
{
    h.FromRecord(d);
}

// --- drivers ------------------------------------------------------------------------------------------------------

void TDesignSteps::RunDesignSteps(TDesignStepWindows &windows, int entry)
{
    run(windows, entry, false);
}

void TDesignSteps::RunDesignStepsFA(TDesignStepWindows &windows, int entry)
{
    run(windows, entry, true);
}

bool TDesignSteps::startChecks()
{
    const auto refuse = [](const QString &text) {
        QApplication::beep();
        Dialogs::warning(text);
        return false;
    };
    if (d_.Plant.PlantName.isEmpty())
        return refuse(QStringLiteral("プラント情報を登録して下さい"));
    if (host_.mixNameBoxText().isEmpty())
        return refuse(QStringLiteral("混合物名を入力して下さい"));
    if (KotuzaiCount(d_) > 10)
        return refuse(QStringLiteral("組付する材料は10個迄です"));
    return true;
}

void TDesignSteps::run(TDesignStepWindows &windows, int entry, bool withSetAs)
{
    withSetAs_ = withSetAs;
    steps_ = {Step::Mokuhyoryudo, Step::KotuHaigo,  Step::Hijyuhosei, Step::SaiTenkaryo,
              Step::SinAsRyo,     Step::Saiyohijyu, Step::RironMax,   Step::Mrs,
              Step::MrsZuhyo};
    if (withSetAs)
        steps_.push_back(Step::SetAsKotuHaigo);
    steps_.insert(steps_.end(), {Step::Situnai, Step::MrsSetAs, Step::GenbaHaigoSiken, Step::GenbaHaigoHyo,
                                 Step::SikenneriChusyutu, Step::MrsPlant, Step::SaisyuGenbaHaigoHyo});

    if (!startChecks())
        return;
    recomputed_.clear();
    host_.CopyGozaiToDB();
    keepBefore_ = host_.entriesUnsaved() && mix_.FlgGetDataXML(d_.KongoubutuName);
    if (keepBefore_) {
        before_.take(d_);
        stampsBefore_ = mix_.Stamps;
    }
    if (entry > 1)
        RecomputeOutOfDate(windows);
    if (!entryChecks(entry))
        return;

    const int last = int(steps_.size());
    int current = entry;
    stored_.clear();
    leftInRecord_.clear();
    while (current >= entry && current > 0 && current <= last) {
        const Step step = steps_[current - 1];
        TDesignStepForm *window = windowOf(windows, step);
        if (!window)
            break;
        window->SetDesignRefusal(designRefusal(step));
        beforeShow(windows, step);
        // At the end of the program by a signal the window's entries go into the record as "次へ＞" stores them:
        // they are the step's results then, as after "残す".
        // The window still shows them (a computation unseen on it would replace what it shows): taken to hold figures
        // of the user's own, so that a walk of the restored design asks before computing over them.
        window->KeptAtEnd = [this, step] {
            noteStored(step);
            copyResults(step);
            mix_.Stamps.stamp(d_, step);
            mix_.Stamps.markOwnFigures(step, true);
            host_.MarkOutOfDate();
        };
        const int result = window->showModal();
        window->KeptAtEnd = nullptr;
        // The stamp is taken once the driver's own copies after the step are made: its results then stand on the
        // inputs the step was given.
        if (result == platform::mrOk) {
            noteStored(step);
            current = afterOk(windows, step, current);
            stampStored(windows, step);
        } else if (result == platform::mrRetry) {
            if (window->entriesKept()) {
                // Left back with its entries kept ("残す"): stored as by "次へ＞", and the summary sheet shows them.
                noteStored(step);
                afterOk(windows, step, current);
                stampStored(windows, step);
            } else if (window->changedMix()) {
                // Left back with what its commands computed still in the record: a save writes it too. Its results
                // are not confirmed (a window stores part of them only on "次へ＞"): the step keeps the stamp it
                // had, so it is computed again or named like any step out of date.
                noteLeftInRecord(step);
            }
            current = current == 1 ? 0 : afterRetry(step, current);
        } else {
            // Closed, its entries kept in the record: the summary sheet shows them as after "次へ＞", and the run
            // ends.
            if (result == platform::mrCancel && window->entriesKept()) {
                noteStored(step);
                afterOk(windows, step, current);
                stampStored(windows, step);
            }
            current = 0;
        }
        if (step == Step::MrsSetAs || step == Step::MrsPlant)
            host_.MarshallCheck();
    }
    askSave(windows);
    // Whatever the save question's answer left in the record, the grids' marks are those of its stamps.
    host_.MarkOutOfDate();
}

bool TDesignSteps::RecomputeOutOfDate(TDesignStepWindows &windows)
{
    bool any = false;
    // Each step computed again is stamped, so the judge goes on from the step after it; the steps are finitely many.
    for (int guard = 0; guard < kDesignStepCount; ++guard) {
        const std::optional<Step> step = TDesignFreshness(d_, mix_.Stamps, withSetAs_).firstRecomputable();
        if (!step || !windowOf(windows, *step))
            break;
        // The steps after the density correction read the blend it adopted, as a run entered later does.
        if (!any && *step != Step::Hijyuhosei)
            FillSaiyoHaigoritu(d_, HijyuHosei());
        if (!RecomputeStep(windows, *step))
            break;
        if (std::find(recomputed_.begin(), recomputed_.end(), *step) == recomputed_.end())
            recomputed_.push_back(*step);
        any = true;
    }
    if (any) {
        host_.CopyGozaiToDB();
        host_.MarkOutOfDate();
    }
    return any;
}

bool TDesignSteps::RecomputeStep(TDesignStepWindows &windows, Step step)
{
    TDesignStepForm *window = windowOf(windows, step);
    if (!window)
        return false;
    window->SetDesignRefusal(designRefusal(step));
    beforeShow(windows, step);
    // Only what the step stores changes: a window that computes more (the Marshall window computes every series)
    // leaves the results of the other steps as they are, so that a step named as keeping its figures keeps them.
    const auto before = std::make_unique<TIPData>(d_);
    if (!window->RecomputeUnseen())
        return false;
    const auto computed = std::make_unique<TIPData>(d_);
    d_ = *before;
    CopyDesignStepResults(d_, *computed, step);
    copyResults(step);
    mix_.Stamps.stamp(d_, step);
    return true;
}

bool TDesignSteps::holdsOwnFigures(TDesignStepWindows &windows, Step step)
{
    // What the window stored against what it computes from the same inputs: a step whose figures a computation would
    // change holds entries of the user's own over its computation.
    TDesignStepForm *window = windowOf(windows, step);
    if (!window || !TDesignFreshness::Recomputable(step))
        return false;
    const auto stored = std::make_unique<TIPData>(d_);
    const THijyuHosei adopted = HijyuHosei();
    const auto putBack = [&] {
        d_ = *stored;
        HijyuHosei() = adopted;
    };
    // A window that stored its results from these inputs a moment ago but cannot compute them unseen holds a value
    // of the user's that the computation would ask about or cannot give (a density typed for a material without
    // one).
    bool own = false;
    try {
        own = !window->RecomputeUnseen() || DesignStepResults(d_, step) != DesignStepResults(*stored, step);
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
    return own;
}

void TDesignSteps::stampStored(TDesignStepWindows &windows, Step step)
{
    mix_.Stamps.stamp(d_, step);
    mix_.Stamps.markOwnFigures(step, holdsOwnFigures(windows, step));
    host_.MarkOutOfDate();
}

bool TDesignSteps::ConfirmUse(const QString &action)
{
    withSetAs_ = isFaSetting();
    if (TDesignFreshness(d_, mix_.Stamps, withSetAs_).firstRecomputable()) {
        TDesignStepWindows windows(host_.stepOwner(), true);
        RecomputeOutOfDate(windows);
    }
    return TDesignFreshness::ConfirmUse(mix_, action);
}

bool TDesignSteps::entryChecks(int entry)
{
    if (entry <= 1 || entry > int(steps_.size()))
        return true;
    const std::vector<Step> stale = TDesignFreshness(d_, mix_.Stamps, withSetAs_).outOfDateBefore(steps_[entry - 1]);
    if (stale.empty())
        return true;
    QApplication::beep();
    return Dialogs::yesNo(QStringLiteral("次の段階の結果は、入力が変わった後に計算し直されていません。\n%1\n"
                                         "この段階からの計算はそれらの古い結果を使います。\n"
                                         "「データ入力」から歩き直さずに続けますか？")
                              .arg(TDesignFreshness::Names(stale)));
}

int TDesignSteps::stepNumber(Step step) const
{
    for (int i = 0; i < int(steps_.size()); ++i)
        if (steps_[i] == step)
            return i + 1;
    return 0;
}

TDesignStepForm *TDesignSteps::windowOf(TDesignStepWindows &w, Step step) const
{
    switch (step) {
    case Step::Mokuhyoryudo: return w.FormMokuhyoryudo;
    case Step::KotuHaigo: return w.FormKotuHaigo;
    case Step::Hijyuhosei: return w.FormHijyuhosei;
    case Step::SaiTenkaryo: return w.FormSaiTenkaryo;
    case Step::SinAsRyo: return w.FormSinAsRyo;
    case Step::Saiyohijyu: return w.FormSaiyohijyu;
    case Step::RironMax: return w.fNewRironMax2;
    case Step::Mrs:
    case Step::MrsSetAs:
    case Step::MrsPlant: return w.FormMrs;
    case Step::MrsZuhyo: return w.FormMrsZuhyo;
    case Step::SetAsKotuHaigo: return w.fSetAsKotuHaigoUnit;
    case Step::Situnai: return w.FormSitunai;
    case Step::GenbaHaigoSiken: return w.FormGenbaHaigoSiken;
    case Step::GenbaHaigoHyo: return w.FormGenbaHaigoHyo2;
    case Step::SikenneriChusyutu: return w.FormSikenneriChusyutu;
    case Step::SaisyuGenbaHaigoHyo: return w.FormSaisyuGenbaHaigoHyo2;
    }
    return nullptr;
}

void TDesignSteps::noteStored(Step step)
{
    leftInRecord_.erase(std::remove(leftInRecord_.begin(), leftInRecord_.end(), step), leftInRecord_.end());
    if (std::find(stored_.begin(), stored_.end(), step) == stored_.end())
        stored_.push_back(step);
}

void TDesignSteps::noteLeftInRecord(Step step)
{
    if (std::find(stored_.begin(), stored_.end(), step) == stored_.end() &&
        std::find(leftInRecord_.begin(), leftInRecord_.end(), step) == leftInRecord_.end())
        leftInRecord_.push_back(step);
}

QString TDesignSteps::saveQuestion() const
{
    // What "はい" writes: the mix with the results of the steps this run stored, as the summary sheet shows it, and
    // what the steps left with "＜前へ" had already computed into it.
    const auto titlesOf = [this](const std::vector<Step> &which) {
        QStringList titles;
        for (Step step : steps_)
            if (std::find(which.begin(), which.end(), step) != which.end())
                titles << QStringLiteral("「") + TDesignFreshness::Title(step) + QStringLiteral("」");
        return titles;
    };
    const QStringList stored = titlesOf(stored_);
    const QStringList left = titlesOf(leftInRecord_);
    QString text = QStringLiteral("混合物「%1」を保存しますか？\n").arg(d_.KongoubutuName.str());
    if (stored.isEmpty())
        text += QStringLiteral("このデータ入力で確定した画面はありません。\n");
    else
        text += QStringLiteral("このデータ入力で確定した画面: ") + stored.join(QStringLiteral("、")) + QLatin1Char('\n');
    if (!left.isEmpty())
        text += QStringLiteral("「＜前へ」で戻った画面で計算した結果: ") + left.join(QStringLiteral("、")) +
                QLatin1Char('\n');
    if (const QStringList again = titlesOf(recomputed_); !again.isEmpty())
        text += QStringLiteral("入力に合わせて計算し直した画面: ") + again.join(QStringLiteral("、")) + QLatin1Char('\n');
    if (const TDesignFreshness freshness(d_, mix_.Stamps, withSetAs_); !freshness.outOfDate().empty())
        text += QStringLiteral("入力が変わった後に計算し直されていない画面（歩き直しが要ります）:\n") +
                TDesignFreshness::Names(freshness.outOfDate()) + QLatin1Char('\n');
    if (stored.isEmpty() && left.isEmpty() && recomputed_.empty())
        text += QStringLiteral("はい：配合データを保存します。\n");
    else
        text += QStringLiteral("はい：これらの結果を含めて配合データを保存します。\n");
    if (keepBefore_)
        return text + QStringLiteral("いいえ：このデータ入力の結果を捨て、データ入力を始める前の内容に戻します"
                                     "（その前に入力・変更した内容は保存されないまま残ります）。");
    return text + QStringLiteral("いいえ：このデータ入力の結果を捨て、保存されている配合データに戻します。");
}

QString TDesignSteps::designRefusal(Step step) const
{
    switch (step) {
    case Step::Mokuhyoryudo:
    case Step::KotuHaigo:
    case Step::Hijyuhosei: // checks its own table
    case Step::Saiyohijyu: // checks the densities it adopts
        return {};
    case Step::SaiTenkaryo:
    case Step::SinAsRyo:
        return DesignDensityMissing(d_, TDensityStage::Correction);
    default:
        return DesignDensityMissing(d_, TDensityStage::Adopted);
    }
}

void TDesignSteps::beforeShow(TDesignStepWindows &w, Step step)
{
    TFormMrs *mrs = w.FormMrs;
    switch (step) {
    case Step::Mrs:
        mrs->Count = 0;
        mrs->resize(mrs->width(), 800);
        mrs->Edit2->setVisible(true);
        mrs->Edit6->setVisible(false);
        break;
    case Step::MrsSetAs:
    case Step::MrsPlant:
        mrs->Count = step == Step::MrsSetAs ? 1 : 2;
        mrs->resize(mrs->width(), 700);
        mrs->Ad2->setRow(mrs->Ad2->rowCount() - 1);
        mrs->Edit2->setVisible(step == Step::MrsSetAs);
        mrs->Edit6->setVisible(step == Step::MrsPlant);
        break;
    default:
        break;
    }
}

int TDesignSteps::afterOk(TDesignStepWindows &w, Step step, int current)
{
    // The lab series at the set content are carried over to the standard test before the lab mix is shown.
    if (step == Step::Situnai)
        carryOverMarshall(w);
    copyResults(step);
    switch (step) {
    case Step::Hijyuhosei:
        return agent() ? stepNumber(Step::SaiTenkaryo) : stepNumber(Step::SinAsRyo);
    case Step::Mrs:
        // Without three series there is nothing to chart.
        return labSeriesCount() >= 3 ? current + 1 : current + 2;
    case Step::MrsZuhyo:
        if (withSetAs_ && !faRatio())
            return current + 2;
        break;
    case Step::GenbaHaigoHyo:
        // Without recycled aggregate there is no extraction test of the trial mix.
        if (!recycled())
            return current + 2;
        break;
    default:
        break;
    }
    return current + 1;
}

void TDesignSteps::copyResults(Step step)
{
    // The blows as the header of the Marshall test holds them, typed at any of its windows.
    if (step == Step::Mrs || step == Step::MrsSetAs || step == Step::MrsPlant)
        d_.isimekatamekaisu = d_.IMrs.ISimekatameKaisu.str();
    switch (step) {
    case Step::KotuHaigo:
        copyCombinedGradation();
        break;
    case Step::Hijyuhosei:
        copyAdoptedRatios();
        if (!agent() && recycled())
            Saitenkaryo().ISaitenClear(d_);
        break;
    case Step::MrsZuhyo:
        copyMarshallCriteria();
        break;
    case Step::Situnai:
        CopyLabMixToGrid();
        break;
    case Step::MrsSetAs: {
        copyMarshallRow(2, kSetAsSeries);
        // The chart row of the set asphalt content gives column 10 its value.
        const auto &asRyo = d_.IMrs.IMrsData[kSetAsSeries].IAsRyo;
        for (int r = 0; r < 10; ++r)
            if (d_.IMrsZuhyo.IMrsZuhyoData[r][0] == asRyo)
                host_.Ad(12)->setCells(10, 2, d_.IMrsZuhyo.IMrsZuhyoData[r][16].str());
        break;
    }
    case Step::GenbaHaigoSiken:
        copyPlantGradation();
        CopyHotBinToGrid();
        break;
    case Step::GenbaHaigoHyo:
        if (!recycled())
            clearExtraction();
        break;
    case Step::SikenneriChusyutu:
        copyExtraction();
        break;
    case Step::MrsPlant:
        copyMarshallRow(3, kPlantSeries);
        break;
    case Step::SaisyuGenbaHaigoHyo:
        CopySiteMixToGrid();
        break;
    default:
        break;
    }
}

int TDesignSteps::afterRetry(Step step, int current)
{
    switch (step) {
    case Step::Mokuhyoryudo:
        return 0;
    case Step::SinAsRyo:
        return agent() ? stepNumber(Step::SaiTenkaryo) : stepNumber(Step::Hijyuhosei);
    case Step::Situnai:
        if (withSetAs_)
            return labSeriesCount() >= 3 && faRatio() ? stepNumber(Step::SetAsKotuHaigo) : stepNumber(Step::MrsZuhyo);
        return labSeriesCount() >= 3 ? stepNumber(Step::MrsZuhyo) : stepNumber(Step::Mrs);
    case Step::MrsPlant:
        return recycled() ? current - 1 : current - 2;
    default:
        return current - 1;
    }
}

// --- conditions -------------------------------------------------------------------------------------------------

int TDesignSteps::labSeriesCount() const { return TDesignFreshness::LabSeriesCount(d_); }

bool TDesignSteps::recycled() const
{
    return RCheck(d_);
}

bool TDesignSteps::agent() const { return TDesignFreshness::StepApplies(d_, Step::SaiTenkaryo, withSetAs_); }

bool TDesignSteps::faRatio() const
{
    return !d_.IRironMax.IFbyA.isEmpty() && isFaSetting();
}

// --- copies after a step ----------------------------------------------------------------------------------------

void TDesignSteps::copyCombinedGradation()
{
    platform::Grid *ad11 = host_.Ad(11);
    for (int j = 0; j < 19 && j + 1 < ad11->colCount(); ++j)
        ad11->setCells(j + 1, 2, d_.IKotuhaigo.IGrid2[0][j].str());
}

void TDesignSteps::copyAdoptedRatios()
{
    host_.SetHaigoHyoTitle();
    platform::Grid *ad10 = host_.Ad(10);
    const THijyuHosei &h = HijyuHosei();
    for (int c = 1; c < ad10->colCount(); ++c) {
        ad10->setCells(c, 1, QStringLiteral("-"));
        const QString heading = ad10->cells(c, 0);
        for (int k = 0; k < 10; ++k)
            if (!h.SaiyoHaigoritu[0][k].isEmpty() && h.SaiyoHaigoritu[0][k] == heading)
                ad10->setCells(c, 1, h.SaiyoHaigoritu[1][k]);
    }
}

void TDesignSteps::copyMarshallCriteria()
{
    platform::Grid *ad12 = host_.Ad(12);
    for (int c : {1, 3, 4, 6})
        ad12->setCells(c, 1, QStringLiteral("-"));
    const int columns[] = {2, 5, 7, 8, 9, 10};
    for (int i = 0; i < 6; ++i)
        ad12->setCells(columns[i], 1, d_.IMrsZuhyo.IKijun[i].str());
}

void TDesignSteps::copyMarshallRow(int row, int series)
{
    platform::Grid *ad12 = host_.Ad(12);
    const TIMrsData &m = d_.IMrs.IMrsData[series];
    const platform::ShortStr<8> *values[] = {&m.IAsRyo,      &m.IJituMituHeikin, &m.IRironMitudo, &m.IAsYosekiRitu,
                                             &m.IKugekiritu, &m.IKotuKangeki,    &m.IHowado,      &m.IAnteidoHeikin,
                                             &m.IFllowHeikin, &m.ISByF};
    for (int c = 0; c < 10; ++c)
        ad12->setCells(c + 1, row, values[c]->str());
    ad12->setCells(11, 3, d_.IMrs.IPlantZanAntei.str());
    ad12->setCells(11, 2, d_.IMrs.ISitunaiZanAntei.str());
}

void TDesignSteps::carryOverMarshall(TDesignStepWindows &w)
{
    TFormMrs *mrs = w.FormMrs;
    // The specimens of the set asphalt content come into view when the Marshall test is shown next.
    mrs->Ad2->setTopRow(58);
    mrs->Ad2->setLeftCol(0);
    const QString setAs = d_.ISitunai.IAsRyo.str();
    const double setAsValue = StrToFloatNumOnly(setAs);
    const QString select = ReadSettingString(QStringLiteral("MrsDataUpdateSelect"));
    const int mode = select == QStringLiteral("0") ? 0 : select == QStringLiteral("1") ? 1 : 2;
    for (int i = 0; i < kLabSeries; ++i) {
        const QString asRyo = d_.IMrs.IMrsData[i].IAsRyo.str();
        // A series without an asphalt content was not tested at any content.
        if (isBlank(asRyo) || StrToFloatNumOnly(asRyo) != setAsValue)
            continue;
        bool copy = mode == 0;
        if (mode == 2)
            copy = Dialogs::yesNo(QStringLiteral("設定アス量で既にマーシャル試験が行われております\n"
                                                 "試験結果を標準試験に複写しますか"));
        if (!copy)
            continue;
        d_.IMrs.IMrsData[kSetAsSeries] = d_.IMrs.IMrsData[i];
    }
    for (int s = 9; s <= 12; ++s)
        d_.IMrs.IMrsData[s].IAsRyo = setAs;
    // The Marshall window computes from its grid: it shows the record first, so that the copied series and the
    // set asphalt content are what it reads.
    mrs->CopyToForm();
    mrs->Siken();
    mrs->CopyToForm();
}

void TDesignSteps::copyPlantGradation()
{
    platform::Grid *ad11 = host_.Ad(11);
    const auto &gosei = d_.IGenbaHaigo.IGosei;
    for (int i = 0; i < 18; ++i) {
        if (gosei[i].isEmpty())
            break;
        const bool allPass = i < 17 && StrToFloatNumOnly(gosei[i]) == 100.0 && StrToFloatNumOnly(gosei[i + 1]) == 100.0;
        ad11->setCells(i + 1, 3, allPass ? QStringLiteral("-") : gosei[i].str());
    }
}

void TDesignSteps::clearExtraction()
{
    TISikenNeriChusyutu &c = d_.ISikenNeriChuSyutu;
    c.IAsRyo.clear();
    c.IKaisyuAsSinnyu.clear();
    for (int i = 0; i < 19; ++i) {
        c.IChukotuRyudo[i].clear();
        c.IFuruiName[i].clear();
    }
    platform::Grid *ad15 = host_.Ad(15);
    for (int col = 1; col < ad15->colCount(); ++col)
        ad15->setCells(col, 1, QString());
}

void TDesignSteps::copyExtraction()
{
    platform::Grid *ad15 = host_.Ad(15);
    const TISikenNeriChusyutu &c = d_.ISikenNeriChuSyutu;
    ad15->setCells(1, 1, c.IAsRyo.str());
    for (int i = 0; i < 19; ++i)
        if (!c.IFuruiName[i].isEmpty())
            ad15->setCells(i + 2, 1, c.IChukotuRyudo[i].str());
}

// --- copies into the grids ------------------------------------------------------------------------------------------

void TDesignSteps::CopyLabMixToGrid()
{
    platform::Grid *ad10 = host_.Ad(10);
    const TISitunai &s = d_.ISitunai;
    int c = 0;
    const auto append = [&](const QString &v) { ad10->setCells(++c, 2, v); };
    const bool rec = recycled();
    if (rec)
        append(s.IAsRyo);
    if (!s.IAsfalt.Name.isEmpty())
        append(s.IAsfalt.Uti);
    if (rec) {
        // The old asphalt that the recycled aggregates bring in.
        const double old = StrToFloatNumOnly(s.ISaikotu[0].ChusyutuUti) + StrToFloatNumOnly(s.ISaikotu[1].ChusyutuUti);
        append(platform::FormatFloat(QStringLiteral("0.00"), old));
    }
    for (const TIPalams *p : {&s.IKaisitu[0], &s.IKaisitu[1], &s.ISaiten})
        if (!p->Name.isEmpty())
            append(p->Uti);
    for (const TISinkotuPalams &k : s.ISinkotu) {
        if (k.Name.isEmpty())
            continue;
        for (int col = 1; col < ad10->colCount(); ++col)
            if (ad10->cells(col, 0) == k.Name.str()) {
                ad10->setCells(col, 2, k.Uti);
                ++c;
            }
    }
    for (const TISaikotuPalams &k : s.ISaikotu)
        if (!k.Name.isEmpty())
            append(k.Uti);
    for (const auto *group : {&s.IIsiko[0], &s.IIsiko[1], &s.IGanryo[0], &s.IGanryo[1], &s.IGanryo[2],
                              &s.ITenzai[0], &s.ITenzai[1], &s.ITenzai[2]})
        if (!group->Name.isEmpty())
            append(group->Uti);
}

void TDesignSteps::CopyHotBinToGrid()
{
    platform::Grid *ad13 = host_.Ad(13);
    ad13->setRowCount(11);
    int r = 0;
    for (const TIGenbaHaigoBin &bin : d_.IGenbaHaigo.IBin) {
        if (bin.IBinName.isEmpty())
            continue;
        ++r;
        ad13->setCells(0, r, bin.IBinName.str());
        for (int j = 0; j < 18; ++j)
            ad13->setCells(j + 1, r, bin.IRyudo[j].str());
        d_.IHotBinRyudo.BinName[r - 1] = bin.IBinName.str();
        for (int j = 0; j < 18; ++j)
            d_.IHotBinRyudo.Ryudo[r - 1][j] = bin.IRyudo[j].str();
    }
    ad13->setRowCount(r + 1);
}

void TDesignSteps::CopySiteMixToGrid()
{
    // One column of the site mix grid: its heading and the five values of its row.
    struct Column {
        QString heading;
        std::array<QString, 5> values;
        int row = -1; // the row of the final site mix table
    };
    const TIGenbaHaigoHyo &final = d_.IGenbaHaigoHyo[1];
    const TIGenbaHaigoHyo &site = d_.IGenbaHaigoHyo[0];
    std::vector<Column> columns;
    const auto append = [&](int i) {
        const TIGenbaHaigoHyoRow &row = final.IRow[i];
        Column c;
        c.heading = row.IName.str();
        c.values = {row.IHaigoA.str(), row.IHaigoB.str(), row.IKongoHaigo.str(), row.IKeijuryo.str(),
                    row.IKijuryo.str()};
        c.row = i;
        columns.push_back(c);
        return &columns.back();
    };
    // Each row of the final table whose name is name.
    const auto appendNamed = [&](const QString &name) {
        std::vector<Column *> added;
        if (name.isEmpty())
            return added;
        for (int i = 0; i < 19; ++i)
            if (final.IRow[i].IName.str() == name)
                added.push_back(append(i));
        return added;
    };

    const bool rec = recycled();
    for (Column *c : appendNamed(d_.AsKikaku.AsfaltName)) {
        c->heading = QStringLiteral("新アスファルト");
        c->values[0].clear();
        if (!rec)
            c->values[1].clear();
    }
    for (const auto &k : {d_.KaisituKikaku[0].kaisituName, d_.KaisituKikaku[1].kaisituName})
        for (Column *c : appendNamed(k))
            c->values[0].clear();
    for (Column *c : appendNamed(d_.SaiseiTenkaKikaku.TenkaName)) {
        c->heading = QStringLiteral("再生用添加剤");
        c->values[0].clear();
    }
    for (int b = 0; b < 6; ++b)
        appendNamed(d_.Plant.BinName[0][b]);

    const QString saikotu[2] = {d_.SaikotuKikaku[0].SaikotuName.str().trimmed(),
                                d_.SaikotuKikaku[1].SaikotuName.str().trimmed()};
    const auto appendBySiteName = [&](const QString &name) {
        for (int i = 0; i < 19; ++i)
            if (site.IRow[i].IName.str().trimmed() == name)
                append(i);
    };
    if (!saikotu[0].isEmpty() && !saikotu[1].isEmpty() && d_.IHotbinSaikotuTougou)
        appendBySiteName(QStringLiteral("再生骨材"));
    else
        for (const QString &name : saikotu)
            if (!name.isEmpty())
                appendBySiteName(name);
    for (const auto &k : d_.IsikoKikaku)
        appendNamed(k.ISikoName);
    for (const auto &k : d_.GanryoKikaku)
        appendNamed(k.GanryoName);
    for (const auto &k : d_.TenkaZairyouKikaku)
        appendNamed(k.ZairyoName);

    platform::Grid *ad14 = host_.Ad(14);
    ad14->setColCount(int(columns.size()) + 1);
    for (int i = 0; i < int(columns.size()); ++i) {
        const Column &c = columns[i];
        const int col = i + 1;
        ad14->setCells(col, 0, c.heading);
        for (int r = 0; r < 5; ++r)
            ad14->setCells(col, r + 1, c.values[r]);
    }
    ad14->setFixedWidth(TSummaryGrids::FitWidth(ad14, 4));
    // The record holds what the grid shows, every column at its position (the column less one) and nothing past
    // them, as a save reads the grid back: the step's stored results are then what it shows, and a save right
    // after the walk changes none of them.
    TGenbaHaigoSiken &test = d_.IGenbaHaigoSiken;
    for (int slot = 0; slot < 19; ++slot) {
        const Column *c = slot < int(columns.size()) ? &columns[size_t(slot)] : nullptr;
        const auto cell = [c](int r) { return c ? (r < 0 ? c->heading : c->values[size_t(r)]).trimmed() : QString(); };
        test.BinName[slot] = cell(-1);
        test.KotuzaiA[slot] = cell(0);
        test.KotuzaiB[slot] = cell(1);
        test.Zenhaigo[slot] = cell(2);
        test.Keijuryo[slot] = cell(3);
        test.Kijuryo[slot] = cell(4);
    }
}

// --- end of a run -----------------------------------------------------------------------------------------------

void TDesignSteps::askSave(TDesignStepWindows &windows)
{
    // The steps left out of date that follow from their inputs alone are computed before the question names the
    // rest.
    RecomputeOutOfDate(windows);
    const QString name = d_.KongoubutuName.str();
    if (Dialogs::yesNo(saveQuestion())) {
        host_.CopyGozaiToDB();
        if (!host_.mayWriteMixFile(name))
            return;
        try {
            mix_.PutDataXML(name);
        } catch (const MixFileError &e) {
            Dialogs::error(e.message());
            return;
        } catch (const platform::XmlError &e) {
            Dialogs::error(e.message());
            return;
        }
        host_.showsMixFile(name);
        host_.SaveGozaiHantei(name);
        return;
    }
    // No: the mix as it was saved last, or as the run found it when it held entries not saved; the quality-control
    // mixture record is left as it is.
    if (keepBefore_) {
        before_.restoreInto(d_);
        mix_.Stamps = stampsBefore_;
    } else {
        try {
            mix_.GetDataXML(name);
        } catch (const MixFileError &e) {
            Dialogs::error(e.message());
        } catch (const platform::XmlError &e) {
            Dialogs::error(e.message());
        }
    }
    WriteSettingString(QStringLiteral("OMA_Saiyomitudo"), host_.mixNameBoxText().contains(QStringLiteral("公団"))
                                                              ? QStringLiteral("true")
                                                              : QStringLiteral("false"));
    host_.SetTitle();
    host_.SetHaigoHyoTitle();
    host_.CopyGozaiToForm();
    if (!keepBefore_)
        host_.showsMixFile(name);
}
