#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include "labtests/HuruiGrid.h"
#include "labtests/TlHuruiData.h"

#include <functional>

class QPainter;
class QRect;
class QTreeWidget;
namespace platform {
class Grid;
class Query;
class TplPrev;
}
namespace print {
class CmSurface;
class TPrevX;
}

// The key of a stored sieve test, as the sieve-test window remembers it for the test-data generator.
struct THuruiKey {
    QString Code;
    QString ZairyoName; // the whole sample name
    platform::TDateTime Shikenbi = 0;
    int DNo = 0;
};

// The sieve analyses (フルイ分け試験) of the quality-control database, table KOTUZAIHURUIWAKESIKEN: one row per test,
// keyed by project code, sample name, test day and test number DNo (1 unless the user chooses another), the record
// HuData stored whole as DATA. Beside the record it keeps the bands of the test's 粒度規格 (FKikaku) for the grid
// and the chart, and it offers the lists the sieve-test window needs.
//
// Every operation opens its own connection on the quality-control database and frees it; database errors pass to
// the caller as platform::DatabaseError. Dates in lists read "yyyy/mm/dd".
class THurui : public QObject {
    Q_OBJECT
public:
    // Makes sure the quality-control database and the table exist. The newest living instance is the shared one,
    // Hurui(); when it is destroyed the one made before it is shared again.
    explicit THurui(QObject *owner = nullptr);
    ~THurui() override;

    TlHuruiData HuData{};
    QStringList FKikaku = QStringList(19, QString()); // band per sieve position 0..18
    int FuruiCount = 0;                                // bands not blank

    // The blank test: every text empty, date 0, DNo 1, no bands.
    void DBClear();
    // Empties notes, averages and the grid values, DNo 1; names, codes, date, masses, decimals, 規格 name and the
    // average values Soryu, F236 and F75 stay.
    void OneClear();

    // Whether the key (CODE, fZairyoName, day of fShikenbi, DNo) is stored.
    bool CheckData();
    // Loads the test of the key; without it the newest test of the project and sample (with its own day and
    // number); without any, OneClear keeping sample name and day.
    void GetData();
    // The test of sample, day and number in any project; without one OneClear, sample, day and number kept.
    // Returns whether a test was found.
    bool GetDataAllData();
    // Loads the test of a remembered key; nothing changes when it is not stored.
    void GetOldData(const THuruiKey &key);
    // Stores the test. A missing project name, sample name or day is refused with its message; an existing key is
    // overwritten only when "データを上書き保存しますか？" is answered Yes (see WriteRowAsked). The save notice is
    // shown before the write. True when the row was written.
    bool PutData();
    // Stores a new test only; an existing key shows "yyyy/mm/ddのデータは保存できません。\nデータが存在します。" and
    // writes nothing. True when the row was written.
    bool PutDataHidukeAll();
    // Deletes the test of the key; false when none is stored under it.
    bool DeleteData();

    // FKikaku := the bands of the 粒度規格 S (all empty when it is not registered); FuruiCount := the bands not
    // blank. RKikaku is not changed.
    void GetRyudoName(const QString &S);
    // PrintName and Sanchi from the sample register; a sample it lacks takes the print name of the mixture product
    // of that name (GetGouzaiData).
    void GetSiryouData();
    // PrintName := the print name of the mixture product fZairyoName, "" without one.
    void GetGouzaiData();
    // CODE := the code of the project Koujimei, "" without one.
    void GetKoujiID();
    QString GetCodeToKouji(const QString &Name);
    QString GetKoujiToCode(const QString &Code);

