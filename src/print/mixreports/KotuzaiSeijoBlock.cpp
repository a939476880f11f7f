/*
 * Draws the table of aggregate properties with one column per filled material slot of the record.
 * Heights follow from one row count: sieve rows, three density rows, the property rows of the
 * layout, and two rows for origin and producer. Frame, rules and labels come first; then each
 * material becomes a Column whose props follow the order of the row labels, and one lambda draws
 * them. countColumns and the loops that fill the columns must accept the same slots, because
 * column width and group headings rest on that count.
 */
#include "print/mixreports/KotuzaiSeijoBlock.h"

#include <vector>

#include "core/Sieves.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "print/mixreports/BlockDraw.h"
#include "print/summary/SummaryMaterialFiles.h"
#include "record/TIPData.h"

namespace print {

namespace {

// The comparison is exact, including case: the callers below ask for "True" for the stone dust
// settings but "true" for PMA_SaiyoMitudo, so the spelling in each call matters.
bool kotuzaiSeijoBlockSetting(const char *name, const char *value)
{
    return ReadSettingString(QString::fromLatin1(name)) == QLatin1String(value);
}

bool skippedIsiko(const QString &name)
{
    return name.contains(QStringLiteral("回収")) && kotuzaiSeijoBlockSetting("ISHIKOKAISYUNOTPRINT", "True");
}

// Only a truly empty string turns into "-"; a text of blanks is kept as it is.
QString orDash(const QString &s) { return s.isEmpty() ? QStringLiteral("-") : s; }

// One material column: its title, its passing percentages (by sieve), the values of the property rows (row 0 = the
// first density row) and its origin and producer.
struct Column {
    QString title;
    std::vector<QString> ryudo; // 19 sieves
    std::vector<QString> props; // 3 densities + up to 10 properties; "" prints "-"
    QString santi, nonyusya;
};

// Keeps the stored order and the empty entries, so that the value of sieve number s stays at index
// s - 1, where drawColumn looks for it.
template <class Arr> std::vector<QString> sieveValues(const Arr &r)
{
    std::vector<QString> out;
    for (const auto &v : r)
        out.push_back(v.str());
    return out;
}

} // namespace

namespace {

// The material columns; the preview control's table lists every stone dust ("回収" ones included).
int countColumns(const TIPData &D, bool control)
{
    // Each test here has to mirror the skip test of the matching loop in PrintKotuzaiSeijo. If one
    // of them changes alone, the count no longer equals the number of columns built.
    int k = 0;
    for (const auto &s : D.SinkotuKikaku)
        k += !s.SinkotuName.str().isEmpty();
    for (const auto &s : D.SaikotuKikaku)
        k += !s.SaikotuName.str().isEmpty();
    for (const auto &s : D.IsikoKikaku)
        k += !s.ISikoName.str().isEmpty() && (control || !skippedIsiko(s.ISikoName.str()));
    for (const auto &s : D.GanryoKikaku)
        k += !s.GanryoName.str().isEmpty();
    // A mix without any named material still counts as one column.
    return k > 0 ? k : 1;
}

} // namespace

int CountSeijoZairyo(const TIPData &D) { return countColumns(D, false); }

void PrintKotuzaiSeijo(CmSurface &S, const TIPData &D, const QString &Fontmei, KotuzaiSeijoLayout layout, int N1,
                       int N2, double X, double Y)
{
    // The preview control's rendering has the first layout only, takes soundness and abrasion from the record
    // (not from the aggregate's file), lists every stone dust and always labels the old asphalt's penetration.
    const bool control = S.target() == CmSurface::Target::PreviewControl;
    const int L = control ? 1 : int(layout);
    // The third layout shifts the whole block up by 0.8, and headY then lowers its heading by 0.4,
    // so that the heading lands on the caption's line at 0.4 to 0.8.
    BlockDraw b(S, X, L == 3 ? Y - 0.8 : Y);
    b.start(Fontmei);

    const std::vector<int> sieves = ListedSieves(D);
    const int n = GradationTableRows(int(sieves.size())); // the sieve rows, some empty below a short 粒度規格
    // p is how many of the ten property labels are used, from the top: 7 ends at the abrasion
    // loss, 8 adds one row, 10 takes them all.
    const int p = L == 1 ? 7 : L == 2 ? 8 : 10;
    // Rows in order: n sieves, 3 densities, p properties, 2 for origin and producer. With n = 10
    // in the first layout m is 22, and the bottom edge B is 2.4 + 0.4 × 22 = 11.2.
    const int m = n + 3 + p + 2;
    const int k = countColumns(D, control);
    // At least five columns are ruled, so a mix of three materials leaves two empty ones at the
    // right. Five columns are 2.52 wide each, and any number of them fills the 12.6 between 3.9
    // and 16.5.
    const int nc = std::max(k, 5);
    const double w = 12.6 / nc;
    const double B = 2.4 + 0.4 * m;
    auto rowY = [](int r) { return 2.4 + 0.4 * r; };
    const bool recycled = RCheck(D);
    const bool zekkan = kotuzaiSeijoBlockSetting("PMA_SaiyoMitudo", "true");
    const bool hijyuMoji = kotuzaiSeijoBlockSetting("ISHIKOHIJYUMOJISET", "True");

    // Heading and caption.
    const double headY = L == 3 ? 0.4 : 0;
    b.text(QString::number(N1) + QStringLiteral("） 骨材性状"), 0, 0.7, headY, 3.5, headY + 0.4);
    b.text(QStringLiteral("表－") + QString::number(N2) + QStringLiteral("　使用材料の物理性状"), 1, 0, 0.4, 17, 0.8);

    // Frame and rules.
    b.pen(PenWeight::Frame);
    b.rect(1.2, 1.2, 16.5, B);
    b.pen(PenWeight::Rule);
    b.line(3.9, 1.2, 3.9, B);
    b.line(1.2, 2.4, 16.5, 2.4);
    b.line(1.2, rowY(n + 3 + p), 16.5, rowY(n + 3 + p));
    b.pen(PenWeight::Thin);
    b.line(1.2, 1.2, 3.9, 2.4);
    b.line(3.9, 1.6, 16.5, 1.6);
    // Rules inside the sieve group and the density group start at 1.9 and leave the strip from 1.2
    // unbroken for the vertical label; the others cross the full width. With n = 10, r = 1 to 9,
    // 11 and 12 start at 1.9. The rule at n + 3 + p is left out, as it is already drawn with the
    // heavier pen.
    for (int r = 1; r <= n + 2 + p; ++r) {
        const double x1 = (r < n || (r > n && r <= n + 2)) ? 1.9 : 1.2;
        b.line(x1, rowY(r), 16.5, rowY(r));
    }
    b.line(1.9, 2.4, 1.9, rowY(n + 3));

    if (recycled) {
        b.text(QStringLiteral("[注]"), 2, 2, B, 3.5, B + 0.4);
        b.text(QStringLiteral("再生骨材の骨材粒度は、アスファルト抽出後の粒度である"), 0, 3.6, B, 17, B + 0.4);
        b.text(QStringLiteral("また、最大密度は旧アスファルトを含んだ物である"), 0, L == 1 ? 3.6 : 4.6, B + 0.4,
               L == 1 ? 17 : 18, B + 0.8);
    }
    // The column rules start at 1.6, not at the frame's top, to leave the strip from 1.2 to 1.6
    // free for the group headings that span several columns.
    for (int c = 1; c <= nc; ++c)
        b.line(3.9 + c * w, 1.6, 3.9 + c * w, B);

    // Label columns.
    b.text(QStringLiteral("通過質量百分率％"), 1, 1.2, 2.4, 1.9, rowY(n), 1);
    b.size(10);
    b.text(QStringLiteral("項  目"), 0, 1.2, 1.8, 3.9, 2.2);
    b.text(QStringLiteral("骨  材"), 2, 1.2, 1.3, 3.9, 1.7);
    b.text(QStringLiteral("産地・生産者"), 1, 1.2, rowY(n + 3 + p), 3.9, B);
    // With oven-dry densities adopted the third density row has no label, and the new aggregate's
    // third density is replaced by "-" to match.
    const QString densityLabels[3] = {QStringLiteral("見掛"), zekkan ? QStringLiteral("絶乾") : QStringLiteral("表乾"),
                                      zekkan ? QString() : QStringLiteral("かさ")};
    for (int r = 0; r < 3; ++r)
        b.text(densityLabels[r], 3, 2, rowY(n + r), 3.8, rowY(n + r + 1));
    // The order fixes the meaning of props from index 3 on. A new row has to be inserted at the
    // same place in all four push_back lists below.
    const QString propLabels[10] = {QStringLiteral("吸水率(％)"),
                                    QStringLiteral("最大密度"),
                                    QStringLiteral("抽出アス量(％)"),
                                    control || D.AtsuKeisu.str().isEmpty() ? QStringLiteral("旧アス針入度")
                                                                : QStringLiteral("圧裂係数(MPa/mm)"),
                                    QStringLiteral("洗い損失量(％)"),
                                    QStringLiteral("安定性(％)"),
                                    QStringLiteral("ロサンゼルス減量(％)"),
                                    QStringLiteral("細長扁平(％)"),
                                    QStringLiteral("粘土塊量(％)"),
                                    QStringLiteral("軟石量(％)")};
    for (int q = 0; q < p; ++q)
        b.text(propLabels[q], 3, 1.25, rowY(n + 3 + q), 3.85, rowY(n + 4 + q));

    // Sieve labels: micrometres at 1 mm and below (the pan reads "0"), the series text above.
    bool micro = true;
    for (int s = 0; s < int(sieves.size()); ++s) {
        const int sv = sieves[size_t(s)];
        const double v = GetFuruimeValue(sv);
        // A sieve of 0.6 is labelled "600", one of 2.36 keeps its own text from GetFuruimeStr.
        if (v <= 1)
            b.text(platform::FormatFloat(QStringLiteral("0"), v * 1000), 2, 2, rowY(s), 3.2, rowY(s + 1));
        else
            b.number(GetFuruimeStr(sv), 2, rowY(s), 3.2, rowY(s + 1));
        // The unit stands only where it begins to apply: millimetres beside the first sieve when
        // that is above 1 mm, micrometres beside the first sieve at or below 1 mm. The flag stops
        // it from repeating.
        if (s == 0 && v > 1)
            b.text(QStringLiteral("㎜"), 1, 3.2, rowY(s), 3.8, rowY(s + 1));
        else if (micro && v <= 1) {
            b.text(QStringLiteral("μm"), 1, 3.2, rowY(s), 3.8, rowY(s + 1));
            micro = false;
        }
    }

    // Material columns, in the order stone dust, pigment, new aggregate, recycled aggregate.
    const QString dash = QStringLiteral("-");
    std::vector<Column> cols;
    for (int j = 0; j < 2; ++j) {
        const auto &kk = D.IsikoKikaku[j];
        const auto &dd = D.ISikoData[j];
        if (kk.ISikoName.str().isEmpty() || (!control && skippedIsiko(kk.ISikoName.str())))
            continue;
        // The dash has to be put in before the "(比重)" prefix, because a prefixed text is never
        // empty and orDash in drawColumn would no longer catch it.
        const QString t0 = orDash(dd.Sikenti[0].str());
        cols.push_back({kk.PrintName.str(), sieveValues(dd.Ryudo),
                        {hijyuMoji ? QStringLiteral("(比重)") + t0 : t0, dash, dash,
                         QStringLiteral("(水分)") + dd.Sikenti[1].str(), dash, dash, dash, dash, dash, dash, dash, dash,
                         dash},
                        kk.Santi.str(), kk.Nonyusya.str()});
    }
    for (int j = 0; j < 3; ++j) {
        const auto &kk = D.GanryoKikaku[j];
        const auto &dd = D.GanryoData[j];
        if (kk.GanryoName.str().isEmpty())
            continue;
        // A pigment's two test values go to the first and the third density row; the second
        // density and all properties read "-".
        cols.push_back({kk.PrintName.str(), sieveValues(dd.Ryudo),
                        {dd.Sikenti[0].str(), dash, dd.Sikenti[1].str(), dash, dash, dash, dash, dash, dash, dash,
                         dash, dash, dash},
                        kk.Santi.str(), kk.Nonyusya.str()});
    }
    for (int j = 0; j < 7; ++j) {
        const auto &kk = D.SinkotuKikaku[j];
        const auto &dd = D.SinkotuData[j];
        const QString name = kk.SinkotuName.str();
        if (name.isEmpty())
            continue;
        const auto h = dd.Hiduke;
        // The test values of the aggregate's own file are read only for the rows this layout prints.
        cols.push_back({kk.PrintName.str(), sieveValues(dd.Ryudo),
                        {dd.Sikenti[0].str(), dd.Sikenti[1].str(), zekkan ? dash : dd.Sikenti[2].str(),
                         dd.Sikenti[3].str(), dash, dash, dash, dash,
                         control ? dd.Sikenti[4].str() : GetAnteido(name, h),
                         control ? dd.Sikenti[5].str() : GetLosGen(name, h),
                         p >= 8 ? GetHenpei(name, h) : QString(), p >= 10 ? GetNendokai(name, h) : QString(),
                         p >= 10 ? GetNanseki(name, h) : QString()},
                        kk.Santi.str(), kk.Nonyusya.str()});
    }
    // U marks the border between the two groups: stone dust, pigment and new aggregate lie before
    // it, recycled aggregate from it on. The recycled loop must therefore stay last.
    const int U = int(cols.size());
    for (int j = 0; j < 2; ++j) {
        const auto &kk = D.SaikotuKikaku[j];
        const auto &dd = D.SaikotuData[j];
        if (kk.SaikotuName.str().isEmpty())
            continue;
        // The stored order differs from the row order: value 2 is the maximum density, 0 the
        // extracted asphalt, 1 the penetration or coefficient, and 3 the washing loss.
        cols.push_back({kk.PrintName.str(), sieveValues(dd.Ryudo),
                        {dash, dash, dash, dash, dd.Sikenti[2].str(), dd.Sikenti[0].str(), dd.Sikenti[1].str(),
                         dd.Sikenti[3].str(), dash, dash, dash, dash, dash},
                        kk.Santi.str(), kk.Nonyusya.str()});
    }

    auto drawColumn = [&](int c) {
        const Column &col = cols[size_t(c)];
        const double x1 = 3.9 + c * w, x2 = x1 + w;
        b.text(col.title, 1, x1, 1.6, x2, 2.4);
        // Sieve numbers count from 1 while ryudo counts from 0, so sieve 3 reads ryudo[2]. Rows
        // between the last listed sieve and n keep their rules but get no value.
        for (int s = 0; s < int(sieves.size()); ++s)
            b.number(col.ryudo[size_t(sieves[size_t(s)] - 1)], x1, rowY(s), x2, rowY(s + 1));
        for (int r = 0; r < 3 + p; ++r)
            b.number(orDash(col.props[size_t(r)]), x1, rowY(n + r), x2, rowY(n + r + 1));
        // Origin and producer are set smaller to fit the column; the size must go back to 10 for
        // the values of the next column.
        b.size(8);
        b.text(orDash(col.santi), 1, x1, rowY(n + 3 + p), x2, rowY(n + 4 + p));
        b.text(orDash(col.nonyusya), 1, x1, rowY(n + 4 + p), x2, B);
        b.size(10);
    };
    for (int c = 0; c < U; ++c)
        drawColumn(c);
    if (U > 0) {
        b.line(3.9 + U * w, 1.2, 3.9 + U * w, 1.6);
        b.text(QStringLiteral("新骨材"), 1, 3.9, 1.2, 3.9 + U * w, 1.6);
    }
    // The heading spans from U to k, which relies on k being the number of columns built above.
    if (recycled) {
        b.text(QStringLiteral("再生骨材"), 1, 3.9 + U * w, 1.2, 3.9 + k * w, 1.6);
        b.line(3.9 + k * w, 1.2, 3.9 + k * w, 1.6);
    }
    for (int c = U; c < int(cols.size()); ++c)
        drawColumn(c);
    b.size(10);
}

} // namespace print
