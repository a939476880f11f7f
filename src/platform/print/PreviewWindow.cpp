#include "platform/print/PreviewWindow.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/DialogBoxes.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/System.h"
#include "platform/print/PageView.h"
#include "platform/print/PdfExport.h"
#include "platform/print/Printers.h"

namespace platform {

PreviewWindow::PreviewWindow(const PageDocument &doc, QWidget *parent) : Form(parent), doc_(doc)
{
    // A preview: its boxes choose the page and the zoom, no entry of the user's; closing asks nothing.
    setClosingAsks(false);
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setObjectName(QStringLiteral("PreviewWindow"));
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    auto button = [&](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    QPushButton *first = button("btnFirst", QStringLiteral("|<"));
    QPushButton *prev = button("btnPrev", QStringLiteral("<"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    bar->addWidget(pageLabel_);
    QPushButton *next = button("btnNext", QStringLiteral(">"));
    QPushButton *last = button("btnLast", QStringLiteral(">|"));
    zoom_ = new QComboBox(this);
    zoom_->setObjectName(QStringLiteral("cmbZoom"));
    for (int z : {25, 50, 75, 100, 125, 150, 200})
        zoom_->addItem(QString::number(z) + QStringLiteral("%"), z);
    zoom_->setCurrentIndex(2);
    bar->addWidget(zoom_);
    QPushButton *printButton = button("btnPrint", QStringLiteral("印刷"));
    QPushButton *pdf = button("btnPdf", QStringLiteral("PDF保存"));
    bar->addStretch();
    QPushButton *close = button("btnClose", QStringLiteral("閉じる"));
    layout->addLayout(bar);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("ScrollBox1"));
    view_ = new PageView;
    view_->setZoom(75);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(scroll_, 1);

    platform::OnCommand(first, &QPushButton::clicked, this, [this] { showPage(1); });
    platform::OnCommand(prev, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    platform::OnCommand(next, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    platform::OnCommand(last, &QPushButton::clicked, this, [this] { showPage(doc_.pageCount()); });
    platform::OnCommand(zoom_, &QComboBox::currentIndexChanged, this, [this] { view_->setZoom(zoom_->currentData().toInt()); });
    platform::OnCommand(printButton, &QPushButton::clicked, this, [this] { print(); });
    platform::OnCommand(pdf, &QPushButton::clicked, this, [this] { askAndSavePdf(); });
    platform::OnCommand(close, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });

    showPage(1);
}

void PreviewWindow::showEvent(QShowEvent *event)
{
    maximiseOverPageSize();
    Form::showEvent(event);
}

void PreviewWindow::showPage(int pageNumber)
{
    const int count = doc_.pageCount();
    page_ = std::clamp(pageNumber, 1, std::max(count, 1));
    view_->setPage(count > 0 ? &doc_.pages[size_t(page_ - 1)] : nullptr);
    pageLabel_->setText(QStringLiteral("%1 / %2").arg(count > 0 ? page_ : 0).arg(count));
}

void PreviewWindow::print() { Printers::printWithDialog(doc_); }

bool PreviewWindow::savePdf(const QString &fileName)
{
    QString error;
    if (writePdf(doc_, fileName, &error))
        return true;
    Dialogs::error(QStringLiteral("PDFファイルを保存できません。\n") + error);
    return false;
}

void PreviewWindow::askAndSavePdf()
{
    QString name = doc_.title.isEmpty() ? QStringLiteral("印刷") : doc_.title;
    for (QChar bad : QStringLiteral("\\/:*?\"<>|"))
        name.replace(bad, QLatin1Char('_'));
    QFileDialog dialog(this, QStringLiteral("PDF保存"), documentsFolder(), QStringLiteral("PDF (*.pdf)"));
    prepareFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(name + QStringLiteral(".pdf"));
    if (Dialogs::execModal(&dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return;
    savePdf(dialog.selectedFiles().constFirst());
}

} // namespace platform
