/*
 * Carries out the menu, button and box commands that the sieve and density test windows have in
 * common, as free functions that work on the boxes and callbacks handed to them. Nothing is kept
 * here between calls: lasting state lies in the settings, in the shared objects Simei(),
 * TourokuSiryou() and Sinkotuzai(), and in lists the caller owns. The list commands take a fill
 * callback for the rows and a second callback for the chosen ones, so the record type stays with
 * the window. The save to the aggregate register depends on call order, because the sample's
 * register entry must be loaded before its kind is read.
 */
#include "labtests/TestWindowCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QUrl>
#include <cmath>

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/TextHelpers.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/TfCalender.h"
#include "core/windows/Tfkankyouset.h"
#include "labtests/TestLookups.h"
#include "labtests/TestTable.h"
#include "labtests/TfSentakuDeleteForm.h"
#include "labtests/TfTestPickLists.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/Form.h"
#include "platform/System.h"
#include "platform/UnsavedEntries.h"
#include "registers/MaterialRegisters.h"
#include "registers/TSimei.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTourokuSiryou.h"
#include "registers/windows/TfSiryouitiran.h"
#include "registers/windows/TfSiryoutouroku.h"
#include "registers/windows/Tfsimei.h"

void EditTestDataFolders(QWidget *parent)
{
    Tfkankyouset window(parent);
    window.Edit1->setText(ReadSettingString(QStringLiteral("qx09passdata")));
    window.Edit5->setText(ReadSettingString(QStringLiteral("qx09backpassdata")));
    // With any other result the edited texts die with the window and both settings stay as they
    // were.
    if (window.showModal() != platform::mrOk)
        return;
    WriteSettingString(QStringLiteral("qx09passdata"), window.Edit1->text());
    WriteSettingString(QStringLiteral("qx09backpassdata"), window.Edit5->text());
}

void RegisterTester(const QString &name)
{
    // The shared record takes the name even when it is empty; only the store is skipped then.
    Simei().sokuteisya = name;
    if (!Simei().sokuteisya.isEmpty())
        Simei().PutData();
}

QString TestDateTextOf(const QString &comboText)
{
    // "2024/05/01:橋" gives "2024/05/01", while a plain "2024/05/01" has no colon and is returned
    // whole.
    return comboText.contains(QLatin1Char(':')) ? GetStrBefore(comboText, QStringLiteral(":")) : comboText;
}

bool CheckTestKey(const QString &project, const QString &sample, platform::TDateTime day)
{
    // One message at most appears per call, in the order project, sample, day. A day of 0 stands
    // for no day entered.
    if (project.isEmpty())
        platform::Dialogs::information(QStringLiteral("工事名を選択してください。"));
    else if (sample.isEmpty())
        platform::Dialogs::information(QStringLiteral("試料名を選択してください。"));
    else if (day == 0)
        platform::Dialogs::information(QStringLiteral("試験日を選択してください。"));
    else
        return true;
    return false;
}

void PickProjectInto(QWidget *parent, QLineEdit *codeBox, QComboBox *nameBox)
{
    QString code, name;
    // Both texts come from the same successful pick, so code and name cannot end up from different
    // projects.
    if (PickKouji(parent, code, name)) {
        codeBox->setText(code);
        nameBox->setEditText(name);
    }
}

void RegisterProjectInto(QWidget *parent, QLineEdit *codeBox, QComboBox *nameBox)
{
    TfKoujiTouroku window(parent);
    if (window.showModal() != platform::mrOk)
        return;
    codeBox->setText(window.Edit1->text());
    nameBox->setEditText(window.Edit2->text());
}

QStringList TestSampleList(const QString &code)
{
    QStringList names;
    // The setting is compared with the exact text "True", which is what ConnectTestSettingFlags
    // writes for a ticked box; any other text counts as off.
    TestSampleNames(names, code, ReadSettingString(QStringLiteral("DataSetAlone")) == QStringLiteral("True"));
    return names;
}

