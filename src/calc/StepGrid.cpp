#include "calc/StepGrid.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

#include "core/SystemInfo.h"
#include "platform/CommandGuard.h"
#include "platform/Grid.h"

QMenu *UseStepGrid(platform::Grid *grid)
{
    auto *menu = new QMenu(grid);
    const QString base = grid->objectName();
    menu->setObjectName(base + QStringLiteral("Menu"));
    const auto add = [&](const QString &text, const QString &name, auto fn) {
        QAction *a = menu->addAction(text);
        a->setObjectName(base + name);
        platform::OnCommand(a, &QAction::triggered, grid, fn);
    };
    add(QStringLiteral("切り取り(&T)"), QStringLiteral("Cut"), [grid] { grid->cutSelectionToClipboard(); });
    add(QStringLiteral("コピー(&C)"), QStringLiteral("Copy"), [grid] { grid->copySelectionToClipboard(); });
    add(QStringLiteral("貼り付け(&P)"), QStringLiteral("Paste"), [grid] { grid->pasteSelectionFromClipboard(); });
    grid->setPopupMenu(menu);
    platform::OnCommand(grid, &platform::Grid::gridEnter, grid, [grid] { SetImeOff(grid); });
    return menu;
}

QPixmap GradationChartPicture(const QSize &size, const std::vector<TGradationCurve> &curves)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    const TRyudoCurveLayerDrawer &draw = RyudoCurveLayerDrawer();
    if (!draw)
        return picture;
    QPainter painter(&picture);
    int mode = 0;
    for (const TGradationCurve &c : curves) {
        draw(c.points, painter, picture.rect(), mode, c.lineStyle);
        mode = 1;
    }
    return picture;
}
