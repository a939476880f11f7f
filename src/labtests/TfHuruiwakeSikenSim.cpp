/*
 * Edits one numbered set of generator settings and runs it against the sieve-test window given to
 * the constructor. GetData and PutData carry a set between the controls and THinkanSimData; both
 * update shownNumber_ and mark the entries saved, which the spinner's question depends on.
 * RunClick works through its refusals, stores the set on the way, and then for each date empties
 * the test grid, draws into it and moves the result to the test window's record with ToDB.
 * All-dates mode also stores each date and finally reloads the test the run started from.
 */
#include "labtests/TfHuruiwakeSikenSim.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>
#include <utility>
#include <vector>

#include "core/windows/EntryFields.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/HuruiGrid.h"
#include "labtests/SimCalendar.h"
#include "platform/UnsavedEntries.h"
#include "labtests/THinkanSimData.h"
#include "labtests/TfHuruiGouseiRyudoSet.h"
#include "labtests/TfNewHuruiwakesiken.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
#include "platform/NumberField.h"
#include "registers/windows/WindowSupport.h"

namespace {

// Sieve p is entry p of the stored list but row p + 1 of Ad1, whose row 0 is the title: entries 0
// to 18 stand in rows 1 to 19.
constexpr int kRows = 19;
// Positions in SimDataList behind the nineteen ranges, and its full length. PutData appends in
// this order and GetData reads by it, so moving one side alone would misread the sets already
// stored.
constexpr int kName = 19, kMass = 20, kItems = 21;

// False for empty text, a decimal such as "1.5" or a number too large for int. toInt leaves 0 in n
// on failure, so the result has to be checked to tell a failure from a typed 0.
bool wholeNumber(const QString &text, int &n)
{
    bool ok = false;
    n = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const QStringList &TfHuruiwakeSikenSim::SieveLabels()
{
    static const QStringList labels = [] {
        QStringList list;
        for (int p = 0; p < kRows; ++p)
            list << HuruiFuruimeLabel(p);
        return list;
    }();
    return labels;
}

// The window has no Qt parent and does not own the test window. test_ is a QPointer and turns null
// when that window is destroyed, which RunClick checks before any other step.
TfHuruiwakeSikenSim::TfHuruiwakeSikenSim(TfNewHuruiwakesiken *test) : platform::Form(nullptr), test_(test)
{
    using platform::NewControl;
    setObjectName(QStringLiteral("fHuruiwakeSikenSim"));
    setWindowTitle(QStringLiteral("シミュレーション設定"));
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"), QStringLiteral("0"));
    Edit1->setMaximumWidth(50);
    UpDown1 = NewControl<QSpinBox>(this, QStringLiteral("UpDown1"));
    // Through the spinner the sets run from 0 to 99, which are the stored rows 1000 to 1099.
    UpDown1->setRange(0, 99);
    UpDown1->setMaximumWidth(20);
    Edit2 = NewControl<QLineEdit>(this, QStringLiteral("Edit2"));
    Edit3 = NewControl<QLineEdit>(this, QStringLiteral("Edit3"));
    CheckBox1 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox1"), QStringLiteral("No.1"));
    CheckBox2 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox2"), QStringLiteral("No.2"));
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    ComboBox1 = NewControl<QLineEdit>(this, QStringLiteral("ComboBox1"), QStringLiteral("1"));
    ComboBox1->setMaximumWidth(50);
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("合成粒度を選択する"));
    CheckBox3 = NewControl<QCheckBox>(this, QStringLiteral("CheckBox3"),
                                      QStringLiteral("結果を変更できるようにする(日付は１日のみ指定)"));
    Label4 = NewControl<QLabel>(this, QStringLiteral("Label4"),
                                QStringLiteral("保存をするときはフルイ分け試験の「登録」を押してください。"));
    Ad1 = NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad1->setEditing(true);
    // The passing ranges and the mass range are ranges ('95-100' kept as "95_100"); the numbers whole numbers.
    UseValueCells(Ad1, {}, [](int col, int) { return col == 1; });
    UseRangeField(Edit3, QStringLiteral("質量範囲"));
    // The name of the simulation is one line of the stored list of its settings.
    SetEntryField(Edit2, EntryKind::FreeText, QStringLiteral("名称"));
    platform::SetNumberField(Edit1, QStringLiteral("データNo."), KindRule(EntryKind::WholeNumber));
    platform::SetNumberField(ComboBox1, QStringLiteral("No."), KindRule(EntryKind::WholeNumber));
    platform::AddGridClipboardMenu(Ad1, {QStringLiteral("PopupMenu1"), QStringLiteral("C1"), QStringLiteral("X1"),
                                         QStringLiteral("V1"), QStringLiteral("D1")});
    Calendar = new TSimCalendar(this);
    // The month shown and the days picked choose what a run makes; nothing of them is stored.
    platform::UnsavedEntries::NotAnEntry(Calendar);
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("実行"));
    Button3 = NewControl<QPushButton>(this, QStringLiteral("Button3"), QStringLiteral("閉じる"));

