#include "core/windows/CommonDialogs.h"

#include <QColor>
#include <QColorDialog>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>

#include "platform/DialogBoxes.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/RegularFile.h"

namespace {

const char *const kColourProperty = "kobrantColour";

QColor toQColor(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }
int fromQColor(const QColor &c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

bool runFileDialog(QFileDialog &dialog, QString &file)
{
    platform::prepareFileDialog(dialog);
    if (platform::Dialogs::execModal(&dialog) != platform::mrOk || dialog.selectedFiles().isEmpty())
        return false;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return false;
    file = QDir::toNativeSeparators(chosen);
    return true;
}

} // namespace

bool ChooseColour(QWidget *parent, int &colour)
{
    QColorDialog dialog(toQColor(colour), parent);
    dialog.setObjectName(QStringLiteral("ColorDialog1"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (platform::Dialogs::execModal(&dialog) != platform::mrOk)
        return false;
    const QColor chosen = dialog.currentColor();
    if (!chosen.isValid())
        return false;
    colour = fromQColor(chosen);
    return true;
}

bool BrowseFolder(QWidget *parent, const QString &caption, const QString &start, QString &folder)
{
    QFileDialog dialog(parent, caption, start);
    dialog.setObjectName(QStringLiteral("FolderDialog1"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return runFileDialog(dialog, folder);
}

bool ChooseOpenFile(QWidget *parent, const QString &name, const QString &filter, QString &file)
{
    QFileDialog dialog(parent, QStringLiteral("ファイルを開く"), QString(), filter);
    dialog.setObjectName(name);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog, file);
}

bool ChooseSaveFile(QWidget *parent, const QString &name, QString &file)
{
    QFileDialog dialog(parent, QStringLiteral("名前を付けて保存"));
    dialog.setObjectName(name);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return runFileDialog(dialog, file);
}

void SetBoxColour(QLineEdit *box, int colour)
{
    if (!box)
        return;
    box->setProperty(kColourProperty, colour);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, toQColor(colour));
    box->setPalette(p);
    box->setAutoFillBackground(true);
}

int BoxColour(const QLineEdit *box)
{
    if (!box)
        return 0;
    const QVariant v = box->property(kColourProperty);
    return v.isValid() ? v.toInt() : fromQColor(box->palette().color(QPalette::Base));
}

void ChooseBoxColour(QWidget *parent, QLineEdit *box)
{
    int colour = BoxColour(box);
    if (ChooseColour(parent, colour))
        SetBoxColour(box, colour);
}

bool ColourBoxDoubleClicked(QWidget *parent, QObject *watched, QEvent *event, std::initializer_list<QLineEdit *> boxes)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    for (QLineEdit *box : boxes) {
        if (watched == box) {
            platform::RunCommand([&] { ChooseBoxColour(parent, box); });
            return true;
        }
    }
    return false;
}

bool DeleteFileAsked(const QString &path)
{
    if (path.isEmpty() || !platform::existsAt(path))
        return false;
    if (!platform::Dialogs::yesNo(QStringLiteral("現在のデータを削除しますか？")))
        return false;
    if (QString why; !platform::removeFile(path, &why))
        throw platform::CommandError(
            QStringLiteral("「%1」を削除できませんでした。\n%2").arg(QFileInfo(path).completeBaseName(), why));
    platform::Dialogs::beep();
    platform::Dialogs::information(QStringLiteral("ファイルは削除されました。"));
    return true;
}

bool DeleteFilesAsked(const QStringList &files, const QString &key)
{
    if (files.isEmpty() || !DeleteFileAsked(files.first()))
        return false;
    for (const QString &older : files.mid(1))
        if (QString why; !platform::removeFile(older, &why))
            throw platform::CommandError(QStringLiteral("「%1」の古いファイル「%2」を削除できませんでした。\n%3")
                                             .arg(key, QFileInfo(older).fileName(), why));
    return true;
}
