/*
 * Edits the value ranges of thirteen specimen blocks, stores them under a name and runs the
 * simulation with them. The settings live in the shared record returned by sim(): CopyToForm and
 * CopyFromForm move them between record and controls, XMLGetData and PutXMLData between record and
 * file, so a store needs CopyFromForm before PutXMLData and a load needs CopyToForm after
 * XMLGetData. loadedName_ remembers which stored simulation the form stands for and decides
 * whether a store under a name has to ask. BitBtn3Click joins these steps with a run in the
 * Marshall window, whose Count also decides which blocks are ticked.
 */
#include "calc/marshall/TFormSimulation.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "calc/marshall/MrsPrinting.h"
#include "calc/marshall/MrsSimulation.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TMRsSimData.h"
#include "calc/marshall/TMrs.h"
#include "calc/mix/THijyuHosei.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/windows/CommonDialogs.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/GridClipboardMenu.h"
#include "platform/NumberEntry.h"
#include "platform/RegularFile.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/WindowSupport.h"

using platform::Dialogs;
using platform::OnCommand;

namespace {

// A reference to the one shared record; whatever is assigned through it is seen by the simulation
// and the file methods at once.
TISimData &sim() { return MRsSimData().MrsSim; }

// The range lists of the record in the order of grid columns 2..8.
platform::ShortStr<16> (TISimData::*const kColumns[])[13] = {
    &TISimData::ISaiAsRyo, &TISimData::IAtusa_R,  &TISimData::IKuchu_R, &TISimData::IKyusui_R,
    &TISimData::IKugeki_R, &TISimData::IAntei_R, &TISimData::IFllow_R,
};

} // namespace

