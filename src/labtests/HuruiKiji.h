#pragma once
#include <QString>
#include <QStringList>

// The free notes (記事) of a project and sample that the sieve-test list sheet prints, one text file per project
// and sample in the folder "記事" beside the quality-control database (the folder qx09passdata; the Documents
// folder while that is not set), so the notes go wherever the test records go.
//
// The file name is made from both names with every character a file name cannot hold (\ / : * ? " < > |, control
// characters) and "%" written as "%" and two hexadecimal digits of its UTF-8 bytes, the two parts joined by "%%"
// (which no written part contains) and ".txt" appended: two different pairs never share a file, and no name
// leaves the folder. The text is CP932 with CRLF line ends, as the laboratory's other text files.

// The path of the notes file of the pair.
QString HuruiKijiPath(const QString &Koujimei, const QString &ZairyoName);
// Its lines; none when the file is missing or cannot be read.
QStringList ReadHuruiKiji(const QString &Koujimei, const QString &ZairyoName);
// Writes the lines (the folder made when missing) through a temporary file renamed into place. False, with the
// reason in *error, when it cannot be written.
bool WriteHuruiKiji(const QString &Koujimei, const QString &ZairyoName, const QStringList &lines,
                    QString *error = nullptr);
