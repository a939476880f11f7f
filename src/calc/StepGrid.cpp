/*
 * Fits out a grid with clipboard commands and a minimum size, and turns record values into a
 * painted gradation chart. BlendChartCurves pairs each listed sieve with one text per curve;
 * GradationChartPicture hands such curves, in order, to the installed drawer. The menu and its
 * handlers are tied to the grid they serve.
 */
#include "calc/StepGrid.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>

#include "core/SystemInfo.h"
#include "platform/CommandGuard.h"
#include "platform/Grid.h"
#include "record/TIPData.h"

std::function<QString(int col, int row)> TitleAndLabelCellName(const platform::Grid *grid, int labelCol, int titleRow)
{
    // The grid is read at each call, so a title changed later shows in the name; the grid must
    // outlive the returned function.
    return [grid, labelCol, titleRow](int col, int row) {
        const QString title = grid->cells(col, titleRow).remove(QLatin1Char('\n')).trimmed();
        // Both texts go into one arg call, so a title that itself holds "%2" is not filled in a
        // second time.
        return QStringLiteral("%1（%2）").arg(title, grid->cells(labelCol, row).trimmed());
    };
}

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

void FitGridToCells(platform::Grid *grid)
{
    int width = 2 * grid->frameWidth();
    for (int c = 0; c < grid->colCount(); ++c)
        width += grid->colWidths(c);
    int height = 2 * grid->frameWidth();
    for (int r = 0; r < grid->rowCount(); ++r)
        height += grid->rowHeights(r);
    grid->setMinimumSize(width, height);
}

QPixmap GradationChartPicture(const QSize &size, const std::vector<TGradationCurve> &curves)
{
    // Drawn in the screen's own pixels, so that its letters stay sharp at a display scale above 100 %.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // At a ratio of 1.5 a 400 x 250 chart gets 600 x 375 pixels, while the painter still works in
    // 400 x 250 coordinates.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    const TRyudoCurveLayerDrawer &draw = RyudoCurveLayerDrawer();
    if (!draw)
        return picture;
    QPainter painter(&picture);
    int mode = 0;
    for (const TGradationCurve &c : curves) {
        draw(c.points, painter, QRect(QPoint(0, 0), size), mode, c.lineStyle, c.color);
        mode = 1;
    }
    return picture;
}

std::vector<TGradationCurve> BlendChartCurves(const TIPData &d, const std::vector<int> &sieves,
                                              const std::vector<QString> &combined)
{
    const auto points = [&sieves](auto valueOf) {
        QList<TRyudoFDEntry> p;
        // Positions in sieves index the record from 0, the chart counts from 1: entry 3 is drawn
        // at 4.
        for (int r = 0; r < int(sieves.size()); ++r)
            p << TRyudoFDEntry{sieves[size_t(r)] + 1, valueOf(r)};
        return p;
    };
    // The frame must stay first, since GradationChartPicture draws the first curve with mode 0. A
    // combined list shorter than sieves gives empty texts for the rest instead of reading past its
    // end.
    return {
        {points([](int) { return QStringLiteral("_"); }), kCurveSolid},
        {points([&](int r) { return d.MainRyudo.kikakuti[sieves[size_t(r)]].str(); }), kCurveDots},
        {points([&](int r) { return d.IMokuhyoRyudo.MokuhyoRyudo[sieves[size_t(r)]].str(); }), kCurveDashDot},
        {points([&](int r) { return r < int(combined.size()) ? combined[size_t(r)] : QString(); }), kCurveSolid},
    };
}
