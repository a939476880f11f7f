#include "labtests/ItiranPrint.h"

#include <QLineEdit>
#include <QStringList>
#include <algorithm>

#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "labtests/TestSheetPage.h"
#include "platform/DelphiFormat.h"
#include "print/draw/RyudoCurve.h"
#include "print/preview/Tfprinterset.h"

using namespace print;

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

void text(CmSurface &S, const QString &s, int mode, float x1, float y1, float x2, float y2)
{
    S.textCellFit(s, mode, x1, y1, x2, y2, 0);
}

// Origin and font: the common start of both procedures.
void begin(CmSurface &S, const QString &FontName, TItiranShift Shift)
{
    SetShiftedSheetOrigin(Shift.mx, Shift.my);
    S.setFont(FontName, 10);
}

QString sieveLabel(int furuime)
{
    const double v = GetFuruimeValue(furuime);
    if (v > 1)
        return GetFuruimeStr(furuime);
    return platform::FormatFloat(QStringLiteral("0"), v * 1000) + QStringLiteral("μ");
}

QString rangeText(const QString &s) { return s == QLatin1String("-") ? s : FormatKikakuRange(s); }

void drawChart(CmSurface &S, const TItiranData &D, Mode m)
{
    S.textCell(QStringLiteral("通過質量百分率"), 1, 0, 5, 0.4f, 15.8f, 1);
    S.textCell(QStringLiteral("フルイの寸法"), 1, 0, 15.4f, 17.8f, 15.8f, 0);

    const float right = twoRowTable(m) ? 18.3f : 17.8f;
    auto fill = [](const platform::ShortStr<16> *values) {
        RyudoFD = FDArray{};
        for (int i = 0; i < kSieves; ++i)
            RyudoFD[size_t(i)] = {i + 1, values ? values[i].str() : QString()};
    };
    fill(nullptr);
    S.setPenStyle(platform::PenStyle::Solid);
    RyudoLineStyle = 0;
    S.gradationChart(RyudoFD, 1.5f, 6, right, 15.4f, 0, 3);

    fill(D.Kikaku);
    S.setPenStyle(platform::PenStyle::Dot);
    RyudoLineStyle = 2;
    S.gradationChart(RyudoFD, 1.5f, 6, right, 15.4f, 2, 3);

    fill(D.Furui);
    S.setPenStyle(platform::PenStyle::Solid);
    RyudoLineStyle = 0;
    S.gradationChart(RyudoFD, 1.5f, 6, right, 15.4f, 2, 5);
}

void drawSieveTable(CmSurface &S, const TItiranData &D, Mode m)
{
    int n = 0;
    for (int i = 0; i < kSieves; ++i)
        if (!D.Furui[i].isEmpty())
            ++n;
    const int N = std::max(n, 8);
    const float w = 17.5f / float(N);
    const float bottom = twoRowTable(m) ? 4.8f : 5.3f;
    for (int k = 1; k <= N; ++k)
        S.line(float(k) * w + 0.3f, 3.8f, float(k) * w + 0.3f, bottom);

    int c = 0;
    for (int i = 0; i < kSieves; ++i) {
        if (D.Furui[i].isEmpty())
            continue;
        const float x1 = float(c) * w + 0.3f, x2 = float(c + 1) * w + 0.3f;
        S.setFontSize(10);
        text(S, sieveLabel(i + 1), 1, x1, 3.8f, x2, 4.3f);
        if (twoRowTable(m)) {
            text(S, D.Furui[i].str(), 1, x1, 4.3f, x2, 4.8f);
        } else {
            text(S, D.Furui[i].str(), 1, x1, 4.8f, x2, 5.3f);
            const QString spec = rangeText(D.Kikaku[i].str());
            S.setFontSize(9);
            S.setFontSize(S.shrinkFont(spec, w));
            text(S, spec, 1, x1, 4.3f, x2, 4.8f);
            S.setFontSize(10);
        }
        ++c;
    }
}

