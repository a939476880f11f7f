#include "print/summary/SummaryMarshall.h"

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "platform/DelphiFormat.h"
#include "print/draw/PlDraw.h"
#include "print/frame/RecordCounts.h"
#include "print/summary/SummaryPage.h"
#include "record/TIPData.h"

namespace print {

namespace {

const char16_t *const kMrsHeads[11] = {u"ｱｽﾌｧﾙﾄ量\\\\％", u"実際密度\\\\g/㎝",   u"理論密度\\\\g/㎝",
                                       u"ｱｽ容積率\\\\％",  u"空隙率\\\\％",      u"間隙率\\\\％",
                                       u"飽和度\\\\％",    u"安定度\\\\kN",      u"フロー値\\\\1/100㎝",
                                       u"Ｓ／Ｆ\\\\kN/ﾌﾛｰ値", u"残留安定度\\\\％"};
const char16_t *const kCaliperHead = u"実際密度\\\\ﾉｷﾞｽ g/㎝";

} // namespace

MarshallColumns MarshallColumnsOf(const TIPData &D, bool OnControl)
{
    MarshallColumns m;
    const bool hide = D.IZanryuAnteidoHide;
    if (OnControl) {
        m.layout = 3;
        m.property = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        if (!hide)
            m.property.push_back(10);
    } else if (BrevantoMrsAndNogisu(D)) {
        m.layout = 1;
        m.property = {0, 1, -1, 2, 3, 4, 5, 6, 7, 8};
        if (!hide)
            m.property.push_back(10);
    } else if (D.ISByFPrev) {
        m.layout = 2;
        m.property = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        if (!hide)
            m.property.push_back(10);
    } else {
        m.layout = 3;
        m.property = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        if (!hide)
            m.property.push_back(10);
    }
    m.width = 15.1f / float(m.property.size());
    return m;
}

void DrawMarshallFrame(SummaryPage &P)
{
    const MarshallColumns m = MarshallColumnsOf(P.D, P.OnControl());
    P.fontSize(9);
    P.text(QStringLiteral("【マーシャル試験性状値】"), 0, 2.5f, 22.804f, 19.5f, 23.172f);
    P.pen(3);
    P.rect(2.5f, 23.172f, 19.5f, 25.012f);
    P.pen(2);
    P.line(4.4f, 23.172f, 4.4f, 25.012f);
    P.rect(2.5f, 23.172f, 19.5f, 23.908f);
    P.pen(1);
    for (float y : {23.908f, 24.276f, 24.644f})
        P.line(2.5f, y, 19.5f, y);
    P.text(QStringLiteral("項目"), 1, 2.5f, 23.172f, 4.4f, 23.908f);
    P.fontSize(8);
    P.text(QStringLiteral("基準値"), 1, 2.5f, 23.908f, 4.4f, 24.276f);
    P.text(QStringLiteral("室内"), 1, 2.5f, 24.276f, 4.4f, 24.644f);
    P.text(QStringLiteral("プラント"), 1, 2.5f, 24.644f, 4.4f, 25.012f);
    const float w = m.width;
    for (size_t c = 0; c < m.property.size(); ++c) {
        const int d = m.property[c];
        const float x = 4.4f + float(c) * w;
        P.fontSize(m.layout == 1 ? 7.5 : 8);
        const QString head = QString::fromUtf16(d < 0 ? kCaliperHead : kMrsHeads[d]);
        if (d == 1 || d == 2 || d < 0) {
            // A density's unit with the raised "3" after it, in the lower of the head's two lines.
            const QStringList lines = head.split(QStringLiteral("\\\\"));
            P.text(lines.front(), 1, x, 23.172f, x + w, 23.54f);
            P.S.unitWithPower(lines.back(), QStringLiteral("3"), 1, x, 23.54f, x + w, 23.908f, 5, 23.44f, 23.77f);
        } else {
            P.text(head, 1, x, 23.172f, x + w, 23.908f);
        }
        P.line(x, 23.172f, x, 25.012f);
    }
    P.fontSize(10);
}

void DrawMarshallValues(SummaryPage &P)
{
    const TIPData &D = P.D;
    const MarshallColumns m = MarshallColumnsOf(D, P.OnControl());
    for (size_t c = 0; c < m.property.size(); ++c) {
        const int d = m.property[c];
        // Value cells are 1.5 cm wide from the column's left edge, but never past the frame.
        const float x1 = 4.4f + float(c) * m.width, x2 = std::min(x1 + 1.5f, 19.5f);
        P.fontSize(8);
        if (d < 0) {
            P.text(QStringLiteral("-"), 1, x1, 23.908f, x2, 24.276f);
            P.text(D.IMrs.IMrsData[9].IKyoJitumituHeikin.str(), 1, x1, 24.276f, x2, 24.644f);
            P.text(D.IMrs.IMrsData[11].IKyoJitumituHeikin.str(), 1, x1, 24.644f, x2, 25.012f);
        } else {
            P.spec(D.IMrsseijo.Kikakuti[d].str(), x1, 23.908f, x2, 24.276f);
            P.text(D.IMrsseijo.Situnai[d].str(), 1, x1, 24.276f, x2, 24.644f);
            P.text(D.IMrsseijo.Plant[d].str(), 1, x1, 24.644f, x2, 25.012f);
        }
        P.fontSize(10);
    }
}

namespace {

const float kSw = 15.1f / 13.0f;

float sx(int c) { return 4.4f + float(c) * kSw; }

// The heading of a site mix column named N: the print name of the material it names, or the material's own name
// when it has no print name (as the screen heads the column), so that no column stands without a heading. The
// control's sheet does not look the name up among the additive materials.
QString siteMixLabel(const TIPData &D, const QString &N, bool OnControl)
{
    const auto label = [&N](const auto &printName, const auto &name) {
        const QString p = printName.str();
        return !p.isEmpty() ? p : !name.isEmpty() ? name.str() : N;
    };
    if (N == QStringLiteral("新アスファルト"))
        return QStringLiteral("新ｱｽﾌｧﾙﾄ");
    for (int m = 0; m < 2; ++m)
        if (N == D.KaisituKikaku[m].kaisituName.str() || N == QStringLiteral("改質剤%1").arg(m + 1))
            return label(D.KaisituKikaku[m].PrintName, D.KaisituKikaku[m].kaisituName);
    if (N == D.SaiseiTenkaKikaku.TenkaName.str())
        return QStringLiteral("再生添加剤");
    for (const auto &s : D.IsikoKikaku)
        if (N == s.ISikoName.str())
            return label(s.PrintName, s.ISikoName);
    for (const auto &s : D.SaikotuKikaku)
        if (N == s.SaikotuName.str())
            return label(s.PrintName, s.SaikotuName);
    for (const auto &s : D.GanryoKikaku)
        if (N == s.GanryoName.str())
            return label(s.PrintName, s.GanryoName);
    if (!OnControl)
        for (const auto &s : D.TenkaZairyouKikaku)
            if (N == s.ZairyoName.str())
                return label(s.PrintName, s.ZairyoName);
    return N;
}

// The block's columns: twelve of materials and the total column.
constexpr int kSiteColumns = 12;
// Where the block stands on the sheet's first page.
constexpr float kSiteTop = 25.012f;

// The value rows and the heading row, counted from the block's heading at Top.
float siteRowY(float Top, int r) { return Top + 1.104f + 0.368f * float(r); }
float siteHeadY1(float Top) { return Top + 0.368f; }

// The stored entries of the final site mix a part of the block shows: part 0 the first twelve places of the stored
// table, part 1 those after them (a name left empty keeps its column empty).
int siteFirstEntry(int Part) { return Part == 0 ? 0 : kSiteColumns; }

bool siteNamed(const TIPData &D, int entry)
{
    return entry >= 0 && entry < 19 && !D.IGenbaHaigoSiken.BinName[entry].isEmpty();
}

} // namespace

bool SiteMixGoesOn(const TIPData &D)
{
    for (int e = kSiteColumns; e < 19; ++e)
        if (siteNamed(D, e))
            return true;
    return false;
}

float SiteMixHeight() { return 27.956f - kSiteTop; }

void DrawSiteMixFrame(SummaryPage &P, int Part, float Top)
{
    if (Top < 0)
        Top = kSiteTop;
    const float y1 = siteHeadY1(Top), y2 = siteRowY(Top, 0), bottom = siteRowY(Top, 5);
    // A block that goes on shows the total on its last part only; the first part's total column says where the
    // table goes on.
    const bool last = Part > 0 || !SiteMixGoesOn(P.D);
    P.fontSize(9);
    P.text(Part == 0 ? QStringLiteral("【最終現場配合表】") : QStringLiteral("【最終現場配合表】（続き）"), 0, 2.5f,
           Top, 19.5f, y1);
    P.pen(3);
    P.rect(2.5f, y1, 19.5f, bottom);
    P.pen(2);
    P.line(4.4f, y1, 4.4f, bottom);
    P.line(2.5f, y2, 19.5f, y2);
    P.pen(1);
    P.text(QStringLiteral("項目"), 1, 2.5f, y1, 4.4f, y2);
    for (int c = 0; c <= kSiteColumns; ++c)
        P.line(sx(c), y1, sx(c), bottom);
    if (last)
        P.text(QStringLiteral("合計"), 1, sx(kSiteColumns), y1, 19.5f, y2);
    else {
        P.fontSize(7);
        P.text(QStringLiteral("次頁へ"), 1, sx(kSiteColumns) + 0.05f, y1, 19.5f - 0.05f, y2);
    }
    const QString labels[5] = {QStringLiteral("骨材率(A)%"), QStringLiteral("骨材率(B)%"), QStringLiteral("全配合率 %"),
                               QStringLiteral("計量質量Kg"),
                               P.D.KirokuMoji && !P.OnControl() ? QStringLiteral("計量質量Kg")
                                                                : QStringLiteral("記録質量Kg")};
    P.fontSize(8);
    for (int r = 0; r < 5; ++r) {
        P.text(labels[r], 1, 2.5f, siteRowY(Top, r), 4.4f, siteRowY(Top, r) + 0.368f);
        P.line(2.5f, siteRowY(Top, r), 19.5f, siteRowY(Top, r));
    }
}

void DrawSiteMixValues(SummaryPage &P, int Part, float Top)
{
    if (Top < 0)
        Top = kSiteTop;
    const TIPData &D = P.D;
    const auto &G = D.IGenbaHaigoSiken;
    const bool recycled = RCheck(D);
    const bool control = P.OnControl();
    // The control's sheet: headings over the whole column, values in 8 point, and the recorded mass totalled on
    // its own (the printed document takes the weighed mass's sum for it).
    const float in = control ? 0.0f : 0.05f;
    auto rowY = [Top](int r) { return siteRowY(Top, r); };
    const float y1 = siteHeadY1(Top), y2 = rowY(0);
    // The sums run over every entry of the table, so that the total the last part shows is the sum of every
    // column printed on both parts.
    double S[5] = {0, 0, 0, 0, 0};
    const int first = siteFirstEntry(Part);
    for (int e = 0; e < 19; ++e) {
        if (!siteNamed(D, e))
            continue;
        const QString values[5] = {G.KotuzaiA[e].str(), G.KotuzaiB[e].str(), G.Zenhaigo[e].str(),
                                   G.Keijuryo[e].str(), G.Kijuryo[e].str()};
        const int c = e - first;
        const bool here = c >= 0 && c < kSiteColumns;
        if (here) {
            P.fontSize(7);
            P.text(siteMixLabel(D, G.BinName[e].str(), control), 1, sx(c) + in, y1, sx(c + 1) - in, y2);
        }
        P.fontSize(control ? 8 : 7.5);
        for (int r = 0; r < 5; ++r) {
            if (r == 1 && !recycled)
                continue;
            const QString t = values[r].isEmpty() ? QStringLiteral("-") : values[r];
            if (here)
                P.number(t, sx(c), rowY(r), sx(c + 1), rowY(r) + 0.368f);
            if (r < 4 || control)
                S[r] += StrToFloatOrZero(t);
        }
        if (!control)
            S[4] = S[3];
    }
    if (Part == 0 && SiteMixGoesOn(D))
        return;
    QString mask = QStringLiteral("0.00");
    if (D.ISaisyuGenbaHaigoCheck) {
        const int keta = StrToIntOrZero(ReadSettingString(QStringLiteral("Saisyu_keiryoketa")));
        mask = keta == 1 ? QStringLiteral("0.0") : keta == 2 ? QStringLiteral("0.00") : keta == 3 ? QStringLiteral("0.000")
                                                                                               : QStringLiteral("0");
    }
    const auto &totals = D.IGenbaHaigoHyo[1].IHyoGokei;
    for (int r = 0; r < 5; ++r) {
        if (S[r] <= 0)
            continue;
        const QString T = r < 3 ? platform::FormatFloat(mask, S[r]) : totals[r].str();
        // Every total in the size of the values beside it. A whole mass has no point to keep room for: it ends
        // where the points stand, as wide as it needs.
        P.fontSize(control ? 8 : 7.5);
        if (r >= 3 && !control && !T.contains(QLatin1Char('.'))) {
            P.fontSize(7); // the whole points the decimal-aligned values beside it come out in
            P.text(T, 2, sx(kSiteColumns) + 0.05f, rowY(r), (sx(kSiteColumns) + 19.5f) / 2, rowY(r) + 0.368f);
        } else
            P.number(T, sx(kSiteColumns), rowY(r), 19.5f, rowY(r) + 0.368f);
    }
}

void DrawQualityTests(SummaryPage &P)
{
    const TIPData &D = P.D;
    if (!D.IHinsituSeinouSikenCheck)
        return;

    // The chosen tests in their order, each a column: its name, specification and result, and for draindown with
    // both losses the two specifications and losses side by side.
    struct Column {
        QString name, spec, result, spec2, result2;
        bool halves = false;
    };
    std::vector<Column> columns;
    auto built = [](const QString &field, const QString &text) { return field.isEmpty() ? QStringLiteral("-") : text; };
    const bool control = P.OnControl();
    if (D.IETCCheck1 && !control)
        columns.push_back({D.IETCShikenName1.str(), built(D.IETCShikenKikaku1.str(), D.IETCShikenKikaku1.str()),
                           built(D.IETCShikenData1.str(), D.IETCShikenData1.str())});
    if (D.IETCCheck2 && !control)
        columns.push_back({D.IETCShikenName2.str(), built(D.IETCShikenKikaku2.str(), D.IETCShikenKikaku2.str()),
                           built(D.IETCShikenData2.str(), D.IETCShikenData2.str())});
    if (D.IWheelTrackingSikenCheck) {
        const QString k = D.IWheelTracking_Kikaku.str();
        columns.push_back(
            {QStringLiteral("ホイールトラッキング試験"),
             built(k, k + (D.IWheelTracking_KikakuType == 0 ? QStringLiteral("回/mm 以上") : QStringLiteral("回/mm 程度"))),
             built(D.IWheelTracking_DoutekiAnteido.str(),
                   QStringLiteral("動的安定度(DS)= ") + D.IWheelTracking_DoutekiAnteido.str() + QStringLiteral(" 回/mm"))});
    }
    if (D.ILabelingSikenCheck)
        columns.push_back({QStringLiteral("ラベリング試験"),
                           built(D.ILabeling_Kikaku.str(), D.ILabeling_Kikaku.str() + QStringLiteral("ｃ㎡以下")),
                           built(D.ILabeling_Suriheriryo.str(),
                                 QStringLiteral("磨耗量＝ ") + D.ILabeling_Suriheriryo.str() + QStringLiteral("ｃ㎡"))});
    if (D.ISuberiTeikouCheck)
        columns.push_back({QStringLiteral("すべり抵抗性"),
                           built(D.ISuberiTeikouKikaku.str(), D.ISuberiTeikouKikaku.str() + QStringLiteral("以上")),
                           built(D.ISuberiTeikouBPN.str(),
                                 QStringLiteral("すべり抵抗値＝ ") + D.ISuberiTeikouBPN.str() + QStringLiteral("BPN"))});
    if (D.IKimeHukasaCheck)
        columns.push_back({QStringLiteral("きめ深さ"),
                           built(D.IKimeHukasaKikaku.str(), D.IKimeHukasaKikaku.str() + QStringLiteral("以上")),
                           built(D.IKimeHukasaT.str(), QStringLiteral("きめ深さ＝ ") + D.IKimeHukasaT.str() + QStringLiteral("mm"))});
    if (D.IKantaburoCheck)
        columns.push_back({D.ITeionKantaburoCheck ? QStringLiteral("低温カンタブロ試験") : QStringLiteral("カンタブロ試験"),
                           built(D.IKantaburoKikaku.str(), D.IKantaburoKikaku.str() + QStringLiteral("％以下")),
                           built(D.IKantaburoSonsitu.str(),
                                 QStringLiteral("損失量＝ ") + D.IKantaburoSonsitu.str() + QStringLiteral("％"))});
    if (D.IDareCheck && !control) {
        const QString s1 = D.IDareSonsitu1.str(), s2 = D.IDareSonsitu2.str();
        const QString k1 = D.IDareKikaku1.str().isEmpty() ? QStringLiteral("-") : D.IDareKikaku1.str();
        const QString k2 = D.IDareKikaku2.str().isEmpty() ? QStringLiteral("-") : D.IDareKikaku2.str();
        auto loss = [](const QString &s) { return QStringLiteral("損失量＝ ") + s + QStringLiteral("％"); };
        if (!s1.isEmpty() && !s2.isEmpty())
            columns.push_back({QStringLiteral("ダレ試験"), k1, loss(s1), k2, loss(s2), true});
        else if (!s1.isEmpty())
            columns.push_back({QStringLiteral("ダレ試験"), k1, loss(s1)});
        else if (!s2.isEmpty())
            columns.push_back({QStringLiteral("ダレ試験"), k2, loss(s2)});
    }

    // The frame holds five columns of 3.02 cm; more tests share its width in narrower columns, so that every test
    // chosen is printed (their texts are fitted to the narrower cells).
    const int places = std::max(5, int(columns.size()));
    const float pitch = 15.1f / float(places);
    P.fontSize(8);
    P.text(QStringLiteral("【品質・性能試験】"), 0, 2.5f, 27.972f, 19.5f, 28.24f);
    P.pen(3);
    P.rect(2.5f, 28.26f, 19.5f, 29.11f);
    P.pen(2);
    P.line(2.5f, 28.543f, 19.5f, 28.543f);
    P.line(2.5f, 28.826f, 19.5f, 28.826f);
    P.line(4.4f, 28.26f, 4.4f, 29.11f);
    P.fontSize(7);
    P.text(QStringLiteral("試験項目"), 1, 2.5f, 28.26f, 4.4f, 28.543f);
    P.text(QStringLiteral("規格・基準値"), 1, 2.5f, 28.543f, 4.4f, 28.826f);
    P.text(QStringLiteral("性状値"), 1, 2.5f, 28.826f, 4.4f, 29.11f);
    for (int i = 1; i < places; ++i)
        P.line(4.4f + pitch * float(i), 28.26f, 4.4f + pitch * float(i), 29.11f);

    auto specCell = [&](const QString &t, float x1, float x2) {
        P.colored(t, SpecColorOf(t), 1, x1, 28.543f, x2, 28.826f);
    };
    for (size_t n = 0; n < columns.size(); ++n) {
        const Column &c = columns[n];
        // Draindown's halves part 1.5 cm into a column of the standard width.
        const float x = 4.4f + pitch * float(n), half = places == 5 ? 1.5f : pitch / 2;
        P.fontSize(6);
        P.text(c.name, 1, x, 28.26f, x + pitch, 28.543f);
        if (!c.halves) {
            specCell(c.spec, x, x + pitch);
            P.text(c.result, 1, x, 28.826f, x + pitch, 29.11f);
            continue;
        }
        specCell(c.spec, x, x + half);
        specCell(c.spec2, x + half, x + pitch);
        // The two losses share a row with no rule between them: each keeps half a millimetre from their common
        // edge, so that they never read as one.
        P.text(c.result, 1, x, 28.826f, x + half - 0.05f, 29.11f);
        P.text(c.result2, 1, x + half + 0.05f, 28.826f, x + pitch, 29.11f);
    }
    P.pen(1);
}

} // namespace print