// Builds the controls and connects the commands; the record is not read into the form until the
// window is shown. Actions that replace the form's entries ask through mayReplaceEntries first,
// and closing goes through close() so that the offer to store can appear.
TFormSimulation::TFormSimulation(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormSimulation"));
    setWindowTitle(QStringLiteral("シミュレーションの設定フォーム１"));
    setClientSize(900, 560);

    auto *layout = new QVBoxLayout(this);
    auto *bar = new QMenuBar(this);
    QMenu *file = bar->addMenu(QStringLiteral("ファイル"));
    const auto action = [file](const char *name, const QString &text) {
        QAction *a = file->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    N1 = action("N1", QStringLiteral("新規作成(&N)"));
    R1 = action("R1", QStringLiteral("登録(&R)"));
    D1 = action("D1", QStringLiteral("削除(&D)"));
    P1 = action("P1", QStringLiteral("印刷(&P)"));
    file->addSeparator();
    C1 = action("C1", QStringLiteral("閉じる(&C)"));
    layout->setMenuBar(bar);

    auto *top = new QHBoxLayout;
    top->addWidget(platform::NewControl<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("シミュレーション名")));
    ComboBox1 = platform::NewControl<QComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setMinimumWidth(260);
    top->addWidget(ComboBox1, 1);
    top->addWidget(platform::NewControl<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("供試体の個数")));
    Edit1 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(40);
    top->addWidget(Edit1);
    UpDown1 = platform::NewControl<QSpinBox>(this, QStringLiteral("UpDown1"));
    UpDown1->setRange(1, 6);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDown1->setMaximumWidth(20);
    top->addWidget(UpDown1);
    layout->addLayout(top);

    Ad1 = platform::NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    platform::SetInputMethodOff(Ad1); // numbers only
    // One title row and thirteen blocks, so block i of the record lies in grid row i + 1
    // throughout this class.
    Ad1->setRowCount(14);
    Ad1->setFixedRows(0);
    Ad1->setFixedCols(0);
    Ad1->setEditing(true);
    // The titles in the first row, the ticks and the block names are no entry.
    Ad1->setEntryCells([](int col, int row) { return row >= 1 && col >= 2; });
    // Below the titles: the asphalt content is a number, the settings right of it ranges ('3.0-5.0' kept as
    // "3.0_5.0") or single numbers; a cell is named by its column's title and its block.
    UseValueCells(
        Ad1, [](int col, int row) { return row >= 1 && col == 2; }, [](int col, int row) { return row >= 1 && col >= 3; },
        [this](int col, int row) {
            // Column titles carry line breaks for display, which are removed here: "空隙率の" and "範囲"
            // on two lines become "空隙率の範囲", followed by the block label in brackets. The cells are
            // read when the name is needed, so it follows a title that MakeAd changes later.
            return QStringLiteral("%1（%2）").arg(Ad1->cells(col, 0).remove(QLatin1Char('\n')), Ad1->cells(1, row).trimmed());
        },
        KindRule(EntryKind::Decimal, platform::kNonNegative));
    platform::AddGridClipboardMenu(Ad1, {QStringLiteral("PopupMenu1"), QStringLiteral("Copy1"), QStringLiteral("Cut1"),
                                         QStringLiteral("Paste1"), QStringLiteral("Delete1")});
    layout->addWidget(Ad1, 1);

    auto *buttons = new QHBoxLayout;
    const auto button = [&](const char *name, const QString &text) {
        auto *b = platform::NewControl<QPushButton>(this, QString::fromLatin1(name), text);
        buttons->addWidget(b);
        return b;
    };
    BitBtn1 = button("BitBtn1", QStringLiteral("すべてつける"));
    BitBtn2 = button("BitBtn2", QStringLiteral("すべて外す"));
    buttons->addStretch(1);
    BitBtn3 = button("BitBtn3", QStringLiteral("実行"));
    BitBtn4 = button("BitBtn4", QStringLiteral("登録"));
    BitBtn5 = button("BitBtn5", QStringLiteral("閉じる"));
    layout->addLayout(buttons);

    OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    OnCommand(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    OnCommand(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    OnCommand(BitBtn5, &QPushButton::clicked, this, [this] { close(); });
    OnCommand(N1, &QAction::triggered, this, [this] {
        if (mayReplaceEntries())
            N1Click();
    });
    OnCommand(R1, &QAction::triggered, this, [this] { BitBtn4Click(); });
    OnCommand(D1, &QAction::triggered, this, [this] { D1Click(); });
    // The printer receives a callback that first brings the form's current entries into the
    // record, so unsaved entries can be printed. Without a registered printer the command does
    // nothing.
    OnCommand(P1, &QAction::triggered, this, [this] {
        if (const TMrsSheetPrinter &printer = MrsSheetPrinter())
            printer(TMrsSheet::Simulation, [this] { CopyFromForm(); });
    });
    OnCommand(C1, &QAction::triggered, this, [this] { close(); });
    // Leaving with changed settings offers the store of "登録".
    setSaveOnClosing([this] { BitBtn4Click(); });
    OnCommand(ComboBox1, &QComboBox::activated, this, [this] {
        if (mayReplaceEntries(ComboBox1))
            ComboBox1Select();
    });
    // Edit1 holds 1 to 6 and keeps UpDown1 in step, and the other way round.
    SetCountField(Edit1, UpDown1, QStringLiteral("供試体の個数"));
    // MakeAd sets the number of columns, which FormClear then uses to find the area to clear.
    MakeAd();
    FormClear();
}

// Gives 0 when no Marshall window is attached, so the form then behaves as for the first kind of
// test.
int TFormSimulation::testKind() const { return FormMrs ? FormMrs->Count : 0; }

bool TFormSimulation::nogisu() const { return PrintMixData().IMrs.INogisu; }

// Fits the grid to the way specimens are measured. With nogisu() there are nine columns and column
// 5 is the diameter; otherwise there are ten, column 5 is the mass difference and the diameter
// moves to column 9. Other methods recognise the second layout by colCount() > 9. It also clears
// all thirteen ticks, so ticks have to be set after it.
void TFormSimulation::MakeAd()
{
    const bool caliper = nogisu();
    Ad1->setColCount(caliper ? 9 : 10);
    Ad1->setRowHeights(0, 40);
    const QString titles[] = {QString(),
                              QStringLiteral("試験番号"),
                              QStringLiteral("アス量"),
                              QStringLiteral("供試体\n厚さ係数"),
                              QStringLiteral("空中質量範囲"),
                              caliper ? QStringLiteral("供試体直径") : QStringLiteral("空中質量と表乾質量の差"),
                              QStringLiteral("空隙率の\n範囲"),
                              QStringLiteral("安定度の\n範囲"),
                              QStringLiteral("フロー値の\n範囲"),
                              QStringLiteral("供試体\n直径")};
    // Runs to the column count and not to the length of the titles, so the tenth title is left out
    // in the nine-column layout.
    for (int c = 0; c < Ad1->colCount(); ++c) {
        Ad1->setCells(c, 0, titles[c]);
        Ad1->setColAlignment(c, Qt::AlignCenter);
    }
    if (!caliper)
        Ad1->setColWidths(9, 85);
    for (int i = 0; i < 13; ++i) {
        Ad1->setCells(1, i + 1, MrsSimBlockLabel(i));
        // The method runs at each showing, and the check box is added only the first time.
        if (!Ad1->hasCheckBox(0, i + 1))
            Ad1->addCheckBox(0, i + 1, false);
        Ad1->setCheckBoxState(0, i + 1, false);
    }
    // The titles and block labels show whole in this platform's font.
    Ad1->widenColsToTexts();
}

// Empties the name and the value cells and sets the specimen count to 3. Ticks and block labels
// stay, as columns 0 and 1 lie outside the cleared area.
void TFormSimulation::FormClear()
{
    ComboBox1->setCurrentText(QString());
    Edit1->setText(QStringLiteral("3"));
    Ad1->clearRect(2, 1, Ad1->colCount() - 1, 13);
}

// Fills the controls from the record, with one exception: the ticks come from the kind of test and
// not from the record's ICheck. The record's range lists start at grid column 2, so list c goes to
// column c + 2. The diameter is shown only when column 9 exists.
void TFormSimulation::CopyToForm()
{
    const TISimData &s = sim();
    ComboBox1->setCurrentText(s.ISimName2.str());
    Edit1->setText(s.ICount.str());
    for (int i = 0; i < 13; ++i) {
        for (int c = 0; c < 7; ++c)
            Ad1->setCells(c + 2, i + 1, (s.*kColumns[c])[i].str());
        if (Ad1->colCount() > 9)
            Ad1->setCells(9, i + 1, s.IETCData_R[i].str());
    }
    Ad1->widenColsToTexts();
    // The check boxes follow the test the Marshall window shows; blocks 6..9 keep theirs.
    const int kind = testKind();
    const auto set = [this](int first, int last, bool on) {
        for (int row = first; row <= last; ++row)
            Ad1->setCheckBoxState(0, row, on);
    };
    // Rows are one above the block index: kind 1 ticks row 10, which is block 9, and kind 2 ticks
    // row 12, block 11. FormShowData sets ICheck to the same blocks, so keep the two in agreement.
    if (kind == 1) {
        set(1, 5, false);
        set(10, 10, true);
        set(11, 13, false);
    } else if (kind == 2) {
        set(1, 5, false);
        set(10, 11, false);
        set(12, 12, true);
        set(13, 13, false);
    } else {
        set(1, 5, true);
        set(10, 13, false);
    }
}

// The counterpart of CopyToForm, except that here the ticks do go into ICheck, which the run
// reads. In the nine-column layout the record's IETCData_R is emptied, so no diameter from the
// other layout is left behind.
void TFormSimulation::CopyFromForm()
{
    TISimData &s = sim();
    s.ISimName2 = ComboBox1->currentText();
    s.ICount = Edit1->text();
    for (int i = 0; i < 13; ++i) {
        s.ICheck[i] = Ad1->checkBoxState(0, i + 1);
        for (int c = 0; c < 7; ++c)
            (s.*kColumns[c])[i] = Ad1->cells(c + 2, i + 1);
        s.IETCData_R[i] = Ad1->colCount() > 9 ? Ad1->cells(9, i + 1) : QString();
    }
}

// Reads straight into the shared record; the caller has to call CopyToForm to show the result.
// Only a failed read gives a message, and the method returns normally even then.
void TFormSimulation::XMLGetData(const QString &name)
{
    MrsSimFile file;
    if (file.read(name, sim()) == MrsSimFile::ReadResult::Failed)
        Dialogs::information(file.errorString());
}

// Throws when the file cannot be written, so the lines after the call, which note the name as
// loaded and the entries as saved, are not reached. An empty name writes nothing and is no error.
void TFormSimulation::PutXMLData(const QString &name)
{
    if (name.isEmpty())
        return;
    MrsSimFile file;
    if (!file.write(name, sim()))
        throw platform::CommandError(file.errorString());
}

// A name without files is reported to the user instead of being passed over in silence.
void TFormSimulation::DelXMLData(const QString &name)
{
    const QStringList files = MrsSimFile::FilesOf(name);
    if (files.isEmpty()) {
        Dialogs::information(QStringLiteral("シミュレーション「%1」は登録されていないため、削除しませんでした。")
                                 .arg(StoredNameOf(name)));
        return;
    }
    DeleteFilesAsked(files, StoredNameOf(name));
}

// Prepares the form at each showing. Stored tables are moved to files first, so that the read and
// the list of names below can find them. The titles and ticks are rebuilt before the data goes in,
// because MakeAd settles the columns that CopyToForm fills. The run button is off until the record
// and the grid agree.
void TFormSimulation::FormShowData()
{
    MoveMrsSimTableToFiles(MRsSimData());
    MakeAd();
    FormClear();
    BitBtn3->setEnabled(false);
    TISimData &s = sim();
    // Without a name of its own the simulation starts under the mixture's name.
    if (s.ISimName2.isEmpty())
        s.ISimName2 = PrintMixData().KongoubutuName.str();
    XMLGetData(s.ISimName2.str());
    loadedName_ = s.ISimName2.str();
    const int kind = testKind();
    if (kind >= 0 && kind <= 2)
        for (int i = 0; i < 13; ++i)
            s.ICheck[i] = kind == 0 ? i <= 4 : kind == 1 ? i == 9 : i == 11;
    // Has to come before CopyToForm, which then puts the record's name into the refilled list's
    // edit field.
    ComboBox1DropDown();
    CopyToForm();
    BitBtn3->setEnabled(true);
}

void TFormSimulation::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    platform::RunCommand([this] { FormShowData(); });
}

