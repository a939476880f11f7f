#pragma once
#include <QString>
#include <QStringList>

class ScriptedResponder;

// Scripts the next two modal windows of a preview: the preview window writes its pages as the PDF file pdf
// ("PDF" and its file dialog) and is closed.
void ScriptPreviewToPdf(ScriptedResponder &r, const QString &pdf);

// The standard output of program run with args to its end (pdfinfo, pdftotext); empty when it cannot run.
QString RunTool(const QString &program, const QStringList &args);

// The text of a PDF file as pdftotext reads it, in UTF-8; empty when it cannot be read.
QString PdfText(const QString &file);
