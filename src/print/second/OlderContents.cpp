/*
 * Collects the lines of a contents page by walking the chosen blocks in print order, then hands
 * them to DrawContents. One walk object carries the state from block to block: the estimated
 * bottom of a block fixes the top of the next, and the page and item counters supply the numbers
 * in the texts. An entry takes its numbers at the moment it is added, so an increment placed after
 * it affects later entries and not that one. Moving an increment, an entry or an estimate past
 * another therefore changes the printed page numbers.
 */
#include "print/second/OlderContents.h"

#include "core/SettingsStore.h"
#include "print/frame/RecordCounts.h"
#include "print/frame/ReportLayout.h"
#include "record/TIPData.h"

namespace print {

namespace {

// The walk over the chosen blocks: P the page, I the item number, F1 / Y the top and estimated bottom of the
// block being estimated.
class ContentsWalk {
public:
    ContentsWalk(const TIPData &D, OlderContentsForm form) : D_(D), form_(form) {}

    std::vector<ContentsEntry> list;
    int P = 1, I = 1;
    double F1 = 2.5, Y = 2.5;

    bool older() const { return form_ == OlderContentsForm::Mokuji; }
    void entry(const QString &text, bool withPage = false)
    {
        list.push_back({text, withPage ? QString::number(P) : QString()});
    }
    // "　" + I + title, with the page.
    void item(const char *title) { entry(QStringLiteral("　") + QString::number(I) + QString::fromUtf8(title), true); }
    // "  (" + I + ")" + title, with the page.
    void subItem(const char *title)
    {
        entry(QStringLiteral("  (") + QString::number(I) + QStringLiteral(")") + QString::fromUtf8(title), true);
    }
    void detail(const char *text) { entry(QStringLiteral("　　 ") + QString::fromUtf8(text)); }

