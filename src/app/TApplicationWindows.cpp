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
        QStringLiteral("TdekiDm"), QStringLiteral("TfrmEditTallomere"), QStringLiteral("TfRyudokikakuSave"), QStringLiteral("TfKankyousettei"), QStringLiteral("TFormselect"), QStringLiteral("Tfmeta"), QStringLiteral("TFormPrint"), QStringLiteral("Tfprinterset"), QStringLiteral("Tfkankyouset"), QStringLiteral("TFormPrev"), QStringLiteral("TfPrevgamen"), QStringLiteral("TfEditGozaiDef"), QStringLiteral("TfrmEditHotbinHaigoritu"), QStringLiteral("TfrmEditRyudoRage"), QStringLiteral("TAbortForm"), QStringLiteral("Tfsimei"), QStringLiteral("TfSiryoutouroku"), QStringLiteral("TfNewRironMax2"), QStringLiteral("TfEditKaisya"), QStringLiteral("TfSelectHandOverPlant"), QStringLiteral("TfSetEnvironment"), QStringLiteral("TfSetName"), QStringLiteral("TfAsCyusyutuSIMForm"), QStringLiteral("TfCyokinSetForm"), QStringLiteral("TfDefGozaiSentakuForm"), QStringLiteral("TfHotbinKoujiNameIkatsuHenkou"), QStringLiteral("TfPlantBetuDataForm"), QStringLiteral("TfHotbinHenkan"), QStringLiteral("TfGenbaKetaSet"), QStringLiteral("TfLEABMrsSetForm"), QStringLiteral("TfCalender"), QStringLiteral("TfLEABSIMForm"), QStringLiteral("TfTourokumeta"), QStringLiteral("TfFormPlant"), QStringLiteral("TfrmEditKongoukikaku"), QStringLiteral("TFormAsfalt"), QStringLiteral("TFormKaisituzai"), QStringLiteral("TFormGanryo"), QStringLiteral("TFormTenkazai"), QStringLiteral("TFormTenkazairyo"), QStringLiteral("TFormIsiko"), QStringLiteral("TFormSinkotu"), QStringLiteral("TFormEditRyudoKikaku"), QStringLiteral("TFormKeisanRei"), QStringLiteral("TFormMrsSim2"), QStringLiteral("TFormRangeYSet"), QStringLiteral("TFormMrsZuhyoSim2_Zoom"), QStringLiteral("TFormMrsZoomGraph"), QStringLiteral("TFormSaikotu"), QStringLiteral("TfLeabSimForm2"), QStringLiteral("TflocalpassForm"), QStringLiteral("TfNetpassForm"), QStringLiteral("TfMitsudoOverRangeForm"), QStringLiteral("TfHaigouInkanSetForm"), QStringLiteral("TfGouzaiConverter"), QStringLiteral("TfAddShikengamen"), QStringLiteral("TfKugekiForm"), QStringLiteral("TfGanryouPerSetForm")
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

QWidget *TApplicationWindows::windowOf(const QString &className) const
{
    for (const auto &[name, w] : byClass_)
        if (name == className)
            return w;
    return nullptr;
}

