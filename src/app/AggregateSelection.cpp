#include "app/AggregateSelection.h"

#include <memory>

#include <QScopeGuard>

#include "app/TFormSiyouZairyoSentaku.h"
#include "core/SettingsStore.h"
#include "platform/Dialogs.h"
#include "record/TMixRecordSnapshot.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/WindowSupport.h"

void WriteOmaSaiyomitudo(const QString &mixName)
{
    WriteSettingString(QStringLiteral("OMA_Saiyomitudo"),
                       mixName.contains(QStringLiteral("公団")) ? QStringLiteral("true") : QStringLiteral("false"));
}

void ShowLoadedMix(TMixViewHost &main, const QString &mixName)
{
    WriteOmaSaiyomitudo(mixName);
    main.SetTitle();
    main.SetHaigoHyoTitle();
    main.CopyGozaiToForm();
}

namespace {

// The selection window writes each choice into the record as it is made (its 消去 empties a material's slot):
// they count only when the window ends with OK. Any other ending - Escape, the close box, an error - puts the
// record back as it was, so the record stays what the main window shows.
bool RunSelectionWindow(TFormSiyouZairyoSentaku &window)
{
    TMixRecordSnapshot before;
    before.take(PrintHaigoritu().PData);
    bool ok = false;
    const auto restore = qScopeGuard([&] {
        if (!ok)
            before.restoreInto(PrintHaigoritu().PData);
    });
    ok = window.showModal() == platform::mrOk;
    // Kept by the closing question's "保存": the caller shows and saves them.
    if (!ok && window.keptOnClosing())
        before.take(PrintHaigoritu().PData);
    return ok;
}

} // namespace

void RunAggregateSelectionAtStartUp(TMixViewHost &main)
{
    if (ReadSettingString(QStringLiteral("FormKotuSentakuShow")) != QStringLiteral("true"))
        return;
    const auto window = std::make_unique<TFormSiyouZairyoSentaku>(&main);
    window->Tag = 0;
    RunCommand([&] {
        if (!RunSelectionWindow(*window))
            return;
        TPrintHaigoritu &mix = PrintHaigoritu();
        const QString name = mix.PData.KongoubutuName;
        if (mix.FlgGetDataXML(name)) {
            main.setMixNameBoxText(name);
            mix.DataClear();
            mix.GetDataXML(main.mixNameBoxText());
            ShowLoadedMix(main, main.mixNameBoxText());
        } else {
            // A new design that the selection window filled in.
            main.SetHaigoHyoTitle();
            main.CopyGozaiToForm();
            main.CopyKongoKikakuToForm();
        }
        main.SetCaption();
    });
}

void RunAggregateSelectionFromMainWindow(TMixViewHost &main)
{
    const auto window = std::make_unique<TFormSiyouZairyoSentaku>(&main);
    window->Tag = 1; // the open mix is shown, not cleared
    RunCommand([&] {
        // What is typed into the main window and not saved goes into the record, which the window shows again after
        // "次へ"; a mix file read in place of the open mix drops it with whatever else the mix holds unsaved, which
        // is asked first.
        if (main.IsModified()) {
            window->setUnsavedMix(main.mixNameBoxText().isEmpty() ? QStringLiteral("新しい配合データ")
                                                                  : main.mixNameBoxText());
            main.copyFormInto(PrintHaigoritu().PData);
        }
        window->CopyToForm();
        if (!RunSelectionWindow(*window)) {
            if (!window->keptOnClosing())
                return;
            // The choices made for the open mix, kept by "保存" as the window was closed: shown, then saved.
            main.SetHaigoHyoTitle();
            main.CopyGozaiToForm();
            main.CopyKongoKikakuToForm();
            if (!main.SaveShownMix())
                platform::Dialogs::information(
                    QStringLiteral("選んだ材料は配合データに入っていますが、ファイルには保存されていません。"));
            return;
        }
        TPrintHaigoritu &mix = PrintHaigoritu();
        TIPData &d = mix.PData;
        if (mix.FlgGetDataXML(d.KongoubutuName)) {
            mix.DataClear();
            mix.GetDataXML(main.mixNameBoxText());
            ShowLoadedMix(main, main.mixNameBoxText());
            return;
        }
        main.SetHaigoHyoTitle();
        // The 規格 of the first recycled aggregate go to the summary sheet's recycled-aggregate cells.
        for (int i = 0; i < 4; ++i)
            d.SaikotuKikaku2.Kikakuti[2 + i] = d.SaiseikotuzaiKikakuchi[0][i];
        main.CopyGozaiToForm();
        main.CopyKongoKikakuToForm();
        main.SetCaption();
    });
}
