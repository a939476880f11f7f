#include "registers/windows/SpecSieveRows.h"

#include "platform/Grid.h"

namespace {

const char *const kLabels[TSpecSieveRows::kSieves] = {"106.0", "75.0", "63.0", "53.0", "37.5", "31.5", "26.5",
                                                      "19.0",  "13.2", "9.5",  "4.75", "2.36", "1.18", "600μ",
                                                      "425μ",  "300μ", "150μ", "75μ",  "受皿"};

} // namespace

TSpecSieveRows::TSpecSieveRows(platform::Grid *grid, int valueCol, int bandCol)
    : grid_(grid), valueCol_(valueCol), bandCol_(bandCol)
{
    rowOf_.fill(-1);
}

QString TSpecSieveRows::label(int k)
{
    return k >= 0 && k < kSieves ? QString::fromUtf8(kLabels[k]) : QString();
}

int TSpecSieveRows::rowOf(int k) const { return k >= 0 && k < kSieves ? rowOf_[k] : -1; }

QString TSpecSieveRows::value(int k) const
{
    const int row = rowOf(k);
    return row < 0 ? QString() : grid_->cells(valueCol_, row);
}

void TSpecSieveRows::harvest()
{
    for (int k = 0; k < kSieves; ++k)
        if (rowOf_[k] >= 0)
            kept_[k] = grid_->cells(valueCol_, rowOf_[k]);
}

void TSpecSieveRows::build(const Texts &bands)
{
    harvest();
    int rows = 0;
    for (int k = 0; k < kSieves; ++k)
        rowOf_[k] = bands[k].isEmpty() ? -1 : ++rows;
    grid_->setRowCount(rows + 1);
    grid_->clearRows(1, rows);
    for (int k = 0; k < kSieves; ++k) {
        const int row = rowOf_[k];
        if (row < 0)
            continue;
        grid_->setCells(0, row, label(k));
        grid_->setCells(bandCol_, row, bands[k]);
        grid_->setCells(valueCol_, row, kept_[k]);
    }
}

void TSpecSieveRows::forget()
{
    for (QString &v : kept_)
        v.clear();
    for (int k = 0; k < kSieves; ++k)
        if (rowOf_[k] >= 0)
            grid_->setCells(valueCol_, rowOf_[k], QString());
}

void TSpecSieveRows::setValues(const Texts &values)
{
    kept_ = values;
    for (int k = 0; k < kSieves; ++k)
        if (rowOf_[k] >= 0)
            grid_->setCells(valueCol_, rowOf_[k], values[k]);
}
