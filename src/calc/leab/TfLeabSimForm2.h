#pragma once
#include <array>

#include <QString>
#include <QStringList>

#include "calc/leab/LeabSimWindow.h"
#include "calc/marshall/TSIM2.h"
#include "record/MarshallRecords.h"

class QLineEdit;
class QMenuBar;
class QPushButton;
class TMGraph;
struct LeabSim2Start;
class TfLeabMrsSetForm2;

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
class TfLeabSimForm2 : public OneLeabSimWindow<TfLeabSimForm2> {
    Q_OBJECT
public:
    explicit TfLeabSimForm2(QWidget *parent = nullptr);
    ~TfLeabSimForm2() override;

    // The grid laid out afresh: headers, the names "ＬＥＡＢ1" … "ＬＥＡＢ5", unchecked rows showing the series'
    // temperatures.
    void MakeAd() override;
    // Name and ranges emptied, count 3.
    void FormClear() override;
    // The record's settings emptied for the open mix (named after it, maximum temperature "145"); checks and count
    // stay.
    void ISimDataClear() override;
    void CopyFromForm() override;
    void CopyToForm() override;
    // The ".LMS1" file of Name into the record; nothing when there is none.
    void XMLGetData(const QString &Name) override;
    // Deletes the ".LMS1" files of Name's key after the question.
    void DelXMLData(const QString &Name);
    void Execute() override;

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

    QLineEdit *Edit3, *Edit4;
    TMGraph *MGraph1;
    QPushButton *Button1, *Button2;
    QMenuBar *MainMenu1;

protected:
    bool DeleteSim(const QString &name) override;
    // A name that cannot be a file is refused with a message, another simulation's file is replaced only after a
    // question.
    bool PutXMLData(const QString &name) override;
    void SetUpFor(const QString &mix) override;
    // The temperatures and the graph follow the test as it is now.
    void ShownAgain() override;

private:
    TfLeabMrsSetForm2 *marshall();
    void ShowTemperatures();
    void StartToRows(const LeabSim2Start &start);
    QString fileName_; // the simulation whose file the window holds: saving it again needs no question
};
