/*
 * Examines a mix record and the texts typed for it before they are stored or printed. DataCheckOf
 * gathers the refusals of the mix name, print names and creation date into one result, using the
 * same print-name limit that NewPrintNameBox gives its boxes. The two counting functions only read
 * the record.
 */
#include "app/MixRecordChecks.h"

#include <QDate>

#include "app/MixChecks.h"
#include "core/FileNames.h"
#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/windows/EntryFields.h"
#include "platform/Controls.h"
#include "platform/NumberField.h"
#include "record/TIPData.h"

int KotuzaiCount(const TIPData &d)
{
    int n = 0;
    auto count = [&n](const auto &name) { n += name.isEmpty() ? 0 : 1; };
    count(d.AsKikaku.AsfaltName);
    count(d.KaisituKikaku[0].kaisituName);
    count(d.KaisituKikaku[1].kaisituName);
    count(d.SaiseiTenkaKikaku.TenkaName);
    for (const auto &k : d.TenkaZairyouKikaku)
        count(k.ZairyoName);
    for (const auto &k : d.IsikoKikaku)
        count(k.ISikoName);
    for (const auto &k : d.GanryoKikaku)
        count(k.GanryoName);
    for (const auto &k : d.SinkotuKikaku)
        count(k.SinkotuName);
    for (const auto &k : d.SaikotuKikaku)
        count(k.SaikotuName);
    return n;
}

int GetFuruiCount(const TIPData &d)
{
    const bool value1 = Value1Setting();
    int n = 0;
    // The setting is read once before the loop, so one count judges its bands by the same rule.
    for (const auto &band : d.MainRyudo.kikakuti)
        n += CheckYukoKikaku(band.str(), value1) ? 1 : 0;
    return n;
}

QString MixNameStoreRefusal(const QString &mixName)
{
    // The name is the key of the mix's row in the record table and the name inside its record, both CP932.
    return StoredNameRefusal(QStringLiteral("混合物名"), mixName, decltype(TIPData::KongoubutuName)::capacity);
}

namespace {
constexpr int kPrintNameBytes = decltype(TIPData::PrintMei1)::capacity;
// One byte limit serves both print names; the build stops here if their record fields ever differ
// in size.
static_assert(decltype(TIPData::PrintMei2)::capacity == kPrintNameBytes);
QString printNameTitle(int i) { return QStringLiteral("印刷名%1").arg(i + 1); }
} // namespace

QLineEdit *NewPrintNameBox(QWidget *parent, const char *objectName, const QString &name)
{
    auto *box = platform::NewControl<QLineEdit>(parent, QString::fromLatin1(objectName));
    SetEntryField(box, EntryKind::PrintName, name, kPrintNameBytes);
    return box;
}

TDataCheckResult DataCheckOf(const QString &mixName, const QString &sakuseibi, const TIPData &d,
                             const QStringList &printNames)
{
    TDataCheckResult r;
    // Without a mix name the check ends at once, so this is then the sole warning.
    if (mixName.isEmpty()) {
        r.ok = false;
        r.warnings << QStringLiteral("混合物名を入力してください");
        return r;
    }
    // At most one warning is given for the name: whether it can be stored is asked only once it is
    // valid as a file name.
    if (!IsValidDataFileName(mixName)) {
        r.ok = false;
        r.warnings << RefusedMixNameMessage();
    } else if (const QString refusal = MixNameStoreRefusal(mixName); !refusal.isEmpty()) {
        r.ok = false;
        r.warnings << refusal;
    }
    // A print name longer than its field is refused, never stored cut; a tab or a line end never printed.
    for (int i = 0; i < printNames.size(); ++i) {
        QString text = printNames[i];
        if (const QString why = EntryRefusal(EntryKind::PrintName, printNameTitle(i), text, kPrintNameBytes);
            !why.isEmpty()) {
            r.ok = false;
            r.warnings << why;
        }
    }
    // An empty date passes. A typed one must exist in the calendar: 2023/2/28 is accepted,
    // 2023/2/30 refused.
    if (!sakuseibi.isEmpty() && !QDate::fromString(sakuseibi, QStringLiteral("yyyy/M/d")).isValid()) {
        r.ok = false;
        r.warnings << QStringLiteral("正しい日付を入力して下さい");
    }
    // This warning leaves r.ok as it is, so a result can be ok and still carry a message; callers
    // need to look at both.
    if (RCheck(d) && !d.SaiseiTenkaKikaku.TenkaName.isEmpty() && d.AsData.Sikenti[1][13].isEmpty())
        r.warnings << QStringLiteral("アスファルトの設計針入度を入力してください");
    return r;
}

void NoteRefusedEntriesOfMix(QWidget *window, const QString &mixName)
{
    platform::NoteRefusedEntries(window, [&mixName](qsizetype refused) {
        // The two-argument arg fills both places in one pass, so a mix name that itself contains
        // "%2" is shown unchanged.
        return QStringLiteral("合材データ「%1」には、入力できない値が%2か所あります。ファイルのとおりに表示しています。"
                              "直してから計算・保存してください。")
            .arg(mixName, QString::number(refused));
    });
}
