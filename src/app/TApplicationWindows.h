#pragma once
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

class QWidget;
class TFormPrint;
namespace print {
class TFormPrev;
class TfPrevgamen;
class Tfprinterset;
} // namespace print
class TfrmEditTallomere;
class TfRyudokikakuSave;
class TfKankyousettei;
class TFormselect;
class Tfmeta;
class Tfkankyouset;
class TfEditGozaiDef;
class TfrmEditHotbinHaigoritu;
class TfrmEditRyudoRage;
class TAbortForm;
class TfNewRironMax2;
class TfEditKaisya;
class TfSelectHandOverPlant;
class TfSetEnvironment;
class TfSetName;
class TfAsCyusyutuSIMForm;
class TfCyokinSetForm;
class TfDefGozaiSentakuForm;
class TfHotbinKoujiNameIkatsuHenkou;
class TfPlantBetuDataForm;
class TfHotbinHenkan;
class TfGenbaKetaSet;
class TfLEABMrsSetForm;
class TfCalender;
class TfLEABSIMForm;
class TfTourokumeta;
class Tfsimei;
class TfSiryoutouroku;
class TfFormPlant;
class TfrmEditKongoukikaku;
class TFormEditRyudoKikaku;
class TFormAsfalt;
class TFormKaisituzai;
class TFormGanryo;
class TFormTenkazai;
class TFormTenkazairyo;
class TFormIsiko;
class TFormSinkotu;
class TFormKeisanRei;
class TFormMrsSim2;
class TFormRangeYSet;
class TFormMrsZuhyoSim2_Zoom;
class TFormMrsZoomGraph;
class TFormSaikotu;
class TfLeabSimForm2;
class TflocalpassForm;
class TfNetpassForm;
class TfMitsudoOverRangeForm;
class TfHaigouInkanSetForm;
class TfGouzaiConverter;
class TfAddShikengamen;
class TfKugekiForm;
class TfGanryouPerSetForm;

// The windows the program creates at start-up, in their fixed order, owned here from start-up to exit and reached
// through one accessor each. The data module comes first (TdekiDm), the main window second; the main window's
// first showing comes after the last window is made and may use all of them.
class TApplicationWindows {
public:
    TApplicationWindows();
    ~TApplicationWindows();
    TApplicationWindows(const TApplicationWindows &) = delete;
    TApplicationWindows &operator=(const TApplicationWindows &) = delete;

    // Creates the data module and every window in the start-up order (the windows are hidden).
    void CreateAll();
    // Destroys the windows in the reverse order (also done by the destructor).
    void FreeAll();

    // The class names of the start-up list, in creation order (TdekiDm first): 58 entries.
    static const QStringList &StartupOrder();
    // The window of a class of the list; nullptr before CreateAll or for TdekiDm.
    QWidget *windowOf(const QString &className) const;
    // The class names in the order the windows were created (to check the order).
    const QStringList &createdOrder() const { return created_; }