void drawHeader(CmSurface &S, const TItiranData &D)
{
    S.setFontSize(10);
    S.setFontSize(S.shrinkFont(D.PrintName.str(), 7.5));
    text(S, D.PrintName.str(), 0, 0.5f, 2.7f, 8, 3.5f);
    S.setFontSize(10);
    text(S, D.Sanchi.str(), 0, 8.2f, 2.7f, 11.5f, 3.5f);
    text(S, D.NouNyu.str(), 0, 11.7f, 2.7f, 15, 3.5f);
    text(S, D.Sikensya.str(), 1, 18.5f, 2.2f, 23.3f, 2.7f);
}

// The remarks: the lines ended by the first eight TABs. Up to seven lie 0.5 cm apart under the title; eight are
// set closer so that the last stays inside the box too.
void drawRemarks(CmSurface &S, const TItiranData &D)
{
    S.setFontSize(10);
    QStringList lines = D.bikou.str().split(QLatin1Char('\t'));
    lines.removeLast(); // the text after the last TAB is not a line
    if (lines.size() > 8)
        lines = lines.mid(0, 8);
    const float pitch = lines.size() <= 7 ? 0.5f : 3.5f / 8;
    for (int k = 0; k < lines.size(); ++k)
        text(S, lines[k], 0, 18.1f, 12 + pitch * float(k), 23.5f, 12 + pitch * float(k + 1));
}

void drawCreationMonth(CmSurface &S, const TItiranData &D)
{
    if (!(D.fShikenbi > 0))
        return;
    const bool fullDate = ReadSettingString(QStringLiteral("KagamiMonthHide")) == QLatin1String("FULLDATE");
    const QString mask = fullDate ? QStringLiteral("ggge\"年\"m\"月\"d\"日\"") : QStringLiteral("ggge\"年\"m\"月");
    text(S, platform::FormatDateTime(mask, D.fShikenbi), 1, 18.5f, 1, 23.3f, 1.5f);
    text(S, QStringLiteral("作成月"), 1, 17.3f, 1, 18.5f, 1.5f);
    S.line(17.3f, 1.5f, 23.3f, 1.5f);
}

void drawShapeAndClay(CmSurface &S, const TItiranData &D)
{
    if (D.KeijyouPer.isEmpty() && D.NendoPer.isEmpty())
        return;
    S.setPen(PenWeight::Frame);
    S.frameRect(18, 3.8f, 23.5f, 4.8f);
    S.setPen(PenWeight::Thin);
    S.line(18, 4.3f, 23.5f, 4.3f);
    S.line(22, 3.8f, 22, 4.8f);
    text(S, QStringLiteral("骨材の形状試験(%)"), 4, 18, 3.8f, 22, 4.3f);
    text(S, QStringLiteral("粘土塊量試験　(%)"), 4, 18, 4.3f, 22, 4.8f);
    text(S, D.KeijyouPer.str(), 1, 22, 3.8f, 23.5f, 4.3f);
    text(S, D.NendoPer.str(), 1, 22, 4.3f, 23.5f, 4.8f);
}

// The property rows and the kind beside them.
void drawProperties(CmSurface &S, const TItiranData &D, Mode m)
{
    static const char *const labels[6] = {"表乾密度 g/㎝", "見掛密度 g/㎝", "絶乾密度 g/㎝",
                                          "吸水量 %",      "安定性 %",      "すり減り量 %"};
    const bool coarse = D.Syurui.str() == QLatin1String("0");
    const int count = coarse ? 6 : 5; // a fine aggregate has no abrasion row
    const float lineEnd = propertySpecs(m) ? 24.0f : 23.0f;
    double kindSize = 9;
    int j = 0;
    for (int i = 0; i < count; ++i) {
        S.setFontSize(9);
        if (D.Seijo[i].isEmpty())
            continue;
        const float y = 5.2f + 0.5f * float(j);
        text(S, D.Seijo[i].str(), 1, 22, y, 23, y + 0.5f);
        if (propertySpecs(m)) {
            const QString spec = FormatKikakuRange(D.SeijoKikaku[i].str());
            S.setFontColor(kRed);
            S.setFontSize(S.shrinkFont(spec, 0.95));
            text(S, spec, 1, 23, y, 24, y + 0.5f);
            S.setFontColor(0);
        }
        const QString label = QString::fromUtf8(labels[i]);
        S.setFontSize(9);
        S.setFontSize(S.shrinkFont(label, 2.5));
        kindSize = S.fontSize();
        text(S, label, 0, 19.7f, y, 22, y + 0.5f);
        if (i <= 2) {
            const float wl = float(S.textWidthScaled(label, 1.0));
            S.setFontSize(6);
            text(S, QStringLiteral("3"), 0, 19.7f + wl, y, 22 + wl, y + 0.25f);
        }
        if (j < 5)
            S.line(19.5f, y + 0.5f, lineEnd, y + 0.5f);
        ++j;
    }
    S.setFontSize(kindSize);
    text(S, coarse ? QStringLiteral("粗骨材") : QStringLiteral("細骨材"), 1, 18, 5.2f, 19.5f, 8.2f);
}

} // namespace

