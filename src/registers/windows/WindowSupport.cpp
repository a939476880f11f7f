#include "registers/windows/WindowSupport.h"

#include <algorithm>
#include <exception>

#include <QComboBox>
#include <QDate>
#include <QSignalBlocker>

#include "core/DateText.h"
#include "core/EntryKinds.h"
#include "core/FileNames.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/StoredName.h"
#include "core/SystemInfo.h"
#include "core/windows/EntryFields.h"
#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/DateTime.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"
#include "platform/XmlDocument.h"

void UseRangeCells(platform::Grid *grid, int col)
{
    SetBandCells(grid, [col](int c, int) { return c == col; }, platform::kPercent,
                 [grid](int, int row) { return QStringLiteral("%1の規格値").arg(grid->cells(0, row).simplified()); });
}

void UseValueCells(platform::Grid *grid, std::function<bool(int, int)> isNumber, std::function<bool(int, int)> isRange,
                   std::function<QString(int, int)> cellName, platform::Grid::CellRule rule, EntryCellBytes textBytes)
{
    if (!isNumber)
        isNumber = [](int, int) { return false; };
    grid->setNumberCells(std::move(isNumber), cellName, std::move(rule));
    // A range's bounds are those of the quantity it bands (a temperature, a mass, a passing): any number.
    if (isRange)
        SetBandCells(grid, std::move(isRange), {});
    if (textBytes)
        SetTextCells(grid, EntryKind::FreeText, std::move(textBytes), std::move(cellName));
}

platform::NumberRule AsphaltPropertyRule(int row)
{
    switch (row) {
    case 9: // 密度
        return KindRule(EntryKind::Density);
    case 2:  // 軟化点
    case 5:  // 薄膜加熱 変化率
    case 8:  // 引火点
    case 15: // フラース脆化点
        return KindRule(EntryKind::Decimal);
    default:
        return KindRule(EntryKind::Decimal, platform::kNonNegative);
    }
}

void UseRangeField(QLineEdit *box, const QString &name)
{
    SetBandField(box, name, {});
}

void UseEntryGridModes(platform::Grid *grid)
{
    // It takes entries in both modes: pasted, deleted or cut while selecting, typed while editing.
    grid->setEntryGrid(true);
    auto selecting = [grid] {
        grid->setEditing(false);
        grid->setRangeSelect(true);
    };
    platform::OnCommand(grid, &platform::Grid::clickCell, grid, selecting);
    platform::OnCommand(grid, &platform::Grid::editingDone, grid, selecting);
    platform::OnCommand(grid, &platform::Grid::keyDown, grid, [grid](int key, Qt::KeyboardModifiers modifiers) {
        // The modifier keys themselves and the clipboard keys keep the selection mode.
        if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || (modifiers & Qt::ControlModifier))
            return;
        grid->setRangeSelect(false);
        grid->setEditing(true);
    });
    platform::OnCommand(grid, &platform::Grid::gridEnter, grid, [grid] { SetImeOff(grid); });
}

bool CheckFileNameShown(const QString &name)
{
    if (IsValidDataFileName(name))
        return true;
    platform::Dialogs::information(QStringLiteral("名前にファイル名として使えない文字が含まれています。"));
    return false;
}

QString LongDayNameOf(const QString &dateText)
{
    if (!IsDateStr(dateText))
        return {};
    return JapaneseDayName(platform::toQDate(StrToDateOrZero(dateText)));
}

QString RegisterName(const QString &typed) { return StoredNameOf(typed); }

void ShowStoredName(QComboBox *box, const QString &name)
{
    if (box && box->currentText() != name) {
        const QSignalBlocker quiet(box);
        box->setEditText(name);
    }
}

void ListStoredName(QComboBox *box, const QString &name)
{
    if (!box || name.isEmpty() || box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    int at = 0;
    while (at < box->count() && box->itemText(at) < name)
        ++at;
    const QSignalBlocker quiet(box);
    const QString text = box->currentText();
    box->insertItem(at, name);
    box->setEditText(text);
}

QString TakeTypedName(QComboBox *box, const QString &what, int maxBytes)
{
    const QString name = CheckTypedName(what, box->currentText(), maxBytes);
    if (!name.isEmpty())
        ShowStoredName(box, name);
    return name;
}

bool MayStoreOverOther(const QString &name, const QString &loaded, bool taken)
{
    const QString stored = RegisterName(name);
    if (!taken || stored == RegisterName(loaded))
        return true;
    return platform::Dialogs::yesNo(QStringLiteral("「%1」は既に登録されています。上書きしますか？").arg(stored));
}

bool MayStoreOverOther(const QString &name, const QString &loaded, const QStringList &registered)
{
    const QString stored = RegisterName(name);
    return MayStoreOverOther(name, loaded, std::any_of(registered.begin(), registered.end(), [&](const QString &other) {
                                 return RegisterName(other) == stored;
                             }));
}

void NoteRefusedEntriesOfRecord(QWidget *window, const QString &record)
{
    platform::NoteRefusedEntries(window, [&record](qsizetype refused) {
        return QStringLiteral("%1には、入力できない値が%2か所あります。記録のとおりに表示しています。直してから保存してください。")
            .arg(record, QString::number(refused));
    });
}
