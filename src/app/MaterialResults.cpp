#include "app/MaterialResults.h"

#include "core/Rounding.h"

#include <cmath>
#include <type_traits>
#include <utility>

#include <QApplication>

#include "app/DesignFreshness.h"
#include "calc/mix/THijyuHosei.h"
#include "core/NumberText.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "print/summary/SummaryMixDesign.h"
#include "record/TPrintHaigoritu.h"

namespace MaterialResults {

namespace {

bool sameName(const QString &stored, const QString &name)
{
    return !name.isEmpty() && stored.trimmed() == name;
}

// Each entry from..n-1 named name is taken out by take(i), which moves the entries after it up one place.
template <class NameAt, class Take> void takeOut(int from, int n, const QString &name, NameAt nameAt, Take take)
{
    for (int i = from; i < n;) {
        if (sameName(nameAt(i), name))
            take(i);
        else
            ++i;
    }
}

// Entry i of an array of n taken out: the entries after it move up one, the last is emptied.
template <class T> void removeAt(T *a, int n, int i)
{
    for (int k = i; k + 1 < n; ++k)
        a[k] = a[k + 1];
    a[n - 1] = T{};
}

// The flags of the packed record are no references to bool; moved one by one.
void removeFlagAt(platform::StoredFlag *a, int n, int i)
{
    for (int k = i; k + 1 < n; ++k)
        a[k] = bool(a[k + 1]);
    a[n - 1] = false;
}

// A blend table (at the design content or at the set content): one column per material, its name in row 0. The
// slots' column indexes (1-based, 0 for none) follow the columns that move.
void forgetInBlend(TIKotuhaigo &k, const QString &name)
{
    takeOut(0, 9, name, [&k](int c) { return k.IGrid1[c][0].str(); }, [&k](int c) {
        for (int m = c; m + 1 < 9; ++m)
            for (int r = 0; r < 21; ++r)
                k.IGrid1[m][r] = k.IGrid1[m + 1][r];
        for (auto &cell : k.IGrid1[8])
            cell.clear();
        removeFlagAt(k.ICheckBox, 9, c);
        const int gone = c + 1;
        const auto follow = [gone](int32_t index) { return index == gone ? 0 : index > gone ? index - 1 : index; };
        // The index fields lie at odd offsets of the packed record: read and written by value.
        for (int s = 0; s < 7; ++s)
            k.ISinkotuIndex[s] = follow(k.ISinkotuIndex[s]);
        for (int s = 0; s < 2; ++s) {
            k.ISaikotuIndex[s] = follow(k.ISaikotuIndex[s]);
            k.IIsikoIndex[s] = follow(k.IIsikoIndex[s]);
        }
        k.IGanryoIndex = follow(k.IGanryoIndex);
    });
}

// The density correction: column 0 its titles, then one column per material and the 合計 column. Its cells keep
// the first bytes of each name, read whole through the blend table, which must not have changed yet.
void forgetInDensityCorrection(TIPData &d, const QString &name)
{
    TIHijyuHosei &h = d.IHijyuHosei;
    QStringList names;
    for (int c = 0; c < 11; ++c)
        names << THijyuHosei::StoredColumnName(d, c);
    for (int c = 10; c >= 1; --c) {
        if (!sameName(names[c], name))
            continue;
        for (int m = c; m + 1 < 11; ++m)
            for (int r = 0; r < 5; ++r)
                h.IGrid1[m][r] = h.IGrid1[m + 1][r];
        for (auto &cell : h.IGrid1[10])
            cell.clear();
    }
}

void forgetInAdoptedDensities(TISaiyoHijyu &h, const QString &name)
{
    takeOut(0, 12, name, [&h](int i) { return h.IZairyoName[i].str(); }, [&h](int i) {
        removeAt(h.IZairyoName, 12, i);
        removeAt(h.IMikakeHijyu, 12, i);
        removeAt(h.IHyokanHijyu, 12, i);
        removeAt(h.IKyusuiritu, 12, i);
        removeAt(h.IHijyu, 12, i);
    });
}

// The theoretical maximum density: row 0 the asphalt, the shares without the asphalt and the fixed-share flags
// one place before their row.
void forgetInTmd(TIRironMax &t, const QString &name)
{
    if (sameName(t.IZairyoName[0].str(), name)) {
        t.IZairyoName[0].clear();
        for (int c = 0; c < 11; ++c) {
            t.IHaigoritu[c][0].clear();
            t.IK[c][0].clear();
        }
    }
    takeOut(1, 11, name, [&t](int r) { return t.IZairyoName[r].str(); }, [&t](int r) {
        removeAt(t.IZairyoName, 11, r);
        removeAt(t.IKHaigorituInIsiko, 11, r - 1);
        removeAt(t.IKHaigorituNotIsiko, 11, r - 1);
        removeFlagAt(t.IKoteiCheck, 11, r - 1);
        for (int c = 0; c < 11; ++c) {
            removeAt(t.IHaigoritu[c], 11, r);
            removeAt(t.IK[c], 11, r);
        }
    });
}

// The lab mix keeps one entry per slot: the entries of the material are emptied where they stand.
void forgetInLabMix(TISitunai &s, const QString &name)
{
    const auto empty = [&name](auto &entry) {
        if (sameName(entry.Name.str(), name))
            entry = std::remove_reference_t<decltype(entry)>{};
    };
    empty(s.IAsfalt);
    empty(s.ISaiten);
    for (auto &e : s.IIsiko)
        empty(e);
    for (auto &e : s.ISinkotu)
        empty(e);
    for (auto &e : s.ISaikotu)
        empty(e);
    for (auto &e : s.IGanryo)
        empty(e);
    for (auto &e : s.IKaisitu)
        empty(e);
    for (auto &e : s.ITenzai)
        empty(e);
}

// The summary's lab mix and site mix copies: one column per material (or bin), in the order of the grids.
void forgetInSummaryCopies(TIPData &d, const QString &name)
{
    auto &lab = d.ISitunaihaigo;
    takeOut(0, 15, name, [&lab](int i) { return lab.ZairyoName[i].str(); }, [&lab](int i) {
        removeAt(lab.ZairyoName, 15, i);
        removeAt(lab.Kotuzaihi, 15, i);
        removeAt(lab.Zenhaigo, 15, i);
    });
    auto &site = d.IGenbaHaigoSiken;
    takeOut(0, 19, name, [&site](int i) { return site.BinName[i].str(); }, [&site](int i) {
        removeAt(site.BinName, 19, i);
        removeAt(site.KotuzaiA, 19, i);
        removeAt(site.KotuzaiB, 19, i);
        removeAt(site.Zenhaigo, 19, i);
        removeAt(site.Keijuryo, 19, i);
        removeAt(site.Kijuryo, 19, i);
    });
}

// The site mix tables: their rows carry the weighing order by place, so a row of the material is emptied where it
// stands (the tables and their sheet pass rows without a name).
void forgetInSiteTables(TIPData &d, const QString &name)
{
    for (auto &table : d.IGenbaHaigoHyo)
        for (auto &row : table.IRow)
            if (sameName(row.IName.str(), name))
                row = TIGenbaHaigoHyoRow{};
}

// Half a unit of the last decimal a figure shows: how far a total of shown figures may stand from the true one.
double roundingOf(const QString &figure)
{
    const qsizetype dot = figure.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(figure.size() - dot - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

} // namespace

QStringList UsedMaterialNames(const TIPData &d)
{
    QStringList names;
    const auto add = [&names](const QString &name) {
        const QString n = name.trimmed();
        if (!n.isEmpty() && !names.contains(n))
            names << n;
    };
    add(d.AsKikaku.AsfaltName);
    for (const auto &k : d.KaisituKikaku)
        add(k.kaisituName);
    add(d.SaiseiTenkaKikaku.TenkaName);
    for (const auto &k : d.TenkaZairyouKikaku)
        add(k.ZairyoName);
    for (const auto &k : d.SinkotuKikaku)
        add(k.SinkotuName);
    for (const auto &k : d.SaikotuKikaku)
        add(k.SaikotuName);
    for (const auto &k : d.IsikoKikaku)
        add(k.ISikoName);
    for (const auto &k : d.GanryoKikaku)
        add(k.GanryoName);
    return names;
}

void ForgetMaterial(TIPData &d, const QString &name)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return;
    forgetInDensityCorrection(d, n);
    forgetInBlend(d.IKotuhaigo, n);
    forgetInBlend(d.ISetASKotuhaigo, n);
    forgetInAdoptedDensities(d.ISaiyoHijyu, n);
    forgetInTmd(d.IRironMax, n);
    forgetInLabMix(d.ISitunai, n);
    forgetInSummaryCopies(d, n);
    forgetInSiteTables(d, n);
}

bool ForgetGoneMaterials(TIPData &d, const QStringList &usedBefore)
{
    const QStringList now = UsedMaterialNames(d);
    bool forgot = false;
    for (const QString &name : usedBefore)
        if (!now.contains(name)) {
            ForgetMaterial(d, name);
            forgot = true;
        }
    return forgot;
}

QString MixTotalsNote(const TIPData &d)
{
    const auto &lab = d.ISitunaihaigo;
    const std::vector<print::MixDesignColumn> columns = print::MixDesignColumns(d);
    // The rows as the sheet totals them: the figures of the columns it draws.
    struct Row {
        QString title;
        std::vector<double> values;
        double sum = 0, rounding = 0;
        bool any = false;
    } rows[2];
    rows[0].title = QStringLiteral("骨材配合");
    rows[1].title = QStringLiteral("全配合");
    for (const print::MixDesignColumn &c : columns) {
        const QString figures[2] = {lab.Kotuzaihi[c.row].str().trimmed(), lab.Zenhaigo[c.row].str().trimmed()};
        for (int r = 0; r < 2; ++r) {
            bool number = false;
            const double v = figures[r].toDouble(&number);
            if (!number)
                continue;
            rows[r].values.push_back(v);
            rows[r].rounding += roundingOf(figures[r]);
            rows[r].any = true;
        }
    }
    for (Row &r : rows)
        r.sum = SumAtDigits(r.values);
    QStringList totals;
    for (const Row &r : rows)
        if (r.any && std::abs(r.sum - 100) > r.rounding)
            totals << QStringLiteral("・%1の合計 %2 ％").arg(r.title, platform::FormatFloat(QStringLiteral("0.0"), r.sum));
    if (totals.isEmpty())
        return {};

    // Why: a material of the blend without its figure, or figures of a material the design no longer uses.
    QStringList why;
    const auto hasFigure = [&](const QString &name) {
        for (int i = 0; i < 15; ++i)
            if (lab.ZairyoName[i].str().trimmed() == name)
                return !lab.Kotuzaihi[i].str().trimmed().isEmpty() || !lab.Zenhaigo[i].str().trimmed().isEmpty();
        return false;
    };
    QStringList blended;
    for (const auto &k : d.SinkotuKikaku)
        blended << k.SinkotuName.str().trimmed();
    for (const auto &k : d.SaikotuKikaku)
        blended << k.SaikotuName.str().trimmed();
    for (const auto &k : d.IsikoKikaku)
        blended << k.ISikoName.str().trimmed();
    for (const auto &k : d.GanryoKikaku)
        blended << k.GanryoName.str().trimmed();
    for (const QString &name : blended)
        if (!name.isEmpty() && !hasFigure(name))
            why << QStringLiteral("・%1 の配合がまだ計算されていません（材料を選び直した後、合成粒度から歩き直していません）。")
                       .arg(name);
    const QStringList used = UsedMaterialNames(d);
    const QStringList labels = {QStringLiteral("新アス量"), QStringLiteral("旧アス量"), QStringLiteral("再アス量")};
    for (int i = 0; i < 15; ++i) {
        const QString name = lab.ZairyoName[i].str().trimmed();
        if (!name.isEmpty() && !used.contains(name) && !labels.contains(name))
            why << QStringLiteral("・%1 は使用材料にありません。その配合は印刷されません。").arg(name);
    }
    if (why.isEmpty())
        why << QStringLiteral("・配合の値が合計 100 ％ になるように計算されていません。配合の段階を歩き直してください。");
    return QStringLiteral("総括表の【配合設計】の合計が 100 ％ になりません。\n%1\n理由：\n%2")
        .arg(totals.join(QLatin1Char('\n')), why.join(QLatin1Char('\n')));
}

bool ConfirmTotals(TPrintHaigoritu &mix)
{
    const QString note = MixTotalsNote(mix.PData);
    if (note.isEmpty())
        return true;
    return TDesignFreshness::AskOnce(mix, note + QStringLiteral("\n\nこのまま印刷しますか？"));
}

} // namespace MaterialResults
