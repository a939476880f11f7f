#pragma once
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>

#include <QByteArray>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include "platform/Database.h"
#include "platform/DateTime.h"
#include "registers/KeyedRows.h"
#include "platform/ShortStr.h"

// A date text of a register operation that is not a date.
class MaterialDateError : public std::runtime_error {
public:
    explicit MaterialDateError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// What tells the table and file of one material register from another.
struct TMaterialTableInfo {
    // Which extra columns a row carries beside ZAIRYONAME, SHIKENBI and DATA.
    enum class Columns {
        Plain,             // KIKAKU, never given a value
        RecycledAggregate, // RYUDONAME and KIKAKU (the 規格 block)
        NewAggregate,      // RYUDONAME and KUBUN (the kind)
    };
    // What PutData and PutData2 test before they store: the record's name and date, or the arguments.
    enum class Guard { Record, Arguments };

    const char *table;
    Columns columns;
    Guard guard;
    const char *extension;   // extension of the per-material XML file, nullptr when there is none
    const char *rootElement; // root element of that file
};

// The operation set shared by the eight material registers: the load, store, list and delete operations on the
// register's table of the mix-design database, and the per-material XML file. Each register keeps one current
// record, a public field of the derived class; callers fill it and store it, or load it and read it.
//
// One row holds one test: the material name, the test day and the whole record as a blob (new aggregates are also
// keyed by their kind). The tables declare no key, so a store looks the row up first and then updates or inserts.
// Database and XML errors are not caught here: they reach the caller as exceptions. Refusals (no name, no date, a
// name unusable as a file name) are shown in a Japanese message box and store nothing.
class TMaterialRegister {
public:
    virtual ~TMaterialRegister();
    TMaterialRegister(const TMaterialRegister &) = delete;
    TMaterialRegister &operator=(const TMaterialRegister &) = delete;

    // Empties the record: texts of length 0, test date 0, Flg 0, then the register's own defaults.
    void Clear();

    // Loads the test of material S on date DStr ("yyyy/mm/dd"); without that row, the newest test of S; without any
    // row of S the record stays as it was (apart from the register's own preparations). Nothing for an empty S or
    // DStr. A DStr that is not a date raises the date conversion error.
    void GetData(const QString &S, const QString &DStr);
    // Stores the record as the row of its name and test day, inserting or overwriting without a question; PutData
    // shows the save notice first, PutData2 (used while a mix file is loaded) shows nothing. A name S the code page
    // or the record cannot hold raises StoredNameError (RequireStoredName), nothing stored.
    void PutData(const QString &S, const QString &DStr);
    void PutData2(const QString &S, const QString &DStr);
    // One line per row: the name, ":" and the test date "yyyy/mm/dd", in the database's row order.
    void MakeList(QStringList &TS);
    // The distinct material names.
    void MakeZList(QStringList &TS);
    // The distinct test dates of S as "yyyy/mm/dd", newest first.
    void MakeDList(const QString &S, QStringList &TS);
    // Deletes the row of S on DStr; false when there is none (nothing for an empty S or DStr).
    bool DeleteOneData(const QString &S, const QString &DStr);
    // Whether the table holds a test of S's key on the day of DStr (of kind Kind, where the table keys it), one an
    // older program stored under the name with blanks around it included. False for an empty key; a DStr that is
    // not a date raises the date conversion error.
    bool HasTest(const QString &S, const QString &DStr, std::optional<int> Kind = std::nullopt) const;

    const TMaterialTableInfo &tableInfo() const { return info_; }
    // The record's bytes as they are stored.
    QByteArray recordBytes() const;
    // Replaces the record by stored bytes: a shorter image (an older layout) fills its own length of a cleared
    // record, a longer one is cut to the record's size.
    void setRecordBytes(const QByteArray &bytes);

protected:
    // Makes sure the mix-design database file and the register's table with all its columns exist.
    TMaterialRegister(const TMaterialTableInfo &info, void *record, int recordSize);

    // The register's own parts.
    virtual platform::ShortStr<32> &recordName() = 0;
    // The record's test day. The field lies at any offset of the packed record, so it is read and written by
    // value, never through a reference.
    virtual platform::TDateTime recordDate() const = 0;
    virtual void setRecordDate(platform::TDateTime day) = 0;
    // Empties the fields that Clear empties (the record is not zeroed first) and sets the defaults.
    virtual void clearRecord() = 0;
    // Preparations of GetData before its look-ups (S and DStr known not to be empty).
    virtual void beforeLookUp() {}
    // After GetData found no row of S at all.
    virtual void whenNoRow() {}
    // After GetData loaded a row; kikaku is the KIKAKU blob (recycled aggregate only).
    virtual void afterLoad(const QByteArray &kikaku) {}
    // Column values of the store: RYUDONAME, KUBUN and KIKAKU where the table has them.
    virtual QString ryudoName() { return QString(); }
    virtual int recordKind() { return 0; }
    virtual QByteArray kikakuBlob() { return QByteArray(); }
    // Fills the root element of the material's XML file (registers with a file).
    virtual void fillXml(QDomElement &ND) {}

