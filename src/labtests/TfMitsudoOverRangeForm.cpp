/*
 * Edits one combination record: a sieve test and a coarse and a fine density test are picked by
 * date, their figures land in three grids, and Button2Click turns them into six results. ov_->MOVD
 * is the record behind the boxes: ToDB copies the boxes into it and ToForm copies it back.
 * Commands that load a record set its keys first, then call GetData, then ToForm. hurui_ and mk_
 * load the source tests, and hurui_ also supplies the standard that decides which sieves get a
 * row. Grid rows, record fields and source rows are matched by position, so their orders must
 * change together.
 */
#include "labtests/TfMitsudoOverRangeForm.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/EntryFields.h"
#include "core/windows/TfCalender.h"
#include "labtests/HuruiGrid.h"
#include "labtests/THurui.h"
#include "labtests/TMitsudoOVData.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TestLookups.h"
#include "labtests/TestWindowCommands.h"
#include "labtests/TfTestPickLists.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "registers/windows/WindowSupport.h"

namespace {

// Stands in when a record or a sieve test names no standard. ToDB reads the name back from Label6,
// so a record loaded with an empty name is registered with this text.
const QString kStandard = QStringLiteral("[0]標準");

// Keeps the day and drops the time: a value of 45000.75 becomes 45000, so the date keys built here
// are whole days. ToForm shows a day of 0 as an empty box.
platform::TDateTime dayOf(const QString &text) { return std::trunc(StrToDateTimeOrZero(TestDateTextOf(text))); }

// Row 0 holds the column titles, so titles[r] goes to row r + 1 and five rows carry four values.
// ToForm, ToDB, both density loaders and Button2Click walk rows 1 to 4 in this same order; moving
// a title means moving the entry in each of their arrays.
void makeValueGrid(platform::Grid *grid)
{
    grid->clearNormalCells();
    grid->setColCount(2);
    grid->setRowCount(5);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    const char *const titles[] = {"表乾密度", "かさ密度", "見掛密度", "吸水率"};
    for (int r = 0; r < 4; ++r)
        grid->setCells(0, r + 1, QString::fromUtf8(titles[r]));
    grid->setColAlignment(0, Qt::AlignCenter);
    grid->setColAlignment(1, Qt::AlignCenter);
    grid->widenColsToTitles();
    grid->setMinimumSize(grid->fullSize());
}

} // namespace

TfMitsudoOverRangeForm::TfMitsudoOverRangeForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fMitsudoOverRangeForm"));
    setWindowTitle(QStringLiteral("切り込砕石30-0用"));
    ov_ = new TMitsudoOVData(this);
    hurui_ = new THurui(this);
    mk_ = new TMitudoKyusuiShiken(this);
    buildControls();
    connectCommands();
}

