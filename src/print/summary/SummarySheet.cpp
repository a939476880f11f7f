#include "print/summary/SummarySheet.h"

#include <cmath>

#include "core/DateText.h"
#include "core/FullWidth.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "print/summary/SummaryAggregates.h"
#include "print/summary/SummaryBitumen.h"
#include "print/summary/SummaryMarshall.h"
#include "print/summary/SummaryMixDesign.h"
#include "print/summary/SummaryPage.h"
#include "print/summary/SummarySonota.h"
#include "record/TIPData.h"

namespace print {

namespace {

bool anyNamed(std::initializer_list<QString> names)
{
    for (const QString &n : names)
        if (!n.isEmpty())
            return true;
    return false;
}

// The blend ratio of the last row of the aggregate blend grid named Name (0 when none is, or the name is empty).
double blendRatioOf(const TIPData &D, const QString &Name)
{
    double r = 0;
    if (Name.isEmpty())
        return r;
    for (const auto &row : D.IKotuhaigo.IGrid1)
        if (row[0].str() == Name)
            r = StrToFloatOrZero(row[1].str());
    return r;
}

void drawHeader(SummaryPage &P)
{
    const TIPData &D = P.D;
    const float U = P.U;
    P.fontSize(12);
    P.text(QStringLiteral("アスファルト混合物配合設定総括表"), 1, 2.5f, 1.5f + U, 19.5f, 1.9f + U);
    P.fontSize(9);
    const QString date = P.OnControl() ? SummaryDateTextOnControl(D.Sakuseibi.str()) : SummaryDateText(D.Sakuseibi.str());
    P.text(date, 2, 15.0f, 0.8f, 19.5f, 1.8f);

    P.text(QStringLiteral("混合物名"), 4, 12.5f, 2.05f + U, 15.2f, 2.35f + U);
    P.line(15.2f, 2.4f + U, 19.5f, 2.4f + U);
    P.text(D.PrintMei1.str() + D.PrintMei2.str(), 1, 15.2f, 2.05f + U, 19.5f, 2.35f + U);

    if (RCheck(D)) {
        P.text(QStringLiteral("再生骨材配合率"), 3, 12.5f, 2.5f + U, 15.2f, 2.8f + U);
        P.line(15.2f, 2.85f + U, 19.5f, 2.85f + U);
        P.text(SummarySaikotuRatioText(D), 1, 15.2f, 2.5f + U, 19.5f, 2.8f + U);
    } else if (ReadSettingString(QStringLiteral("BrevantoTukikatameMake")) == QLatin1String("True")) {
        P.text(D.IMrs.ISimekatameKaisu.str() + QStringLiteral("回"), 1, 15.2f, 2.55f + U, 19.5f, 2.85f + U);
    }
}

void drawSonotaArea(SummaryPage &P)
{
    const float A = P.AfterMixSpec ? 0.0f : -0.37f;
    const float y0 = 5.59f + P.U + A;
    const QStringList kinds = SummarySonotaKinds(P.D);
    for (int slot = 0; slot < kinds.size() && slot < 4; ++slot) {
        const float x1 = slot % 2 == 0 ? 2.5f : 11.0f;
        const float x2 = slot % 2 == 0 ? 10.8f : 19.5f;
        const float y1 = slot < 2 ? y0 : y0 + 2.95f;
        P.fontSize(9);
        PrintSonotaZairyoBox(P, kinds[slot], slot, x1, y1, x2, y1 + 2.85f);
    }
    P.fontSize(9);
}

const QString kSonotaKinds[5] = {QStringLiteral("改質剤"), QStringLiteral("再生用添加剤"), QStringLiteral("石粉"),
                                 QStringLiteral("顔料"), QStringLiteral("添加材料")};

// The kinds of other materials that have a material but no box on the first page (the fifth kind when all five
// are present).
QStringList sonotaLeftOver(const TIPData &D)
{
    const QStringList shown = SummarySonotaKinds(D);
    QStringList out;
    for (const QString &kind : SummarySonotaPresentKinds(D))
        if (!shown.contains(kind))
            out << kind;
    return out;
}

// The second page of a sheet whose record fills more than the first: its title and the mix, the boxes of the
// other materials the first page had no room for, and the rest of the final site mix.
void drawSecondPage(SummaryPage &P)
{
    const TIPData &D = P.D;
    P.fontSize(12);
    P.text(QStringLiteral("アスファルト混合物配合設定総括表（続き）"), 1, 2.5f, 1.3f, 19.5f, 1.7f);
    P.fontSize(9);
    P.text(QStringLiteral("混合物名"), 4, 12.5f, 2.05f, 15.2f, 2.35f);
    P.line(15.2f, 2.4f, 19.5f, 2.4f);
    P.text(D.PrintMei1.str() + D.PrintMei2.str(), 1, 15.2f, 2.05f, 19.5f, 2.35f);
    float y = 3.0f;
    const QStringList kinds = sonotaLeftOver(D);
    for (int i = 0; i < kinds.size(); ++i) {
        const int slot = i % 2;
        const float x1 = slot == 0 ? 2.5f : 11.0f;
        const float x2 = slot == 0 ? 10.8f : 19.5f;
        P.fontSize(9);
        PrintSonotaZairyoBox(P, kinds[i], slot, x1, y, x2, y + 2.85f);
        if (slot == 1 || i + 1 == kinds.size())
            y += 3.25f;
    }
    if (SiteMixGoesOn(D)) {
        DrawSiteMixFrame(P, 1, y);
        DrawSiteMixValues(P, 1, y);
    }
    P.fontSize(10);
    P.pen(1);
}

void summarySheetDrawSheet(CmSurface &S, const TIPData &D, const QString &Fontmei, double RG, SummaryForm form,
                           int part)
{
    SummaryPage P(S, D, RG, form);
    S.setFontName(Fontmei);
    S.setFontColor(kSummaryBlack);
    S.setPenStyle(platform::PenStyle::Solid);
    P.pen(1);
    if (part > 0) {
        drawSecondPage(P);
        return;
    }
    drawHeader(P);
    DrawBitumenBlock(P);
    drawSonotaArea(P);
    DrawSinkotuFrame(P);
    DrawSaikotuFrame(P);
    DrawMixDesignFrame(P);
    DrawMarshallFrame(P);
    DrawSiteMixFrame(P);
    DrawQualityTests(P);
    DrawSinkotuValues(P);
    DrawSaikotuValues(P);
    DrawMixDesignValues(P);
    DrawMarshallValues(P);
    DrawSiteMixValues(P);
}

} // namespace

namespace {

// The date line for the year style Year ("0" era, "1" Western, "2" both) and the choice What ("0" the fiscal year,
// "2" nothing, anything else the full date); "" for another style or a text that is no date.
QString dateTextOf(const QString &Sakuseibi, const QString &Year, const QString &What)
{
    if (What == QLatin1String("2"))
        return QString();
    if (Year != QLatin1String("0") && Year != QLatin1String("1") && Year != QLatin1String("2"))
        return QString();
    if (!IsDateStr(Sakuseibi))
        return QString();
    const platform::TDateTime d = StrToDateOrZero(Sakuseibi);
    using platform::FormatDateTime;
    const bool fiscal = What == QLatin1String("0");
    if (Year == QLatin1String("0"))
        return fiscal ? FormatDateTime(QStringLiteral("ggge"), d) + QStringLiteral("年度")
                      : FormatDateTime(QStringLiteral("ggge\"年\"m\"月\"d\"日\""), d);
    if (Year == QLatin1String("1"))
        return fiscal ? FormatDateTime(QStringLiteral("yyyy"), d) + QStringLiteral("年度")
                      : FormatDateTime(QStringLiteral("yyyy\"年\"m\"月\"d\"日\""), d);
    return fiscal ? FormatDateTime(QStringLiteral("yyyy"), d) + QStringLiteral("年(") +
                        FormatDateTime(QStringLiteral("ggge"), d) + QStringLiteral("年度)")
                  : FormatDateWareki(d);
}

} // namespace

QString SummaryDateText(const QString &Sakuseibi)
{
    return dateTextOf(Sakuseibi, ReadSettingString(QStringLiteral("SeirekiHyouki")),
                      ReadSettingString(QStringLiteral("BrevantoHidukeSet")));
}

QString SummaryDateTextOnControl(const QString &Sakuseibi)
{
    const QString what = ReadSettingString(QStringLiteral("BrevantoHidukeSet"));
    if (ReadSettingString(QStringLiteral("SeirekiHyouki")) == QLatin1String("2"))
        return dateTextOf(Sakuseibi, QStringLiteral("2"), what);
    if (what != QLatin1String("0") || !IsDateStr(Sakuseibi))
        return dateTextOf(Sakuseibi, QStringLiteral("0"), what);
    // The fiscal year is counted in the era its date falls in (a date of 2020 is 令和２年度, not 平成３２年度).
    const platform::TDateTime d = StrToDateOrZero(Sakuseibi);
    return platform::FormatDateTime(QStringLiteral("gg"), d) +
           HanToZenText(platform::FormatDateTime(QStringLiteral("e"), d)) + QStringLiteral("年度");
}

QString SummarySaikotuRatioText(const TIPData &D)
{
    const double r = blendRatioOf(D, D.SaikotuKikaku[0].SaikotuName.str()) +
                     blendRatioOf(D, D.SaikotuKikaku[1].SaikotuName.str());
    QString s = QString::number(qint64(std::trunc(r))) + QStringLiteral("％");
    if (!D.IMrs.ISimekatameKaisu.isEmpty())
        s += QStringLiteral("(") + D.IMrs.ISimekatameKaisu.str() + QStringLiteral("回)");
    return s;
}

QStringList SummarySonotaPresentKinds(const TIPData &D)
{
    const bool present[5] = {
        anyNamed({D.KaisituKikaku[0].kaisituName.str(), D.KaisituKikaku[1].kaisituName.str()}),
        !D.SaiseiTenkaKikaku.TenkaName.isEmpty(),
        anyNamed({D.IsikoKikaku[0].ISikoName.str(), D.IsikoKikaku[1].ISikoName.str()}),
        anyNamed({D.GanryoKikaku[0].GanryoName.str(), D.GanryoKikaku[1].GanryoName.str(),
                  D.GanryoKikaku[2].GanryoName.str()}),
        anyNamed({D.TenkaZairyouKikaku[0].ZairyoName.str(), D.TenkaZairyouKikaku[1].ZairyoName.str(),
                  D.TenkaZairyouKikaku[2].ZairyoName.str()}),
    };
    QStringList out;
    for (int i = 0; i < 5; ++i)
        if (present[i])
            out << kSonotaKinds[i];
    return out;
}

QStringList SummarySonotaKinds(const TIPData &D)
{
    QStringList out = SummarySonotaPresentKinds(D);
    for (const QString &kind : kSonotaKinds)
        if (!out.contains(kind))
            out << kind;
    return out.mid(0, 4);
}

int SummarySheetPages(const TIPData &D) { return SiteMixGoesOn(D) || !sonotaLeftOver(D).isEmpty() ? 2 : 1; }

void PrintSummarySheetPage(CmSurface &S, const TIPData &D, const QString &Fontmei, double RG, SummaryForm form,
                           int Part)
{
    summarySheetDrawSheet(S, D, Fontmei, RG, form, Part);
}

namespace {

void drawEveryPage(CmSurface &S, const TIPData &D, const QString &Fontmei, double RG, SummaryForm form)
{
    const int pages = SummarySheetPages(D);
    for (int part = 0; part < pages; ++part) {
        if (part > 0)
            S.newPage();
        summarySheetDrawSheet(S, D, Fontmei, RG, form, part);
    }
}

} // namespace

void PrintTallomereForm2(CmSurface &S, const TIPData &D, const QString &Fontmei, double RG)
{
    drawEveryPage(S, D, Fontmei, RG, SummaryForm::Normal);
}

void PrintTallomereForm2AsSettei(CmSurface &S, const TIPData &D, const QString &Fontmei, double RG)
{
    drawEveryPage(S, D, Fontmei, RG, SummaryForm::AsSettei);
}

void PrintTallomereForm2OnControl(CmSurface &S, const TIPData &D, const QString &Fontmei, double RG)
{
    drawEveryPage(S, D, Fontmei, RG, SummaryForm::PreviewControl);
}

void PrintTallomereForm2(TPrevX &PrevX, const TIPData &D, const QString &Fontmei, double RG)
{
    PrevXSurface S(PrevX);
    PrintTallomereForm2OnControl(S, D, Fontmei, RG);
}

void PrintTallomereForm2(platform::TplPrev &PL, const TIPData &D, const QString &Fontmei, double RG)
{
    DocumentSurface S(PL);
    PrintTallomereForm2(S, D, Fontmei, RG);
}

void PrintTallomereForm2AsSettei(platform::TplPrev &PL, const TIPData &D, const QString &Fontmei, double RG)
{
    DocumentSurface S(PL);
    PrintTallomereForm2AsSettei(S, D, Fontmei, RG);
}

} // namespace print
