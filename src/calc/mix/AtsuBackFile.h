#pragma once
#include <QString>
#include <QStringList>

struct TAtsuback;

// The back-data file of an indirect tensile test (".AtsD"): one UTF-16 XML file per test in the mix-design data
// folder, named after the test's data name, root "圧裂係数バックデータ". The main window lists these files as the
// choices for the mix's back data, the indirect tensile window writes and reads them and the printed sheet reads
// the one the mix names.
class AtsuBackFile {
public:
    enum class ReadResult {
        Read,    // the file's values are in the record
        Missing, // an empty name or no such file: the record is untouched
        Failed,  // a refused name, an unreadable file, not XML, or not a back-data file: errorString() says why and
                 // the record is untouched
    };

    // The data folder + dataName + ".AtsD".
    static QString FileName(const QString &dataName);
    // Whether the file of dataName exists.
    static bool Exists(const QString &dataName);
    // The message of a data name that cannot be a file name (IsValidDataFileName).
    static QString RefusedNameMessage();
    // The data names of the ".AtsD" files of the data folder, sorted.
    static QStringList Names();

    // Writes rec as the file of dataName, replacing a file of that name atomically (an interrupted save leaves the
    // old file whole). All 5 conditions and 5 specimens are written; an empty text is an empty element. False
    // when the name cannot be a file name or the file cannot be written: errorString() then says why.
    bool write(const QString &dataName, const TAtsuback &rec);

    // Reads the file of dataName over rec: the header texts are always replaced (a missing element reads empty),
    // the condition count too; a list section or item missing from the file leaves those values of rec as they
    // were; entries beyond 5 conditions or 5 specimens are ignored. List sections are read by position, the data
    // sections' conditions by their names "データ1" … (as many as the section has children).
    ReadResult read(const QString &dataName, TAtsuback &rec);

    QString errorString() const { return error_; }

private:
    QString error_;
};
