/*
 * Copies mixture products from an older database, of the 品質管理 or the 印字管理 kind, into the current
 * one. The chosen file is listed in Ad1 with a tick on each row, and the conversion then takes the
 * ticked rows one by one through Converter: clear its record, read the product from OldDBPath,
 * write it to the current database. The kind set in RadioGroup1 is read again at each step and
 * decides the file filter, the columns filled and whether a product is looked up by name or by
 * number, so changing it empties the list.
 */
#include "registers/windows/TfGouzaiConverter.h"

#include <cmath>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "core/SystemInfo.h"
#include "core/windows/CommonDialogs.h"
#include "core/windows/RadioGroup.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/TConverter.h"
#include "registers/TGozaiDef.h"
#include "registers/windows/WindowSupport.h"

namespace {
const QString kQualityFilter = QStringLiteral("品質管理データベース (QX09.FDB)");
const QString kInjiFilter = QStringLiteral("印字管理データベース (QXINJI09.FDB)");
} // namespace

TfGouzaiConverter::TfGouzaiConverter(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fGouzaiConverter"));
    setWindowTitle(QStringLiteral("合材コンバーター"));
    Converter = new TConverter(this);

    RadioGroup1 = new TRadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("ソフト選択"),
                                  {QStringLiteral("品質管理"), QStringLiteral("印字管理")}, 2, this);
    RadioGroup1->setItemIndex(-1);
    Edit1 = platform::NewControl<QLineEdit>(this, QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Button1 = platform::NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("選択"));
    Button2 = platform::NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("データ移行"));
    Button3 = platform::NewControl<QPushButton>(this, QStringLiteral("Button3"), QStringLiteral("閉じる"));
    setButtonModalResult(Button3, platform::mrCancel);
    Ad1 = platform::NewControl<platform::Grid>(this, QStringLiteral("Ad1"));
    Ad1->setColCount(3);
    Ad1->setFixedCols(0);
    Ad1->setFixedRows(1);
    Ad1->setRowCount(2);
    Ad1->setMinimumSize(440, 320);

    auto *layout = new QGridLayout(this);
    layout->addWidget(RadioGroup1, 0, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("コピーしたいデータ元を選択(QX09.FDBファイル)"), this), 1, 0, 1, 3);
    layout->addWidget(Edit1, 2, 0, 1, 2);
    layout->addWidget(Button1, 2, 2);
    layout->addWidget(Ad1, 3, 0, 1, 3);
    layout->addWidget(Button2, 4, 1);
    layout->addWidget(Button3, 4, 2);

    // What is listed belongs to the kind selected before. The rows stay but lose their text, and
    // GozaiConvert passes over a row whose name or number is empty.
    platform::OnCommand(RadioGroup1, &TRadioGroup::clicked, this, [this] {
        AdInitialize();
        Edit1->clear();
    });
    platform::OnCommand(Button1, &QPushButton::clicked, this, &TfGouzaiConverter::SelectDB);
    platform::OnCommand(Button2, &QPushButton::clicked, this, &TfGouzaiConverter::GozaiConvert);
    FormInitialize();
}

void TfGouzaiConverter::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    RunCommand([this] { FormInitialize(); });
}

void TfGouzaiConverter::FormInitialize()
{
    Edit1->clear();
    // The title row and one blank row; the count is set first because AdInitialize ticks the rows
    // that exist when it runs.
    Ad1->setRowCount(2);
    AdInitialize();
}

void TfGouzaiConverter::AdInitialize()
{
    const double scale = GetDpiRate();
    Ad1->clearAll();
    Ad1->setCells(1, 0, QStringLiteral("HNO"));
    Ad1->setCells(2, 0, QStringLiteral("合材名"));
    Ad1->setAlignments(2, 0, Qt::AlignCenter);
    // Widths at scale 1; at 1.25 they become 50, 75 and 375.
    const int widths[3] = {40, 60, 300};
    for (int c = 0; c < 3; ++c)
        Ad1->setColWidths(c, int(std::trunc(widths[c] * scale)));
    // Row 0 is the title and gets no tick; the others start ticked, so the user unticks what is
    // not wanted.
    for (int r = 1; r < Ad1->rowCount(); ++r) {
        Ad1->addCheckBox(0, r, true);
        Ad1->setAlignments(0, r, Qt::AlignCenter);
    }
}

