#pragma once
#include <QString>
#include <functional>

#include "platform/DateTime.h"

class QComboBox;
class QLineEdit;
class QWidget;

// Commands that the aggregate-test windows (sieve, density) share.

// "環境設定": the storage settings dialog with the quality-control database folder (qx09passdata) and the backup
// folder (qx09backpassdata); with OK both are written back.
void EditTestDataFolders(QWidget *parent);

// Registers the tester name in the tester register when it is not empty.
void RegisterTester(const QString &name);

// The date part of a test-date box: the text before the first ":" of "yyyy/mm/dd:project", else the whole text.
QString TestDateTextOf(const QString &comboText);

// Before a store: the first of project, sample and day that is missing is reported ("工事名を選択してください。",
// "試料名を選択してください。", "試験日を選択してください。"); false then.
bool CheckTestKey(const QString &project, const QString &sample, platform::TDateTime day);

// The project boxes of a test window: the project list ("工事名一覧", PickProjectInto) or the project register
// ("工事名の登録", RegisterProjectInto) shown modally; with OK (and a chosen project) the code box and the name box
// take its code and name, else both stay.
void PickProjectInto(QWidget *parent, QLineEdit *codeBox, QComboBox *nameBox);
void RegisterProjectInto(QWidget *parent, QLineEdit *codeBox, QComboBox *nameBox);

// The sample names a test window offers for the project code: only the new aggregates of the register when the
// setting DataSetAlone is "True", else all of them, then the project's mixture list.
QStringList TestSampleList(const QString &code);

// "配合データへ保存(&H)": the new-aggregate register entry of the sample and test day (of the sample's registered
// kind) is loaded, filled by fill (the window's DataHenkan) and stored. A sample the sample register lacks is
// reported, "試料名「…」は試料名の登録にありません。配合データへ保存できません。", and nothing is stored.
void SaveToNewAggregateRegister(const QString &sample, platform::TDateTime day, const std::function<void()> &fill);
