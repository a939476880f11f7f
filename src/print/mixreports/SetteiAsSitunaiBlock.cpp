#include "print/mixreports/SetteiAsSitunaiBlock.h"

#include <algorithm>

#include "calc/mix/TSaiyoHijyu.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/WholeSettings.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "print/draw/Paragraph.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

namespace print {

using platform::FormatFloat;

QString RironMaxOf(double sum, double sigmaK)
{
    return sigmaK > 0 ? FormatFloat(QStringLiteral("0.000"), sum / sigmaK) : QString();
}

namespace {

double val(const QString &s) { return StrToFloatOrZero(s); }
bool named(const QString &s) { return !platform::Trim(s).isEmpty(); }

// The counts the frame is laid out from: a the new aggregates with stone dusts and pigments, b the recycled
// aggregates, c the registered parts of the mix's asphalt.
struct Counts {
    int a = 0, b = 0, c = 0;
    int T() const { return a + b + c; }
};

Counts countRows(const TIPData &D)
{
    const auto &s = D.ISitunai;
    Counts n;
    for (const auto &p : s.IIsiko)
        n.a += named(p.Name.str());
    for (const auto &p : s.IGanryo)
        n.a += named(p.Name.str());
    for (const auto &p : s.ISinkotu)
        n.a += named(p.Name.str());
    for (const auto &p : s.ISaikotu)
        n.b += named(p.Name.str());
    for (const QString &name : {D.AsKikaku.AsfaltName.str(), D.KaisituKikaku[0].kaisituName.str(),
                                D.KaisituKikaku[1].kaisituName.str(), D.SaiseiTenkaKikaku.TenkaName.str(),
                                D.TenkaZairyouKikaku[0].ZairyoName.str(), D.TenkaZairyouKikaku[1].ZairyoName.str(),
                                D.TenkaZairyouKikaku[2].ZairyoName.str()})
        n.c += name.isEmpty() ? 0 : 1;
    return n;
}

// One aggregate entry of the table: its name, outer and inner percentage.
struct Entry {
    QString name, soto, uti;
};

std::vector<Entry> aggregates(const TIPData &D)
{
    std::vector<Entry> out;
    const auto &s = D.ISitunai;
    for (const auto &p : s.IIsiko)
        out.push_back({p.Name.str(), p.Soto.str(), p.Uti.str()});
    for (const auto &p : s.IGanryo)
        out.push_back({p.Name.str(), p.Soto.str(), p.Uti.str()});
    for (const auto &p : s.ISinkotu)
        out.push_back({p.Name.str(), p.Soto.str(), p.Uti.str()});
    std::erase_if(out, [](const Entry &e) { return !named(e.name); });
    return out;
}

// The rows of the mix's asphalt block in order: the new asphalt always, then the additive materials, modifiers and
// the recycling additive that are registered (the recycled mix prints the additive materials last).
struct AsRow {
    QString print; // the printed name
    QString soto, uti;
    QString densityName;
    QString blendName; // the name the set-asphalt blend is looked up by ("" none)
    enum Kind { Asphalt, Tenzai, Kaisitu, Saiten } kind;
};

std::vector<AsRow> asphaltRows(const TIPData &D, bool recycled)
{
    const auto &s = D.ISitunai;
    std::vector<AsRow> asphalt{{QStringLiteral("新アスファルト"), s.IAsfalt.Soto.str(), s.IAsfalt.Uti.str(),
                                s.IAsfalt.Name.str(), QString(), AsRow::Asphalt}};
    std::vector<AsRow> tenzai, rest;
    for (int k = 0; k < 3; ++k) {
        const QString reg = D.TenkaZairyouKikaku[k].ZairyoName.str();
        if (!reg.isEmpty())
            tenzai.push_back({GetPrintMei(D, reg), s.ITenzai[k].Soto.str(), s.ITenzai[k].Uti.str(),
                              s.ITenzai[k].Name.str(), reg, AsRow::Tenzai});
    }
    for (int k = 0; k < 2; ++k) {
        const QString reg = D.KaisituKikaku[k].kaisituName.str();
        if (!reg.isEmpty())
            rest.push_back({GetPrintMei(D, reg), s.IKaisitu[k].Soto.str(), s.IKaisitu[k].Uti.str(),
                            s.IKaisitu[k].Name.str(), QString(), AsRow::Kaisitu});
    }
    const QString tenka = D.SaiseiTenkaKikaku.TenkaName.str();
    if (!tenka.isEmpty())
        rest.push_back({GetPrintMei(D, tenka), s.ISaiten.Soto.str(), s.ISaiten.Uti.str(), s.ISaiten.Name.str(), tenka,
                        AsRow::Saiten});
    if (recycled) {
        asphalt.insert(asphalt.end(), rest.begin(), rest.end());
        asphalt.insert(asphalt.end(), tenzai.begin(), tenzai.end());
    } else {
        asphalt.insert(asphalt.end(), tenzai.begin(), tenzai.end());
        asphalt.insert(asphalt.end(), rest.begin(), rest.end());
    }
    return asphalt;
}

void setteiAsSitunaiBlockHeading(BlockDraw &b, int N1, int N2)
{
    b.text(QString::number(N1) + QStringLiteral("）設定アスファルト量における室内配合"), 0, 0, 0, 15, 0.4);
    b.text(QStringLiteral("表－") + QString::number(N2) + QStringLiteral("　設定アスファルト量における室内配合"), 1, 0,
           0.8, 17, 1.2);
}

// The heads of the density and K columns from x, and the labels of the ΣK and density rows below the table.
void densityHeads(BlockDraw &b, double x, double F, double totalTop, double G)
{
    b.text(QStringLiteral("計算に用いる"), 1, x, 1.6, x + 2, 2.2);
    b.text(QStringLiteral("密　度"), 1, x, 2.2, x + 2, F);
    b.text(QStringLiteral("Ｋ"), 1, x + 2, 1.6, x + 4, 2.2);
    b.text(QStringLiteral("(内割/計算密度)"), 1, x + 2, 2.2, x + 4, F);
    b.text(QStringLiteral("ΣＫ"), 1, x, totalTop, x + 2, G);
    b.text(QStringLiteral("理論最大密度"), 1, x, G, x + 2, G + 0.8);
}

// The vertical label of a block of rows.
void blockLabel(BlockDraw &b, const QString &s, double x1, double y1, double x2, double y2)
{
    const double size = platform::Trunc(b.S.fontSize());
    b.size(8);
    b.text(s, 3, x1, y1, x2, y2, 1);
    b.size(size);
}

} // namespace

void PrintSetteiAsSitunai(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y)
{
    Counts n = countRows(D);
    if (n.a == 0)
        n.a = 5;
    if (n.b == 0)
        n.b = 2;
    if (n.c == 0)
        n.c = 2;
    // The new asphalt row is printed even without a registered asphalt: the block keeps a row for every row.
    const std::vector<AsRow> asRows = asphaltRows(D, true);
    n.c = std::max(n.c, int(asRows.size()));
    const int a = n.a, bb = n.b, T = n.T();
    const double F = 2.8, G = F + 0.8 * (T + 1);
    const auto rowTop = [F](int r) { return F + 0.8 * r; };

    BlockDraw b(S, X, Y);
    b.start(Fontmei);
    setteiAsSitunaiBlockHeading(b, N1, N2);

    // The shading colour; without a readable setting the colour the settings window starts with (yellow), never
    // black, which would hide the values printed on it.
    // The brush colour of the surface is not readable on both outputs; white is what every block leaves.
    S.setBrushColor(ReadWholeSetting(QStringLiteral("GraphColorMrs"), 65535));
    b.fill(7.5, rowTop(a), 8.5, rowTop(a + bb));
    b.fill(10, rowTop(a), 11, rowTop(a + bb));
    b.fill(6, rowTop(a + bb), 11, rowTop(T));
    S.setBrushColor(0xFFFFFF);

    b.pen(PenWeight::Frame);
    b.rect(1, 1.6, 15, G);
    b.rect(11, G, 15, G + 0.8);
    b.pen(PenWeight::Rule);
    b.line(1, F, 15, F);
    b.line(11, 1.6, 11, G);
    b.line(13, 1.6, 13, G + 0.8);
    for (int r : {a, a + bb, T})
        b.line(1, rowTop(r), 15, rowTop(r));
    b.line(1, F, 1, rowTop(T));
    b.line(2, F, 2, rowTop(T));
    b.line(6, 1.6, 6, G);
    b.line(8.5, 1.6, 8.5, G);
    b.line(1, 1.6, 6, F);
    b.line(7.5, rowTop(a), 7.5, rowTop(T));
    b.line(10, rowTop(a), 10, rowTop(T));
    b.pen(PenWeight::Thin);
    for (int i = 1; i < a; ++i)
        b.line(2, rowTop(i), 15, rowTop(i));
    for (int i = a + 1; i < a + bb; ++i)
        b.line(2, rowTop(i), 15, rowTop(i));
    for (int i = a + bb + 1; i < T; ++i)
        for (auto [x1, x2] : {std::pair{2.0, 6.0}, {7.5, 8.5}, {10.0, 11.0}, {11.0, 15.0}})
            b.line(x1, rowTop(i), x2, rowTop(i));

    b.text(QStringLiteral("外　割\\\\（％）"), 1, 6, 1.6, 8.5, F);
    b.text(QStringLiteral("内　割\\\\（％）"), 1, 8.5, 1.6, 11, F);
    b.text(QStringLiteral("材　料"), 1, 1, 2.2, 2.5, F);
    b.text(QStringLiteral("配　合"), 1, 4.5, 1.6, 6, 2.2);
    densityHeads(b, 11, F, rowTop(T), G);
    blockLabel(b, QStringLiteral("新骨材"), 1, F + 0.16 * a, 2, F + 0.64 * a);
    blockLabel(b, bb == 2 ? QStringLiteral("再生骨材") : QStringLiteral("再生\\\\骨材"), 1.1, rowTop(a) + 0.1, 1.9,
               rowTop(a + bb) - 0.1);
    blockLabel(b, n.c == 1 ? QStringLiteral("再生\\\\アス量") : QStringLiteral("再生アス量"), 1.1, rowTop(a + bb) + 0.1,
               1.9, rowTop(T) - 0.1);

    b.size(10);
    double sigmaK = 0;
    auto densityAndK = [&](int r, const QString &name, double share, bool dashZero) {
        const QString k = dashZero && share == 0 ? QStringLiteral("-") : TSaiyoHijyu::GetK(D, name, share);
        b.number(TSaiyoHijyu::GetHijyu(D, name), 11, rowTop(r), 13, rowTop(r + 1));
        b.number(k, 13, rowTop(r), 15, rowTop(r + 1));
        sigmaK += val(k);
    };
    int j = 0;
    for (const Entry &e : aggregates(D)) {
        if (j >= a)
            break;
        b.text(GetPrintMei(D, e.name), 1, 2.1, rowTop(j), 5.9, rowTop(j + 1));
        b.number(e.soto, 6, rowTop(j), 8.5, rowTop(j + 1));
        b.number(e.uti, 8.5, rowTop(j), 11, rowTop(j + 1));
        densityAndK(j, e.name, val(e.uti), false);
        ++j;
    }
    j = a;
    for (const auto &p : D.ISitunai.ISaikotu) {
        if (!named(p.Name.str()) || j >= a + bb)
            continue;
        b.text(GetPrintMei(D, p.Name.str()), 1, 2.1, rowTop(j), 5.9, rowTop(j + 1));
        b.number(p.Soto.str(), 6, rowTop(j), 7.5, rowTop(j + 1));
        b.text(p.ChusyutuSoto.str(), 1, 7.5, rowTop(j), 8.5, rowTop(j + 1));
        b.number(p.Uti.str(), 8.5, rowTop(j), 10, rowTop(j + 1));
        b.text(p.ChusyutuUti.str(), 1, 10, rowTop(j), 11, rowTop(j + 1));
        densityAndK(j, p.Name.str(), val(p.Uti.str()) + val(p.ChusyutuUti.str()), false);
        ++j;
    }
    j = a + bb;
    for (const AsRow &r : asRows) {
        if (j >= T)
            break;
        const bool tenzai = r.kind == AsRow::Tenzai;
        b.text(r.print, 1, 2.1, rowTop(j), 5.9, rowTop(j + 1));
        b.text(tenzai && r.soto.isEmpty() ? QStringLiteral("-") : r.soto, 1, 7.5, rowTop(j), 8.5, rowTop(j + 1));
        b.text(tenzai && val(r.uti) == 0 ? QStringLiteral("-") : r.uti, 1, 10, rowTop(j), 11, rowTop(j + 1));
        densityAndK(j, r.densityName, val(r.uti), tenzai);
        ++j;
    }
    const auto &s = D.ISitunai;
    b.number(TwoOrMoreDecimals(s.ISaiAsRyo[0].str()), 6, rowTop(T - 1), 7.5, rowTop(T));
    b.number(TwoOrMoreDecimals(s.ISaiAsRyo[1].str()), 8.5, rowTop(T - 1), 10, rowTop(T));
    b.number(TwoOrMoreDecimals(s.IGokei[0].str()), 6, rowTop(T), 8.5, G);
    b.number(TwoOrMoreDecimals(s.IGokei[1].str()), 8.5, rowTop(T), 11, G);
    b.number(FormatFloat(QStringLiteral("0.000"), sigmaK), 13, rowTop(T), 15, G);
    b.number(RironMaxOf(100, sigmaK), 13, G, 15, G + 0.8);

    QString note = QStringLiteral("　　 再生アス量は、旧アス＋新アス");
    // The binder total includes every modifier's share, so the note names them as soon as the mix has one.
    if (!s.IKaisitu[0].Name.isEmpty() || !s.IKaisitu[1].Name.isEmpty())
        note += QStringLiteral("＋改質剤");
    if (!s.ISaiten.Name.isEmpty())
        note += QStringLiteral("＋再生用添加剤");
    note += QStringLiteral("の合計値。");
    // The preview control sets the notes under the density box, the printed document beside it, where they end
    // before the box's rule.
    const bool under = S.target() == CmSurface::Target::PreviewControl;
    const double noteTop = under ? G + 0.8 : G + 0.3, noteRight = under ? 15.5 : 10.9;
    // The two lines of the note at one size: the one at which both fit.
    const QString first = QStringLiteral("[注] 再生骨材中の網掛部分は、骨材中の旧アス分を示す。");
    b.size(CommonLineSize(S, {first, note}, ParagraphMeasure(1, float(noteRight)), 5));
    b.text(first, 0, 1, noteTop, noteRight, noteTop + 0.4);
    b.text(note, 0, 1, noteTop + 0.4, noteRight, noteTop + 0.8);
    b.size(10);
    b.pen(PenWeight::Thin);
}

namespace {

// Both forms for a new-material mix; fa: the F/A form with the set blend ratios.
void printNewMaterial(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y,
                      bool fa)
{
    Counts n = countRows(D);
    const std::vector<AsRow> asRows = asphaltRows(D, false);
    n.c = std::max(n.c, int(asRows.size()));
    const int a = n.a, bb = n.b, T = n.T();
    const double F = 2.8, G = F + 0.8 * (T + 1);
    const auto rowTop = [F](int r) { return F + 0.8 * r; };
    const double split = fa ? 5.1 : 6.0;       // the rule right of the names
    const double uti1 = fa ? 6.8 : 6.0;        // the percentage cell
    const double nameRight = fa ? 5.1 : 5.9;

    BlockDraw b(S, X, Y);
    b.start(Fontmei);
    setteiAsSitunaiBlockHeading(b, N1, N2);
    b.pen(PenWeight::Frame);
    b.rect(1, 1.6, 12.5, G);
    b.rect(8.5, G, 12.5, G + 0.8);
    b.pen(PenWeight::Thin);
    b.line(1, F, 12.5, F);
    b.line(8.5, 1.6, 8.5, G);
    b.line(10.5, 1.6, 10.5, G + 0.8);
    b.line(1, rowTop(a), 12.5, rowTop(a));
    b.line(1, rowTop(a + bb), 12.5, rowTop(a + bb));
    for (int i = 0; i <= n.c; ++i)
        b.line(1, rowTop(a + bb + i), 12.5, rowTop(a + bb + i));
    b.line(1, F, 1, rowTop(T));
    b.line(2, F, 2, rowTop(a));
    b.line(split, 1.6, split, G);
    if (fa)
        b.line(6.8, 1.6, 6.8, G);
    b.line(1, 1.6, split, F);
    for (int i = 1; i < a; ++i)
        b.line(2, rowTop(i), 12.5, rowTop(i));
    for (int i = 1; i < bb; ++i)
        b.line(2, rowTop(a + i), 12.5, rowTop(a + i));

    const double size = platform::Trunc(S.fontSize());
    if (fa) {
        b.size(9);
        b.text(QStringLiteral("全配合率\\\\（％）"), 1, 6.8, 1.6, 8.5, F);
        b.text(QStringLiteral("骨材配合率\\\\（％）"), 1, 5.1, 1.6, 6.8, F);
        b.size(size);
    } else
        b.text(QStringLiteral("配合率\\\\（％）"), 1, 6, 1.6, 8.5, F);
    b.text(QStringLiteral("材　料"), 1, 1, 2.2, 2.5, F);
    b.text(QStringLiteral("配　合"), 1, fa ? 3.7 : 4.5, 1.6, fa ? 5.2 : 6, 2.2);
    densityHeads(b, 8.5, F, rowTop(T), G);
    if (a > 0)
        blockLabel(b, QStringLiteral("新骨材"), 1, F + 0.16 * a, 2, F + 0.64 * a);

    b.size(10);
    double sigmaK = 0, sigmaU = 0, sigmaB = 0;
    int blendDecimals = 0; // of the finest set blend ratio printed
    // The set blend ratio of a material: the first row of the set-asphalt blend grid with its name.
    const auto setBlend = [&D](const QString &name) -> std::pair<bool, QString> {
        for (const auto &row : D.ISetASKotuhaigo.IGrid1)
            if (SameName(row[0].str(), name))
                return {true, row[1].str()};
        return {false, QString()};
    };
    const auto row = [&](int r, const QString &print, const QString &uti, const QString &densityName, bool dashZero,
                         const QString &blendName, double kLeft) {
        const double u = val(uti);
        const QString density = TSaiyoHijyu::GetHijyu(D, densityName);
        const QString k = TSaiyoHijyu::GetK(D, densityName, u);
        const bool dash = dashZero;
        b.text(print, 1, 2.1, rowTop(r), nameRight, rowTop(r + 1));
        b.text(dash && u == 0 ? QStringLiteral("-") : uti, 1, uti1, rowTop(r), 8.5, rowTop(r + 1));
        b.text(dash && val(density) == 0 ? QStringLiteral("-") : density, 1, 8.5, rowTop(r), 10.5, rowTop(r + 1));
        b.text(dash && val(k) == 0 ? QStringLiteral("-") : k, 1, kLeft, rowTop(r), 12.5, rowTop(r + 1));
        sigmaK += val(k);
        sigmaU += u;
        if (fa && !blendName.isEmpty()) {
            const auto [found, ratio] = setBlend(blendName);
            if (found) {
                b.text(ratio, 1, 5.1, rowTop(r), 6.8, rowTop(r + 1));
                sigmaB += val(ratio);
                blendDecimals = std::max(blendDecimals, GetDecimalCount(ratio));
            }
        }
    };
    int j = 0;
    for (const Entry &e : aggregates(D))
        row(j++, GetPrintMei(D, e.name), e.uti, e.name, false, e.name, 10.5);
    // Recycled aggregates named in the record take the rows the frame reserves for them, empty.
    j = a + bb;
    for (const AsRow &r : asRows) {
        if (j >= T)
            break;
        row(j++, r.print, r.uti, r.densityName, r.kind == AsRow::Tenzai, r.blendName,
            r.kind == AsRow::Saiten ? 11.5 : 10.5);
    }
    b.text(TwoOrMoreDecimals(D.ISitunai.IGokei[1].str()), 1, uti1, rowTop(T), 8.5, G);
    b.size(10);
    if (fa)
        b.text(TwoOrMoreDecimals(sigmaB, blendDecimals), 1, 5.1, rowTop(T), 6.8, G);
    b.text(FormatFloat(QStringLiteral("0.000"), sigmaK), 1, 10.5, rowTop(T), 12.5, G);
    bool tenzai = false;
    for (const auto &t : D.TenkaZairyouKikaku)
        tenzai = tenzai || !t.ZairyoName.isEmpty();
    b.text(RironMaxOf(tenzai ? sigmaU : 100, sigmaK), 1, 10.5, G, 12.5, G + 0.8);
    b.size(10);
    b.pen(PenWeight::Thin);
}

} // namespace

void PrintSetteiAsVSitunai(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y)
{
    printNewMaterial(S, D, Fontmei, N1, N2, X, Y, false);
}

void PrintSetteiAsVSitunaiAsSettei(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X,
                                   double Y)
{
    printNewMaterial(S, D, Fontmei, N1, N2, X, Y, true);
}

} // namespace print
