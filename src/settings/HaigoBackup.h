#pragma once
#include <QString>

#include "platform/DateTime.h"

// The backup of the mix-design database: a copy of its file, byte for byte, kept in the backup folder under a name
// the user gives (name + ".FDB"). Such a copy is itself a database file: restoring it means copying it back in
// place of HAIGOUQX09.FDB, or opening it where it is.
namespace HaigoBackup {

// "配合設計" followed by the date and time of now as yyyy-mm-dd-hh-nn-ss (never holds a full stop).
QString DefaultName(platform::TDateTime now);

// The message refusing name as the name of a backup file: a name as every name (the blanks at its ends no part
// of it: blanks alone are no name, "ファイル名を入力してください。", and a control character is refused with its
// own message), then one of \ / : , ; * ? " < > | . ("ファイル名には … の文字は使用できません。"); "" when the
// name, without the blanks at its ends, is fit.
QString NameError(const QString &name);

// folder + separator + name + ".FDB".
QString TargetPath(const QString &folder, const QString &name);

// Copies the database file source to target, after ending the attachments the program keeps: the copy is written
// beside target under a temporary name and renamed into place, replacing an existing target, only when source stayed
// in one state while it was read (platform::FileState; one written a moment before the copy began is also read again
// and compared byte for byte); a source that changed meanwhile is copied again, a few times at most. The wait cursor
// shows at once, from a second the progress with 中止 (platform::LongWork), which raises CommandCancelled with target
// as it was. The backup gets the permissions of source (a
// database shared by a group stays so; one account's stays that account's). The folder of target is made when missing.
// False with error (a Japanese message naming the file) when source is not a file, target would be source itself,
// or the copy cannot be made; target is then as it was.
bool CopyDatabase(const QString &source, const QString &target, QString &error);

} // namespace HaigoBackup
