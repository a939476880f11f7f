#pragma once
#include <QString>

#include "platform/print/PdfExport.h"
#include "print/frame/TFormPrint.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TPrevX.h"
#include "print/second/PreviewDriver.h"

// The test side's caller of the preview control's report build (no window of the program starts it): builds the
// pages chosen in Form on FormPrev, shows the preview window, and writes every recorded page to one PDF.
namespace testenv {

inline void buildPreview(TFormPrint &Form, print::TFormPrev &FormPrev, bool progflg = false)
{
    print::MakePreview(Form, FormPrev, progflg);
    FormPrev.show();
}

// All recorded pages of the control as one PDF; false when nothing was recorded or the file was not written.
inline bool writePreviewPdf(const print::TFormPrev &FormPrev, const QString &fileName)
{
    const platform::PageDocument &doc = FormPrev.PrevX1->Document();
    return !doc.pages.empty() && platform::writePdf(doc, fileName);
}

} // namespace testenv