    // Lists; each empties its target first.
    void GetKoujimei(QStringList &SL);
    // The sample names of the register (GetSiryoumeiAlone: the new aggregates only), then the mixture products of
    // the project CODE.
    void GetSiryoumei(QStringList &SL);
    void GetSiryoumeiAlone(QStringList &SL);
    void GetSimei(QStringList &SL);
    // The 粒度規格 names, bracket-numbered ones first by number ("[0]標準", "[2]…", "[10]…"), then the others.
    void KikakuList(QStringList &SL);
    // The test days of the project and sample, newest first.
    void GetHiduke(QStringList &SL);
    // The test days of the sample in every project: "yyyy/mm/dd:" and the project name.
    void GetHidukeKouji(QStringList &SL);
    // The numbers of the tests of project, sample and day.
    void GetNoList(QStringList &SL);
    // The tests of project, sample and 規格: "yyyy/mm/dd:" and the number.
    void MakeDayList(QStringList &SL);
    // Every test: caption the project code; project name, sample, print name, day, number.
    void MakeList(QTreeWidget &LV);
    // The tests of the sample in projects other than NCode: caption the day; code, project name, number.
    void MakeAnyHidukeKoji(const QString &NCode, QTreeWidget &LV);
    // The tests of project GName and sample SName into rows 1, 2, …: column 1 the day, column 2 the number.
    void MakeListConvert(platform::Grid &AD, const QString &GName, const QString &SName);
    // Every test into rows 1, 2, … (the grid grows as needed): code, project name, sample, print name, day, number.
    void MakeDeleteList(platform::Grid &AD);

    // One line of the test summary of the sample GouzaiNa in the project Code: PrintNa, "", "フルイ分け試験", "",
    // "", the number of tests, "仕様書粒度範囲内", "", "", "－", joined by tabs; nothing without a test. The record
    // is cleared first and keeps the last test read.
    void GetTorimatomeData(const QString &Code, QStringList &Kekka, const QString &GouzaiNa, const QString &PrintNa);

    // The chart of the loaded test: grid and band of FKikaku, then the average curve.
    void DrowRyudoGraph(QPainter &CV, const QRect &Rect) const;
    // The same chart for any bands (per sieve position) and averages (tab-separated, one per banded sieve in order).
    static void DrawRyudoChart(QPainter &CV, const QRect &Rect, const QStringList &Bands, const QString &Averages);

    // --- the printed sheets (HuruiSheets.cpp) ---
    // Sets the text and parameters of the report's selection on QRY: N 0 the test of the key, 1 the tests of the
    // project and sample by day and number, any other N every test of the project by sample, day and number.
    void SetReportQuery(platform::Query &QRY, int N) const;
    // One report sheet per row of QRY (a selection of KOTUZAIHURUIWAKESIKEN yielding KOUJIID and DATA; opened here
    // and left open for the caller), the first on PL's current page, each further one on a new page; no row gives
    // one sheet without values. Each row is loaded into HuData with its project name and bands, so the record
    // afterwards holds the last one. The preview-document sheets lie Shift millimetres from their usual place
    // (the portrait "右へ" / "下へ" of "印刷設定"); the control's sheets keep the page origin the caller set.
    void ToPrevGamenPL(platform::Query &QRY, platform::TplPrev &PL, const QString &FoName, int ShiftX, int ShiftY);
    void ToPrevGamen(platform::Query &QRY, print::TPrevX &PrevX, const QString &FoName);
    // The list sheet of the record's project and sample on the current page: header and notes from the record,
    // then the band of the test of the record's key and the average curve of each of Lines ("yyyy/mm/dd:" and
    // the number). WindowToRecord copies the window into the record before each test is loaded.
    void ToPrevGamen2PL(platform::TplPrev &PL, const QString &FontName, int ShiftX, int ShiftY,
                        const QStringList &Lines, const std::function<void()> &WindowToRecord);
    void ToPrevGamen2(print::TPrevX &PrevX, const QString &FontName, const QStringList &Lines,
                      const std::function<void()> &WindowToRecord);

private:
    void readRow(const platform::Query &q);
    void drawReports(platform::Query &QRY, print::CmSurface &T, const QString &FontName,
                     const std::function<void()> &SheetOrigin);
    void drawList(print::CmSurface &T, const QString &FontName, const QStringList &Lines,
                  const std::function<void()> &WindowToRecord);
};

// The shared sieve-test record: the newest living THurui; nullptr while there is none.
THurui *Hurui();
