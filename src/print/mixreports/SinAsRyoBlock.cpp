/*
 * Draws the table of new asphalt amounts as a grid whose height follows the number of named
 * modifiers and whose column width follows the number of asphalt contents. The frame and rules
 * come first, then the row labels, the formulas under the frame and last the stored figures. No
 * amount is calculated here: the figures come as text from the record. Labels, rules and figures
 * share one ladder of 0.8 cm rows from 1.6 cm down, so a row added in one place has to be added in
 * the others.
 */
#include "print/mixreports/SinAsRyoBlock.h"

#include "print/frame/RecordCounts.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

namespace print {

void PrintSinAsRyo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y)
{
    BlockDraw b(S, X, Y);
    b.start(Fontmei);
    const auto &A = D.ISinAsRyo;
    const bool kai1 = !D.KaisituKikaku[0].kaisituName.str().isEmpty();
    const bool kai2 = !D.KaisituKikaku[1].kaisituName.str().isEmpty();
    const int mods = int(kai1) + int(kai2);
    // Five rows of 0.8 cm are common to all mixes and each modifier adds two, so the frame ends at
    // 5.6, 7.2 or 8.8.
    const double frameBottom = 1.6 + (mods == 0 ? 4.0 : mods == 1 ? 5.6 : 7.2);
    const int n = CountAsRyo(D);
    // The contents share the 11 cm between 3.9 and 14.9; five of them get 2.2 cm each.
    const double w = 11.0 / n;

    b.text(QString::number(N1) + QStringLiteral("）新アスファルト量の計算"), 0, 0, 0, 5, 0.4);
    b.text(QStringLiteral("表－") + QString::number(N2) + QStringLiteral("　新アスファルト量"), 1, 0.9, 0.8, 14.9, 1.2);
    b.pen(PenWeight::Frame);
    b.rect(0.9, 1.6, 14.9, frameBottom);
    b.pen(PenWeight::Thin);
    for (double y : {2.4, 4.8, 3.2, 4.0})
        b.line(0.9, y, 14.9, y);
    b.pen(PenWeight::Rule);
    b.line(3.9, 1.6, 3.9, frameBottom);
    b.pen(PenWeight::Thin);
    for (int i = 0; i < mods * 2; ++i)
        b.line(0.9, 5.6 + 0.8 * i, 14.9, 5.6 + 0.8 * i);

    // The preview control writes the labels in full-width characters throughout.
    const bool control = S.target() == CmSurface::Target::PreviewControl;
    QStringList labels;
    if (control)
        labels = {QStringLiteral("再生アスファルト量\\\\（内割）"), QStringLiteral("再生アスファルト量\\\\（外割）[注１]"),
                  QStringLiteral("旧アスファルト量\\\\（外割）"), QStringLiteral("再生用添加剤量\\\\（外割）"),
                  QStringLiteral("新アスファルト量\\\\（外割）[注２]")};
    else
        labels = {QStringLiteral("再生ｱｽﾌｧﾙﾄ量\\\\(内割)"), QStringLiteral("再生ｱｽﾌｧﾙﾄ量\\\\(外割)[注１]"),
                  QStringLiteral("旧ｱｽﾌｧﾙﾄ量\\\\(外割)"), QStringLiteral("再生用添加剤量\\\\(外割)"),
                  QStringLiteral("新ｱｽﾌｧﾙﾄ量\\\\(外割)[注２]")};
    const QString outer = control ? QStringLiteral("\\\\（外割）") : QStringLiteral("\\\\(外割)");
    const QString inner = control ? QStringLiteral("\\\\（内割）") : QStringLiteral("\\\\(内割)");
    if (mods == 2)
        labels << QStringLiteral("改質剤量1") + outer << QStringLiteral("改質剤量1") + inner
               << QStringLiteral("改質剤量2") + outer << QStringLiteral("改質剤量2") + inner;
    else if (mods == 1)
        labels << QStringLiteral("改質剤量\\\\（外割）") << QStringLiteral("改質剤量\\\\（内割）");
    // There must be as many labels as rows in the frame, 5 + 2 × mods. With two modifiers the
    // ninth label ends at 1.6 + 0.8 × 9 = 8.8, the frame's bottom.
    for (int r = 0; r < labels.size(); ++r)
        b.text(labels[r], 1, 0.9, 1.6 + 0.8 * r, 3.9, 2.4 + 0.8 * r);

    const double noteY = frameBottom;
    b.text(QStringLiteral("[注１]再生アス量（外割）＝再生アス量（内割）／（１－再生アス量（内割）／１００）"), 0, 0.9,
           noteY, 15.5, noteY + 0.4);
    b.text(QStringLiteral("[注２]新アス量（外割）＝再生アス量（外割）－旧アス量（外割）－再生用添加剤量（外割）"), 0, 0.9,
           noteY + 0.4, 16, noteY + 0.8);
    if (mods == 1)
        b.text(QStringLiteral(" 　　 　　　　　　　　　－改質剤量（外割）"), 0, 0.9, noteY + 0.8, 16, noteY + 1.2);
    else if (mods == 2)
        b.text(QStringLiteral(" 　　 　　　　　　　　　－改質剤量1（外割）－改質剤量2（外割）"), 0, 0.9, noteY + 0.8, 16,
               noteY + 1.2);

    // The column rules stop at 3.2 and start again at 4.8, because the old asphalt and the
    // recycling additive between them have one value for the whole table, printed across the full
    // width below.
    for (int k = 1; k < n; ++k) {
        b.line(3.9 + k * w, 1.6, 3.9 + k * w, 3.2);
        b.line(3.9 + k * w, 4.8, 3.9 + k * w, frameBottom);
    }
    // A lone second modifier takes the rows of the one-modifier layout, inside the frame.
    const double kai2Top = kai1 ? 7.2 : 5.6;
    // At most nine columns are filled, while the width w still comes from n.
    for (int k = 0; k < n && k < 9; ++k) {
        const double x1 = 3.9 + k * w, x2 = x1 + w;
        b.number(A.ISaiAsUti[k].str(), x1, 1.6, x2, 2.4);
        b.number(A.ISaiAsSoto[k].str(), x1, 2.4, x2, 3.2);
        b.number(A.ISinAsSoto[k].str(), x1, 4.8, x2, 5.6);
        if (kai1) {
            b.number(A.IKaiSoto1[k].str(), x1, 5.6, x2, 6.4);
            b.number(A.IKaiUti1[k].str(), x1, 6.4, x2, 7.2);
        }
        if (kai2) {
            b.number(A.IKaiSoto2[k].str(), x1, kai2Top, x2, kai2Top + 0.8);
            b.number(A.IKaiUti2[k].str(), x1, kai2Top + 0.8, x2, kai2Top + 1.6);
        }
    }
    b.number(A.IKyuAsSoto.str(), 3.9, 3.2, 14.9, 4.0);
    b.number(A.ISaitenSoto.str(), 3.9, 4.0, 14.9, 4.8);
}

} // namespace print