// Ticks the blocks that belong to the current test. For kind 0 these are rows 1 to 9 that have an
// asphalt content; a row without one keeps its tick as it is. Kind 1 takes rows 10 and 11, kind 2
// rows 12 and 13, and both clear the rest.
void TFormSimulation::BitBtn1Click()
{
    const int kind = testKind();
    if (kind == 0) {
        for (int row = 1; row <= 9; ++row)
            if (!Ad1->cells(2, row).isEmpty())
                Ad1->setCheckBoxState(0, row, true);
        for (int row = 10; row <= 13; ++row)
            Ad1->setCheckBoxState(0, row, false);
    } else if (kind == 1 || kind == 2) {
        for (int row = 1; row <= 13; ++row)
            Ad1->setCheckBoxState(0, row, kind == 1 ? row == 10 || row == 11 : row >= 12);
    }
}

void TFormSimulation::BitBtn2Click()
{
    for (int row = 1; row <= 13; ++row)
        Ad1->setCheckBoxState(0, row, false);
}

// An empty result means that there is no name to store under; both callers then stop without
// writing.
QString TFormSimulation::NameToStore()
{
    return TakeTypedName(ComboBox1, QStringLiteral("シミュレーション名"), platform::ShortStr<128>::capacity);
}

// Compares the name with the simulation the form was loaded from, so loadedName_ has to be kept up
// to date after each load and store.
bool TFormSimulation::MayStoreUnder(const QString &name) const
{
    return MayStoreOverOther(name, loadedName_, MrsSimFile::Exists(name));
}