void TApplicationWindows::CreateAll()
{
    if (!created_.isEmpty())
        return;
    dekiDm();
    created_ << QStringLiteral("TdekiDm");
    frmEditTallomere_ = make<TfrmEditTallomere>("TfrmEditTallomere");
    fRyudokikakuSave_ = make<TfRyudokikakuSave>("TfRyudokikakuSave");
    fKankyousettei_ = make<TfKankyousettei>("TfKankyousettei");
    Formselect_ = make<TFormselect>("TFormselect");
    fmeta_ = ::fmeta();
    SetRegisterSaveNotice([] { ::fmeta()->showModal(); });
    byClass_.emplace_back(QStringLiteral("Tfmeta"), fmeta_);
    created_ << QStringLiteral("Tfmeta");
    FormPrint_ = make<TFormPrint>("TFormPrint");
    fprinterset_ = make<print::Tfprinterset>("Tfprinterset");
    fkankyouset_ = make<Tfkankyouset>("Tfkankyouset");
    FormPrev_ = make<print::TFormPrev>("TFormPrev");
    fPrevgamen_ = make<print::TfPrevgamen>("TfPrevgamen");
    fEditGozaiDef_ = make<TfEditGozaiDef>("TfEditGozaiDef");
    frmEditHotbinHaigoritu_ = make<TfrmEditHotbinHaigoritu>("TfrmEditHotbinHaigoritu");
    frmEditRyudoRage_ = make<TfrmEditRyudoRage>("TfrmEditRyudoRage");
    AbortForm_ = make<TAbortForm>("TAbortForm");
    fsimei_ = make<Tfsimei>("Tfsimei");
    fSiryoutouroku_ = make<TfSiryoutouroku>("TfSiryoutouroku");
    fNewRironMax2_ = make<TfNewRironMax2>("TfNewRironMax2");
    fEditKaisya_ = make<TfEditKaisya>("TfEditKaisya");
    fSelectHandOverPlant_ = make<TfSelectHandOverPlant>("TfSelectHandOverPlant");
    fSetEnvironment_ = make<TfSetEnvironment>("TfSetEnvironment");
    fSetName_ = make<TfSetName>("TfSetName");
    fAsCyusyutuSIMForm_ = make<TfAsCyusyutuSIMForm>("TfAsCyusyutuSIMForm");
    fCyokinSetForm_ = make<TfCyokinSetForm>("TfCyokinSetForm");
    fDefGozaiSentakuForm_ = make<TfDefGozaiSentakuForm>("TfDefGozaiSentakuForm");
    fHotbinKoujiNameIkatsuHenkou_ = make<TfHotbinKoujiNameIkatsuHenkou>("TfHotbinKoujiNameIkatsuHenkou");
    fPlantBetuDataForm_ = make<TfPlantBetuDataForm>("TfPlantBetuDataForm");
    fHotbinHenkan_ = make<TfHotbinHenkan>("TfHotbinHenkan");
    fGenbaKetaSet_ = make<TfGenbaKetaSet>("TfGenbaKetaSet");
    fLEABMrsSetForm_ = make<TfLEABMrsSetForm>("TfLEABMrsSetForm");
    fCalender_ = ::fCalender();
    byClass_.emplace_back(QStringLiteral("TfCalender"), fCalender_);
    created_ << QStringLiteral("TfCalender");
    fLEABSIMForm_ = make<TfLEABSIMForm>("TfLEABSIMForm");
    fTourokumeta_ = make<TfTourokumeta>("TfTourokumeta");
    fFormPlant_ = make<TfFormPlant>("TfFormPlant");
    frmEditKongoukikaku_ = make<TfrmEditKongoukikaku>("TfrmEditKongoukikaku");
    FormAsfalt_ = make<TFormAsfalt>("TFormAsfalt");
    FormKaisituzai_ = make<TFormKaisituzai>("TFormKaisituzai");
    FormGanryo_ = make<TFormGanryo>("TFormGanryo");
    FormTenkazai_ = make<TFormTenkazai>("TFormTenkazai");
    FormTenkazairyo_ = make<TFormTenkazairyo>("TFormTenkazairyo");
    FormIsiko_ = make<TFormIsiko>("TFormIsiko");
    FormSinkotu_ = make<TFormSinkotu>("TFormSinkotu");
    FormEditRyudoKikaku_ = make<TFormEditRyudoKikaku>("TFormEditRyudoKikaku");
    FormKeisanRei_ = make<TFormKeisanRei>("TFormKeisanRei");
    FormMrsSim2_ = make<TFormMrsSim2>("TFormMrsSim2");
    FormRangeYSet_ = make<TFormRangeYSet>("TFormRangeYSet");
    FormMrsZuhyoSim2_Zoom_ = make<TFormMrsZuhyoSim2_Zoom>("TFormMrsZuhyoSim2_Zoom");
    FormMrsSim2_->Zoom = FormMrsZuhyoSim2_Zoom_;
    FormMrsZoomGraph_ = make<TFormMrsZoomGraph>("TFormMrsZoomGraph");
    FormSaikotu_ = make<TFormSaikotu>("TFormSaikotu");
    fLeabSimForm2_ = make<TfLeabSimForm2>("TfLeabSimForm2");
    flocalpassForm_ = make<TflocalpassForm>("TflocalpassForm");
    fNetpassForm_ = make<TfNetpassForm>("TfNetpassForm");
    fMitsudoOverRangeForm_ = make<TfMitsudoOverRangeForm>("TfMitsudoOverRangeForm");
    fHaigouInkanSetForm_ = make<TfHaigouInkanSetForm>("TfHaigouInkanSetForm");
    fGouzaiConverter_ = make<TfGouzaiConverter>("TfGouzaiConverter");
    fAddShikengamen_ = make<TfAddShikengamen>("TfAddShikengamen");
    fKugekiForm_ = make<TfKugekiForm>("TfKugekiForm");
    fGanryouPerSetForm_ = make<TfGanryouPerSetForm>("TfGanryouPerSetForm");
    // The storage location window opens the start-up path-set dialogs and data selection window.
    fkankyouset_->setDialogs(fNetpassForm_, flocalpassForm_, fSetEnvironment_);
    // The product window's menus open the program's own chooser, plant, 粒度規格, storage and converter windows.
    fEditGozaiDef_->setWindows({fDefGozaiSentakuForm_, fFormPlant_, fRyudokikakuSave_, fkankyouset_, fGouzaiConverter_});
}

