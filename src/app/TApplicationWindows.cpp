#include "app/TApplicationWindows.h"

#include <QWidget>

#include "app/TfrmEditTallomere.h"
#include "registers/windows/TfRyudokikakuSave.h"
#include "settings/TfKankyousettei.h"
#include "settings/TFormselect.h"
#include "core/windows/Tfmeta.h"
#include "registers/RegisterSaveNotice.h"
#include "print/frame/TFormPrint.h"
#include "print/preview/Tfprinterset.h"
#include "core/windows/Tfkankyouset.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TfPrevgamen.h"
#include "registers/windows/TfEditGozaiDef.h"
#include "registers/windows/TfrmEditHotbinHaigoritu.h"
#include "registers/windows/TfrmEditRyudoRage.h"
#include "app/TAbortForm.h"
#include "calc/mix/TfNewRironMax2.h"
#include "settings/TfEditKaisya.h"
#include "core/windows/TfSelectHandOverPlant.h"
#include "core/windows/TfSetEnvironment.h"
#include "core/windows/TfSetName.h"
#include "calc/sitemix/TfAsCyusyutuSIMForm.h"
#include "registers/windows/TfCyokinSetForm.h"
#include "registers/windows/TfDefGozaiSentakuForm.h"
#include "labtests/TfHotbinKoujiNameIkatsuHenkou.h"
#include "settings/TfPlantBetuDataForm.h"
#include "calc/sitemix/TfHotbinHenkan.h"
#include "calc/sitemix/TfGenbaKetaSet.h"
#include "calc/leab/TfLEABMrsSetForm.h"
#include "core/windows/TfCalender.h"
#include "core/YearPlantFolders.h"
#include "calc/leab/TfLEABSIMForm.h"
#include "app/TfTourokumeta.h"
#include "registers/windows/Tfsimei.h"
#include "registers/windows/TfSiryoutouroku.h"
#include "registers/windows/TfFormPlant.h"
#include "registers/windows/TfrmEditKongoukikaku.h"
#include "registers/windows/TFormEditRyudoKikaku.h"
#include "registers/windows/TFormAsfalt.h"
#include "registers/windows/TFormKaisituzai.h"
#include "registers/windows/TFormGanryo.h"
#include "registers/windows/TFormTenkazai.h"
#include "registers/windows/TFormTenkazairyo.h"
#include "registers/windows/TFormIsiko.h"
#include "registers/windows/TFormSinkotu.h"
#include "calc/mix/TFormKeisanRei.h"
#include "calc/marshall/TFormMrsSim2.h"
#include "calc/marshall/TFormRangeYSet.h"
#include "calc/marshall/TFormMrsZuhyoSim2_Zoom.h"
#include "calc/marshall/TFormMrsZoomGraph.h"
#include "registers/windows/TFormSaikotu.h"
#include "calc/leab/TfLeabSimForm2.h"
#include "core/windows/TflocalpassForm.h"
#include "core/windows/TfNetpassForm.h"
#include "labtests/TfMitsudoOverRangeForm.h"
#include "app/TfHaigouInkanSetForm.h"
#include "registers/windows/TfGouzaiConverter.h"
#include "labtests/TfAddShikengamen.h"
#include "calc/leab/TfKugekiForm.h"
#include "calc/mix/TfGanryouPerSetForm.h"
#include "core/TdekiDm.h"

TApplicationWindows &appWindows()
{
    static TApplicationWindows windows;
    return windows;
}

TApplicationWindows::TApplicationWindows() = default;

TApplicationWindows::~TApplicationWindows()
{
    FreeAll();
}

