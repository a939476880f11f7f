#pragma once
#include <QDomElement>
#include <QObject>
#include <QString>
#include <QStringList>

#include "registers/records/KikakuRecords.h"

namespace platform {
class Query;
}

// The 粒度規格 of the mix design: one row per name in table HAIGORYUDO of the mix-design
// database (the whole record as the KIKAKU blob), each also exported as a ".K01" file of the mix data folder, and
// the thirteen built-in 規格 written when they are missing.
//
// Every operation opens its own connection on the mix-design database and frees it at its end. Database errors
// pass to the caller as platform::DatabaseError, XML file errors as platform::XmlError.
class TRyudokikaku : public QObject {
    Q_OBJECT
public:
    // Makes sure the mix-design database and the table HAIGORYUDO with its columns exist.
    explicit TRyudokikaku(QObject *owner = nullptr);

    // Shown in the window's hidden label and read back from it; stored nowhere.
    int ID = 0;
    TIRyudoKikaku RK{};

    // Empties the name and all 19 bands of RK.
    void Clear();
    // RK := the 規格 registered as S (the name from the row, the bands from the first 356 bytes of the
    // blob; a shorter blob leaves the rest of RK as it was); RK unchanged when S is empty or not registered.
    void GetData(const QString &S);
    // Sets q to the select of GetData for the name S, for reading it ahead (core AttachDatabasesInBackground);
    // false, q untouched, for an empty S.
    static bool SelectByName(platform::Query &q, const QString &S);
    // True when HAIGORYUDO has a row named S; false for an empty S.
    bool GetDataFlg(const QString &S);
    // Stores RK under its own name (a name S the code page or the record's 32 bytes cannot hold raises
    // StoredNameError, nothing stored): inserted when S has no row; an existing row is updated
    // without asking when i = 0, after "データを上書き保存しますか？" otherwise (see WriteRowAsked). An empty S shows
    // "規格名を選択してください。". True when RK was written, false when nothing was (empty name, declined).
    bool PutData(const QString &S, int i);
    // Deletes the row named S (by its key, without the blanks at its ends, as every operation here takes a name);
    // false when there is none or S is empty. The ".K01" file stays.
    bool DeleteAllData(const QString &S);
    // The distinct names of the table, in the order the database returns them.
    void MakeList(QStringList &TS);

    // True when no 規格 is named "[0]標準" (also when the table is empty).
    bool CheckHyoujyunRyudo();
    // Registers each built-in 規格 that has no row; existing rows are left as they are, edited or not.
    // RK holds the last one written.
    void CheckDataFile();
    // The same for the one built-in "[0]標準".
    void CheckDataFileHyoujyun();

    // The number of sieves of RK that belong to the 規格: every non-empty band; a band of "-" (no
    // limit) only when the setting value1 is "true" or RK is "[0]標準".
    int FuruiCount() const;

    // Writes RK as the file ZairyoName + ".K01" (Shift_JIS) of the mix data folder, replacing it. Nothing for an
    // empty name, a name that cannot be a file name, or when no data folder is set. False when nothing was written.
    bool XMLPutData(const QString &ZairyoName);
    // The children of the ".K01" root element 粒度規格: 規格名, and 規格値 with one element "F" + sieve label per
    // non-empty band.
    void SaveToXML(QDomElement ND) const;

    // The bands of a built-in 規格 by its name (19 texts); empty when name is not a built-in.
    static QStringList BuiltInBands(const QString &name);
    // The names of the thirteen built-in 規格 in their order.
    static QStringList BuiltInNames();

private:
    void writeBuiltIn(int index);
};

// The global 粒度規格 register, created at the first call; FreeHaigoRyudoKikaku ends it.
TRyudokikaku &HaigoRyudoKikaku();
void FreeHaigoRyudoKikaku();
