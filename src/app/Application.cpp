#include "app/Application.h"

#include <QApplication>

#include "app/TfrmEditTallomere.h"
#include "platform/Fonts.h"

int RunApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("kobrant"));
    QApplication::setApplicationDisplayName(QStringLiteral("総括表"));
    platform::installFontSubstitutions();
    app.setFont(platform::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    TfrmEditTallomere mainWindow;
    mainWindow.show();
    return app.exec();
}
