/*
 * Ticks choose stored tests, and the chart beside the list is repainted from them. Each ticked
 * line is split at its colon into a date and a number, which become the key for loading that test
 * into the shared record; the averages found there are turned into curve points and painted over
 * the grading band. The caller fills the list before showing the window, because showing is what
 * makes the lines checkable and ticks them.
 */
#include "labtests/TfSelectData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "labtests/THurui.h"
#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "print/draw/RyudoCurve.h"

namespace {

// Points beyond the array's fixed size are dropped, and slots without a point stay zero through
// the value initialisation.
print::FDArray selectDataFdArray(const QList<THuruiChartPoint> &points)
{
    print::FDArray data{};
    for (int i = 0; i < points.size() && i < int(data.size()); ++i)
        data[i] = {points[i].Furui, points[i].Value};
    return data;
}

} // namespace

TfSelectData::TfSelectData(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fSelectData"));
    setWindowTitle(QStringLiteral("日付選択"));
    CheckListBox1 = platform::NewControl<QListWidget>(this, QStringLiteral("CheckListBox1"));
    Image1 = platform::NewControl<QLabel>(this, QStringLiteral("Image1"));
    Image1->setFixedSize(420, 340);
    BitBtn1 = platform::NewControl<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("選択"));
    BitBtn2 = platform::NewControl<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("閉じる"));
    setButtonModalResult(BitBtn1, platform::mrOk);
    setButtonModalResult(BitBtn2, platform::mrCancel);
    // Wide enough for a date with its test number beside the check box, and a scroll bar.
    {
        const QStyle *st = CheckListBox1->style();
        CheckListBox1->setMinimumWidth(CheckListBox1->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00:000")) +
                                       st->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, CheckListBox1) +
                                       st->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, CheckListBox1) +
                                       2 * CheckListBox1->frameWidth() + 16);
    }
    auto *v = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    h->addWidget(CheckListBox1);
    h->addWidget(Image1);
    v->addLayout(h, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(BitBtn1);
    b->addWidget(BitBtn2);
    v->addLayout(b);
    platform::OnCommand(CheckListBox1, &QListWidget::itemChanged, this, [this] { DrawSelectedTests(); });
}

void TfSelectData::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored; the user's ticks must survive that.
    if (event->spontaneous())
        return;
    platform::RunCommand([this] {
        // Changing flags or ticks emits itemChanged, which would redraw the chart and reload the
        // tests for every line. The block ends with this command, so one explicit draw follows.
        const QSignalBlocker block(CheckListBox1);
        for (int i = 0; i < CheckListBox1->count(); ++i) {
            QListWidgetItem *item = CheckListBox1->item(i);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    });
    platform::RunCommand([this] { DrawSelectedTests(); });
}

QStringList TfSelectData::CheckedLines() const
{
    QStringList lines;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            lines << CheckListBox1->item(i)->text();
    return lines;
}

void TfSelectData::DrawSelectedTests()
{
    QPixmap picture(Image1->size());
    picture.fill(Qt::white);
    THurui *h = Hurui();
    if (h) {
        QPainter painter(&picture);
        const QRect rect = picture.rect();
        h->GetRyudoName(h->HuData.RKikaku);
        // A copy taken before the loop, so that every curve is placed on the same band even though
        // the loop loads other tests into the record.
        const QStringList bands = h->FKikaku;
        print::PaintRyudoCurve(selectDataFdArray(HuruiBandPoints(bands, false, false)), painter, rect, 0, 1);
        print::PaintRyudoCurve(selectDataFdArray(HuruiBandPoints(bands, true, false)), painter, rect, 1, 1);
        if (!h->HuData.fZairyoName.isEmpty()) {
            for (const QString &line : CheckedLines()) {
                // Runs for every line because the previous pass left another test in the record.
                // The date and number are set after it, so that the key of the ticked line is the
                // one loaded.
                if (WindowToRecord)
                    WindowToRecord();
                h->HuData.fShikenbi = StrToDateOrZero(GetStrBefore(line, QStringLiteral(":")));
                // "2024/05/01:3" gives the date 2024/05/01 and number 3; text that is no number
                // gives 0.
                h->HuData.DNo = GetStrAfter(line, QStringLiteral(":")).toInt();
                h->GetSiryouData();
                h->GetData();
                print::PaintRyudoCurve(selectDataFdArray(HuruiCurvePoints(bands, h->HuData.RyudoHeikinti.str())), painter,
                                       rect, 1, 1);
            }
        }
    }
    Image1->setPixmap(picture);
}
