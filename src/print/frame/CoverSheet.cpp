#include "print/frame/CoverSheet.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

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

// A font size setting: its number, or the default when it is absent or no number.
double fontSizeSetting(const char *name, double byDefault, bool whole)
{
    const QString s = ReadSettingString(name);
    double v = 0;
    if (whole)
        v = WholeNumberOr(s, 0);
    else if (!TryStrToFloat(s, v))
        v = 0;
    return v > 0 ? v : byDefault;
}

QImage loadPicture(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    QImage image(path);
    return image;
}

// The two GHS pictograms from the program's folder, 1.5 cm square with their top at 26.25 cm; a picture that is
// missing or no image leaves its place empty.
void DrawGHSImages(CmSurface &S, bool Shifted)
{
    const QString folder = platform::programFolder();
    const QImage no1 = loadPicture(QDir(folder).filePath(QStringLiteral("No1.bmp")));
    const QImage no2 = loadPicture(QDir(folder).filePath(QStringLiteral("No2.bmp")));
    const auto draw = [&S](const QImage &image, float x) {
        if (!image.isNull() && image.width() * image.height() > 0)
            S.drawPicture(image, x, 26.25f, x + 1.5f, 26.25f + 1.5f);
    };
    draw(no1, Shifted ? 15.8f : 17.9f);
    draw(no2, Shifted ? 14.3f : 16.4f);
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

namespace {

// The year of the 年度 of d, Western and in its era ("令和2"). The fiscal year begins on 1 April: a date of January
// to March belongs to the year before, whose era is that of the date unless the era began within those months.
struct NendoYear {
    QString western, era;
};

NendoYear nendoOf(platform::TDateTime d, bool fiscal)
{
    const QDate date = platform::toQDate(d);
    if (!fiscal || date.month() >= 4)
        return {platform::FormatDateTime(QStringLiteral("yyyy"), d),
                platform::FormatDateTime(QStringLiteral("ggge"), d)};
    const int eraYear = platform::FormatDateTime(QStringLiteral("e"), d).toInt();
    const QString era = eraYear > 1
                            ? platform::FormatDateTime(QStringLiteral("ggg"), d) + QString::number(eraYear - 1)
                            : platform::FormatDateTime(QStringLiteral("ggge"),
                                                       platform::toTDateTime(QDate(date.year() - 1, 4, 1)));
    return {QString::number(date.year() - 1), era};
}

} // namespace

QString KagamiSakuseiDate(const QString &S, const QString &SeirekiHyouki, const QString &KagamiMonthHide,
                          bool FiscalNendo)
{
    if (!IsDateStr(S))
        return {};
    if (KagamiMonthHide == QLatin1String("FULLDATE"))
        return KagamiTeisyutuDate(S, SeirekiHyouki);
    const platform::TDateTime d = StrToDateTimeOrZero(S);
    if (KagamiMonthHide == QLatin1String("true")) {
        const NendoYear nendo = nendoOf(d, FiscalNendo);
        if (SeirekiHyouki == QLatin1String("0"))
            return nendo.era + QStringLiteral("年度");
        if (SeirekiHyouki == QLatin1String("1"))
            return nendo.western + QStringLiteral("年度");
        if (SeirekiHyouki == QLatin1String("2"))
            return nendo.western + QStringLiteral("年(") + nendo.era + QStringLiteral("年度)");
        return {};
    }
    const QString era = platform::FormatDateTime(QStringLiteral("ggge"), d);
    const QString year = platform::FormatDateTime(QStringLiteral("yyyy"), d);
    if (SeirekiHyouki == QLatin1String("0"))
        return era + QStringLiteral("年　") + fullWidthMonth(d);
    if (SeirekiHyouki == QLatin1String("1"))
        return year + QStringLiteral("年　") + fullWidthMonth(d);
    if (SeirekiHyouki == QLatin1String("2"))
        return year + QStringLiteral("年(") + era + QStringLiteral("年)　") + fullWidthMonth(d);
    return {};
}

QString GetSaikotuHaigoritu(const TIPData &D)
{
    return HanToZenText(QString::number(platform::Trunc(SaiseiHaigoSum(D)))) + QStringLiteral("％");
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

// The cover of the printed document follows the print settings (設定書; its print settings window's cover adds the
// submission date, the GHS label and the seals); the cover of the preview control keeps to the title 設計書, reads
// SeirekiHyouki as "2" or the era, puts the logo half a centimetre higher and the version a size larger.
KagamiStyle styleOf(const CmSurface &S, const TIPData &D)
{
    KagamiStyle k;
    k.Recycled = RCheck(D);
    const QString seireki = ReadSettingString("SeirekiHyouki");
    if (S.target() == CmSurface::Target::PreviewControl) {
        k.Seireki = seireki == QLatin1String("2") ? seireki : QStringLiteral("0");
        k.LogoX = 5.5f, k.LogoY = 22.5f;
        k.VersionSize = 11;
        k.WholeCompanySize = true;
    } else {
        k.Setteisyo = ReadSettingString("HaigouSetteisyo") == QLatin1String("True");
        k.Seireki = seireki;
    }
    return k;
}

// The mixture name: one line of 1 cm, or two of 0.5 cm when the second print name is there; the suffix follows the
// last line, and both lines take the size at which each fits 7.1 cm. A name too long even at the smallest size the
// output sets is squeezed into its line.
void drawKongoubutuMei(CmSurface &S, const TIPData &D, const QString &suffix)
{
    const QString mei1 = D.PrintMei1.str();
    const QString mei2 = D.PrintMei2.str();
    if (!mei2.isEmpty()) {
        S.setFontSize(std::min(S.shrinkFont(mei1, 7.1), S.shrinkFont(mei2 + suffix, 7.1)));
        S.textCellFit(mei1, 3, 10.2f, 11.0f, 17.3f, 11.5f, 0);
        S.textCellFit(mei2 + suffix, 3, 10.2f, 11.5f, 17.3f, 12.0f, 0);
    } else {
        S.setFontSize(S.shrinkFont(mei1 + suffix, 7.1));
        S.textCellFit(mei1 + suffix, 3, 10.2f, 11.0f, 17.3f, 12.0f, 0);
    }
}

bool stampBoxOn() { return ReadSettingString("StampBox") == QLatin1String("TRUE"); }
bool ghsBoxOn(bool ghs) { return ghs && ReadSettingString("HaigouGHS") == QLatin1String("True"); }

// The left edge of the stamp and GHS boxes at the foot of the cover (drawStampAndGhs); 19.5, the frame, when neither
// is drawn.
double boxesLeft(bool ghs)
{
    const bool stamp = stampBoxOn();
    if (ghsBoxOn(ghs))
        return stamp ? 14.0 : 16.3;
    return stamp ? 17.5 : 19.5;
}

// The company block: the logo left of the company name when there is one, the office, the addresses and the
// numbers (an empty number leaves its line empty), each line centred under the name. A line too long to stand
// centred clear of the logo beside its top lines and of the stamp and GHS boxes (from boxesLeft, their top at
// 25.45 cm) beside its lower ones takes the room between them, squeezed to it if need be.
void drawKaisya(CmSurface &S, const PlantInfo &plant, const QImage &Glyph, const KagamiStyle &style, double boxesLeft)
{
    S.setFontSize(fontSizeSetting("HAIGOUKAISYAFONTSIZE", 13, style.WholeCompanySize));
    const bool logo = !Glyph.isNull() && Glyph.width() * Glyph.height() > 0;
    if (logo) {
        S.drawPicture(Glyph, style.LogoX, style.LogoY, style.LogoX + 1.5f, style.LogoY + 1.5f);
        S.textCellFit(plant.KaisyaMei, 3, 7.5f, 23.0f, 16.0f, 24.0f, 0);
    } else
        S.textCellFit(plant.KaisyaMei, 3, 6.0f, 23.0f, 16.0f, 24.0f, 0);

    S.setFontSize(fontSizeSetting("HAIGOUJYUSYOFONTSIZE", 10, true));
    const auto prefixed = [](const char *prefix, const QString &number) {
        return number.isEmpty() ? QString() : QString::fromUtf8(prefix) + number;
    };
    const QString lines[] = {plant.JigyosyoMei, plant.Jyusyo1, plant.Jyusyo2, prefixed("TEL　", plant.Tel),
                             prefixed("FAX　", plant.Fax)};
    constexpr double gap = 0.1, centre = 11.0, least = 5.0;
    // What stands beside each line: the logo's square by the upper lines, the boxes by the lower ones.
    double left[5], right[5];
    double size = S.fontSize();
    for (int i = 0; i < 5; ++i) {
        const double y1 = 24.0 + 0.5 * i, y2 = y1 + 0.5;
        left[i] = logo && y1 + 0.1 < style.LogoY + 1.5 ? style.LogoX + 1.5 + gap : 4.0;
        right[i] = y2 - 0.1 > 25.45 ? std::min(18.0, boxesLeft - gap) : 18.0;
        // Centred where it stands clear of both, else in the room between them.
        const double room = std::min(right[i] - left[i], 2 * std::min(centre - left[i], right[i] - centre));
        if (S.textWidth(lines[i]) > room)
            size = std::min(size, S.shrinkFont(lines[i], right[i] - left[i]));
    }
    // The lines keep one size: a line too long for its room sets them all smaller, down to the least size, below
    // which it is squeezed into its room.
    S.setFontSize(std::max(size, least));
    for (int i = 0; i < 5; ++i) {
        const double y1 = 24.0 + 0.5 * i, y2 = y1 + 0.5;
        const double half = S.textWidth(lines[i]) / 2;
        if (centre - half >= left[i] && centre + half <= right[i])
            S.textCellFit(lines[i], 1, 4.0f, float(y1), 18.0f, float(y2), 0);
        else
            S.textCellFit(lines[i], 1, float(left[i]), float(y1), float(right[i]), float(y2), 0);
    }
}

// The remarks, a line at each carriage return (a line feed after it belongs to the break); a last line without a
// final break is drawn too. They stand from 17.0 cm down to Foot, within the frame, a line every 0.5 cm; more lines
// than that holds are set closer and smaller (down to 0.3 cm and 6/10 of the size), and what does not fit even so
// ends with a line that says how many lines are left out, so that nothing runs over what follows below.
void drawBikou(CmSurface &S, const QString &remarks, double Foot)
{
    QStringList lines = remarks.split(QLatin1Char('\r'));
    for (QString &line : lines)
        if (line.startsWith(QLatin1Char('\n')))
            line.remove(0, 1); // the line feed of a CR LF pair
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the break that ends the last line
    if (lines.isEmpty())
        return;
    constexpr double top = 17.0, pitch = 0.5, closest = 0.3;
    const int room = std::max(1, int(std::floor((Foot - top) / closest + 1e-6)));
    if (lines.size() > room) {
        const qsizetype left = lines.size() - (room - 1);
        lines = lines.mid(0, room - 1);
        lines << QStringLiteral("（以下%1行省略）").arg(left);
    }
    const double step = std::min(pitch, (Foot - top) / double(lines.size()));
    const double size = S.fontSize();
    if (step < pitch)
        S.setFontSize(std::max(1.0, std::floor(size * step / pitch)));
    for (int i = 0; i < lines.size(); ++i)
        S.textCellFit(lines[i], 0, 5.5f, float(top + step * i), 19.3f, float(top + step * (i + 1)), 0);
    S.setFontSize(size);
}


// The reporter's stamp box (StampBox "TRUE") and, with ghs, the GHS label box with its pictograms, left of the
// stamp box when both are drawn.
void drawStampAndGhs(CmSurface &S, bool ghs)
{
    const bool stamp = stampBoxOn();
    if (stamp) {
        S.boxText(QStringLiteral("報告者"), 1, 17.5f, 25.45f, 19.5f, 25.95f, 0);
        S.frameRect(17.5f, 25.95f, 19.5f, 27.95f);
    }
    if (ghsBoxOn(ghs)) {
        const float x1 = stamp ? 14.0f : 16.3f;
        const float x2 = stamp ? 17.5f : 19.5f;
        S.boxText(QStringLiteral("GHSラベル"), 1, x1, 25.45f, x2, 25.95f, 0);
        S.frameRect(x1, 25.95f, x2, 27.95f);
        DrawGHSImages(S, stamp);
    }
}

} // namespace

void DrawKagami(CmSurface &S, const TIPData &D, const QString &Fontmei, QImage &Glyph, const KagamiStyle &style)
{
    PlantInfo plant;
    ReadPlantXml(plant, Glyph);

    S.setFontName(Fontmei);
    S.setFontSize(10);
    S.setPen(PenWeight::Frame);
    S.frameRect(2.5f, 2.0f, 19.5f, 27.95f);
    S.setPen(PenWeight::Rule);

    S.setFontSize(20);
    S.frameRect(5.5f, 5.8f, 16.5f, 9.0f);
    const QString sho = style.Setteisyo ? QStringLiteral("配合設定書") : QStringLiteral("配合設計書");
    S.textCellFit(style.Recycled ? QStringLiteral("再生加熱アスファルト") : QStringLiteral("アスファルト混合物"), 3,
                  6.5f, 5.8f, 15.5f, 7.4f, 0);
    S.textCellFit(style.Recycled ? QStringLiteral("混合物") + sho : sho, 3, 6.5f, 7.4f, 15.5f, 9.0f, 0);

    S.setFontSize(11);
    S.textCellFit(QStringLiteral("混合物名："), 3, 5.5f, 11.0f, 9.0f, 12.0f, 0);
    drawKongoubutuMei(S, D, style.NameSuffix);

    if (style.TeisyutuAndGhs) {
        S.setFontSize(10);
        const QString teisyutu = ReadSettingString("HaigouMainTeisyutuHiduke");
        if (!teisyutu.isEmpty())
            S.textCellFit(KagamiTeisyutuDate(teisyutu, style.Seireki), 2, 15.0f, 1.5f, 19.5f, 2.0f, 0);
    }

    S.setFontSize(11);
    S.line(10.0f, 12.0f, 17.5f, 12.0f);
    if (style.Recycled) {
        S.textCellFit(QStringLiteral("再生骨材配合率："), 3, 5.5f, 12.0f, 9.0f, 13.0f, 0);
        S.textCellFit(GetSaikotuHaigoritu(D), 1, 10.0f, 12.0f, 16.5f, 13.0f, 0);
        S.line(10.0f, 13.0f, 16.5f, 13.0f);
    }

    S.setFontSize(14);
    const QString sakuseibi = D.Sakuseibi.str();
    if (!sakuseibi.isEmpty())
        S.textCellFit(KagamiSakuseiDate(sakuseibi, style.Seireki, ReadSettingString("KagamiMonthHide"), style.FiscalNendo), 3,
                      8.0f, 15.0f, 14.0f, 16.0f, 0);

    drawKaisya(S, plant, Glyph, style, boxesLeft(style.TeisyutuAndGhs));

    S.setFontSize(style.VersionSize);
    if (KagamiVersionShown())
        S.textCellFit(QStringLiteral("Ver.") + platform::programVersion(), 1, 16.0f, kVersionLineTop, 19.5f,
                      kVersionLineBottom, 0);

    if (ReadSettingString("Haigo_Printbikou") == QLatin1String("on")) {
        // The remarks end above the company block (its logo and name) when it prints, else above the stamp and GHS
        // boxes, else a millimetre above the frame's foot.
        const bool company = (!Glyph.isNull() && Glyph.width() * Glyph.height() > 0) || !plant.KaisyaMei.isEmpty() ||
                             !plant.JigyosyoMei.isEmpty() || !plant.Jyusyo1.isEmpty() || !plant.Jyusyo2.isEmpty() ||
                             !plant.Tel.isEmpty() || !plant.Fax.isEmpty();
        const bool boxes = stampBoxOn() || ghsBoxOn(style.TeisyutuAndGhs);
        drawBikou(S, D.IExtraSpace2.str(), company ? std::min(double(style.LogoY), 23.0) - 0.1 : boxes ? 25.35 : 27.85);
    }

    drawStampAndGhs(S, style.TeisyutuAndGhs);
}

bool KagamiVersionShown() { return ReadSettingString("VerSionVisible") == QLatin1String("true"); }

double KagamiBottom() { return KagamiVersionShown() ? kVersionLineBottom : 27.95; }

void PrintKagami(platform::TplPrev &PL, const PrintContext &ctx, QImage &Glyph)
{
    DocumentSurface S(PL);
    KagamiStyle style = styleOf(S, ctx.D);
    style.TeisyutuAndGhs = true;
    DrawKagami(S, ctx.D, ctx.Fontmei, Glyph, style);
    drawSeal(PL, QStringLiteral("HaigouHyoushiInkan"));
    drawSeal(PL, QStringLiteral("HaigouHyoushiInkanSokutei"));
}

void PrintKagami(CmSurface &S, const PrintContext &ctx, QImage &Glyph)
{
    DrawKagami(S, ctx.D, ctx.Fontmei, Glyph, styleOf(S, ctx.D));
}

void PrintKagami(TPrevX &PrevX, const PrintContext &ctx, QImage &Glyph)
{
    PrevXSurface S(PrevX);
    DrawKagami(S, ctx.D, ctx.Fontmei, Glyph, styleOf(S, ctx.D));
}

void RegisterCoverSheet()
{
    RegisterReportRoutine(ReportRoutine::Kagami, [](CmSurface &S, const PrintContext &ctx, const ReportCall &) {
        QImage none;
        PrintKagami(S, ctx, ctx.Glyph ? *ctx.Glyph : none);
    });
}

} // namespace print