// The controls are created before the layouts, because the layouts, the entry rules and the grid
// set-up all use the member pointers assigned here.
void TfMitsudoOverRangeForm::buildControls()
{
    using platform::NewControl;
    auto *menu = new QMenuBar(this);
    QMenu *file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    const auto action = [file](const char *name, const QString &caption) {
        QAction *a = file->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    N1 = action("N1", QStringLiteral("新規作成(&N)"));
    O1 = action("O1", QStringLiteral("開く(&O)"));
    D1 = action("D1", QStringLiteral("表示データ削除(&D)"));
    C1 = action("C1", QStringLiteral("閉じる(&C)"));
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    ComboBox1 = NewControl<TPickComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox2 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox2"));
    Edit8 = NewControl<QLineEdit>(this, QStringLiteral("Edit8"));
    Edit9 = NewControl<QLineEdit>(this, QStringLiteral("Edit9"));
    ComboBox3 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox3"));
    ComboBox7 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox7"));
    Button1 = NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("試験日"));
    ComboBox4 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox4"));
    ComboBox8 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox8"));
    ComboBox5 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox5"));
    ComboBox6 = NewControl<TDropDownComboBox>(this, QStringLiteral("ComboBox6"));
    Ad1 = NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad2 = NewControl<platform::Grid>(this, QStringLiteral("Ad2"));
    Ad3 = NewControl<platform::Grid>(this, QStringLiteral("Ad3"));
    for (platform::Grid *g : {Ad1, Ad2, Ad3})
        g->setEditing(true);
    // Holds the addresses of the members, so one loop can create the boxes and store them: i = 0
    // gives Edit2 and i = 5 gives Edit7. The same array places them under their titles further
    // down.
    QLineEdit **edits[] = {&Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7};
    for (int i = 0; i < 6; ++i)
        *edits[i] = NewControl<QLineEdit>(this, QStringLiteral("Edit%1").arg(i + 2));
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("計算"));
    BitBtn1 = NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("登録"));
    BitBtn2 = NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("閉じる"));
    Image1 = NewControl<QLabel>(this, QStringLiteral("Image1"));
    Image1->setMinimumSize(320, 240);
    Label6 = NewControl<QLabel>(this, QStringLiteral("Label6"), kStandard);

    // The test-date boxes are wide enough for a whole "yyyy/mm/dd".
    for (QComboBox *date : {ComboBox4, ComboBox5, ComboBox6, ComboBox7}) {
        date->setMinimumContentsLength(12);
        date->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    auto *v = new QVBoxLayout(this);
    v->setMenuBar(menu);
    auto *head = new QGridLayout;
    const auto label = [this](const char *text) { return new QLabel(QString::fromUtf8(text), this); };
    head->addWidget(label("工事名"), 0, 0);
    head->addWidget(Edit1, 0, 1);
    head->addWidget(ComboBox1, 0, 2, 1, 3);
    head->addWidget(label("材料名"), 1, 0);
    head->addWidget(ComboBox2, 1, 1, 1, 2);
    head->addWidget(label("産地"), 1, 3);
    head->addWidget(Edit8, 1, 4);
    head->addWidget(label("印刷名"), 2, 0);
    head->addWidget(Edit9, 2, 1, 1, 2);
    head->addWidget(label("試験者名"), 2, 3);
    head->addWidget(ComboBox3, 2, 4);
    head->addWidget(Button1, 3, 0);
    head->addWidget(ComboBox7, 3, 1, 1, 2);
    v->addLayout(head);
    auto *tests = new QHBoxLayout;
    auto *sieve = new QVBoxLayout;
    sieve->addWidget(label("フルイ分け試験"));
    auto *sieveKey = new QHBoxLayout;
    sieveKey->addWidget(label("試験日"));
    sieveKey->addWidget(ComboBox4);
    sieveKey->addWidget(label("No"));
    sieveKey->addWidget(ComboBox8);
    sieve->addLayout(sieveKey);
    sieve->addWidget(Ad1, 1);
    tests->addLayout(sieve, 1);
    const auto densityBox = [&](const char *title, TDropDownComboBox *date, platform::Grid *grid) {
        auto *box = new QVBoxLayout;
        box->addWidget(label(title));
        auto *key = new QHBoxLayout;
        key->addWidget(label("試験日"));
        key->addWidget(date);
        box->addLayout(key);
        box->addWidget(grid);
        return box;
    };
    auto *densities = new QVBoxLayout;
    densities->addLayout(densityBox("密度吸水(粗骨材)", ComboBox5, Ad2));
    densities->addLayout(densityBox("密度吸水(細骨材)", ComboBox6, Ad3));
    tests->addLayout(densities, 1);
    auto *chart = new QVBoxLayout;
    chart->addWidget(Label6);
    chart->addWidget(Image1, 1);
    tests->addLayout(chart, 1);
    v->addLayout(tests, 1);
    auto *result = new QGridLayout;
    result->addWidget(label("合成比重・吸水率"), 0, 0);
    // The part before the first space also names the field for its number rule: "表乾比重 g/cm3" gives
    // "表乾比重", while the label keeps the unit. The order is that of the results arrays in ToForm
    // and ToDB.
    const char *const names[] = {"粗骨 %", "細骨 %", "表乾比重 g/cm3", "カサ比重 g/cm3", "見掛比重 g/cm3", "吸水率 %"};
    for (int i = 0; i < 6; ++i) {
        result->addWidget(label(names[i]), 1, i);
        result->addWidget(*edits[i], 2, i);
        // The shares and the absorption are no less than zero, the three specific gravities more.
        platform::SetNumberField(*edits[i], QString::fromUtf8(names[i]).section(QLatin1Char(' '), 0, 0),
                                 i >= 2 && i <= 4 ? KindRule(EntryKind::Decimal, platform::kPositive)
                                                  : KindRule(EntryKind::Decimal, platform::kNonNegative));
    }
    // The texts of the sample are stored in the fields of the record, each as long as its field: never cut.
    SetEntryField(Edit9, EntryKind::PrintName, QStringLiteral("印刷名"), platform::TextBytes<decltype(TMOVData::PrintName)>);
    SetEntryField(Edit8, EntryKind::FreeText, QStringLiteral("産地"), platform::TextBytes<decltype(TMOVData::Sanchi)>);
    SetEntryField(ComboBox3->lineEdit(), EntryKind::FreeText, QStringLiteral("試験者"),
                  platform::TextBytes<decltype(TMOVData::Sikensya)>);
    // The passings and the densities and absorptions of the two tests are numbers: the densities (rows 1 to 3) more
    // than zero, the rest no less.
    Ad1->setNumberCells([](int col, int) { return col == 1; }, {},
                        KindRule(EntryKind::Decimal, platform::kNonNegative));
    // The grid and its kind are captured by value because the naming function is kept after the
    // loop has ended. It builds names such as "表乾密度（粗骨材）", so the same row of the two grids can be
    // told apart.
    for (auto [g, kind] : {std::pair{Ad2, "粗骨材"}, std::pair{Ad3, "細骨材"}})
        g->setNumberCells(
            [](int col, int) { return col == 1; },
            [g = g, kind = kind](int, int row) {
                return QStringLiteral("%1（%2）").arg(g->cells(0, row), QString::fromUtf8(kind));
            },
            [](int, int row) { 
                return row <= 3 ? KindRule(EntryKind::Decimal, platform::kPositive)
                         : KindRule(EntryKind::Decimal, platform::kNonNegative);
            });
    result->addWidget(Button2, 2, 6);
    v->addLayout(result);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    v->addLayout(buttons);
    MakeAdFurui();
    MakeAdSokotsu();
    MakeAdSaikotsu();
}

