/*
 * Holds what the blocks of the sheet share and wraps the drawing calls of the surface. Font size,
 * pen and colour live on the surface, so a setting stays in force until it is changed; name() and
 * lines() put the size back, while colored() ends in black whatever the colour was before. The
 * sieve list is worked out once, in the constructor, and both the column width and the column
 * contents are taken from it.
 */
#include "print/summary/SummaryPage.h"

#include <cmath>

#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "core/Sieves.h"
#include "platform/DelphiFormat.h"
#include "platform/print/PageCanvas.h"
#include "print/frame/KetaSoroe.h"
#include "record/TIPData.h"

namespace print {

// U is computed from AfterMixSpec, so the struct must go on declaring AfterMixSpec before U. The
// surface and the record are held by reference and must outlive the page.
SummaryPage::SummaryPage(CmSurface &s, const TIPData &d, double rg, SummaryForm form)
    : S(s), D(d), RG(float(rg)), Form(form), AfterMixSpec(HasAfterMixSpec(d)), U(AfterMixSpec ? -0.5f : -0.2f),
      Sieves(SummarySieves(d))
{
}

void SummaryPage::text(const QString &s, int mode, float x1, float y1, float x2, float y2)
{
    S.textCellFit(s, mode, x1, y1, x2, y2, 0);
}

void SummaryPage::lines(const QString &s, int mode, float x1, float y1, float x2, float y2)
{
    // The least size and squeeze the drawing layer allows a text across (two fifths).
    constexpr double kLeast = platform::kLeastPoints, kLeastSqueeze = 0.4;
    const double points = S.fontSize();
    bool holds = true;
    // The text is measured at the least size and then squeezed: one that is 5 cm wide there needs
    // 2 cm and still fits a 2 cm cell. The size is put back before anything is drawn.
    if (!s.contains(kPrintLineBreak) && s.size() > 1) {
        S.setFontSize(kLeast);
        holds = S.textWidth(s) * kLeastSqueeze <= double(x2 - x1);
        S.setFontSize(points);
    }
    if (holds) {
        text(s, mode, x1, y1, x2, y2);
        return;
    }
    // Break where the first line's width is nearest half the whole, never between the halves of a surrogate pair.
    const double whole = S.textWidth(s);
    qsizetype at = 1;
    double best = whole;
    // Only a strictly smaller difference moves the break, so the earlier of two equal places wins.
    // Six characters of equal width break after the third.
    for (qsizetype i = 1; i < s.size(); ++i) {
        if (s.at(i).isLowSurrogate())
            continue;
        const double off = std::abs(S.textWidth(s.left(i)) - whole / 2);
        if (off < best) {
            best = off;
            at = i;
        }
    }
    text(s.left(at) + kPrintLineBreak + s.mid(at), mode, x1, y1, x2, y2);
}

void SummaryPage::colored(const QString &s, int color, int mode, float x1, float y1, float x2, float y2)
{
    S.setFontColor(color);
    text(s, mode, x1, y1, x2, y2);
    S.setFontColor(kSummaryBlack);
}

void SummaryPage::name(const QString &s, float x1, float y1, float x2, float y2)
{
    const double points = S.fontSize();
    S.setFontSize(S.shrinkFont(s, double(x2 - x1)));
    text(s, 1, x1, y1, x2, y2);
    S.setFontSize(points);
}

void SummaryPage::spec(const QString &range, float x1, float y1, float x2, float y2)
{
    const SpecCell c = SpecCellOf(range);
    colored(c.text, c.color, 1, x1, y1, x2, y2);
}

void SummaryPage::number(const QString &s, float x1, float y1, float x2, float y2)
{
    PrintStringKetaSoroe(S, x1, y1, x2, y2, s, RG);
}

void SummaryPage::line(float x1, float y1, float x2, float y2) { S.line(x1, y1, x2, y2); }

void SummaryPage::rect(float x1, float y1, float x2, float y2) { S.frameRect(x1, y1, x2, y2); }

bool HasAfterMixSpec(const TIPData &D)
{
    for (const auto &k : D.AsKikaku.Kikakuti[1])
        if (!k.isEmpty())
            return true;
    return false;
}

std::vector<int> SummarySieves(const TIPData &D)
{
    const bool dashCounts = ReadSettingString(QStringLiteral("value1")) == QLatin1String("true");
    std::vector<int> sieves;
    for (int i = 0; i < 19; ++i) {
        const QString t = platform::Trim(D.MainRyudo.kikakuti[i].str());
        if (t.isEmpty())
            continue;
        // With texts "100", "-", "95" and the rest blank the result is 0 and 2, or 0, 1 and 2 when
        // value1 is "true".
        if ((t == QLatin1String("-") || t == QLatin1String("_")) && !dashCounts)
            continue;
        sieves.push_back(i);
    }
    return sieves;
}

QString SummarySieveLabel(int position)
{
    const double size = GetFuruimeValue(position + 1);
    if (size > 1)
        return GetFuruimeStr(position + 1);
    // A size of 0.6 gives "600"; exactly 1 mm also comes here and gives "1000".
    return platform::FormatFloat(QStringLiteral("0"), size * 1000);
}

} // namespace print
