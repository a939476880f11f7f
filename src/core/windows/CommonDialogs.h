#pragma once
#include <initializer_list>

#include <QString>

class QEvent;
class QLineEdit;
class QObject;
class QWidget;

// The common dialogs of the data-location and option windows, run modally through the dialog service (so a test
// answers them as windows of class QColorDialog or QFileDialog). Each returns false, changing nothing, when the
// user cancels.

// The colour dialog starting at colour; on OK colour := the chosen one. Colours are the toolkit's colour numbers:
// red + green × 256 + blue × 65536 (65535 is yellow), stored in settings as their decimal text.
bool ChooseColour(QWidget *parent, int &colour);
// The folder browser with caption, starting at start; on OK folder := the chosen folder.
bool BrowseFolder(QWidget *parent, const QString &caption, const QString &start, QString &folder);
// A file dialog to open (resp. save) a file; name is the dialog's objectName, filter "" for none.
bool ChooseOpenFile(QWidget *parent, const QString &name, const QString &filter, QString &file);
bool ChooseSaveFile(QWidget *parent, const QString &name, QString &file);

// Deletes the data file at path after the question "現在のデータを削除しますか？" (Yes / No), then beeps and says
// "ファイルは削除されました。". False, changing nothing, when there is no such file or the answer is No; a file
// that cannot be removed is a CommandError naming it. Every "削除" of a named data file goes through here.
bool DeleteFileAsked(const QString &path);
// The files of one record's key (KeyedFiles::filesOf, the key's own file first): the first after the question of
// DeleteFileAsked, then the others, written by an older program under the name with blanks around it, which are
// the same record. False when the question was answered いいえ (or files is empty); raises
// platform::CommandError, naming key, when a file cannot be removed.
bool DeleteFilesAsked(const QStringList &files, const QString &key);

// A colour box: a read-only line edit whose background shows a colour number.
void SetBoxColour(QLineEdit *box, int colour);
int BoxColour(const QLineEdit *box);
// The colour dialog starting at the box's colour; a chosen colour becomes the box's.
void ChooseBoxColour(QWidget *parent, QLineEdit *box);
// For a window's event filter: a double-click on one of boxes opens the colour dialog for it (inside the command
// guard); true when the event was such a double-click.
bool ColourBoxDoubleClicked(QWidget *parent, QObject *watched, QEvent *event,
                            std::initializer_list<QLineEdit *> boxes);
