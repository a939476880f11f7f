#pragma once
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

#include "core/windows/DropDownComboBox.h"
#include "labtests/TestTable.h"
#include "platform/DateTime.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
namespace platform {
class Grid;
}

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

// A sample name typed for a store under another name ("名前を付けて保存"): the name as the sample register keys its
// names (StoredNameOf: without the blanks at its ends, full-width ones too), refused when it is blank, holds a control
// character or a character CP932 lacks, or is longer than maxBytes (the record's field, which would cut it), and
// when the sample box offers no such name for the project code (TestSampleList: a test is of a registered sample or
// of one of the project's mixtures, as a pick from the box or from "試料名" gives). The refusal is said in a warning
// naming the name; a null string then.
QString RegisteredSampleName(const QString &typed, const QString &code, int maxBytes);

// "配合データへ保存(&H)": the new-aggregate register entry of the sample and test day (of the sample's registered
// kind) is loaded, filled by fill (the window's DataHenkan) and stored. A sample the sample register lacks is
// reported, "試料名「…」は試料名の登録にありません。配合データへ保存できません。", and nothing is stored.
void SaveToNewAggregateRegister(const QString &sample, platform::TDateTime day, const std::function<void()> &fill);
// The part of DataHenkan the test windows share: the new-aggregate register entry takes the sample name (trimmed),
// print name, origin, the kind of the sample register's loaded entry and the test day.
void SetNewAggregateHead(const QString &sample, const QString &print, const QString &origin, platform::TDateTime day);

// --- the parts of the test windows' menus and boxes -----------------------------------------------------------------

// A menu item with the control name and caption.
QAction *AddTestMenuAction(QMenu *menu, const char *name, const QString &caption);
// The menu "編集(&E)" of the test grid: "コピー(&C)" C2, "切り取り(&X)" X1, "貼り付け(&V)" V1, "削除(&D)" D2.
void AddTestEditMenu(QMenuBar *bar, QAction *&C2, QAction *&X1, QAction *&V1, QAction *&D2);
// The register items: "工事名登録", "試料名登録" and "氏名登録" show their register windows modally over window.
void ConnectTestRegisterMenus(QWidget *window, QAction *projects, QAction *samples, QAction *testers);
// "ヘルプ(&H)": the index page of the folder under the program's Help folder.
void ConnectTestHelp(QWidget *window, QAction *help, const QString &folder);
// Each tick box writes its state to its setting, "True" or "False", when it is clicked.
void ConnectTestSettingFlags(QWidget *window, std::initializer_list<std::pair<QCheckBox *, const char *>> flags);
// The tester box's list: the tester register, the typed text kept.
void ConnectTesterList(QWidget *window, TDropDownComboBox *box);

// The notes of a memo as the test records keep them (each non-empty line followed by one TAB), and back.
QString TestNotesOf(const QPlainTextEdit *memo);
void ShowTestNotes(QPlainTextEdit *memo, const QString &notes);

// "試験日": the calendar; a chosen date goes into the date box.
void PickTestDay(QComboBox *dateBox);

// After a computation: the figures it left out as impossible (why, one line each) that were not said since they
// arose (said: what the last computation of the same grid left out) are said in one warning; said becomes why, so a
// figure mended and broken again is said again. The store of the test names them all.
void SayImpossible(QStringList &said, const QStringList &why);

// Values no test can give are kept as typed, but before a test is stored or printed the window names them
// (implausible: one line each) and asks whether to go on with `action` ("登録", "印刷"). True to go on: nothing is
// implausible, or the user answers Yes.
bool ConfirmPlausible(const QStringList &implausible, const QString &action);
// "試料名": the sample register's list; with OK and a chosen row the sample box and the print-name box take its
// names, and true.
bool PickRegisteredSample(QWidget *parent, QComboBox *sampleBox, QLineEdit *printBox);
// "試料名が選択されていません。" when sample is empty; false then.
bool TestSampleChosen(const QString &sample);

