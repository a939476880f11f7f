#include "platform/DatabaseEngine.h"

#include <algorithm>
#include <cerrno>

#include <QDir>
#include <QStringDecoder>

#include "platform/Cp932.h"

// The translation of the engine's failures into DatabaseError: what went wrong said in the user's terms.

using namespace Firebird;

namespace platform {
namespace {

QString decodeMessage(const char *text)
{
    const QByteArray bytes(text);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    if (!utf8.hasError())
        return s;
    return cp932::decode(bytes);
}

} // namespace

DatabaseError::DatabaseError(const QString &message, bool conflict)
    : std::runtime_error(message.toStdString()), message_(message), conflict_(conflict)
{
}

namespace dbdetail {

QString engineText(const IStatus *status)
{
    char buffer[2048];
    master()->getUtilInterface()->formatStatus(buffer, sizeof buffer, const_cast<IStatus *>(status));
    return decodeMessage(buffer);
}

bool carries(const IStatus *status, std::initializer_list<intptr_t> codes, int error)
{
    for (const intptr_t *v = status->getErrors(); *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2)) {
        if (v[0] == isc_arg_gds && std::find(codes.begin(), codes.end(), v[1]) != codes.end())
            return true;
        if (error != 0 && (v[0] == isc_arg_unix || v[0] == isc_arg_win32) && v[1] == error)
            return true;
    }
    return false;
}

// Whether the engine refused because another transaction changed or holds the same rows: worth running again.
bool isConflict(const IStatus *status)
{
    return carries(status, {isc_update_conflict, isc_deadlock, isc_lock_conflict, isc_lock_timeout});
}

namespace {

// Whether the engine refused a row whose key a stored row holds already (a unique or primary key). The writers of
// the program take turns on a table and look a row up before they add it, so this is no passing clash with another
// writer: running the same work again would be refused again.
bool isDuplicateKey(const IStatus *status) { return carries(status, {isc_unique_key_violation, isc_no_dup}); }

// Whether a refused key is one of the engine's own catalogue (a system index "RDB$INDEX_n" of a system table
// "RDB$..."): two programs making the same table or column at once, never a duplicate of the user's data. The
// indices the engine names for a user table's keys are "RDB$PRIMARYn" and "RDB$FOREIGNn".
bool isCatalogueDuplicate(const IStatus *status)
{
    bool afterDuplicate = false;
    for (const intptr_t *v = status->getErrors(); *v != isc_arg_end; v += (*v == isc_arg_cstring ? 3 : 2)) {
        if (v[0] == isc_arg_gds) {
            afterDuplicate = v[1] == isc_unique_key_violation || v[1] == isc_no_dup;
            continue;
        }
        if (!afterDuplicate || (v[0] != isc_arg_string && v[0] != isc_arg_cstring))
            continue;
        const QByteArray name = v[0] == isc_arg_cstring
                                    ? QByteArray(reinterpret_cast<const char *>(v[2]), int(v[1]))
                                    : QByteArray(reinterpret_cast<const char *>(v[1]));
        if (name.startsWith("RDB$") && !name.startsWith("RDB$PRIMARY") && !name.startsWith("RDB$FOREIGN"))
            return true;
    }
    return false;
}

} // namespace

[[noreturn]] void raise(const FbException &e, const QString &path)
{
    const IStatus *status = e.getStatus();
    const QString file = QDir::toNativeSeparators(path);
    QString message;
    const bool conflict = isConflict(status);
    if (conflict)
        message = QStringLiteral("データベース「%1」の同じデータを別のパソコンまたはプログラムが同時に書き込んでいたため、"
                                 "書き込めませんでした。もう一度行ってください。").arg(file);
    else if (isCatalogueDuplicate(status))
        message = QStringLiteral("データベース「%1」の表または列を作成できませんでした。別のパソコンまたはプログラムが"
                                 "同時に同じ表または列を作成していました。もう一度行ってください。").arg(file);
    else if (isDuplicateKey(status))
        message = QStringLiteral("データベース「%1」には同じ名前または番号のデータが既にあるため、書き込めませんでした。"
                                 "名前または番号を確かめてください。").arg(file);
    else if (carries(status, {}, ENOSPC) || carries(status, {}, EDQUOT))
        message = QStringLiteral("データベース「%1」に書き込めませんでした。ディスクの空きが足りません。"
                                 "空きを作ってからもう一度行ってください。").arg(file);
    else if (carries(status, {}, EFBIG))
        message = QStringLiteral("データベース「%1」に書き込めませんでした。ファイルがこれ以上大きくなれません。").arg(file);
    else if (carries(status, {isc_db_corrupt, isc_bug_check, isc_badpage, isc_page_type_err, isc_bad_db_format}))
        message = QStringLiteral("データベース「%1」が壊れているため読み書きできません。"
                                 "バックアップから戻すか、管理者に相談してください。").arg(file);
    else if (carries(status, {isc_network_error, isc_net_read_err, isc_net_write_err, isc_conn_lost,
                              isc_att_shutdown, isc_shutdown}))
        message = QStringLiteral("データベース「%1」との接続が切れたため読み書きできませんでした。"
                                 "ネットワークとサーバーを確かめてから、もう一度行ってください。").arg(file);
    else if (carries(status, {isc_io_error, isc_io_write_err}))
        message = QStringLiteral("データベース「%1」のファイルを読み書きできませんでした。"
                                 "ディスクまたはネットワークのフォルダを確かめてください。").arg(file);
    else
        message = QStringLiteral("データベース「%1」の処理に失敗しました。").arg(file);
    throw DatabaseError(message + QStringLiteral("\n\n詳細: ") + engineText(status), conflict);
}


} // namespace dbdetail
} // namespace platform
