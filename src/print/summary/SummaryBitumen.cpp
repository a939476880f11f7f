#include "print/summary/SummaryBitumen.h"

#include <cmath>

#include "print/summary/SummaryPage.h"
#include "record/TIPData.h"

namespace print {

namespace {

struct HeadText {
    const char16_t *label;
    const char16_t *unit;
};

// Heads of the property columns 0 to 14 (the property index equals the column).
const HeadText kHeads[15] = {
    {u"針入度", u"1/10mm"}, {u"軟化点", u"℃"},        {u"伸度", u"cm"},         {u"蒸発\\\\針比", u"％"},
    {u"薄膜\\\\変化", u"％"}, {u"薄膜\\\\針入", u""},   {u"可溶分", u"％"},       {u"引火点", u"℃"},
    {u"密度", u"g/cm"},     {u"粘 度\\\\混合", u"℃"}, {u"(SFS)\\\\締固", u"℃"}, {u"ﾀﾌﾈｽ", u"N･m"},
    {u"ﾃﾅｼﾃｨ", u"N･m"},     {u"設計\\\\針入", u"1/10mm"}, {u"ﾌﾗｰｽ\\\\脆化点", u"℃"},
};
const HeadText kExtracted = {u"抽出\\\\針入", u"1/10mm"};

} // namespace

BitumenColumns BitumenColumnsOf(const TIPData &D)
{
    const bool recycled = !D.SaikotuKikaku[0].SaikotuName.isEmpty() || !D.SaikotuKikaku[1].SaikotuName.isEmpty();
    const bool fraass = !D.AsData.Sikenti[0][14].isEmpty() || !D.AsData.Sikenti[1][14].isEmpty();
    BitumenColumns c;
    c.variant = (recycled ? 2 : 0) + (fraass ? 1 : 0);
    c.count = 14 + (recycled ? 1 : 0) + (fraass ? 1 : 0);
    c.width = c.count == 14 ? 1.07f : c.count == 15 ? 1.007f : 0.944f;
    return c;
}

void DrawBitumenBlock(SummaryPage &P)
{
    const TIPData &D = P.D;
    const float U = P.U;
    const bool am = P.AfterMixSpec;
    const float B = (am ? 5.49f : 5.138f) + U;

    P.fontSize(9);
    P.text(QStringLiteral("【使用瀝青材】"), 0, 2.5f, 2.562f + U, 19.5f, 2.93f + U);
    if (am) {
        P.text(QStringLiteral("規格値"), 1, 2.5f, 4.034f + U, 4.4f, 4.402f + U);
        P.text(QStringLiteral("混合後規格値"), 1, 2.5f, 4.402f + U, 4.4f, 4.77f + U);
        P.text(QStringLiteral("新アス"), 1, 3.2f, 4.77f + U, 4.4f, 5.138f + U);
        P.text(QStringLiteral("混合後"), 1, 3.2f, 5.138f + U, 4.4f, 5.49f + U);
        P.text(QStringLiteral("性状"), 1, 2.5f, 4.77f + U, 3.2f, 5.49f + U);
        P.pen(3);
        P.rect(2.5f, 2.93f + U, 19.5f, 5.49f + U);
        P.pen(2);
        P.rect(2.5f, 4.034f + U, 19.5f, 4.402f + U);
        P.rect(2.5f, 4.034f + U, 19.5f, 4.77f + U);
        P.rect(3.2f, 5.138f + U, 19.5f, 5.49f + U);
        P.pen(1);
        P.line(3.2f, 4.77f + U, 19.5f, 4.77f + U);
        P.line(3.2f, 4.77f + U, 3.2f, 5.138f + U);
    } else {
        P.text(QStringLiteral("規格値"), 1, 2.5f, 4.034f + U, 4.4f, 4.402f + U);
        P.text(QStringLiteral("性状"), 1, 2.5f, 4.402f + U, 3.2f, 5.138f + U);
        P.text(QStringLiteral("新アス"), 1, 3.2f, 4.402f + U, 4.4f, 4.77f + U);
        P.text(QStringLiteral("混合後"), 1, 3.2f, 4.77f + U, 4.4f, 5.138f + U);
        P.pen(3);
        P.rect(2.5f, 2.93f + U, 19.5f, 5.138f + U);
        P.pen(2);
        P.rect(2.5f, 4.034f + U, 19.5f, 4.402f + U);
        P.line(4.4f, 2.93f + U, 4.4f, 5.138f + U);
        P.pen(1);
        P.line(3.2f, 4.77f + U, 19.5f, 4.77f + U);
        P.line(3.2f, 4.402f + U, 3.2f, 5.138f + U);
    }

    // Column heads.
    const BitumenColumns cols = BitumenColumnsOf(D);
    const float w = cols.width;
    auto x = [w](int i) { return 4.4f + float(i) * w; };
    const bool recycled = cols.variant >= 2;
    const int extracted = recycled ? cols.count - 1 : -1;
    P.fontSize(9);
    P.pen(1);
    for (int i = 0; i < cols.count; ++i) {
        const HeadText &h = i == extracted ? kExtracted : kHeads[i];
        const double size = std::trunc(P.S.fontSize());
        P.text(QString::fromUtf16(h.label), 1, x(i), 2.93f + U, x(i) + w, 3.666f + U);
        P.fontSize(size);
        if (i == 8 && i != extracted) // the density's g/cm³
            P.S.unitWithPower(QString::fromUtf16(h.unit), QStringLiteral("3"), 1, x(i), 3.666f + U, x(i) + w,
                              4.066f + U, 5, 3.566f + U, 3.866f + U);
        else
            P.text(QString::fromUtf16(h.unit), 1, x(i), 3.666f + U, x(i) + w, 4.066f + U);
        P.fontSize(size);
        if (i == 10) {
            P.line(x(i), 3.28f + U, x(i), B);
            P.line(x(9), 3.28f + U, x(11), 3.28f + U);
        } else {
            P.line(x(i), 2.93f + U, x(i), B);
        }
    }

    if (D.AsKikaku.AsfaltName.isEmpty())
        return;

    P.fontSize(8);
    P.text(D.AsKikaku.PrintName.str(), 0, 2.6f, 2.93f + U, 4.3f, 3.53f + U);
    P.text(D.AsKikaku.Nonyusya.str(), 1, 2.5f, 3.53f + U, 4.4f, 4.13f + U);

    const float newY1 = (am ? 4.83f : 4.48f) + U, newY2 = (am ? 5.13f : 4.73f) + U;
    const float mixY1 = (am ? 5.18f : 4.83f) + U, mixY2 = (am ? 5.53f : 5.13f) + U;
    const int properties = recycled ? cols.count - 1 : cols.count;
    // The printed document keeps measured values 0.05 cm off the column rules; the control centres them in the column.
    const float in = P.OnControl() ? 0.0f : 0.05f;
    for (int i = 0; i < properties; ++i) {
        P.fontSize(6);
        P.spec(D.AsKikaku.Kikakuti[0][i].str(), x(i), 4.13f + U, x(i) + w, 4.38f + U);
        if (am)
            P.spec(D.AsKikaku.Kikakuti[1][i].str(), x(i), 4.48f + U, x(i) + w, 4.73f + U);
        P.fontSize(8);
        P.text(KikakuRangeText(D.AsData.Sikenti[0][i].str()), 1, x(i) + in, newY1, x(i) + w - in, newY2);
        P.text(KikakuRangeText(D.AsData.Sikenti[1][i].str()), 1, x(i) + in, mixY1, x(i) + w - in, mixY2);
    }

    if (!recycled)
        return;
    // The extracted asphalt's penetration: its own 規格 and the value of the trial mix's extraction.
    const float x1 = x(extracted), x2 = x1 + w;
    const QString S = KikakuRangeText(D.ISinnyudoKikaku.str());
    const QString Pv = D.ISikenNeriChuSyutu.IKaisyuAsSinnyu.str();
    P.fontSize(6);
    if (am) {
        P.text(QStringLiteral("-"), 1, x1, 4.13f + U, x2, 4.38f + U);
        P.colored(S, SpecColorOf(S), 1, x1, 4.48f + U, x2, 4.73f + U);
        P.fontSize(8);
        P.text(QStringLiteral("-"), 1, x1, newY1, x2, newY2);
        P.text(Pv, 1, x1, mixY1, x2, mixY2);
    } else {
        const QString spec = S.isEmpty() && cols.variant == 2 ? QStringLiteral("-") : S;
        P.colored(spec, SpecColorOf(spec), 1, x1, 4.13f + U, x2, 4.38f + U);
        P.fontSize(8);
        P.text(Pv.isEmpty() && cols.variant == 3 ? QStringLiteral("-") : Pv, 1, x1, mixY1, x2, mixY2);
    }
}

} // namespace print
