#include "print/leab/LeabPages.h"

#include "calc/leab/LeabMarshall.h"
#include "calc/leab/LeabPrinting.h"
#include "core/SettingsStore.h"
#include "print/draw/CmSurface.h"
#include "print/frame/CoverSheet.h"
#include "record/TIPData.h"

// The Marshall stability test sheet of the first LEAB method: a heading block, the test conditions and the table
// of five temperature groups of five specimens with their averages, all stored texts of the LEAB record.
namespace print::leab {

namespace {

constexpr float kLeft = 2.5f;
constexpr float kRight = 19.5f;
constexpr float kColumn = 17.0f / 15;  // 15 columns over the frame's width
constexpr float kRow = 29.0f / 60;     // 30 rows from y 11.5 to 26
constexpr float kTableTop = 11.5f;
constexpr float kUnitInset = 0.06f; // the room a unit keeps from its column's rules

float stabilityColumnX(int c) { return kLeft + float(c) * kColumn; } // left edge of column c + 1 (c from 0)
float rowY(int k) { return kTableTop + float(k) * kRow; }  // top of row k

// One text centred in its cell, squeezed when it is too wide.
void centred(CmSurface &PL, const QString &s, float x1, float y1, float x2, float y2, int vertical = 0)
{
    if (!s.isEmpty())
        PL.textCellFit(s, 1, x1, y1, x2, y2, vertical);
}

void frameAndTitle(CmSurface &PL, const QString &fontmei, int Mode, const QString &lname)
{
    PL.setFont(fontmei, 10);
    PL.setPen(PenWeight::Frame);
    PL.frameRect(kLeft, 3, kRight, 26);
    PL.setPen(PenWeight::Rule);
    PL.line(kLeft, 4, kRight, 4);
    PL.setFontSize(11);
    centred(PL,
            Mode == 0 ? QStringLiteral("マーシャル安定度試験【通常アスファルト混合物】")
                      : QStringLiteral("マーシャル安定度試験【") + lname + QStringLiteral("】"),
            kLeft, 3, kRight, 4);
    PL.setPen(PenWeight::Frame);
    PL.line(kLeft, 6, kRight, 6);
    PL.setPen(PenWeight::Rule);
    for (const float y : {4.6f, 5.2f, 5.8f}) {
        PL.line(kLeft, y, 10, y);
        PL.line(11.5f, y, kRight, y);
    }
}

void heading(CmSurface &PL, const TIPData &d, int Mode, const QString &lname)
{
    PL.setFontSize(9);
    const QString kind = d.PrintMei1.str() + d.PrintMei2.str();
    centred(PL, QStringLiteral("調査名・目的"), 2.7f, 4.8f, 4.5f, 5.2f);
    centred(PL, lname + QStringLiteral("配合設計"), 4.5f, 4.8f, 10, 5.2f);
    centred(PL, QStringLiteral("混合物の種類"), 2.7f, 5.4f, 4.5f, 5.8f);
    centred(PL, Mode == 0 ? kind : kind + QStringLiteral(" ") + lname, 4.5f, 5.4f, 10, 5.8f);
    centred(PL, QStringLiteral("報　告　日"), 11.5f, 4.8f, 13.5f, 5.2f);
    centred(PL, QStringLiteral("試　験　者"), 11.5f, 5.4f, 13.5f, 5.8f);
    // A stored date that is no date leaves the cell empty; the sheet is printed all the same.
    const QString date = KagamiTeisyutuDate(d.IMrsLEAB.IShikenbi.str(), ReadSettingString(QStringLiteral("SeirekiHyouki")));
    if (!date.isEmpty())
        centred(PL, date, 13, 4.8f, kRight, 5.2f);
    centred(PL, ReadSettingString(QStringLiteral("HaigouLEABShikensya")), 13, 5.4f, kRight, 5.8f);
}

// The test conditions between y 6 and 8: rows of label, value with its underline, label, value with its underline.
void conditions(CmSurface &PL, const TIPData &d)
{
    const TIMrsLEAB &m = d.IMrsLEAB;
    const QString make = ReadSettingString(QStringLiteral("LeabPlantMitudoMake"));
    const QString asName = GetAsName(d.KongoubutuName.str());
    constexpr float h = 2.0f / 3;
    const auto row = [&](int i, float top, const QString &l1, const QString &v1, const QString &l2,
                         const QString &v2) {
        const float y1 = top + float(i) * h, y2 = y1 + h;
        // Each label ends before the underline of its value begins, so that a long label ("ﾌﾟﾗﾝﾄ実際密度") never
        // runs into its value.
        centred(PL, l1, kLeft, y1, 4.75f, y2);
        centred(PL, v1, 5, y1, 8.5f, y2);
        PL.line(4.9f, y2 - 0.1f, 8.6f, y2 - 0.1f);
        if (l2.isEmpty())
            return;
        centred(PL, l2, 9.3f, y1, 11.75f, y2);
        centred(PL, v2, 12, y1, 15.5f, y2);
        PL.line(11.9f, y2 - 0.1f, 15.6f, y2 - 0.1f);
    };
    PL.setFontSize(9);
    const QString g = QStringLiteral("g/cm3");
    if (make == QLatin1String("True")) {
        row(0, 6.3f, QStringLiteral("ｱｽﾌｧﾙﾄ種類"), asName, QStringLiteral("ﾌﾟﾗﾝﾄ実際密度"), m.IPlantMitsudo.str() + g);
        row(1, 6.3f, QStringLiteral("力計の係数"), m.IPlantRikikei.str(), QStringLiteral("突固め回数"),
            m.ITsukikatameKaisu.str());
    } else {
        row(0, 6, QStringLiteral("ｱｽﾌｧﾙﾄ種類"), asName, QStringLiteral("ｱｽﾌｧﾙﾄ密度(A)"), m.IAsMitsudo.str() + g);
        row(1, 6, QStringLiteral("ｱｽﾌｧﾙﾄ量"), m.IAsRyo.str() + QStringLiteral("％"), QStringLiteral("突固め回数"),
            m.ITsukikatameKaisu.str());
        // The test condition is "標準": "水浸" is struck out, by the font, whose stroke runs through the glyphs'
        // middle, so that no ruled line stands on the text.
        const bool standard = make == QLatin1String("False");
        row(2, 6, QStringLiteral("力計の係数"), QStringLiteral("-"), standard ? QStringLiteral("試 験 条 件") : QString(),
            QString());
        if (standard) {
            const float y1 = 6 + 2 * h, y2 = y1 + h;
            centred(PL, QStringLiteral("標準"), 12.5f, y1, 13.7f, y2);
            PL.setFontStyle(platform::fsStrikeOut);
            centred(PL, QStringLiteral("水浸"), 13.7f, y1, 14.9f, y2);
            PL.setFontStyle(0);
        }
    }
    PL.setPen(PenWeight::Rule);
    PL.line(kLeft, 8, kRight, 8);
}

void tableRules(CmSurface &PL)
{
    PL.setPen(PenWeight::Rule);
    PL.line(kLeft, kTableTop, kRight, kTableTop);
    PL.line(stabilityColumnX(1), 8.5f, kRight, 8.5f);
    for (int i = 1; i <= 14; ++i) {
        const float x = stabilityColumnX(i);
        if (i == 2 || i >= 6) {
            PL.line(x, 8, x, 26);
            continue;
        }
        // Beside the specimen rows only: the average row merges columns 1-2 and 3-6.
        PL.line(x, 8, x, kTableTop);
        for (int g = 0; g < 5; ++g)
            PL.line(x, rowY(6 * g), x, rowY(6 * g + 5));
    }
    for (int k = 1; k <= 29; ++k) {
        const float y = rowY(k);
        if (k % 6 == 5 || k % 6 == 0) {
            PL.line(kLeft, y, kRight, y);
        } else {
            // Column 2 holds one temperature per group.
            PL.line(kLeft, y, stabilityColumnX(1), y);
            PL.line(stabilityColumnX(2), y, kRight, y);
        }
    }
}

void columnHeadings(CmSurface &PL)
{
    struct Heading {
        const char *title;
        const char *unit;
    };
    static const Heading headings[15] = {
        {"供試体番号", ""},       {"突固め温度", "(℃)"},      {"空中重量", "(g)"},     {"水中重量", "(g)"},
        {"表乾重量", "(g)"},      {"容積", "(cm3)"},           {"かさ密度", "(g/cm3)"}, {"理論密度", "(g/cm3)"},
        {"アスファルト容積率", "(%)"}, {"空隙率", "(%)"},      {"骨材間空隙率", "(%)"}, {"飽和度", "(%)"},
        {"力計の読み", ""},       {"安定度", "(kN)"},          {"フロー値", "(1/100cm)"},
    };
    PL.setFontSize(8);
    for (int c = 0; c < 15; ++c) {
        centred(PL, QString::fromUtf8(headings[c].title), stabilityColumnX(c), 8.7f, stabilityColumnX(c + 1), 11, 1);
        const QString unit = QString::fromUtf8(headings[c].unit);
        if (!unit.isEmpty())
            // Inside the column's rules: "(1/100cm)" fills its column and would stand on them.
            centred(PL, unit, stabilityColumnX(c) + kUnitInset, 11, stabilityColumnX(c + 1) - kUnitInset, kTableTop);
    }
}

void tableData(CmSurface &PL, const TIMrsLEAB &m, int Mode)
{
    const TIMrsDataLEAB *groups = Mode == 0 ? m.IMrsDataTsujyou : m.IMrsDataINLeab;
    // The theoretical density belongs to a group that has a result temperature of the mixture on this sheet.
    const platform::ShortStr<16> *resultOndo = Mode == 0 ? m.IMrsKekkaTsujyoOndo : m.IMrsKekkaLeabOndo;
    PL.setFontSize(8);
    int number = 0;
    for (int g = 0; g < 5; ++g) {
        const TIMrsDataLEAB &b = groups[g];
        centred(PL, b.IOndo.str(), stabilityColumnX(1), rowY(6 * g), stabilityColumnX(2), rowY(6 * g + 5));
        for (int s = 0; s < 5; ++s) {
            const auto &sp = b.IKyoSitaiData[s];
            const float y1 = rowY(6 * g + s), y2 = rowY(6 * g + s + 1);
            if (!sp[1].str().isEmpty())
                centred(PL, QString::number(++number), stabilityColumnX(0), y1, stabilityColumnX(1), y2);
            // Columns 3 to 7: air mass, mass in water, surface-dry mass, volume, bulk density; 13 to 15: the
            // load-ring reading, stability and flow.
            const std::pair<int, int> cells[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {12, 6}, {13, 7}, {14, 8}};
            for (const auto &[c, v] : cells)
                centred(PL, sp[v].str(), stabilityColumnX(c), y1, stabilityColumnX(c + 1), y2);
        }
        const float y1 = rowY(6 * g + 5), y2 = rowY(6 * g + 6);
        centred(PL, QStringLiteral("平 均"), stabilityColumnX(0), y1, stabilityColumnX(2), y2);
        const QString riron = resultOndo[g].str().isEmpty() ? QString() : m.IRironMax.str();
        const std::pair<int, QString> averages[] = {
            {6, b.IJituMituHeikin.str()}, {7, riron},           {8, b.IAsYosekiRitu.str()},
            {9, b.IKugekiritu.str()},     {10, b.IKotuKangeki.str()}, {11, b.IHowado.str()},
            {13, b.IAnteidoHeikin.str()}, {14, b.IFllowHeikin.str()}};
        for (const auto &[c, v] : averages)
            centred(PL, v, stabilityColumnX(c), y1, stabilityColumnX(c + 1), y2);
    }
}

} // namespace

void PrintMrsTsujyo(CmSurface &PL, TLeabPageContext &Ctx, int Mode)
{
    const TIPData &d = Ctx.Data;
    const QString lname = LeabTradeName();
    frameAndTitle(PL, Ctx.Fontmei, Mode, lname);
    heading(PL, d, Mode, lname);
    conditions(PL, d);
    tableRules(PL);
    columnHeadings(PL);
    tableData(PL, d.IMrsLEAB, Mode);
}

} // namespace print::leab
