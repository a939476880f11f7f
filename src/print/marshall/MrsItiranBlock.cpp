#include "print/marshall/MrsItiranBlock.h"

#include <algorithm>
#include <cmath>

#include "core/FullWidth.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "print/marshall/MrsHeadBand.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

namespace print {

namespace {

const char16_t *const kTestNo[10] = {u"１", u"２", u"３", u"４", u"５", u"６", u"７", u"８", u"９", u"１０"};

bool blank(const QString &s) { return s.trimmed().isEmpty(); }

// The values of the page head; drawn with the groups, so a page without a group shows none of them.
void printHead(CmSurface &S, const TIPData &D, bool recycled, bool control)
{
    const auto &M = D.IMrs;
    auto text = [&](const QString &s, int mode, double x1, double y1, double x2, double y2) {
        S.textCellFit(s, mode, float(x1), float(y1), float(x2), float(y2), 0);
    };
    QString name = GetPrintMei(D, D.KongoubutuName.str());
    if (recycled && ReadSettingString(QStringLiteral("SaikotsurituPrint")) == QLatin1String("True"))
        name += QStringLiteral("（配合率 ") + HanToZenText(GetSaiseiHaigoRitu(D)) + QStringLiteral(" ％）");
    text(name, 1, 6.5, 3, 15.5, 4);
    const bool atsu = !D.AtsuKeisu.str().isEmpty();
    const QString kongo = atsu ? D.AtsuKongoOndo.str() : M.IKongoOndo.str();
    const QString sime = atsu ? D.AtsuShimeOndo.str() : M.ISimekatameOndo.str();
    auto row = [&](const QString &label, const QString &value, const QString &unit, double y) {
        if (value.isEmpty())
            return;
        text(label, 3, 3.2, y, 5.2, y + 1);
        text(value, 1, 5.2, y, 9.2, y + 1);
        text(unit, 0, 9.2, y, 10.2, y + 1);
    };
    row(QStringLiteral("混合温度"), kongo.isEmpty() ? QString() : MrsOndoText(kongo), QStringLiteral("℃"), 4);
    row(QStringLiteral("締固温度"), sime.isEmpty() ? QString() : MrsOndoText(sime), QStringLiteral("℃"), 5);
    row(QStringLiteral("突固回数"), M.ISimekatameKaisu.str(), QStringLiteral("回"), 6);
    if (!M.ISikenOndo.str().isEmpty()) {
        text(QStringLiteral("試験温度"), 3, 11.4, 4, 14.4, 5);
        text(M.ISikenOndo.str(), 1, 14.4, 4, 16.4, 5);
        text(QStringLiteral("℃"), 1, 16.4, 4, 17.4, 5);
    }
    // The control always prints the density, a text that is no number as 0.
    const QString asHijyu = control
                                ? platform::FormatFloat(QStringLiteral("0.000"), StrToFloatOrZero(M.IAsHijyu.str()))
                                : MrsAsHijyuText(M.IAsHijyu.str());
    text(asHijyu, 1, 14.5, 5, 16.5, 6);
    S.unitWithPower(QStringLiteral("g/cm"), QStringLiteral("3"), 2, 16.4f, 5, 17.9f, 6, 8, 5, 5.5f);
    text(M.IRikikei[0].str(), 1, 14.5, 6, 16.5, 7);
}

} // namespace

QString MrsOndoText(const QString &s)
{
    const int p = s.indexOf(QLatin1Char('_'));
    if (p < 0)
        return s;
    if (p == 0)
        return platform::FloatToStr(GetRangeMax(s)) + QStringLiteral("以下");
    if (p == s.size() - 1)
        return platform::FloatToStr(GetRangeMin(s)) + QStringLiteral("以上");
    return platform::FloatToStr(GetRangeMin(s)) + QStringLiteral("～") + platform::FloatToStr(GetRangeMax(s));
}

QString MrsAsHijyuText(const QString &s)
{
    if (blank(s))
        return {};
    double v = 0;
    if (!TryStrToFloat(s.trimmed(), v))
        return QStringLiteral("-");
    return platform::FormatFloat(QStringLiteral("0.000"), v);
}

namespace {

// The two forms of the list: the current one with six specimens per content and the older one with five.
struct ListForm {
    int specimens = 6;
    bool older = false;
};

void drawList(CmSurface &S, const TIPData &D, const QString &fontmei, int Mode, ListForm form)
{
    const auto &M = D.IMrs;
    const bool control = S.target() == CmSurface::Target::PreviewControl;
    S.setFontName(fontmei);
    S.setFontSize(10);
    const int count = CountAsRyo(D);
    // A page never shows more than five contents, and a continuation page with nothing left shows none (the table
    // then closes under its heads rather than above them).
    const int n = std::clamp(Mode == 0 ? count : count - 5, 0, 5);
    // On the preview control the caliper columns follow the Marshall record's own switch on both pages, and the
    // standard layout has no S/F column; the older list has the standard layout only.
    const bool caliper = !form.older && !M.INogisu &&
                         (control ? M.IKyoSitaiPrint : (Mode == 0 ? D.ISMANogisuFivePrev : M.IKyoSitaiPrint));
    const bool sByF = !control && D.ISByFPrev;
    const MrsColumns cols = caliper ? MrsColumns::Caliper() : MrsColumns::Standard(sByF);
    const double R = caliper || sByF ? 20.5 : 19.5;
    const double H = 0.4 * (form.specimens + 1); // a content's block: its specimens and the averages
    const double B = 13 + H * n;
    auto G = [&](int i) { return 13 + H * (i - 1); };
    // The cells of these sheets are page positions.
    BlockDraw page(S, 0, 0);
    auto line = [&](double x1, double y1, double x2, double y2) { page.line(x1, y1, x2, y2); };
    auto text = [&](const QString &s, int mode, double x1, double y1, double x2, double y2, int vertical = 0) {
        page.text(s, mode, x1, y1, x2, y2, vertical);
    };
    auto sized = [&](double pt, auto fn) { AtFontSize(S, pt, fn); };

    // Rules.
    S.setPen(PenWeight::Frame);
    for (double y : {3.0, 7.5, 7.9, 13.0})
        line(2.5, y, R, y);
    for (int i = 1; i <= n; ++i)
        line(2.5, G(i) + H, R, G(i) + H);
    line(7.5, 2, 7.5, 3);
    const double titleRule = caliper ? 14.9 : 14.5;
    line(titleRule, 2, titleRule, 3);
    line(2.5, 12.2, R, 12.2);
    S.setPen(PenWeight::Thin);
    line(3.2, 4, 18.8, 4);
    for (double y : {5.0, 6.0, 7.0}) {
        line(3.2, y, 10.6, y);
        line(11.4, y, 18.8, y);
    }
    line(cols.X(0), 7.5, cols.X(0), B);
    // The control's table has rules only between its columns; its right edge is the page frame's.
    if (control)
        DrawMrsColumnRules(S, cols, 1, cols.K - 1, B);
    else
        DrawMrsColumnRules(S, cols, caliper ? 0 : 1, caliper ? 18 : 15, B);
    for (int i = 1; i <= n; ++i) {
        for (int r = 1; r <= form.specimens; ++r) {
            const double y = G(i) + 0.4 * r;
            const bool last = r == form.specimens;
            S.setPenStyle(last ? platform::PenStyle::Solid : platform::PenStyle::Dot);
            if (caliper)
                line(4.3, y, 20.5, y);
            else
                line(last ? 2.5 : cols.X(1), y, R, y);
        }
        S.setPenStyle(platform::PenStyle::Solid);
    }

    // Title, fixed labels, notes and the column heads.
    const bool recycled = RCheck(D);
    sized(15, [&] {
        text(QStringLiteral("マーシャル安定度試験結果一覧表"), 3, 8, 2, caliper ? 14.4 : 14, 3);
    });
    text(QStringLiteral("合材種別"), 3, 3.2, 3, 5.2, 4);
    text(recycled ? QStringLiteral("再生アス密度(Ａ)") : QStringLiteral("アス密度(Ａ)"), 3, 11.4, 5, 14.4, 6);
    text(QStringLiteral("力計の係数(Ｂ)"), 3, 11.4, 6, 14.4, 7);
    text(QStringLiteral("試験番号"), 3, 2.5, 8.5, cols.X(0), 11.7, 1);
    const QString noteA = recycled ? QStringLiteral("Ａ＝再生アス密度") : QStringLiteral("Ａ＝アス密度");
    const QString note1 = QStringLiteral("注－１    （１－⑦／⑧）×１００");
    const QString noteB = QStringLiteral("Ｂ＝力計の係数");
    if (form.older) {
        // Three note lines of 0.8 cm, from 0.4 cm under the table.
        const double N = B + 0.4;
        text(QStringLiteral("備考"), 3, 2.6, N, 3.8, N + 0.8);
        text(note1, 0, 4.5, N, 15.5, N + 0.8);
        text(noteA, 0, 4.5, N + 0.8, 10.5, N + 1.6);
        text(noteB, 0, 4.5, N + 1.6, 10.5, N + 2.4);
    } else if (control) {
        // Three note lines under one another, ending inside the 29 cm frame with five contents.
        text(QStringLiteral("備考"), 3, 2.6, B, 3.8, B + 0.5);
        text(note1, 0, 4.5, B, 15.5, B + 0.5);
        text(noteA, 0, 4.5, B + 0.7, 10.5, B + 1.2);
        text(noteB, 0, 4.5, B + 1.4, 10.5, B + 1.9);
    } else {
        text(QStringLiteral("備考"), 3, 2.6, B, 3.8, B + 0.5);
        text(note1, 0, 4.5, B, 15.5, B + 0.5);
        text(noteA, 0, 11, B, 14.5, B + 0.5);
        text(noteB, 0, 14.5, B, 18, B + 0.5);
    }
    MrsHeadInputs in = MrsHeadInputs::Of(D);
    in.control = control;
    DrawMrsHeadBand(S, cols, 7.5, in, MrsHeadStyle::ResultList);

    const bool rikikei = ReadSettingString(QStringLiteral("MrsRikikeiNotPrintFlg")) == QLatin1String("False");
    const double valueSize = caliper ? 9 : 10;
    for (int i = 1; i <= n; ++i) {
        const auto &g = M.IMrsData[Mode == 0 ? i - 1 : i + 4];
        sized(11, [&] {
            text(QString::fromUtf16(kTestNo[Mode == 0 ? i - 1 : i + 4]), 1, 2.5, G(i), cols.X(0), G(i) + H);
        });
        // The control draws the head values with every block, at the same places.
        if (i == 1 || control)
            printHead(S, D, recycled, control);
        if (caliper)
            text(g.IAsRyo.str(), 1, 3.5, G(i), 4.2, G(i) + H);
        else
            text(g.IAsRyo.str(), 1, 4.0, G(i) - 0.2, 5.0333, G(i) + H - 0.2);
        S.setFontSize(valueSize);
        DrawMrsTestValues(S, cols, G(i), g, rikikei, false, false, form.specimens);
        S.setFontSize(10);
    }
    S.setPen(PenWeight::Thin);
}

} // namespace

void PrintMrsItiran2(CmSurface &S, const TIPData &D, const QString &fontmei, int Mode)
{
    drawList(S, D, fontmei, Mode, ListForm{});
}

void PrintMrsItiran(CmSurface &S, const TIPData &D, const QString &fontmei, int Mode)
{
    drawList(S, D, fontmei, Mode, ListForm{5, true});
}

} // namespace print
