#include "print/frame/ReportSequencer.h"

#include "core/FullWidth.h"
#include "core/SettingsStore.h"
#include "print/draw/PlDraw.h"
#include "print/frame/PageFrame.h"
#include "print/frame/RecordCounts.h"
#include "record/TIPData.h"

namespace print {

namespace {

bool anyOf(const ReportChecks &c, int firstBox, int lastBox)
{
    for (int b = firstBox; b <= lastBox; ++b)
        if (c[size_t(b - 1)])
            return true;
    return false;
}

double gosei(const TIPData &D, double Y) { return GetEndYGoseiRyudo(D, Y); }
double genba0(const TIPData &D, double Y) { return GetEndYGenbaHaigo(D, Y, 0); }
double genba1(const TIPData &D, double Y) { return GetEndYGenbaHaigo(D, Y, 1); }

bool faRecalculation(const TIPData &D)
{
    return !D.IRironMax.IFbyA.isEmpty() && ReadSettingString(QStringLiteral("HaigouFASaiKeisan")) == QLatin1String("True");
}

} // namespace

// Whether each block is drawn when its box is checked.
struct ReportSequencer::Conditions {
    bool r;      // recycled aggregate
    int n;       // asphalt contents entered
    bool sekkei; // adjustment to the design penetration
    explicit Conditions(const TIPData &D)
        : r(RCheck(D)), n(AsRyoEntered(D)),
          sekkei(r && (!D.SaiseiTenkaKikaku.TenkaName.isEmpty() || !D.AtsuKeisu.isEmpty()))
    {
    }
};

ReportSequencer::ReportSequencer(platform::TplPrev &PL, const PrintContext &ctx, int &PNum)
    : PL_(PL), ctx_(ctx), D_(ctx.D), PNum_(PNum)
{
}

double ReportSequencer::FirstSectionStart(const TIPData &D, const ReportChecks &Check)
{
    const Conditions c(D);
    if (Check[2])
        return c.r ? 4.7 : 4.2;
    // Any block of boxes 4 to 9 drawn before the list keeps the ordinary start.
    const bool before = (Check[3] && c.sekkei) || Check[4] || (Check[5] && c.r) || (Check[6] && c.n > 0 && c.r) ||
                        (Check[7] && c.n > 0) || (Check[8] && c.n > 0);
    if (!before && Check[9] && c.n > 0)
        return 0.0;
    return 2.0;
}

void ReportSequencer::newPage()
{
    PL_.NewPage();
    ++pagesStarted_;
}

void ReportSequencer::numberPage()
{
    if (PageNumbersOn())
        DrawPageNumber(PL_, PNum_, 27.95, 28.35);
    ++PNum_;
}

void ReportSequencer::frame(bool wideMarshallOnly) { DrawPageFrame(PL_, FrameRight(D_, wideMarshallOnly)); }

void ReportSequencer::place(ReportRoutine routine, ReportCall call)
{
    call.Y = F1;
    placed_.push_back({routine, call.Mode, pagesStarted_, F1});
    if (drawBlocks_)
        CallReportRoutine(routine, PL_, ctx_, call);
}

void ReportSequencer::wrap(ReportRoutine routine, Estimator afterBreak, ReportCall call, bool wideMarshallOnly)
{
    if (F2 > kPageLimit) {
        newPage();
        frame(wideMarshallOnly);
        F1 = 2.5;
        F2 = afterBreak(D_, 2.5);
        PL_.SetFontSize(10);
        numberPage();
    }
    call.N1 = Num_;
    place(routine, call);
}

void ReportSequencer::PMrsItiran()
{
    if (F2 > kItiranLimit) {
        newPage();
        frame();
        F1 = 0;
        F2 = GetEndYMrsItiran(D_, 0);
        PL_.SetFontSize(10);
        numberPage();
    }
    ReportCall call;
    call.N1 = 3;
    call.X = 3;
    call.Mode = 0;
    place(ReportRoutine::MrsItiran2, call);
    if (CountAsRyo(D_) > 5) {
        newPage();
        frame();
        F1 = 0;
        F2 = 27.3;
        call.Mode = 1;
        place(ReportRoutine::MrsItiran2, call);
        PL_.SetFontSize(10);
        numberPage();
    }
}

void ReportSequencer::PGenbaHaigo(int Mode)
{
    ReportCall call;
    call.N2 = Hyo_;
    call.Mode = Mode;
    call.X = 2.5;
    wrap(ReportRoutine::GenbaHaigo, Mode == 1 ? genba1 : genba0, call);
    ++Num_;
    ++Hyo_;
}

void ReportSequencer::PrintTop1()
{
    frame();
    PL_.SetFontSize(10);
    PlTextCellFit(PL_, QStringLiteral("１．室内配合試験"), 1, 3.4f, 2.5f, 6.4f, 2.9f, 0);
    const bool r = RCheck(D_);
    QString name = D_.PrintMei1.str() + D_.PrintMei2.str();
    if (r)
        name += QStringLiteral("（配合率 ") + HanToZenText(GetSaiseiHaigoRitu(D_)) + QStringLiteral(" ％）");
    PlTextCellFit(PL_, name, 0, 3.4f, 3.0f, 15.0f, 3.8f, 0);
    float y = 3.8f;
    if (r) {
        const bool penetration = D_.ISaitenkaryo.IHouhou == 0;
        const QString label = penetration ? QStringLiteral("設計針入度") : QStringLiteral("設計圧裂係数");
        const QString value = HanToZenText(D_.ISaitenkaryo.ISekkei.str()) +
                              (penetration ? QStringLiteral("(1/10mm)") : QStringLiteral("(MPa/mm)"));
        PlTextCellFit(PL_, label, 0, 3.4f, y, 5.4f, y + 0.4f, 0);
        PlTextCellFit(PL_, value, 1, 7.7f, y, 11.1f, y + 0.4f, 0);
        y += 0.5f;
    }
    PlTextCellFit(PL_, QStringLiteral("突固め回数"), 0, 3.4f, y, 5.4f, y + 0.4f, 0);
    PlTextCellFit(PL_, D_.IMrs.ISimekatameKaisu.str() + QStringLiteral("回"), 1, 7.7f, y, 11.1f, y + 0.4f, 0);
}

void ReportSequencer::PrintTop2(bool NPFlg)
{
    if (NPFlg)
        newPage();
    frame();
    F1 = 2.5;
    F2 = 3.3;
    PL_.SetFontSize(10);
    PlTextCellFit(PL_, QStringLiteral("２．現場配合試験"), 1, 3.4f, 2.5f, 6.4f, 2.9f, 0);
    if (NPFlg)
        numberPage();
}

void ReportSequencer::PrintHaigo(const ReportChecks &Check)
{
    const Conditions c(D_);
    auto box = [&Check](int b) { return Check[size_t(b - 1)]; };
    PL_.SetFontName(ctx_.Fontmei);
    PL_.SetFontSize(10);
    Num_ = Hyo_ = Zu_ = 1;
    keisanhou_ = 0;
    placed_.clear();
    pagesStarted_ = 0;
    secondSection_ = -1;

    // Each block: the cursor moves below the last one, the estimate is taken, then the wrapper decides the page.
    auto next = [this](double bottom) {
        F1 = F2 + 0.5;
        F2 = bottom;
    };
    auto estimate = [this](Estimator e) { return e(D_, F2 + 0.5); };

    bool flag = false;
    if (anyOf(Check, 3, 13)) {
        flag = true;
        if (box(3))
            PrintTop1();
        else {
            PL_.SetFontName(ctx_.Fontmei);
            PL_.SetFontSize(10);
            frame();
        }
        F2 = FirstSectionStart(D_, Check);
    }

    if (box(3)) {
        next(estimate(GetEndYKotuseijo));
        ReportRoutine routine = ReportRoutine::KotuzaiSeijo;
        if (ReadSettingString(QStringLiteral("HaigouNendoNansekiPrint")) == QLatin1String("True"))
            routine = ReportRoutine::KotuzaiSeijo3;
        else if (ReadSettingString(QStringLiteral("HaigouKeijyouPrint")) == QLatin1String("True"))
            routine = ReportRoutine::KotuzaiSeijo2;
        ReportCall call;
        call.N2 = Hyo_;
        call.X = 2.3;
        wrap(routine, GetEndYKotuseijo, call);
        ++Num_;
        ++Hyo_;
    }
    if (box(4) && c.sekkei) {
        next(estimate(GetEndYSekkeiSinnyudo));
        ReportCall call;
        call.N2 = Zu_;
        call.X = 3;
        wrap(ReportRoutine::SekkeiSinnyudo, GetEndYSekkeiSinnyudo, call);
        ++Num_;
        ++Zu_;
    }
    auto goseiRyudo = [&](ReportRoutine routine) {
        next(estimate(gosei));
        ReportCall call;
        call.N2 = Hyo_;
        call.N3 = Zu_;
        call.X = 2.5;
        wrap(routine, gosei, call);
        if (D_.IHijyuHosei.IHosei == 0) {
            Num_ += 2;
            Hyo_ += 3;
            Zu_ += 1;
        } else {
            ++Num_;
            ++Hyo_;
            ++Zu_;
        }
    };
    if (box(5))
        goseiRyudo(ReportRoutine::GoseiRyudo);
    // The blocks with item number and table number only.
    auto simple = [&](ReportRoutine routine, Estimator e, Estimator afterBreak) {
        next(estimate(e));
        ReportCall call;
        call.N2 = Hyo_;
        call.X = 3;
        wrap(routine, afterBreak, call);
        ++Num_;
        ++Hyo_;
    };
    if (box(6) && c.r)
        simple(ReportRoutine::KotuzaiHaigo, GetEndYKotuzaiHaigo, GetEndYKotuzaiHaigo);
    if (box(7) && c.n > 0 && c.r)
        simple(ReportRoutine::SinAsRyo, GetEndYSinAsRyo, GetEndYSinAsRyo);
    if (box(8) && c.n > 0) {
        next(estimate(GetEndYSitunaiHaigohyo));
        ReportCall call;
        call.N2 = Hyo_;
        call.N3 = 3;
        call.N4 = 4;
        call.N5 = 6;
        call.X = 3;
        wrap(ReportRoutine::SitunaiHaigohyo, GetEndYSitunaiHaigohyo, call);
        ++Num_;
        ++Hyo_;
        if (c.r)
            ++Hyo_;
    }
    if (box(9) && c.n > 0) {
        simple(ReportRoutine::RironSaidai, GetEndYRironSaidai, GetEndYRironSaidai);
        keisanhou_ = Hyo_;
    }
    if (box(10) && c.n > 0) {
        next(estimate(GetEndYMrsItiran));
        PMrsItiran();
    }
    if (box(11) && c.n > 0 && CountAsRyo(D_) > 2)
        simple(ReportRoutine::Mrs, GetEndYMrs, GetEndYMrs);
    if (box(12)) {
        if (c.r)
            simple(ReportRoutine::SetteiAsSitunai, GetEndYSetteiAsSitunai, GetEndYSetteiAsSitunai);
        else if (faRecalculation(D_)) {
            goseiRyudo(ReportRoutine::GoseiRyudoAsSettei);
            simple(ReportRoutine::SetteiAsVSitunaiAsSettei, GetEndYSetteiAsSitunai, GetEndYSetteiAsVSitunai);
        } else
            simple(ReportRoutine::SetteiAsVSitunai, GetEndYSetteiAsSitunai, GetEndYSetteiAsVSitunai);
    }
    if (box(13) && c.n > 0) {
        next(estimate(GetEndYSetteiAsMrs));
        ReportCall call;
        call.N2 = Hyo_;
        call.N3 = keisanhou_;
        call.X = 3;
        wrap(ReportRoutine::SetteiAsMrs2, GetEndYSetteiAsMrs, call);
        ++Num_;
        ++Hyo_;
    }

    // Second section.
    Num_ = Hyo_ = Zu_ = 1;
    if (!anyOf(Check, 14, 18))
        return;
    if (box(14))
        PrintTop2(flag);
    else {
        if (flag) {
            newPage();
            PL_.SetFontSize(10);
            numberPage();
        }
        frame(true);
        F1 = 0;
        F2 = 2.0;
    }
    secondSection_ = pagesStarted_;
    if (box(14)) {
        next(estimate(GetEndYHotBinSeijo));
        ReportCall call;
        call.N2 = Hyo_;
        call.N3 = Zu_;
        call.X = 2.5;
        wrap(ReportRoutine::HotBinSeijo, GetEndYHotBinSeijo, call, true);
        ++Num_;
        ++Hyo_;
        ++Zu_;
    }
    if (box(15)) {
        next(estimate(genba0));
        PGenbaHaigo(0);
    }
    if (box(16)) {
        next(estimate(GetEndYMrsSeijo));
        ReportCall call;
        call.N2 = Hyo_;
        call.X = 3;
        wrap(ReportRoutine::MrsSeijo, GetEndYMrsSeijo, call);
        ++Num_;
        ++Hyo_;
    }
    if (box(17) && c.r) {
        next(estimate(GetEndYChusyutu));
        ReportCall call;
        call.N2 = 5;
        call.X = 3;
        wrap(ReportRoutine::Chusyutu, GetEndYChusyutu, call);
        Num_ += 2;
    }
    if (box(18)) {
        next(estimate(genba1));
        PGenbaHaigo(1);
    }
}

} // namespace print
