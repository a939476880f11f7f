#include "labtests/TfkotuzaiSikenItiranHyou.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <cmath>
#include <memory>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/NumberText.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/ItiranPrint.h"
#include "labtests/THurui.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TMitsudoOVData.h"
#include "labtests/TKouji.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TestSheetPage.h"
#include "labtests/TestSheetRun.h"
#include "labtests/TestWindowCommands.h"
#include "labtests/TfTestPickLists.h"
#include "platform/Dialogs.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CmSurface.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/preview/TPrevX.h"
#include "print/preview/TfPrevgamen.h"
#include "print/preview/Tfprinterset.h"
#include "registers/SinkotuItiranSheet.h"

static_assert(kItiranTesterBytes == platform::TextBytes<decltype(TItiranData::Sikensya)>);

namespace {

const QString kListTitle = QStringLiteral("骨材試験一覧表");

// A date typed in a box or stored as text, cut to the whole day; 0 when it is empty or not a date.
platform::TDateTime dayOfText(const QString &text) { return std::trunc(StrToDateTimeOrZero(TestDateTextOf(text))); }

// One document of a print: A4 in the orientation, its title and the sheet font; ended (printed or previewed) by
// finish(). The preview object is freed with the document, also when drawing fails.
struct Document {
    platform::TplPrev PL;
    Document(platform::TPrinterOrientation orientation, const QString &title, const QString &font)
    {
        BeginTestSheetDocument(PL, orientation, title, font);
        print::CvInitFromPrinter();
    }
    void finish(int mode) { EndTestSheetDocument(PL, mode); }
};

// The shared sieve-test record, made for the call when no window holds one.
struct SieveRecord {
    std::unique_ptr<THurui> owned;
    THurui *h;
    SieveRecord() : owned(Hurui() ? nullptr : std::make_unique<THurui>()), h(Hurui()) {}
};

} // namespace

// --- the sheet on the preview document and on the page-recording control ---------------------------------------

void TfkotuzaiSikenItiranHyou::PrintItiranForm(platform::TplPrev &PL, const QString &FontName)
{
    print::DocumentSurface S(PL);
    ItiranWindowPrintForm(S, FontName, itiran_->ItiData, TItiranWindowSheet::FromSettings(Edit9->text()),
                          ItiranShiftOf(PrinterSet()));
}

void TfkotuzaiSikenItiranHyou::PrintItiranData(platform::TplPrev &PL, const QString &FontName)
{
    print::DocumentSurface S(PL);
    ItiranWindowPrintData(S, FontName, itiran_->ItiData, TItiranWindowSheet::FromSettings(Edit9->text()),
                          ItiranShiftOf(PrinterSet()));
}

void TfkotuzaiSikenItiranHyou::PrintItiranForm(print::TPrevX &PrevX, const QString &FontName)
{
    print::PrevXSurface S = TestSheetControlSurface(PrevX);
    ItiranWindowPrintForm(S, FontName, itiran_->ItiData, TItiranWindowSheet::FromSettings(Edit9->text()), {});
}

void TfkotuzaiSikenItiranHyou::PrintItiranData(print::TPrevX &PrevX, const QString &FontName)
{
    print::PrevXSurface S = TestSheetControlSurface(PrevX);
    ItiranWindowPrintData(S, FontName, itiran_->ItiData, TItiranWindowSheet::FromSettings(Edit9->text()), {});
}

void TfkotuzaiSikenItiranHyou::PrintItiranGForm(platform::TplPrev &PL, const QString &FontName)
{
    print::DocumentSurface S(PL);
    ItiranGPrintForm(S, FontName, itiran_->ItiData, TItiranWindowSheet::FromSettings(Edit9->text()),
                     ItiranShiftOf(PrinterSet()));
}

void TfkotuzaiSikenItiranHyou::PrintItiranGData(platform::TplPrev &PL, const QString &FontName)
{
    // The combined record names the 粒度規格 whose largest sieve bounds the coarse part. Outside a print
    // there is no combined record: its cells stay empty.
    const TMOVData none{};
    QString largest = ItiranLargestSieve({});
    if (printGousei_) {
        SieveRecord sieve;
        sieve.h->GetRyudoName(printGousei_->MOVD.RyudoKikakuName.str());
        for (int i = 0; i < 19; ++i)
            printGousei_->FKikaku[i] = sieve.h->FKikaku.value(i);
        largest = ItiranLargestSieve(printGousei_->FKikaku);
    }
    print::DocumentSurface S(PL);
    ItiranGPrintData(S, FontName, itiran_->ItiData, TItiranWindowSheet::FromSettings(Edit9->text()),
                     ItiranShiftOf(PrinterSet()), printGousei_ ? printGousei_->MOVD : none, largest);
}

// --- the print commands ---------------------------------------------------------------------------------------------