void TfGouzaiConverter::ListSource(const QString &Path)
{
    const int index = RadioGroup1->itemIndex();
    // GozaiConvert reads this path, not Edit1, which only displays it.
    OldDBPath = Path;
    Edit1->setText(Path);
    const QStringList lines = Converter->GetGozaiName(Path, index);
    // One row more than there are products, for the title. AdInitialize has to come between this
    // and the filling: it ticks the new rows but also clears the cells.
    Ad1->setRowCount(int(lines.size()) + 1);
    AdInitialize();
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Only the first comma separates, so "12,A,B" gives "12" and the name "A,B". A line
        // without a comma leaves the name empty.
        const int comma = int(line.indexOf(QLatin1Char(',')));
        const QString before = comma < 0 ? line : line.left(comma);
        const QString after = comma < 0 ? QString() : line.mid(comma + 1);
        // With 品質管理 the number column stays blank, as GozaiConvert finds those products by name.
        if (index != 0)
            Ad1->setCells(1, i + 1, before);
        Ad1->setCells(2, i + 1, after);
    }
}

void TfGouzaiConverter::SelectDB()
{
    const bool quality = RadioGroup1->itemIndex() == 0;
    // Both kinds are offered, the selected one first.
    const QString filter = quality ? kQualityFilter + QStringLiteral(";;") + kInjiFilter
                                   : kInjiFilter + QStringLiteral(";;") + kQualityFilter;
    QString path;
    // Cancelling keeps the present list and path.
    if (!ChooseOpenFile(this, QStringLiteral("OpenDialog1"), filter, path))
        return;
    ListSource(path);
}

void TfGouzaiConverter::GozaiConvert()
{
    const bool quality = RadioGroup1->itemIndex() == 0;
    if (quality)
        GozaiDef(); // the current quality-control database holds the product table
    QStringList refused; // products whose name this database cannot hold, each with the reason
    for (int r = 1; r < Ad1->rowCount(); ++r) {
        if (!Ad1->hasCheckBox(0, r) || !Ad1->checkBoxState(0, r))
            continue;
        if (quality) {
            const QString name = Ad1->cells(2, r);
            // One record serves the whole loop, so it is emptied before each product to keep
            // values of the previous one out.
            Converter->ClearGozaiD();
            // A row without a name, or a product the source lacks, has nothing to copy.
            if (name.isEmpty() || OldDBPath.isEmpty())
                continue;
            // The try stands inside the loop and also covers reading and writing: a
            // StoredNameError from any of them ends this product only.
            try {
                // A name this database cannot hold is refused before its row is read into the record.
                RequireStoredName(QStringLiteral("合材名"), name, decltype(TGouzaiD::GozaiName)::capacity);
                if (!Converter->GetHinkanGozaiData(name, OldDBPath))
                    continue;
                Converter->PutHinkanGozaiData(name, GetFileDBName());
            } catch (const StoredNameError &e) {
                refused << e.message(); // the other products are converted all the same
            }
        } else {
            const QString number = Ad1->cells(1, r);
            Converter->ClearGozaiSim();
            // The tests run from left to right, so the source is read only when both number and
            // path are present.
            if (number.isEmpty() || OldDBPath.isEmpty() || !Converter->GetInjiGozaiData(number, OldDBPath))
                continue;
            Converter->PutInjiGozaiData(number, GetFileDBNameInji());
        }
    }
    // The refusals are collected and shown in one message after the loop, so they do not interrupt
    // the conversion.
    if (!refused.isEmpty())
        platform::Dialogs::warning(QStringLiteral("次の合材はコンバートしませんでした。\n\n") +
                                   refused.join(QStringLiteral("\n\n")));
    platform::Dialogs::information(QStringLiteral("コンバート処理が終了しました。"));
}
