/*
 * Builds the report's table of contents as a list of text and page pairs and draws it on the
 * preview document. The ticked boxes and the record's data decide which headings, numbered items
 * and detail lines appear. Page numbers come from running the report sequencer once on a scratch
 * document without drawing its blocks, then looking up where each routine's block was placed.
 * Making the list is separate from drawing it, so the entries can be had without a target page.
 */
#include "print/frame/Contents.h"

#include "core/SettingsStore.h"
#include "print/draw/PlDraw.h"
#include "print/frame/RecordCounts.h"
#include "record/TIPData.h"

namespace print {

namespace {

const QString kDetailPrefix = QStringLiteral("　　 ");

// The page of each placed block, as the sequencer lays the report out behind the summary sheet.
class PageReplay {
public:
    // The order matters: block drawing is switched off before PrintHaigo runs, and the placements
    // are read only after the run.
    PageReplay(const PrintContext &ctx, const ReportChecks &Check, int firstPage) : first_(firstPage)
    {
        platform::TplPrev scratch;
        scratch.BeginDoc();
        DocumentSurface surface(scratch);
        int pnum = firstPage;
        ReportSequencer seq(surface, ctx, pnum);
        seq.setDrawBlocks(false);
        seq.PrintHaigo(Check);
        scratch.EndDoc();
        placed_ = seq.placements();
        second_ = seq.secondSectionPagesBefore();
    }

