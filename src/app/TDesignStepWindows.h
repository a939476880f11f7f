#pragma once
#include <memory>
#include <vector>

class QWidget;
class TFormMokuhyoryudo;
class TFormKotuHaigo;
class TFormHijyuhosei;
class TFormSaiTenkaryo;
class TFormSinAsRyo;
class TfNewRironMax2;
class TFormSaiyohijyu;
class TFormMrs;
class TFormSimulation;
class TFormSitunai;
class TFormGenbaHaigoSiken;
class TFormGHSimulation;
class TFormMrsZuhyo;
class TFormGenbaHaigoHyo2;
class TFormSaisyuGenbaHaigoHyo2;
class TFormMrsZuhyoSim;
class TFormSikenneriChusyutu;
class TfSetAsKotuHaigoUnit;

// The calculation windows of one run of the design steps. They are created together, in a fixed order, with the
// main window as owner, live only for the run and are destroyed together in the same order, also when the run
// ends with an error. While they exist they are the program's instances of their classes (current()); the
// windows of the run that open one another reach them there.
class TDesignStepWindows {
public:
    // withSetAs false leaves out the last window, the blend at the set asphalt content (the entry buttons at the
    // Marshall test and the hot bins create the first 17 only).
    TDesignStepWindows(QWidget *owner, bool withSetAs);
    ~TDesignStepWindows();
    TDesignStepWindows(const TDesignStepWindows &) = delete;
    TDesignStepWindows &operator=(const TDesignStepWindows &) = delete;

    // The windows of the running design steps; nullptr between runs.
    static TDesignStepWindows *current();

    TFormMokuhyoryudo *FormMokuhyoryudo = nullptr;
    TFormKotuHaigo *FormKotuHaigo = nullptr;
    TFormHijyuhosei *FormHijyuhosei = nullptr;
    TFormSaiTenkaryo *FormSaiTenkaryo = nullptr;
    TFormSinAsRyo *FormSinAsRyo = nullptr;
    TfNewRironMax2 *fNewRironMax2 = nullptr;
    TFormSaiyohijyu *FormSaiyohijyu = nullptr;
    TFormMrs *FormMrs = nullptr;
    TFormSimulation *FormSimulation = nullptr;
    TFormSitunai *FormSitunai = nullptr;
    TFormGenbaHaigoSiken *FormGenbaHaigoSiken = nullptr;
    TFormGHSimulation *FormGHSimulation = nullptr;
    TFormMrsZuhyo *FormMrsZuhyo = nullptr;
    TFormGenbaHaigoHyo2 *FormGenbaHaigoHyo2 = nullptr;
    TFormSaisyuGenbaHaigoHyo2 *FormSaisyuGenbaHaigoHyo2 = nullptr;
    TFormMrsZuhyoSim *FormMrsZuhyoSim = nullptr;
    TFormSikenneriChusyutu *FormSikenneriChusyutu = nullptr;
    TfSetAsKotuHaigoUnit *fSetAsKotuHaigoUnit = nullptr; // nullptr when created without it

    // How many windows were created (18 or 17).
    int count() const { return int(created_.size()); }
    // The windows created, in the order of creation.
    const std::vector<QWidget *> &windows() const { return created_; }

private:
    template <class T> T *make(QWidget *owner);
    std::vector<QWidget *> created_;
    TDesignStepWindows *previous_ = nullptr;
};