const QStringList &TApplicationWindows::StartupOrder()
{
    static const QStringList order = {
        QStringLiteral("TdekiDm"),
        QStringLiteral("TfrmEditTallomere"),
        QStringLiteral("TfRyudokikakuSave"),
        QStringLiteral("TfKankyousettei"),
        QStringLiteral("TFormselect"),
        QStringLiteral("Tfmeta"),
        QStringLiteral("TFormPrint"),
        QStringLiteral("Tfprinterset"),
        QStringLiteral("Tfkankyouset"),
        QStringLiteral("TFormPrev"),
        QStringLiteral("TfPrevgamen"),
        QStringLiteral("TfEditGozaiDef"),
        QStringLiteral("TfrmEditHotbinHaigoritu"),
        QStringLiteral("TfrmEditRyudoRage"),
        QStringLiteral("TAbortForm"),
        QStringLiteral("Tfsimei"),
        QStringLiteral("TfSiryoutouroku"),
        QStringLiteral("TfNewRironMax2"),
        QStringLiteral("TfEditKaisya"),
        QStringLiteral("TfSelectHandOverPlant"),
        QStringLiteral("TfSetEnvironment"),
        QStringLiteral("TfSetName"),
        QStringLiteral("TfAsCyusyutuSIMForm"),
        QStringLiteral("TfCyokinSetForm"),
        QStringLiteral("TfDefGozaiSentakuForm"),
        QStringLiteral("TfHotbinKoujiNameIkatsuHenkou"),
        QStringLiteral("TfPlantBetuDataForm"),
        QStringLiteral("TfHotbinHenkan"),
        QStringLiteral("TfGenbaKetaSet"),
        QStringLiteral("TfLEABMrsSetForm"),
        QStringLiteral("TfCalender"),
        QStringLiteral("TfLEABSIMForm"),
        QStringLiteral("TfTourokumeta"),
        QStringLiteral("TfFormPlant"),
        QStringLiteral("TfrmEditKongoukikaku"),
        QStringLiteral("TFormAsfalt"),
        QStringLiteral("TFormKaisituzai"),
        QStringLiteral("TFormGanryo"),
        QStringLiteral("TFormTenkazai"),
        QStringLiteral("TFormTenkazairyo"),
        QStringLiteral("TFormIsiko"),
        QStringLiteral("TFormSinkotu"),
        QStringLiteral("TFormEditRyudoKikaku"),
        QStringLiteral("TFormKeisanRei"),
        QStringLiteral("TFormMrsSim2"),
        QStringLiteral("TFormRangeYSet"),
        QStringLiteral("TFormMrsZuhyoSim2_Zoom"),
        QStringLiteral("TFormMrsZoomGraph"),
        QStringLiteral("TFormSaikotu"),
        QStringLiteral("TfLeabSimForm2"),
        QStringLiteral("TflocalpassForm"),
        QStringLiteral("TfNetpassForm"),
        QStringLiteral("TfMitsudoOverRangeForm"),
        QStringLiteral("TfHaigouInkanSetForm"),
        QStringLiteral("TfGouzaiConverter"),
        QStringLiteral("TfAddShikengamen"),
        QStringLiteral("TfKugekiForm"),
        QStringLiteral("TfGanryouPerSetForm"),
    };
    return order;
}

template <class T> T *TApplicationWindows::make(const char *className)
{
    auto *w = new T(nullptr);
    owned_.emplace_back(w);
    byClass_.emplace_back(QString::fromLatin1(className), w);
    created_ << QString::fromLatin1(className);
    return w;
}

template <class T> T *TApplicationWindows::atFirstUse(T *&slot, const char *className)
{
    if (!slot && started_)
        slot = make<T>(className);
    return slot;
}

QWidget *TApplicationWindows::windowOf(const QString &className) const
{
    for (const auto &[name, w] : byClass_)
        if (name == className)
            return w;
    return nullptr;
}

void TApplicationWindows::CreateAll()
{
    // Every window through its accessor in the start-up order; the links between them once all are made.
    started_ = true;
    creatingAll_ = true;
    if (!created_.contains(QStringLiteral("TdekiDm"))) {
        dekiDm();
        created_ << QStringLiteral("TdekiDm");
    }
    frmEditTallomere();
    fRyudokikakuSave();
    fKankyousettei();
    Formselect();
    fmeta();
    FormPrint();
    fprinterset();
    fkankyouset();
    FormPrev();
    fPrevgamen();
    fEditGozaiDef();
    frmEditHotbinHaigoritu();
    frmEditRyudoRage();
    AbortForm();
    fsimei();
    fSiryoutouroku();
    fNewRironMax2();
    fEditKaisya();
    fSelectHandOverPlant();
    fSetEnvironment();
    fSetName();
    fAsCyusyutuSIMForm();
    fCyokinSetForm();
    fDefGozaiSentakuForm();
    fHotbinKoujiNameIkatsuHenkou();
    fPlantBetuDataForm();
    fHotbinHenkan();
    fGenbaKetaSet();
    fLEABMrsSetForm();
    fCalender();
    fLEABSIMForm();
    fTourokumeta();
    fFormPlant();
    frmEditKongoukikaku();
    FormAsfalt();
    FormKaisituzai();
    FormGanryo();
    FormTenkazai();
    FormTenkazairyo();
    FormIsiko();
    FormSinkotu();
    FormEditRyudoKikaku();
    FormKeisanRei();
    FormMrsSim2();
    FormRangeYSet();
    FormMrsZuhyoSim2_Zoom();
    FormMrsZoomGraph();
    FormSaikotu();
    fLeabSimForm2();
    flocalpassForm();
    fNetpassForm();
    fMitsudoOverRangeForm();
    fHaigouInkanSetForm();
    fGouzaiConverter();
    fAddShikengamen();
    fKugekiForm();
    fGanryouPerSetForm();
    creatingAll_ = false;
    linkAll();
}

