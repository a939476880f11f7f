#pragma once
#include <QString>
#include <QStringList>

// A store that keeps each record in a file of its own, "<folder><key><ext>" (the simulations), keyed as every
// register keys its records (StoredNameOf): " S1" and "S1　" are the record S1. A file an older program wrote under
// the name with blanks around it (" S1.MSm1") is S1's file too, so that such a file is listed, read and deleted by
// its key. A store writes the key's own file in place of the file the key stood for (fileOf, taken before the
// write) and then removes that one when it was an older program's (removeOlderFiles). Files whose names trim to
// one key beside it (" S1.MSm1" beside S1.MSm1, or " S2" beside "S2　") are twins, records of their own: never
// removed by a store of the key, and said.
//
// A look-up, a store and a delete look at the key's own file by its name and never list the folder (a mix data
// folder holds a laboratory's years of files): the padded names are known from a list of the folder's files of the
// store read once a run (at the first look that needs them, or afresh by every keys(), which lists the folder for
// the name box), and each is looked at by its name before it is taken. Only older programs write padded names, so a
// padded file another program writes into the folder while this one runs is known from the next list of the names
// (or the next run).
class KeyedFiles {
public:
    // folder ends with its separator, as the data folders give it.
    KeyedFiles(QString folder, QString ext);

    // The file of key itself; "" for an empty key or one that cannot be a file name.
    QString pathOf(const QString &key) const;
    // The files of name's key: the key's own file first, then those written under the name with blanks around it;
    // none for an empty key or one that cannot be a file name. Looked up by name (see above).
    QStringList filesOf(const QString &name) const;
    // The first of filesOf(name), "" when there is none.
    QString fileOf(const QString &name) const;
    // The keys of the folder's files, each once, in the order of the files' names: the one call that lists the
    // folder each time (what the padded names are is taken from that list too).
    QStringList keys() const;
    // After the key's own file was written in place of REPLACED (fileOf(key) before the write): removes REPLACED
    // when it is an older program's file under a padded name, so that the record is one file under its key; the
    // key's other files stay and are noted (NoteAfterCommand), naming them. False, with *error saying which file and
    // why, when REPLACED cannot be removed.
    bool removeOlderFiles(const QString &key, const QString &replaced, QString *error) const;

private:
    QStringList files(const QString &key, bool firstOnly) const;
    QStringList storedNames() const;
    QStringList paddedNames() const;

    QString folder_;
    QString ext_;
};
