/*
 * Keeps the numeric simulation settings in two stores: rows of a database table, reached through
 * simDataTable(), and XML files, reached through MrsSimFile. The table methods work on the shared
 * record MrsSim, so loading a row replaces the settings held there, while the file methods take
 * the record as a parameter and leave the reason for a failure in error_. MoveMrsSimTableToFiles
 * joins the two: it lists the rows, loads each through GetData, writes it with MrsSimFile and puts
 * the shared record back at the end.
 */
#include "calc/marshall/TMRsSimData.h"

#include "calc/marshall/MrsSimStore.h"

#include <QFile>
#include <QFileInfo>

#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/KeyedFiles.h"
#include "core/StoredName.h"
#include "core/XmlNode.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/RegularFile.h"
#include "platform/StoredText.h"
#include "platform/XmlDocument.h"

namespace {

const QString kSimDataTable = QStringLiteral("MRSSIM");
const QString kSimDataRoot = QStringLiteral("マーシャル数値のみSIM");
const QString kSimDataExt = QStringLiteral(".MSm1");

using Ranges = platform::ShortStr<16>[13];

// The range sections of the file in the order written, with the record's list each holds.
struct RangeSection {
    const char *name;
    platform::ShortStr<16> (TISimData::*list)[13];
};
// One table drives both write and read, so a section added here is stored and loaded alike.
// Reading finds a section by its name, not its place, so a changed name would no longer match the
// files already stored.
const RangeSection kSections[] = {
    {"最大アス量", &TISimData::ISaiAsRyo}, {"厚さ", &TISimData::IAtusa_R},   {"空中重量", &TISimData::IKuchu_R},
    {"吸水率", &TISimData::IKyusui_R},     {"空隙率", &TISimData::IKugeki_R}, {"安定度", &TISimData::IAntei_R},
    {"フロー値", &TISimData::IFllow_R},
};

} // namespace

// ---- simDataTable MRSSIM ----------------------------------------------------------------------------------------------

namespace {
const mrssim::SimRowTable<TISimData> &simDataTable()
{
    static const mrssim::SimRowTable<TISimData> rows(kSimDataTable);
    return rows;
}
} // namespace

TMRsSimData::TMRsSimData() { simDataTable().check(); }

TMRsSimData &MRsSimData()
{
    // Made at first use; a constructor that fails is tried again at the next.
    static TMRsSimData instance;
    return instance;
}

bool TMRsSimData::CheckData(const QString &S) { return !S.isEmpty() && simDataTable().exists(S); }

void TMRsSimData::GetData(const QString &S)
{
    // Done ahead of the test for an empty name, so these texts go even when no row is loaded; the
    // other settings then stay as they were.
    for (auto &t : MrsSim.IETCData_R)
        t.clear();
    if (S.isEmpty())
        return;
    // The row's name first, then the stored record over the whole of it (its own name wins).
    TISimData row = MrsSim;
    QString stored;
    // This read fills only the copy and fetches the stored name; without a row, the ranges and
    // checks in MrsSim are untouched.
    if (!simDataTable().read(S, row, &stored)) {
        MrsSim.ISimName2 = S;
        return;
    }
    MrsSim.ISimName2 = stored;
    simDataTable().read(S, MrsSim);
}

bool TMRsSimData::PutData(const QString &S)
{
    if (S.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("シミュレーション名を入力してください。"));
        return false;
    }
    simDataTable().write(S, MrsSim);
    return true;
}

void TMRsSimData::MakeList(QStringList &TS) { TS = simDataTable().names(); }

// The row is chosen by the name in the shared record, so that record must hold the simulation to
// be deleted when this is called.
void TMRsSimData::DelData() { simDataTable().remove(MrsSim.ISimName2.str()); }

void TMRsSimData::CopyData(const QString &oldName, const QString &newName)
{
    if (oldName.isEmpty() || newName.isEmpty())
        return;
    TISimData row{};
    if (!simDataTable().read(oldName, row))
        return;
    // The record carries its own name, and GetData lets that name win over the row's; left
    // unchanged, the copy would load under oldName.
    row.ISimName2 = newName;
    simDataTable().write(newName, row);
}

// ---- .MSm1 files -----------------------------------------------------------------------------------------------

QString MrsSimFile::FileName(const QString &name) { return GetMixDataFolder() + name + kSimDataExt; }

namespace {

KeyedFiles simFiles() { return KeyedFiles(GetMixDataFolder(), kSimDataExt); }

} // namespace

QStringList MrsSimFile::FilesOf(const QString &name) { return simFiles().filesOf(name); }

bool MrsSimFile::Exists(const QString &name) { return !simFiles().fileOf(name).isEmpty(); }

QStringList MrsSimFile::Names() { return simFiles().keys(); }

