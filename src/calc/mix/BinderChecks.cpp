/*
 * Judges whether the binder figures of a mix can exist and words the refusal in Japanese when they
 * cannot. The checks share no state and call none of one another: each takes plain numbers or
 * reads the design record, returns at the first fault it meets, and gives an empty string when it
 * finds none. A caller therefore has to test the returned text, and may run the checks in whatever
 * order suits it.
 */
#include "calc/mix/BinderChecks.h"

#include <vector>

#include "core/Rounding.h"

#include "calc/mix/BinderShares.h"

#include <QString>
#include <QStringList>

#include "core/NumberText.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"

namespace {

QString num(double x) { return platform::FloatToStr(x); }

// A content as the steps show it: "5.0", "4.75".
QString contentText(double x) { return platform::FormatFloat(QStringLiteral("0.0#"), x); }

} // namespace

QString AsphaltContentImpossible(const QString &label, double asInner)
{
    if (asInner > 0 && asInner < 100)
        return {};
    return QStringLiteral("%1 %2％ は混合物にありえないアスファルト量です。0 より大きく 100 未満の値にしてください。")
        .arg(label, num(asInner));
}

QString ContentsNotRising(const std::vector<double> &contents)
{
    // Slot of the last content seen, -1 until there is one. With 5.0, 0, 4.5 the third slot is
    // compared with the first, and the message names slots 3 and 1.
    int before = -1;
    for (int i = 0; i < int(contents.size()); ++i) {
        const double c = contents[size_t(i)];
        if (c == 0)
            continue;
        if (before >= 0 && !(c > contents[size_t(before)]))
            return QStringLiteral("アスファルト量（%1）%2％ が、その前のアスファルト量（%3）%4％ %5です。試験の図表と範囲は"
                                  "アスファルト量の小さい順に求めるので、同じ値を重ねずに小さい順に入力してください。")
                .arg(QString::number(i + 1), contentText(c), QString::number(before + 1),
                     contentText(contents[size_t(before)]),
                     c == contents[size_t(before)] ? QStringLiteral("と同じ") : QStringLiteral("より小さい値"));
        before = i;
    }
    return {};
}

QString ContentsLeaveAGap(const std::vector<double> &contents)
{
    for (size_t i = 0; i < contents.size(); ++i) {
        if (contents[i] != 0)
            continue;
        for (size_t j = i + 1; j < contents.size(); ++j)
            if (contents[j] != 0)
                return QStringLiteral("アスファルト量（%1）が空欄のまま、アスファルト量（%2）%3％ が入力されています。試験の図表と"
                                      "範囲は先頭から続くアスファルト量で求めるので、空欄を残さずに詰めて入力してください。")
                    .arg(QString::number(i + 1), QString::number(j + 1), contentText(contents[j]));
        // Only the first empty slot needs the search: when no content follows it, the later slots
        // are all empty too.
        break;
    }
    return {};
}

QString OldAsphaltContentImpossible(const TIPData &d)
{
    for (int p = 0; p < 2; ++p) {
        const QString name = d.SaikotuKikaku[p].SaikotuName.str();
        if (name.isEmpty())
            continue;
        const double a = StrToFloatOrZero(d.SaikotuData[p].Sikenti[0].str());
        if (a >= 0 && a < 100)
            continue;
        return QStringLiteral("再生骨材「%1」の旧アス含有量 %2％ では骨材が残りません。"
                              "0 以上 100 未満の試験値にしてください。")
            .arg(name, num(a));
    }
    return {};
}

QString DosedRatesImpossible(const TIPData &d, double k1, double k2, double k3)
{
    struct DosedPart {
        QString name;
        double rate;
    };
    // Three places are enough: two modifiers at most, and one entry for the additive materials
    // because their loop stops at the first match.
    DosedPart parts[3];
    int n = 0;
    for (int m = 0; m < 2; ++m)
        if (!d.KaisituKikaku[m].kaisituName.isEmpty())
            parts[n++] = {QStringLiteral("改質剤「%1」の混入率").arg(d.KaisituKikaku[m].kaisituName.str()), m == 0 ? k1 : k2};
    for (int j = 0; j < 3; ++j)
        if (!d.TenkaZairyouKikaku[j].ZairyoName.isEmpty() && d.TenkaZairyouKikakuData[j].Kubun == 0) {
            // k3 counts once however many such materials are named: two of them at 3 % add 3, not
            // 6.
            parts[n++] = {QStringLiteral("添加材料（Asに対して）の添加率"), k3};
            break;
        }
    std::vector<double> rates;
    for (int i = 0; i < n; ++i) {
        // Refused before the sum is taken, since a negative rate could hide an excess: 110 and -20
        // would pass as 90.
        if (parts[i].rate < 0)
            return QStringLiteral("%1 %2％ は負の値です。0 以上にしてください。").arg(parts[i].name, num(parts[i].rate));
        rates.push_back(parts[i].rate);
    }
    // Added up at the digits the rates are entered with: 33.3 + 33.3 + 33.4 is the whole, not more.
    const double sum = SumAtDigits(rates);
    if (sum <= 100)
        return {};
    QStringList names;
    for (int i = 0; i < n; ++i)
        if (parts[i].rate > 0)
            names << QStringLiteral("%1 %2％").arg(parts[i].name, num(parts[i].rate));
    return QStringLiteral("%1 はアスファルト量に対して合計 %2％ で、アスファルトより多くなります。合計が 100％ 以下になるようにしてください。")
        .arg(names.join(QStringLiteral("、")), num(sum));
}

QString NewAsphaltImpossible(double asInner, double newAsphalt)
{
    // Exactly 0 passes, as the other parts may make up the whole binder.
    if (newAsphalt >= 0)
        return {};
    // ContentText comes from BinderShares.h and keeps the digits of FloatToStr, unlike the local
    // contentText, which stops at two decimals.
    return QStringLiteral("アスファルト量 %1％ では新アスファルト量が %2％ になります。再生骨材の旧アスファルトと"
                          "再生添加剤、改質剤・添加材料だけでアスファルト量を超えています。アスファルト量を上げるか、"
                          "再生骨材の配合率・旧アス含有量、混入率を見直してください。")
        .arg(ContentText(asInner), platform::FormatFloat(QStringLiteral("0.00##"), newAsphalt));
}
