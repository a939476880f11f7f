#include "platform/GridClipboardMenu.h"

#include <QAction>
#include <QMenu>

#include "platform/CommandGuard.h"
#include "platform/Grid.h"

namespace platform {

QMenu *AddGridClipboardMenu(Grid *grid, const GridClipboardMenuNames &names)
{
    auto *menu = new QMenu(grid);
    menu->setObjectName(names.menu);
    auto item = [&](const QString &name, const QString &caption, auto op) {
        if (name.isEmpty())
            return;
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        platform::OnCommand(a, &QAction::triggered, grid, op);
    };
    item(names.copy, QStringLiteral("コピー(&C)"), [grid] { grid->copySelectionToClipboard(); });
    item(names.cut, QStringLiteral("切り取り(&X)"), [grid] { grid->cutSelectionToClipboard(); });
    item(names.paste, QStringLiteral("貼り付け(&V)"), [grid] { grid->pasteSelectionFromClipboard(); });
    item(names.remove, QStringLiteral("削除(&D)"), [grid] { grid->deleteSelection(); });
    grid->setPopupMenu(menu);
    return menu;
}

} // namespace platform
