#pragma once
#include "platform/Form.h"
#include "platform/print/PageDocument.h"

class QLabel;
class QComboBox;
class QScrollArea;

namespace platform {

class PageView;

// The preview window of the preview document ("印刷プレビュー"): one page at a time with page buttons, a zoom
// choice, printing through the system's print dialog, saving as PDF and closing. Shown maximised and modally.
// Controls: "btnFirst", "btnPrev", "btnNext", "btnLast", "lblPage", "cmbZoom", "btnPrint", "btnPdf", "btnClose".
class PreviewWindow : public Form {
    Q_OBJECT
public:
    explicit PreviewWindow(const PageDocument &doc, QWidget *parent = nullptr);

    int pageNumber() const { return page_; } // 1-based
    void showPage(int pageNumber);
    // Writes the document as PDF (what the PDF button does after asking for the file name).
    bool savePdf(const QString &fileName);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void print();
    void askAndSavePdf();

    const PageDocument &doc_;
    int page_ = 1;
    PageView *view_;
    QScrollArea *scroll_;
    QLabel *pageLabel_;
    QComboBox *zoom_;
};

} // namespace platform