QString RegisteredSampleName(const QString &typed, const QString &code, int maxBytes)
{
    const QString name = CheckTypedName(QStringLiteral("試料名"), typed, maxBytes);
    if (name.isNull())
        return {};
    // The comparison uses the checked name, not the typed text, and is exact, including case. The
    // list is built anew for each call, so a name registered a moment ago is accepted.
    if (!TestSampleList(code).contains(name)) {
        platform::Dialogs::warning(QStringLiteral("試料名「%1」は登録されていません。\n"
                                                  "「試料名登録」で登録した試料名か、工事の合材名を入力してください。")
                                       .arg(name));
        return {};
    }
    return name;
}

void SaveToNewAggregateRegister(const QString &sample, platform::TDateTime day, const std::function<void()> &fill)
{
    // Besides testing that the sample exists, this call loads its entry into the shared register
    // object. Kubun below and in SetNewAggregateHead is read from that entry, so the call must
    // stay first.
    if (!TourokuSiryou().GetData2(sample)) {
        platform::Dialogs::information(
            QStringLiteral("試料名「%1」は試料名の登録にありません。配合データへ保存できません。").arg(sample));
        return;
    }
    const int kind = StrToIntOrZero(TourokuSiryou().Kubun);
    Sinkotuzai().GetData(sample, TestDayText(day), kind);
    fill();
    const auto &all = Sinkotuzai().TAll;
    // The store is keyed by what the record holds after fill, not by the arguments of this
    // function. The callback must therefore set name, day and kind, as SetNewAggregateHead does;
    // otherwise the entry goes under the key that was in the record before.
    Sinkotuzai().PutData(all.ISinkotuKikaku.SinkotuName, TestDayText(all.ISinkotuData.Hiduke), all.ISinkotuKikaku.kubun);
}

void SetNewAggregateHead(const QString &sample, const QString &print, const QString &origin, platform::TDateTime day)
{
    auto &kikaku = Sinkotuzai().TAll.ISinkotuKikaku;
    // SaveToNewAggregateRegister later passes this trimmed name to PutData as part of the key.
    kikaku.SinkotuName = platform::Trim(sample);
    kikaku.PrintName = print;
    kikaku.Santi = origin;
    // TourokuSiryou() must already hold the entry of this same sample; the parameter sample is not
    // used to look it up here.
    kikaku.kubun = StrToIntOrZero(TourokuSiryou().Kubun);
    Sinkotuzai().TAll.ISinkotuData.Hiduke = day;
}

QAction *AddTestMenuAction(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void AddTestEditMenu(QMenuBar *bar, QAction *&C2, QAction *&X1, QAction *&V1, QAction *&D2)
{
    QMenu *edit = bar->addMenu(QStringLiteral("編集(&E)"));
    // The menu owns the four actions and the bar owns the menu, so the caller's pointers only
    // borrow them. No command is connected here; that is left to the caller.
    C2 = AddTestMenuAction(edit, "C2", QStringLiteral("コピー(&C)"));
    X1 = AddTestMenuAction(edit, "X1", QStringLiteral("切り取り(&X)"));
    V1 = AddTestMenuAction(edit, "V1", QStringLiteral("貼り付け(&V)"));
    D2 = AddTestMenuAction(edit, "D2", QStringLiteral("削除(&D)"));
}

void ConnectTestRegisterMenus(QWidget *window, QAction *projects, QAction *samples, QAction *testers)
{
    using platform::OnCommand;
    // Each trigger makes a new register window as a temporary, which lives until showModal
    // returns, so nothing carries over from one opening to the next.
    OnCommand(projects, &QAction::triggered, window, [window] { TfKoujiTouroku(window).showModal(); });
    OnCommand(samples, &QAction::triggered, window, [window] { TfSiryoutouroku(window).showModal(); });
    OnCommand(testers, &QAction::triggered, window, [window] { Tfsimei(window).showModal(); });
}

void ConnectTestHelp(QWidget *window, QAction *help, const QString &folder)
{
    // The folder is captured by value because the reference would no longer be valid when the menu
    // item is triggered later.
    platform::OnCommand(help, &QAction::triggered, window, [folder] {
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(platform::programFolder() + QStringLiteral("/Help/") + folder + QStringLiteral("/index.html")));
    });
}

