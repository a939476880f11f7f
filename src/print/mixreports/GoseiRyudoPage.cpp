/*
 * Records the combined gradation page on a preview control and runs the dialog loop that previews
 * or prints it. A blend window's request arrives through the installed callback, passes the
 * settings dialog and the check on the design's state, and is recorded the same way for either
 * outcome, so paper and preview show the same pages. The page origin is shared global state, set
 * before anything is drawn.
 */
#include "print/mixreports/GoseiRyudoPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "core/NumberText.h"
#include "platform/Dialogs.h"
#include "print/draw/CmSurface.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/frame/PageFrame.h"
#include "print/mixreports/GoseiRyudoBlock.h"
#include "print/preview/TPrevX.h"
#include "print/preview/TUpDown.h"
#include "print/preview/TfPrevgamen.h"
#include "print/preview/Tfprinterset.h"
#include "record/DesignUse.h"

namespace print {

void RecordGoseiRyudoPage(TPrevX &PrevX, const TIPData &D, const QString &FontName, int ShiftXmm, int ShiftYmm,
                          TBlendPrintKind Kind)
{
    PrevX.SetTitle(QStringLiteral("骨材配合率"));
    PrevX.SetZoomScale(60);
    const QString font = FontName.isEmpty() ? QStringLiteral("ＭＳ ゴシック") : FontName;
    // The control's canvas counts from the paper's corner: unshifted, the frame stands 2.5 cm and 2.0 cm from it
    // (the shift held within the room that keeps the page on the paper).
    const ShiftRoom room = GoseiRyudoPageRoom();
    // The held shift goes from millimetres to centimetres and changes sign, as an origin further
    // left puts the drawing further right: 5 mm gives -0.5.
    CmOriginX = float(-room.right(ShiftXmm) / 10.0);
    CmOriginY = float(-room.down(ShiftYmm) / 10.0);
    CvInitFromPrinter();
    PrevX.BeginDoc();
    PrevXSurface surface(PrevX);
    surface.setFontName(font);
    surface.setFontSize(10);
    DrawPageFrame(surface, 19.5);
    if (Kind == TBlendPrintKind::SetAs)
        PrintGoseiRyudoAsSettei(surface, D, font, 1, 1, 1, 2.5, 2.5);
    else
        PrintGoseiRyudo(surface, D, font, 1, 1, 1, 2.5, 2.5);
    PrevX.EndDoc();
}

// The 19.5 is also the right edge given to DrawPageFrame; the two must change together.
ShiftRoom GoseiRyudoPageRoom() { return ShiftRoomOf(2.5, 2.0, 19.5, 27.95); }

void PrintBlendGoseiRyudo(QWidget *Parent, const TIPData &D, TBlendPrintKind Kind)
{
    auto settings = std::make_unique<Tfprinterset>(Parent);
    settings->SetShiftRooms(ShiftRoom{}, GoseiRyudoPageRoom());
    for (;;) {
        const int result = settings->showModal();
        if (result != platform::mrOk && result != platform::mrYes)
            break;
        // The blend as the window shows it stands on the target gradation: out of date, it is named first.
        if (!ConfirmDesignUse(QStringLiteral("印刷"), Kind == TBlendPrintKind::SetAs ? TDesignStep::SetAsKotuHaigo
                                                                                      : TDesignStep::KotuHaigo))
            break;
        // Needed for printing too, though shown only for a preview, because its control holds the
        // recorded pages; each round builds a new one from the settings just chosen.
        auto window = std::make_unique<TfPrevgamen>(Parent);
        window->FontName = settings->ComboBox2->currentText();
        RecordGoseiRyudoPage(*window->PrevX1, D, window->FontName, StrToIntOrZero(settings->Edit5->text()),
                             StrToIntOrZero(settings->Edit6->text()), Kind);
        TPrevX &prev = *window->PrevX1;
        // Read after the recording, which decides how many pages there are.
        window->Edit1->setText(QString::number(prev.PageNumber()));
        window->UpDown1->SetMax(prev.PageCount());
        if (result == platform::mrOk) {
            prev.SetFromPage(1);
            prev.SetToPage(prev.PageCount());
            prev.Print();
            break;
        }
        window->showModal();
    }
}

void InstallBlendPrinter()
{
    SetBlendPrinter([](QWidget *parent, const TIPData &d, TBlendPrintKind kind) { PrintBlendGoseiRyudo(parent, d, kind); });
}

} // namespace print