    auto *v = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("データNo."), this));
    head->addWidget(Edit1);
    head->addWidget(UpDown1);
    head->addWidget(new QLabel(QStringLiteral("名称"), this));
    head->addWidget(Edit2, 1);
    v->addLayout(head);
    // The nineteen sieve rows show whole beside the settings and the calendar, so that the window fits a
    // laptop's screen (below the grid the calendar made it taller than the screen).
    auto *body = new QHBoxLayout;
    Ad1->setShowAllCells(true);
    body->addWidget(Ad1, 0, Qt::AlignTop);
    auto *side = new QVBoxLayout;
    auto *settings = new QGridLayout;
    settings->addWidget(new QLabel(QStringLiteral("質量範囲"), this), 0, 0);
    settings->addWidget(Edit3, 0, 1);
    settings->addWidget(CheckBox1, 1, 0);
    settings->addWidget(CheckBox2, 1, 1);
    settings->addWidget(new QLabel(QStringLiteral("No."), this), 2, 0);
    settings->addWidget(ComboBox1, 2, 1);
    settings->addWidget(Button2, 3, 0, 1, 2);
    side->addLayout(settings);
    side->addWidget(Calendar);
    side->addStretch();
    body->addLayout(side, 1);
    v->addLayout(body, 1);
    v->addWidget(CheckBox3);
    v->addWidget(Label4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    v->addLayout(buttons);

    using platform::OnCommand;
    // The spinner loads the row of its number; typing a number alone does not.
    // Ranges typed and not yet stored with a run are asked about first; キャンセル keeps them and their number.
    OnCommand(UpDown1, &QSpinBox::valueChanged, this, [this](int n) {
        // shownNumber_ still names the set on screen here, because only GetData and PutData change
        // it. On a refusal nothing below runs, so the ranges typed stay in the grid.
        if (!mayReplaceEntries(UpDown1, shownNumber_))
            return;
        Edit1->setText(QString::number(n));
        GetData(n);
    });
    OnCommand(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
    OnCommand(Button1, &QPushButton::clicked, this, [this] { RunClick(); });
    OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    OnCommand(Button3, &QPushButton::clicked, this, [this] { close(); });
    // The number picks the settings shown and the mode is stored the moment it is ticked; the ranges, the name and
    // the masses are the entries, stored by a run.
    platform::UnsavedEntries::NotAnEntry(Edit1);
    platform::UnsavedEntries::NotAnEntry(UpDown1);
    platform::UnsavedEntries::NotAnEntry(CheckBox3);
    // The grid needs its twenty rows before Clear writes into rows 1 to 19.
    Ad1Make();
    Clear();
}

// Runs again on each opening of the window, so the mode box follows the setting even if it was
// changed in the meantime.
void TfHuruiwakeSikenSim::Ad1Make()
{
    Ad1->setColCount(2);
    Ad1->setRowCount(kRows + 1);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setCells(1, 0, QStringLiteral("粒度範囲"));
    for (int r = 0; r < kRows; ++r)
        Ad1->setCells(0, r + 1, SieveLabels().at(r));
    Ad1->setColAlignment(0, Qt::AlignCenter);
    Ad1->setColAlignment(1, Qt::AlignCenter);
    // One-date mode unless the setting says "False", which is also what a run does when it was never written.
    const bool one = ReadSettingString(QStringLiteral("SimOneOrAll")) != QStringLiteral("False");
    // setChecked does not emit clicked, so showing the setting does not write it back through
    // CheckBox3Click.
    CheckBox3->setChecked(one);
    Label4->setVisible(one);
}

// Empties the name, the mass range and the sieve ranges on screen only; the set number,
// shownNumber_ and the stored row stay as they are.
void TfHuruiwakeSikenSim::Clear()
{
    Edit2->clear();
    Edit3->clear();
    for (int r = 1; r <= kRows; ++r)
        Ad1->setCells(1, r, QString());
}

void TfHuruiwakeSikenSim::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Loading set 0 then would replace whatever is being typed.
    if (event->spontaneous())
        return;
    platform::RunCommand([this] {
        ComboBox1->setText(QStringLiteral("1"));
        Ad1Make();
        GetData(0);
        // Vertically centred at the right edge of the screen.
        const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        // QRect::right() is left + width − 1. On a free area of 1920 × 1040 at the origin, a
        // window of 900 × 800 goes to x = 1919 − 900 = 1019 and y = (1040 − 800) / 2 = 120.
        move(area.right() - width(), area.top() + (area.height() - height()) / 2);
    });
}

