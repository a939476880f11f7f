#include "labtests/ItiranPrint.h"

#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/DateText.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "labtests/TMitsudoOVData.h"
#include "labtests/TestSheetPage.h"
#include "platform/DelphiFormat.h"
#include "print/draw/CmSurface.h"
#include "print/draw/PlDraw.h"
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

// The sieve table has two rows (label, value) without the 粒度規格, else three.
bool twoRowTable(Mode m) { return m == Mode::None || m == Mode::Property; }
bool propertySpecs(Mode m) { return m == Mode::Property || m == Mode::Both; }

// Which form of the sheet is drawn: the register's, the list window's, or the window's combined-density form.
struct Form {
    enum Kind { Register, Window, Combined } kind = Register;
    const TItiranWindowSheet *w = nullptr;
    bool windowLike() const { return kind != Register; }
};

void itiranPrintText(CmSurface &S, const QString &s, int mode, float x1, float y1, float x2, float y2)
{
    S.textCellFit(s, mode, x1, y1, x2, y2, 0);
}

// Origin and font: the common start of both procedures. The control's sheets keep the origin their caller set.
void begin(CmSurface &S, const QString &FontName, TItiranShift Shift)
{
    if (S.isDocument())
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

// The window's listed sieves: the positions 0..Last-1 whose band is not blank.
std::vector<int> listedSieves(const TItiranData &D, int Last)
{
    std::vector<int> listed;
    for (int i = 0; i < Last; ++i)
        if (!platform::Trim(D.SKikaku[i].str()).isEmpty())
            listed.push_back(i);
    return listed;
}

// The window's chart: on the document in the list sheet's small format, on the control as the control draws it.
void itiranPrintListChart(CmSurface &S, float x1, float y1, float x2, float y2, int mode, int pen)
{
    if (auto *doc = dynamic_cast<DocumentSurface *>(&S)) {
        const std::array<float, 4> rect{y1 - CmOriginY, x1 - CmOriginX, x2 - CmOriginX, y2 - CmOriginY};
        DrawRyudoCurvePL2(RyudoFD, doc->document(), rect, mode, pen);
    } else {
        S.gradationChart(RyudoFD, x1, y1, x2, y2, mode, pen);
    }
}

void drawRegisterChart(CmSurface &S, const TItiranData &D, Mode m)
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

// The window's chart: the grid of the banded sieves, their bands dotted and the plotted averages.
void drawWindowChart(CmSurface &S, const TItiranData &D, Mode m, const Form &f)
{
    const bool combined = f.kind == Form::Combined;
    if (combined) {
        S.textCell(QStringLiteral("通過質量百分率"), 1, 0.1f, 3.5f, 0.4f, 12.5f, 1);
        S.textCell(QStringLiteral("フルイの寸法"), 1, 0, 12.5f, 17.8f, 13, 0);
    } else {
        S.textCell(QStringLiteral("通過質量百分率"), 1, 0, 5, 0.4f, 15.8f, 1);
        S.textCell(QStringLiteral("フルイの寸法"), 1, 0, 15.4f, 17.8f, 15.8f, 0);
    }
    const bool doc = S.isDocument();
    const float top = doc ? 5.8f : (twoRowTable(m) ? 5.0f : 5.5f);
    const float bottom = combined ? 12.4f : 15.4f;
    const int thin = doc ? 2 : 3, heavy = doc ? 3 : 5;

    const std::vector<int> banded = listedSieves(D, 19);
    RyudoFD = FDArray{};
    for (size_t k = 0; k < banded.size(); ++k)
        RyudoFD[k] = {banded[k] + 1, QString()};
    S.setPenStyle(platform::PenStyle::Solid);
    RyudoLineStyle = 0;
    itiranPrintListChart(S, 0.5f, top, 17.8f, bottom, 0, thin);

    for (size_t k = 0; k < banded.size(); ++k)
        RyudoFD[k].Sikenti = D.SKikaku[banded[k]].str();
    S.setPenStyle(platform::PenStyle::Dot);
    RyudoLineStyle = 2;
    itiranPrintListChart(S, 0.5f, top, 17.8f, bottom, 2, thin);

    const std::vector<int> listed = listedSieves(D, kSieves);
    for (size_t k = 0; k < 19; ++k)
        RyudoFD[k] = FD{};
    for (size_t k = 0; k < listed.size(); ++k)
        RyudoFD[k] = {listed[k] + 1, D.SHeikin[k].str()};
    S.setPenStyle(platform::PenStyle::Solid);
    RyudoLineStyle = 0;
    itiranPrintListChart(S, 0.5f, top, 17.8f, bottom, 2, heavy);
}

// Column c of the sieve table: the label, the value and (three-row table) the 規格.
void drawSieveColumn(CmSurface &S, Mode m, int c, float w, const QString &label, const QString &value,
                     const QString &spec)
{
    const float x1 = float(c) * w + 0.3f, x2 = float(c + 1) * w + 0.3f;
    S.setFontSize(10);
    itiranPrintText(S, label, 1, x1, 3.8f, x2, 4.3f);
    if (twoRowTable(m)) {
        itiranPrintText(S, value, 1, x1, 4.3f, x2, 4.8f);
    } else {
        itiranPrintText(S, value, 1, x1, 4.8f, x2, 5.3f);
        const QString range = rangeText(spec);
        S.setFontSize(9);
        S.setFontSize(S.shrinkFont(range, w));
        itiranPrintText(S, range, 1, x1, 4.3f, x2, 4.8f);
        S.setFontSize(10);
    }
}

void drawSieveTable(CmSurface &S, const TItiranData &D, Mode m, const Form &f)
{
    // The register fills its sieves by position; the window lists the banded sieves and keeps each value in the
    // column of its own sieve.
    std::vector<int> sieves;
    if (f.windowLike()) {
        sieves = listedSieves(D, kSieves);
    } else {
        for (int i = 0; i < kSieves; ++i)
            if (!D.Furui[i].isEmpty())
                sieves.push_back(i);
    }
    const int n = int(sieves.size());
    const int N = std::max(n, 8);
    const float w = 17.5f / float(N);
    const float bottom = twoRowTable(m) ? 4.8f : 5.3f;
    for (int k = 1; k <= N; ++k)
        S.line(float(k) * w + 0.3f, 3.8f, float(k) * w + 0.3f, bottom);

    for (int c = 0; c < n; ++c) {
        const int entry = f.windowLike() ? c : sieves[size_t(c)];
        drawSieveColumn(S, m, c, w, sieveLabel(sieves[size_t(c)] + 1), D.Furui[entry].str(),
                        D.Kikaku[entry].str());
    }
}

void drawHeader(CmSurface &S, const TItiranData &D, const Form &f)
{
    S.setFontSize(10);
    S.setFontSize(S.shrinkFont(D.PrintName.str(), 7.5));
    itiranPrintText(S, D.PrintName.str(), 0, 0.5f, 2.7f, 8, 3.5f);
    S.setFontSize(10);
    if (f.windowLike() && f.w->PrintKoujimei)
        itiranPrintText(S, f.w->Koujimei, 0, 1.7f, 1.5f, 15, 1.8f);
    itiranPrintText(S, D.Sanchi.str(), 0, 8.2f, 2.7f, 11.5f, 3.5f);
    itiranPrintText(S, D.NouNyu.str(), 0, 11.7f, 2.7f, 15, 3.5f);
    itiranPrintText(S, D.Sikensya.str(), 1, 18.5f, 2.2f, 23.3f, 2.7f);
}

QStringList remarkLines(const TItiranData &D)
{
    QStringList lines = D.bikou.str().split(QLatin1Char('\t'));
    lines.removeLast(); // the itiranPrintText after the last TAB is not a line
    if (lines.size() > 8)
        lines = lines.mid(0, 8);
    return lines;
}

// The remarks: the lines ended by the first eight TABs, 0.5 cm apart under the title (clear of the rule that
// closes the title's box where it has one); as many as the box does not hold so are set closer, so that the last
// stays inside the box too.
void drawRemarks(CmSurface &S, const TItiranData &D, bool boxedTitle)
{
    S.setFontSize(10);
    const QStringList lines = remarkLines(D);
    const float top = boxedTitle ? 12.05f : 12.0f, foot = 15.5f;
    const float pitch = lines.isEmpty() ? 0.5f : std::min(0.5f, (foot - top) / float(lines.size()));
    for (int k = 0; k < lines.size(); ++k)
        itiranPrintText(S, lines[k], 0, 18.1f, top + pitch * float(k), 23.5f, top + pitch * float(k + 1));
}

// The combined sheet's remarks box at the bottom left holds four lines of 0.5 cm under its title; more lines are
// set closer, and in a font small enough for their pitch, so that none leaves the box.
void drawCombinedRemarks(CmSurface &S, const TItiranData &D)
{
    const QStringList lines = remarkLines(D);
    constexpr float top = 13.9f, room = 16.2f - 13.9f;
    const float pitch = lines.size() <= 4 ? 0.5f : room / float(lines.size());
    constexpr double cmPerPoint = 2.54 / 72;
    S.setFontSize(std::min(10.0, std::floor(pitch / cmPerPoint)));
    for (int k = 0; k < lines.size(); ++k)
        itiranPrintText(S, lines[k], 0, 0.4f, top + pitch * float(k), 8.3f, top + pitch * float(k + 1));
    S.setFontSize(10);
}

QString creationDate(platform::TDateTime day, const Form &f)
{
    if (!f.windowLike()) {
        const bool fullDate = ReadSettingString(QStringLiteral("KagamiMonthHide")) == QLatin1String("FULLDATE");
        return platform::FormatDateTime(fullDate ? QStringLiteral("ggge\"年\"m\"月\"d\"日\"")
                                                 : QStringLiteral("ggge\"年\"m\"月"),
                                        day);
    }
    const TItiranWindowSheet &w = *f.w;
    if (w.SeirekiHyouki == QLatin1String("0"))
        return platform::FormatDateTime(w.FullDate ? QStringLiteral("ggge\"年\"m\"月\"d\"日\"")
                                                   : QStringLiteral("ggge\"年\"m\"月"),
                                        day);
    if (w.SeirekiHyouki == QLatin1String("1"))
        return platform::FormatDateTime(w.FullDate ? QStringLiteral("yyyy\"年\"m\"月\"d\"日\"")
                                                   : QStringLiteral("yyyy\"年\"m\"月"),
                                        day);
    return w.FullDate ? FormatDateWareki(day) : FormatMonthWareki(day);
}

void drawCreationMonth(CmSurface &S, const TItiranData &D, const Form &f)
{
    if (!(D.fShikenbi > 0))
        return;
    itiranPrintText(S, creationDate(D.fShikenbi, f), 1, 18.5f, 1, 23.3f, 1.5f);
    itiranPrintText(S, QStringLiteral("作成月"), 1, 17.3f, 1, 18.5f, 1.5f);
    S.line(17.3f, 1.5f, 23.3f, 1.5f);
}

void drawShapeAndClay(CmSurface &S, const TItiranData &D)
{
    if (D.KeijyouPer.isEmpty() && D.NendoPer.isEmpty())
        return;
    S.setPen(PenWeight::Frame);
    S.frameRect(18, 3.8f, 23.5f, 4.8f);
    S.setPen(PenWeight::Light);
    S.line(18, 4.3f, 23.5f, 4.3f);
    S.line(22, 3.8f, 22, 4.8f);
    itiranPrintText(S, QStringLiteral("骨材の形状試験(%)"), 4, 18, 3.8f, 22, 4.3f);
    itiranPrintText(S, QStringLiteral("粘土塊量試験　(%)"), 4, 18, 4.3f, 22, 4.8f);
    itiranPrintText(S, D.KeijyouPer.str(), 1, 22, 3.8f, 23.5f, 4.3f);
    itiranPrintText(S, D.NendoPer.str(), 1, 22, 4.3f, 23.5f, 4.8f);
}

// A row label at 9 pt lowered to at most 2.5 cm, with the raised "3" after the "㎝" of a density; the label's
// font size is returned.
double drawRowLabel(CmSurface &S, const QString &label, bool density, float y)
{
    S.setFontSize(9);
    S.setFontSize(S.shrinkFont(label, 2.5));
    const double size = S.fontSize();
    itiranPrintText(S, label, 0, 19.7f, y, 22, y + 0.5f);
    if (density) {
        const float wl = float(S.textWidthScaled(label, 1.0));
        S.setFontSize(6);
        itiranPrintText(S, QStringLiteral("3"), 0, 19.7f + wl, y, 22 + wl, y + 0.25f);
    }
    return size;
}

const char *const kPropertyLabels[6] = {"表乾密度 g/㎝", "見掛密度 g/㎝", "絶乾密度 g/㎝",
                                        "吸水量 %",      "安定性 %",      "すり減り量 %"};

// The property rows of the record from y Top: an empty entry is passed over and the later rows move up, except
// in the combined table, where each entry keeps its own row. Returns the last label's font size.
double drawPropertyRows(CmSurface &S, const TItiranData &D, Mode m, const Form &f, float Top)
{
    const bool coarse = D.Syurui.str() == QLatin1String("0");
    const int count = coarse ? 6 : 5; // a fine aggregate has no abrasion row
    const float lineEnd = propertySpecs(m) ? 24.0f : 23.0f;
    // The register's 規格 values are red; the window's on the document as the setting says, on the control always.
    const bool red = !f.windowLike() || !S.isDocument() || f.w->RedSpecs;
    const double specWidth = (!S.isDocument() && !coarse) ? 0.75 : 0.95;
    double kindSize = 9;
    int j = 0;
    for (int i = 0; i < count; ++i) {
        S.setFontSize(9);
        if (D.Seijo[i].isEmpty()) {
            if (f.kind == Form::Combined)
                ++j;
            continue;
        }
        const float y = Top + 0.5f * float(j);
        itiranPrintText(S, D.Seijo[i].str(), 1, 22, y, 23, y + 0.5f);
        if (propertySpecs(m)) {
            const QString spec = FormatKikakuRange(D.SeijoKikaku[i].str());
            S.setFontColor(red ? kRed : 0);
            S.setFontSize(S.shrinkFont(spec, specWidth));
            itiranPrintText(S, spec, 1, 23, y, 24, y + 0.5f);
            S.setFontColor(0);
        }
        kindSize = drawRowLabel(S, QString::fromUtf8(kPropertyLabels[i]), i <= 2, y);
        if (j < 5)
            S.line(19.5f, y + 0.5f, lineEnd, y + 0.5f);
        ++j;
    }
    return kindSize;
}

// The property rows and the kind beside them.
void drawProperties(CmSurface &S, const TItiranData &D, Mode m, const Form &f)
{
    S.setFontSize(drawPropertyRows(S, D, m, f, 5.2f));
    const bool coarse = D.Syurui.str() == QLatin1String("0");
    itiranPrintText(S, coarse ? QStringLiteral("粗骨材") : QStringLiteral("細骨材"), 1, 18, 5.2f, 19.5f, 8.2f);
}

// One part of a combined density (coarse or fine) in its box from y Top: surface-dry, apparent and oven-dry
// density, absorption and the part's share, each in its own row.
void drawPartTable(CmSurface &S, float Top, const QString (&values)[5], const QString &kind)
{
    static const char *const labels[5] = {"表乾密度 g/㎝", "見掛密度 g/㎝", "絶乾密度 g/㎝", "吸水量 %", "粒度 %"};
    double kindSize = 9;
    for (int i = 0; i < 5; ++i) {
        S.setFontSize(9);
        if (values[i].isEmpty())
            continue;
        const float y = Top + 0.5f * float(i);
        itiranPrintText(S, values[i], 1, 22, y, 23, y + 0.5f);
        kindSize = drawRowLabel(S, QString::fromUtf8(labels[i]), i <= 2, y);
        S.line(19.5f, y + 0.5f, 23, y + 0.5f);
    }
    S.setFontSize(kindSize);
    itiranPrintText(S, kind, 1, 18, Top, 19.5f, Top + 3);
}

// The combination: the coarse part's range and the fine part's, their shares, the combined values and the
// formulas that give them.
void drawComposition(CmSurface &S, const TMOVData &M, const QString &LargestSieve)
{
    auto left = [&](const QString &s, float x1, float y1, float x2, float y2) { itiranPrintText(S, s, 0, x1, y1, x2, y2); };
    left(LargestSieve + QStringLiteral("～") + QStringLiteral("2.36mm"), 12.9f, 13.3f, 15.6f, 13.7f);
    left(QStringLiteral("2.36～0mm"), 12.9f, 13.8f, 15.6f, 14.2f);
    left(M.SokotsuPer.str() + QStringLiteral("%"), 16.1f, 13.3f, 17.4f, 13.7f);
    left(M.SaikotsuPer.str() + QStringLiteral("%"), 16.1f, 13.8f, 17.4f, 14.2f);
    const struct {
        const char *prefix;
        QString coarse, fine, combined;
    } rows[4] = {
        {"表乾比重 =100/(", M.SokotsuHyokan.str(), M.SaikotsuHyokan.str(), M.GouseiHyoukan.str()},
        {"カサ比重 =100/(", M.SokotsuKasa.str(), M.SaikotsuKasa.str(), M.GouseiKasa.str()},
        {"見掛比重 =100/(", M.SokotsuMikake.str(), M.SaikotsuMikake.str(), M.GouseiMikake.str()},
        {"吸水率 ％ =100/(", M.SokotsuKyusui.str(), M.SaikotsuKyusui.str(), M.GouseiKyusui.str()},
    };
    for (int k = 0; k < 4; ++k) {
        const float y = 14.3f + 0.5f * float(k);
        left(rows[k].combined, 16.1f, y, 17.4f, y + 0.4f);
        const QString formula = QString::fromUtf8(rows[k].prefix) + M.SokotsuPer.str() + QStringLiteral("/") +
                                rows[k].coarse + QStringLiteral("+") + M.SaikotsuPer.str() + QStringLiteral("/") +
                                rows[k].fine + QStringLiteral(")=");
        itiranPrintText(S, formula, 2, 9.9f, y, 15.8f, y + 0.4f);
    }
}

// The frame of every form: the register's as it stands, the window's with its differences.
void drawFrame(CmSurface &S, const TItiranData &D, const Form &f)
{
    const Mode m = modeOf(D);
    const bool combined = f.kind == Form::Combined;
    const float specRight = propertySpecs(m) ? 24.0f : 23.0f;

    S.setPen(PenWeight::Frame);
    S.frameRect(0, 0, 24.7f, combined ? 16.4f : 15.8f);
    S.setFontSize(15);
    itiranPrintText(S, QStringLiteral("アスファルト混合物の骨材試験一覧表"), 1, 0, 0, 23.7f, f.windowLike() ? 1 : 2);
    S.frameRect(0.3f, 2, 15, 3.5f);
    S.frameRect(0.3f, 3.8f, 17.8f, twoRowTable(m) ? 4.8f : 5.3f);
    if (combined) {
        S.frameRect(18, 5.2f, 23, 8.2f);
        S.frameRect(18, 9.2f, 23, 12.2f);
        S.frameRect(18, 13.2f, specRight, 16.2f);
        S.frameRect(0.3f, 13.4f, 8.3f, 16.2f);
    } else {
        S.frameRect(18, 5.2f, specRight, 8.2f);
        S.frameRect(18, 11.5f, 23.5f, 15.5f);
    }
    if (f.windowLike() && f.w->PrintKoujimei) {
        S.setFontSize(10);
        itiranPrintText(S, QStringLiteral("工事名"), 4, 0.25f, 1.5f, 1.7f, 1.8f);
        S.line(0.3f, 1.85f, 15, 1.85f);
    }

    S.setFontSize(10);
    S.setPen(f.windowLike() ? PenWeight::Light : PenWeight::Rule);
    S.line(0.3f, 2.7f, 15, 2.7f);
    itiranPrintText(S, QStringLiteral("材料名"), 4, 0.3f, 2, 8, 2.7f);
    S.line(8, 2, 8, 3.5f);
    itiranPrintText(S, QStringLiteral("産地"), 4, 8, 2, 11.5f, 2.7f);
    S.line(11.5f, 2, 11.5f, 3.5f);
    itiranPrintText(S, QStringLiteral("納入者"), 4, 11.5f, 2, 15, 2.7f);
    itiranPrintText(S, QStringLiteral("測定者"), 1, 17.3f, 2.2f, 18.5f, 2.7f);
    if (combined)
        S.boxText(QStringLiteral("記事"), 1, 0.3f, 13.4f, 1.8f, 13.9f, 0);
    else if (f.windowLike())
        S.boxText(QStringLiteral("記事"), 1, 18, 11.5f, 19.5f, 12, 0);
    else
        itiranPrintText(S, QStringLiteral("記事"), 1, 18, 11.5f, 19.5f, 12);
    S.line(17.3f, 2.7f, 23.3f, 2.7f);
    S.line(0.3f, 4.3f, 17.8f, 4.3f);
    for (float top : combined ? std::vector<float>{5.2f, 9.2f, 13.2f} : std::vector<float>{5.2f}) {
        S.line(19.5f, top, 19.5f, top + 3);
        S.line(22, top, 22, top + 3);
    }
    if (m == Mode::Gradation || m == Mode::Both)
        S.line(0.3f, 4.8f, 17.8f, 4.8f);
    if (propertySpecs(m)) {
        // The 規格 column: beside the properties, or in the combined sheet beside the combination.
        const float top = combined ? 13.2f : 5.2f, titleTop = combined ? 12.8f : 4.8f;
        if (combined)
            S.setFontSize(9);
        S.line(23, top, 23, top + 3);
        if (f.windowLike()) {
            S.boxText(QStringLiteral("規格"), 1, 23, titleTop, 24, top, 0);
            S.boxText(QStringLiteral("性状"), 1, 22, titleTop, 23, top, 0);
        } else {
            itiranPrintText(S, QStringLiteral("規格"), 1, 23, 4.8f, 24, 5.2f);
            itiranPrintText(S, QStringLiteral("性状"), 1, 22, 4.8f, 23, 5.2f);
        }
    }
    if (combined) {
        S.setFontSize(9);
        itiranPrintText(S, QStringLiteral("細・粗骨材"), 1, 18.1f, 14.3f, 19.4f, 14.6f);
        S.setFontSize(8);
        itiranPrintText(S, QStringLiteral("合成"), 1, 18.1f, 14.7f, 19.4f, 15);
        S.setFontSize(9);
        itiranPrintText(S, QStringLiteral("合成比重・吸水率"), 4, 9.1f, 13.4f, 12.3f, 13.7f);
    }
}

// The values every form shares, in the register's order.
void drawValues(CmSurface &S, const TItiranData &D, const Form &f)
{
    const Mode m = modeOf(D);
    if (f.windowLike())
        drawWindowChart(S, D, m, f);
    else
        drawRegisterChart(S, D, m);
    drawSieveTable(S, D, m, f);
    drawHeader(S, D, f);
    if (f.kind == Form::Combined)
        drawCombinedRemarks(S, D);
    else
        drawRemarks(S, D, f.windowLike());
    drawCreationMonth(S, D, f);
    drawShapeAndClay(S, D);
}

} // namespace

