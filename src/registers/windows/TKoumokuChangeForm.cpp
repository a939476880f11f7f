#include "registers/windows/TKoumokuChangeForm.h"
#include "platform/Dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/windows/EntryFields.h"
#include "platform/CommandGuard.h"
#include "platform/Grid.h"
#include "registers/windows/WindowSupport.h"

TKoumokuChangeForm::TKoumokuChangeForm(KoumokuKind kind, QWidget *parent) : platform::Form(parent), kind_(kind)
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const int k = KoumokuItemCount(kind);
    const QString digits = QStringLiteral("１２３４５");
    for (int n = 0; n < 5; ++n) {
        auto *page = new QWidget(PageControl1);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(n + 1));
        Ad[n] = new platform::Grid(page);
        Ad[n]->setObjectName(QStringLiteral("Ad%1").arg(n + 1));
        Ad[n]->setColCount(3);
        Ad[n]->setRowCount(k + 1);
        Ad[n]->setFixedRows(1);
        Ad[n]->setFixedCols(1);
        Ad[n]->setColWidths(0, 160);
        Ad[n]->setColWidths(1, 160);
        Ad[n]->setColWidths(2, 80);
        UseEntryGridModes(Ad[n]);
        // The new names and their units are texts of the set's file, each as long as the set keeps it (the item
        // names of the first column are the program's).
        SetTextCells(
            Ad[n], EntryKind::PrintName,
            [](int col, int) { return col == 1 ? kKoumokuNameBytes : col == 2 ? kKoumokuUnitBytes : 0; },
            [n](int col, int row) {
                return QStringLiteral("設定%1の項目%2の%3").arg(n + 1).arg(row).arg(col == 1 ? QStringLiteral("変更項目") : QStringLiteral("単位"));
            });
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(Ad[n]);
        PageControl1->addTab(page, QStringLiteral("設定") + digits.at(n));
    }
    BitBtn1 = new QPushButton(QStringLiteral("選択・保存"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("閉じる"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);
    resize(460, 260);

    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, &TKoumokuChangeForm::BitBtn1Click);
    platform::OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { setModalResult(platform::mrCancel); });
    // Leaving with changed item names offers the store of "選択・保存" (which closes the window with OK).
    setSaveOnClosing([this] { BitBtn1Click(); });
}

void TKoumokuChangeForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    RunCommand([this] {
        MakeAd();
        LoadXML();
        markEntriesSaved();
        // A set file of another program may hold a name longer than the set keeps: shown as the file holds it,
        // said once, and refused by 選択・保存 until it is mended.
        NoteRefusedEntriesOfRecord(this, windowTitle());
    });
}

void TKoumokuChangeForm::MakeAd()
{
    const QStringList defaults = KoumokuDefaultNames(kind_);
    for (platform::Grid *grid : Ad) {
        grid->clearAll();
        grid->setCells(0, 0, QStringLiteral("項目"));
        grid->setCells(1, 0, QStringLiteral("変更項目"));
        grid->setCells(2, 0, QStringLiteral("単位"));
        for (int i = 0; i < defaults.size(); ++i)
            grid->setCells(0, i + 1, defaults.at(i));
    }
}

void TKoumokuChangeForm::LoadXML()
{
    for (int n = 1; n <= 5; ++n) {
        TKoumokuSet set;
        if (!LoadKoumokuSet(kind_, n, set))
            return;
        for (int i = 0; i < set.names.size(); ++i) {
            Ad[n - 1]->setCells(1, i + 1, set.names.at(i));
            Ad[n - 1]->setCells(2, i + 1, set.units.at(i));
        }
    }
}

int TKoumokuChangeForm::SelectedSet() const { return PageControl1->currentIndex() + 1; }

QString TKoumokuChangeForm::SelectedSetName() const { return KoumokuSetName(kind_, SelectedSet()); }

QStringList TKoumokuChangeForm::SelectedNames() const
{
    QStringList names;
    const platform::Grid *grid = Ad[SelectedSet() - 1];
    for (int i = 1; i <= KoumokuItemCount(kind_); ++i)
        names << grid->cells(1, i);
    return names;
}

void TKoumokuChangeForm::BitBtn1Click()
{
    if (!checkEntries())
        return;
    const bool saved = RunCommand([this] {
        TKoumokuSet sets[5];
        for (int n = 1; n <= 5; ++n) {
            for (int i = 1; i <= KoumokuItemCount(kind_); ++i) {
                sets[n - 1].names << Ad[n - 1]->cells(1, i);
                sets[n - 1].units << Ad[n - 1]->cells(2, i);
            }
            // Every set is checked before any file is written: a refused set leaves all five files as they were.
            RequireKoumokuSet(kind_, n, sets[n - 1]);
        }
        for (int n = 1; n <= 5; ++n)
            SaveKoumokuSet(kind_, n, sets[n - 1]);
        markEntriesSaved();
    });
    if (saved)
        setModalResult(platform::mrOk);
}

TfKaishitsuChangeForm::TfKaishitsuChangeForm(QWidget *parent) : TKoumokuChangeForm(KoumokuKind::Kaishitsu, parent)
{
    setObjectName(QStringLiteral("fKaishitsuChangeForm"));
    setWindowTitle(QStringLiteral("改質剤項目変更"));
}

TfTenkazairyouKoumokuForm::TfTenkazairyouKoumokuForm(QWidget *parent)
    : TKoumokuChangeForm(KoumokuKind::Tenkazairyou, parent)
{
    setObjectName(QStringLiteral("fTenkazairyouKoumokuForm"));
    setWindowTitle(QStringLiteral("添加材料項目変更"));
}