// RunClick takes its mode from the stored setting and not from the box, so the setting has to be
// written on the click itself.
void TfHuruiwakeSikenSim::CheckBox3Click()
{
    WriteSettingString(QStringLiteral("SimOneOrAll"), BoolToTrueFalse(CheckBox3->isChecked()));
    Label4->setVisible(CheckBox3->isChecked());
}

// A list shorter than 21 entries is no error: item() gives empty text for each missing position,
// so the rest of the controls show blank.
void TfHuruiwakeSikenSim::GetData(int N)
{
    THinkanSimData data;
    data.CheckDataBase();
    data.setSikenNum(1000 + N);
    const QStringList &items = data.SimDataList;
    const auto item = [&items](int i) { return i < items.size() ? items.at(i) : QString(); };
    for (int r = 0; r < kRows; ++r)
        Ad1->setCells(1, r + 1, item(r));
    Edit2->setText(item(kName));
    Edit3->setText(item(kMass));
    // Without the blocker setValue would emit valueChanged, whose handler asks about unsaved
    // entries and calls GetData a second time.
    const QSignalBlocker quiet(UpDown1);
    UpDown1->setValue(N);
    Edit1->setText(QString::number(N));
    shownNumber_ = N;
    markEntriesSaved();
}

// Rebuilds the whole list: nineteen ranges, name, mass range. The clear has to follow setSikenNum,
// after which SimDataList holds the row's present entries, as GetData relies on; otherwise the new
// entries would be appended behind the old ones.
void TfHuruiwakeSikenSim::PutData(int N)
{
    THinkanSimData data;
    data.CheckDataBase();
    data.setSikenNum(1000 + N);
    data.SimDataList.clear();
    for (int r = 1; r <= kRows; ++r)
        data.SimDataList << Ad1->cells(1, r);
    data.SimDataList << Edit2->text() << Edit3->text();
    Q_ASSERT(data.SimDataList.size() == kItems);
    data.PutData();
    shownNumber_ = N;
    markEntriesSaved();
}

// Rows 0 and 1, column 0 and the last column are skipped: in a grid of 8 columns, columns 1 to 6
// are emptied from row 2 down. Needs test_ alive.
void TfHuruiwakeSikenSim::FuruiFormAdClear()
{
    platform::Grid *grid = test_->Ad1;
    for (int c = 1; c <= grid->colCount() - 2; ++c)
        for (int r = 2; r < grid->rowCount(); ++r)
            grid->setCells(c, r, QString());
}

// One filled sieve is enough; a cell with nothing but blanks does not count.
bool TfHuruiwakeSikenSim::anyRange() const
{
    for (int r = 1; r <= kRows; ++r)
        if (!Ad1->cells(1, r).trimmed().isEmpty())
            return true;
    return false;
}

// Draws the passing percentages of No.1 into column 3 and of No.2 into column 6, then the sample
// masses. SimulationKeisan comes last because it works on the values just written.
void TfHuruiwakeSikenSim::fillOne()
{
    platform::Grid *grid = test_->Ad1;
    grid->beginUpdate();
    // A run has refused already when no range is entered (anyRange).
    QStringList sieves, ranges, rows;
    for (int r = 1; r <= kRows; ++r) {
        sieves << Ad1->cells(0, r).trimmed();
        ranges << Ad1->cells(1, r);
    }
    // rows[i] is the label of grid row i + 2, as the two title rows are left out. The drawn values
    // come back in the same order, so entry 0 is written to row 2.
    for (int row = 2; row < grid->rowCount(); ++row)
        rows << grid->cells(0, row);
    // No.1 and No.2 each drawn on their own.
    for (const auto &[box, col] : {std::pair{CheckBox1, 3}, std::pair{CheckBox2, 6}}) {
        if (!box->isChecked())
            continue;
        const std::vector<std::optional<QString>> passings = HuruiSimPassings(rows, sieves, ranges);
        // An entry without a value leaves its cell alone, which FuruiFormAdClear has emptied
        // before.
        for (int i = 0; i < rows.size(); ++i)
            if (passings[size_t(i)])
                grid->setCells(col, i + 2, *passings[size_t(i)]);
    }
    grid->endUpdate();
    const QString mass = Edit3->text();
    // Without a mass range the masses in the test window stay as they are. With one, each ticked
    // test gets its own draw, rounded to one decimal.
    if (!mass.isEmpty()) {
        if (CheckBox1->isChecked())
            test_->Edit6->setText(platform::FormatFloat(QStringLiteral("0.0"), RandomInRange(mass)));
        if (CheckBox2->isChecked())
            test_->Edit7->setText(platform::FormatFloat(QStringLiteral("0.0"), RandomInRange(mass)));
    }
    test_->SimulationKeisan();
}

