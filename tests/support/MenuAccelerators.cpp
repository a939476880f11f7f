#include "support/MenuAccelerators.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

// The letter that "&" marks in a caption, upper-cased; a null character when none does ("&&" is a plain "&").
QChar acceleratorOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}

QString nameOf(const QWidget *menu, const QString &title)
{
    return menu->objectName().isEmpty() ? title : QStringLiteral("%1 (%2)").arg(title, menu->objectName());
}

// The items of one menu (or menu bar) that share a letter.
void checkItems(const QWidget *window, const QString &menu, const QList<QAction *> &actions, QStringList &problems)
{
    QMap<QChar, QStringList> byLetter;
    for (const QAction *a : actions) {
        if (a->isSeparator())
            continue;
        const QString caption = a->menu() ? a->menu()->title() : a->text();
        if (const QChar letter = acceleratorOf(caption); !letter.isNull())
            byLetter[letter] << caption;
    }
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it->size() > 1)
            problems << QStringLiteral("%1: the menu %2 marks %3 with &%4")
                            .arg(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                                : window->objectName(),
                                 menu, it->join(QStringLiteral(", ")), QString(it.key()));
}

} // namespace

QStringList MenuAcceleratorProblems(QWidget *window)
{
    QStringList problems;
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>())
        checkItems(window, nameOf(bar, QStringLiteral("bar")), bar->actions(), problems);
    // Drop-down menus are children of their menu bar or window, submenus of their menu: all are found below it.
    for (const QMenu *menu : window->findChildren<QMenu *>())
        checkItems(window, nameOf(menu, menu->title().isEmpty() ? QStringLiteral("pop-up") : menu->title()),
                   menu->actions(), problems);
    return problems;
}