    // The page of the first block drawn by one of the routines (and mode, when given); "" when none was placed.
    QString pageOf(std::initializer_list<ReportRoutine> routines, int mode = -1) const
    {
        // Placements form the outer loop, so the earliest placed block wins whatever the order of
        // the routines given. With first_ 2 and pagesBefore 3 the result is "5".
        for (const auto &p : placed_)
            for (ReportRoutine r : routines)
                if (p.routine == r && (mode < 0 || p.mode == mode))
                    return QString::number(first_ + p.pagesBefore);
        return QString();
    }
    // A negative count means the second section has no start page, which gives a blank page entry.
    QString secondSectionPage() const { return second_ < 0 ? QString() : QString::number(first_ + second_); }

private:
    int first_;
    std::vector<ReportSequencer::Placement> placed_;
    int second_ = -1;
};

} // namespace

std::vector<ContentsEntry> MakeContentsEntries(const PrintContext &ctx, const ReportChecks &Check)
{
    const TIPData &D = ctx.D;
    // Box numbers are 1-based, the array 0-based: box(2) reads Check[1].
    auto box = [&Check](int b) { return Check[size_t(b - 1)]; };
    const bool r = RCheck(D);
    const int n = AsRyoEntered(D);
    std::vector<ContentsEntry> list;
    // The running number printed by both chapter and subItem. Neither moves it on; the code after
    // each item does, so a new numbered item needs its own ++q.
    int q = 1;
    auto line = [&list](const QString &text, const QString &page = QString()) { list.push_back({text, page}); };
    auto detail = [&](const char *text) { line(kDetailPrefix + QString::fromUtf8(text)); };
    auto chapter = [&](const char *text, const QString &page) {
        line(QStringLiteral("　") + QString::number(q) + QString::fromUtf8(text), page);
    };
    auto subItem = [&](const char *text, const QString &page) {
        line(QStringLiteral("  (") + QString::number(q) + QStringLiteral(")") + QString::fromUtf8(text), page);
    };

    // Without the summary sheet the reports start on page 1; with a summary of two pages they
    // start on page 3.
    int firstReportPage = 1;
    if (box(2)) {
        if (r) {
            line(QStringLiteral("Ａ. 再生加熱アスファルト混合物配合設定総括表"));
            line(QStringLiteral("   1 再生加熱アスファルト混合物配合設定総括表－－－－－－－－－－－－－－－"),
                 QStringLiteral("1"));
        } else {
            line(QStringLiteral("Ａ.　加熱アスファルト混合物配合設定総括表"));
            line(QStringLiteral("   1 加熱アスファルト混合物配合設定総括表－－－－－－－－－－－－－－－－－"),
                 QStringLiteral("1"));
        }
        line(QString());
        // The reports begin behind every page of the summary sheet (it goes on over a second page when its record
        // fills more than one).
        firstReportPage = 1 + ReportPages(ReportRoutine::TallomereForm2, ctx);
    }
    line(QStringLiteral("Ｂ.　室内配合試験"));
    if (!AnyBoxOf(Check, 3, 18))
        return list;

    // Built only once firstReportPage is final and some report box is known to be ticked, since it
    // lays out the whole report.
    const PageReplay pages(ctx, Check, firstReportPage);

    if (box(3)) {
        chapter("　使用骨材の性状－－－－－－－－－－－－－－－－－－－－－－－－－－－－",
                pages.pageOf({ReportRoutine::KotuzaiSeijo, ReportRoutine::KotuzaiSeijo2, ReportRoutine::KotuzaiSeijo3}));
        detail("使用骨材の性状、産地等");
        if (!r)
            detail("使用骨材の物理性状");
        ++q;
    }
    // Adds a detail line without a heading or number of its own, so q stays as it is.
    if (box(4) && r && (!D.SaiseiTenkaKikaku.TenkaName.isEmpty() || !D.AtsuKeisu.isEmpty()))
        detail(D.ISaitenkaryo.IHouhou == 0 ? "設計針入度への調整" : "設計圧裂係数への調整");
    if (box(5)) {
        chapter("　骨材配合率の設定－－－－－－－－－－－－－－－－－－－－－－－－－－－",
                pages.pageOf({ReportRoutine::GoseiRyudo}));
        detail("使用骨材の合成粒度");
        ++q;
    }
    // The chapter takes the next chapter number and no page; its items then count from (1) again.
    // With boxes 3 and 5 ticked it is chapter 3.
    if (AnyBoxOf(Check, 7, 13)) {
        chapter("　アスファルト量の設定", QString());
        q = 1;
    }
    if (box(6) && r) {
        subItem("室内試験配合率設定－－－－－－－－－－－－－－－－－－－－－－－－－－",
                pages.pageOf({ReportRoutine::KotuzaiHaigo}));
        detail("骨材配合");
    }
    // Moves the number on for the item printed under box 6. When r is true, n is above 0 and boxes
    // 6 to 10 are ticked, box 6 prints (1), box 8 (2) and box 10 (3).
    if (box(7) && n > 0 && r) {
        detail("新アスファルト量の計算");
        ++q;
    }
    if (box(8) && n > 0) {
        subItem("理論最大密度の計算－－－－－－－－－－－－－－－－－－－－－－－－－－",
                pages.pageOf({ReportRoutine::SitunaiHaigohyo}));
        if (r) {
            detail("室内配合表");
            detail("計算に用いる密度と理論最大密度の計算");
        } else {
            detail("理論最大密度に用いる材料の比重及密度");
            detail("理論最大密度の計算");
        }
    }
    // Box 9 prints nothing itself; it closes the number used under box 8.
    if (box(9) && n > 0)
        ++q;
    if (n > 0) {
        if (box(10)) {
            subItem("マーシャル安定度試験－－－－－－－－－－－－－－－－－－－－－－－－－",
                    pages.pageOf({ReportRoutine::MrsItiran2}, 0));
            detail("マーシャル安定度試験");
            ++q;
        }
        // The optimum asphalt item needs at least three asphalt amounts. With fewer, the lines
        // from MrsLeftOutContents stand in its place, without number or page.
        if (box(11) && CountAsRyo(D) > 2) {
            subItem("最適アスファルト量の設定－－－－－－－－－－－－－－－－－－－－－－－",
                    pages.pageOf({ReportRoutine::Mrs}));
            detail("結果図表及設定アスファルト量");
            ++q;
        } else if (box(11))
            for (const QString &said : MrsLeftOutContents())
                line(said);
    }
    // Three cases, each looking up a different routine's page: r true, a separate gradation at the
    // set asphalt amount, and the rest. The gradation case needs both a filled IFbyA and the
    // setting to read exactly "True". The Marshall item also needs box 13 in all three, and only
    // the gradation case has two items to number.
    if (box(12)) {
        const char *setteiMrs = "設定アスファルト量マーシャル安定度試験－－－－－－－－－－－－－－－－";
        if (r) {
            if (box(13)) {
                subItem(setteiMrs, pages.pageOf({ReportRoutine::SetteiAsSitunai}));
                detail("設定アスファルト量における配合率及理論最大密度");
                detail("設定アスファルト量におけるマーシャル安定度試験");
            }
        } else if (!D.IRironMax.IFbyA.isEmpty() &&
                   ReadSettingString(QStringLiteral("HaigouFASaiKeisan")) == QLatin1String("True")) {
            subItem("設定アスファルト量における合成粒度－－－－－－－－－－－－－－－－－－",
                    pages.pageOf({ReportRoutine::GoseiRyudoAsSettei}));
            detail("設定アスファルト量における合成粒度");
            ++q;
            if (box(13)) {
                subItem(setteiMrs, pages.pageOf({ReportRoutine::SetteiAsVSitunaiAsSettei}));
                detail("設定アスファルト量における配合率及理論最大密度");
            }
        } else if (box(13)) {
            subItem(setteiMrs, pages.pageOf({ReportRoutine::SetteiAsVSitunai}));
            detail("設定アスファルト量における配合率及理論最大密度");
        }
    }

    // The on-site section numbers its chapters from 1 again.
    q = 1;
    if (!AnyBoxOf(Check, 14, 18))
        return list;
    line(QStringLiteral(" "));
    line(QStringLiteral("Ｃ.　現場配合試験"));
    const char *plantMix = "　プラント配合の設定－－－－－－－－－－－－－－－－－－－－－－－－－－";
    // This heading also appears without box 14 when a box of the laboratory part is ticked. Its
    // page is the start of the second section, not that of a particular block.
    if (box(14) || AnyBoxOf(Check, 3, 13))
        chapter(plantMix, pages.secondSectionPage());
    if (box(14)) {
        detail("ホットビン骨材の合成粒度");
        ++q;
    }
    // The trial mix and the final mix table below share the routine GenbaHaigo; mode 0 finds the
    // former and mode 1 the latter.
    if (box(15)) {
        chapter("　プラント試験練り－－－－－－－－－－－－－－－－－－－－－－－－－－－",
                pages.pageOf({ReportRoutine::GenbaHaigo}, 0));
        detail("プラント配合表");
        ++q;
    }
    if (box(16))
        detail("試験練り時のマーシャル安定度試験");
    if (box(18)) {
        chapter("　最終現場配合表－－－－－－－－－－－－－－－－－－－－－－－－－－－－",
                pages.pageOf({ReportRoutine::GenbaHaigo}, 1));
        detail("最終決定現場配合表");
    }
    return list;
}

void DrawContents(platform::TplPrev &PL, const QString &Fontmei, const std::vector<ContentsEntry> &entries)
{
    PL.SetFontName(Fontmei);
    PL.SetFontSize(20);
    PlTextCellFit(PL, QStringLiteral("目　次"), 1, 2.0f, 3.0f, 18.5f, 4.5f, 0);
    PL.SetFontSize(12);
    PlTextCellFit(PL, QStringLiteral("ページ"), 1, 17.5f, 5.5f, 19.0f, 6.0f, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Rows are 2/3 high from 6: entry 0 spans 6 to 6.67 and entry 3 spans 8 to 8.67. Working
        // from the index makes each row start exactly where the last one ended.
        const float y1 = float(6 + double(i) * 2 / 3);
        const float y2 = float(6 + double(i + 1) * 2 / 3);
        PlTextCellFit(PL, entries[i].text, 0, 2.0f, y1, 18.5f, y2, 0);
        // The page column starts at 17.5, inside the text cell that runs to 18.5; entries without
        // a page leave it free.
        if (!entries[i].page.isEmpty())
            PlTextCellFit(PL, entries[i].page, 1, 17.5f, y1, 19.0f, y2, 0);
    }
    // Leaves size 10 set for whatever is drawn next; the font name stays Fontmei.
    PL.SetFontSize(10);
}

// PL1 receives only the finished list, as the layout run uses a scratch document of its own.
void MokujiMake3(platform::TplPrev &PL1, const PrintContext &ctx, const ReportChecks &Check)
{
    DrawContents(PL1, ctx.Fontmei, MakeContentsEntries(ctx, Check));
}

} // namespace print