TItiranShift ItiranShiftOf(const Tfprinterset &settings)
{
    return {StrToIntOrZero(settings.Edit5->text()), StrToIntOrZero(settings.Edit6->text())};
}

void ItiranPrintForm(CmSurface &S, const QString &FontName, const TItiranData &D, TItiranShift Shift)
{
    begin(S, FontName, Shift);
    drawFrame(S, D, Form{});
}

void ItiranPrintData(CmSurface &S, const QString &FontName, const TItiranData &D, TItiranShift Shift)
{
    begin(S, FontName, Shift);
    drawValues(S, D, Form{});
    drawProperties(S, D, modeOf(D), Form{});
}

TItiranWindowSheet TItiranWindowSheet::FromSettings(const QString &Koujimei)
{
    TItiranWindowSheet w;
    w.Koujimei = Koujimei;
    w.PrintKoujimei = ReadSettingString(QStringLiteral("hinkan_printkoujimei")) == QLatin1String("True");
    w.SeirekiHyouki = ReadSettingString(QStringLiteral("SeirekiHyouki"));
    w.FullDate = ReadSettingString(QStringLiteral("ItiranHyouNengapi")) == QLatin1String("True");
    w.RedSpecs = ReadSettingString(QStringLiteral("SaikotsuItiranKikakuFont")) == QLatin1String("True");
    return w;
}