void TApplicationWindows::FreeAll()
{
    // Reverse order: a window made later may refer to one made before it. The save notice and the calendar are
    // owned by their own first-use accessors.
    while (!owned_.empty())
        owned_.pop_back();
    byClass_.clear();
    created_.clear();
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

TfrmEditTallomere *TApplicationWindows::frmEditTallomere() const
{
    return frmEditTallomere_;
}

TfRyudokikakuSave *TApplicationWindows::fRyudokikakuSave() const
{
    return fRyudokikakuSave_;
}

TfKankyousettei *TApplicationWindows::fKankyousettei() const
{
    return fKankyousettei_;
}

TFormselect *TApplicationWindows::Formselect() const
{
    return Formselect_;
}

Tfmeta *TApplicationWindows::fmeta() const
{
    return fmeta_;
}

TFormPrint *TApplicationWindows::FormPrint() const
{
    return FormPrint_;
}

print::Tfprinterset *TApplicationWindows::fprinterset() const
{
    return fprinterset_;
}

Tfkankyouset *TApplicationWindows::fkankyouset() const
{
    return fkankyouset_;
}

print::TFormPrev *TApplicationWindows::FormPrev() const
{
    return FormPrev_;
}

print::TfPrevgamen *TApplicationWindows::fPrevgamen() const
{
    return fPrevgamen_;
}

TfEditGozaiDef *TApplicationWindows::fEditGozaiDef() const
{
    return fEditGozaiDef_;
}

TfrmEditHotbinHaigoritu *TApplicationWindows::frmEditHotbinHaigoritu() const
{
    return frmEditHotbinHaigoritu_;
}

TfrmEditRyudoRage *TApplicationWindows::frmEditRyudoRage() const
{
    return frmEditRyudoRage_;
}

TAbortForm *TApplicationWindows::AbortForm() const
{
    return AbortForm_;
}

Tfsimei *TApplicationWindows::fsimei() const
{
    return fsimei_;
}

TfSiryoutouroku *TApplicationWindows::fSiryoutouroku() const
{
    return fSiryoutouroku_;
}

TfNewRironMax2 *TApplicationWindows::fNewRironMax2() const
{
    return fNewRironMax2_;
}

TfEditKaisya *TApplicationWindows::fEditKaisya() const
{
    return fEditKaisya_;
}

TfSelectHandOverPlant *TApplicationWindows::fSelectHandOverPlant() const
{
    return fSelectHandOverPlant_;
}

TfSetEnvironment *TApplicationWindows::fSetEnvironment() const
{
    return fSetEnvironment_;
}

TfSetName *TApplicationWindows::fSetName() const
{
    return fSetName_;
}

TfAsCyusyutuSIMForm *TApplicationWindows::fAsCyusyutuSIMForm() const
{
    return fAsCyusyutuSIMForm_;
}

TfCyokinSetForm *TApplicationWindows::fCyokinSetForm() const
{
    return fCyokinSetForm_;
}

TfDefGozaiSentakuForm *TApplicationWindows::fDefGozaiSentakuForm() const
{
    return fDefGozaiSentakuForm_;
}

TfHotbinKoujiNameIkatsuHenkou *TApplicationWindows::fHotbinKoujiNameIkatsuHenkou() const
{
    return fHotbinKoujiNameIkatsuHenkou_;
}

TfPlantBetuDataForm *TApplicationWindows::fPlantBetuDataForm() const
{
    return fPlantBetuDataForm_;
}

TfHotbinHenkan *TApplicationWindows::fHotbinHenkan() const
{
    return fHotbinHenkan_;
}

TfGenbaKetaSet *TApplicationWindows::fGenbaKetaSet() const
{
    return fGenbaKetaSet_;
}

TfLEABMrsSetForm *TApplicationWindows::fLEABMrsSetForm() const
{
    return fLEABMrsSetForm_;
}

TfCalender *TApplicationWindows::fCalender() const
{
    return fCalender_;
}

TfLEABSIMForm *TApplicationWindows::fLEABSIMForm() const
{
    return fLEABSIMForm_;
}

TfTourokumeta *TApplicationWindows::fTourokumeta() const
{
    return fTourokumeta_;
}

TfFormPlant *TApplicationWindows::fFormPlant() const
{
    return fFormPlant_;
}

TfrmEditKongoukikaku *TApplicationWindows::frmEditKongoukikaku() const
{
    return frmEditKongoukikaku_;
}

TFormAsfalt *TApplicationWindows::FormAsfalt() const
{
    return FormAsfalt_;
}

TFormKaisituzai *TApplicationWindows::FormKaisituzai() const
{
    return FormKaisituzai_;
}

TFormGanryo *TApplicationWindows::FormGanryo() const
{
    return FormGanryo_;
}

TFormTenkazai *TApplicationWindows::FormTenkazai() const
{
    return FormTenkazai_;
}

TFormTenkazairyo *TApplicationWindows::FormTenkazairyo() const
{
    return FormTenkazairyo_;
}

TFormIsiko *TApplicationWindows::FormIsiko() const
{
    return FormIsiko_;
}

TFormSinkotu *TApplicationWindows::FormSinkotu() const
{
    return FormSinkotu_;
}

TFormEditRyudoKikaku *TApplicationWindows::FormEditRyudoKikaku() const
{
    return FormEditRyudoKikaku_;
}

TFormKeisanRei *TApplicationWindows::FormKeisanRei() const
{
    return FormKeisanRei_;
}

TFormMrsSim2 *TApplicationWindows::FormMrsSim2() const
{
    return FormMrsSim2_;
}

TFormRangeYSet *TApplicationWindows::FormRangeYSet() const
{
    return FormRangeYSet_;
}

TFormMrsZuhyoSim2_Zoom *TApplicationWindows::FormMrsZuhyoSim2_Zoom() const
{
    return FormMrsZuhyoSim2_Zoom_;
}

TFormMrsZoomGraph *TApplicationWindows::FormMrsZoomGraph() const
{
    return FormMrsZoomGraph_;
}

TFormSaikotu *TApplicationWindows::FormSaikotu() const
{
    return FormSaikotu_;
}

TfLeabSimForm2 *TApplicationWindows::fLeabSimForm2() const
{
    return fLeabSimForm2_;
}

TflocalpassForm *TApplicationWindows::flocalpassForm() const
{
    return flocalpassForm_;
}

TfNetpassForm *TApplicationWindows::fNetpassForm() const
{
    return fNetpassForm_;
}

TfMitsudoOverRangeForm *TApplicationWindows::fMitsudoOverRangeForm() const
{
    return fMitsudoOverRangeForm_;
}

TfHaigouInkanSetForm *TApplicationWindows::fHaigouInkanSetForm() const
{
    return fHaigouInkanSetForm_;
}

TfGouzaiConverter *TApplicationWindows::fGouzaiConverter() const
{
    return fGouzaiConverter_;
}

TfAddShikengamen *TApplicationWindows::fAddShikengamen() const
{
    return fAddShikengamen_;
}

TfKugekiForm *TApplicationWindows::fKugekiForm() const
{
    return fKugekiForm_;
}

TfGanryouPerSetForm *TApplicationWindows::fGanryouPerSetForm() const
{
    return fGanryouPerSetForm_;
}
