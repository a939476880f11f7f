/*
 * Attaches an entry kind to line edits and grid cells, so that one rule, EntryRefusal, judges an
 * entry where it is typed and again where it is stored. Each box setter installs a check and
 * declares the rule, with the kind written as an int into rule.kind, from which the EntryKindOf
 * functions read it back. A grid has one cell check, so each setter for cells wraps the check it
 * finds and passes on the cells that are not its own. What those cells declare is kept in child
 * objects of the grid, which the query functions search. TakeEntries applies the same rule to a
 * group of boxes before a store.
 */
#include "core/windows/EntryFields.h"

#include <vector>

#include <QLineEdit>
#include <QSpinBox>

#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/NumberField.h"

void SetEntryField(QLineEdit *box, EntryKind kind, const QString &what, int maxBytes)
{
    // The captures are copies, because the check runs long after this call has returned.
    auto check = [kind, what, maxBytes](QString &text) { return EntryRefusal(kind, what, text, maxBytes); };
    if (RuleOf(kind).text)
        platform::SetCheckedTextField(box, std::move(check));
    else
        platform::SetCheckedField(box, std::move(check));
    // A text kind has no numeric bounds: its declared rule is a default NumberRule that carries
    // only the kind.
    platform::NumberRule rule = RuleOf(kind).text ? platform::NumberRule{} : KindRule(kind);
    rule.kind = static_cast<int>(kind);
    platform::DeclareField(box, {rule, maxBytes});
}

void SetCountField(QLineEdit *box, QSpinBox *upDown, const QString &what)
{
    // The up-down's range is read here once for the box's rule, so it must be set before this
    // call.
    const platform::NumberRule rule = KindRule(
        EntryKind::WholeNumber,
        {.required = true, .min = double(upDown->minimum()), .max = double(upDown->maximum())});
    platform::SetNumberField(box, what, rule);
    // Text that is no whole number, or one outside the up-down's range, leaves the up-down where
    // it is.
    const auto follow = [box, upDown] {
        int n = 0;
        if (platform::ReadWholeNumber(box->text(), n) && n >= upDown->minimum() && n <= upDown->maximum())
            upDown->setValue(n);
    };
    // setText clears the modified flag and typing sets it, so a count put in by the program is
    // followed at once, while a typed one waits for editingFinished.
    platform::OnCommand(box, &QLineEdit::textChanged, upDown, [box, follow] {
        if (!box->isModified())
            follow();
    });
    platform::OnCommand(box, &QLineEdit::editingFinished, upDown, follow);
    // The box is rewritten only when it does not already read as v, which ends the round trip:
    // stepping 5 to 6 sets the text "6", follow then calls setValue(6), and an unchanged value
    // sends no signal.
    platform::OnCommand(upDown, &QSpinBox::valueChanged, box, [box](int v) {
        int shown = 0;
        if (!platform::ReadWholeNumber(box->text(), shown) || shown != v)
            box->setText(QString::number(v));
    });
}

void SetBandField(QLineEdit *box, const QString &what, const platform::NumberRule &bounds)
{
    platform::SetCheckedField(box, [what, bounds](QString &text) {
        return EntryRefusal(EntryKind::Band, what, text, 0, bounds);
    });
    platform::NumberRule rule = bounds;
    rule.kind = static_cast<int>(EntryKind::Band);
    platform::DeclareField(box, {rule});
}

std::optional<EntryKind> EntryKindOf(const QLineEdit *box)
{
    return KindOfRule(platform::DeclarationOf(box).rule);
}

namespace {

// The band cells of a grid, kept with the grid so that what a cell declares can be asked of it.
class BandCells : public QObject {
public:
    BandCells(platform::Grid *grid, EntryCellTest isBand, const platform::NumberRule &bounds)
        : QObject(grid), isBand(std::move(isBand)), bounds(bounds)
    {
        // The parameter hides the member of the same name, so this-> is needed to mark the stored
        // bounds.
        this->bounds.kind = static_cast<int>(EntryKind::Band);
    }
    EntryCellTest isBand;
    platform::NumberRule bounds;
};

} // namespace

void SetBandCells(platform::Grid *grid, EntryCellTest isBand, const platform::NumberRule &bounds,
                  EntryCellName cellName, int maxBytes)
{
    auto *cells = new BandCells(grid, std::move(isBand), bounds);
    // The earlier check is fetched before the new one replaces it, so the check set last is asked
    // first. The raw cells pointer stays good as long as the grid does, its parent.
    grid->setCellCheck([grid, cells, cellName = std::move(cellName), maxBytes,
                        other = grid->cellCheck()](int col, int row, QString &text) {
        if (cells->isBand(col, row))
            return EntryRefusal(EntryKind::Band, cellName ? cellName(col, row) : grid->cellName(col, row), text,
                                maxBytes, cells->bounds);
        return other ? other(col, row, text) : QString();
    });
}