void ConnectTestSettingFlags(QWidget *window, std::initializer_list<std::pair<QCheckBox *, const char *>> flags)
{
    for (const auto &[box, name] : flags) {
        // Stored the moment it is ticked: closing the window drops nothing of it.
        platform::UnsavedEntries::NotAnEntry(box);
        // The signal is clicked, which Qt does not emit for setChecked, so showing a stored
        // setting in the box does not write it back. The name is copied into the handler, as the
        // list of flags is gone by then.
        platform::OnCommand(box, &QCheckBox::clicked, window, [name = QString::fromLatin1(name)](bool on) {
            WriteSettingString(name, on ? QStringLiteral("True") : QStringLiteral("False"));
        });
    }
}

void ConnectTesterList(QWidget *window, TDropDownComboBox *box)
{
    // The list is read again at each drop-down, so a tester registered while the window is open
    // appears in it.
    platform::OnCommand(box, &TDropDownComboBox::dropDown, window, [box] {
        QStringList names;
        Simei().MakeSokuteisyaList(names);
        box->setItemsKeepingText(names);
    });
}

QString TestNotesOf(const QPlainTextEdit *memo)
{
    // Lines "a", "" and "b" become "a", TAB, "b", TAB: the blank line is dropped and the last line
    // has its TAB too.
    QString notes;
    for (const QString &line : memo->toPlainText().split(QLatin1Char('\n')))
        if (!line.isEmpty())
            notes += line + QLatin1Char('\t');
    return notes;
}

