#include "registers/windows/GradationRows.h"

#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "registers/TRyudokikaku.h"

namespace {

const char *const kLabels[GradationRows::kSieveCount] = {
    "106.0", "75.0", "63.0", "53.0", "37.5", "31.5", "26.5", "19.0", "13.2", "9.5",
    "4.75",  "2.36", "1.18", "600μ", "425μ", "300μ", "150μ", "75μ",  "受皿",
};

} // namespace

GradationRows::GradationRows(platform::Grid *grid, int valueCol, int bandCol)
    : grid_(grid), valueCol_(valueCol), bandCol_(bandCol)
{
}

QString GradationRows::SieveLabel(int sieve)
{
    if (sieve < 0 || sieve >= kSieveCount)
        return QString();
    return QString::fromUtf8(kLabels[sieve]);
}

void GradationRows::ShowSpec(TRyudokikaku &reader, const QString &name)
{
    reader.GetData(name);
    SetSpec(reader.RK);
}

void GradationRows::SetSpec(const TIRyudoKikaku &spec)
{
    // The values as typed, by sieve, so that each returns under its own sieve.
    for (int r = 0; r < Count(); ++r)
        kept_[sieves_[r]] = grid_->cells(valueCol_, r + 1);

    spec_ = spec;
    sieves_.clear();
    for (int s = 0; s < kSieveCount; ++s)
        if (!platform::Trim(spec_.kikakuti[s].str()).isEmpty())
            sieves_ << s;

    grid_->setRowCount(Count() + 1);
    for (int r = 0; r < Count(); ++r) {
        const int s = sieves_[r];
        grid_->setCells(0, r + 1, SieveLabel(s));
        grid_->setCells(bandCol_, r + 1, spec_.kikakuti[s].str());
        grid_->setCells(valueCol_, r + 1, kept_[s]);
    }
}

int GradationRows::SieveAt(int row) const { return row >= 1 && row <= Count() ? sieves_[row - 1] : -1; }

int GradationRows::RowOf(int sieve) const
{
    const int i = sieves_.indexOf(sieve);
    return i < 0 ? -1 : i + 1;
}

GradationRows::SieveTexts GradationRows::Values() const
{
    SieveTexts values;
    for (int r = 0; r < Count(); ++r)
        values[sieves_[r]] = platform::Trim(grid_->cells(valueCol_, r + 1));
    return values;
}

void GradationRows::SetValues(const SieveTexts &values)
{
    kept_ = values;
    for (int r = 0; r < Count(); ++r)
        grid_->setCells(valueCol_, r + 1, values[sieves_[r]]);
}

void GradationRows::ClearValues()
{
    kept_ = SieveTexts();
    for (int r = 0; r < Count(); ++r)
        grid_->setCells(valueCol_, r + 1, QString());
}
