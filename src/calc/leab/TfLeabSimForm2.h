#pragma once
#include <array>

#include <QString>
#include <QStringList>

#include "calc/marshall/TSIM2.h"
#include "platform/Form.h"
#include "record/MarshallRecords.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSpinBox;
class TDropDownComboBox;
class TMGraph;
struct LeabSim2Start;
class TfLeabMrsSetForm2;
namespace platform {
class Grid;
}

// "LEABシミュレーション": the ranges from which the second LEAB method generates simulated specimens for its five
// series ("ＬＥＡＢ1" … "ＬＥＡＢ5", compacted at temperatures falling by 10 ℃ from the maximum temperature), with
// the specimen count and the density scatter. Kept in IMrsSIMLEAB2 of the mix record while it works; stored as
// named ".LMS1" files (LeabSimulation2). Starting values can be taken from the plant standard test of a Marshall
// simulation of the mix. "実行" generates on the open second LEAB Marshall window, lets it recompute and draws the
// compaction degree against temperature here, with the temperature range in which the compaction target is met.
//
// One instance for the program's life, shown modeless by the second LEAB Marshall window. Its commands that drive
// or read that window act only while it is open (TfLeabMrsSetForm2::Current()); otherwise they say so and do
// nothing.
class TfLeabSimForm2 : public platform::Form {
    Q_OBJECT
public:
    explicit TfLeabSimForm2(QWidget *parent = nullptr);
    ~TfLeabSimForm2() override;

    // The one instance (the last one made), made with owner as parent when there is none.
    static TfLeabSimForm2 *Instance(QWidget *owner = nullptr);
    // Shows the instance, modeless, for the open second LEAB Marshall window ("シミュレーション").
    static void ShowFor(TfLeabMrsSetForm2 *marshall);

    // The grid laid out afresh: headers, the names "ＬＥＡＢ1" … "ＬＥＡＢ5", unchecked rows showing the series'
    // temperatures.
    void MakeAd();
    // Name and ranges emptied, count 3.
    void FormClear();
    // The record's settings emptied for the open mix (named after it, maximum temperature "145"); checks and count
    // stay.
    void ISimDataClear();
    void CopyFromForm();
    void CopyToForm();
    // The ".LMS1" file of Name into the record; nothing when there is none.
    void XMLGetData(const QString &Name);
    // Deletes the ".LMS1" file of Name after the question.
    void DelXMLData(const QString &Name);

    // "登録": the settings saved under the name of ComboBox1 (nothing without one).
    void SaveSim();
    // "実行": settings saved, specimens generated on the open Marshall window, its results drawn here.
    void Execute();

    // The graph prepared for the series temperatures of the LEAB test record, with the compaction band, and drawn.
    void GraphInit();
    // The compaction degrees of the five series (texts, "" or not a number for none) onto the prepared graph,
    // drawn, with the range shown.
    void GraphResults(const std::array<QString, 5> &degrees);
    // Edit4 := the temperature range in which the drawn curve stays inside the band; empty when it never does.
    void DisplayRanges();

    // "データ取得1" / "データ取得2": the Marshall simulation of the name in ComboBox1 into its holder, then its
    // plant standard test into the five rows. A missing or unreadable file is said and changes nothing.
    bool XMLSimGetData(const QString &Name);
    bool XMLSimGetDataNo2(const QString &Name);
    void ToFormSimDataCenter();
    void ToFormSimDataCenter2(const QString &asRyo);

    // The last Marshall simulations taken (numeric, chart method); the numeric one is emptied at every showing.
    TISimData MrsSimA{};
    TISimData2 MrsSim2{};

    TDropDownComboBox *ComboBox1;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QSpinBox *UpDown1;
    platform::Grid *Ad1;
    TMGraph *MGraph1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *Button1, *Button2;
    QMenuBar *MainMenu1;
    QAction *N1, *R1, *D1, *C1, *Kugeki1;
    QMenu *PopupMenu1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TfLeabMrsSetForm2 *marshall();
    // Writes the settings as the file of name: a name that cannot be a file is refused with a message, another
    // simulation's file is replaced only after a question. False when nothing was written.
    bool PutXMLData(const QString &name);
    void ShowTemperatures();
    void StartToRows(const LeabSim2Start &start);
    QString shownFor_; // the mix the window was last set up for
    QString fileName_; // the simulation whose file the window holds: saving it again needs no question
};
