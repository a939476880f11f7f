#include "registers/windows/TfrmEditRyudoRage.h"

#include <stdexcept>

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/Grid.h"

TfrmEditRyudoRage::TfrmEditRyudoRage(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("frmEditRyudoRage"));
    setWindowTitle(QStringLiteral("TfrmEditRyudoRage"));
    auto *v = new QVBoxLayout(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    v->addWidget(Edit1);
    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(21);
    Ad1->setRowCount(2);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(1);
    Ad1->setEditing(false);
    Ad1->setDefaultColWidth(56);
    v->addWidget(Ad1);
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    v->addWidget(Button1);
    platform::OnCommand(Edit1, &QLineEdit::textChanged, this, [this] {
        // Another number shows another range: the range typed is asked about first, with its number shown again
        // (so that 保存 stores it under that number); キャンセル leaves that number in the box.
        if (showing_ || mayReplaceEntries(Edit1, shownNumber_))
            Edit1Change();
    });
    platform::OnCommand(Button1, &QPushButton::clicked, this, &TfrmEditRyudoRage::Button1Click);
    // The number picks the range shown; the range is the entry, stored by Button1, which leaving offers.
    platform::UnsavedEntries::NotAnEntry(Edit1);
    setSaveOnClosing([this] { Button1Click(); });
    setClientSize(21 * 57 + 24, 150);
}

int TfrmEditRyudoRage::identifier() const
{
    bool ok = false;
    const int id = Edit1->text().trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("「%1」は整数ではありません。").arg(Edit1->text()).toStdString());
    return id;
}

void TfrmEditRyudoRage::showRecord()
{
    for (int k = 0; k < 20; ++k)
        Ad1->setCells(k + 1, 1, RyudoRange.RData[size_t(k)]);
}

void TfrmEditRyudoRage::Edit1Change()
{
    // Writing the identifier back into Edit1 changes it again; that second change has nothing to load.
    if (showing_)
        return;
    RyudoRange.LoadByID(identifier());
    showing_ = true;
    Edit1->setText(QString::number(RyudoRange.ID()));
    showing_ = false;
    showRecord();
    markEntriesSaved();
}

void TfrmEditRyudoRage::markEntriesSaved()
{
    platform::Form::markEntriesSaved();
    shownNumber_ = Edit1->text();
}

void TfrmEditRyudoRage::Button1Click()
{
    RyudoRange.LoadByID(identifier());
    for (int k = 0; k < 20; ++k)
        RyudoRange.RData[size_t(k)] = Ad1->cells(k + 1, 1);
    try {
        RyudoRange.PutData();
    } catch (const platform::DatabaseError &e) {
        // A new range that may have been stored shows the number it took, so that 保存 again looks that row up and
        // replaces it rather than adding a second one.
        if (e.kind() == platform::DatabaseError::Kind::MaybeStored) {
            showing_ = true;
            Edit1->setText(QString::number(RyudoRange.ID()));
            showing_ = false;
        }
        throw;
    }
    markEntriesSaved();
}