const QStringList &TApplicationWindows::StartupMade()
{
    // Besides the data module and the main window: the windows whose creation does something the rest of the
    // program relies on: the save notice of the registers, the calendar, which keeps the day it was made as the
    // month it shows first, and the plant window, which clears the plant register (made later, it would clear the
    // standard plant the main window loaded). The others are made when first asked for: among them the material,
    // 規格 and band windows, whose creation reads settings only for what each showing fills again (titles, the
    // day's date, the default 規格), and the printer settings, which read and write their settings when shown; the
    // product window (no command opens it; the product register and its plant are made by their own accessors)
    // with the windows its menus open, the 粒度規格 save window, the tester and sample windows (their commands make
    // windows of their own), and the data selection window, whose one effect at creation, the data root folder,
    // start-up ensures.
    static const QStringList made = {QStringLiteral("TdekiDm"), QStringLiteral("TfrmEditTallomere"),
                                     QStringLiteral("Tfmeta"), QStringLiteral("TfCalender"),
                                     QStringLiteral("TfFormPlant")};
    return made;
}

void TApplicationWindows::CreateAtStartup()
{
    started_ = true;
    if (!created_.contains(QStringLiteral("TdekiDm"))) {
        dekiDm();
        created_ << QStringLiteral("TdekiDm");
    }
    // The main window's creation sets up the databases; when they cannot be had and the user chose to end, no
    // other window is made.
    if (TfrmEditTallomere *main = frmEditTallomere(); main && main->closeRequested())
        return;
    fmeta();
    EnsureDataRootFolder();
    fCalender();
    fFormPlant();
}

void TApplicationWindows::linkAll()
{
    // The storage location window opens the start-up path-set dialogs and data selection window.
    fkankyouset_->setDialogs(fNetpassForm_, flocalpassForm_, fSetEnvironment_);
    // The product window's menus open the program's own chooser, plant, 粒度規格, storage and converter windows.
    fEditGozaiDef_->setWindows({fDefGozaiSentakuForm_, fFormPlant_, fRyudokikakuSave_, fkankyouset_, fGouzaiConverter_});
    FormMrsSim2_->Zoom = FormMrsZuhyoSim2_Zoom_;
}