// Each list is filled when its box drops down, so it follows the project and sample entered at
// that moment. Loading happens on the chosen signal, after the keys have been copied out of the
// boxes.
void TfMitsudoOverRangeForm::connectCommands()
{
    using platform::OnCommand;
    OnCommand(N1, &QAction::triggered, this, [this] { N1Click(); });
    OnCommand(O1, &QAction::triggered, this, [this] { O1Click(); });
    OnCommand(D1, &QAction::triggered, this, [this] { D1Click(); });
    OnCommand(C1, &QAction::triggered, this, [this] { close(); });
    OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    OnCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // The calendar only fills in the date text; closing it without a selected date leaves the box
    // as it was.
    OnCommand(Button1, &QPushButton::clicked, this, [this] {
        if (fCalender()->showModal() == platform::mrOk && !fCalender()->selectedText().isEmpty())
            ComboBox7->setEditText(fCalender()->selectedText());
    });
    OnCommand(ComboBox1, &TPickComboBox::pick, this, [this] { PickProjectInto(this, Edit1, ComboBox1); });
    OnCommand(ComboBox2, &TDropDownComboBox::dropDown, this,
              [this] { ComboBox2->setItemsKeepingText(TestSampleList(Edit1->text())); });
    // The text before the choice is handed over because the box already shows the new sample when
    // the question is asked. If the entries may not be replaced, nothing is read.
    OnCommand(ComboBox2, &TDropDownComboBox::chosen, this, [this] {
        if (!mayReplaceEntries(ComboBox2, ComboBox2->textBeforeChoice()))
            return;
        // ToDB has to come first: GetSiryouData and GetData take no arguments and work on the
        // record, so the new sample must already be in it. ToForm then overwrites every box from
        // the result.
        ToDB();
        ov_->GetSiryouData();
        ov_->GetData();
        ToForm();
    });
    OnCommand(ComboBox3, &TDropDownComboBox::dropDown, this, [this] {
        QStringList names;
        mk_->GetSimei(names);
        ComboBox3->setItemsKeepingText(names);
    });
    // GetHiduke receives only the list to fill, so ToDB first brings the project and sample of the
    // boxes into the record.
    OnCommand(ComboBox7, &TDropDownComboBox::dropDown, this, [this] {
        ToDB();
        QStringList days;
        ov_->GetHiduke(days);
        ComboBox7->setItemsKeepingText(days);
    });
    // The project, the sample and the day pick the record shown.
    setRecordKeys({ComboBox1, Edit1, ComboBox2, ComboBox7});
    OnCommand(ComboBox7, &TDropDownComboBox::chosen, this, [this] {
        if (!mayReplaceEntries(ComboBox7, ComboBox7->textBeforeChoice()))
            return;
        ToDB();
        ov_->GetData();
        ToForm();
    });
    // Puts the project and sample into the sieve record ahead of a lookup. The handlers below
    // capture this function by value, since the local variable is gone once connectCommands
    // returns.
    const auto sieveKey = [this] {
        TlHuruiData &h = hurui_->HuData;
        h.CODE = Edit1->text();
        h.fZairyoName = ComboBox2->currentText();
        h.Koujimei = ComboBox1->currentText();
    };
    OnCommand(ComboBox4, &TDropDownComboBox::dropDown, this, [this, sieveKey] {
        sieveKey();
        QStringList days;
        hurui_->GetHiduke(days);
        ComboBox4->setItemsKeepingText(days);
    });
    // Test numbers belong to a day, so the date is set in the record before the numbers are asked
    // for.
    OnCommand(ComboBox8, &TDropDownComboBox::dropDown, this, [this, sieveKey] {
        sieveKey();
        hurui_->HuData.fShikenbi = dayOf(ComboBox4->currentText());
        QStringList numbers;
        hurui_->GetNoList(numbers);
        ComboBox8->setItemsKeepingText(numbers);
    });
    // A new date or a new number both identify another sieve test, so either one reloads the grid
    // and then recalculates the results from it.
    for (TDropDownComboBox *box : {ComboBox4, ComboBox8})
        OnCommand(box, &TDropDownComboBox::chosen, this, [this] {
            GetFuruiData();
            Button2Click();
        });
    // mk_ is shared with the two density loaders, so it is cleared before the keys are set;
    // clearing afterwards would lose them. The arguments a and b are the two kinds of test whose
    // days are listed.
    const auto densityDays = [this](TDropDownComboBox *box, const QString &a, const QString &b) {
        mk_->Clear();
        mk_->MKData.Koujimei = ComboBox1->currentText();
        mk_->MKData.fZairyoName = ComboBox2->currentText();
        mk_->MKData.CODE = Edit1->text();
        QStringList days;
        mk_->GetHidukeSokotsuOR(days, a, b);
        box->setItemsKeepingText(days);
    };
    // Coarse tests have a single kind, so "0" fills both places. The fine list below takes "1" and
    // "2", and GetDataMitsudoSaikotsu later picks its rows by whether the loaded Kotuzai is "2".
    OnCommand(ComboBox5, &TDropDownComboBox::dropDown, this,
              [this, densityDays] { densityDays(ComboBox5, QStringLiteral("0"), QStringLiteral("0")); });
    OnCommand(ComboBox6, &TDropDownComboBox::dropDown, this,
              [this, densityDays] { densityDays(ComboBox6, QStringLiteral("1"), QStringLiteral("2")); });
    OnCommand(ComboBox5, &TDropDownComboBox::chosen, this, [this] {
        GetDataMitsudoSokotsu();
        Button2Click();
    });
    OnCommand(ComboBox6, &TDropDownComboBox::chosen, this, [this] {
        GetDataMitsudoSaikotsu();
        Button2Click();
    });
}