// The test-date box's list from a test record (THurui, TMitudoKyusuiShiken) that holds the shown project and sample:
// their test days, or with acrossProjects the sample's test days in every project ("yyyy/mm/dd:project name"); the
// box keeps its text.
template <class Shiken>
void FillTestDayList(Shiken &shiken, TDropDownComboBox *box, bool acrossProjects)
{
    QStringList days;
    if (acrossProjects)
        shiken.GetHidukeKouji(days);
    else
        shiken.GetHiduke(days);
    box->setItemsKeepingText(days);
}
// Tells the user that "同日付データ取得" found no test of that sample and day.
void SameDayTestMissing();

// "同日付データ取得": the test of key's sample and day (and number) in any project into d, shown under the window's
// project: after the load and afterLoad (the window's own steps) d takes back key's project code, the project name
// and the tester. Without such a test nothing is taken: d stays as it was, the user is told (SameDayTestMissing)
// and false is returned, so that the window keeps what is entered on it.
template <class Shiken, class Record>
bool LoadSameDayTest(Shiken &shiken, Record &d, const TTestKey &key, const QString &project, const QString &tester,
                     const std::function<void()> &afterLoad = {})
{
    const Record before = d;
    SetTestKey(d, key);
    if (!shiken.GetDataAllData()) {
        d = before;
        SameDayTestMissing();
        return false;
    }
    if (afterLoad)
        afterLoad();
    d.CODE = key.code;
    d.Koujimei = project;
    d.Sikensya = tester;
    return true;
}

// "開く(&O)": the list "データ一覧" of the stored tests (fill lists them; the last column lastWidth wide); the
// chosen row to take, after the question about changed entries of parent (platform::Form::mayReplaceEntries);
// false when it is closed without one or the question keeps the entries.
bool OpenStoredTest(QWidget *parent, int lastWidth, const std::function<void(QTreeWidget &)> &fill,
                    const std::function<void(const QTreeWidgetItem &)> &take);
// "他工事参照": the sample's tests in other projects (fill lists them); the chosen row and whether its own day is
// to be kept ("他工事参照"'s CheckBox1) to take; false when it is closed without one.
bool ReferToOtherProject(QWidget *parent, const std::function<void(QTreeWidget &)> &fill,
                         const std::function<void(const QTreeWidgetItem &, bool keepDay)> &take);
// "表示データ削除(&D)": "データを選択してください。" without a project, else the question "データを削除しますか？";
// true to delete.
bool ConfirmDeleteShownTest(const QString &project);
// After a delete of the shown test that found none stored under its key (a sample or day typed, not picked): says
// so, naming the sample and the day, so that nothing is taken for deleted.
void SayNoTestDeleted(const TTestKey &key);
// "選択削除(&E)": the selection delete list (fill fills it as TTestTable::FillDeleteList does); after OK and Yes to
// "データを削除しますか？" the key and print name of each ticked row are given to remove. False when nothing is
// deleted.
bool DeleteChosenTests(const std::function<void(platform::Grid &)> &fill,
                       const std::function<void(const TTestKey &key, const QString &print)> &remove);
// The same for a test record (THurui, TMitudoKyusuiShiken) and its record d: each ticked test is set into d (key,
// project name, print name), deleted, and the record cleared by clear.
template <class Shiken, class Record>
bool DeleteChosenTestsOf(Shiken &shiken, Record &d, void (Shiken::*clear)())
{
    return DeleteChosenTests([&](platform::Grid &list) { shiken.MakeDeleteList(list); },
                             [&](const TTestKey &key, const QString &print) {
                                 SetTestKey(d, key);
                                 d.Koujimei = shiken.GetKoujiToCode(key.code);
                                 d.PrintName = print;
                                 shiken.DeleteData();
                                 (shiken.*clear)();
                             });
}