void TApplicationWindows::FreeAll()
{
    // Reverse order: a window made later may refer to one made before it. The save notice and the calendar are
    // owned by their own first-use accessors.
    while (!owned_.empty())
        owned_.pop_back();
    byClass_.clear();
    created_.clear();
    started_ = false;
    frmEditTallomere_ = nullptr;
    fRyudokikakuSave_ = nullptr;
    fKankyousettei_ = nullptr;
    Formselect_ = nullptr;
    fmeta_ = nullptr;
    FormPrint_ = nullptr;
    fprinterset_ = nullptr;
    fkankyouset_ = nullptr;
    FormPrev_ = nullptr;
    fPrevgamen_ = nullptr;
    fEditGozaiDef_ = nullptr;
    frmEditHotbinHaigoritu_ = nullptr;
    frmEditRyudoRage_ = nullptr;
    AbortForm_ = nullptr;
    fsimei_ = nullptr;
    fSiryoutouroku_ = nullptr;
    fNewRironMax2_ = nullptr;
    fEditKaisya_ = nullptr;
    fSelectHandOverPlant_ = nullptr;
    fSetEnvironment_ = nullptr;
    fSetName_ = nullptr;
    fAsCyusyutuSIMForm_ = nullptr;
    fCyokinSetForm_ = nullptr;
    fDefGozaiSentakuForm_ = nullptr;
    fHotbinKoujiNameIkatsuHenkou_ = nullptr;
    fPlantBetuDataForm_ = nullptr;
    fHotbinHenkan_ = nullptr;
    fGenbaKetaSet_ = nullptr;
    fLEABMrsSetForm_ = nullptr;
    fCalender_ = nullptr;
    fLEABSIMForm_ = nullptr;
    fTourokumeta_ = nullptr;
    fFormPlant_ = nullptr;
    frmEditKongoukikaku_ = nullptr;
    FormAsfalt_ = nullptr;
    FormKaisituzai_ = nullptr;
    FormGanryo_ = nullptr;
    FormTenkazai_ = nullptr;
    FormTenkazairyo_ = nullptr;
    FormIsiko_ = nullptr;
    FormSinkotu_ = nullptr;
    FormEditRyudoKikaku_ = nullptr;
    FormKeisanRei_ = nullptr;
    FormMrsSim2_ = nullptr;
    FormRangeYSet_ = nullptr;
    FormMrsZuhyoSim2_Zoom_ = nullptr;
    FormMrsZoomGraph_ = nullptr;
    FormSaikotu_ = nullptr;
    fLeabSimForm2_ = nullptr;
    flocalpassForm_ = nullptr;
    fNetpassForm_ = nullptr;
    fMitsudoOverRangeForm_ = nullptr;
    fHaigouInkanSetForm_ = nullptr;
    fGouzaiConverter_ = nullptr;
    fAddShikengamen_ = nullptr;
    fKugekiForm_ = nullptr;
    fGanryouPerSetForm_ = nullptr;
}

TfrmEditTallomere *TApplicationWindows::frmEditTallomere()
{
    return atFirstUse(frmEditTallomere_, "TfrmEditTallomere");
}

TfRyudokikakuSave *TApplicationWindows::fRyudokikakuSave()
{
    return atFirstUse(fRyudokikakuSave_, "TfRyudokikakuSave");
}

TfKankyousettei *TApplicationWindows::fKankyousettei()
{
    return atFirstUse(fKankyousettei_, "TfKankyousettei");
}

TFormselect *TApplicationWindows::Formselect()
{
    return atFirstUse(Formselect_, "TFormselect");
}

Tfmeta *TApplicationWindows::fmeta()
{
    if (!fmeta_ && started_) {
        fmeta_ = ::fmeta();
        SetRegisterSaveNotice([] { ::fmeta()->showModal(); });
        byClass_.emplace_back(QStringLiteral("Tfmeta"), fmeta_);
        created_ << QStringLiteral("Tfmeta");
    }
    return fmeta_;
}

TFormPrint *TApplicationWindows::FormPrint()
{
    return atFirstUse(FormPrint_, "TFormPrint");
}

print::Tfprinterset *TApplicationWindows::fprinterset()
{
    return atFirstUse(fprinterset_, "Tfprinterset");
}

Tfkankyouset *TApplicationWindows::fkankyouset()
{
    if (fkankyouset_ || !started_)
        return fkankyouset_;
    atFirstUse(fkankyouset_, "Tfkankyouset");
    if (!creatingAll_)
        fkankyouset_->setDialogs(fNetpassForm(), flocalpassForm(), fSetEnvironment());
    return fkankyouset_;
}

print::TFormPrev *TApplicationWindows::FormPrev()
{
    return atFirstUse(FormPrev_, "TFormPrev");
}

print::TfPrevgamen *TApplicationWindows::fPrevgamen()
{
    return atFirstUse(fPrevgamen_, "TfPrevgamen");
}

TfEditGozaiDef *TApplicationWindows::fEditGozaiDef()
{
    if (fEditGozaiDef_ || !started_)
        return fEditGozaiDef_;
    atFirstUse(fEditGozaiDef_, "TfEditGozaiDef");
    if (!creatingAll_)
        fEditGozaiDef_->setWindows(
            {fDefGozaiSentakuForm(), fFormPlant(), fRyudokikakuSave(), fkankyouset(), fGouzaiConverter()});
    return fEditGozaiDef_;
}

