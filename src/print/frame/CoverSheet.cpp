#include "print/frame/CoverSheet.h"

#include <QDir>
#include <QFileInfo>

#include "core/DataFolders.h"
#include "core/DateText.h"
#include "core/FullWidth.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/XmlNode.h"
#include "platform/DelphiFormat.h"
#include "platform/System.h"
#include "platform/XmlDocument.h"
#include "print/draw/PlDraw.h"
#include "print/preview/TPrevX.h"
#include "print/frame/RecordCounts.h"
#include "record/TIPData.h"

namespace print {

namespace {

QString setting(const char *name) { return ReadSettingString(QLatin1String(name)); }

// A font size setting: its number, or the default when it is absent or no number.
double fontSizeSetting(const char *name, double byDefault, bool whole)
{
    const QString s = platform::Trim(setting(name));
    bool ok = false;
    const double v = whole ? double(s.toInt(&ok)) : s.toDouble(&ok);
    return ok && v > 0 ? v : byDefault;
}

QImage loadPicture(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    QImage image(path);
    return image;
}

void drawPictureCm(platform::TplPrev &PL, const QImage &image, float x, float y, float side)
{
    PL.DrawPicture(PlUnitX(x), PlUnitY(y), PlUnitX(x + side), PlUnitY(y + side), image);
}

// The two GHS pictograms from the program's folder, 1.5 cm square with their top at 26.25 cm.
void DrawKagamiMarks(platform::TplPrev &PL, bool WithStamp)
{
    const QString folder = platform::programFolder();
    const QImage no1 = loadPicture(QDir(folder).filePath(QStringLiteral("No1.bmp")));
    const QImage no2 = loadPicture(QDir(folder).filePath(QStringLiteral("No2.bmp")));
    if (!no1.isNull() && no1.width() * no1.height() > 0)
        drawPictureCm(PL, no1, WithStamp ? 15.8f : 17.9f, 26.25f, 1.5f);
    if (!no2.isNull() && no2.width() * no2.height() > 0)
        drawPictureCm(PL, no2, WithStamp ? 14.3f : 16.4f, 26.25f, 1.5f);
}

// A seal from the four settings Pass, Size, Right and Bottom of one seal (centimetres).
void drawSeal(platform::TplPrev &PL, const QString &prefix)
{
    auto value = [&prefix](const char *name) { return ReadSettingString(prefix + QLatin1String(name)); };
    const double size = StrToFloatOrZero(value("Size"));
    Inkan(PL, value("Pass"), QString::number(platform::Trunc(size * 100)),
          int(platform::Trunc(StrToFloatOrZero(value("Right")) * 100)),
          int(platform::Trunc(StrToFloatOrZero(value("Bottom")) * 100)));
}

QString fullWidthMonth(platform::TDateTime d) { return HanToZenText(platform::FormatDateTime(QStringLiteral("mmmm"), d)); }

} // namespace

bool ReadPlantXml(PlantInfo &info, QImage &Glyph)
{
    info = PlantInfo{};
    const QString file = GetMixDataFolder() + QStringLiteral("PLANT.XML");
    if (!QFileInfo::exists(file))
        return false;
    platform::XmlDocument doc(platform::XmlEncoding::Utf8);
    if (!doc.load(file))
        return false;
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return false;
    info.KaisyaMei = GetChildText(root, QStringLiteral("会社名"));
    info.JigyosyoMei = GetChildText(root, QStringLiteral("事業所名"));
    info.Jyusyo1 = GetChildText(root, QStringLiteral("住所1"));
    info.Jyusyo2 = GetChildText(root, QStringLiteral("住所2"));
    info.Tel = GetChildText(root, QStringLiteral("電話"));
    info.Fax = GetChildText(root, QStringLiteral("FAX"));
    QByteArray base64 = GetChildText(root, QStringLiteral("画像")).toLatin1();
    base64.replace('\r', "").replace('\n', "");
    if (!base64.isEmpty()) {
        QImage logo;
        if (logo.loadFromData(QByteArray::fromBase64(base64)))
            Glyph = logo;
    }
    return true;
}

QString KagamiTeisyutuDate(const QString &S, const QString &SeirekiHyouki)
{
    if (!IsDateStr(S))
        return {};
    const platform::TDateTime d = StrToDateTimeOrZero(S);
    if (SeirekiHyouki == QLatin1String("0"))
        return platform::FormatDateTime(QStringLiteral("ggge\"年\"m\"月\"d\"日\""), d);
    if (SeirekiHyouki == QLatin1String("1"))
        return platform::FormatDateTime(QStringLiteral("yyyy\"年\"m\"月\"d\"日\""), d);
    if (SeirekiHyouki == QLatin1String("2"))
        return FormatDateWareki(d);
    return {};
}

QString KagamiSakuseiDate(const QString &S, const QString &SeirekiHyouki, const QString &KagamiMonthHide)
{
    if (!IsDateStr(S))
        return {};
    if (KagamiMonthHide == QLatin1String("FULLDATE"))
        return KagamiTeisyutuDate(S, SeirekiHyouki);
    const platform::TDateTime d = StrToDateTimeOrZero(S);
    const bool yearOnly = KagamiMonthHide == QLatin1String("true");
    const QString era = platform::FormatDateTime(QStringLiteral("ggge"), d);
    const QString year = platform::FormatDateTime(QStringLiteral("yyyy"), d);
    if (SeirekiHyouki == QLatin1String("0"))
        return yearOnly ? era + QStringLiteral("年度") : era + QStringLiteral("年　") + fullWidthMonth(d);
    if (SeirekiHyouki == QLatin1String("1"))
        return yearOnly ? year + QStringLiteral("年度") : year + QStringLiteral("年　") + fullWidthMonth(d);
    if (SeirekiHyouki == QLatin1String("2"))
        return yearOnly ? year + QStringLiteral("年(") + era + QStringLiteral("年度)")
                        : year + QStringLiteral("年(") + era + QStringLiteral("年)　") + fullWidthMonth(d);
    return {};
}

void Inkan(platform::TplPrev &PL, const QString &FName, const QString &W, int X, int Y)
{
    const QImage image = loadPicture(FName);
    if (image.isNull())
        return;
    const double side = StrToFloatOrZero(W);
    const double x = X - double(CmOriginX) * 100;
    const double y = Y - double(CmOriginY) * 100;
    PL.DrawPicture(x, y, x + side, y + side, image);
}

namespace {

// What the two covers draw differently: the printed document's cover follows the print settings (設定書, the
// submission date, the GHS label and the seals, drawn by its caller); the preview control's keeps to the title
// 設計書, reads SeirekiHyouki as "2" or the era, puts the logo half a centimetre higher and the version a size
// larger.
struct KagamiLook {
    bool control = false;
    bool setteisyo = false;
    QString seireki;
    float logoX1, logoY1, logoX2, logoY2;
    double versionSize;
    bool wholeCompanySize;
};

KagamiLook lookOf(const CmSurface &S)
{
    KagamiLook k;
    k.control = S.target() == CmSurface::Target::PreviewControl;
    const QString seireki = setting("SeirekiHyouki");
    if (k.control) {
        k.seireki = seireki == QLatin1String("2") ? seireki : QStringLiteral("0");
        k.logoX1 = 5.5f, k.logoY1 = 22.5f, k.logoX2 = 7.0f, k.logoY2 = 24.0f;
        k.versionSize = 11;
        k.wholeCompanySize = true;
    } else {
        k.setteisyo = setting("HaigouSetteisyo") == QLatin1String("True");
        k.seireki = seireki;
        k.logoX1 = 5.6f, k.logoY1 = 23.0f, k.logoX2 = 7.1f, k.logoY2 = 24.5f;
        k.versionSize = 10;
        k.wholeCompanySize = false;
    }
    return k;
}

// The cover as both outputs draw it, on the current page of S.
void drawKagami(CmSurface &S, const PrintContext &ctx, QImage &Glyph)
{
    const TIPData &D = ctx.D;
    const KagamiLook look = lookOf(S);
    PlantInfo plant;
    ReadPlantXml(plant, Glyph);
    const bool recycled = RCheck(D);

    S.setFontName(ctx.Fontmei);
    S.setFontSize(10);
    S.setPen(PenWeight::Frame);
    S.frameRect(2.5f, 2.0f, 19.5f, 27.95f);
    S.setPen(PenWeight::Rule);

    S.setFontSize(20);
    S.frameRect(5.5f, 5.8f, 16.5f, 9.0f);
    const QString sho = look.setteisyo ? QStringLiteral("配合設定書") : QStringLiteral("配合設計書");
    S.textCellFit(recycled ? QStringLiteral("再生加熱アスファルト") : QStringLiteral("アスファルト混合物"), 3, 6.5f, 5.8f,
                  15.5f, 7.4f, 0);
    S.textCellFit(recycled ? QStringLiteral("混合物") + sho : sho, 3, 6.5f, 7.4f, 15.5f, 9.0f, 0);

    S.setFontSize(11);
    S.textCellFit(QStringLiteral("混合物名："), 3, 5.5f, 11.0f, 9.0f, 12.0f, 0);
    const QString mei1 = D.PrintMei1.str();
    const QString mei2 = D.PrintMei2.str();
    S.setFontSize(S.shrinkFont(mei1, 7.1));
    if (!mei2.isEmpty()) {
        S.textCell(mei1, 3, 10.2f, 11.0f, 17.3f, 11.5f, 0);
        S.textCell(mei2, 3, 10.2f, 11.5f, 17.3f, 12.0f, 0);
    } else
        S.textCell(mei1, 3, 10.2f, 11.0f, 17.3f, 12.0f, 0);

    S.setFontSize(11);
    S.line(10.0f, 12.0f, 17.5f, 12.0f);
    if (recycled) {
        S.textCellFit(QStringLiteral("再生骨材配合率："), 3, 5.5f, 12.0f, 9.0f, 13.0f, 0);
        const QString ratio = HanToZenText(QString::number(platform::Trunc(SaiseiHaigoSum(D)))) + QStringLiteral("％");
        S.textCellFit(ratio, 1, 10.0f, 12.0f, 16.5f, 13.0f, 0);
        S.line(10.0f, 13.0f, 16.5f, 13.0f);
    }

    S.setFontSize(14);
    const QString sakuseibi = D.Sakuseibi.str();
    if (!sakuseibi.isEmpty())
        S.textCellFit(KagamiSakuseiDate(sakuseibi, look.seireki, setting("KagamiMonthHide")), 3, 8.0f, 15.0f, 14.0f,
                      16.0f, 0);

    S.setFontSize(fontSizeSetting("HAIGOUKAISYAFONTSIZE", 13, look.wholeCompanySize));
    if (!Glyph.isNull() && Glyph.width() * Glyph.height() > 0) {
        S.drawPicture(Glyph, look.logoX1, look.logoY1, look.logoX2, look.logoY2);
        S.textCellFit(plant.KaisyaMei, 3, 7.5f, 23.0f, 16.0f, 24.0f, 0);
    } else
        S.textCellFit(plant.KaisyaMei, 3, 6.0f, 23.0f, 16.0f, 24.0f, 0);

    S.setFontSize(fontSizeSetting("HAIGOUJYUSYOFONTSIZE", 10, true));
    S.textCellFit(plant.JigyosyoMei, 1, 4.0f, 24.0f, 18.0f, 24.5f, 0);
    S.textCellFit(plant.Jyusyo1, 1, 4.0f, 24.5f, 18.0f, 25.0f, 0);
    S.textCellFit(plant.Jyusyo2, 1, 4.0f, 25.0f, 18.0f, 25.5f, 0);
    S.textCellFit(plant.Tel.isEmpty() ? QString() : QStringLiteral("TEL　") + plant.Tel, 1, 4.0f, 25.5f, 18.0f, 26.0f,
                  0);
    S.textCellFit(plant.Fax.isEmpty() ? QString() : QStringLiteral("FAX　") + plant.Fax, 1, 4.0f, 26.0f, 18.0f, 26.5f,
                  0);

    S.setFontSize(look.versionSize);
    if (setting("VerSionVisible") == QLatin1String("true"))
        S.textCellFit(QStringLiteral("Ver.") + platform::programVersion(), 1, 16.0f, 27.95f, 19.5f, 28.45f, 0);

    // The notes, a line at each carriage return; a last line without one is drawn too, so no typed text is lost.
    if (setting("Haigo_Printbikou") == QLatin1String("on")) {
        const QStringList lines = D.IExtraSpace2.str().split(QLatin1Char('\r'));
        for (int i = 0; i < lines.size(); ++i) {
            QString text = lines[i];
            if (text.startsWith(QLatin1Char('\n')))
                text.remove(0, 1); // the line feed of a CR LF pair
            S.textCellFit(text, 0, 5.5f, 17.0f + 0.5f * float(i), 20.5f, 17.5f + 0.5f * float(i), 0);
        }
    }

    if (setting("StampBox") == QLatin1String("TRUE")) {
        S.boxText(QStringLiteral("報告者"), 1, 17.5f, 25.45f, 19.5f, 25.95f, 0);
        S.frameRect(17.5f, 25.95f, 19.5f, 27.95f);
    }
}

} // namespace

void PrintKagami(platform::TplPrev &PL, const PrintContext &ctx, QImage &Glyph)
{
    DocumentSurface S(PL);
    drawKagami(S, ctx, Glyph);

    PL.SetFontSize(10);
    const QString teisyutu = setting("HaigouMainTeisyutuHiduke");
    if (!teisyutu.isEmpty())
        PlTextCellFit(PL, KagamiTeisyutuDate(teisyutu, setting("SeirekiHyouki")), 2, 15.0f, 1.5f, 19.5f, 2.0f, 0);

    const bool stamp = setting("StampBox") == QLatin1String("TRUE");
    if (setting("HaigouGHS") == QLatin1String("True")) {
        const float x1 = stamp ? 14.0f : 16.3f;
        const float x2 = stamp ? 17.5f : 19.5f;
        PlBoxText(PL, QStringLiteral("GHSラベル"), 1, x1, 25.45f, x2, 25.95f, 0);
        PlRect(PL, x1, 25.95f, x2, 27.95f);
        DrawKagamiMarks(PL, stamp);
    }

    drawSeal(PL, QStringLiteral("HaigouHyoushiInkan"));
    drawSeal(PL, QStringLiteral("HaigouHyoushiInkanSokutei"));
}

void PrintKagami(CmSurface &S, const PrintContext &ctx, QImage &Glyph) { drawKagami(S, ctx, Glyph); }

void PrintKagami(TPrevX &PrevX, const PrintContext &ctx, QImage &Glyph)
{
    PrevXSurface S(PrevX);
    drawKagami(S, ctx, Glyph);
}

void RegisterCoverSheet()
{
    RegisterReportRoutine(ReportRoutine::Kagami, [](CmSurface &S, const PrintContext &ctx, const ReportCall &) {
        QImage none;
        PrintKagami(S, ctx, ctx.Glyph ? *ctx.Glyph : none);
    });
}

} // namespace print
