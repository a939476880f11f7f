// Every chart a design step window shows beside a colour legend ("赤線：抽出骨材粒度", "黒色：合成粒度") draws the
// series the legend names in the colour it names, and no other series in that colour: the pixels of the chart's
// picture are read with each series entered alone. A window whose legend names a colour has its series entered
// here; a legend added later without its series fails the test.
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "app/TDesignStepWindows.h"
#include "calc/TDesignStepForm.h"
#include "calc/sitemix/TFormSikenneriChusyutu.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
#include "print/draw/RyudoCurve.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/RyudoGraph.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

struct Legend {
    QString colourWord; // 赤, 黒 …
    QColor colour;
    QString series;
};

// The colour legends among the window's labels: a colour, "線" or "色", a colon and the series it names.
std::vector<Legend> legendsOf(QWidget *window)
{
    static const QRegularExpression legend(QStringLiteral("^(赤|青|緑|黄|黒)[線色][：:](.+)$"));
    static const std::map<QString, QColor> colours = {{QStringLiteral("赤"), Qt::red},
                                                      {QStringLiteral("青"), Qt::blue},
                                                      {QStringLiteral("緑"), Qt::green},
                                                      {QStringLiteral("黄"), Qt::yellow},
                                                      {QStringLiteral("黒"), Qt::black}};
    std::vector<Legend> out;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const auto m = legend.match(label->text().trimmed());
        if (m.hasMatch())
            out.push_back({m.captured(1), colours.at(m.captured(1)), m.captured(2)});
    }
    return out;
}

// The pixels of the picture in the colour: for black the dark ones, for another colour those near it.
int pixelsOf(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (colour == QColor(Qt::black))
                n += qGray(p.rgb()) < 80;
            else
                n += std::abs(p.red() - colour.red()) < 70 && std::abs(p.green() - colour.green()) < 70 &&
                     std::abs(p.blue() - colour.blue()) < 70;
        }
    return n;
}

// The chart pictures of the window, as one image each.
std::vector<QImage> chartsOf(QWidget *window)
{
    std::vector<QImage> out;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (!label->pixmap().isNull())
            out.push_back(label->pixmap().toImage());
    return out;
}

// How each legend's series is entered into its window (or taken out), the chart drawn again afterwards.
using Enter = std::function<void(QWidget *window, bool entered)>;

// The extraction test: the extracted gradation (row 3) and the combined one (row 4) by sieve column, apart from
// each other so that neither curve covers the other.
Enter extractionRow(int row, double shift)
{
    return [row, shift](QWidget *w, bool entered) {
        auto *f = static_cast<TFormSikenneriChusyutu *>(w);
        const double passing[] = {100, 96, 62, 44, 26, 16, 10, 6};
        for (int c = 1; c < f->Ad1->colCount(); ++c)
            if (f->Ad1->colWidths(c) > 0)
                f->Ad1->setCells(c, row,
                                 entered ? QString::number(std::max(0.0, passing[(c - 1) % 8] - shift), 'f', 1)
                                         : QString());
        f->DrawGraph();
    };
}

const std::map<std::pair<QString, QString>, Enter> kSeries = {
    {{QStringLiteral("TFormSikenneriChusyutu"), QStringLiteral("抽出骨材粒度")}, extractionRow(3, 0)},
    {{QStringLiteral("TFormSikenneriChusyutu"), QStringLiteral("合成粒度")}, extractionRow(4, 20)},
};

} // namespace

TEST(ChartLegends, EverySeriesIsDrawnInTheColourItsLegendNames)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    print::InstallRyudoCurveDrawer();
    TIPData &d = PrintHaigoritu().PData;
    d.KongoubutuName = QStringLiteral("再生密粒度13");
    d.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材13-0");
    const int sieves[] = {7, 8, 10, 11, 13, 15, 16, 17};
    const char *bands[] = {"100", "95_100", "55_70", "35_50", "18_30", "10_21", "6_16", "4_8"};
    for (int i = 0; i < 8; ++i)
        d.MainRyudo.kikakuti[sieves[i]] = QString::fromLatin1(bands[i]);

    QWidget owner;
    TDesignStepWindows run(&owner, true);
    int legends = 0;
    for (QWidget *window : run.windows()) {
        const std::vector<Legend> shown = legendsOf(window);
        if (shown.empty())
            continue;
        const QString name = QString::fromLatin1(window->metaObject()->className());
        auto *step = qobject_cast<TDesignStepForm *>(window);
        if (!step) {
            ADD_FAILURE() << name.toStdString() << " shows a colour legend but is no step window this test opens";
            continue;
        }
        legends += int(shown.size());
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        r.window(name, [&](QWidget *w) {
            auto *window = static_cast<TDesignStepForm *>(w);
            for (const Legend &l : shown)
                if (!kSeries.count({name, l.series})) {
                    ADD_FAILURE() << name.toStdString() << ": no series here for the legend of "
                                  << l.series.toStdString();
                    window->CloseButton->click();
                    return platform::mrNone;
                }
            for (const Legend &l : shown)
                kSeries.at({name, l.series})(w, false);
            const std::vector<QImage> before = chartsOf(w);
            EXPECT_EQ(before.size(), 1u) << name.toStdString();
            for (const Legend &l : shown) {
                if (before.empty())
                    break;
                kSeries.at({name, l.series})(w, true);
                const QImage after = chartsOf(w).front();
                SCOPED_TRACE(name.toStdString() + " " + l.series.toStdString());
                // The series brings lines of its colour, and none of another legend's colour.
                EXPECT_GT(pixelsOf(after, l.colour), pixelsOf(before.front(), l.colour) + 50);
                for (const Legend &other : shown) {
                    if (other.colour != l.colour) {
                        EXPECT_EQ(pixelsOf(after, other.colour), pixelsOf(before.front(), other.colour))
                            << "drawn in " << other.colourWord.toStdString();
                    }
                }
                kSeries.at({name, l.series})(w, false);
            }
            window->CloseButton->click();
            return platform::mrNone;
        });
        step->showModal();
        EXPECT_TRUE(r.allAnswered()) << name.toStdString();
    }
    EXPECT_GT(legends, 0);
    SetRyudoCurveDrawer(nullptr);
    SetRyudoCurveLayerDrawer(nullptr);
    FreePrintHaigoritu();
}