    // The block below the last one; true when it had to go to a new page (it is then estimated from its top).
    bool place(Estimator E) { return placeThen(E, E); }
    // Leaves a gap of 0.5 below the last bottom and asks E where the block would end: after a
    // bottom of 10.0 the block is tried at 10.5. Past kPageLimit the block is estimated again from
    // 2.5, by afterBreak, since a block may be measured differently on a fresh page. P is left
    // alone; the caller decides from the result whether and when to count the page.
    bool placeThen(Estimator E, Estimator afterBreak)
    {
        F1 = Y + 0.5;
        Y = E(D_, F1);
        if (Y > kPageLimit) {
            F1 = 2.5;
            Y = afterBreak(D_, 2.5);
            return true;
        }
        return false;
    }

private:
    // Held by reference, so the record has to outlive the walk; here the walk ends with the call
    // that received the record.
    const TIPData &D_;
    OlderContentsForm form_;
};


} // namespace

std::vector<ContentsEntry> OlderContentsEntries(const TIPData &D, const ReportChecks &Check, OlderContentsForm form)
{
    // Box numbers count from 1 and the array from 0, so box(1) reads Check[0].
    auto box = [&Check](int b) { return Check[size_t(b - 1)]; };
    const bool r = RCheck(D);
    const bool contents = AsRyoEntered(D) > 0;
    const bool S = AnyBoxOf(Check, 3, 18);
    ContentsWalk w(D, form);

    // The first block starts where the preview control's sequencer starts it.
    if (S)
        w.F1 = ReportSequencer::FirstSectionStart(D, Check, ReportSet::PreviewControl);
    w.Y = w.F1;

    // The summary sheet is listed when box 1 is chosen too, but its page is counted in either
    // case, so section Ｂ then begins on page 2.
    if (box(2)) {
        if (box(1)) {
            if (r) {
                w.entry(QStringLiteral("Ａ. 再生加熱アスファルト混合物配合設定総括表)"));
                w.entry(QStringLiteral("   1 再生加熱アスファルト混合物配合設定総括表－－－－－－－－－－－－－－－"), true);
            } else {
                w.entry(QStringLiteral("Ａ.　加熱アスファルト混合物配合設定総括表)"));
                w.entry(QStringLiteral("   1 加熱アスファルト混合物配合設定総括表－－－－－－－－－－－－－－－－－"), true);
            }
            w.entry(QString());
        }
        ++w.P;
    }
    w.entry(QStringLiteral("Ｂ.　室内配合試験"));
    w.Y = w.F1;

    if (box(3)) {
        if (w.older()) {
            w.F1 = 2.5;
            w.Y = GetEndYKotuseijo(D, 2.5);
        } else
            w.place(GetEndYKotuseijo);
        w.item("　使用骨材の性状－－－－－－－－－－－－－－－－－－－－－－－－－－－－");
        w.detail("使用骨材の性状、産地等");
        if (w.older() && !r)
            w.detail("使用骨材の物理性状");
        // Counted after the item, which therefore shows the page the block stands on, while the
        // next block starts from the following number.
        ++w.P;
        ++w.I;
        if (w.older())
            w.F1 = 2.5;
    }
    if (box(4) && r && !D.SaiseiTenkaKikaku.TenkaName.isEmpty()) {
        const bool broke = w.place(GetEndYSekkeiSinnyudo);
        w.detail(D.ISaitenkaryo.IHouhou != 0 ? "設計圧裂係数への調整" : "設計針入度への調整");
        if (broke)
            ++w.P;
    }
    if (box(5)) {
        const bool broke = w.place(GetEndYGoseiRyudo);
        w.item("　骨材配合率の設定－－－－－－－－－－－－－－－－－－－－－－－－－－－");
        w.detail("使用骨材の合成粒度");
        if (broke)
            ++w.P;
        ++w.I;
    }
    // This block has no line of its own, but its height still moves Y for those after it. The
    // order of the && matters: place changes the walk, so it must run only when the block is
    // chosen.
    if (box(6) && r && w.place(GetEndYKotuzaiHaigo))
        ++w.P;
    // The heading uses up the running number and its sub-items restart at 1. With boxes 3 and 5
    // chosen the heading becomes 3, followed by (1), (2) and so on.
    if (AnyBoxOf(Check, 7, 13)) {
        w.entry(QStringLiteral("　") + QString::number(w.I) + QStringLiteral("　アスファルト量の設定"));
        w.I = 1;
    }

    if (box(7) && contents && r) {
        w.F1 = w.Y + 0.5;
        w.Y = GetEndYSinAsRyo(D, w.F1);
        w.subItem("室内試験配合率設定－－－－－－－－－－－－－－－－－－－－－－－－－－");
        w.detail("骨材配合");
        w.detail("新アスファルト量の計算");
        if (w.Y > kPageLimit) {
            w.F1 = 2.5;
            w.Y = GetEndYSinAsRyo(D, 2.5);
            ++w.P;
        }
        ++w.I;
    }
    if (box(8) && contents) {
        w.place(GetEndYSitunaiHaigohyo);
        // The result of place is not used here: r alone decides whether a page is counted.
        if (r)
            ++w.P;
    }
    if (box(9) && contents) {
        w.place(GetEndYRironSaidai);
        w.subItem("理論最大密度の計算－－－－－－－－－－－－－－－－－－－－－－－－－－");
        if (r) {
            w.detail("室内配合表");
            w.detail("計算に用いる密度と理論最大密度の計算");
        } else {
            w.detail("理論最大密度に用いる材料の比重及密度");
            w.detail("理論最大密度の計算");
        }
        ++w.P;
        ++w.I;
    }
    if (contents) {
        if (box(10)) {
            w.F1 = w.Y + 0.5;
            w.Y = GetEndYMrsItiran(D, w.F1);
            if (w.Y > kItiranLimit)
                w.F1 = 0;
            w.subItem("マーシャル安定度試験－－－－－－－－－－－－－－－－－－－－－－－－－");
            w.detail("マーシャル安定度試験");
            ++w.P;
            // Five asphalt contents or fewer count one page for the list, six or more count two.
            if (CountAsRyo(D) > 5) {
                w.F1 = 0;
                ++w.P;
            }
            ++w.I;
        }
        if (box(11) && CountAsRyo(D) > 2) {
            w.place(GetEndYMrs);
            w.subItem("最適アスファルト量の設定－－－－－－－－－－－－－－－－－－－－－－－");
            w.detail("結果図表及設定アスファルト量");
            ++w.P;
            ++w.I;
        } else if (box(11))
            for (const QString &said : MrsLeftOutContents())
                w.entry(said);
    }
    if (box(12)) {
        // Shared by the two new-material cases below. After a page break the block is measured by
        // a different estimator than on a started page.
        auto newMaterial = [&w] {
            const bool broke = w.placeThen(GetEndYSetteiAsSitunai, GetEndYSetteiAsVSitunai);
            w.subItem("設定アスファルト量マーシャル安定度試験－－－－－－－－－－－－－－－－");
            w.detail("設定アス量における配合率及理論最大密度");
            if (broke)
                ++w.P;
        };
        // Both conditions are needed: a value in IFbyA and the setting stored as exactly "True".
        // The setting is not read when IFbyA is empty.
        const bool fa = !D.IRironMax.IFbyA.isEmpty() &&
                        ReadSettingString(QStringLiteral("HaigouFASaiKeisan")) == QLatin1String("True");
        if (r) {
            const bool broke = w.place(GetEndYSetteiAsSitunai);
            w.subItem("設定アス量マーシャル安定度試験－－－－－－－－－－－－－－－－－－－－");
            w.detail("設定アスファルト量における配合率及理論最大密度");
            w.detail("設定アスファルト量におけるマーシャル安定度試験");
            if (broke)
                ++w.P;
        } else if (!fa)
            newMaterial();
        else {
            const bool broke = w.place(GetEndYGoseiRyudo);
            w.subItem("設定アス量における合成粒度－－－－－－－－－－－－－－－－－－－－－－");
            w.detail("設定アス量における合成粒度");
            if (broke)
                ++w.P;
            // The gradation block takes a sub-item number of its own, so if it is (4), the
            // Marshall block that follows is (5).
            ++w.I;
            newMaterial();
        }
    }
    if (box(13) && contents) {
        const bool broke = w.place(GetEndYSetteiAsMrs);
        w.detail("設定アス量におけるマーシャル安定度試験");
        if (broke)
            ++w.P;
    }

    // Section Ｃ numbers its items from 1 again, whatever section Ｂ reached.
    w.I = 1;
    if (AnyBoxOf(Check, 14, 18)) {
        w.entry(QStringLiteral(" "));
        w.entry(QStringLiteral("Ｃ.　現場配合試験"));
        if (S) {
            w.item("　プラント配合の設定－－－－－－－－－－－－－－－－－－－－－－－－－－");
            if (w.older())
                ++w.P;
        }
        if (!box(14)) {
            w.F1 = 0;
            // Y is 2.0 rather than 2.5 because place adds its gap of 0.5, which puts the next
            // block at 2.5, the top of a page.
            w.Y = 2.0;
        }
    }
    if (box(14)) {
        const bool broke = w.place(GetEndYHotBinSeijo);
        w.detail("ホットビン骨材の合成粒度");
        // Mokuji2 counts a page here in any case, Mokuji when the block broke. The extraction test
        // below follows the same rule, without adding a line.
        if (!w.older() || broke)
            ++w.P;
        ++w.I;
    }
    if (box(15)) {
        w.place(GetEndYGenbaHaigo0);
        w.item("　プラント試験練り－－－－－－－－－－－－－－－－－－－－－－－－－－－");
        w.detail("プラント配合表");
        ++w.I;
    }
    if (box(16)) {
        const bool broke = w.place(GetEndYMrsSeijo);
        w.detail("試験練り時のマーシャル安定度試験");
        if (broke)
            ++w.P;
    }
    if (box(17) && r) {
        const bool broke = w.place(GetEndYChusyutu);
        if (!w.older() || broke)
            ++w.P;
    }
    if (box(18)) {
        w.place(GetEndYGenbaHaigo1);
        w.item("　最終現場配合表－－－－－－－－－－－－－－－－－－－－－－－－－－－－");
        w.detail("最終決定現場配合表");
    }
    // The list is a member of a local object, so a plain return would copy it; the move avoids
    // that.
    return std::move(w.list);
}

void MokujiMake2(platform::TplPrev &PL1, const PrintContext &ctx, const ReportChecks &Check)
{
    DrawContents(PL1, ctx.Fontmei, OlderContentsEntries(ctx.D, Check, OlderContentsForm::Mokuji2));
}

void MokujiMake(platform::TplPrev &PL1, const PrintContext &ctx, const ReportChecks &Check)
{
    DrawContents(PL1, ctx.Fontmei, OlderContentsEntries(ctx.D, Check, OlderContentsForm::Mokuji));
}

} // namespace print
