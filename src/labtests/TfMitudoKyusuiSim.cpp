/*
 * Keeps numbered sets of value ranges for two density and absorption measurements and uses one set
 * to generate tests for the days picked in a calendar. LoadData and SaveData exchange a set with
 * THinkanSimData as a flat list whose order is fixed by kCells. Changing the number in Edit2 leads
 * to LoadData, once unsaved ranges have been asked about. RunClick copies the ranges into the
 * record of the test window, starts the simulation there and then stores the set. shownNumber_
 * remembers which set the grid holds.
 */
#include "labtests/TfMitudoKyusuiSim.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/windows/EntryFields.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/SystemInfo.h"
#include "labtests/SimCalendar.h"
#include "platform/UnsavedEntries.h"
#include "labtests/THinkanSimData.h"
#include "labtests/TestWindowCommands.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
#include "platform/NumberField.h"
#include "platform/Random.h"
#include "registers/windows/WindowSupport.h"

namespace {

// The grid cells of the 11 stored items, in stored order: measurement 1 rows 1..3, measurement 2 rows 1..3, (the
// name), then (1,4), (1,5), (2,4), (2,5).
constexpr int kMitudoKyusuiSimName = 6;
// Each pair is column, then row, and the column is the measurement: item 9 is {2, 4}, measurement
// 2, row 4. The {0, 0} at index 6 only keeps the place of the name, which goes to Edit1 instead.
// Stored lists depend on this order, so changing it would put old values in the wrong cells.
const std::pair<int, int> kCells[] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {0, 0},
                                      {1, 4}, {1, 5}, {2, 4}, {2, 5}};

} // namespace

// No settings are read here: Edit2 gets its "0" before its signal is connected, and the first load
// is left to showEvent.
TfMitudoKyusuiSim::TfMitudoKyusuiSim(TfKotuzaiMitudoKyusui *test) : platform::Form(nullptr), test_(test)
{
    using platform::NewControl;
    setObjectName(QStringLiteral("fMitudoKyusuiSim"));
    setWindowTitle(QStringLiteral("シュミレーション設定"));
    Edit2 = NewControl<QLineEdit>(this, QStringLiteral("Edit2"), QStringLiteral("0"));
    Edit2->setMaximumWidth(60);
    UpDown1 = NewControl<QSpinBox>(this, QStringLiteral("UpDown1"));
    UpDown1->setRange(0, 100);
    UpDown1->setMaximumWidth(20);
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    CheckBox1 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"),
                                      QStringLiteral("結果を変更できるようにする(日付は１日のみ指定)"));
    Label3 = NewControl<QLabel>(this, QStringLiteral("Label3"),
                                QStringLiteral("保存をするときは密度吸水試験の「登録」を押してください。"));
    Ad1 = NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad1->setEditing(true);
    // Every setting of the two measurements is a range ('2.60-2.70' kept as "2.60_2.70") or one number.
    UseValueCells(Ad1, {}, [](int col, int) { return col >= 1; });
    platform::SetNumberField(Edit2, QStringLiteral("No."), KindRule(EntryKind::WholeNumber));
    // The name of the simulation is one line of the stored list of its settings.
    SetEntryField(Edit1, EntryKind::FreeText, QStringLiteral("名称"));
    Calendar = new TSimCalendar(this);
    // The month shown and the days picked choose what a run makes; nothing of them is stored.
    platform::UnsavedEntries::NotAnEntry(Calendar);
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("実行"));
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("閉じる"));
    PopupMenu1 = platform::AddGridClipboardMenu(
        Ad1, {QStringLiteral("PopupMenu1"), QStringLiteral("C1"), QStringLiteral("X1"), QStringLiteral("V1"),
              QStringLiteral("D1")});

    auto *v = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("No."), this));
    head->addWidget(Edit2);
    head->addWidget(UpDown1);
    head->addWidget(new QLabel(QStringLiteral("名称"), this));
    head->addWidget(Edit1, 1);
    v->addLayout(head);
    v->addWidget(Ad1, 1);
    v->addWidget(Calendar);
    v->addWidget(CheckBox1);
    v->addWidget(Label3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    v->addLayout(buttons);
    resize(460, 600);

    using platform::OnCommand;
    // The spinner only writes its number into Edit2. The question and the loading hang on the text
    // change, so typing and spinning take the same path.
    OnCommand(UpDown1, &QSpinBox::valueChanged, this, [this](int n) {
        if (Edit2->text() != QString::number(n))
            Edit2->setText(QString::number(n));
    });
    // Another number (typed, or from the spinner) shows other settings: the ranges typed and not yet stored with a
    // run are asked about first; キャンセル keeps them with their number in the box and the spinner.
    OnCommand(Edit2, &QLineEdit::textChanged, this, [this] {
        if (mayReplaceEntries(Edit2, shownNumber_)) {
            LoadData();
            return;
        }
        bool isNumber = false;
        const int shown = shownNumber_.toInt(&isNumber);
        // Stops the spinner from writing into Edit2 again while it is set back. If set 3 is shown
        // and a step to 4 is refused, the spinner returns to 3 without a second question. A shown
        // number that is not an integer leaves the spinner alone.
        const QSignalBlocker quiet(UpDown1);
        if (isNumber)
            UpDown1->setValue(shown);
    });
    OnCommand(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { RunClick(); });
    OnCommand(Button2, &QPushButton::clicked, this, [this] { close(); });
    OnCommand(Ad1, &platform::Grid::gridEnter, this, [this] { SetImeOff(Ad1); });
    // The number picks the settings shown and the mode is stored the moment it is ticked; the ranges and the name
    // are the entries, stored by a run.
    platform::UnsavedEntries::NotAnEntry(Edit2);
    platform::UnsavedEntries::NotAnEntry(UpDown1);
    platform::UnsavedEntries::NotAnEntry(CheckBox1);
    Ad1Make();
}