// The settings are stored before the number of dates and the No. are checked. A run refused at
// those two points has therefore kept its settings, while the test grid is still untouched.
void TfHuruiwakeSikenSim::RunClick()
{
    if (!test_)
        return;
    // Has to come first: the checks below and the reload at the end of an all-dates run read Key2.
    test_->SubDataSave();
    const QStringList dates = Calendar->ChosenDates();
    if (dates.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("日付が選択されていません。"));
        return;
    }
    if (test_->Key2.Code.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("工事名を選択してください。"));
        return;
    }
    if (test_->Key2.ZairyoName.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("試料名を選択してください。"));
        return;
    }
    // A run with nothing to generate would empty the sieve table and write nothing back: it is refused before
    // anything is stored or changed.
    if (!anyRange()) {
        platform::Dialogs::information(QStringLiteral("通過質量百分率の範囲が入力されていません。\n"
                                                      "範囲を入力してから実行してください。入力中のデータは変更していません。"));
        return;
    }
    if (!CheckBox1->isChecked() && !CheckBox2->isChecked()) {
        platform::Dialogs::information(QStringLiteral("No.1、No.2 のどちらにもチェックがありません。\n"
                                                      "作成する試験をチェックしてから実行してください。"));
        return;
    }
    // Text that is no whole number stores the set under 0, the one the window opens with.
    int settingsNo = 0;
    if (!wholeNumber(Edit1->text(), settingsNo))
        settingsNo = 0;
    PutData(settingsNo);
    // The mode is checked before anything on the sieve-test window is emptied, so a refused run changes nothing.
    const bool allDates = ReadSettingString(QStringLiteral("SimOneOrAll")) == QStringLiteral("False");
    // Two or more dates are refused in one-date mode, since the results of just one date can stay
    // on screen.
    if (!allDates && dates.size() > 1) {
        platform::Dialogs::information(QStringLiteral("カレンダーで選択した日付を一つだけにしてください。"));
        return;
    }
    int number = 0;
    if (!wholeNumber(ComboBox1->text(), number)) {
        platform::Dialogs::information(QStringLiteral("No.には整数を入力してください。"));
        return;
    }
    // A reference and not a copy, so what fillDate sets after ToDB is also what PutDataHidukeAll
    // stores.
    THurui &record = test_->Record();
    // Makes the test of one date. The grid is emptied first, or a sieve without a range would keep
    // the value of the date before. DNo and bikou are set after ToDB so that they have the last
    // word over what it took from the window.
    const auto fillDate = [&](const QString &date) {
        FuruiFormAdClear();
        fillOne();
        test_->ComboBox3->setEditText(date);
        test_->ComboBox6->setEditText(ComboBox1->text().trimmed());
        test_->Memo1->clear(); // a generated test has no notes
        test_->ToDB();
        record.HuData.DNo = number;
        record.HuData.bikou = QString();
    };
    if (!allDates) {
        fillDate(dates.first());
        return;
    }
    for (const QString &date : dates) {
        fillDate(date);
        record.PutDataHidukeAll();
    }
    // Key2 was taken before the loop changed the date box, so the window returns to the test it
    // showed when the run began and not to the last date generated.
    record.GetOldData(test_->Key2);
    test_->ToForm();
}

void TfHuruiwakeSikenSim::Button2Click()
{
    TfHuruiGouseiRyudoSet chooser(this);
    if (chooser.showModal() != platform::mrOk)
        return;
    // The grid with fewer rows sets the end, and rows beyond it keep their range. Empty cells of
    // the chooser are copied too and clear the range here.
    for (int r = 1; r < Ad1->rowCount() && r < chooser.Ad1->rowCount(); ++r)
        Ad1->setCells(1, r, chooser.Ad1->cells(1, r));
    // A name already entered stays; an empty one takes the product's name.
    if (Edit2->text().isEmpty())
        Edit2->setText(chooser.ComboBox1->currentText());
}
