#pragma once
#include <QString>
#include <QStringList>

// A store that keeps each record in a file of its own, "<folder><key><ext>" (the simulations), keyed as every
// register keys its records (StoredNameOf): " S1" and "S1　" are the record S1. A file an older program wrote under
// the name with blanks around it (" S1.MSm1") is S1's file too, so that such a file is listed, read and deleted by
// its key; a store writes the key's own file and then removes the older ones (removeOlderFiles), so a key keeps
// one file.
class KeyedFiles {
public:
    // folder ends with its separator, as the data folders give it.
    KeyedFiles(QString folder, QString ext);

    // The file of key itself; "" for an empty key or one that cannot be a file name.
    QString pathOf(const QString &key) const;
    // The files of name's key: the key's own file first, then those written under the name with blanks around it;
    // none for an empty key or one that cannot be a file name. The folder is read only when it must be: never for
    // a look-up (fileOf) of a key that has its own file.
    QStringList filesOf(const QString &name) const;
    // The first of filesOf(name), "" when there is none.
    QString fileOf(const QString &name) const;
    // The keys of the folder's files, each once, in the order of the files' names.
    QStringList keys() const;
    // After the key's own file was written: removes the key's other files. False, with *error saying which file and
    // why, when one cannot be removed.
    bool removeOlderFiles(const QString &key, QString *error) const;

private:
    QStringList files(const QString &key, bool firstOnly) const;
    QStringList storedNames() const;

    QString folder_;
    QString ext_;
};
