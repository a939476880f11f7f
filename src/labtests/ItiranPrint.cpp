#include "labtests/ItiranPrint.h"

#include <QLineEdit>
#include <QStringList>
#include <algorithm>

#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "labtests/SheetTarget.h"
#include "platform/DelphiFormat.h"
#include "print/draw/PlDraw.h"
#include "print/draw/RyudoCurve.h"
#include "print/preview/Tfprinterset.h"

using namespace print;
using platform::TplPrev;

namespace {

constexpr int kSieves = 18; // the pan is never printed
constexpr int kRed = 0x0000FF;

enum class Mode { None, Property, Gradation, Both, Other };

Mode modeOf(const TItiranData &D)
{
    const QString k = D.KikakuHyouji.str();
    if (k == QLatin1String("0"))
        return Mode::None;
    if (k == QLatin1String("1"))
        return Mode::Property;
    if (k == QLatin1String("2"))
        return Mode::Gradation;
    if (k == QLatin1String("3"))
        return Mode::Both;
    return Mode::Other;
}

// The sieve table has two rows (label, value) without the gradation spec, else three.
bool twoRowTable(Mode m) { return m == Mode::None || m == Mode::Property; }
bool propertySpecs(Mode m) { return m == Mode::Property || m == Mode::Both; }

void text(TplPrev &PL, const QString &s, int mode, float x1, float y1, float x2, float y2)
{
    PlTextCellFitR(PL, s, mode, x1, y1, x2, y2, 0, 1);
}

// Origin and font: the common start of both procedures.
void begin(TplPrev &PL, const QString &FontName, TItiranShift Shift)
{
    SetShiftedSheetOrigin(Shift.mx, Shift.my);
    PL.SetFontName(FontName);
    PL.SetFontSize(10);
    PL.SetFontStyle(0);
    PL.SetFontColor(0);
}

QString sieveLabel(int furuime)
{
    const double v = GetFuruimeValue(furuime);
    if (v > 1)
        return GetFuruimeStr(furuime);
    return platform::FormatFloat(QStringLiteral("0"), v * 1000) + QStringLiteral("μ");
}

QString rangeText(const QString &s) { return s == QLatin1String("-") ? s : FormatKikakuRange(s); }

void drawChart(TplPrev &PL, const TItiranData &D, Mode m, TItiranShift Shift)
{
    PlTextCellR(PL, QStringLiteral("通過質量百分率"), 1, 0, 5, 0.4f, 15.8f, 1, 1);
    PlTextCellR(PL, QStringLiteral("フルイの寸法"), 1, 0, 15.4f, 17.8f, 15.8f, 0, 1);

    // The chart draws in page coordinates, so its area carries the sheet's shift itself.
    const float dx = float((Shift.mx + 20) / 10.0), dy = float((Shift.my + 20) / 10.0);
    const float right = twoRowTable(m) ? 18.3f : 17.8f;
    const std::array<float, 4> area{6 + dy, 1.5f + dx, right + dx, 15.4f + dy};

    auto fill = [](const platform::ShortStr<16> *values) {
        RyudoFD = FDArray{};
        for (int i = 0; i < kSieves; ++i)
            RyudoFD[size_t(i)] = {i + 1, values ? values[i].str() : QString()};
    };
    fill(nullptr);
    PL.SetPenStyle(platform::PenStyle::Solid);
    RyudoLineStyle = 0;
    DrawRyudoCurvePL(RyudoFD, PL, area, 0, 3);

    fill(D.Kikaku);
    PL.SetPenStyle(platform::PenStyle::Dot);
    RyudoLineStyle = 2;
    DrawRyudoCurvePL(RyudoFD, PL, area, 2, 3);

    fill(D.Furui);
    PL.SetPenStyle(platform::PenStyle::Solid);
    RyudoLineStyle = 0;
    DrawRyudoCurvePL(RyudoFD, PL, area, 2, 5);
}

void drawSieveTable(TplPrev &PL, const TItiranData &D, Mode m)
{
    int n = 0;
    for (int i = 0; i < kSieves; ++i)
        if (!D.Furui[i].isEmpty())
            ++n;
    const int N = std::max(n, 8);
    const float w = 17.5f / float(N);
    const float bottom = twoRowTable(m) ? 4.8f : 5.3f;
    for (int k = 1; k <= N; ++k)
        PlLineR(PL, float(k) * w + 0.3f, 3.8f, float(k) * w + 0.3f, bottom, 1);

    int c = 0;
    for (int i = 0; i < kSieves; ++i) {
        if (D.Furui[i].isEmpty())
            continue;
        const float x1 = float(c) * w + 0.3f, x2 = float(c + 1) * w + 0.3f;
        PL.SetFontSize(10);
        text(PL, sieveLabel(i + 1), 1, x1, 3.8f, x2, 4.3f);
        if (twoRowTable(m)) {
            text(PL, D.Furui[i].str(), 1, x1, 4.3f, x2, 4.8f);
        } else {
            text(PL, D.Furui[i].str(), 1, x1, 4.8f, x2, 5.3f);
            const QString spec = rangeText(D.Kikaku[i].str());
            PL.SetFontSize(9);
            PL.SetFontSize(PlShrinkFont(PL, spec, w));
            text(PL, spec, 1, x1, 4.3f, x2, 4.8f);
            PL.SetFontSize(10);
        }
        ++c;
    }
}

void drawHeader(TplPrev &PL, const TItiranData &D)
{
    PL.SetFontSize(10);
    PL.SetFontSize(PlShrinkFont(PL, D.PrintName.str(), 7.5));
    text(PL, D.PrintName.str(), 0, 0.5f, 2.7f, 8, 3.5f);
    PL.SetFontSize(10);
    text(PL, D.Sanchi.str(), 0, 8.2f, 2.7f, 11.5f, 3.5f);
    text(PL, D.NouNyu.str(), 0, 11.7f, 2.7f, 15, 3.5f);
    text(PL, D.Sikensya.str(), 1, 18.5f, 2.2f, 23.3f, 2.7f);
}

// The remarks: the lines ended by the first eight TABs. Up to seven lie 0.5 cm apart under the title; eight are
// set closer so that the last stays inside the box too.
void drawRemarks(TplPrev &PL, const TItiranData &D)
{
    PL.SetFontSize(10);
    QStringList lines = D.bikou.str().split(QLatin1Char('\t'));
    lines.removeLast(); // the text after the last TAB is not a line
    if (lines.size() > 8)
        lines = lines.mid(0, 8);
    const float pitch = lines.size() <= 7 ? 0.5f : 3.5f / 8;
    for (int k = 0; k < lines.size(); ++k)
        text(PL, lines[k], 0, 18.1f, 12 + pitch * float(k), 23.5f, 12 + pitch * float(k + 1));
}

void drawCreationMonth(TplPrev &PL, const TItiranData &D)
{
    if (!(D.fShikenbi > 0))
        return;
    const bool fullDate = ReadSettingString(QStringLiteral("KagamiMonthHide")) == QLatin1String("FULLDATE");
    const QString mask = fullDate ? QStringLiteral("ggge\"年\"m\"月\"d\"日\"") : QStringLiteral("ggge\"年\"m\"月");
    text(PL, platform::FormatDateTime(mask, D.fShikenbi), 1, 18.5f, 1, 23.3f, 1.5f);
    text(PL, QStringLiteral("作成月"), 1, 17.3f, 1, 18.5f, 1.5f);
    PlLineR(PL, 17.3f, 1.5f, 23.3f, 1.5f, 1);
}

void drawShapeAndClay(TplPrev &PL, const TItiranData &D)
{
    if (D.KeijyouPer.isEmpty() && D.NendoPer.isEmpty())
        return;
    PL.SetPenWidth(3);
    PlRectR(PL, 18, 3.8f, 23.5f, 4.8f, 1);
    PL.SetPenWidth(1);
    PlLineR(PL, 18, 4.3f, 23.5f, 4.3f, 1);
    PlLineR(PL, 22, 3.8f, 22, 4.8f, 1);
    text(PL, QStringLiteral("骨材の形状試験(%)"), 4, 18, 3.8f, 22, 4.3f);
    text(PL, QStringLiteral("粘土塊量試験　(%)"), 4, 18, 4.3f, 22, 4.8f);
    text(PL, D.KeijyouPer.str(), 1, 22, 3.8f, 23.5f, 4.3f);
    text(PL, D.NendoPer.str(), 1, 22, 4.3f, 23.5f, 4.8f);
}

// The property rows and the kind beside them.
void drawProperties(TplPrev &PL, const TItiranData &D, Mode m)
{
    static const char *const labels[6] = {"表乾密度 g/㎝", "見掛密度 g/㎝", "絶乾密度 g/㎝",
                                          "吸水量 %",      "安定性 %",      "すり減り量 %"};
    const bool coarse = D.Syurui.str() == QLatin1String("0");
    const int count = coarse ? 6 : 5; // a fine aggregate has no abrasion row
    const float lineEnd = propertySpecs(m) ? 24.0f : 23.0f;
    double kindSize = 9;
    int j = 0;
    for (int i = 0; i < count; ++i) {
        PL.SetFontSize(9);
        if (D.Seijo[i].isEmpty())
            continue;
        const float y = 5.2f + 0.5f * float(j);
        text(PL, D.Seijo[i].str(), 1, 22, y, 23, y + 0.5f);
        if (propertySpecs(m)) {
            const QString spec = FormatKikakuRange(D.SeijoKikaku[i].str());
            PL.SetFontColor(kRed);
            PL.SetFontSize(PlShrinkFont(PL, spec, 0.95));
            text(PL, spec, 1, 23, y, 24, y + 0.5f);
            PL.SetFontColor(0);
        }
        const QString label = QString::fromUtf8(labels[i]);
        PL.SetFontSize(9);
        PL.SetFontSize(PlShrinkFont(PL, label, 2.5));
        kindSize = PL.GetFontSize();
        text(PL, label, 0, 19.7f, y, 22, y + 0.5f);
        if (i <= 2) {
            const float wl = float(GetTextWidthCmPL(PL, label, 1.0));
            PL.SetFontSize(6);
            text(PL, QStringLiteral("3"), 0, 19.7f + wl, y, 22 + wl, y + 0.25f);
        }
        if (j < 5)
            PlLineR(PL, 19.5f, y + 0.5f, lineEnd, y + 0.5f, 1);
        ++j;
    }
    PL.SetFontSize(kindSize);
    text(PL, coarse ? QStringLiteral("粗骨材") : QStringLiteral("細骨材"), 1, 18, 5.2f, 19.5f, 8.2f);
}

} // namespace