// Two measurement columns and five setting rows, as kCells and RunClick expect. Sizes grow with
// the screen scale: at 1.5 the title column is 195 wide.
void TfMitudoKyusuiSim::Ad1Make()
{
    Ad1->clearAll();
    Ad1->setColCount(3);
    Ad1->setRowCount(6);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    const double scale = GetDpiRate();
    Ad1->setColWidths(0, int(scale * 130));
    Ad1->setColWidths(1, int(scale * 100));
    Ad1->setColWidths(2, int(scale * 100));
    // Row 4 is three times as high as the others because its title runs over three lines.
    for (int r = 1; r < 6; ++r)
        Ad1->setRowHeights(r, int(scale * (r == 4 ? 60 : 20)));
    Ad1->setCells(1, 0, QStringLiteral("1"));
    Ad1->setCells(2, 0, QStringLiteral("2"));
    Ad1->setCells(0, 1, QStringLiteral("表乾試料の質量範囲"));
    Ad1->setCells(0, 2, QStringLiteral("表乾密度範囲"));
    Ad1->setCells(0, 3, QStringLiteral("吸水率範囲"));
    Ad1->setCells(0, 4, QStringLiteral("カゴの範囲(粗)\t又は\n吸水率計算時の\n表乾質量(細2)"));
    Ad1->setCells(0, 5, QStringLiteral("水の温度"));
    for (int c = 0; c < 3; ++c)
        Ad1->setColAlignment(c, Qt::AlignCenter);
}

// Both signals are held back, so going to 0 neither asks about entries nor loads set 0. The grid
// keeps its contents until showEvent calls LoadData.
void TfMitudoKyusuiSim::Reset()
{
    const QSignalBlocker quietNumber(Edit2);
    const QSignalBlocker quietSpinner(UpDown1);
    Edit2->setText(QStringLiteral("0"));
    UpDown1->setValue(0);
    Calendar->ClearDates();
    Calendar->ThisMonth->click();
}

