#include "print/second/PreviewDriver.h"

#include "print/frame/PageFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>

#include "core/NumberText.h"
#include "platform/print/Printers.h"
#include "print/draw/CmSurface.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/frame/ReportSequencer.h"
#include "print/frame/TFormPrint.h"
#include "print/frame/TFormSplash.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TPrevX.h"
#include "record/DesignUse.h"
#include "record/TPrintHaigoritu.h"

namespace print {

namespace {

// The margin of the preview document at which its unit 0 lies (cm).
constexpr double kDocumentMarginX = 2.5;
constexpr double kDocumentMarginY = 2.0;

} // namespace

bool MakePreview(TFormPrint &Form, TFormPrev &FormPrev, bool progflg)
{
    if (!ConfirmDesignUse(QStringLiteral("印刷")))
        return false;
    Form.RG = 1.0;
    TFormSplash splash(&Form);
    auto advance = [&splash, progflg](int step) {
        if (progflg)
            splash.Advance(step);
    };
    if (progflg) {
        splash.setWindowTitle(QStringLiteral("プレビュー画面作成中"));
        splash.show();
    }
    advance(20);
    Form.Fontmei = Form.SelectedFontName();

    // The printer chosen in the window gives the page size and resolution of the recorded pages.
    if (Form.ComboBox1->currentIndex() >= 0)
        platform::Printers::setIndex(Form.ComboBox1->currentIndex());
    advance(15);

    // The pages lie where the printed document puts them: its page origin is 2.5 − right / 10 and 2.0 − down / 10
    // cm, counted from the document's margin of 25 mm and 20 mm; the control's canvas routines count from the
    // paper's corner, so they take that origin less the margin.
    // The offsets as far as every page of both report sets stays on the paper (the window's boxes take no more).
    const ShiftRoom room = PrintShiftRoom(PrintHaigoritu().PData);
    const double originX = 2.5 - room.right(StrToFloatOrZero(Form.Edit1->text())) / 10;
    const double originY = 2.0 - room.down(StrToFloatOrZero(Form.Edit2->text())) / 10;
    CmOriginX = float(originX - kDocumentMarginX);
    CmOriginY = float(originY - kDocumentMarginY);

    const ReportChecks Check = Form.Checks();
    const TIPData &D = PrintHaigoritu().PData;
    const PrintContext ctx{D, Form.Fontmei, Form.RG, &Form.Glyph};
    TPrevX &PrevX = *FormPrev.PrevX1;

    PrevX.SetTitle(D.KongoubutuName.str());
    CvInitFromPrinter();
    try {
        PrevX.BeginDoc();
        PrevXSurface S(PrevX);
        S.setFontSize(8);
        S.setFontName(Form.Fontmei);

        if (Check[0])
            CallReportRoutine(ReportRoutine::Kagami, S, ctx, ReportCall{});
        advance(15);
        if (Check[1]) {
            const int pages = ReportPages(ReportRoutine::TallomereForm2, ctx);
            for (int part = 0; part < pages; ++part) {
                if (Check[0] || part > 0)
                    S.newPage();
                ReportCall call;
                call.Part = part;
                CallReportRoutine(ReportRoutine::TallomereForm2, S, ctx, call);
            }
        }
        advance(15);
        if (AnyBoxOf(Check, 3, 18)) {
            if (Check[0] || Check[1])
                S.newPage();
            // The page number is handed along and never drawn on these pages.
            int PNum = 1;
            ReportSequencer seq(S, ctx, PNum, ReportSet::PreviewControl);
            seq.PrintHaigo(Check);
        }
        advance(15);
    } catch (...) {
        splash.close();
        PrevX.EndDoc();
        throw;
    }
    splash.close();
    PrevX.EndDoc();
    FormPrev.SetBuiltFrom(DesignStateOf(D));
    if (progflg && splash.ProgressBar1->value() < 100)
        splash.ProgressBar1->setValue(100);
    return true;
}

} // namespace print