// Checks, stores, runs and reports, in that order. The settings are stored even when no Marshall
// window is attached; the method then ends before the run. The report tells apart blocks whose
// search gave up, blocks whose recomputed values miss their ranges and blocks that were skipped.
void TFormSimulation::BitBtn3Click()
{
    // A run that would compute nothing sound is refused before the settings are stored or a specimen changes.
    const QString name = NameToStore();
    if (name.isEmpty())
        return;
    // The check below reads the record, so the form has to be copied before it. A refusal
    // therefore leaves the typed settings in the record, but no file is written.
    CopyFromForm();
    TIPData &d = PrintMixData();
    if (const QString problem = MrsSimSettingsProblem(
            d, sim(), HijyuHosei(), ReadSettingString(QStringLiteral("Mrs_Jitumitubaratuki")));
        !problem.isEmpty()) {
        Dialogs::warning(problem);
        return;
    }
    if (!MayStoreUnder(name))
        return;
    PutXMLData(name);
    loadedName_ = name;
    // The record of the mix keeps at most 32 characters of the name, while the file is stored
    // under the full one.
    d.IMrs.ISimName = sim().ISimName2.str().left(32);
    if (sim().ISimName2.isEmpty() || !FormMrs)
        return;
    // Brings the Marshall window's own entries into the record before the run works on it.
    FormMrs->CopyFromForm();
    const MrsSimResult result = FormMrs->Simulation();
    // Only ticked blocks take over the asphalt content of the settings; the others keep the
    // content they had.
    for (int i = 0; i < 13; ++i)
        if (sim().ICheck[i])
            d.IMrs.IMrsData[i].IAsRyo = sim().ISaiAsRyo[i].str().left(8);
    FormMrs->CopySimDataToForm();
    // Has to run before the ranges are checked below, since MrsSimRangesMissed looks at the
    // recomputed data. CopyToForm then shows the outcome in the Marshall window.
    FormMrs->Siken();
    FormMrs->CopyToForm();
    QStringList notes;
    if (!result.gaveUp.isEmpty())
        notes << QStringLiteral("範囲に合う値が見つからなかったため、最後の試行の値のままです：\n") +
                     result.gaveUp.join(QStringLiteral("\n"));
    // The blocks as the window has now recomputed them: one still outside its ranges is named, once. A block
    // already named (its search gave up, or the run found it outside) is not named again.
    QStringList notMet = result.notMet;
    const auto named = [&](int i) {
        // The colon belongs to the prefix, so that a label which is only the beginning of another
        // label does not match that block's line.
        const QString prefix = MrsSimBlockLabel(i) + QStringLiteral(": ");
        const auto of = [&prefix](const QString &line) { return line.startsWith(prefix); };
        return std::any_of(result.gaveUp.begin(), result.gaveUp.end(), of) ||
               std::any_of(notMet.begin(), notMet.end(), of);
    };
    for (int i = 0; i < 13; ++i) {
        if (!sim().ICheck[i] || named(i))
            continue;
        const QStringList missed = MrsSimRangesMissed(d.IMrs.IMrsData[i], sim(), i);
        if (!missed.isEmpty())
            notMet << MrsSimBlockLabel(i) + QStringLiteral(": ") + missed.join(QStringLiteral("、"));
    }
    if (!notMet.isEmpty())
        notes << QStringLiteral("再計算した値が範囲に入らなかったブロックがあります（最後の試行の値のままです）：\n") +
                     notMet.join(QStringLiteral("\n"));
    if (!result.skipped.isEmpty())
        notes << QStringLiteral("理論最大密度を計算できないため作成しませんでした：\n") +
                     result.skipped.join(QStringLiteral("\n"));
    // The notes are gathered into one message; a run with nothing to report shows none.
    if (!notes.isEmpty())
        Dialogs::information(notes.join(QStringLiteral("\n\n")));
}

