#pragma once
#include <array>

#include <QPointer>
#include <QString>

#include "calc/SimProgress.h"
#include "calc/leab/LeabWindowParts.h"
#include "platform/CommandCancelled.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

class QAction;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;
namespace platform {
class Grid;
}

// The frame both LEAB Marshall windows are built in: the menu "ファイル(&F)", the header panel with the design
// inputs from the mix file, the test date and the tester, the four action buttons, the tabs, the specimen,
// results and temperature tables, and the commands that work alike in both (new, delete, close, the test date,
// recomputing from the specimens). Each window puts its own boxes into the header between the shared ones, adds
// its tabs, and gives its record (both records name their shared fields alike) and its own actions.
class LeabMrsForm : public platform::Form {
    Q_OBJECT
public:
    ~LeabMrsForm() override;

    // Reads the window into the record, takes the ring factor from the mix file GName and computes the specimens.
    virtual void Shiken(const QString &GName) = 0;
    // The results table from the record's blocks into Ad3 and back into the record.
    virtual void KekkaToForm() = 0;
    // The record's test data emptied, 突固め回数 "50".
    virtual void DBClear() = 0;
    // Computes and draws the graph from the results table.
    virtual void Button1Click() = 0;

    // The record the window works on: 0 the first LEAB method (IMrsLEAB), 1 the second (IMrsLEAB2).
    virtual int Method() const = 0;
    // At the end of the program with nobody there to answer (a termination signal, the end of the session), while
    // the window is shown with entries not saved: they go into the record as a save takes them, without a question
    // and without writing its file, so that the recovery of the mix keeps them. Whether the record took them.
    bool KeepEntriesAtEnd();

    // The LEAB tests of mix that a recovery file restored into the record and no save has written since
    // (methods[0] IMrsLEAB, methods[1] IMrsLEAB2): the window of the mix opens on them rather than on its file, and
    // the next recovery keeps them again. Set as the recovery is restored; one per program.
    struct TRecovered {
        QString mix;
        std::array<bool, 2> methods{};
    };
    static TRecovered &Recovered();

    QLineEdit *Edit1 = nullptr; // asphalt content
    QLineEdit *Edit2 = nullptr; // plant actual density
    QLineEdit *Edit3 = nullptr; // number of blows
    QLineEdit *Edit4 = nullptr; // asphalt density
    QLineEdit *Edit5 = nullptr; // compaction-degree tolerance (each window places it)
    QLineEdit *Edit6 = nullptr; // test date
    QLineEdit *Edit7 = nullptr; // tester
    // "印　刷", "保　存", "閉じる", "シミュレーション", "試験日".
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    platform::Grid *Ad1 = nullptr; // specimens (each window makes its specimen tabs)
    platform::Grid *Ad3 = nullptr; // results
    platform::Grid *Ad4 = nullptr; // recommended temperatures
    QAction *N1 = nullptr, *D1 = nullptr, *C1 = nullptr;
    double Keisu = 0;
    double DispZoomF = 1;

protected:
    // Names and titles the window and starts its layout: the menu, then the header panel with Edit1 … Edit4.
    LeabMrsForm(QWidget *parent, const char *objectName, const QString &title);

    // The header panel's layout, for the window's own boxes.
    QGridLayout *header() const { return header_; }
    QWidget *headerPanel() const { return top_; }
    // BitBtn5 "試験日" and Edit6 in row 0 from column col, Edit7 "試験者名" in row 1.
    void addDateAndTester(int col);
    // The tester's name as a save takes it (a one-line text, shown on the sheets): false after the message when
    // refused.
    bool testerTaken();
    // The four action buttons at their (row, column) places: BitBtn4, BitBtn2, BitBtn1, BitBtn3.
    void addActionButtons(const int (&places)[4][2]);
    // Ends the header and makes PageControl1 (empty) below it.
    void startPages();
    // Puts the filled PageControl1 under the header, sizes the window and connects the shared commands (Edit5
    // must be made by then).
    void finishPages(int width, int height);