bool MrsSimFile::write(const QString &name, const TISimData &sim)
{
    error_.clear();
    if (name.isEmpty() || !IsValidDataFileName(name)) {
        error_ = mrssim::RefusedName(name);
        return false;
    }
    platform::XmlDocument doc;
    QDomElement root = doc.resetRoot(kSimDataRoot);
    AddChildText(root, QStringLiteral("データ名"), name);
    QDomElement data = platform::xml::addChild(root, QStringLiteral("SIMデータ"));
    QDomElement checks = platform::xml::addChild(data, QStringLiteral("チェック項目"));
    for (int i = 0; i < 13; ++i)
        AddChildText(checks, mrssim::EntryName(i), sim.ICheck[i] ? QStringLiteral("True") : QStringLiteral("False"));
    for (const RangeSection &s : kSections) {
        QDomElement section = platform::xml::addChild(data, QString::fromUtf8(s.name));
        for (int i = 0; i < 13; ++i)
            AddChildText(section, mrssim::EntryName(i), (sim.*s.list)[i].str());
    }
    AddChildText(data, QStringLiteral("個数"), sim.ICount.str());
    // Looked up before saving, because afterwards the lookup could find the new file instead of
    // the one it takes over from.
    const QString replaced = simFiles().fileOf(name);
    if (!doc.save(FileName(name))) {
        error_ = QStringLiteral("シミュレーション「%1」を保存できませんでした。\n%2").arg(name, doc.errorString());
        return false;
    }
    // Older files are removed only once the new one is saved, and only when name has no blanks at
    // its ends. If the removal fails the result is false although the settings are already in the
    // new file.
    if (QString why; name == StoredNameOf(name) && !simFiles().removeOlderFiles(name, replaced, &why)) {
        error_ = QStringLiteral("シミュレーション「%1」の%2").arg(name, why);
        return false;
    }
    return true;
}

MrsSimFile::ReadResult MrsSimFile::read(const QString &name, TISimData &sim)
{
    error_.clear();
    const QString key = StoredNameOf(name);
    if (key.isEmpty())
        return ReadResult::Missing;
    if (!IsValidDataFileName(key)) {
        error_ = mrssim::RefusedName(name);
        return ReadResult::Failed;
    }
    const QString found = simFiles().fileOf(key);
    // When no file is found for the key, its plain path is still tested, and only nothing there
    // counts as Missing.
    const QString path = found.isEmpty() ? FileName(key) : found;
    if (platform::nothingAt(path))
        return ReadResult::Missing;
    platform::XmlDocument doc;
    if (!doc.load(path)) {
        error_ = QStringLiteral("シミュレーション「%1」を読み込めませんでした。\n%2").arg(name, doc.errorString());
        return ReadResult::Failed;
    }
    // The texts are read as the file holds them; one longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != kSimDataRoot) {
        error_ = QStringLiteral("「%1」はマーシャルシミュレーションのファイルではありません。").arg(name);
        return ReadResult::Failed;
    }
    // Starts from the caller's record, so entries the file lacks keep their values, and sim
    // changes only at the end, after every check has passed.
    TISimData r = sim;
    r.ISimName2 = GetChildText(root, QStringLiteral("データ名"));
    // A file an older program wrote under the name with blanks around it is the simulation of the key.
    if (StoredNameOf(r.ISimName2.str()) == key)
        r.ISimName2 = key;
    const QDomElement data = platform::xml::child(root, QStringLiteral("SIMデータ"));
    const QList<QDomElement> checks = mrssim::Children(platform::xml::child(data, QStringLiteral("チェック項目")));
    // Entries go by position, not by element name: a section with 9 children sets entries 0 to 8
    // and leaves 9 to 12 as they were.
    for (int i = 0; i < 13 && i < checks.size(); ++i) {
        const QString t = platform::xml::text(checks[i]);
        r.ICheck[i] = t == QStringLiteral("True") || t == QStringLiteral("TRUE");
    }
    for (const RangeSection &s : kSections) {
        const QList<QDomElement> entries = mrssim::Children(platform::xml::child(data, QString::fromUtf8(s.name)));
        for (int i = 0; i < 13 && i < entries.size(); ++i)
            (r.*s.list)[i] = platform::xml::text(entries[i]);
    }
    r.ICount = GetChildText(data, QStringLiteral("個数"));
    sim = r;
    return ReadResult::Read;
}

// ---- the move ----------------------------------------------------------------------------------------------------

QStringList MoveMrsSimTableToFiles(TMRsSimData &data)
{
    const TISimData kept = data.MrsSim;
    // GetData overwrites the shared record for each row moved. The destructor puts the kept
    // settings back on a normal return and also when the CommandError below leaves the function.
    struct Restore {
        TMRsSimData &data;
        const TISimData &kept;
        ~Restore() { data.MrsSim = kept; }
    } restore{data, kept};
    MrsSimFile file;
    return mrssim::MoveTableToFiles(
        QStringLiteral("comfile1.txt"),
        [&] {
            QStringList names;
            data.MakeList(names);
            return names;
        },
        &MrsSimFile::Exists,
        [&](const QString &name) {
            data.GetData(name);
            if (!file.write(name, data.MrsSim))
                throw platform::CommandError(file.errorString());
        });
}
