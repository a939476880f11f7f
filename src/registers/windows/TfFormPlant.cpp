#include "core/StoredName.h"
#include "registers/windows/TfFormPlant.h"

#include <cmath>
#include <type_traits>

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "registers/TPlant.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/WindowSupport.h"
#include "core/EntryKinds.h"
#include "core/windows/EntryFields.h"

namespace {
const QString kStandard = QString::fromLatin1(kPlantStandardFlag);
} // namespace

TfFormPlant::TfFormPlant(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fFormPlant"));
    setWindowTitle(QStringLiteral("プラントの登録"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *menu = new QMenuBar(this);
    QMenu *file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    N1 = file->addAction(QStringLiteral("新規作成(&N)"));
    N1->setObjectName(QStringLiteral("N1"));
    D1 = file->addAction(QStringLiteral("プラント削除(&D)"));
    D1->setObjectName(QStringLiteral("D1"));
    S1 = file->addAction(QStringLiteral("プラント登録(&S)"));
    S1->setObjectName(QStringLiteral("S1"));
    C1 = file->addAction(QStringLiteral("閉じる(&C)"));
    C1->setObjectName(QStringLiteral("C1"));

    ComboBox1 = new TDropDownComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(240);
    CheckBox1 = new QCheckBox(QStringLiteral("標準のプラントにする"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // The batch mass drives the site mix weights and the acceptance values, the coefficient every load-cell reading:
    // neither is zero or less.
    platform::SetNumberField(Edit1, QStringLiteral("バッチの計量値"), PlantBatchRule());
    platform::SetNumberField(Edit2, QStringLiteral("力計の係数"), PlantRikikeiRule());
    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("初期計量"),
                                  {QStringLiteral("細骨計量"), QStringLiteral("粗骨計量")}, 2, this);

    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(3);
    Ad1->setRowCount(7);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setAdvanceOnEnter(true);
    Ad1->setAdvanceDirection(platform::Grid::AdvanceDirection::TopBottom);
    Ad1->setColWidths(0, 60);
    Ad1->setColWidths(1, 120);
    Ad1->setColWidths(2, 120);
    Ad1->setMinimumSize(310, 180);
    UseEntryGridModes(Ad1);
    // A bin's size range is read where it is typed, as the hot-bin simulation reads it ('0-2.36' kept as "0_2.36"),
    // and is stored in a field as long as the bin's name: a longer one is refused, never cut.
    constexpr int kBinFieldBytes = std::remove_reference_t<decltype(TIPlant::BinName[0][0])>::capacity;
    Ad1->setCellCheck([this](int col, int row, QString &text) {
        if (col != 2)
            return QString();
        const QString bin = Ad1->cells(1, row).trimmed();
        const QString what = bin.isEmpty() ? QStringLiteral("計量順%1の粒度範囲").arg(row) : QStringLiteral("%1の粒度範囲").arg(bin);
        if (QString why = ReadBinSizeRangeInput(what, text); !why.isEmpty())
            return why;
        return EntryRefusal(EntryKind::FreeText, what, text, kBinFieldBytes);
    });
    // A bin's name titles the site mix tables' columns: one line, without blanks at its ends, of its field's size.
    SetTextCells(
        Ad1, EntryKind::PrintName, [](int col, int) { return col == 1 ? kBinFieldBytes : 0; },
        [](int, int row) { return QStringLiteral("計量順%1のビン名").arg(row); });

    auto *binLabel = new QLabel(QStringLiteral("2.36\n直近ビン"), this);
    for (int i = 0; i < 6; ++i) {
        CheckBox[i] = new QCheckBox(this);
        CheckBox[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 2));
        platform::OnCommand(CheckBox[i], &QCheckBox::clicked, this, [this, i](bool checked) {
            if (!checked)
                return;
            for (int j = 0; j < 6; ++j)
                if (j != i)
                    CheckBox[j]->setChecked(false);
        });
    }

    BitBtn1 = new QPushButton(QStringLiteral("登録"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto *layout = new QGridLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(new QLabel(QStringLiteral("プラント名"), this), 0, 0);
    layout->addWidget(ComboBox1, 0, 1, 1, 2);
    layout->addWidget(CheckBox1, 1, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("※標準プラントのチェックをオフにする場合は\n"
                                                "他のプラントを標準のプラントにしてください。"),
                                 this),
                      2, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("バッチの計量値"), this), 3, 0);
    layout->addWidget(Edit1, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("kg"), this), 3, 2);
    layout->addWidget(new QLabel(QStringLiteral("力計の係数"), this), 4, 0);
    layout->addWidget(Edit2, 4, 1);
    layout->addWidget(RadioGroup1, 5, 0, 1, 3);
    layout->addWidget(Ad1, 6, 0, 1, 3);
    // Each tick stands beside the row of its bin (Setteitle sizes them with the rows of the grid).
    binLabel->setObjectName(QStringLiteral("Label236"));
    binLabel->setAlignment(Qt::AlignCenter);
    auto *bins = new QVBoxLayout;
    bins->setSpacing(0);
    bins->setContentsMargins(0, 0, 0, 0);
    bins->addWidget(binLabel);
    for (int i = 0; i < 6; ++i) {
        CheckBox[i]->setToolTip(QStringLiteral("%1番ビンを2.36mmに最も近いビンにする").arg(i + 1));
        bins->addWidget(CheckBox[i]);
    }
    bins->addStretch();
    layout->addLayout(bins, 6, 3);
    layout->addWidget(BitBtn1, 7, 3);

    platform::OnCommand(ComboBox1, &TDropDownComboBox::dropDown, this, [this] {
        RunCommand([this] {
            QStringList names;
            Plant().MakeList(names);
            ComboBox1->setItemsKeepingText(names);
        });
    });
    platform::OnCommand(ComboBox1, &TDropDownComboBox::chosen, this, [this] {
        if (mayReplaceEntries(ComboBox1, ComboBox1->textBeforeChoice()))
            ChooseName();
    });
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, &TfFormPlant::Register);
    platform::OnCommand(S1, &QAction::triggered, this, &TfFormPlant::Register);
    platform::OnCommand(D1, &QAction::triggered, this, &TfFormPlant::DeletePlant);
    platform::OnCommand(N1, &QAction::triggered, this, &TfFormPlant::NewPlant);
    platform::OnCommand(C1, &QAction::triggered, this, [this] { setModalResult(platform::mrCancel); });
    // Leaving with unsaved entries offers the registration of "登録" (which closes the window with OK).
    setSaveOnClosing([this] { Register(); });

    FormClear();
    RunCommand([] { Plant().Clear(); });
    centreOnScreen();
}