namespace {

// The text cells of a grid, kept with the grid as the band cells are.
class TextCells : public QObject {
public:
    TextCells(platform::Grid *grid, EntryKind kind, EntryCellBytes maxBytes)
        : QObject(grid), kind(kind), maxBytes(std::move(maxBytes))
    {
    }
    EntryKind kind;
    EntryCellBytes maxBytes;
};

// The class has no Q_OBJECT macro, so the children are told apart with dynamic_cast.
bool isBandCell(const platform::Grid &grid, int col, int row)
{
    for (const QObject *child : grid.children())
        if (auto *cells = dynamic_cast<const BandCells *>(child); cells && cells->isBand(col, row))
            return true;
    return false;
}

const TextCells *textCellsOf(const platform::Grid &grid, int col, int row)
{
    for (const QObject *child : grid.children())
        if (auto *cells = dynamic_cast<const TextCells *>(child); cells && cells->maxBytes(col, row) > 0)
            return cells;
    return nullptr;
}

} // namespace

void SetTextCells(platform::Grid *grid, EntryKind kind, EntryCellBytes maxBytes, EntryCellName cellName)
{
    auto *cells = new TextCells(grid, kind, std::move(maxBytes));
    grid->setCellCheck([grid, cells, cellName = std::move(cellName), other = grid->cellCheck()](int col, int row,
                                                                                                 QString &text) {
        // Number and band cells count as 0 bytes even when maxBytes claims them, so they fall
        // through to the earlier check and the order of SetTextCells and SetBandCells does not
        // matter.
        const int bytes = grid->isNumberCell(col, row) || isBandCell(*grid, col, row) ? 0 : cells->maxBytes(col, row);
        if (bytes > 0)
            return EntryRefusal(cells->kind, cellName ? cellName(col, row) : grid->cellName(col, row), text, bytes);
        return other ? other(col, row, text) : QString();
    });
}

std::optional<platform::NumberRule> DeclaredRuleOf(const platform::Grid &grid, int col, int row)
{
    // The order number, band, text is the precedence the cell checks follow; changing it here
    // alone would make a cell declare another rule than the one it is checked by.
    if (grid.isNumberCell(col, row))
        return grid.numberRule(col, row);
    for (const QObject *child : grid.children())
        if (auto *cells = dynamic_cast<const BandCells *>(child); cells && cells->isBand(col, row))
            return cells->bounds;
    if (const TextCells *cells = textCellsOf(grid, col, row)) {
        platform::NumberRule rule;
        rule.kind = static_cast<int>(cells->kind);
        return rule;
    }
    return std::nullopt;
}

int DeclaredMaxBytesOf(const platform::Grid &grid, int col, int row)
{
    if (grid.isNumberCell(col, row) || isBandCell(grid, col, row))
        return 0;
    const TextCells *cells = textCellsOf(grid, col, row);
    return cells ? cells->maxBytes(col, row) : 0;
}

std::optional<EntryKind> EntryKindOf(const platform::Grid &grid, int col, int row)
{
    const std::optional<platform::NumberRule> rule = DeclaredRuleOf(grid, col, row);
    return rule ? KindOfRule(*rule) : std::nullopt;
}

bool TakeEntries(std::initializer_list<EntryOfBox> entries)
{
    // Texts are collected first and written back only after the last entry has passed, so a
    // refusal at the third box leaves the first two as they were.
    std::vector<QString> kept;
    for (const EntryOfBox &e : entries) {
        // A null box is checked as an empty text; it still adds to kept, which keeps i in step
        // below.
        QString text = e.box ? e.box->text() : QString();
        if (const QString why = EntryRefusal(e.kind, e.what, text, e.maxBytes); !why.isEmpty()) {
            platform::Dialogs::warning(why);
            if (e.box)
                e.box->setFocus();
            return false;
        }
        kept.push_back(text);
    }
    size_t i = 0;
    for (const EntryOfBox &e : entries) {
        // An unchanged text is not set again, since setText would move the cursor and clear the
        // undo history.
        if (e.box && e.box->text() != kept[i])
            e.box->setText(kept[i]);
        ++i;
    }
    return true;
}
