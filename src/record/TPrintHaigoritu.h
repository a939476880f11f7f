#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include "record/TIPData.h"

// The one mix design object: it owns the mix design record PData, clears it to a new mix design, and writes,
// reads, tests for and lists the mix files (".XGoz") of the mix data folder.
//
// Mix file operations show no messages: errors of the XML facility and of the file system pass to the caller as
// platform::XmlError, a mix name that cannot be a file name in the data folder as MixFileError (PutDataXML) or as
// "no such file" (the readers and tests).
class TPrintHaigoritu : public QObject {
    Q_OBJECT
public:
    // Makes sure the mix-design database and its table HAIGOUDATA exist. PData starts zero-filled; call DataClear
    // before first use.
    explicit TPrintHaigoritu(QObject *owner = nullptr);
    ~TPrintHaigoritu() override;

    TIPData PData{};

    // Resets PData to a new mix design: the standard plant, the "[0]標準" gradation and mixture specifications
    // (registered first when missing), empty material slots, the company information of the settings and the
    // defaults of every design block. A few blocks keep what the previous mix left (the LEAB records and
    // simulations, ISinnyudoKikaku, ...): they are not part of a new design.
    void DataClear();
    // The design and test blocks and the company information; called by DataClear.
    void HaigoClear();

    // The 0-based row of a sieve display label ("106.0" … "1.18", "600μ" … "75μ", "受皿"); 0 for any other text.
    static int RyudoMojiToRow(const QString &S);

    // Writes PData as the mix file of GName, replacing an existing one (atomically).
    void PutDataXML(const QString &GName);
    // Reads the mix file of GName into PData, section by section; nothing happens when GName is empty or the file
    // does not exist. Callers clear the record first.
    void GetDataXML(const QString &GName);
    // Whether the mix file of GName exists; False for an empty GName.
    bool FlgGetDataXML(const QString &GName);

    // The LEAB files beside the mix file, each in the data folder under the name given: the LEAB Marshall file
    // (GName + ".XGol", PData.IMrsLEAB), the second LEAB file (GName + ".XGL2", PData.IMrsLEAB2 without the
    // overview texts) and the overview file (overview name + ".LEGA", the overview texts of PData.IMrsLEAB2).
    // Writers replace an existing file (atomically); a name that cannot be a file name raises MixFileError.
    // Readers copy the file into the record in place, clearing nothing first; they do nothing when the name is
    // empty or not a file name, when the file is missing or when it is not a file of that kind. Errors of the XML
    // facility pass to the caller as platform::XmlError, the record then unchanged.
    void PutDataXMLLEAB(const QString &GName);
    void GetDataXMLLEAB(const QString &GName);
    void PutDataXMLLEAB2(const QString &GName);
    void GetDataXMLLEAB2(const QString &GName);
    void PutDataXMLLEAB2Gaiyo(const QString &GName);
    void GetDataXMLLEAB2Gaiyo(const QString &GName);

    // SL := the mix names of all mix files of the data folder.
    void MakeXMLList(QStringList &SL);
    // SL := the mix names of the mix files whose plant is PlName. Files that cannot be read are left out.
    void MakeXMLListPlantBetsu(const QString &PlName, QStringList &SL);
    // Whether the mix file of GName2 exists and names PlName (exactly) as its plant.
    bool XMLPlantCheck(const QString &GName2, const QString &PlName);
    // SL := the names of the LEAB overview files (".LEGA") of the data folder.
    void GaiyoList(QStringList &SL);
};

// The global mix design object, created at the first call. The main window owns its lifetime: it calls
// FreePrintHaigoritu when it closes (tests call it to start afresh).
TPrintHaigoritu &PrintHaigoritu();
void FreePrintHaigoritu();