// The list sheet as the window shows it, in the form the record asks for; the combined form loads its combined
// record (material and density-test date; Project: with the code and name of that project) and keeps it in
// printGousei_ for the caller.
void TfkotuzaiSikenItiranHyou::printListSheet(platform::TplPrev &PL, const QString &FontName, const TKoujiRow *Project)
{
    // What the window shows is printed, also a sheet never stored: reloading the stored sheet here would print an
    // emptied record instead.
    ToDB();
    if (itiran_->ItiData.GousekCheck.str() != QLatin1String("True")) {
        PrintItiranForm(PL, FontName);
        PrintItiranData(PL, FontName);
        return;
    }
    printGousei_ = new TMitsudoOVData(this);
    TMOVData &m = printGousei_->MOVD;
    if (Project) {
        m.CODE = Project->Code;
        m.Koujimei = Project->Name;
    }
    m.fZairyoName = ComboBox1->currentText().left(128);
    m.Shikenbi = dayOfText(Edit7->text());
    printGousei_->GetDataZ();
    PrintItiranGForm(PL, FontName);
    PrintItiranGData(PL, FontName);
}

void TfkotuzaiSikenItiranHyou::MakePreviewPL(int mode)
{
    const QString font = TestSheetFontName(QStringLiteral("ＭＳ　ゴシック"));
    Document list(platform::poLandscape, kListTitle, font);
    struct Free {
        TMitsudoOVData *&p;
        ~Free() { delete p; p = nullptr; }
    } freeGousei{printGousei_};
    printListSheet(list.PL, font, nullptr);
    list.finish(mode);
}

void TfkotuzaiSikenItiranHyou::MakePreviewPLAll(int Mode)
{
    // The project of the sieve and density tests: the window's, else one chosen from the registered projects.
    TKoujiRow project{Edit8->text(), Edit9->text()};
    if (project.Code.isEmpty()) {
        TfKoujiItiran projects(this);
        if (projects.showModal() == platform::mrOk) {
            const QTreeWidgetItem *chosen = projects.Selected();
            if (!chosen)
                return;
            project = {chosen->text(0), chosen->text(1)};
        } // cancelled: no code, the window's project name
    }
    const QString &code = project.Code, &koujimei = project.Name;

    const QString font = TestSheetFontName(QStringLiteral("ＭＳ　ゴシック"));
    struct Free {
        TMitsudoOVData *&p;
        ~Free() { delete p; p = nullptr; }
    } freeGousei{printGousei_};
    {
        Document list(platform::poLandscape, kListTitle, font);
        printListSheet(list.PL, font, &project);
        list.finish(Mode);
    }
    const bool combined = printGousei_ != nullptr;
    const QString material = ComboBox1->currentText();

    {
        Document sieves(platform::poPortrait, QStringLiteral("フルイ分け試験"), font);
        SieveRecord sieve;
        TlHuruiData &h = sieve.h->HuData;
        h.CODE = code;
        h.Koujimei = koujimei;
        h.fZairyoName = material;
        h.fShikenbi = combined ? dayOfText(printGousei_->MOVD.FuruiDate.str()) : dayOfText(Edit6->text());
        h.DNo = 1;
        sieve.h->GetData();
        auto db = CreateDBConnection(GetFileDBName());
        sieve.h->SetReportQuery(db->Query, 0);
        const TItiranShift shift = ItiranShiftOf(PrinterSet());
        sieve.h->ToPrevGamenPL(db->Query, sieves.PL, font, shift.mx, shift.my);
        FreeDBConnection(db);
        sieves.finish(Mode);
    }

    QList<platform::TDateTime> densityDays;
    if (combined)
        densityDays = {dayOfText(printGousei_->MOVD.MitsudoSokoDate.str()),
                       dayOfText(printGousei_->MOVD.MitsudoSaiDate.str())};
    else
        densityDays = {dayOfText(Edit7->text())};
    for (const platform::TDateTime day : densityDays) {
        Document density(platform::poPortrait, QStringLiteral("密度吸水試験"), font);
        TMitudoKyusuiShiken test;
        test.MKData.CODE = code;
        test.MKData.Koujimei = koujimei;
        test.MKData.fZairyoName = material;
        test.MKData.fShikenbi = day;
        test.GetData();
        // The density sheets lie where their own print run puts them.
        const QPointF origin = TestSheetOrigin(PrinterSet());
        print::CmOriginX = float(origin.x());
        print::CmOriginY = float(origin.y());
        auto db = CreateDBConnection(GetFileDBName());
        test.SetReportQuery(db->Query, 0);
        test.ToPrevGamen(db->Query, density.PL, font);
        FreeDBConnection(db);
        density.finish(Mode);
    }
}

void TfkotuzaiSikenItiranHyou::MakePreview(int mode)
{
    print::TfPrevgamen window(this);
    ToDB();
    PrepareTestSheetTwin(window, PrinterSet(), platform::poLandscape, kListTitle);
    // The landscape sheet's own place on the landscape page.
    const QPointF origin = ItiranLandscapeOrigin(PrinterSet().PrintPosition(), PrinterSet().Edit1->text(),
                                                 PrinterSet().Edit2->text());
    print::CmOriginX = float(origin.x());
    print::CmOriginY = float(origin.y());
    print::TPrevX &prev = *window.PrevX1;
    print::CvInitFromPrinter();
    prev.BeginDoc();
    PrintItiranForm(prev, window.FontName);
    PrintItiranData(prev, window.FontName);
    print::CvInitFromPrinter();
    prev.EndDoc();
    FinishTestSheetTwin(window, mode);
}
