#pragma once
#include <QString>

#include "platform/Form.h"

class QLineEdit;
class QPushButton;
namespace platform {
class Grid;
}

// "LEABマーシャル試験２": the second LEAB method of the open mix design — one mixture compacted at five
// temperatures falling by 10 ℃, computed through LeabMarshall2 into IMrsLEAB2 of the mix record; "保　存" writes
// the mix's ".XGL2" file. Opened modally by Open (the main window's button "L2"); while it is open, Current()
// returns it, so that the modeless simulation window TfLeabSimForm2 acts on it and never on a closed one.
class TfLeabMrsSetForm2 : public platform::Form {
    Q_OBJECT
public:
    explicit TfLeabMrsSetForm2(QWidget *parent = nullptr);
    ~TfLeabMrsSetForm2() override;

    // The button "L2": for the mix of the record (message when it has none) a new window, loaded from the mix's
    // ".XGL2" file or, without one, with defaults read from the mix file named mixBoxText; shown modally and freed.
    static void Open(QWidget *owner, const QString &mixBoxText);
    // The window while it is open; null otherwise.
    static TfLeabMrsSetForm2 *Current();

    // What the simulation window drives: generate the simulation into the specimens, put them on the window,
    // recompute, show the results and redraw.
    void Simulation();
    void CopySimDataToForm();
    // Reads the window into IMrsLEAB2, takes the ring factor from the mix file GName and computes every series.
    void Shiken(const QString &GName);
    void CopySikenKekkaToForm();
    void KekkaToForm();
    void Button1Click();

    QLineEdit *Edit1 = nullptr;  // asphalt content
    QLineEdit *Edit11 = nullptr; // maximum temperature
    QPushButton *Button1 = nullptr;  // "今の試験結果をグラフ化"
    QPushButton *Button17 = nullptr; // "グラフ初期化"
    QPushButton *Button18 = nullptr;
    platform::Grid *Ad1 = nullptr; // specimens: the temperature of group i in column 1, row 6i + 4
    platform::Grid *Ad3 = nullptr; // results: the degree of compaction of group i in column 2, row i + 1
};