double TfFormPlant::DispZoom() const
{
    const QScreen *s = screen();
    if (!s || s->logicalDotsPerInch() <= 0)
        return 1.0;
    return s->logicalDotsPerInch() / 96.0;
}

void TfFormPlant::Setteitle()
{
    DispZoomF = DispZoom();
    Ad1->setCells(0, 0, QStringLiteral("計量順"));
    Ad1->setCells(1, 0, QStringLiteral("ビン名"));
    Ad1->setCells(2, 0, QStringLiteral("粒度範囲"));
    for (int r = 0; r < 7; ++r) {
        if (r > 0)
            Ad1->setCells(0, r, QString::number(r));
        for (int c = 0; c < 3; ++c)
            Ad1->setAlignments(c, r, Qt::AlignCenter);
        Ad1->setRowHeights(r, int(std::trunc(DispZoomF * 20)));
    }
    // The heading of the ticks is as tall as the title row (with the grid's frame), each tick as tall as the row
    // of its bin, so that each stands beside its bin.
    if (auto *heading = findChild<QLabel *>(QStringLiteral("Label236"))) {
        Ad1->setRowHeights(0, qMax(Ad1->rowHeights(0), heading->sizeHint().height()));
        heading->setFixedHeight(Ad1->frameWidth() + Ad1->rowHeights(0));
    }
    for (int i = 0; i < 6; ++i)
        CheckBox[i]->setFixedHeight(Ad1->rowHeights(i + 1));
}

void TfFormPlant::FormClear()
{
    ComboBox1->setEditText(QString());
    Edit1->clear();
    Edit2->clear();
    RadioGroup1->setItemIndex(0);
    CheckBox1->setChecked(false);
    Ad1->clearRect(1, 1, 2, 6);
    Setteitle();
}

void TfFormPlant::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    RunCommand([this] {
        Plant().GetDefaultPlantData();
        CopyFromForm();
    });
}

void TfFormPlant::CopyToForm()
{
    TIPlant &p = Plant().PlantData;
    p.PlantName = RegisterName(ComboBox1->currentText());
    p.Batch = Edit1->text();
    p.Rikikei = Edit2->text();
    // The first weighing as shown: the plant stores "0" for "細骨計量", also where it was empty before.
    p.SyokiKeiryo = RadioGroup1->itemIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 6; ++j)
            p.BinName[i][j] = i == 0 ? StoredNameOf(Ad1->cells(i + 1, j + 1)) : Ad1->cells(i + 1, j + 1);
    p.Hyojun = CheckBox1->isChecked() ? kStandard : QStringLiteral("UnChecked");
    if (const int k = tickedCyokin(); k > 0)
        p.Cyokin = QString::number(k);
}