// Prepares the titles and alignment only. The number of rows depends on the standard and is set by
// fillSieveGrid after this call.
void TfMitsudoOverRangeForm::MakeAdFurui()
{
    Ad1->clearNormalCells();
    Ad1->setColCount(2);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setCells(1, 0, QStringLiteral("通過百分率"));
    Ad1->setColAlignment(0, Qt::AlignCenter);
    Ad1->setColAlignment(1, Qt::AlignCenter);
    Ad1->widenColsToTitles();
}

void TfMitsudoOverRangeForm::MakeAdSokotsu() { makeValueGrid(Ad2); }
void TfMitsudoOverRangeForm::MakeAdSaikotsu() { makeValueGrid(Ad3); }

// Lists only the sieves with a non-empty entry in hurui_->FKikaku, so both callers call
// GetRyudoName for the wanted standard first. The index into values is the sieve position, not the
// grid row.
void TfMitsudoOverRangeForm::fillSieveGrid(const QStringList &values, bool ofCombination)
{
    QList<int> positions;
    for (int p = 0; p < 19; ++p)
        if (!hurui_->FKikaku.value(p).isEmpty())
            positions << p;
    MakeAdFurui();
    // One row is added for the titles. With bands at positions 3, 5 and 8 the grid gets 4 rows,
    // and values 3, 5 and 8 land in rows 1, 2 and 3.
    Ad1->setRowCount(int(positions.size()) + 1);
    for (int i = 0; i < positions.size(); ++i) {
        const int p = positions.at(i);
        Ad1->setCells(0, i + 1, HuruiFuruimeLabel(p));
        // Position 18 can have a row but its value stays blank, as the record's passings are used
        // for positions 0 to 17 only.
        Ad1->setCells(1, i + 1, p < 18 ? values.value(p) : QString());
    }
    // The combination's chart is drawn by ov_, so the bands are copied to it before drawChart
    // runs. Position 18 is emptied there.
    for (int p = 0; p < 19; ++p)
        ov_->FKikaku[p] = p < 18 ? hurui_->FKikaku.value(p) : QString();
    drawChart(ofCombination);
}

