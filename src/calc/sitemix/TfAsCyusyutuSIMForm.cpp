/*
 * Lets the user generate an extracted gradation from a combined one in a grid. The constructor
 * builds the controls and ends with MakeAd, which restores the sieves and the stored range. Both
 * Set buttons lead to Generate, which passes the two gradation columns to
 * sitemix::GenerateExtractedRows and writes back only the requested rows. MakeAd leaves the
 * combined column empty below its title, so its values must be entered before a generation has any
 * effect.
 */
#include "calc/sitemix/TfAsCyusyutuSIMForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/StepGrid.h"
#include "calc/sitemix/TSikenneriChusyutu.h"
#include "core/EntryKinds.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"

namespace {
const QString kRangeSetting = QStringLiteral("HaigouCyusyutuSIMHani1");
} // namespace

TfAsCyusyutuSIMForm::TfAsCyusyutuSIMForm(QWidget *parent) : platform::Form(parent)
{
    using platform::NewControl;
    setObjectName(QStringLiteral("fAsCyusyutuSIMForm"));
    setWindowTitle(QStringLiteral("アス抽出　シミュレーション"));
    auto *layout = new QVBoxLayout(this);
    Ad1 = NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad1->setColCount(3);
    // One title row and 18 sieve rows, matching the list in MakeAd.
    Ad1->setRowCount(19);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(0);
    Ad1->setEditing(true);
    Ad1->setRangeSelect(true);
    Ad1->setMinimumSize(3 * 100 + 8, 19 * 24 + 8);
    for (int c = 0; c < 3; ++c)
        Ad1->setColWidths(c, 100);
    for (int r = 0; r < 19; ++r)
        Ad1->setRowHeights(r, 24);
    // The combined and generated passings are numbers, named by their column and sieve; the sieves are no entry.
    Ad1->setColEditable(0, false);
    Ad1->setNumberCells([](int col, int) { return col >= 1; }, TitleAndLabelCellName(Ad1, 0),
                        KindRule(EntryKind::Decimal, platform::kNonNegative));
    layout->addWidget(Ad1, 1);

    auto *range = new QHBoxLayout;
    Edit1 = NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    Edit2 = NewControl<QLineEdit>(this, QStringLiteral("Edit2"));
    platform::SetNumberField(Edit1, QStringLiteral("合成粒度 ±"), KindRule(EntryKind::Decimal, platform::kNonNegative));
    platform::SetNumberField(Edit2, QStringLiteral("抽出AS量"), KindRule(EntryKind::Percent));
    range->addWidget(new QLabel(QStringLiteral("合成粒度"), this));
    range->addWidget(new QLabel(QStringLiteral("±"), this));
    range->addWidget(Edit1);
    range->addWidget(new QLabel(QStringLiteral("%"), this));
    range->addWidget(new QLabel(QStringLiteral("抽出AS量"), this));
    range->addWidget(Edit2);
    layout->addLayout(range);

    auto *buttons = new QHBoxLayout;
    BitBtn2 = NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("全てSet"));
    BitBtn3 = NewControl<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("ｾﾙ範囲Set"));
    BitBtn1 = NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("転記"));
    Button2 = NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("閉じる"));
    for (QPushButton *b : {BitBtn2, BitBtn3, BitBtn1, Button2})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    // These two buttons have no handler here: their modal result alone ends the dialog, and the
    // caller tells OK from Cancel by it.
    setButtonModalResult(BitBtn1, platform::mrOk);
    setButtonModalResult(Button2, platform::mrCancel);
    platform::OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    platform::OnCommand(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    // Comes last because MakeAd writes to Ad1, Edit1 and Edit2, which must exist by then.
    MakeAd();
}

void TfAsCyusyutuSIMForm::MakeAd()
{
    // Ordered from coarse to fine, as GenerateExtractedRows expects of its rows; another order
    // would break the rule that passings do not rise downwards.
    static const char *const sieves[] = {"106.0", "75.0", "63.0", "53.0", "37.5", "31.5", "26.5", "19.0", "13.2",
                                         "9.5",   "4.75", "2.36", "1.18", "600μ", "425μ", "300μ", "150μ", "75μ"};
    Ad1->clearAll();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < Ad1->rowCount(); ++r)
            Ad1->setAlignments(c, r, Qt::AlignCenter);
    Ad1->setCells(0, 0, QStringLiteral("フルイ目"));
    Ad1->setCells(1, 0, QStringLiteral("合成粒度"));
    Ad1->setCells(2, 0, QStringLiteral("粒度"));
    // Sieve i stands in grid row i + 1, because row 0 holds the titles: 106.0 is in row 1 and 75μ
    // in row 18.
    for (int i = 0; i < 18; ++i)
        Ad1->setCells(0, i + 1, QString::fromUtf8(sieves[i]));
    Edit2->clear();
    const QString stored = ReadSettingString(kRangeSetting);
    Edit1->setText(stored.isEmpty() ? QStringLiteral("2") : stored);
}

void TfAsCyusyutuSIMForm::Generate(int first, int last)
{
    // An empty range stops here, before the grid or the stored setting is touched.
    if (Edit1->text().isEmpty()) {
        platform::Dialogs::information(QStringLiteral("範囲を入力してください。"));
        return;
    }
    const double range = StrToFloatOrZero(Edit1->text());
    // The whole column takes part, so a generated row is held between its neighbours, generated or not.
    std::vector<QString> combined, generated;
    for (int r = 1; r < Ad1->rowCount(); ++r) {
        combined.push_back(Ad1->cells(1, r));
        generated.push_back(Ad1->cells(2, r));
    }
    // The lists start at grid row 1, so grid row r is index r - 1: a selection of rows 5 to 8 is
    // passed as 4 to 7, and out[4] returns to row 5.
    const std::vector<QString> out = sitemix::GenerateExtractedRows(combined, generated, first - 1, last - 1, range);
    // A selection may include the title row; starting at 1 at the least leaves the title alone and
    // keeps the index r - 1 from becoming negative.
    for (int r = std::max(first, 1); r <= last && r < Ad1->rowCount(); ++r)
        Ad1->setCells(2, r, out[size_t(r - 1)]);
    // Stored as typed, and only after a generation, so a range that was merely entered is not
    // remembered.
    WriteSettingString(kRangeSetting, Edit1->text());
}

void TfAsCyusyutuSIMForm::BitBtn2Click() { Generate(1, Ad1->rowCount() - 1); }

void TfAsCyusyutuSIMForm::BitBtn3Click()
{
    // Only the rows of the selection matter; whichever columns are selected, the result goes to
    // column 2.
    const platform::GridRect s = Ad1->selection();
    Generate(s.top, s.bottom);
}