TItiranShift ItiranShiftOf(const Tfprinterset &settings)
{
    return {StrToIntOrZero(settings.Edit5->text()), StrToIntOrZero(settings.Edit6->text())};
}

void ItiranPrintForm(CmSurface &S, const QString &FontName, const TItiranData &D, TItiranShift Shift)
{
    begin(S, FontName, Shift);
    const Mode m = modeOf(D);

    S.setPen(PenWeight::Frame);
    S.frameRect(0, 0, 24.7f, 15.8f);
    S.setFontSize(15);
    text(S, QStringLiteral("アスファルト混合物の骨材試験一覧表"), 1, 0, 0, 23.7f, 2);
    S.frameRect(0.3f, 2, 15, 3.5f);
    S.frameRect(0.3f, 3.8f, 17.8f, twoRowTable(m) ? 4.8f : 5.3f);
    S.frameRect(18, 5.2f, propertySpecs(m) ? 24.0f : 23.0f, 8.2f);
    S.frameRect(18, 11.5f, 23.5f, 15.5f);

    S.setFontSize(10);
    S.setPen(PenWeight::Rule);
    S.line(0.3f, 2.7f, 15, 2.7f);
    text(S, QStringLiteral("材料名"), 4, 0.3f, 2, 8, 2.7f);
    S.line(8, 2, 8, 3.5f);
    text(S, QStringLiteral("産地"), 4, 8, 2, 11.5f, 2.7f);
    S.line(11.5f, 2, 11.5f, 3.5f);
    text(S, QStringLiteral("納入者"), 4, 11.5f, 2, 15, 2.7f);
    text(S, QStringLiteral("測定者"), 1, 17.3f, 2.2f, 18.5f, 2.7f);
    text(S, QStringLiteral("記事"), 1, 18, 11.5f, 19.5f, 12);
    S.line(17.3f, 2.7f, 23.3f, 2.7f);
    S.line(0.3f, 4.3f, 17.8f, 4.3f);
    S.line(19.5f, 5.2f, 19.5f, 8.2f);
    S.line(22, 5.2f, 22, 8.2f);
    if (m == Mode::Gradation || m == Mode::Both)
        S.line(0.3f, 4.8f, 17.8f, 4.8f);
    if (propertySpecs(m)) {
        S.line(23, 5.2f, 23, 8.2f);
        text(S, QStringLiteral("規格"), 1, 23, 4.8f, 24, 5.2f);
        text(S, QStringLiteral("性状"), 1, 22, 4.8f, 23, 5.2f);
    }
}

void ItiranPrintData(CmSurface &S, const QString &FontName, const TItiranData &D, TItiranShift Shift)
{
    begin(S, FontName, Shift);
    const Mode m = modeOf(D);
    drawChart(S, D, m);
    drawSieveTable(S, D, m);
    drawHeader(S, D);
    drawRemarks(S, D);
    drawCreationMonth(S, D);
    drawShapeAndClay(S, D);
    drawProperties(S, D, m);
}
