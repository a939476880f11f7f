#pragma once
#include <QDomElement>
#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/DateTime.h"
#include "registers/records/SeijyoRecords.h"

// The additives (添加物): one UTF-16 XML file per additive in the mix data folder, named after it with the
// extension ".XTen", root 添加物データ. The identity, the item names, units and specification values are shared by
// every test date and hold the values of the last save; each test date has one 試験値 with its measured values.
// There is no database table.
//
// File names: a name that cannot be a file name of the data folder (separators, "..", \ / : * ? " < > |, control
// characters) is never used as one. XML errors (a file that cannot be read, parsed or written, a file whose root is
// not 添加物データ) pass to the caller as platform::XmlError; nothing is written then.
class TKongoubutsu : public QObject {
    Q_OBJECT
public:
    explicit TKongoubutsu(QObject *owner = nullptr);

    // The mix data folder with its trailing separator, as the last file operation found it.
    QString XMLPathName;
    TIKongoubutsu IKongoubutsu{};

    // Empties the names, items, units, specification and measured values; Kubun 0, Hiduke 0.
    void Clear();
    // The names (file names less ".XTen") of the additive files of the mix data folder.
    void MakeList(QStringList &List);
    // The 試験日 texts of the file of ZairyoName, in file order; List is left as it was when there is no file.
    void MakeHidukeList(QStringList &List);
    // Writes the record into the file of Name (made when missing): identity and items replaced, the 試験値 of
    // Hiduke's date replaced by a new one at the end. False, nothing written, for an empty name or one that cannot
    // be a file name.
    bool PutData(const QString &Name);
    // The record into the root element Node of an additive file.
    void PutXMLData(QDomElement Node);
    // Loads the identity and items of the file of Name and the test entry of Date, or the newest entry (greatest
    // 試験日) when Date has none. False, the record unchanged, when Name is empty, unusable or has no file. Parts the
    // file lacks read empty; a file without any 試験値 gives empty measured values and Hiduke := Date; a 区分 that is
    // no number reads 0.
    bool GetXMLData(const QString &Name, platform::TDateTime Date);
    // The same from the additive file at Path (anywhere).
    bool GetXMLDataFile(const QString &Path, platform::TDateTime Date);
    // Deletes the file of ZairyoName. False when there was none to delete.
    bool DeleteData();

    enum class DeleteResult { Removed, NoFile, NoSuchDate, OnlyEntry };
    // Removes the 試験値 of Hiduke's date from the file of ZairyoName, but never the file's only 試験値.
    DeleteResult DeleteOneData();

    // The file of an additive name in the mix data folder; "" when the name cannot be a file name.
    QString FileOf(const QString &Name);
    // "yyyy/mm/dd" of a test date, as the files hold it.
    static QString DateText(platform::TDateTime Date);
};
