#include "calc/marshall/TFormMrsZoomGraph.h"

TFormMrsZoomGraph::TFormMrsZoomGraph(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormMrsZoomGraph"));
    setWindowTitle(QStringLiteral("マーシャルグラフ"));
}