// Stores without running. It also serves as the store offered on closing, so each early return
// leaves the entries marked as changed; they count as saved only after the file is written and the
// name is in the list.
void TFormSimulation::BitBtn4Click()
{
    if (!checkEntries())
        return;
    const QString name = NameToStore();
    if (name.isEmpty())
        return;
    if (!MayStoreUnder(name))
        return;
    CopyFromForm();
    PrintMixData().IMrs.ISimName = name.left(32);
    PutXMLData(name);
    loadedName_ = name;
    ListStoredName(ComboBox1, name);
    markEntriesSaved();
}

// Clears record and form together, for a later CopyToForm would bring back old values from a
// record left filled. The cleared form counts as saved, so leaving it untouched does not offer a
// store.
void TFormSimulation::N1Click()
{
    TMrs::ISimDataClear(PrintMixData());
    FormClear();
    loadedName_.clear(); // new settings: storing them over any stored simulation asks
    markEntriesSaved();
}

// Deletes by the name in the edit field, which need not be the simulation that was loaded. The
// values in the grid stay.
void TFormSimulation::D1Click()
{
    const QString name = RegisterName(ComboBox1->currentText());
    if (name.isEmpty())
        return;
    sim().ISimName2 = name;
    DelXMLData(name);
}

// Clearing the list also loses the text in the edit field, and adding names can select the first
// one, so the typed name is kept aside and put back last.
void TFormSimulation::ComboBox1DropDown()
{
    const QString current = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox1->addItems(MrsSimFile::Names());
    ComboBox1->setCurrentText(current);
}

// Loads the chosen simulation. The entries are marked as saved only after CopyToForm, so that
// filling the controls does not count as a change by the user.
void TFormSimulation::ComboBox1Select()
{
    XMLGetData(ComboBox1->currentText());
    loadedName_ = ComboBox1->currentText();
    CopyToForm();
    markEntriesSaved();
}

