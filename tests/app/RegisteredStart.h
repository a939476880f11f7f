#pragma once
// The program's windows started as the program starts them, on a first run whose plant registration is answered;
// the next start of the same settings and databases shows no box before the main window.
#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "registers/TPlant.h"
#include "support/ScriptedResponder.h"

namespace registeredstart {

inline const QString kPlant = QStringLiteral("第一プラント");

// The plant window of a first run, as a ScriptedResponder window handler: registers kPlant (the standard plant,
// bins 1B and 2B) and answers OK.
inline int registerFirstPlant(QWidget *)
{
    TPlant &p = Plant();
    p.Clear();
    p.PlantData.PlantName = kPlant;
    p.PlantData.Batch = QStringLiteral("1500");
    p.PlantData.BinName[0][0] = QStringLiteral("1B");
    p.PlantData.BinName[0][1] = QStringLiteral("2B");
    p.PlantData.Hyojun = QStringLiteral("cbChecked");
    p.PutData2();
    p.Rslt.ZName = kPlant;
    return platform::mrOk;
}

// The windows made and the main window shown, every notice of a first run answered and the plant registered.
inline TfrmEditTallomere *start()
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    r.window(QStringLiteral("TfFormPlant"), registerFirstPlant);
    appWindows().CreateAtStartup();
    TfrmEditTallomere *w = appWindows().frmEditTallomere();
    w->show();
    return w;
}

} // namespace registeredstart