void TfMitudoKyusuiSim::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // Show events sent by the window system, as when a minimised window is restored, are passed
    // over; reloading then would discard ranges typed but not yet stored.
    if (event->spontaneous())
        return;
    platform::RunCommand([this] {
        // One-date mode unless the setting says "False", which is also what a run does when it was never written.
        const bool one = ReadSettingString(QStringLiteral("SimOneOrAll")) != QStringLiteral("False");
        // Setting the tick from code does not emit clicked, so the setting is not written back
        // merely by opening the window.
        CheckBox1->setChecked(one);
        Label3->setVisible(one);
        LoadData();
    });
}

void TfMitudoKyusuiSim::CheckBox1Click()
{
    WriteSettingString(QStringLiteral("SimOneOrAll"), BoolToTrueFalse(CheckBox1->isChecked()));
    Label3->setVisible(CheckBox1->isChecked());
}

// Replaces the grid and the name with the set of the number in Edit2. An item missing from the
// list empties its cell, so nothing of the previous set remains: a list of 7 items fills rows 1 to
// 3 and the name and leaves rows 4 and 5 blank.
void TfMitudoKyusuiSim::LoadData()
{
    THinkanSimData data;
    data.CheckDataBase();
    data.setSikenNum(MitudoSimRowId(Edit2->text()));
    const QStringList &items = data.SimDataList;
    for (int i = 0; i < int(std::size(kCells)); ++i) {
        const QString item = i < items.size() && (i < 7 || items.size() > 7) ? items.at(i) : QString();
        if (i == kMitudoKyusuiSimName)
            Edit1->setText(item);
        else
            Ad1->setCells(kCells[i].first, kCells[i].second, item);
    }
    // Set only after the whole set is on screen, as this is the number that a refused change goes
    // back to.
    shownNumber_ = Edit2->text();
    markEntriesSaved();
}

void TfMitudoKyusuiSim::SaveData()
{
    THinkanSimData data;
    data.CheckDataBase();
    data.setSikenNum(MitudoSimRowId(Edit2->text()));
    // setSikenNum brings in the stored items of that number, so the list is emptied first;
    // otherwise the 11 new items would be added behind them.
    data.SimDataList.clear();
    for (int i = 0; i < int(std::size(kCells)); ++i)
        data.SimDataList << (i == kMitudoKyusuiSimName ? Edit1->text() : Ad1->cells(kCells[i].first, kCells[i].second));
    data.PutData();
    shownNumber_ = Edit2->text();
    markEntriesSaved();
}

// Checks the date, project and sample before touching the ranges of the test's record. If the
// window was given no test or that one is gone, fKotuzaiMitudoKyusui() is tried, and with neither
// the click does nothing.
void TfMitudoKyusuiSim::RunClick()
{
    TfKotuzaiMitudoKyusui *test = test_ ? test_.data() : fKotuzaiMitudoKyusui();
    if (!test)
        return;
    // Comes before Key2 is read, so the checks below see the keys as this call leaves them.
    test->SubDataSave();
    const QStringList dates = Calendar->ChosenDates();
    if (dates.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("日付が選択されていません。"));
        return;
    }
    if (test->Key2.Code.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("工事名を選択してください。"));
        return;
    }
    if (test->Key2.ZairyoName.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("試料名を選択してください。"));
        return;
    }
    TMitudoKyusuiShiken &mk = test->Record();
    // Column m + 1 belongs to measurement m. Rows 1 to 3 go to HinKanSimData and rows 4 and 5 to
    // HinKanSimData2, so m = 1, r = 0 in the second loop reads column 2, row 4. Texts are cut to
    // 16 characters; "2.60_2.70" has 9.
    for (int m = 0; m < 2; ++m) {
        for (int r = 0; r < 3; ++r)
            mk.HinKanSimData[m][r] = Ad1->cells(m + 1, r + 1).left(16);
        for (int r = 0; r < 2; ++r)
            mk.HinKanSimData2[m][r] = Ad1->cells(m + 1, r + 4).left(16);
    }
    platform::Randomize();
    test->MitudoKyusuiSimulation(dates);
    // The set is stored after the simulation has returned. If that throws, the ranges stay unsaved
    // entries.
    SaveData();
}
