#include "platform/SystemErrorText.h"

#include <cerrno>
#include <cstring>

namespace platform {

QString systemErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("ディスクの空きが足りません。");
    case EDQUOT:
        return QStringLiteral("ディスクの使用量の上限（クォータ）を超えました。");
    case EROFS:
        return QStringLiteral("ディスクが読み取り専用です。");
    case EIO:
        return QStringLiteral("入出力エラーが起きました（ディスクの故障か、ネットワークの切断が考えられます）。");
    case EACCES:
    case EPERM:
        return QStringLiteral("書き込みの権限がありません。");
    case ENOENT:
        return QStringLiteral("フォルダーがありません。");
    case ENOTDIR:
        return QStringLiteral("途中の名前がフォルダーではありません。");
    case EISDIR:
        return QStringLiteral("その名前はフォルダーです。");
    case ENAMETOOLONG:
        return QStringLiteral("名前が長すぎます。");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます。");
    case ELOOP:
        return QStringLiteral("リンクが循環しています。");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("開いているファイルが多すぎます。");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("ほかのプログラムが使用中です。");
    default:
        break;
    }
    return QStringLiteral("%1（エラー番号 %2）").arg(QString::fromLocal8Bit(std::strerror(error))).arg(error);
}

} // namespace platform
