/*
 * Drives a print preview through scripted answers to its modal windows and reads the resulting PDF
 * back as text through an external tool.
 */
#include "PdfPreview.h"

#include <QFileDialog>
#include <QProcess>
#include <QPushButton>

#include "ScriptedResponder.h"

void ScriptPreviewToPdf(ScriptedResponder &r, const QString &pdf)
{
    r.window(QStringLiteral("platform::PreviewWindow"), [](QWidget *window) {
        window->findChild<QPushButton *>(QStringLiteral("btnPdf"))->click();
        window->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        return platform::mrNone;
    });
    // Holds its own copy of the path, since the answer runs after this function has returned.
    r.window(QStringLiteral("QFileDialog"), [pdf](QWidget *window) {
        static_cast<QFileDialog *>(window)->selectFile(pdf);
        return platform::mrOk;
    });
}

QString RunTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // The wait ends after 20 seconds; a program that did not start leaves the output empty.
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString PdfText(const QString &file)
{
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
}
