#pragma once
#include <QMainWindow>

// The main window: it edits the summary sheet (総括表) of one mix design.
class TfrmEditTallomere : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmEditTallomere(QWidget *parent = nullptr);
};
