/*
 * Maps sieve positions to labels, openings and grid headings through one label table, and finds
 * the position of a label again. The functions counting from 1 shift onto GetFuruimeStr0, which
 * holds the range check for the table. The last functions decide whether a specification cell
 * counts as filled.
 */
#include "core/Sieves.h"

#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "platform/DelphiFormat.h"

#include <array>

namespace {

constexpr std::array<const char16_t *, kFuruiCount> kLabels{
    u"106.0", u"75.0",  u"63.0",  u"53.0",  u"37.5",  u"31.5",  u"26.5",  u"19.0",  u"13.2", u"9.5",
    u"4.75",  u"2.36",  u"1.18",  u"0.600", u"0.425", u"0.300", u"0.150", u"0.075", u"受皿"};

QString withoutF(const QString &s) { return s.startsWith(QLatin1Char('F')) ? s.mid(1) : s; }

} // namespace

QString GetFuruimeStr0(int i) { return i >= 0 && i < kFuruiCount ? QString::fromUtf16(kLabels[i]) : QString(); }

QString GetFuruimeStr(int i) { return GetFuruimeStr0(i - 1); }

double GetFuruimeValue(int i) { return StrToFloatOrZero(GetFuruimeStr(i)); }

int GetFuruimeIndex(const QString &s)
{
    const QString label = withoutF(s);
    // The pan is matched as text because it reads as 0 when taken as a number. The loop below
    // leaves it out, so a text without digits gives -1 instead of 19.
    if (label == GetFuruimeStr(kFuruiCount))
        return kFuruiCount;
    const double value = StrToFloatNumOnly(label);
    for (int i = 1; i < kFuruiCount; ++i) {
        if (StrToFloatNumOnly(GetFuruimeStr(i)) == value)
            return i;
    }
    return -1;
}

int GetFuruimeIndex0(const QString &s)
{
    const double value = StrToFloatNumOnly(withoutF(s));
    for (int i = 0; i < kFuruiCount; ++i) {
        if (StrToFloatNumOnly(GetFuruimeStr0(i)) == value)
            return i;
    }
    return -1;
}

QString GetFuruimeGridLabel(int i)
{
    const double mm = GetFuruimeValue(i);
    // 0.075 becomes "75μ"; the pan, with opening 0, fails mm > 0 and keeps its label.
    if (mm > 0 && mm <= 1.0)
        return platform::FormatFloat(QStringLiteral("0"), mm * 1000) + QStringLiteral("μ");
    return GetFuruimeStr(i);
}

bool Value1Setting()
{
    return ReadSettingString(QStringLiteral("value1")) == QStringLiteral("true");
}

bool CheckYukoKikaku(const QString &s, bool value1)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return false;
    if (t == QStringLiteral("-") || t == QStringLiteral("_"))
        return value1;
    return true;
}

bool CheckYukoKikaku(const QString &s)
{
    return CheckYukoKikaku(s, Value1Setting());
}
