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

// The windows of the program's start-up list, owned here from start-up to exit and reached through one accessor
// each. The data module comes first (TdekiDm), the main window second.
//
// The program starts with CreateAtStartup: the data module, the main window and the windows whose making the rest
// of the program relies on (those that create a shared register or write settings and folders as they are made);
// every other window is made at its first use, by its accessor, so start-up does not pay for windows a session may
// never open. CreateAll makes every window in the fixed start-up order at once.
class TApplicationWindows {
public:
    TApplicationWindows();
    ~TApplicationWindows();
    TApplicationWindows(const TApplicationWindows &) = delete;
    TApplicationWindows &operator=(const TApplicationWindows &) = delete;

    // Creates the data module and every window not made yet, in the start-up order (the windows are hidden).
    void CreateAll();
    // Creates the data module, the main window and the windows made at start-up (StartupMade); the others follow
    // at their first use. Stops after the main window when its creation asked for the end (its databases could not
    // be had).
    void CreateAtStartup();
    // Destroys the windows in the reverse order of their making (also done by the destructor).
    void FreeAll();

    // The class names of the start-up list, in creation order (TdekiDm first): 58 entries.
    static const QStringList &StartupOrder();
    // The classes CreateAtStartup makes, in the start-up order (TdekiDm and the main window first); the windows they
    // are linked to (those the product window opens) are made with them.
    static const QStringList &StartupMade();
    // The window of a class of the list once made; nullptr before, or for TdekiDm.
    QWidget *windowOf(const QString &className) const;
    // The class names in the order the windows were created (to check the order).
    const QStringList &createdOrder() const { return created_; }

    TfrmEditTallomere *frmEditTallomere();
    TfRyudokikakuSave *fRyudokikakuSave();
    TfKankyousettei *fKankyousettei();
    TFormselect *Formselect();
    Tfmeta *fmeta();
    TFormPrint *FormPrint();
    print::Tfprinterset *fprinterset();
    Tfkankyouset *fkankyouset();
    print::TFormPrev *FormPrev();
    print::TfPrevgamen *fPrevgamen();
    TfEditGozaiDef *fEditGozaiDef();
    TfrmEditHotbinHaigoritu *frmEditHotbinHaigoritu();
    TfrmEditRyudoRage *frmEditRyudoRage();
    TAbortForm *AbortForm();
    Tfsimei *fsimei();
    TfSiryoutouroku *fSiryoutouroku();
    TfNewRironMax2 *fNewRironMax2();
    TfEditKaisya *fEditKaisya();
    TfSelectHandOverPlant *fSelectHandOverPlant();
    TfSetEnvironment *fSetEnvironment();
    TfSetName *fSetName();
    TfAsCyusyutuSIMForm *fAsCyusyutuSIMForm();
    TfCyokinSetForm *fCyokinSetForm();
    TfDefGozaiSentakuForm *fDefGozaiSentakuForm();
    TfHotbinKoujiNameIkatsuHenkou *fHotbinKoujiNameIkatsuHenkou();
    TfPlantBetuDataForm *fPlantBetuDataForm();
    TfHotbinHenkan *fHotbinHenkan();
    TfGenbaKetaSet *fGenbaKetaSet();
    TfLEABMrsSetForm *fLEABMrsSetForm();
    TfCalender *fCalender();
    TfLEABSIMForm *fLEABSIMForm();
    TfTourokumeta *fTourokumeta();
    TfFormPlant *fFormPlant();
    TfrmEditKongoukikaku *frmEditKongoukikaku();
    TFormAsfalt *FormAsfalt();
    TFormKaisituzai *FormKaisituzai();
    TFormGanryo *FormGanryo();
    TFormTenkazai *FormTenkazai();
    TFormTenkazairyo *FormTenkazairyo();
    TFormIsiko *FormIsiko();
    TFormSinkotu *FormSinkotu();
    TFormEditRyudoKikaku *FormEditRyudoKikaku();
    TFormKeisanRei *FormKeisanRei();
    TFormMrsSim2 *FormMrsSim2();
    TFormRangeYSet *FormRangeYSet();
    TFormMrsZuhyoSim2_Zoom *FormMrsZuhyoSim2_Zoom();
    TFormMrsZoomGraph *FormMrsZoomGraph();
    TFormSaikotu *FormSaikotu();
    TfLeabSimForm2 *fLeabSimForm2();
    TflocalpassForm *flocalpassForm();
    TfNetpassForm *fNetpassForm();
    TfMitsudoOverRangeForm *fMitsudoOverRangeForm();
    TfHaigouInkanSetForm *fHaigouInkanSetForm();
    TfGouzaiConverter *fGouzaiConverter();
    TfAddShikengamen *fAddShikengamen();
    TfKugekiForm *fKugekiForm();
    TfGanryouPerSetForm *fGanryouPerSetForm();

private:
    template <class T> T *make(const char *className);
    // The window of slot, made now when it is not yet and the windows have been started.
    template <class T> T *atFirstUse(T *&slot, const char *className);
    // The links between windows that CreateAll makes after its last window; a window made at its first use gets
    // its own at once.
    void linkAll();
    bool started_ = false;
    bool creatingAll_ = false;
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