    // The window's own parts of the shared commands.
    virtual void recordToForm() = 0;
    // The window into the record as a save takes it (header, specimens, results), writing no file.
    virtual void formToRecord() = 0;
    // Whether the record holds the test of method of the open mix that a recovery file restored and no save has
    // written (Recovered): the window opens on it rather than on its file, saying so (sayRecovered).
    static bool openRecovered(int method);
    static void sayRecovered();
    // A save wrote the window's test: the record holds no restored test any more.
    static void savedRecovered(int method);
    virtual void Save() = 0;
    virtual void Print() = 0;
    // Shows the simulation window beside this one (showSimulationWindow), its results computed first.
    virtual void ShowSimulation() = 0;
    virtual void Delete() = 0;

    // The name of the open mix.
    static QString mixName();
    // The ring factor of the mix file GName (0 when it has none).
    static double mixKeisu(const QString &GName);
    // Generates the simulation sim of the open mix from its record m through generate (LeabSimulation or
    // LeabSimulation2) with the scatter setting; the reports of blocks that could not be generated are shown.
    // A run of more than about a second shows its progress; cancelled, sim is put back as it was and the command
    // ends (platform::CommandCancelled).
    template <class Sim, class R>
    static void simulate(QStringList (*generate)(Sim &, const R &, double, const QString &, SimRunControl *), Sim &sim,
                         const R &m)
    {
        SimProgress progress(nullptr);
        SimRunControl control = progress.control();
        const Sim before = sim;
        const QStringList reports = generate(sim, m, mixKeisu(mixName()), scatterSetting(), &control);
        if (control.cancelled) {
            sim = before;
            throw platform::CommandCancelled();
        }
        leabwindow::WarnReports(reports);
    }
    // The simulation window W shown for this window: it ends with it (a simulation left open would run on a
    // window that is gone).
    template <class W> void showSimulationWindow()
    {
        W::ShowFor(this);
        addOwnedWindow(W::Instance());
    }
    // Whether Edit2 holds a plant actual density; otherwise says so.
    bool plantDensityEntered() const;
    // The results table emptied below its titles, filled again from the record and drawn (Enter in Edit5, another
    // tab).
    void RefreshTable();
    // The results of Ad3 emptied (titles and series names stay).
    void clearResults();
    // Computes the open mix from the specimens and shows the record; an entry no specimen can have is said.
    void recompute();
    // Why the last Shiken left figures out (an entry no specimen can have, named with its block and specimen);
    // empty when every figure could be computed. Saving is refused while it holds a reason.
    QString impossible_;
    // Throws the reason of the last Shiken as a command error (so nothing is stored); nothing when there is none.
    void refuseImpossible() const;
    // "削除": deletes the test file at path after the question and empties the window; false when nothing was
    // deleted.
    bool deleteTest(const QString &path);
    // Edit1 … Edit5 emptied, today's date in Edit6, the last tester in Edit7.
    void resetHeader();
    // Edit1 … Edit4 from the mix file G.
    void designDefaults(const QString &G);
    // Edit1 … Edit6 from the record; Edit1 … Edit6 and the theoretical density of Ad1 into it.
    template <class R> void designToForm(const R &m);
    template <class R> void designToRecord(R &m) const;
    // What both records' DBClear empty: the design values, the first temperatures, the results of both series
    // kinds and their criteria; 突固め回数 "50".
    template <class R> static void clearShared(R &m);

    // The mix of the record for a window about to open, with the trade name defaulted to "Tulvo"; empty, after
    // saying so, when no mix is chosen.
    static QString mixToOpen();
    // The window of kind F while it runs modally in runModal and is visible; null otherwise.
    template <class F> static F *shown()
    {
        F *f = shownForm<F>();
        return f && f->isVisible() ? f : nullptr;
    }
    template <class F> static void runModal(F &form)
    {
        shownForm<F>() = &form;
        platform::Dialogs::execModal(&form);
        shownForm<F>() = nullptr;
    }

private:
    static QString scatterSetting();
    template <class F> static QPointer<F> &shownForm()
    {
        static QPointer<F> form;
        return form;
    }

    QVBoxLayout *outer_ = nullptr;
    QWidget *top_ = nullptr;
    QGridLayout *header_ = nullptr;
};
