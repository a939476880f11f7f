#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include "labtests/TMitudoKyusui.h"

class QTreeWidget;
namespace platform {
class Grid;
class Query;
class TplPrev;
} // namespace platform
namespace print {
class CmSurface;
class TPrevX;
} // namespace print

// The key of a stored density test, as the density-test window remembers it for the test-data generator.
struct TMitudoKyusuiKey {
    QString Code;
    QString ZairyoName;
    platform::TDateTime Shikenbi = 0;
};

// The density and water-absorption tests (骨材の密度及び吸水率試験) of the quality-control database, table
// KOTUZAIMITUDOHIJYUSIKEN: one row per test, keyed by project code, sample name and test day, KUBUN "2", the record
// MKData stored whole as DATA. Beside the record it carries the range texts of the test-data generator.
//
// Every operation opens its own connection on the quality-control database and frees it; database errors pass to
// the caller as platform::DatabaseError. Dates in lists read "yyyy/mm/dd".
class TMitudoKyusuiShiken : public QObject {
    Q_OBJECT
public:
    // Makes sure the quality-control database and the tables it reads exist. The newest living instance is the
    // shared one, MitudoKyusuiShiken(); when it is destroyed the one made before it is shared again.
    explicit TMitudoKyusuiShiken(QObject *owner = nullptr);
    ~TMitudoKyusuiShiken() override;

    TMitudoKyusui MKData{};
    // The generator's ranges per measurement: surface-dry mass, surface-dry density, water absorption; and the
    // basket mass in water (coarse) or the surface-dry mass for the absorption (fine method 2), water temperature.
    platform::ShortStr<16> HinKanSimData[2][3];
    platform::ShortStr<16> HinKanSimData2[2][2];

    // Empties names, codes, flask volume, remarks and values; kind "0"; the day stays.
    void Clear();
    // Empties flask volume, remarks and values; names, codes, kind and day stay.
    void OneClear();

    // Stores the test. A missing project name, sample name or day is refused with its message, and so are figures
    // no test can give (Impossible, each named); an existing key is overwritten only when "データを上書き保存しますか？"
    // is answered Yes (see WriteRowAsked). The save notice is shown before the write. True when the row was written.
    bool PutData();
    // Stores a new test only; an existing key shows "yyyy/mm/ddのデータは保存できません。\nデータが存在します。" and
    // writes nothing, and so do impossible figures. True when the row was written.
    bool PutDataHidukeAll();
    // The figures of test d that no test can give, one line each, by its kind's grid (TMitudoKyusuiGrid::
    // Impossible, on the measurements and flask volume d holds); empty when every figure can be.
    static QStringList Impossible(const TMitudoKyusui &d);
    // Whether the key (CODE, fZairyoName, day of fShikenbi) is stored.
    bool CheckData();
    // Loads the test of the key; without it the newest test of the project and sample (with its own day); without
    // any, OneClear. A stored record shorter than TMitudoKyusui loads into a cleared record.
    void GetData();
    // The test of sample and day in any project; without one OneClear. Returns whether a test was found.
    bool GetDataAllData();
    // Loads the test of a remembered key; nothing changes when it is not stored.
    void GetOldData(const TMitudoKyusuiKey &key);
    // Deletes the test of the key; false when none is stored under it.
    bool DeleteData();

    // PrintName and Sanchi from the sample register; a sample it lacks takes the print name of the mixture product
    // of that name (GetGouzaiData).
    void GetSiryouData();
    // PrintName := the print name of the mixture product fZairyoName, "" without one.
    void GetGouzaiData();
    // The project name of a code / the code of a project name; "" without one.
    QString GetKoujiToCode(const QString &Code);
    QString GetCodeToKouji(const QString &Name);
    // CODE := the code of the project Koujimei, "" without one.
    void GetKoujiID();

    // Lists; each empties its target first.
    void GetKoujimei(QStringList &SL);
    void GetSimei(QStringList &SL);
    // The sample names of the register (GetSiryoumeiAlone: the new aggregates only), then the mixture products of
    // the project CODE.
    void GetSiryoumei(QStringList &SL);
    void GetSiryoumeiAlone(QStringList &SL);
    // The test days of the project and sample, newest first.
    void GetHiduke(QStringList &SL);
    // The test days of the sample in every project: "yyyy/mm/dd:" and the project name, by project name and day.
    void GetHidukeKouji(QStringList &SL);
    // The test days of the project and sample (newest first) whose stored kind is HAN or HAN2; MKData keeps the
    // last test read.
    void GetHidukeSokotsuOR(QStringList &SL, const QString &HAN, const QString &HAN2);
    // The tests of the sample in projects other than NCode: caption the day; code, project name.
    void MakeAnyHidukeKoji(const QString &NCode, const QString &NGozaiName, QTreeWidget &LV);
    // Every test: caption the project code; project name, sample, print name, day.
    void MakeList(QTreeWidget &LV);
    // Every test into rows 1, 2, … (the grid grows as needed): code, project name, sample, print name, day.
    void MakeDeleteList(platform::Grid &GRT);

    // One line of the absorption results of the sample GouzaiNa in the project CODE: PrintNa, "", "密度吸水試験",
    // "", "％", the number of tests, maximum, minimum and average of the absorption average, "－", joined by tabs;
    // nothing without a test. The record is cleared first and keeps the last test read.
    void GetTorimatomeData(const QString &CODE, QStringList &Kekka, const QString &GouzaiNa, const QString &PrintNa);

    // The query of a print run (N 0 the test of the record's key, 1 the tests of its project and sample by day, any
    // other value every test of its project by sample and day), set on QRY and not opened.
    void SetReportQuery(platform::Query &QRY, int N) const;
    // One density-test sheet (MitudoKyusuiSheets.h) per row of the opened QRY, the first on the current page of the
    // document or control, each further one on a new page; without a row one sheet without values, in the layout
    // of the record's kind. MKData takes each row in turn, with the project name of its code from the project
    // register; afterwards it holds the last one. The caller has begun the output and set the page origin.
    void ToPrevGamen(platform::Query &QRY, platform::TplPrev &PL, const QString &FontName);
    void ToPrevGamen(platform::Query &QRY, print::TPrevX &PrevX, const QString &FontName);

private:
    void readRow(const platform::Query &q);
    // Says the impossible figures of MKData in a warning; true when there were some (nothing may be stored).
    bool refuseImpossible() const;
    void drawSheets(platform::Query &QRY, print::CmSurface &S, const QString &FontName);
};

// The shared density-test record: the newest living TMitudoKyusuiShiken; nullptr while there is none.
TMitudoKyusuiShiken *MitudoKyusuiShiken();
