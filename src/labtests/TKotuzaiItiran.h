#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "labtests/TItiranData.h"

class QTreeWidget;
namespace platform {
class Grid;
}

// The aggregate test list sheets of the quality-control database (table ASKOTUZAISIKENITIRANHYOU): one row per
// material name and day, the record ItiData stored whole. Besides the sheet itself it lists the stored sheets,
// the testers, the materials a sheet can be made for and the tests of a material that feed a sheet.
//
// Every operation opens its own connection on the quality-control database and frees it; database errors pass to
// the caller as platform::DatabaseError. Dates in lists read "yyyy/mm/dd".
class TKotuzaiItiran : public QObject {
    Q_OBJECT
public:
    // Makes sure the quality-control database and the table exist. The newest instance is the one that
    // KotuzaiItiran() gives until it is destroyed.
    explicit TKotuzaiItiran(QObject *owner = nullptr);
    ~TKotuzaiItiran() override;

    TItiranData ItiData{};

    // Empties the whole record: texts empty, dates 0, Syurui and KikakuHyouji "0", GousekCheck "False".
    void DBClear();
    // Empties the test part and keeps the identity: material, date, print name, origin, supplier, kind, display
    // code, the gradation bands SKikaku and the plotted values SHeikin.
    void OneClear();
    // Sheets are found by name and the day of fShikenbi, as they are stored.
    // Loads the sheet (fZairyoName, fShikenbi). A stored record shorter than ItiData (an older one without
    // GousekCheck) fills a cleared record, so nothing of the sheet shown before stays. No sheet: the record keeps
    // its name and date and is emptied by OneClear.
    void GetData();
    // Stores the record as the sheet (fZairyoName, day of fShikenbi). An existing sheet is overwritten only when the
    // user answers Yes to "データを上書き保存しますか？" (see WriteRowAsked); No writes nothing. The save notice is
    // shown before the write. Returns whether the sheet was written.
    bool PutData();
    // Deletes the sheet (fZairyoName, day of fShikenbi) without asking.
    void DeleteData();

    // The days of the stored sheets of fZairyoName, each once, newest first.
    void GetSakuseibi(QStringList &SL);
    // The distinct non-empty tester names.
    void GetSimei(QStringList &SL);
    // The material names a sheet can be made for: the registered new-aggregate sample names, then the non-empty
    // material names of the project ProjectCode (its GOZAILIST), in list order; only the sample names when the
    // project does not exist.
    void GetSiryouMei(QStringList &SL, const QString &ProjectCode);
    // Whether a mixture product is registered under the sample register's Siryoumei.
    bool GouzaiFlg();
    // The sample register's Printmei := that product's print name (empty without the product).
    void GetGouzaiData();

    // Every stored sheet, by material and day: the caption the material, the second column the day.
    void MakeList(QTreeWidget &LV);
    // The same into grid rows 1, 2, … with a check box in column 0, the material in column 1, the day in column 2.
    void MakeDeleteList(platform::Grid &Grid);
    // The tests of fZairyoName that can feed a sheet: caption the name of the test's project (empty when KOJI
    // has no such code), the second column the test day; sieve analyses add their number DNO as a third column.
    void MakeListHurui(QTreeWidget &LV);
    void MakeListMitudo(QTreeWidget &LV);
    void MakeListGousei(QTreeWidget &LV);
    void MakeListSuriheri(QTreeWidget &LV);
    void MakeListAnteido(QTreeWidget &LV);

    // The project name of the project code Code; empty when there is none.
    QString GetKoujiToCode(const QString &Code);
    // The project code of the project name Name; empty when there is none.
    QString GetCodeToKouji(const QString &Name);

private:
    void makeTestList(QTreeWidget &LV, const QString &table, const QString &order, bool withNumber);
};

// The list record of the open list window; nullptr while there is none.
TKotuzaiItiran *KotuzaiItiran();

// The entries of a GOZAILIST blob (50 material names of 128 bytes) that are not empty, in order. A short or
// damaged blob gives the entries it holds whole.
QStringList GozaiListNames(const QByteArray &blob);