void ItiranWindowPrintForm(CmSurface &S, const QString &FontName, const TItiranData &D, const TItiranWindowSheet &W,
                           TItiranShift Shift)
{
    begin(S, FontName, Shift);
    drawFrame(S, D, Form{Form::Window, &W});
}

void ItiranWindowPrintData(CmSurface &S, const QString &FontName, const TItiranData &D, const TItiranWindowSheet &W,
                           TItiranShift Shift)
{
    begin(S, FontName, Shift);
    const Form f{Form::Window, &W};
    drawValues(S, D, f);
    drawProperties(S, D, modeOf(D), f);
}

void ItiranGPrintForm(CmSurface &S, const QString &FontName, const TItiranData &D, const TItiranWindowSheet &W,
                      TItiranShift Shift)
{
    begin(S, FontName, Shift);
    drawFrame(S, D, Form{Form::Combined, &W});
}

void ItiranGPrintData(CmSurface &S, const QString &FontName, const TItiranData &D, const TItiranWindowSheet &W,
                      TItiranShift Shift, const TMOVData &M, const QString &LargestSieve)
{
    begin(S, FontName, Shift);
    const Form f{Form::Combined, &W};
    drawValues(S, D, f);
    const QString coarse[5] = {M.SokotsuHyokan.str(), M.SokotsuMikake.str(), M.SokotsuKasa.str(),
                               M.SokotsuKyusui.str(), M.SokotsuPer.str()};
    const QString fine[5] = {M.SaikotsuHyokan.str(), M.SaikotsuMikake.str(), M.SaikotsuKasa.str(),
                             M.SaikotsuKyusui.str(), M.SaikotsuPer.str()};
    drawPartTable(S, 5.2f, coarse, QStringLiteral("粗骨材"));
    drawPartTable(S, 9.2f, fine, QStringLiteral("細骨材"));
    S.setFontSize(drawPropertyRows(S, D, modeOf(D), f, 13.2f));
    drawComposition(S, M, LargestSieve);
}

QString ItiranLargestSieve(const QStringList &Bands)
{
    for (int i = 0; i < kSieves; ++i)
        if (!platform::Trim(Bands.value(i)).isEmpty())
            return sieveLabel(i + 1);
    return sieveLabel(1);
}
