#include "registers/windows/TfrmEditHotbinHaigoritu.h"

#include <stdexcept>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "registers/THotBinHaigoritu.h"

TfrmEditHotbinHaigoritu::TfrmEditHotbinHaigoritu(QWidget *parent)
    : platform::Form(parent), set_(std::make_unique<THotBinHaigoritu>())
{
    setObjectName(QStringLiteral("frmEditHotbinHaigoritu"));
    setWindowTitle(QStringLiteral("frmEditHotbinHaigoritu"));
    auto *v = new QVBoxLayout(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    v->addWidget(Edit1);
    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    // Wide enough for all fourteen values.
    Ad1->setColCount(15);
    Ad1->setRowCount(2);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setEditing(true);
    // The ratios of the bins are percentages of 0 to 100.
    Ad1->setNumberCells([](int, int row) { return row == 1; }, {}, KindRule(EntryKind::Percent));
    // Every row and column in sight.
    Ad1->setMinimumSize(Ad1->horizontalHeader()->length() + 2 * Ad1->frameWidth() + 2,
                        Ad1->verticalHeader()->length() + 2 * Ad1->frameWidth() + 2);
    v->addWidget(Ad1);
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    v->addWidget(Button1);
    // The number is checked once its entry is done, as every number field is (Return, or the focus leaving the
    // box), never key by key: "12" typed shows set 12 alone, not set 1 on its way, and a text that is no set number
    // ("1e5", "abc") is refused once, the box back at the number shown.
    platform::SetNumberField(Edit1, QStringLiteral("番号"), KindRule(EntryKind::WholeNumber, {.required = true}));
    platform::OnCommand(Edit1, &QLineEdit::editingFinished, this, [this] {
        // Another number shows another set: the ratios typed for the set shown are asked about first, with its
        // number shown again (so that 保存 stores them under it); キャンセル leaves that number in the box.
        if (Edit1->text() != shownNumber_ && mayReplaceEntries(Edit1, shownNumber_))
            Edit1Change();
    });
    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The number picks the set shown; the ratios are the entries, stored by Button1, which leaving offers.
    platform::UnsavedEntries::NotAnEntry(Edit1);
    setSaveOnClosing([this] { Button1Click(); });
}

TfrmEditHotbinHaigoritu::~TfrmEditHotbinHaigoritu() = default;

int TfrmEditHotbinHaigoritu::idOfEdit1() const
{
    bool ok = false;
    const int id = Edit1->text().trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("番号「%1」は整数ではありません。").arg(Edit1->text()).toStdString());
    return id;
}

void TfrmEditHotbinHaigoritu::Edit1Change()
{
    set_->LoadByID(idOfEdit1());
    Edit1->setText(QString::number(set_->ID()));
    for (int k = 0; k < 14; ++k)
        Ad1->setCells(k + 1, 1, platform::FloatToStr(set_->HData[k]));
    markEntriesSaved();
}

void TfrmEditHotbinHaigoritu::markEntriesSaved()
{
    platform::Form::markEntriesSaved();
    shownNumber_ = Edit1->text();
}

void TfrmEditHotbinHaigoritu::Button1Click()
{
    if (!checkEntries())
        return;
    set_->LoadByID(idOfEdit1());
    for (int k = 0; k < 14; ++k)
        set_->HData[k] = StrToFloatNumOnly(Ad1->cells(k + 1, 1));
    try {
        set_->PutData();
    } catch (const platform::DatabaseError &e) {
        // A new set that may have been stored shows the number it took, so that 保存 again looks that row up and
        // replaces it rather than adding a second one.
        if (e.kind() == platform::DatabaseError::Kind::MaybeStored)
            Edit1->setText(QString::number(set_->ID()));
        throw;
    }
    Edit1->setText(QString::number(set_->ID()));
    markEntriesSaved();
}
