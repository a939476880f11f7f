#include "app/TDesignStepWindows.h"

#include <QWidget>

#include "app/TApplicationWindows.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TFormMrsSim2.h"
#include "calc/marshall/TFormMrsZuhyo.h"
#include "calc/marshall/TFormMrsZuhyoSim.h"
#include "calc/marshall/TFormSimulation.h"
#include "calc/mix/TFormHijyuhosei.h"
#include "calc/mix/TFormKotuHaigo.h"
#include "calc/mix/TFormMokuhyoryudo.h"
#include "calc/mix/TFormSaiTenkaryo.h"
#include "calc/mix/TFormSaiyohijyu.h"
#include "calc/mix/TFormSinAsRyo.h"
#include "calc/mix/TFormSitunai.h"
#include "calc/mix/TfNewRironMax2.h"
#include "calc/mix/TfSetAsKotuHaigoUnit.h"
#include "calc/sitemix/TFormGHSimulation.h"
#include "calc/sitemix/TFormGenbaHaigoHyo2.h"
#include "calc/sitemix/TFormGenbaHaigoSiken.h"
#include "calc/sitemix/TFormSaisyuGenbaHaigoHyo2.h"
#include "calc/sitemix/TFormSikenneriChusyutu.h"

namespace {
TDesignStepWindows *currentWindows = nullptr;
}

template <class T> T *TDesignStepWindows::make(QWidget *owner)
{
    auto *w = new T(owner);
    created_.push_back(w);
    return w;
}

TDesignStepWindows::TDesignStepWindows(QWidget *owner, bool withSetAs)
{
    // A window that fails to build must not leave the ones before it behind.
    try {
        FormMokuhyoryudo = make<TFormMokuhyoryudo>(owner);
        FormKotuHaigo = make<TFormKotuHaigo>(owner);
        FormHijyuhosei = make<TFormHijyuhosei>(owner);
        FormSaiTenkaryo = make<TFormSaiTenkaryo>(owner);
        FormSinAsRyo = make<TFormSinAsRyo>(owner);
        fNewRironMax2 = make<TfNewRironMax2>(owner);
        FormSaiyohijyu = make<TFormSaiyohijyu>(owner);
        FormMrs = make<TFormMrs>(owner);
        FormSimulation = make<TFormSimulation>(owner);
        FormSitunai = make<TFormSitunai>(owner);
        FormGenbaHaigoSiken = make<TFormGenbaHaigoSiken>(owner);
        FormGHSimulation = make<TFormGHSimulation>(owner);
        FormMrsZuhyo = make<TFormMrsZuhyo>(owner);
        FormGenbaHaigoHyo2 = make<TFormGenbaHaigoHyo2>(owner);
        FormSaisyuGenbaHaigoHyo2 = make<TFormSaisyuGenbaHaigoHyo2>(owner);
        FormMrsZuhyoSim = make<TFormMrsZuhyoSim>(owner);
        FormSikenneriChusyutu = make<TFormSikenneriChusyutu>(owner);
        if (withSetAs)
            fSetAsKotuHaigoUnit = make<TfSetAsKotuHaigoUnit>(owner);
    } catch (...) {
        for (QWidget *w : created_)
            delete w;
        throw;
    }
    // The Marshall window opens the two simulation windows of the run without making them modal. Before the run
    // moves on it closes them, so that settings typed there and not registered are asked about rather than
    // dropped at their next showing; it hides them with itself whatever ends it.
    FormSimulation->FormMrs = FormMrs;
    FormMrsZuhyoSim->FormMrs = FormMrs;
    FormMrsZuhyo->FormMrs = FormMrs;
    FormMrsZuhyo->ZuhyoSim = FormMrsZuhyoSim;
    FormMrs->ShowSimulation = [this] { FormSimulation->show(); };
    // "シミュレーション(図表法)" opens the chart-method settings window of the program (created at start-up); the
    // reverse-calculation dialog belongs to the result charts.
    FormMrs->ShowChartSimulation = [this] {
        if (TFormMrsSim2 *w = appWindows().FormMrsSim2()) {
            w->FormMrs = FormMrs;
            w->show();
        }
    };
    FormMrs->CloseSimulations = [this] {
        QWidget *simulations[] = {FormSimulation, FormMrsZuhyoSim, appWindows().FormMrsSim2()};
        for (QWidget *w : simulations)
            if (w && w->isVisible() && !w->close())
                return false;
        return true;
    };
    FormMrs->HideSimulations = [this] {
        FormSimulation->hide();
        FormMrsZuhyoSim->hide();
        if (TFormMrsSim2 *w = appWindows().FormMrsSim2()) {
            w->hide();
            w->FormMrs = nullptr;
        }
    };
    previous_ = currentWindows;
    currentWindows = this;
}

TDesignStepWindows::~TDesignStepWindows()
{
    // Destroyed in the order of creation, as the run's windows always were.
    for (QWidget *w : created_)
        delete w;
    created_.clear();
    currentWindows = previous_;
}

TDesignStepWindows *TDesignStepWindows::current()
{
    return currentWindows;
}
