/*
 * Prints the site mix table from figures that were stored beforehand; nothing is calculated here,
 * and the formulas in the heading are only text. PrintGenbaHaigo first collects the stored rows
 * that have a name, since their number fixes the height of all that follows. It then draws the
 * note, rules, headings, material rows and totals. The settings, the glass bin and the kind of
 * output together decide which rows show their weighing order, and the small helpers answer the
 * questions about names and amounts.
 */
#include "print/mixreports/GenbaHaigoBlock.h"

#include <vector>

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

namespace print {

namespace {

bool positive(const QString &s) { return StrToFloatOrZero(s) > 0; }

bool hasGlassBin(const TIPData &D)
{
    // Only the first set of bin names is searched, for the full-width or the half-width spelling,
    // and the whole name has to match.
    for (const auto &name : D.Plant.BinName[0]) {
        const QString s = name.str();
        if (s == QStringLiteral("ガラス") || s == QStringLiteral("ｶﾞﾗｽ"))
            return true;
    }
    return false;
}

int dustAndPigments(const TIPData &D)
{
    // Counts the named entries of both lists together; more than one is the condition for
    // labelling a stone dust row.
    int n = 0;
    for (const auto &k : D.IsikoKikaku)
        n += k.ISikoName.isEmpty() ? 0 : 1;
    for (const auto &k : D.GanryoKikaku)
        n += k.GanryoName.isEmpty() ? 0 : 1;
    return n;
}

// The text of the name cell: the new asphalt, else the print name, else the name of a hot bin.
QString rowTitle(const TIPData &D, const QString &name)
{
    // The order decides when a name fits several cases: the asphalt keeps its fixed title even if
    // it has a print name. A name that fits none gives an empty title, and the row is still
    // printed with its figures.
    if (SameName(name, D.AsKikaku.AsfaltName.str()))
        return QStringLiteral("新アスファルト");
    const QString p = GetPrintMei(D, name);
    if (!p.isEmpty())
        return p;
    for (const auto &bin : D.IGenbaHaigo.IBin)
        if (SameName(name, bin.IBinName.str()))
            return name;
    return QString();
}

} // namespace

void PrintGenbaHaigo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, int Mode, double X,
                     double Y)
{
    const bool final = Mode != 0;
    const TIGenbaHaigoHyo &t = D.IGenbaHaigoHyo[final ? 1 : 0];
    // Holds the stored index of each printed row, not just its name, because the weighing order is
    // looked up by the stored index. The stored 合計 row is left out, as the totals are drawn from
    // their own field.
    std::vector<int> rows;
    for (int j = 0; j < 19; ++j) {
        const QString name = t.IRow[j].IName.str();
        if (!name.isEmpty() && name != QStringLiteral("合計"))
            rows.push_back(j);
    }
    const int n = rows.empty() ? 5 : int(rows.size());
    // The heading ends at 3.2, each row takes 0.8 and the total row another 0.8. With 8 rows the
    // total row runs from 9.6 to bottom = 10.4.
    const double bottom = 4.0 + 0.8 * n;
    const bool r = RCheck(D);
    const bool glass = hasGlassBin(D);
    // Holds only for the exact text "False"; an unset or differently written setting switches
    // these labels off.
    const bool selective = ReadSettingString(QStringLiteral("GenbaHaigoKeiryoMake")) == QLatin1String("False");
    // The preview control's table knows neither the one-label option nor the alternative wording of the recorded
    // mass, and explains the order labels under every recycled mix.
    const bool control = S.target() == CmSurface::Target::PreviewControl;
    const bool everyRow =
        !control && ReadSettingString(QStringLiteral("GenbaHaigoKeiryoJyunOneMake")) == QLatin1String("True");
    const bool kirokuMoji = !control && D.KirokuMoji;

    BlockDraw b(S, X, Y);
    b.start(Fontmei);
    b.text(QString::number(N1) + (final ? QStringLiteral("）最終現場配合") : QStringLiteral("）現場配合")), 0, 0.5, 0,
           14.5, 0.4);
    b.text(QStringLiteral("表－") + QString::number(N2) +
               (final ? QStringLiteral("　最終現場配合表") : QStringLiteral("　現場配合表")),
           1, 2.5, 0.8, 15, 1.2);
    if (r && (control || (selective && !glass)))
        b.text(QStringLiteral("[注] 「」内の数値は、計量・記録順番を示す"), 0, 2.5, bottom + 0.4, 15, bottom + 0.8);

    b.pen(PenWeight::Frame);
    b.rect(2.5, 1.2, 14.5, bottom);
    b.pen(PenWeight::Rule);
    b.line(2.5, 3.2, 14.5, 3.2);
    b.line(2.5, 3.2 + 0.8 * n, 14.5, 3.2 + 0.8 * n);
    b.line(4.5, 1.2, 4.5, bottom);
    b.line(12.5, 1.2, 12.5, bottom);
    b.line(2.5, 1.2, 4.5, 3.2);
    b.line(4.5, 1.6, 14.5, 1.6);
    b.line(4.5, 2.4, 14.5, 2.4);
    b.pen(PenWeight::Thin);
    // Draws the rules between the rows only; the one under the last row is the heavier rule above.
    // With n = 5 they stand at 4.0 to 6.4 and the heavier one at 7.2.
    for (int j = 0; j <= n - 2; ++j)
        b.line(2.5, 4.0 + 0.8 * j, 14.5, 4.0 + 0.8 * j);
    for (double x : {6.5, 8.5, 10.5})
        b.line(x, 1.2, x, bottom);

    static const char *const marks[] = {"①", "②", "③", "④", "⑤"};
    const QString heads[] = {QStringLiteral("配合(Ａ)"), QStringLiteral("配合(Ｂ)"), QStringLiteral("混合物配合"),
                             QStringLiteral("計量質量"),
                             kirokuMoji ? QStringLiteral("計量質量") : QStringLiteral("記録質量")};
    for (int k = 0; k < 5; ++k) {
        const double x1 = 4.5 + 2 * k, x2 = x1 + 2;
        b.text(QString::fromUtf8(marks[k]), 1, x1, 1.2, x2, 1.6);
        b.text(heads[k], 1, x1, 1.6, x2, 2.0);
        b.text(k < 3 ? QStringLiteral("（％）") : QStringLiteral("（Kg）"), 1, x1, 2.0, x2, 2.4);
    }

    // The formula row: how columns ③ and ④ are made.
    const QString batch = D.Plant.Batch.str();
    b.pen(PenWeight::Rule);
    b.size(9);
    b.text(QStringLiteral("骨材"), 1, 4.5, 2.4, 6.5, 3.2);
    b.text(QStringLiteral("全配合"), 1, 6.5, 2.4, 8.5, 2.8);
    b.text(QStringLiteral("(外割)"), 1, 6.5, 2.8, 8.5, 3.2);
    // For a recycled mix column ③ is shown as ② × 100 / ⑥, where ⑥ is the mark set above the total
    // of blend (B) at the end. Otherwise it is shown as ① × (100 - AS量) / 100. The fraction bar is
    // drawn separately for both.
    if (r) {
        b.size(7);
        b.text(QStringLiteral("②×"), 3, 8.9, 2.4, 9.5, 3.2);
        b.text(QStringLiteral("100"), 1, 9.45, 2.4, 10.35, 2.8);
        b.text(QStringLiteral("⑥"), 1, 9.45, 2.8, 10.35, 3.2);
    } else {
        b.size(6);
        b.text(QStringLiteral("①×"), 3, 8.9, 2.4, 9.5, 3.2);
        b.text(QStringLiteral("100-AS量"), 1, 9.45, 2.4, 10.35, 2.8);
        b.text(QStringLiteral("100"), 1, 9.45, 2.8, 10.35, 3.2);
    }
    b.line(9.55, 2.8, 10.25, 2.8);
    b.size(8);
    b.text(QStringLiteral("×") + batch, 0, 11.4, 2.4, 12.5, 3.2);
    b.size(7);
    b.text(QStringLiteral("③"), 1, 10.7, 2.4, 11.3, 2.8);
    b.text(QStringLiteral("100"), 1, 10.7, 2.8, 11.3, 3.2);
    b.line(10.7, 2.8, 11.3, 2.8);
    b.size(8);
    if (kirokuMoji)
        b.text(QStringLiteral("累計値"), 1, 12.5, 2.4, 14.5, 3.2);
    else {
        b.text(QStringLiteral("記録紙"), 1, 12.5, 2.4, 14.5, 2.8);
        b.text(QStringLiteral("(累計値)"), 1, 12.5, 2.8, 14.5, 3.2);
    }
    b.text(QStringLiteral("項 目"), 2, 2.5, 1.6, 4.5, 2.0);
    b.text(QStringLiteral("材 料"), 0, 2.5, 2.4, 4.5, 2.8);
    b.text(QStringLiteral("合　計"), 1, 2.5, 3.2 + 0.8 * n, 4.5, bottom);
    b.size(10);
    // The batch mass and its unit stand outside the frame, to the right of the total row.
    b.text(batch, 1, 14.5, 3.2 + 0.8 * n, 16.5, 3.6 + 0.8 * n);
    b.text(QStringLiteral("Kg/バッチ"), 1, 14.5, 3.6 + 0.8 * n, 16.5, bottom);

    // Which rows carry a weighing-order label.
    const bool labelsAllowed = selective && !glass;
    const int dusts = dustAndPigments(D);
    // The tests run from special to general and the first that fits decides. The one-label setting
    // overrides all else and asks only for a positive weighing mass. Stone dust, the asphalt and
    // additive group, and reclaimed aggregate each have their own condition; any other material
    // needs a stored blend (A). Apart from the one-label setting, a label needs a recycled mix and
    // labelsAllowed.
    auto labelled = [&](const TIGenbaHaigoHyoRow &row) {
        const QString name = row.IName.str();
        if (everyRow)
            return positive(row.IKeijuryo.str());
        if (SameName(name, D.IsikoKikaku[0].ISikoName.str()) || SameName(name, D.IsikoKikaku[1].ISikoName.str()))
            return dusts > 1 && r && labelsAllowed;
        if (!r)
            return false;
        if (SameName(name, D.AsKikaku.AsfaltName.str()) || SameName(name, D.KaisituKikaku[0].kaisituName.str()) ||
            SameName(name, D.SaiseiTenkaKikaku.TenkaName.str()) || SameName(name, D.KaisituKikaku[1].kaisituName.str()))
            return t.IRuikeiAs == 0 && labelsAllowed;
        if (SameName(name, D.SaikotuKikaku[0].SaikotuName.str()) || SameName(name, D.SaikotuKikaku[1].SaikotuName.str()))
            return t.IRuikeiSaiseiNomi == 1 && labelsAllowed;
        return !row.IHaigoA.isEmpty() && labelsAllowed;
    };

    for (size_t i = 0; i < rows.size(); ++i) {
        const int j = rows[i];
        const TIGenbaHaigoHyoRow &row = t.IRow[j];
        // Each row is split in two: figures go in the lower half, from mid to low, which leaves
        // the upper half free for the order label.
        const double top = 3.2 + 0.8 * double(i), mid = top + 0.4, low = top + 0.8;
        const QString title = rowTitle(D, row.IName.str());
        // The document shrinks a long title to the 2.0 cm cell, while the control keeps 10 pt. The
        // size is set back before the figures.
        b.size(control ? 10 : S.shrinkFont(title, 2.0));
        b.text(platform::Trim(title), 1, 2.5, top, 4.5, low);
        b.size(10);
        b.number(row.IHaigoA.str(), 4.5, mid, 6.5, low);
        if (r)
            b.number(row.IHaigoB.str(), 6.5, mid, 8.5, low);
        auto positiveOrDash = [&](const QString &v, double x1) {
            if (positive(v))
                b.number(v, x1, mid, x1 + 2, low);
            else
                b.text(QStringLiteral("-"), 1, x1, mid, x1 + 2, low);
        };
        positiveOrDash(row.IKongoHaigo.str(), 8.5);
        positiveOrDash(row.IKeijuryo.str(), 10.5);
        // Unlike the two columns before it, this one tests for empty text and not for a positive
        // value, so a stored "0" is printed as a number.
        if (!row.IKijuryo.isEmpty())
            b.number(row.IKijuryo.str(), 12.5, mid, 14.5, low);
        else
            b.text(QStringLiteral("-"), 1, 12.5, mid, 14.5, low, 1);
        if (labelled(row))
            b.text(QStringLiteral("「") + QString::number(D.IKeiryoJun.IJunban[j]) + QStringLiteral("」"), 0, 10.6,
                   top, 12.5, mid);
    }

    const double top = 3.2 + 0.8 * n;
    // The totals are printed as stored, not added up from the rows. The one for blend (B), k = 1,
    // appears only for a recycled mix, like its column.
    for (int k = 0; k < 5; ++k)
        if (k != 1 || r)
            b.number(t.IHyoGokei[k].str(), 4.5 + 2 * k, top + 0.4, 6.5 + 2 * k, top + 0.8);
    b.text(r ? QStringLiteral("⑥") : QString(), 1, 6.5, top, 7.5, top + 0.4);
    b.size(10);
}

} // namespace print