TfrmEditHotbinHaigoritu *TApplicationWindows::frmEditHotbinHaigoritu()
{
    return atFirstUse(frmEditHotbinHaigoritu_, "TfrmEditHotbinHaigoritu");
}

TfrmEditRyudoRage *TApplicationWindows::frmEditRyudoRage()
{
    return atFirstUse(frmEditRyudoRage_, "TfrmEditRyudoRage");
}

TAbortForm *TApplicationWindows::AbortForm()
{
    return atFirstUse(AbortForm_, "TAbortForm");
}

Tfsimei *TApplicationWindows::fsimei()
{
    return atFirstUse(fsimei_, "Tfsimei");
}

TfSiryoutouroku *TApplicationWindows::fSiryoutouroku()
{
    return atFirstUse(fSiryoutouroku_, "TfSiryoutouroku");
}

TfNewRironMax2 *TApplicationWindows::fNewRironMax2()
{
    return atFirstUse(fNewRironMax2_, "TfNewRironMax2");
}

TfEditKaisya *TApplicationWindows::fEditKaisya()
{
    return atFirstUse(fEditKaisya_, "TfEditKaisya");
}

TfSelectHandOverPlant *TApplicationWindows::fSelectHandOverPlant()
{
    return atFirstUse(fSelectHandOverPlant_, "TfSelectHandOverPlant");
}

TfSetEnvironment *TApplicationWindows::fSetEnvironment()
{
    return atFirstUse(fSetEnvironment_, "TfSetEnvironment");
}

TfSetName *TApplicationWindows::fSetName()
{
    return atFirstUse(fSetName_, "TfSetName");
}

TfAsCyusyutuSIMForm *TApplicationWindows::fAsCyusyutuSIMForm()
{
    return atFirstUse(fAsCyusyutuSIMForm_, "TfAsCyusyutuSIMForm");
}

TfCyokinSetForm *TApplicationWindows::fCyokinSetForm()
{
    return atFirstUse(fCyokinSetForm_, "TfCyokinSetForm");
}

TfDefGozaiSentakuForm *TApplicationWindows::fDefGozaiSentakuForm()
{
    return atFirstUse(fDefGozaiSentakuForm_, "TfDefGozaiSentakuForm");
}

TfHotbinKoujiNameIkatsuHenkou *TApplicationWindows::fHotbinKoujiNameIkatsuHenkou()
{
    return atFirstUse(fHotbinKoujiNameIkatsuHenkou_, "TfHotbinKoujiNameIkatsuHenkou");
}

TfPlantBetuDataForm *TApplicationWindows::fPlantBetuDataForm()
{
    return atFirstUse(fPlantBetuDataForm_, "TfPlantBetuDataForm");
}

TfHotbinHenkan *TApplicationWindows::fHotbinHenkan()
{
    return atFirstUse(fHotbinHenkan_, "TfHotbinHenkan");
}

TfGenbaKetaSet *TApplicationWindows::fGenbaKetaSet()
{
    return atFirstUse(fGenbaKetaSet_, "TfGenbaKetaSet");
}

TfLEABMrsSetForm *TApplicationWindows::fLEABMrsSetForm()
{
    return atFirstUse(fLEABMrsSetForm_, "TfLEABMrsSetForm");
}

TfCalender *TApplicationWindows::fCalender()
{
    if (!fCalender_ && started_) {
        fCalender_ = ::fCalender();
        byClass_.emplace_back(QStringLiteral("TfCalender"), fCalender_);
        created_ << QStringLiteral("TfCalender");
    }
    return fCalender_;
}

TfLEABSIMForm *TApplicationWindows::fLEABSIMForm()
{
    return atFirstUse(fLEABSIMForm_, "TfLEABSIMForm");
}

TfTourokumeta *TApplicationWindows::fTourokumeta()
{
    return atFirstUse(fTourokumeta_, "TfTourokumeta");
}

TfFormPlant *TApplicationWindows::fFormPlant()
{
    return atFirstUse(fFormPlant_, "TfFormPlant");
}

TfrmEditKongoukikaku *TApplicationWindows::frmEditKongoukikaku()
{
    return atFirstUse(frmEditKongoukikaku_, "TfrmEditKongoukikaku");
}

