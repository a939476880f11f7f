#include <QLatin1String>

#include "core/SettingsStore.h"
#include "print/frame/CoverSheet.h"
#include "print/leab/LeabPages.h"

// The cover (鑑) of the second LEAB method's document: the layout of the mix design cover, with the mixture named
// as its LEAB version "(T)", the submission date, the GHS label and no seals. Its 年度 is the fiscal year, which
// begins on 1 April.
namespace print::leab {

void MakePreviewKagami(CmSurface &PL, TLeabPageContext &Ctx)
{
    KagamiStyle style;
    style.Setteisyo = ReadSettingString(QStringLiteral("HaigouSetteisyo")) == QLatin1String("True");
    style.Recycled = Ctx.Recycled;
    style.Seireki = ReadSettingString(QStringLiteral("SeirekiHyouki"));
    style.FiscalNendo = true;
    style.NameSuffix = QStringLiteral("(T)");
    style.TeisyutuAndGhs = true;
    DrawKagami(PL, Ctx.Data, Ctx.Fontmei, Ctx.Glyph, style);
}

} // namespace print::leab
