/*
 * Carries one record of simulation settings, MrsSim2, between three places: defaults derived from
 * a mix, a row of the older database table and an XML file in the mix data folder. Writing and
 * reading the XML walk the same two lists of element names and member pointers, which keeps both
 * directions in step. Reading fills a copy and puts it in place after the whole file has been
 * accepted. The move from table to files passes the rows through MrsSim2 itself, so it saves that
 * record first and puts it back at the end.
 */
#include "calc/marshall/TSIM2.h"

#include <QFileInfo>

#include <cstring>

#include "calc/marshall/MrsSimStore.h"
#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/KeyedFiles.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/StoredName.h"
#include "core/XmlNode.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/StoredText.h"
#include "platform/RegularFile.h"
#include "platform/XmlDocument.h"
#include "record/TPrintHaigoritu.h"

namespace {

const QString kSim2Table = QStringLiteral("MRSSIMZUHYO");
const QString kSim2Root = QStringLiteral("マーシャル図表法SIM");
const QString kSim2Ext = QStringLiteral(".MSm2");

// Built on the first call and then shared by the TSIM2 objects, which hold no table handle of
// their own.
const mrssim::SimRowTable<TISimData2> &sim2Table()
{
    static const mrssim::SimRowTable<TISimData2> rows(kSim2Table);
    return rows;
}

struct TextList {
    const char *name;
    platform::ShortStr<16> (TISimData2::*list)[13];
};
// An entry added here is picked up by both PutDataXML and GetDataXML. The names are the element
// names in the file, so after renaming one, the values of existing files are no longer found.
const TextList kTextLists[] = {
    {"厚さ", &TISimData2::IAtuSa_R},      {"空中重量", &TISimData2::IKuchu_R}, {"吸水率", &TISimData2::IKyusui_R},
    {"実際密度", &TISimData2::IJitumitu_R}, {"安定度", &TISimData2::IAnteido_R}, {"フロー値", &TISimData2::IFllow_R},
    {"直径", &TISimData2::IChokkei_R},
};
struct NumberList {
    const char *name;
    double (TISimData2::*list)[13];
};
const NumberList kNumberLists[] = {
    {"グラフ実際密度", &TISimData2::IG_Jitumitu}, {"グラフ空隙率", &TISimData2::IG_Kugeki},
    {"グラフ飽和度", &TISimData2::IG_Howado},     {"グラフ安定度", &TISimData2::IG_Anteido},
    {"グラフフロー値", &TISimData2::IG_Fllow},    {"グラフSBYF", &TISimData2::IG_SbyF},
    {"グラフEXT", &TISimData2::IExt},
};

QString trueFalse(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

// The value starts i × 8 bytes into the list: i = 2 copies bytes 16 to 23. i is not checked and
// must lie in 0 to 12, here and in SetSimListValue.
double SimListValue(const TISimData2 &s, double (TISimData2::*list)[13], int i)
{
    double value = 0;
    std::memcpy(&value, reinterpret_cast<const char *>(&(s.*list)) + size_t(i) * sizeof(double), sizeof value);
    return value;
}

void SetSimListValue(TISimData2 &s, double (TISimData2::*list)[13], int i, double value)
{
    std::memcpy(reinterpret_cast<char *>(&(s.*list)) + size_t(i) * sizeof(double), &value, sizeof value);
}

TSIM2::TSIM2() { sim2Table().check(); }

void TSIM2::SetDefaults(const TIPData &d)
{
    TISimData2 &s = MrsSim2;
    s.INogisu = false;
    s.ICount = QStringLiteral("3");
    const auto &kikaku = d.KonGouKikaku.Kikakuti2;
    // A negative minimum counts as no lower limit and gives way to the fallback; a minimum of 0 is
    // kept.
    const auto minOr = [](const QString &range, double fallback) {
        const double v = GetRangeMin(range);
        return v < 0 ? fallback : v;
    };
    const double voids = minOr(kikaku[1].str(), 5);
    for (int i = 0; i < 13; ++i) {
        s.ICheck[i] = i <= 4;
        s.IAtuSa_R[i] = QStringLiteral("1.015");
        // The range is 10 wide and climbs by 5 per block up to block 8: block 3 gets "1225_1235",
        // while blocks 9 to 12 share "1220_1230".
        const int low = i <= 8 ? 1210 + 5 * i : 1220;
        s.IKuchu_R[i] = QStringLiteral("%1_%2").arg(low).arg(low + 10);
        s.IKyusui_R[i] = QStringLiteral("1_2");
        s.IJitumitu_R[i] = QStringLiteral("0.003");
        s.IAnteido_R[i] = QStringLiteral("0.5");
        s.IFllow_R[i] = QStringLiteral("2");
        s.IChokkei_R[i] = QStringLiteral("10.15_10.16");
        s.IG_Kugeki[i] = voids;
        // The chart density is derived from the same voids as IG_Kugeki, so the two defaults
        // agree: a theoretical density of 2.500 with 4 % voids gives 2.400. It needs the block's
        // IRironMitudo; a 0 there makes the density 0.
        s.IG_Jitumitu[i] = StrToFloatOrZero(d.IMrs.IMrsData[i].IRironMitudo.str()) * (1 - voids / 100);
        s.IG_Howado[i] = minOr(kikaku[2].str(), 10);
        s.IG_Anteido[i] = 10;
        s.IG_Fllow[i] = minOr(kikaku[4].str(), 10);
        s.IG_SbyF[i] = 0;
    }
    s.ISimName2 = d.KongoubutuName.str();
}

void TSIM2::GetData(const QString &S, const TIPData &d)
{
    if (S.isEmpty())
        return;
    // The row's name first, then the stored record over the whole of it (its own name wins).
    TISimData2 row = MrsSim2;
    QString stored;
    // This first read goes into a scratch copy. It shows whether S has a row and fetches the
    // stored name before MrsSim2 is touched.
    if (!sim2Table().read(S, row, &stored)) {
        SetDefaults(d);
        return;
    }
    MrsSim2.ISimName2 = stored;
    sim2Table().read(S, MrsSim2);
}

// S is the key of the row; ISimName2 is not set from it here. DelData goes by ISimName2, so the
// two must match if the row is to be deleted through this record later.
bool TSIM2::PutData(const QString &S)
{
    if (S.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("シミュレーション名を入力してください。"));
        return false;
    }
    sim2Table().write(S, MrsSim2);
    return true;
}

void TSIM2::MakeList(QStringList &TS) { TS = sim2Table().names(); }

// Takes the name from the record, not from a parameter: load the row, or set ISimName2, before
// calling.
void TSIM2::DelData() { sim2Table().remove(MrsSim2.ISimName2.str()); }

// The path a save writes to. An existing file may be spelled differently, so lookups go through
// Files().fileOf instead. The folder is joined without a separator and has to end with one.
QString TSIM2::FileName(const QString &Name) { return GetMixDataFolder() + Name + kSim2Ext; }

KeyedFiles TSIM2::Files() { return KeyedFiles(GetMixDataFolder(), kSim2Ext); }

bool TSIM2::FileExists(const QString &Name) { return !Files().fileOf(Name).isEmpty(); }

QStringList TSIM2::MakeFileList() { return Files().keys(); }

void TSIM2::PutDataXML(const QString &Name)
{
    if (Name.isEmpty())
        return;
    // Refused before the document is built, so a bad name leaves the folder as it was.
    if (!IsValidDataFileName(Name))
        throw platform::CommandError(mrssim::RefusedName(Name));
    const TISimData2 &s = MrsSim2;
    platform::XmlDocument doc;
    QDomElement root = doc.resetRoot(kSim2Root);
    // The file carries the name it is saved under, not ISimName2, which may still hold an earlier
    // name. GetDataXML takes ISimName2 from this element.
    AddChildText(root, QStringLiteral("データ名"), Name);
    AddChildText(root, QStringLiteral("ノギス法"), trueFalse(s.INogisu));
    QDomElement data = platform::xml::addChild(root, QStringLiteral("SIMデータ"));
    QDomElement checks = platform::xml::addChild(data, QStringLiteral("チェック項目"));
    for (int i = 0; i < 13; ++i)
        AddChildText(checks, mrssim::EntryName(i), trueFalse(s.ICheck[i]));
    for (const TextList &l : kTextLists) {
        QDomElement e = platform::xml::addChild(data, QString::fromUtf8(l.name));
        for (int i = 0; i < 13; ++i)
            AddChildText(e, mrssim::EntryName(i), (s.*l.list)[i].str());
    }
    AddChildText(data, QStringLiteral("個数"), s.ICount.str());
    for (const NumberList &l : kNumberLists) {
        QDomElement e = platform::xml::addChild(data, QString::fromUtf8(l.name));
        for (int i = 0; i < 13; ++i)
            AddChildText(e, mrssim::EntryName(i), platform::FloatToStr(SimListValue(s, l.list, i)));
    }
    // Looked up before the save, because afterwards the same lookup could find the file just
    // written instead of the one it replaces.
    const QString replaced = Files().fileOf(Name);
    if (!doc.save(FileName(Name)))
        throw platform::CommandError(
            QStringLiteral("シミュレーション「%1」を保存できませんでした。\n%2").arg(Name, doc.errorString()));
    // Older files are cleared after the new one is saved, so a failed save leaves them in place.
    // This is done only when Name is already in its stored form. An error raised here means the
    // clearing failed; the new file exists by then.
    if (QString why; Name == StoredNameOf(Name) && !Files().removeOlderFiles(Name, replaced, &why))
        throw platform::CommandError(QStringLiteral("シミュレーション「%1」の%2").arg(Name, why));
}

bool TSIM2::GetDataXML(const QString &Name)
{
    // Cleared first so that a caller can tell the outcomes apart: false with an empty error()
    // means there is no such file, false with a text means the file was found but refused.
    error_.clear();
    const QString path = Files().fileOf(Name);
    if (path.isEmpty())
        return false;
    platform::XmlDocument doc;
    if (!doc.load(path)) {
        error_ = QStringLiteral("シミュレーション「%1」を読み込めませんでした。\n%2").arg(Name, doc.errorString());
        return false;
    }
    // The texts are read as the file holds them; one longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != kSim2Root) {
        error_ = QStringLiteral("「%1」は図表法シミュレーションのファイルではありません。").arg(Name);
        return false;
    }
    // Starting from the current record lets fields the file does not hold, such as ISimName and
    // IETCData, keep their values. It also lets the number check below give up halfway without a
    // half-read MrsSim2.
    TISimData2 r = MrsSim2;
    r.ISimName2 = GetChildText(root, QStringLiteral("データ名"));
    r.INogisu = IsTrueStr(GetChildText(root, QStringLiteral("ノギス法")));
    const QDomElement data = platform::xml::child(root, QStringLiteral("SIMデータ"));
    const QList<QDomElement> checks = mrssim::Children(platform::xml::child(data, QStringLiteral("チェック項目")));
    // Entries are taken by position; their element names are not compared. With only 9 entries,
    // blocks 9 to 12 keep what they had, and entries after the 13th are ignored. The text and
    // number lists below follow the same rule.
    for (int i = 0; i < 13 && i < checks.size(); ++i)
        r.ICheck[i] = IsTrueStr(platform::xml::text(checks[i]));
    for (const TextList &l : kTextLists) {
        const QList<QDomElement> c = mrssim::Children(platform::xml::child(data, QString::fromUtf8(l.name)));
        for (int i = 0; i < 13 && i < c.size(); ++i)
            (r.*l.list)[i] = platform::xml::text(c[i]);
    }
    r.ICount = GetChildText(data, QStringLiteral("個数"));
    for (const NumberList &l : kNumberLists) {
        const QList<QDomElement> c = mrssim::Children(platform::xml::child(data, QString::fromUtf8(l.name)));
        for (int i = 0; i < 13 && i < c.size(); ++i) {
            const QString t = platform::xml::text(c[i]).trimmed();
            bool ok = true;
            // An empty element reads as 0 and passes, since ok stays true; a text such as "2.3x"
            // fails the conversion.
            const double v = t.isEmpty() ? 0 : t.toDouble(&ok);
            if (!ok) {
                // A value that is not a number spoils the file: nothing of it is taken.
                error_ = QStringLiteral("シミュレーション「%1」の「%2」に数値でない値「%3」があります。")
                             .arg(Name, QString::fromUtf8(l.name), t);
                return false;
            }
            SetSimListValue(r, l.list, i, v);
        }
    }
    MrsSim2 = r;
    return true;
}

QStringList MoveSim2TableToFiles(TSIM2 &sim, const TIPData &d)
{
    const TISimData2 kept = sim.MrsSim2;
    // The destructor puts the record back on an exception too, which matters because PutDataXML
    // throws. It holds a reference to kept, so kept has to be declared before it.
    struct Restore {
        TSIM2 &sim;
        const TISimData2 &kept;
        ~Restore() { sim.MrsSim2 = kept; }
    } restore{sim, kept};
    return mrssim::MoveTableToFiles(
        QStringLiteral("comfile2.txt"),
        [&] {
            QStringList names;
            sim.MakeList(names);
            return names;
        },
        &TSIM2::FileExists,
        [&](const QString &name) {
            // MrsSim2 serves as the buffer between the two calls: GetData fills it from the row
            // and PutDataXML writes it out.
            sim.GetData(name, d);
            sim.PutDataXML(name);
        });
}