// Draws at the size the label has now. ofCombination selects whose curve is drawn: the stored
// record after ToForm, or the test just loaded after GetFuruiData.
void TfMitsudoOverRangeForm::drawChart(bool ofCombination)
{
    QPixmap picture(Image1->size());
    picture.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the pixmap before the
        // label receives it.
        QPainter painter(&picture);
        if (ofCombination)
            ov_->DrowRyudoGraph(painter, picture.rect());
        else
            hurui_->DrowRyudoGraph(painter, picture.rect());
    }
    Image1->setPixmap(picture);
}

// Shows the whole record, including an empty one after Clear. Everything typed in the boxes is
// overwritten, so callers that can lose entries ask mayReplaceEntries first.
void TfMitsudoOverRangeForm::ToForm()
{
    const TMOVData &d = ov_->MOVD;
    Edit1->setText(d.CODE);
    ComboBox1->setEditText(d.Koujimei);
    ComboBox2->setEditText(d.fZairyoName);
    Edit9->setText(d.PrintName);
    Edit8->setText(d.Sanchi);
    ComboBox3->setEditText(d.Sikensya);
    ComboBox7->setEditText(d.Shikenbi == 0 ? QString() : TestDayText(d.Shikenbi));
    ComboBox4->setEditText(d.FuruiDate);
    ComboBox5->setEditText(d.MitsudoSokoDate);
    ComboBox6->setEditText(d.MitsudoSaiDate);
    // These arrays follow the grid rows: index 0 is row 1, the surface-dry density, and index 3 is
    // row 4, the absorption.
    const platform::ShortStr<8> *coarse[] = {&d.SokotsuHyokan, &d.SokotsuKasa, &d.SokotsuMikake, &d.SokotsuKyusui};
    const platform::ShortStr<8> *fine[] = {&d.SaikotsuHyokan, &d.SaikotsuKasa, &d.SaikotsuMikake, &d.SaikotsuKyusui};
    for (int r = 0; r < 4; ++r) {
        Ad2->setCells(1, r + 1, coarse[r]->str());
        Ad3->setCells(1, r + 1, fine[r]->str());
    }
    const platform::ShortStr<8> *results[] = {&d.SokotsuPer,   &d.SaikotsuPer,  &d.GouseiHyoukan,
                                              &d.GouseiKasa,   &d.GouseiMikake, &d.GouseiKyusui};
    QLineEdit *edits[] = {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    for (int i = 0; i < 6; ++i)
        edits[i]->setText(results[i]->str());
    ComboBox8->setEditText(d.FuruiNo);
    const QString spec = d.RyudoKikakuName.isEmpty() ? kStandard : d.RyudoKikakuName.str();
    Label6->setText(spec);
    // Must precede fillSieveGrid, which chooses its rows by the bands of the standard held in
    // hurui_.
    hurui_->GetRyudoName(spec);
    QStringList values;
    for (int p = 0; p < 18; ++p)
        values << d.Ryudo[p].str();
    fillSieveGrid(values, true);
    // Comes after the last box is filled, so that what has just been shown counts as saved and
    // only later typing is asked about.
    markEntriesSaved();
    // A test stored by another program may hold what the boxes refuse when typed: shown as it is, and said.
    if (!d.fZairyoName.isEmpty())
        NoteRefusedEntriesOfRecord(this, QStringLiteral("試験「%1」").arg(d.fZairyoName.str()));
}

// The reverse of ToForm, using the same array orders. It only changes the record in memory;
// storing is left to PutData. Several commands call it just to pass the keys on, so it must not
// check entries or ask questions.
void TfMitsudoOverRangeForm::ToDB()
{
    TMOVData &d = ov_->MOVD;
    d.CODE = Edit1->text();
    d.Koujimei = ComboBox1->currentText();
    d.fZairyoName = ComboBox2->currentText();
    d.PrintName = Edit9->text();
    d.Sanchi = Edit8->text();
    d.Sikensya = ComboBox3->currentText();
    d.Shikenbi = dayOf(ComboBox7->currentText());
    d.FuruiDate = ComboBox4->currentText();
    d.MitsudoSokoDate = ComboBox5->currentText();
    d.MitsudoSaiDate = ComboBox6->currentText();
    platform::ShortStr<8> *coarse[] = {&d.SokotsuHyokan, &d.SokotsuKasa, &d.SokotsuMikake, &d.SokotsuKyusui};
    platform::ShortStr<8> *fine[] = {&d.SaikotsuHyokan, &d.SaikotsuKasa, &d.SaikotsuMikake, &d.SaikotsuKyusui};
    for (int r = 0; r < 4; ++r) {
        *coarse[r] = Ad2->cells(1, r + 1);
        *fine[r] = Ad3->cells(1, r + 1);
    }
    platform::ShortStr<8> *results[] = {&d.SokotsuPer, &d.SaikotsuPer,  &d.GouseiHyoukan,
                                        &d.GouseiKasa, &d.GouseiMikake, &d.GouseiKyusui};
    const QLineEdit *edits[] = {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    for (int i = 0; i < 6; ++i)
        *results[i] = edits[i]->text();
    d.FuruiNo = ComboBox8->currentText();
    d.RyudoKikakuName = Label6->text();
    // Passings are emptied first because the grid has rows only for sieves with a band. Without
    // this, a sieve that is no longer listed would keep its former value.
    for (auto &value : d.Ryudo)
        value = QString();
    for (int r = 1; r < Ad1->rowCount(); ++r) {
        const QString label = Ad1->cells(0, r).trimmed();
        const int p = HuruiFuruimePosition(label);
        // The label is turned into a position and back again, and the value is taken only if the
        // same label results. An unknown label therefore cannot write into another sieve's place,
        // and p < 18 keeps the row of position 18 out of Ryudo.
        if (!label.isEmpty() && HuruiFuruimeLabel(p) == label && p < 18)
            d.Ryudo[p] = Ad1->cells(1, r);
    }
}

// Clears the sieve record before setting its keys, since the reverse order would wipe them. A
// number box without an integer ends the load with a message, leaving Ad1 and the chart as they
// were.
void TfMitsudoOverRangeForm::GetFuruiData()
{
    hurui_->DBClear();
    TlHuruiData &h = hurui_->HuData;
    h.CODE = Edit1->text();
    h.fZairyoName = ComboBox2->currentText();
    h.Koujimei = ComboBox1->currentText();
    bool ok = false;
    const int number = ComboBox8->currentText().trimmed().toInt(&ok);
    if (!ok) {
        platform::Dialogs::information(QStringLiteral("Noには整数を入力してください。"));
        return;
    }
    h.DNo = number;
    h.fShikenbi = dayOf(ComboBox4->currentText());
    hurui_->GetData();
    // Shows the number as the record holds it after loading: "03" typed in the box is read as 3
    // and, if GetData leaves it so, shown as "3".
    ComboBox8->setEditText(QString::number(h.DNo));
    const QString spec = h.RKikaku.isEmpty() ? kStandard : h.RKikaku.str();
    hurui_->GetRyudoName(spec);
    // The standard of the sieve test becomes that of the combination. It goes to Label6 as well
    // because ToDB takes the name from there, not from the record.
    ov_->MOVD.RyudoKikakuName = spec;
    Label6->setText(spec);
    QStringList values;
    // Nineteen positions are gathered, but fillSieveGrid shows values for the first eighteen only.
    for (int p = 0; p < 19; ++p)
        values << h.SikenData[6][p].str(); // the average passing %
    fillSieveGrid(values, false);
}

// Only column 1 of Ad2 is replaced, so figures typed there are lost when a date is chosen. The
// results do not change until Button2Click runs, which the date box's handler does next.
void TfMitsudoOverRangeForm::GetDataMitsudoSokotsu()
{
    mk_->Clear();
    TMitudoKyusui &m = mk_->MKData;
    m.Koujimei = ComboBox1->currentText();
    m.fZairyoName = ComboBox2->currentText();
    m.CODE = Edit1->text();
    m.fShikenbi = dayOf(ComboBox5->currentText());
    mk_->GetData();
    // Rows of the test's table in the order of the grid: row 9 goes to grid row 1, 12 to row 2, 14
    // to row 3 and 16 to row 4.
    const int rows[] = {9, 12, 14, 16};
    for (int r = 0; r < 4; ++r)
        Ad2->setCells(1, r + 1, m.SikenData[1][rows[r]].str());
}

void TfMitsudoOverRangeForm::GetDataMitsudoSaikotsu()
{
    mk_->Clear();
    TMitudoKyusui &m = mk_->MKData;
    m.Koujimei = ComboBox1->currentText();
    m.fZairyoName = ComboBox2->currentText();
    m.CODE = Edit1->text();
    m.fShikenbi = dayOf(ComboBox6->currentText());
    mk_->GetData();
    // Read after GetData, because the kind comes with the loaded test and Clear has just reset the
    // record.
    const bool method2 = m.Kotuzai.str() == QStringLiteral("2");
    // Both kinds keep the first value in row 8, but kind "2" has the other three one row lower:
    // 11, 14 and 16 become 12, 15 and 17. The absorption in grid row 4 thus comes from row 17 for
    // kind "2" and from row 16 otherwise.
    const int rows2[] = {8, 12, 15, 17};
    const int rows1[] = {8, 11, 14, 16};
    for (int r = 0; r < 4; ++r)
        Ad3->setCells(1, r + 1, m.SikenData[1][method2 ? rows2[r] : rows1[r]].str());
}

// Calculates from what the grids show, not from the stored record, so typed corrections count. The
// results go to the boxes only and reach the record with the next ToDB.
void TfMitsudoOverRangeForm::Button2Click()
{
    // hasRow tells a standard without a 2.36 sieve from a passing of 0 %, as P is 0 in both cases.
    // The label must be exactly "2.36" once trimmed.
    bool hasRow = false;
    double P = 0;
    for (int r = 1; r < Ad1->rowCount(); ++r)
        if (Ad1->cells(0, r).trimmed() == QStringLiteral("2.36")) {
            hasRow = true;
            P = StrToFloatOrZero(Ad1->cells(1, r));
        }
    QString coarse[4], fine[4];
    for (int r = 0; r < 4; ++r) {
        coarse[r] = Ad2->cells(1, r + 1);
        fine[r] = Ad3->cells(1, r + 1);
    }
    const TMitsudoGousei g = MitsudoGouseiKeisan(hasRow, P, coarse, fine);
    Edit2->setText(g.SokotsuPer);
    Edit3->setText(g.SaikotsuPer);
    // What this run did not compute is not shown beside its shares: no earlier run's values stay.
    Edit4->setText(g.Hyoukan);
    Edit5->setText(g.Kasa);
    Edit6->setText(g.Mikake);
    Edit7->setText(g.Kyusui);
    // Thrown last, when all six boxes already hold this run's output; thrown earlier, it would
    // leave older figures on screen next to the message.
    if (!g.why.isEmpty())
        throw platform::CommandError(g.why);
}

// The entries are checked before ToDB, so refused text does not get into the record. They are
// marked saved only if PutData succeeds; after a failure they still count as unsaved.
void TfMitsudoOverRangeForm::BitBtn1Click()
{
    if (!checkEntries())
        return;
    ToDB();
    if (ov_->PutData())
        markEntriesSaved();
}

// Starts an empty record. The question comes before Clear, because after it there would be nothing
// left to keep.
void TfMitsudoOverRangeForm::N1Click()
{
    if (!mayReplaceEntries())
        return;
    ov_->Clear();
    MakeAdSokotsu();
    MakeAdSaikotsu();
    MakeAdFurui();
    ToForm();
}

// The picked row supplies only the four keys; GetData then reads the record for them. The window
// must stay in scope until the texts have been copied, as the row belongs to its list.
void TfMitsudoOverRangeForm::O1Click()
{
    TfDataItiran window(this);
    // The column order is a contract with the reads below: texts 0 to 3 are the project code,
    // project name, sample and day. The last two columns have no title and are not read.
    window.SetColumns({QStringLiteral("工事ID"), QStringLiteral("工事名"), QStringLiteral("材料名"),
                       QStringLiteral("日付"), QString(), QString()},
                      {60, 200, 190, 80, 80, 80});
    ov_->MakeList(*window.ListView1);
    if (window.showModal() != platform::mrOk)
        return;
    const QTreeWidgetItem *item = window.Selected();
    // Asked only once a row has been picked, so cancelling the list or picking nothing brings up
    // no question about unsaved entries.
    if (!item || !mayReplaceEntries())
        return;
    TMOVData &d = ov_->MOVD;
    d.CODE = item->text(0);
    d.Koujimei = item->text(1);
    d.fZairyoName = item->text(2);
    d.Shikenbi = dayOf(item->text(3));
    ov_->GetData();
    ToForm();
}

// ToDB comes first so that the deletion works on the keys shown in the boxes, even if they were
// changed since the last load. An empty project name stops it before the question is asked.
void TfMitsudoOverRangeForm::D1Click()
{
    ToDB();
    if (ov_->MOVD.Koujimei.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("データを選択してください。"));
        return;
    }
    if (platform::Dialogs::question(QStringLiteral("データを削除しますか？")) != platform::mrYes)
        return;
    ov_->DeleteData();
    ov_->Clear();
}