TFormAsfalt *TApplicationWindows::FormAsfalt()
{
    return atFirstUse(FormAsfalt_, "TFormAsfalt");
}

TFormKaisituzai *TApplicationWindows::FormKaisituzai()
{
    return atFirstUse(FormKaisituzai_, "TFormKaisituzai");
}

TFormGanryo *TApplicationWindows::FormGanryo()
{
    return atFirstUse(FormGanryo_, "TFormGanryo");
}

TFormTenkazai *TApplicationWindows::FormTenkazai()
{
    return atFirstUse(FormTenkazai_, "TFormTenkazai");
}

TFormTenkazairyo *TApplicationWindows::FormTenkazairyo()
{
    return atFirstUse(FormTenkazairyo_, "TFormTenkazairyo");
}

TFormIsiko *TApplicationWindows::FormIsiko()
{
    return atFirstUse(FormIsiko_, "TFormIsiko");
}

TFormSinkotu *TApplicationWindows::FormSinkotu()
{
    return atFirstUse(FormSinkotu_, "TFormSinkotu");
}

TFormEditRyudoKikaku *TApplicationWindows::FormEditRyudoKikaku()
{
    return atFirstUse(FormEditRyudoKikaku_, "TFormEditRyudoKikaku");
}

TFormKeisanRei *TApplicationWindows::FormKeisanRei()
{
    return atFirstUse(FormKeisanRei_, "TFormKeisanRei");
}

TFormMrsSim2 *TApplicationWindows::FormMrsSim2()
{
    if (FormMrsSim2_ || !started_)
        return FormMrsSim2_;
    atFirstUse(FormMrsSim2_, "TFormMrsSim2");
    if (!creatingAll_)
        FormMrsSim2_->Zoom = FormMrsZuhyoSim2_Zoom();
    return FormMrsSim2_;
}

TFormRangeYSet *TApplicationWindows::FormRangeYSet()
{
    return atFirstUse(FormRangeYSet_, "TFormRangeYSet");
}

TFormMrsZuhyoSim2_Zoom *TApplicationWindows::FormMrsZuhyoSim2_Zoom()
{
    return atFirstUse(FormMrsZuhyoSim2_Zoom_, "TFormMrsZuhyoSim2_Zoom");
}

TFormMrsZoomGraph *TApplicationWindows::FormMrsZoomGraph()
{
    return atFirstUse(FormMrsZoomGraph_, "TFormMrsZoomGraph");
}

TFormSaikotu *TApplicationWindows::FormSaikotu()
{
    return atFirstUse(FormSaikotu_, "TFormSaikotu");
}

TfLeabSimForm2 *TApplicationWindows::fLeabSimForm2()
{
    return atFirstUse(fLeabSimForm2_, "TfLeabSimForm2");
}

TflocalpassForm *TApplicationWindows::flocalpassForm()
{
    return atFirstUse(flocalpassForm_, "TflocalpassForm");
}

TfNetpassForm *TApplicationWindows::fNetpassForm()
{
    return atFirstUse(fNetpassForm_, "TfNetpassForm");
}

TfMitsudoOverRangeForm *TApplicationWindows::fMitsudoOverRangeForm()
{
    return atFirstUse(fMitsudoOverRangeForm_, "TfMitsudoOverRangeForm");
}

TfHaigouInkanSetForm *TApplicationWindows::fHaigouInkanSetForm()
{
    return atFirstUse(fHaigouInkanSetForm_, "TfHaigouInkanSetForm");
}

TfGouzaiConverter *TApplicationWindows::fGouzaiConverter()
{
    return atFirstUse(fGouzaiConverter_, "TfGouzaiConverter");
}

TfAddShikengamen *TApplicationWindows::fAddShikengamen()
{
    return atFirstUse(fAddShikengamen_, "TfAddShikengamen");
}

TfKugekiForm *TApplicationWindows::fKugekiForm()
{
    return atFirstUse(fKugekiForm_, "TfKugekiForm");
}

TfGanryouPerSetForm *TApplicationWindows::fGanryouPerSetForm()
{
    return atFirstUse(fGanryouPerSetForm_, "TfGanryouPerSetForm");
}