    TfrmEditTallomere *frmEditTallomere() const;
    TfRyudokikakuSave *fRyudokikakuSave() const;
    TfKankyousettei *fKankyousettei() const;
    TFormselect *Formselect() const;
    Tfmeta *fmeta() const;
    TFormPrint *FormPrint() const;
    print::Tfprinterset *fprinterset() const;
    Tfkankyouset *fkankyouset() const;
    print::TFormPrev *FormPrev() const;
    print::TfPrevgamen *fPrevgamen() const;
    TfEditGozaiDef *fEditGozaiDef() const;
    TfrmEditHotbinHaigoritu *frmEditHotbinHaigoritu() const;
    TfrmEditRyudoRage *frmEditRyudoRage() const;
    TAbortForm *AbortForm() const;
    Tfsimei *fsimei() const;
    TfSiryoutouroku *fSiryoutouroku() const;
    TfNewRironMax2 *fNewRironMax2() const;
    TfEditKaisya *fEditKaisya() const;
    TfSelectHandOverPlant *fSelectHandOverPlant() const;
    TfSetEnvironment *fSetEnvironment() const;
    TfSetName *fSetName() const;
    TfAsCyusyutuSIMForm *fAsCyusyutuSIMForm() const;
    TfCyokinSetForm *fCyokinSetForm() const;
    TfDefGozaiSentakuForm *fDefGozaiSentakuForm() const;
    TfHotbinKoujiNameIkatsuHenkou *fHotbinKoujiNameIkatsuHenkou() const;
    TfPlantBetuDataForm *fPlantBetuDataForm() const;
    TfHotbinHenkan *fHotbinHenkan() const;
    TfGenbaKetaSet *fGenbaKetaSet() const;
    TfLEABMrsSetForm *fLEABMrsSetForm() const;
    TfCalender *fCalender() const;
    TfLEABSIMForm *fLEABSIMForm() const;
    TfTourokumeta *fTourokumeta() const;
    TfFormPlant *fFormPlant() const;
    TfrmEditKongoukikaku *frmEditKongoukikaku() const;
    TFormAsfalt *FormAsfalt() const;
    TFormKaisituzai *FormKaisituzai() const;
    TFormGanryo *FormGanryo() const;
    TFormTenkazai *FormTenkazai() const;
    TFormTenkazairyo *FormTenkazairyo() const;
    TFormIsiko *FormIsiko() const;
    TFormSinkotu *FormSinkotu() const;
    TFormEditRyudoKikaku *FormEditRyudoKikaku() const;
    TFormKeisanRei *FormKeisanRei() const;
    TFormMrsSim2 *FormMrsSim2() const;
    TFormRangeYSet *FormRangeYSet() const;
    TFormMrsZuhyoSim2_Zoom *FormMrsZuhyoSim2_Zoom() const;
    TFormMrsZoomGraph *FormMrsZoomGraph() const;
    TFormSaikotu *FormSaikotu() const;
    TfLeabSimForm2 *fLeabSimForm2() const;
    TflocalpassForm *flocalpassForm() const;
    TfNetpassForm *fNetpassForm() const;
    TfMitsudoOverRangeForm *fMitsudoOverRangeForm() const;
    TfHaigouInkanSetForm *fHaigouInkanSetForm() const;
    TfGouzaiConverter *fGouzaiConverter() const;
    TfAddShikengamen *fAddShikengamen() const;
    TfKugekiForm *fKugekiForm() const;
    TfGanryouPerSetForm *fGanryouPerSetForm() const;

private:
    template <class T> T *make(const char *className);
    std::vector<std::unique_ptr<QWidget>> owned_;
    std::vector<std::pair<QString, QWidget *>> byClass_;
    QStringList created_;
    TfrmEditTallomere *frmEditTallomere_ = nullptr;
    TfRyudokikakuSave *fRyudokikakuSave_ = nullptr;
    TfKankyousettei *fKankyousettei_ = nullptr;
    TFormselect *Formselect_ = nullptr;
    Tfmeta *fmeta_ = nullptr;
    TFormPrint *FormPrint_ = nullptr;
    print::Tfprinterset *fprinterset_ = nullptr;
    Tfkankyouset *fkankyouset_ = nullptr;
    print::TFormPrev *FormPrev_ = nullptr;
    print::TfPrevgamen *fPrevgamen_ = nullptr;
    TfEditGozaiDef *fEditGozaiDef_ = nullptr;
    TfrmEditHotbinHaigoritu *frmEditHotbinHaigoritu_ = nullptr;
    TfrmEditRyudoRage *frmEditRyudoRage_ = nullptr;
    TAbortForm *AbortForm_ = nullptr;
    Tfsimei *fsimei_ = nullptr;
    TfSiryoutouroku *fSiryoutouroku_ = nullptr;
    TfNewRironMax2 *fNewRironMax2_ = nullptr;
    TfEditKaisya *fEditKaisya_ = nullptr;
    TfSelectHandOverPlant *fSelectHandOverPlant_ = nullptr;
    TfSetEnvironment *fSetEnvironment_ = nullptr;
    TfSetName *fSetName_ = nullptr;
    TfAsCyusyutuSIMForm *fAsCyusyutuSIMForm_ = nullptr;
    TfCyokinSetForm *fCyokinSetForm_ = nullptr;
    TfDefGozaiSentakuForm *fDefGozaiSentakuForm_ = nullptr;
    TfHotbinKoujiNameIkatsuHenkou *fHotbinKoujiNameIkatsuHenkou_ = nullptr;
    TfPlantBetuDataForm *fPlantBetuDataForm_ = nullptr;
    TfHotbinHenkan *fHotbinHenkan_ = nullptr;
    TfGenbaKetaSet *fGenbaKetaSet_ = nullptr;
    TfLEABMrsSetForm *fLEABMrsSetForm_ = nullptr;
    TfCalender *fCalender_ = nullptr;
    TfLEABSIMForm *fLEABSIMForm_ = nullptr;
    TfTourokumeta *fTourokumeta_ = nullptr;
    TfFormPlant *fFormPlant_ = nullptr;
    TfrmEditKongoukikaku *frmEditKongoukikaku_ = nullptr;
    TFormAsfalt *FormAsfalt_ = nullptr;
    TFormKaisituzai *FormKaisituzai_ = nullptr;
    TFormGanryo *FormGanryo_ = nullptr;
    TFormTenkazai *FormTenkazai_ = nullptr;
    TFormTenkazairyo *FormTenkazairyo_ = nullptr;
    TFormIsiko *FormIsiko_ = nullptr;
    TFormSinkotu *FormSinkotu_ = nullptr;
    TFormEditRyudoKikaku *FormEditRyudoKikaku_ = nullptr;
    TFormKeisanRei *FormKeisanRei_ = nullptr;
    TFormMrsSim2 *FormMrsSim2_ = nullptr;
    TFormRangeYSet *FormRangeYSet_ = nullptr;
    TFormMrsZuhyoSim2_Zoom *FormMrsZuhyoSim2_Zoom_ = nullptr;
    TFormMrsZoomGraph *FormMrsZoomGraph_ = nullptr;
    TFormSaikotu *FormSaikotu_ = nullptr;
    TfLeabSimForm2 *fLeabSimForm2_ = nullptr;
    TflocalpassForm *flocalpassForm_ = nullptr;
    TfNetpassForm *fNetpassForm_ = nullptr;
    TfMitsudoOverRangeForm *fMitsudoOverRangeForm_ = nullptr;
    TfHaigouInkanSetForm *fHaigouInkanSetForm_ = nullptr;
    TfGouzaiConverter *fGouzaiConverter_ = nullptr;
    TfAddShikengamen *fAddShikengamen_ = nullptr;
    TfKugekiForm *fKugekiForm_ = nullptr;
    TfGanryouPerSetForm *fGanryouPerSetForm_ = nullptr;
};

// The one set of start-up windows of the program; exists from RunApplication (or a test) on.
TApplicationWindows &appWindows();
