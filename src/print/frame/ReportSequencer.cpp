#include "print/frame/ReportSequencer.h"

#include <algorithm>
#include <cmath>

#include "core/FullWidth.h"
#include "core/SettingsStore.h"
#include "print/frame/PageFrame.h"
#include "print/frame/RecordCounts.h"
#include "record/TIPData.h"

namespace print {

bool AnyBoxOf(const ReportChecks &c, int firstBox, int lastBox)
{
    for (int b = firstBox; b <= lastBox; ++b)
        if (b >= 1 && b <= int(c.size()) && c[size_t(b - 1)])
            return true;
    return false;
}

namespace {

bool faRecalculation(const TIPData &D)
{
    return !D.IRironMax.IFbyA.isEmpty() && ReadSettingString(QStringLiteral("HaigouFASaiKeisan")) == QLatin1String("True");
}

// What a page wrapper knows of its block: the estimate taken again at the top of a new page, the x origin, and
// whether the frame of a new page is the narrow one whatever the options.
struct WrapperOf {
    Estimator afterBreak;
    double X;
    bool narrowFrame = false;
    bool wideMarshallOnly = false;
    // For a block that may go on at the top of the next page: its bottom there, NaN when it stays on its page.
    Estimator continued = nullptr;
};

WrapperOf wrapperOf(ReportRoutine r, int Mode)
{
    switch (r) {
    case ReportRoutine::KotuzaiSeijo:
    case ReportRoutine::KotuzaiSeijo2:
    case ReportRoutine::KotuzaiSeijo3:
        return {GetEndYKotuseijo, 2.3};
    case ReportRoutine::SekkeiSinnyudo:
        return {GetEndYSekkeiSinnyudo, 3.0};
    case ReportRoutine::GoseiRyudo:
    case ReportRoutine::GoseiRyudoAsSettei:
        return {GetEndYGoseiRyudo, 2.5};
    case ReportRoutine::KotuzaiHaigo:
        return {GetEndYKotuzaiHaigo, 3.0};
    case ReportRoutine::SinAsRyo:
        return {GetEndYSinAsRyo, 3.0};
    case ReportRoutine::SitunaiHaigohyo:
        return {GetEndYSitunaiHaigohyo, 3.0, false, false, GetContinuedEndYSitunaiHaigohyo};
    case ReportRoutine::RironSaidai:
        return {GetEndYRironSaidai, 3.0};
    case ReportRoutine::MrsItiran2:
        return {GetEndYMrsItiran, 3.0};
    case ReportRoutine::Mrs:
        return {GetEndYMrs, 3.0};
    case ReportRoutine::SetteiAsSitunai:
        return {GetEndYSetteiAsSitunai, 3.0};
    case ReportRoutine::SetteiAsVSitunai:
    case ReportRoutine::SetteiAsVSitunaiAsSettei:
        return {GetEndYSetteiAsVSitunai, 3.0};
    case ReportRoutine::SetteiAsMrs2:
        return {GetEndYSetteiAsMrs, 3.0};
    case ReportRoutine::HotBinSeijo:
        return {GetEndYHotBinSeijo, 2.5, false, true};
    case ReportRoutine::GenbaHaigo:
        return {Mode == 1 ? GetEndYGenbaHaigo1 : GetEndYGenbaHaigo0, 2.5};
    case ReportRoutine::MrsSeijo:
        return {GetEndYMrsSeijo, 3.0};
    case ReportRoutine::Chusyutu:
        return {GetEndYChusyutu, 3.0};
    case ReportRoutine::PlntMrs:
        return {GetEndYPlntMrs, 3.0, true};
    default:
        return {GetEndYPlntMrs, 3.0};
    }
}

} // namespace

// Whether each block is drawn when its box is checked.
struct ReportSequencer::Conditions {
    bool r;      // recycled aggregate
    int n;       // asphalt contents entered
    bool sekkei; // adjustment to the design penetration
    Conditions(const TIPData &D, ReportSet set)
        : r(RCheck(D)), n(AsRyoEntered(D)),
          sekkei(r && (!D.SaiseiTenkaKikaku.TenkaName.isEmpty() ||
                       (set == ReportSet::PrintedDocument && !D.AtsuKeisu.isEmpty())))
    {
    }
};

ReportSequencer::ReportSequencer(CmSurface &S, const PrintContext &ctx, int &PNum, ReportSet set)
    : S_(S), ctx_(ctx), D_(ctx.D), PNum_(PNum), set_(set)
{
}

double ReportSequencer::FirstSectionStart(const TIPData &D, const ReportChecks &Check, ReportSet set)
{
    const Conditions c(D, set);
    if (Check[2])
        return c.r ? 4.7 : 4.2;
    // Any block of boxes 4 to 9 drawn before the list keeps the ordinary start: no block lies above the frame.
    const bool before = (Check[3] && c.sekkei) || Check[4] || (Check[5] && c.r) || (Check[6] && c.n > 0 && c.r) ||
                        (Check[7] && c.n > 0) || (Check[8] && c.n > 0);
    if (!before && Check[9] && c.n > 0)
        return 0.0;
    return 2.0;
}

void ReportSequencer::newPage()
{
    S_.newPage();
    ++pagesStarted_;
}

void ReportSequencer::numberPage()
{
    if (control())
        return;
    // A replay that only counts the pages draws no blocks and writes no numbers.
    if (PageNumbersOn() && drawBlocks_)
        DrawPageNumber(S_, PNum_, 27.95, 28.35);
    ++PNum_;
}

double ReportSequencer::frameRight(bool wideMarshallOnly) const
{
    if (control())
        return D_.IMrs.IKyoSitaiPrint ? 20.5 : 19.5;
    return FrameRight(D_, wideMarshallOnly);
}

void ReportSequencer::frame(bool wideMarshallOnly, double bottom)
{
    DrawPageFrame(S_, frameRight(wideMarshallOnly), bottom);
}

double ReportSequencer::itiranFrameRight(int Mode) const
{
    // On the printed document the first page of the list draws the caliper columns by their own switch; the
    // frame takes them in (the continuation page follows IKyoSitaiPrint, which the frame already does).
    if (!control() && Mode == 0 && D_.ISMANogisuFivePrev && !D_.IMrs.INogisu)
        return 20.5;
    return frameRight(false);
}

double ReportSequencer::itiranFrameBottom() const
{
    // The list fills a page from 0 at fixed positions; on the control its pages are framed down to 29.0.
    return control() ? kItiranLimit : 27.95;
}

void ReportSequencer::NextPage()
{
    newPage();
    S_.setPen(PenWeight::Frame);
    S_.frameRect(2.5f, 2.0f, 19.5f, 27.95f);
    S_.setFontSize(10);
}

namespace {

// What the Marshall result page holds, in its order.
const char *const kMrsPageEntries[] = {"マーシャル試験結果一覧表", "結果図表", "設定アスファルト量"};

} // namespace

QStringList MrsLeftOutNotes()
{
    QStringList notes;
    for (const char *entry : kMrsPageEntries)
        notes << QStringLiteral("※ ") + QString::fromUtf8(entry) +
                     QStringLiteral("は、アスファルト量が3点未満のため省略しています。");
    return notes;
}

QStringList MrsLeftOutContents()
{
    QStringList lines;
    for (const char *entry : kMrsPageEntries)
        lines << QStringLiteral("　　 ") + QString::fromUtf8(entry) + QStringLiteral("：アスファルト量が3点未満のため省略");
    return lines;
}

int PagesStartedByBlock(const TIPData &D, ReportRoutine routine, double Y)
{
    // The combined gradation with the density correction goes on with the corrected gradation on a page of its
    // own; the hot-bin figure under tables of many sieves too.
    if (routine == ReportRoutine::HotBinSeijo)
        return HotBinChartOnOwnPage(D, Y) ? 1 : 0;
    return routine == ReportRoutine::GoseiRyudo && D.IHijyuHosei.IHosei == 0 ? 1 : 0;
}

int ReportSequencer::place(ReportRoutine routine, ReportCall call)
{
    call.Y = F1;
    placed_.push_back({routine, call.Mode, pagesStarted_, F1});
    if (!drawBlocks_)
        return PagesStartedByBlock(D_, routine, F1);
    // Drawn, the surface tells how many pages the block started (none when its routine is not registered).
    const int before = S_.pageCount();
    CallReportRoutine(routine, S_, ctx_, call);
    return std::max(0, S_.pageCount() - before);
}

void ReportSequencer::noteLeftOut(const QString &text)
{
    constexpr double kNoteHeight = 0.5;
    F1 = F2 + 0.5;
    F2 = F1 + kNoteHeight;
    if (F2 > kPageLimit || std::isnan(F2)) {
        newPage();
        frame();
        F1 = kPageTop;
        F2 = F1 + kNoteHeight;
        S_.setFontSize(10);
        numberPage();
    }
    if (!drawBlocks_)
        return;
    S_.setFontName(ctx_.Fontmei);
    S_.setFontSize(10);
    S_.textCellFit(text, 0, 3.0f, float(F1), 19.0f, float(F2), 0);
}

void ReportSequencer::PlaceBlock(ReportRoutine routine, int Mode)
{
    if (routine == ReportRoutine::MrsItiran2) {
        PMrsItiran();
        return;
    }
    const WrapperOf w = wrapperOf(routine, Mode);
    // A bottom that is no number cannot fit either.
    if (F2 > kPageLimit || std::isnan(F2)) {
        newPage();
        if (w.narrowFrame)
            DrawPageFrame(S_, 19.5);
        else
            frame(w.wideMarshallOnly);
        F1 = kPageTop;
        F2 = w.afterBreak(D_, kPageTop);
        S_.setFontSize(10);
        numberPage();
    }
    ReportCall call;
    call.N1 = Num;
    call.X = w.X;
    call.Mode = Mode;
    switch (routine) {
    case ReportRoutine::SekkeiSinnyudo:
        call.N2 = Zu;
        break;
    case ReportRoutine::GoseiRyudo:
    case ReportRoutine::GoseiRyudoAsSettei:
    case ReportRoutine::HotBinSeijo:
        call.N2 = Hyo;
        call.N3 = Zu;
        break;
    case ReportRoutine::SitunaiHaigohyo:
        // The notes cite the aggregate blend and new asphalt tables by the numbers they carry in this document
        // (0: not printed), and the calculation example takes the number reserved after the table.
        call.N2 = Hyo;
        call.N3 = kotuzaiHaigoHyo_;
        call.N4 = sinAsRyoHyo_;
        call.N5 = Hyo + 1;
        break;
    case ReportRoutine::SetteiAsMrs2:
        call.N2 = Hyo;
        call.N3 = keisanhou;
        break;
    case ReportRoutine::Chusyutu:
        call.N2 = 5;
        break;
    case ReportRoutine::PlntMrs:
        call.N1 = 4;
        call.N2 = 5;
        break;
    default:
        call.N2 = Hyo;
        break;
    }
    // What of the block does not fit the page goes on at the top of the next one, framed and numbered like any
    // page the wrapper starts; the cursor follows it there.
    const double continued = w.continued ? w.continued(D_, F1) : std::nan("");
    const int ownPages = place(routine, call);
    if (!std::isnan(continued)) {
        newPage();
        frame(w.wideMarshallOnly);
        S_.setFontSize(10);
        numberPage();
        F1 = kPageTop;
        F2 = continued;
        call.Part = 1;
        place(routine, call);
    }
    // A page the block started itself is counted and numbered like one the wrapper starts; the cursor stays
    // with the block's estimate.
    for (int p = 0; p < ownPages; ++p) {
        ++pagesStarted_;
        S_.setFontSize(10);
        numberPage();
    }

    switch (routine) {
    case ReportRoutine::SekkeiSinnyudo:
        ++Num;
        ++Zu;
        break;
    case ReportRoutine::GoseiRyudo:
        // With the density correction the block shows the gradation before and after it: two items, three
        // tables.
        if (D_.IHijyuHosei.IHosei == 0) {
            Num += 2;
            Hyo += 3;
        } else {
            ++Num;
            ++Hyo;
        }
        ++Zu;
        break;
    case ReportRoutine::KotuzaiHaigo:
        kotuzaiHaigoHyo_ = Hyo;
        ++Num;
        ++Hyo;
        break;
    case ReportRoutine::SinAsRyo:
        sinAsRyoHyo_ = Hyo;
        ++Num;
        ++Hyo;
        break;
    case ReportRoutine::GoseiRyudoAsSettei: // one item, one table, one figure whatever the correction
    case ReportRoutine::HotBinSeijo:
        ++Num;
        ++Hyo;
        ++Zu;
        break;
    case ReportRoutine::Chusyutu:
        Num += 2;
        break;
    case ReportRoutine::PlntMrs:
        break;
    default:
        ++Num;
        ++Hyo;
        break;
    }
}

void ReportSequencer::PMrsItiran()
{
    const double bottom = itiranFrameBottom();
    if (F2 > kItiranLimit || std::isnan(F2)) {
        newPage();
        DrawPageFrame(S_, itiranFrameRight(0), bottom);
        F1 = 0;
        F2 = GetEndYMrsItiran(D_, 0);
        S_.setFontSize(10);
        numberPage();
    }
    ReportCall call;
    call.N1 = 3;
    call.X = 3;
    call.Mode = 0;
    place(ReportRoutine::MrsItiran2, call);
    if (CountAsRyo(D_) > 5) {
        newPage();
        DrawPageFrame(S_, itiranFrameRight(1), bottom);
        F1 = 0;
        F2 = GetEndYMrsItiran(D_, 0);
        call.Mode = 1;
        place(ReportRoutine::MrsItiran2, call);
        S_.setFontSize(10);
        numberPage();
    }
}

void ReportSequencer::PrintTop1()
{
    S_.setFontName(ctx_.Fontmei);
    frame();
    S_.setFontSize(10);
    S_.textCellFit(QStringLiteral("１．室内配合試験"), 1, 3.4f, 2.5f, 6.4f, 2.9f, 0);
    const bool r = RCheck(D_);
    QString name = D_.PrintMei1.str() + D_.PrintMei2.str();
    if (r)
        name += QStringLiteral("（配合率 ") + HanToZenText(GetSaiseiHaigoRitu(D_)) + QStringLiteral(" ％）");
    S_.textCellFit(name, 0, 3.4f, 3.0f, 15.0f, 3.8f, 0);
    float y = 3.8f;
    if (r) {
        const bool penetration = control() || D_.ISaitenkaryo.IHouhou == 0;
        const QString label = penetration ? QStringLiteral("設計針入度") : QStringLiteral("設計圧裂係数");
        const QString value = HanToZenText(D_.ISaitenkaryo.ISekkei.str()) +
                              (penetration ? QStringLiteral("(1/10mm)") : QStringLiteral("(MPa/mm)"));
        S_.textCellFit(label, 0, 3.4f, y, 5.4f, y + 0.4f, 0);
        S_.textCellFit(value, 1, 7.7f, y, 11.1f, y + 0.4f, 0);
        y += 0.5f;
    }
    S_.textCellFit(QStringLiteral("突固め回数"), 0, 3.4f, y, 5.4f, y + 0.4f, 0);
    S_.textCellFit(D_.IMrs.ISimekatameKaisu.str() + QStringLiteral("回"), 1, 7.7f, y, 11.1f, y + 0.4f, 0);
}

void ReportSequencer::PrintTop2(bool NPFlg)
{
    if (NPFlg)
        newPage();
    S_.setFontName(ctx_.Fontmei);
    frame();
    F1 = 2.5;
    F2 = 3.3;
    S_.setFontSize(10);
    S_.textCellFit(QStringLiteral("２．現場配合試験"), 1, 3.4f, 2.5f, 6.4f, 2.9f, 0);
    if (NPFlg)
        numberPage();
}

void ReportSequencer::PrintHaigo(const ReportChecks &Check)
{
    const Conditions c(D_, set_);
    auto box = [&Check](int b) { return Check[size_t(b - 1)]; };
    S_.setFontName(ctx_.Fontmei);
    S_.setFontSize(10);
    Num = Hyo = Zu = 1;
    keisanhou = 0;
    kotuzaiHaigoHyo_ = sinAsRyoHyo_ = 0;
    placed_.clear();
    pagesStarted_ = 0;
    secondSection_ = -1;

    // Each block: the cursor moves below the last one, its estimate is taken there, then its wrapper decides the
    // page.
    auto block = [this](ReportRoutine routine, Estimator e, int Mode = 0) {
        F1 = F2 + 0.5;
        F2 = e(D_, F1);
        PlaceBlock(routine, Mode);
    };

    bool flag = false;
    if (AnyBoxOf(Check, 3, 13)) {
        flag = true;
        if (box(3))
            PrintTop1();
        else {
            S_.setFontName(ctx_.Fontmei);
            S_.setFontSize(10);
            // A Marshall stability result list that opens the section is drawn on this page, framed as the list's
            // own pages are (on the control down to 29.0, where its notes end).
            if (FirstSectionStart(D_, Check, set_) == 0.0)
                DrawPageFrame(S_, itiranFrameRight(0), itiranFrameBottom());
            else
                frame();
        }
        F2 = FirstSectionStart(D_, Check, set_);
    } else
        F2 = 2.5;

    if (box(3)) {
        ReportRoutine routine = ReportRoutine::KotuzaiSeijo;
        if (!control()) {
            if (ReadSettingString(QStringLiteral("HaigouNendoNansekiPrint")) == QLatin1String("True"))
                routine = ReportRoutine::KotuzaiSeijo3;
            else if (ReadSettingString(QStringLiteral("HaigouKeijyouPrint")) == QLatin1String("True"))
                routine = ReportRoutine::KotuzaiSeijo2;
        }
        block(routine, GetEndYKotuseijo);
    }
    if (box(4) && c.sekkei)
        block(ReportRoutine::SekkeiSinnyudo, GetEndYSekkeiSinnyudo);
    if (box(5))
        block(ReportRoutine::GoseiRyudo, GetEndYGoseiRyudo);
    if (box(6) && c.r)
        block(ReportRoutine::KotuzaiHaigo, GetEndYKotuzaiHaigo);
    if (box(7) && c.n > 0 && c.r)
        block(ReportRoutine::SinAsRyo, GetEndYSinAsRyo);
    if (box(8) && c.n > 0) {
        block(ReportRoutine::SitunaiHaigohyo, GetEndYSitunaiHaigohyo);
        if (c.r)
            ++Hyo;
    }
    if (box(9) && c.n > 0) {
        block(ReportRoutine::RironSaidai, GetEndYRironSaidai);
        keisanhou = Hyo;
    }
    if (box(10) && c.n > 0)
        block(ReportRoutine::MrsItiran2, GetEndYMrsItiran);
    if (box(11) && c.n > 0 && CountAsRyo(D_) > 2)
        block(ReportRoutine::Mrs, GetEndYMrs);
    else if (box(11) && c.n > 0)
        for (const QString &note : MrsLeftOutNotes())
            noteLeftOut(note);
    if (box(12)) {
        // Both forms of a new-material mix estimate with the recycled mix's estimate; a page break re-estimates
        // with their own.
        if (c.r)
            block(ReportRoutine::SetteiAsSitunai, GetEndYSetteiAsSitunai);
        else if (!control() && faRecalculation(D_)) {
            block(ReportRoutine::GoseiRyudoAsSettei, GetEndYGoseiRyudo);
            block(ReportRoutine::SetteiAsVSitunaiAsSettei, GetEndYSetteiAsSitunai);
        } else
            block(ReportRoutine::SetteiAsVSitunai, GetEndYSetteiAsSitunai);
    }
    if (box(13) && c.n > 0)
        block(ReportRoutine::SetteiAsMrs2, GetEndYSetteiAsMrs);

    // Second section.
    Num = Hyo = Zu = 1;
    if (!AnyBoxOf(Check, 14, 18))
        return;
    if (box(14))
        PrintTop2(flag);
    else {
        if (flag) {
            newPage();
            S_.setFontSize(10);
            numberPage();
        }
        frame(true);
        // On the control the frame pen stays set.
        if (control())
            S_.setPen(PenWeight::Frame);
        F1 = 0;
        F2 = 2.0;
    }
    secondSection_ = pagesStarted_;
    if (box(14))
        block(ReportRoutine::HotBinSeijo, GetEndYHotBinSeijo);
    if (box(15))
        block(ReportRoutine::GenbaHaigo, GetEndYGenbaHaigo0, 0);
    if (box(16))
        block(ReportRoutine::MrsSeijo, GetEndYMrsSeijo);
    if (box(17) && c.r)
        block(ReportRoutine::Chusyutu, GetEndYChusyutu);
    if (box(18))
        block(ReportRoutine::GenbaHaigo, GetEndYGenbaHaigo1, 1);
}

} // namespace print