TItiranShift ItiranShiftOf(const Tfprinterset &settings)
{
    return {StrToIntOrZero(settings.Edit5->text()), StrToIntOrZero(settings.Edit6->text())};
}

void ItiranPrintForm(TplPrev &PL, const QString &FontName, const TItiranData &D, TItiranShift Shift)
{
    begin(PL, FontName, Shift);
    const Mode m = modeOf(D);

    PL.SetPenWidth(3);
    PlRectR(PL, 0, 0, 24.7f, 15.8f, 1);
    PL.SetFontSize(15);
    text(PL, QStringLiteral("アスファルト混合物の骨材試験一覧表"), 1, 0, 0, 23.7f, 2);
    PlRectR(PL, 0.3f, 2, 15, 3.5f, 1);
    PlRectR(PL, 0.3f, 3.8f, 17.8f, twoRowTable(m) ? 4.8f : 5.3f, 1);
    PlRectR(PL, 18, 5.2f, propertySpecs(m) ? 24.0f : 23.0f, 8.2f, 1);
    PlRectR(PL, 18, 11.5f, 23.5f, 15.5f, 1);

    PL.SetFontSize(10);
    PL.SetPenWidth(2);
    PlLineR(PL, 0.3f, 2.7f, 15, 2.7f, 1);
    text(PL, QStringLiteral("材料名"), 4, 0.3f, 2, 8, 2.7f);
    PlLineR(PL, 8, 2, 8, 3.5f, 1);
    text(PL, QStringLiteral("産地"), 4, 8, 2, 11.5f, 2.7f);
    PlLineR(PL, 11.5f, 2, 11.5f, 3.5f, 1);
    text(PL, QStringLiteral("納入者"), 4, 11.5f, 2, 15, 2.7f);
    text(PL, QStringLiteral("測定者"), 1, 17.3f, 2.2f, 18.5f, 2.7f);
    text(PL, QStringLiteral("記事"), 1, 18, 11.5f, 19.5f, 12);
    PlLineR(PL, 17.3f, 2.7f, 23.3f, 2.7f, 1);
    PlLineR(PL, 0.3f, 4.3f, 17.8f, 4.3f, 1);
    PlLineR(PL, 19.5f, 5.2f, 19.5f, 8.2f, 1);
    PlLineR(PL, 22, 5.2f, 22, 8.2f, 1);
    if (m == Mode::Gradation || m == Mode::Both)
        PlLineR(PL, 0.3f, 4.8f, 17.8f, 4.8f, 1);
    if (propertySpecs(m)) {
        PlLineR(PL, 23, 5.2f, 23, 8.2f, 1);
        text(PL, QStringLiteral("規格"), 1, 23, 4.8f, 24, 5.2f);
        text(PL, QStringLiteral("性状"), 1, 22, 4.8f, 23, 5.2f);
    }
}

void ItiranPrintData(TplPrev &PL, const QString &FontName, const TItiranData &D, TItiranShift Shift)
{
    begin(PL, FontName, Shift);
    const Mode m = modeOf(D);
    drawChart(PL, D, m, Shift);
    drawSieveTable(PL, D, m);
    drawHeader(PL, D);
    drawRemarks(PL, D);
    drawCreationMonth(PL, D);
    drawShapeAndClay(PL, D);
    drawProperties(PL, D, m);
}