    // The operations with the kind of the new-aggregate register (no kind: every row of the table).
    void getData(const QString &S, const QString &DStr, std::optional<int> kind);
    void putData(const QString &S, const QString &DStr, bool showNotice);
    void makeList(QStringList &TS, std::optional<int> kind);
    void makeZList(QStringList &TS, std::optional<int> kind);
    bool deleteOneData(const QString &S, const QString &DStr, std::optional<int> kind);
    // Deletes every row of S (of the kind); false when there is none (nothing for an empty S).
    bool deleteAllData(const QString &S, std::optional<int> kind = std::nullopt);
    // The one key of a material, whichever operation names it (load, store, the date list, the deletes, the sample
    // check, the file): the name without the blanks at its ends (StoredNameOf), so " N1", "N1　" and "N1" are one
    // material and a delete by either deletes its rows or finds none.
    static QString keyOf(const QString &typedName);
    // True when S is not yet a sample name (SIRYOUMEIDB) of the quality-control database.
    bool hinkanZairyouCheck(const QString &S);
    // Writes the record as the test of its date into the file ZairyoName + extension of the mix data folder (the
    // test of the same date replaced, the file made when missing). The file is read and written back as one turn
    // serialised with every writer of the register's table, so copies of the program storing tests of one material
    // at once each add theirs to what the other wrote. Nothing for an empty name; a name that is not a usable file
    // name is refused with a message. Raises platform::DatabaseError when the turn cannot be had, XmlError when the
    // file cannot be read or written.
    void xmlPutData(const QString &ZairyoName);

    // XML building blocks of the register files.
    // The first child Name of Node, appended when missing.
    static QDomElement getOrAddChild(QDomElement &Node, const QString &Name);
    // A new last child Name of Node holding Value.
    static QDomElement addChildText(QDomElement &Node, const QString &Name, const QString &Value);
    // The first child Name of Node (appended when missing) with its text replaced by Value.
    static QDomElement setChildText(QDomElement &Node, const QString &Name, const QString &Value);
    // The four material elements every register file starts with.
    static void setMaterialElements(QDomElement &ND, const QString &name, const QString &printName,
                                    const QString &santi, const QString &nonyusya);
    // Removes one "試験値" whose "試験日" is DateText (the last such when last, else the first) and appends a new
    // "試験値" holding a "試験日" of DateText; returns the new element.
    static QDomElement replaceTestElement(QDomElement &ND, const QString &DateText, bool last = false);
    // The 規格 and the test of a powder file (stone dust, pigment): under "規格値" the bands of the given
    // sieves in "粒度" and then the items; a test element of the record's date with the passing percentages of the
    // same sieves in "粒度" and then the test values of the items.
    struct PowderXml {
        std::span<const int> sieves;
        std::span<const char *const> items;
        const platform::ShortStr<8> *specBands;  // 19 sieves
        const platform::ShortStr<16> *specItems; // one per item
        const platform::ShortStr<8> *testBands;  // 19 sieves
        const platform::ShortStr<16> *testItems; // one per item
    };
    void fillPowderXml(QDomElement &ND, const PowderXml &x);
    // The record's test date as "yyyy/mm/dd".
    QString dateText();
    // The day of a date text "yyyy/mm/dd" (blanks around it ignored); a text that is not a date raises
    // MaterialDateError.
    static platform::TDateTime testDay(const QString &DStr);
    // The element name of sieve i (0 to 18): "F" + its label, "F0.600", "F受皿".
    static QString sieveElement(int i);

private:
    // Deletes the rows of the material KEY that FILTER holds for (a row stored under the name with blanks around it
    // among them), in one turn with every writer of the table; false, nothing deleted, when there is none.
    bool deleteRows(const QString &key, const KeyedRowsFilter &filter);
    // Creates the mix-design database file, the table and its missing columns when they are missing.
    void ensureTable();
    // Opens q on the rows of the material KEY's test on DAY (of KIND, where the table keys it) and moves it to the
    // first of them (SeekKeyedRow); false, q at its end, when there is none.
    bool seekTest(platform::Query &q, const QString &key, platform::TDateTime day, std::optional<int> kind) const;

    const TMaterialTableInfo &info_;
    void *record_;
    int recordSize_;
};
