#include "print/frame/PrintDriver.h"

#include "core/SettingsStore.h"
#include "print/draw/PlDraw.h"
#include "print/frame/Contents.h"
#include "print/frame/CoverSheet.h"
#include "print/frame/PageFrame.h"
#include "record/TIPData.h"

namespace print {

int MakePrintDocument(platform::TplPrev &PL, const PrintContext &ctx, QImage &Glyph, const PrintRequest &req,
                      const std::function<void(int)> &progress)
{
    auto advance = [&progress](int step) {
        if (progress)
            progress(step);
    };
    const TIPData &D = ctx.D;
    int PageNo = 1;
    PL.SetPaperNumber(9);
    PL.SetOrientation(platform::poPortrait);
    advance(20);
    PL.SetTitle(D.KongoubutuName.str());
    PL.BeginDoc();
    PL.SetFontName(ctx.Fontmei);
    PL.SetFontSize(8);
    advance(15);
    CmOriginX = float(2.5 - req.OffsetRight / 10);
    CmOriginY = float(2.0 - req.OffsetDown / 10);

    DocumentSurface S(PL);
    const auto &Check = req.Check;
    const bool numbers = PageNumbersOn();
    bool drawn = false;
    auto startPage = [&PL, &drawn] {
        if (drawn)
            PL.NewPage();
        drawn = true;
    };

    if (Check[0]) {
        startPage();
        PrintKagami(PL, ctx, Glyph);
    }
    advance(15);
    if (req.Mokuji) {
        startPage();
        MokujiMake3(PL, ctx, Check);
    }
    if (Check[1]) {
        const bool asSettei = !D.IRironMax.IFbyA.isEmpty() &&
                              ReadSettingString(QStringLiteral("HaigouFASaiKeisan")) == QLatin1String("True");
        const ReportRoutine sheet = asSettei ? ReportRoutine::TallomereForm2AsSettei : ReportRoutine::TallomereForm2;
        // A summary sheet whose record fills more than one page goes on over pages of its own, each numbered.
        const int pages = ReportPages(sheet, ctx);
        for (int part = 0; part < pages; ++part) {
            startPage();
            ReportCall call;
            call.Part = part;
            CallReportRoutine(sheet, S, ctx, call);
            if (numbers) {
                if (D.IHinsituSeinouSikenCheck && part == 0) {
                    PL.SetFontSize(9);
                    DrawPageNumber(S, PageNo, 29.2, 29.55);
                } else {
                    PL.SetFontSize(10);
                    DrawPageNumber(S, PageNo, 27.95, 28.35);
                }
                PL.SetFontSize(10);
                ++PageNo;
            }
        }
    }
    advance(15);
    bool reports = false;
    for (size_t i = 2; i < Check.size(); ++i)
        reports = reports || Check[i];
    if (reports) {
        startPage();
        if (numbers) {
            PL.SetFontSize(10);
            DrawPageNumber(S, PageNo, 27.95, 28.35);
            ++PageNo;
        }
        ReportSequencer seq(S, ctx, PageNo);
        seq.PrintHaigo(Check);
    }
    const QString atsu = D.IAtsuRetsuBackDataName.str();
    if (!atsu.isEmpty()) {
        startPage();
        ReportCall call;
        call.Name = atsu;
        CallReportRoutine(ReportRoutine::AtsuSheet, S, ctx, call);
    }
    advance(15);
    PL.EndDoc();
    return PageNo;
}

} // namespace print
