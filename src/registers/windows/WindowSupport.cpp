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
    grid->setCellCheck([grid, col](int c, int row, QString &text) {
        if (c != col)
            return QString();
        return PercentBandRefusal(QStringLiteral("%1の規格値").arg(grid->cells(0, row).simplified()), text);
    });
}

void UseValueCells(platform::Grid *grid, std::function<bool(int, int)> isNumber, std::function<bool(int, int)> isRange,
                   std::function<QString(int, int)> cellName, platform::Grid::CellRule rule)
{
    if (!isNumber)
        isNumber = [](int, int) { return false; };
    grid->setNumberCells(std::move(isNumber), std::move(cellName), std::move(rule));
    if (!isRange)
        return;
    grid->setCellCheck([grid, isRange = std::move(isRange), numbers = grid->cellCheck()](int col, int row, QString &text) {
        if (isRange(col, row))
            return ReadKikakuRangeInput(grid->cellName(col, row), text);
        return numbers(col, row, text);
    });
}

platform::NumberRule AsphaltPropertyRule(int row)
{
    switch (row) {
    case 9: // 密度
        return platform::kPositive;
    case 2:  // 軟化点
    case 5:  // 薄膜加熱 変化率
    case 8:  // 引火点
    case 15: // フラース脆化点
        return {};
    default:
        return platform::kNonNegative;
    }
}

void UseRangeField(QLineEdit *box, const QString &name)
{
    platform::SetCheckedField(box, [name](QString &text) { return ReadKikakuRangeInput(name, text); });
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

QString TakeTypedName(QComboBox *box, const QString &what, int maxBytes)
{
    const QString name = CheckTypedName(what, box->currentText(), maxBytes);
    if (!name.isEmpty())
        ShowStoredName(box, name);
    return name;
}

bool MayStoreOverOther(const QString &name, const QString &loaded, const QStringList &registered)
{
    const QString stored = RegisterName(name);
    if (stored == RegisterName(loaded))
        return true;
    const bool taken = std::any_of(registered.begin(), registered.end(),
                                   [&](const QString &other) { return RegisterName(other) == stored; });
    return !taken ||
           platform::Dialogs::yesNo(QStringLiteral("「%1」は既に登録されています。上書きしますか？").arg(stored));
}