int TfFormPlant::tickedCyokin() const
{
    for (int i = 0; i < 6; ++i)
        if (CheckBox[i]->isChecked())
            return i + 1;
    return 0;
}

void TfFormPlant::copyRecordToWindow(const TIPlant &p, bool resolveCyokin)
{
    ComboBox1->setEditText(p.PlantName.str());
    Edit1->setText(p.Batch.str());
    Edit2->setText(p.Rikikei.str());
    RadioGroup1->setItemIndex(CoarseFirst(p) ? 1 : 0);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 6; ++j)
            Ad1->setCells(i + 1, j + 1, p.BinName[i][j].str());
    CheckBox1->setChecked(p.Hyojun.str() == kStandard);
    QString cyokin = p.Cyokin.str();
    if (resolveCyokin && cyokin.isEmpty()) {
        const QString setting = ReadSettingString(QStringLiteral("INJI236CHOKIN"));
        cyokin = setting.isEmpty() ? QStringLiteral("1") : setting;
    }
    const int k = cyokin.toInt();
    for (int i = 0; i < 6; ++i)
        CheckBox[i]->setChecked(i + 1 == k);
}

void TfFormPlant::CopyFromForm()
{
    TIPlant &p = Plant().PlantData;
    if (p.Cyokin.isEmpty()) {
        const QString setting = ReadSettingString(QStringLiteral("INJI236CHOKIN"));
        p.Cyokin = setting.isEmpty() ? QStringLiteral("1") : setting;
    }
    copyRecordToWindow(p, true);
}

void TfFormPlant::CopyFromForm2(TPlant &source) { copyRecordToWindow(source.PlantData, false); }

void TfFormPlant::ChooseName()
{
    RunCommand([this] {
        CopyToForm();
        Plant().GetData();
        CopyFromForm();
        markEntriesSaved();
        NoteRefusedEntriesOfRecord(this, QStringLiteral("プラント「%1」").arg(ComboBox1->currentText()));
    });
}

QString TfFormPlant::entriesTitle() const { return RegisterName(ComboBox1->currentText()); }

void TfFormPlant::NewPlant()
{
    if (!mayReplaceEntries())
        return;
    FormClear();
    Plant().Clear();
    markEntriesSaved();
}

void TfFormPlant::Register()
{
    // The menu command takes the focus from no box: a number still being typed is checked here.
    if (!platform::CheckNumberFields(this))
        return;
    TPlant &plant = Plant();
    // The name is checked before the record takes it: the record's field would refuse it without naming the box.
    const QString name = RegisterName(ComboBox1->currentText());
    if (name.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("プラント名を入力してください。"));
        return;
    }
    if (!CheckStoredName(QStringLiteral("プラント名"), name, decltype(TIPlant::PlantName)::capacity))
        return;
    if (!RunCommand([this] { CopyToForm(); }))
        return;
    bool stored = false;
    bool madeStandard = false;
    const bool ran = RunCommand([&] {
        // Exactly one standard plant after every registration: the registered one when ticked, else the one
        // already standard (the first, when several were), else the registered one.
        stored = plant.PutData(name, &madeStandard);
        if (stored)
            plant.Rslt.ZName = name;
    });
    // A declined overwrite or a failed save keeps the window open: OK means registered.
    if (!ran || !stored)
        return;
    ShowStoredName(ComboBox1, name);
    if (madeStandard) {
        CheckBox1->setChecked(true);
        platform::Dialogs::information(
            QStringLiteral("標準のプラントがないため、このプラントを標準のプラントにしました。"));
    }
    if (const int k = tickedCyokin(); k > 0)
        WriteSettingString(QStringLiteral("INJI236CHOKIN"), QString::number(k));
    setModalResult(platform::mrOk);
}

void TfFormPlant::DeletePlant()
{
    CopyToForm();
    const QString name = Plant().PlantData.PlantName.str();
    if (name.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("プラント名を選択してください。"));
        return;
    }
    // The stored flag decides too: unticking the box in the window does not make the standard plant deletable.
    bool storedStandard = false;
    if (!RunCommand([&] { storedStandard = Plant().IsStoredHyoujyun(name); }))
        return;
    if (CheckBox1->isChecked() || storedStandard) {
        platform::Dialogs::information(QStringLiteral("標準のプラントに設定されているため、削除できません"));
        return;
    }
    if (!platform::Dialogs::yesNo(QStringLiteral("データを削除しますか？")))
        return;
    bool deleted = false;
    if (!RunCommand([&deleted] { deleted = Plant().DelData(); }))
        return;
    if (!deleted) {
        platform::Dialogs::information(QStringLiteral("プラント「%1」は登録されていないため、削除しませんでした。").arg(StoredNameOf(name)));
        return;
    }
    {
        FormClear();
        Plant().Clear();
        markEntriesSaved();
    }
}