void ShowTestNotes(QPlainTextEdit *memo, const QString &notes)
{
    QStringList lines = notes.split(QLatin1Char('\t'));
    // The TAB after the last line leaves an empty piece when split, which would show as an extra
    // blank line. Empty notes split into one empty piece, which is removed as well, and the memo
    // is cleared.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

void PickTestDay(QComboBox *dateBox)
{
    if (fCalender()->showModal() == platform::mrOk && !fCalender()->selectedText().isEmpty())
        dateBox->setEditText(fCalender()->selectedText());
}

void SayImpossible(QStringList &said, const QStringList &why)
{
    QStringList fresh;
    for (const QString &line : why)
        if (!said.contains(line))
            fresh << line;
    // Replacing the list, not adding to it, forgets mended figures. With A said, a result of A and
    // B warns of B only; a following result of B is silent; if A then returns, it is warned of
    // again.
    said = why;
    if (!fresh.isEmpty())
        platform::Dialogs::warning(fresh.join(QLatin1Char('\n')), QStringLiteral("入力値の確認"));
}

bool ConfirmPlausible(const QStringList &implausible, const QString &action)
{
    if (implausible.isEmpty())
        return true;
    // The first bullet is in the opening text and join supplies the others. The arg call applies
    // to the last literal only, so a "%1" inside a listed value stays as it is.
    const QString text = QStringLiteral("次の値は試験の値として考えにくいものです。入力を確かめてください。\n\n・")
                         + implausible.join(QStringLiteral("\n・"))
                         + QStringLiteral("\n\nこのまま%1しますか？").arg(action);
    return platform::Dialogs::question(text, QString(), platform::Buttons::YesNo) == platform::mrYes;
}

bool PickRegisteredSample(QWidget *parent, QComboBox *sampleBox, QLineEdit *printBox)
{
    TfSiryouitiran window(parent);
    window.SetRows(TourokuSiryou().MakeList());
    if (window.showModal() != platform::mrOk)
        return false;
    TSiryouListRow row;
    // OK can be given with no row selected; both boxes are written only after this check, so they
    // change together or not at all.
    if (!window.SelectedRow(row))
        return false;
    sampleBox->setEditText(row.Siryoumei);
    printBox->setText(row.Printmei);
    return true;
}

bool TestSampleChosen(const QString &sample)
{
    if (!sample.isEmpty())
        return true;
    platform::Dialogs::information(QStringLiteral("試料名が選択されていません。"));
    return false;
}

namespace {

// The list filled by fill, shown modally: the row chosen with OK, nullptr without one.
const QTreeWidgetItem *chosenRow(TfListSentaku &window, const std::function<void(QTreeWidget &)> &fill)
{
    // The returned row belongs to the window's list, so it may be used only while the caller's
    // window exists. Both callers keep the window on their stack until they have handed the row
    // on.
    fill(*window.ListView1);
    return window.showModal() == platform::mrOk ? window.Selected() : nullptr;
}

} // namespace

void SameDayTestMissing()
{
    platform::Dialogs::information(
        QStringLiteral("同じ試料名・試験日の試験データがありません。\n入力中のデータは変更していません。"));
}

bool OpenStoredTest(QWidget *parent, int lastWidth, const std::function<void(QTreeWidget &)> &fill,
                    const std::function<void(const QTreeWidgetItem &)> &take)
{
    TfDataItiran window(parent);
    window.SetColumns({QStringLiteral("工事ID"), QStringLiteral("工事名"), QStringLiteral("合材名"),
                       QStringLiteral("印刷名"), QStringLiteral("日付"), QString()},
                      {60, 200, 190, 190, 80, lastWidth});
    const QTreeWidgetItem *item = chosenRow(window, fill);
    // The test chosen takes the place of the entries: changed ones are asked about first.
    auto *form = qobject_cast<platform::Form *>(parent);
    // The question comes only once a row is chosen, so closing the list asks nothing. A parent
    // that is no platform::Form, or is null, is not asked and the row is taken.
    if (!item || (form && !form->mayReplaceEntries()))
        return false;
    take(*item);
    return true;
}

bool ReferToOtherProject(QWidget *parent, const std::function<void(QTreeWidget &)> &fill,
                         const std::function<void(const QTreeWidgetItem &, bool keepDay)> &take)
{
    TfTakoujiSansyou window(parent);
    const QTreeWidgetItem *item = chosenRow(window, fill);
    // The tick box is read after the window has closed but before it is destroyed. Unlike
    // OpenStoredTest, this function does not ask about changed entries.
    if (item)
        take(*item, window.CheckBox1->isChecked());
    return item;
}

bool ConfirmDeleteShownTest(const QString &project)
{
    if (project.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("データを選択してください。"));
        return false;
    }
    return platform::Dialogs::question(QStringLiteral("データを削除しますか？")) == platform::mrYes;
}

void SayNoTestDeleted(const TTestKey &key)
{
    // Both values are filled in by one arg call, so a sample name that itself contains "%2" is
    // shown unchanged.
    platform::Dialogs::information(QStringLiteral("試料「%1」の%2の試験は保存されていないため、削除しませんでした。")
                                       .arg(key.sample, TestDayText(key.day)));
}

bool DeleteChosenTests(const std::function<void(platform::Grid &)> &fill,
                       const std::function<void(const TTestKey &key, const QString &print)> &remove)
{
    TfSentakuDeleteForm *form = fSentakuDeleteForm();
    // The form is obtained from an accessor, not made here, so it is emptied before fill writes
    // its rows.
    form->GridClear();
    fill(*form->Ad1);
    form->MakeAd();
    form->GridRowCut();
    if (form->showModal() != platform::mrOk)
        return false;
    if (platform::Dialogs::question(QStringLiteral("データを削除しますか？")) != platform::mrYes)
        return false;
    const platform::Grid &list = *form->Ad1;
    // The columns are 1 project code, 3 sample, 4 print name, 5 day and 6 number; a change to the
    // layout of the delete list must be matched here. Trunc cuts a time of day, 45413.75 to 45413,
    // since tests are keyed by whole days. The cells are read row by row between the calls, so
    // remove must not refill or clear this grid.
    for (const int r : form->CheckedRows())
        remove({list.cells(1, r), list.cells(3, r), std::trunc(StrToDateTimeOrZero(list.cells(5, r))),
                StrToIntOrZero(list.cells(6, r))},
               list.cells(4, r));
    return true;
}
