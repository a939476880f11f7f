#pragma once
#include <QString>

class QWidget;
struct TIPData;

// What showing a mix and running the aggregate selection need of the main window: its mix-name box, caption,
// titles and the copies of the record into its grids.
class TMixViewHost {
public:
    virtual ~TMixViewHost() = default;
    // The window the selection window is shown over.
    virtual QWidget *viewOwner() = 0;
    // The mix name of the mix-name box, as stored (without the blanks at its ends); setting it chooses nothing.
    virtual QString mixNameBoxText() const = 0;
    virtual void setMixNameBoxText(const QString &name) = 0;
    virtual void SetTitle() = 0;
    virtual void SetHaigoHyoTitle() = 0;
    virtual void CopyGozaiToForm() = 0;
    virtual void CopyKongoKikakuToForm() = 0;
    // The caption "総括表：" + plant + ":" + mix name + ".Goz".
    virtual void SetCaption(const QString &colon = QStringLiteral("：")) = 0;
    // Whether the open mix holds entries that no file holds (typed into the window, picked or computed, not saved).
    virtual bool IsModified() = 0;
    // The entries of the window's boxes and grids into d, as a save copies them (nothing checked).
    virtual void copyFormInto(TIPData &d) = 0;
    // The window's "保存": the mix as shown written to its file (its checks and questions first). Whether it was.
    virtual bool SaveShownMix() = 0;
};

// The aggregate selection window as the main window runs it: at start-up, and from its button "骨材の選択".

// Start-up: shows the selection window when the setting FormKotuSentakuShow is "true" (the record cleared first);
// on OK the main window shows the mix file of that name, or the new mix the window filled in. Errors are shown as
// a message; the window is released in every case.
void RunAggregateSelectionAtStartUp(TMixViewHost &main);

// "骨材の選択": shows the selection window on the open mix; on OK the main window shows the mix file of the name
// or the new mix. Closed with its choices changed, the window asks: "破棄" leaves the record (and so the main window)
// as it was, in this and at start-up; "保存" on the open mix of a saved file keeps the choices in the mix, which the
// main window shows and then saves as its "保存" does (a save it refuses or that is not made is said). The window is released in every case. What is typed into the main
// window stays: it goes into the record before the window shows, so that a new mix shows it again, and a mix file
// read in place of an open mix that holds unsaved entries is asked about first (UnsavedEntries::ConfirmReplace).
void RunAggregateSelectionFromMainWindow(TMixViewHost &main);

// Writes OMA_Saiyomitudo for the mix name: "true" when it contains "公団", else "false".
void WriteOmaSaiyomitudo(const QString &mixName);

// After a mix file was loaded into the record: OMA_Saiyomitudo by its name, then the main window's titles and
// grids from the record.
void ShowLoadedMix(TMixViewHost &main, const QString &mixName);
