// The label rules of the window walk on windows made for them: each kind of text a control can cut is found when
// cut, and passes when whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <functional>

#include "platform/Grid.h"
#include "support/WindowGeometry.h"

namespace {

struct Case {
    const char *what;
    std::function<void(QWidget &window, bool cut)> make;
    const char *finding;
};

} // namespace

TEST(WindowGeometry, EveryKindOfCutTextIsFound)
{
    const Case cases[] = {
        {"a label narrower than its line",
         [](QWidget &w, bool cut) {
             auto *l = new QLabel(QStringLiteral("試験練り混合物から回収したアスファルトの針入度"), &w);
             l->setGeometry(0, 0, cut ? 80 : l->sizeHint().width(), l->sizeHint().height());
         },
         "cuts"},
        {"a label of two lines lower than they are",
         [](QWidget &w, bool cut) {
             auto *l = new QLabel(QStringLiteral("抽出再生\nｱｽﾌｧﾙﾄ量"), &w);
             l->setGeometry(0, 0, l->sizeHint().width(), cut ? l->fontMetrics().height() : l->sizeHint().height());
         },
         "of height"},
        {"a group box narrower than its title",
         [](QWidget &w, bool cut) {
             auto *g = new QGroupBox(QStringLiteral("プリンタの設定（印刷位置の調整）"), &w);
             g->setGeometry(0, 0, cut ? 60 : g->fontMetrics().horizontalAdvance(g->title()) + 40, 80);
         },
         "cuts"},
        {"tabs narrower than their names",
         [](QWidget &w, bool cut) {
             auto *t = new QTabWidget(&w);
             t->setUsesScrollButtons(false);
             t->setElideMode(Qt::ElideRight);
             for (const char *name : {"配合設計1", "配合設計2", "マーシャル試験", "品質管理"})
                 t->addTab(new QWidget, QString::fromUtf8(name));
             t->setGeometry(0, 0, cut ? 160 : 600, 120);
         },
         "cuts"},
        {"a grid cell narrower than its title",
         [](QWidget &w, bool cut) {
             auto *g = new platform::Grid(&w);
             g->setColCount(2);
             g->setRowCount(2);
             g->setCells(0, 1, QStringLiteral("改質剤量 SBS改質材P (外割)"));
             g->setColWidths(0, cut ? 150 : 260);
             g->setGeometry(0, 0, 400, 100);
         },
         "needs"},
    };
    for (const Case &c : cases)
        for (const bool cut : {false, true}) {
            QWidget window;
            window.setObjectName(QStringLiteral("Window"));
            window.resize(700, 300);
            c.make(window, cut);
            // Shown, as the walk shows each window: a tab bar places its tabs when its widget is laid out.
            window.show();
            QApplication::processEvents();
            const QStringList found = WindowGeometryProblems(&window);
            EXPECT_EQ(found.isEmpty(), !cut) << c.what << ": " << found.join(QLatin1Char('\n')).toStdString();
            for (const QString &f : found)
                EXPECT_TRUE(f.contains(QString::fromUtf8(c.finding))) << c.what << ": " << f.toStdString();
        }
}
